#pragma once
// The first kitchen's raw items. The kitchen's routing tells them apart by kind.
#include "kitchen/CookingItem.h"

class Table1_CookingItem : public CookingItem {
  public:
    ENGINE_CLONEABLE(Table1_CookingItem)
};

class Table1_Steak : public Table1_CookingItem {
  public:
    ENGINE_CLONEABLE(Table1_Steak)
};

class Table1_Tikka : public Table1_CookingItem {
  public:
    ENGINE_CLONEABLE(Table1_Tikka)
};
