#pragma once
// The level controller of the first kitchen: also upgrades its two pitchers, the juice jug and the chatti.
#include "kitchen/Table.h"

class Table1_Jug;
class Table1_Chatti;
class Table1_Glass;

class Table1 : public Table {
  public:
    ENGINE_CLONEABLE(Table1)

    engine::Ref<Table1_Jug> tableJug;
    engine::Ref<Table1_Chatti> tableChatti;

    void UpgradeAllItems() override;

    // ---- the pitchers and their glasses ----
    // A pitcher finished a glass: the holder manager picks the next glass or sends the pitcher home.
    void glassFilled() override;
    void LassiGlassFilled() override;
    // A juice glass goes to the jug, any other glass to the lassi pot.
    void fillGlass(Table1_Glass* glass);
    void placeJugOnOrignalPlace();
    void placeChattiOnOriginalPosition();
};
