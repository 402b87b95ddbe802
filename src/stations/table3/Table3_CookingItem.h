#pragma once
// The third kitchen's raw items. The kitchen's routing tells them apart by kind.
#include "kitchen/CookingItem.h"

class Table3_CookingItem : public CookingItem {
  public:
    ENGINE_CLONEABLE(Table3_CookingItem)
};

class Table3_Empanada : public Table3_CookingItem {
  public:
    ENGINE_CLONEABLE(Table3_Empanada)
};

class Table3_Soup : public Table3_CookingItem {
  public:
    ENGINE_CLONEABLE(Table3_Soup)
};

// The steamed chicken: a cooking item that waits in a holder.
class Table3_Chicken : public Table3_CookingItem {
  public:
    ENGINE_CLONEABLE(Table3_Chicken)
};
