#pragma once
// Collects a kitchen's ingredients and passes their requests on through the level controller.
#include <vector>

#include "platform/Behaviour.h"

class Table;
class Item;
class CookingItem;

class ItemManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(ItemManager)

    engine::Ref<Table> table;
    std::vector<engine::Ref<Item>> items;

    virtual void upgradeItems();
    virtual void assignMeatToStove(CookingItem* item);
    virtual void placeMeatInPlate(CookingItem* meat);
    virtual void itemIsInBin(int number);
    virtual void instantCookPowerUp();
    virtual void activeInstantCooking();
    virtual void placeItemInPlate(Item* item);
    virtual void trashItem(engine::GameObject* item);
};
