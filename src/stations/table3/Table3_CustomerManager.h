#pragma once
// The counter of kitchen 3; the shared rules are all it needs.
#include "kitchen/customers/CustomerManager.h"

class Table3_CustomerManager : public CustomerManager {
  public:
    ENGINE_CLONEABLE(Table3_CustomerManager)
};
