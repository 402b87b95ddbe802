#pragma once
// An ingredient that goes straight onto a plate (breads, salads, sauces, toppings).
#include "kitchen/Item.h"

class ItemManager;

class AdOns : public Item {
  public:
    ENGINE_CLONEABLE(AdOns)

    // The tap contract of every kitchen's add-ons: a copy with the plated look goes to the first plate that
    // can take it, or is discarded.
    void followAdOnTapContract(ItemManager& itemManager);
};
