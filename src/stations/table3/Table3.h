#pragma once
// The level controller of the third kitchen. Under auto serve the cup cake stand, which stands in no holder,
// is offered along with the plates and holders.
#include "kitchen/Table.h"

class Table3_CupCake;

class Table3 : public Table {
  public:
    ENGINE_CLONEABLE(Table3)

    engine::Ref<Table3_CupCake> cupCake;

    void UpgradeAllItems() override;
    void serveReadyItems() override;
    void autoServePowerUpisActive() override;
};
