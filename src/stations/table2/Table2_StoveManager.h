#pragma once
// The second kitchen's stove manager: the base search (first free, unlocked stove of the kind) serves it.
#include "kitchen/StoveManager.h"

class Table2_StoveManager : public StoveManager {
  public:
    ENGINE_CLONEABLE(Table2_StoveManager)
};
