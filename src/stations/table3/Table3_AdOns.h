#pragma once
// The third kitchen's add-ons: the two sauces of the empanada plate, and the toppings that go onto an ice
// cream (pista, mango, strawberry: one each) or a pie (cream, mango, strawberry: up to one of each) while
// it stands in its holder.
#include <string>

#include "kitchen/AdOns.h"
#include "platform/Math.h"

class Table3_ItemManager;

class Table3_AdOns : public AdOns {
  public:
    ENGINE_CLONEABLE(Table3_AdOns)

    engine::Ref<Table3_ItemManager> itemManager;
    // Where a topping sits on its ice cream or pie, from the item's centre, so several stay visible.
    engine::Vec2 offsetOnItem;

    void onTap() override;

  protected:
    // The refresh every add-on runs: shown only when unlocked, looks by the stored step, price and name.
    // Toppings whose look on the item follows another station's step name that step's key.
    void applyUpgrade(const std::string& upgradeKey, int price, const std::string& name,
                      const std::string* inPlateStepKey = nullptr);
    // The copy a topping tap sends on: at the topping's place, with its look on the item, taking no taps.
    Item* makeToppingCopy();
};

class Table3_Green_Sauce : public Table3_AdOns {
  public:
    ENGINE_CLONEABLE(Table3_Green_Sauce)
    void upgradeItems() override;
};

class Table3_Red_Sauce : public Table3_AdOns {
  public:
    ENGINE_CLONEABLE(Table3_Red_Sauce)
    void upgradeItems() override;
};

// Toppings of an ice cream in its holder.
class Table3_IceCreamAdon : public Table3_AdOns {
  public:
    ENGINE_CLONEABLE(Table3_IceCreamAdon)
    void onTap() override;
    void upgradeItems() override {}
};

class Table3_Pista : public Table3_IceCreamAdon {
  public:
    ENGINE_CLONEABLE(Table3_Pista)
    void upgradeItems() override;
    void setPrice() override;
};

class Table3_Mango : public Table3_IceCreamAdon {
  public:
    ENGINE_CLONEABLE(Table3_Mango)
    void upgradeItems() override;
    void setPrice() override;
};

class Table3_Strawberry : public Table3_IceCreamAdon {
  public:
    ENGINE_CLONEABLE(Table3_Strawberry)
    void upgradeItems() override;
    void setPrice() override;
};

// Toppings of a pie in its holder: cream goes into slot 1, mango into 2, strawberry into 3.
class Table3_PieAdon : public Table3_AdOns {
  public:
    ENGINE_CLONEABLE(Table3_PieAdon)
    void onTap() override;
};

class Table3_Cream : public Table3_PieAdon {
  public:
    ENGINE_CLONEABLE(Table3_Cream)
    void upgradeItems() override;
    void setPrice() override;
};

class Table3_PieMango : public Table3_PieAdon {
  public:
    ENGINE_CLONEABLE(Table3_PieMango)
    void upgradeItems() override;
    void setPrice() override;
};

class Table3_PieStrawberry : public Table3_PieAdon {
  public:
    ENGINE_CLONEABLE(Table3_PieStrawberry)
    void upgradeItems() override;
    void setPrice() override;
};
