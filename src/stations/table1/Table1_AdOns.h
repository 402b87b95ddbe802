#pragma once
// The first kitchen's add-ons: breads, salads and sauces that go straight onto a plate with its main item.
#include <string>

#include "kitchen/AdOns.h"
#include "platform/Math.h"

class Table1_ItemManager;

class Table1_AdOns : public AdOns {
  public:
    ENGINE_CLONEABLE(Table1_AdOns)

    engine::Ref<Table1_ItemManager> itemManager;
    // Where this add-on lies on a plate, from the plate's centre, so the dish's parts stay visible.
    engine::Vec2 offsetOnPlate;

    void onTap() override;

  protected:
    // The refresh every add-on runs: shown only when unlocked, looks by the stored step, price and name.
    void applyUpgrade(const std::string& upgradeKey, int price, const std::string& name);
};

class Table1_Roti : public Table1_AdOns {
  public:
    ENGINE_CLONEABLE(Table1_Roti)
    void upgradeItems() override;
    void setPrice() override;
};

class Table1_Poori : public Table1_AdOns {
  public:
    ENGINE_CLONEABLE(Table1_Poori)
    void upgradeItems() override;
};

class Table1_Salad_Lettuce : public Table1_AdOns {
  public:
    ENGINE_CLONEABLE(Table1_Salad_Lettuce)
    void upgradeItems() override;
};

class Table1_Salad_Tomato : public Table1_AdOns {
  public:
    ENGINE_CLONEABLE(Table1_Salad_Tomato)
    void upgradeItems() override;
};

class Table1_Sauce_Brown : public Table1_AdOns {
  public:
    ENGINE_CLONEABLE(Table1_Sauce_Brown)
    void upgradeItems() override;
    void setPrice() override;
};

class Table1_Sauce_Red : public Table1_AdOns {
  public:
    ENGINE_CLONEABLE(Table1_Sauce_Red)
    void upgradeItems() override;
};
