#pragma once
// The third kitchen's holder manager: the shared offering in holder order is all it needs.
#include "kitchen/ReadyToServeItemHolderManager.h"

class Table3;

class Table3_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
  public:
    ENGINE_CLONEABLE(Table3_ReadyToServeItemHolderManager)

    engine::Ref<Table3> table;
};
