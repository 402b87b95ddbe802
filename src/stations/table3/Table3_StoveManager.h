#pragma once
// Places the third kitchen's raw items: empanadas on a free fryer, a soup mixture on an empty soup stove,
// an add-in into a soup ready for it. What finds no place is destroyed, except a chicken, which stays in
// its holder.
#include "kitchen/StoveManager.h"

class Table3_StoveManager : public StoveManager {
  public:
    ENGINE_CLONEABLE(Table3_StoveManager)

    void placeItemOnStove(CookingItem* item) override;
};
