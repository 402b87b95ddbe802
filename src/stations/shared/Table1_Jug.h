#pragma once
// The juice jug: fills the juice glasses one after another, timed by the juicer machine.
#include "stations/shared/Table1_Pitcher.h"

class Table1_Juice;

class Table1_Jug : public Table1_Pitcher {
  public:
    ENGINE_CLONEABLE(Table1_Jug)

    // Tipped 35 degrees counter-clockwise; its spout is on its left.
    static constexpr float kTilt = -35;

    void jugFillGlass(Table1_Juice* glass);

  protected:
    const std::string& upgradeKey() const override;
    void reportGlassFilled() override;
};
