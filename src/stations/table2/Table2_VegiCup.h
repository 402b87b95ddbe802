#pragma once
// The second kitchen's vegetable cup, a ready item the cup maker makes.
#include "kitchen/ReadyToServeItems.h"

class Table2_VegiCup : public ReadyToServeItems {
  public:
    ENGINE_CLONEABLE(Table2_VegiCup)
};
