#pragma once
// Base of the ingredients: what they look like on the shelf and on a plate, per upgrade level.
#include <string>
#include <vector>

#include "kitchen/TappingItems.h"

class Item : public TappingItems {
  public:
    ENGINE_CLONEABLE(Item)

    int upgradeNumber = 0;
    std::string itemInPlateImage;
    std::vector<std::string> itemUpgradeInPlate;
    std::vector<std::string> itemUpgradeRaw;

    virtual void upgradeItems() {}
    virtual void activeInstantCooking() {}
    virtual void setPrice() {}
};
