#pragma once
// The scene's list of raw-item templates; it has no behaviour of its own.
#include <vector>

#include "kitchen/CookingItem.h"

class CookingItemManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(CookingItemManager)

    std::vector<engine::Ref<CookingItem>> cookingItems;
};
