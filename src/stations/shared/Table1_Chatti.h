#pragma once
// The lassi pot: fills the lassi glasses one after another; it pours on the juicer machine's timer while
// its look, its glasses and their holders follow the cake maker's upgrade.
#include "stations/shared/Table1_Pitcher.h"

class Table1_LassiGlass;

class Table1_Chatti : public Table1_Pitcher {
  public:
    ENGINE_CLONEABLE(Table1_Chatti)

    // Tipped 60 degrees clockwise.
    static constexpr float kTilt = 60;

    void chattiFillGlass(Table1_LassiGlass* glass);

  protected:
    const std::string& upgradeKey() const override;
    void reportGlassFilled() override;
};
