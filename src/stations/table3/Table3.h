#pragma once
// The level controller of the third kitchen; its stations need nothing beyond the shared run.
#include "kitchen/Table.h"

class Table3 : public Table {
  public:
    ENGINE_CLONEABLE(Table3)

    void UpgradeAllItems() override;
};
