#pragma once
// The third kitchen's raw items. The shelf empanada and soup mixture send copies to a fryer and a soup
// stove; corn and tomato copies go into a soup whose mixture has cooked. The chicken is not on the shelf:
// the steamer makes copies of its template into the chicken holder, and a tap sends the chicken itself
// into a soup.
#include <string>

#include "kitchen/CookingItem.h"

class Table3_ItemManager;
class Table3_ChickenHolder;

class Table3_CookingItem : public CookingItem {
  public:
    ENGINE_CLONEABLE(Table3_CookingItem)

    // A fresh copy starts at this scale; its stove grows it to the stove's own item scale.
    static constexpr float kCopyScale = 0.7f;

    engine::Ref<Table3_ItemManager> itemManager;

    void onTap() override;
    void doFreeStove() override { CookingItem::doFreeStove(); }

  protected:
    // The refresh every raw item runs: looks by the stored step under `upgradeKey`, price and name. The
    // in-bowl look of a soup add-in follows the bowl's step instead (`inPlateStepKey`, when given).
    void applyUpgrade(const std::string& upgradeKey, int price, const std::string& name,
                      const std::string* inPlateStepKey = nullptr);
};

class Table3_Empanada : public Table3_CookingItem {
  public:
    ENGINE_CLONEABLE(Table3_Empanada)
    void upgradeItems() override;
    void setPrice() override;
};

class Table3_Soup : public Table3_CookingItem {
  public:
    ENGINE_CLONEABLE(Table3_Soup)
    void upgradeItems() override;
    void setPrice() override;
};

class Table3_Corn : public Table3_CookingItem {
  public:
    ENGINE_CLONEABLE(Table3_Corn)
    void upgradeItems() override;
    void setPrice() override;
};

class Table3_Tomato : public Table3_CookingItem {
  public:
    ENGINE_CLONEABLE(Table3_Tomato)
    void upgradeItems() override;
    void setPrice() override;
};

// The steamed chicken: waits in a place of the chicken holder until a tap sends it into a soup.
class Table3_Chicken : public Table3_CookingItem {
  public:
    ENGINE_CLONEABLE(Table3_Chicken)

    engine::Ref<Table3_ChickenHolder> table3_ChickenHolder;
    int aquireNumber = 0;

    void onTap() override;
    void upgradeItems() override;
    void setPrice() override;
    // Gives its place in the holder back (it went into a soup).
    void releaseHolder();
};
