#pragma once
// The second kitchen's item manager: the base relays, and the cucumber's two trips (onto the tray, from
// the tray onto a plate) through the level controller.
#include "kitchen/ItemManager.h"

class Item;

class Table2_ItemManager : public ItemManager {
  public:
    ENGINE_CLONEABLE(Table2_ItemManager)

    void placeCucumberInCucumberPlate(Item* piece);
    void placeCucumberInPlate(Item* piece);
};
