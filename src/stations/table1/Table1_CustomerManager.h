#pragma once
// The counter of kitchen 1; the shared rules are all it needs.
#include "kitchen/customers/CustomerManager.h"

class Table1_CustomerManager : public CustomerManager {
  public:
    ENGINE_CLONEABLE(Table1_CustomerManager)
};
