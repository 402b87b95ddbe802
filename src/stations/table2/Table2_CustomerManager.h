#pragma once
// The counter of kitchen 2; the shared rules are all it needs.
#include "kitchen/customers/CustomerManager.h"

class Table2_CustomerManager : public CustomerManager {
  public:
    ENGINE_CLONEABLE(Table2_CustomerManager)
};
