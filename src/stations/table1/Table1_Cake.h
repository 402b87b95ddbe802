#pragma once
// The first kitchen's cake, a ready item the cake maker makes.
#include "kitchen/ReadyToServeItems.h"

class Table1_Cake : public ReadyToServeItems {
  public:
    ENGINE_CLONEABLE(Table1_Cake)
};
