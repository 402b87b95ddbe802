#pragma once
// The first kitchen's stove manager: the base search (first free, unlocked stove of the kind) serves it.
#include "kitchen/StoveManager.h"

class Table1_StoveManager : public StoveManager {
  public:
    ENGINE_CLONEABLE(Table1_StoveManager)
};
