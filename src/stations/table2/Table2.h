#pragma once
// The level controller of the second kitchen: it has one juice jug that fills the glasses.
#include "kitchen/Table.h"

class Table2_Jug;
class Table2_Juice;

class Table2 : public Table {
  public:
    ENGINE_CLONEABLE(Table2)

    engine::Ref<Table2_Jug> tableJug;

    void UpgradeAllItems() override;
    void glassFilled() override;
    void fillGlass(Table2_Juice* glass);
    void placeJugOnOrignalPlace();
};
