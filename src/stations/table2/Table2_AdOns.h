#pragma once
// The second kitchen's add-ons. Mince, onion salad and white sauce go straight onto a plate that has its
// main item (mince into the octopus plate's own slot); the cucumber is cut into pieces that wait on a tray.
#include <string>

#include "kitchen/AdOns.h"

class Table2_ItemManager;

class Table2_AdOns : public AdOns {
  public:
    ENGINE_CLONEABLE(Table2_AdOns)

    engine::Ref<Table2_ItemManager> itemManager;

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

// Abstract until the second kitchen's cutting board gives it its tray behaviour.
class Table2_Salad_Cucumber : public Table2_AdOns {
  public:
    virtual void doFreePLate() = 0;
};
