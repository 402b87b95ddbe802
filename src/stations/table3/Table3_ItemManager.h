#pragma once
// The third kitchen's item manager: the shared requests plus the toppings that go onto ice creams and
// pies standing in their holders.
#include "kitchen/ItemManager.h"

class Table3_ItemManager : public ItemManager {
  public:
    ENGINE_CLONEABLE(Table3_ItemManager)

    void placeItemInIceCream(Item* item);
    void placeItemInPie(Item* item);
};
