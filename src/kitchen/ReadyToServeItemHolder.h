#pragma once
// A place where one ready item waits to be served.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class Item;
class ReadyToServeItems;

class ReadyToServeItemHolder : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(ReadyToServeItemHolder)

    bool isFree = true;
    bool isLocked = false;
    int unlockNumber = 0;
    // Seconds of each leg of the arrival flight.
    float reachingTime = 0.2f;
    bool isAutoServeOn = false;
    engine::Ref<ReadyToServeItems> itemInHolder;
    // [0] the waypoint, [1] the resting place.
    std::vector<engine::Ref<engine::GameObject>> positionOfItem;

    // Each kind of holder answers for itself which ready items it keeps.
    virtual bool holds(const ReadyToServeItems& /*item*/) const { return false; }
    // Takes a new ready item when it is free and holds its kind; holders with several places override it.
    virtual bool takeReadyItem(engine::GameObject* readyToServeItem);
    // Holders whose item takes toppings where it waits put the topping on and say so.
    virtual bool takeTopping(Item* /*topping*/) { return false; }
    // The item flies in over the waypoint and settles as the holder's first child.
    virtual void placeItemOnPosition(ReadyToServeItems* item);
    virtual void autoServePowerUpisActive();
    virtual void serveItemInHolders();
    // Shows the holder free and unlocked; concrete holders apply their purchase state first.
    virtual void upgradeHolders();
};
