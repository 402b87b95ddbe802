#pragma once
// Places raw copies on the first suitable free stove and relays stove events to the level controller.
#include <vector>

#include "platform/Behaviour.h"

class Table;
class Stove;
class CookingItem;

class StoveManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(StoveManager)

    engine::Ref<Table> table;
    // Searched in this order.
    std::vector<engine::Ref<Stove>> stoves;

    virtual void placeItemOnStove(CookingItem* item);
    // The first free, unlocked stove that cooks `item`, or null.
    Stove* freeStoveFor(const CookingItem& item) const;
    virtual void noBurntPowerUp();
    virtual void activeInstantCooking();
    virtual void upgradeStoves();
    virtual void stopGame();
    virtual void resumeGame();
    virtual void itemIsBurnt(int number);
    virtual void doFreeStoves();
};
