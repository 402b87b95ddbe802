#pragma once
// The second kitchen's juice jug: it pours the juice glasses one after another like the first kitchen's jug,
// tipped further, timed by its own making time, and reports each full glass to the maker manager.
#include "stations/shared/Table1_Jug.h"

class Table2_Juice;

class Table2_Jug : public Table1_Jug {
  public:
    ENGINE_CLONEABLE(Table2_Jug)

    // Tipped 61 degrees counter-clockwise; its spout is on its left.
    static constexpr float kTilt = -61;

    void setTime() override;
    void jugFillGlass(Table2_Juice* glass);
    void placeJugOnOriginalPlace() { placePotOnOriginalPlace(); }

  protected:
    const std::string& upgradeKey() const override;
};
