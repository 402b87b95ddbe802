#pragma once
// The first kitchen's pitchers, the juice jug and the lassi pot, pour their glasses one at a time.
#include <string>
#include <vector>

#include "kitchen/Maker.h"

class Table1_Glass;

// What the two pitchers share: walk to a glass, tip, pour while the glass fills, tip back.
class Table1_Pitcher : public Maker {
  public:
    engine::Ref<engine::GameObject> originalPosition;
    // The station the pitcher belongs to with its glasses; levels unlock it as a whole.
    engine::Ref<engine::GameObject> station;
    // The pouring stream (an image object that the stream routine animates).
    engine::Ref<engine::GameObject> pouringImages;
    std::vector<std::string> spriteOfPouring;
    std::vector<std::string> spriteOf0Pouring, spriteOf1Pouring, spriteOf2Pouring;
    engine::RoutineId fillCoutine = 0;

    // The glasses get auto serve through their holders.
    void autoServePowerUpisActive() override {}
    void upgradeItem() override;

    void placePotOnOriginalPlace();
    virtual void setTime();
    engine::Routine startPouring();

  protected:
    // `tilt` is the pouring angle in the canvas's clockwise degrees.
    void pourInto(Table1_Glass* glass, float tilt);
    virtual const std::string& upgradeKey() const = 0;
    // Tells the maker manager that this pitcher finished a glass.
    virtual void reportGlassFilled() = 0;

  private:
    void startStream(Table1_Glass* glass);
    void glassIsFull(Table1_Glass* glass);
};
