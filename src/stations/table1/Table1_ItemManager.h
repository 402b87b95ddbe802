#pragma once
// The first kitchen's item manager: the base relays serve it unchanged.
#include "kitchen/ItemManager.h"

class Table1_ItemManager : public ItemManager {
  public:
    ENGINE_CLONEABLE(Table1_ItemManager)
};
