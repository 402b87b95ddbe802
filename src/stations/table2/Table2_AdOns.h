#pragma once
// The second kitchen's add-ons. Mince, onion salad and white sauce go straight onto a plate that has its
// main item (mince into the octopus plate's own slot); the cucumber is cut into pieces that wait on a tray.
#include <string>
#include <vector>

#include "kitchen/AdOns.h"

class Table2_ItemManager;
class Table2_Cucumber_Plate;
namespace engine {
class Animation;
}

class Table2_AdOns : public AdOns {
  public:
    ENGINE_CLONEABLE(Table2_AdOns)

    engine::Ref<Table2_ItemManager> itemManager;
    // Where it lies on a plate, from the plate's centre, so the add-ons of a dish do not hide each other.
    engine::Vec2 offsetOnPlate;

    void onTap() override;

  protected:
    // The refresh every add-on runs: shown only when unlocked, looks by the stored step, price and name.
    void applyUpgrade(const std::string& upgradeKey, int price, const std::string& name);
};

class Table2_Mince : public Table2_AdOns {
  public:
    ENGINE_CLONEABLE(Table2_Mince)
    void upgradeItems() override;
};

class Table2_Salad_Onion : public Table2_AdOns {
  public:
    ENGINE_CLONEABLE(Table2_Salad_Onion)
    void upgradeItems() override;
};

class Table2_Sauce_White : public Table2_AdOns {
  public:
    ENGINE_CLONEABLE(Table2_Sauce_White)
    void upgradeItems() override;
};

// The cucumber. The shelf cucumber is cut in steps (idle -> cutting, one frame per 1.5 s or 0.2 s under
// instant cooking -> three pieces sent to the trays); a piece waits on its tray place (isInPlate) until a
// tap sends it to an octopus plate, which frees the place.
class Table2_Salad_Cucumber : public Table2_AdOns {
  public:
    ENGINE_CLONEABLE(Table2_Salad_Cucumber)

    static constexpr double kCuttingStepSeconds = 1.5;
    static constexpr double kInstantCuttingStepSeconds = 0.2;
    static constexpr int kPiecesPerCut = 3;

    bool isInstantCookActive = false;
    bool isInPlate = false;
    engine::Ref<Table2_Cucumber_Plate> cucumberPlate;
    engine::Ref<engine::Animation> stickAnimation;
    std::vector<std::string> inTray;
    std::string inTraySprite;
    int placeNumber = 0;
    bool isWorking = false;
    std::vector<std::string> animationOfCutting;
    engine::RoutineId cuttingRoutine = 0;

    void onTap() override;
    void upgradeItems() override;
    void activeInstantCooking() override { isInstantCookActive = true; }
    void setPrice() override;

    engine::Routine cuttCucumber();
    // A piece leaves its tray place.
    virtual void doFreePLate();
    // The shelf cucumber while idle, a piece while it waits on its tray.
    engine::GameObject* tutorialTapTarget() override;

  private:
    void sendPiecesToTray();
};
