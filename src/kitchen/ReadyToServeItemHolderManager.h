#pragma once
// Routes new ready items and their toppings to the right holder and carries out the holders' side of
// auto serve.
#include <vector>

#include "platform/Behaviour.h"

class Item;
class ReadyToServeItemHolder;

class ReadyToServeItemHolderManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(ReadyToServeItemHolderManager)

    // Searched in this order.
    std::vector<engine::Ref<ReadyToServeItemHolder>> readyToServeHolder;

    virtual void upgradeHolders();
    // The first free, unlocked holder of the item's kind takes it; with none the item is destroyed.
    virtual void sendReadyToServeItemOnPosition(engine::GameObject* readyToServeItem);
    virtual void autoServePowerUpisActive();
    virtual void serveItemsInHolder();
    virtual void glassFilled() {}
    virtual void lassiGlassFilled() {}

    void placeItemInIceCream(Item* item);
    void placeItemInPie(Item* item);
};
