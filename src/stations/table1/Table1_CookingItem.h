#pragma once
// The first kitchen's raw items: steak and tikka. The shelf item is the template; a tap sends a copy to a
// stove, a tap on the cooked copy sends it to a plate, a tap on a burnt one throws it away.
#include "kitchen/CookingItem.h"

class Table1_ItemManager;

class Table1_CookingItem : public CookingItem {
  public:
    ENGINE_CLONEABLE(Table1_CookingItem)

    // A fresh copy starts at this scale; its stove grows it to the stove's own item scale.
    static constexpr float kCopyScale = 0.7f;

    engine::Ref<Table1_ItemManager> itemManager;

    void onTap() override;
    void doFreeStove() override { CookingItem::doFreeStove(); }

  protected:
    // The upgrade refresh both raw items share: looks by the stored level, the price, the name.
    void applyUpgrade(const std::string& upgradeKey, int price, const std::string& name);
};

class Table1_Steak : public Table1_CookingItem {
  public:
    ENGINE_CLONEABLE(Table1_Steak)

    void upgradeItems() override;
    void setPrice() override;
};

class Table1_Tikka : public Table1_CookingItem {
  public:
    ENGINE_CLONEABLE(Table1_Tikka)

    void upgradeItems() override;
    void setPrice() override;
};
