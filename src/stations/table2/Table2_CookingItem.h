#pragma once
// The second kitchen's raw items. The kitchen's routing tells them apart by kind.
#include "kitchen/CookingItem.h"

class Table2_CookingItem : public CookingItem {
  public:
    ENGINE_CLONEABLE(Table2_CookingItem)
};

class Table2_Octopus : public Table2_CookingItem {
  public:
    ENGINE_CLONEABLE(Table2_Octopus)
};

class Table2_Lobster : public Table2_CookingItem {
  public:
    ENGINE_CLONEABLE(Table2_Lobster)
};

class Table2_Pasta : public Table2_CookingItem {
  public:
    ENGINE_CLONEABLE(Table2_Pasta)
};
