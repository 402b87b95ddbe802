#pragma once
// The second kitchen's raw items: octopus and lobster (each on its own stove, then on its plate) and pasta
// (on a corn stove, then onto a lobster plate). A raw copy takes no taps while it cooks; its stove makes it
// tappable again once it is cooked. The octopus is first rolled out on the shelf, unless instant cooking
// is on.
#include <string>
#include <vector>

#include "kitchen/CookingItem.h"

class Table2_ItemManager;
namespace engine {
class Animation;
}

class Table2_CookingItem : public CookingItem {
  public:
    ENGINE_CLONEABLE(Table2_CookingItem)

    // A fresh copy starts at this scale; its stove grows it to the stove's own item scale.
    static constexpr float kCopyScale = 0.7f;

    engine::Ref<Table2_ItemManager> itemManager;

    void onTap() override;

  protected:
    // The upgrade refresh the raw items share: looks by the stored level, the price, the name.
    void applyUpgrade(const std::string& upgradeKey, int price, const std::string& name);
};

// Shelf octopus: idle -> rolling (isWorking, 1 s) -> a copy goes to an octopus stove. Under instant cooking
// there is no rolling.
class Table2_Octopus : public Table2_CookingItem {
  public:
    ENGINE_CLONEABLE(Table2_Octopus)

    static constexpr float kRollingSeconds = 1.0f;

    bool isInstantCookActive = false;
    bool isWorking = false;
    engine::Ref<engine::GameObject> bealon;
    engine::Ref<engine::GameObject> rotiOnBealon;
    engine::Ref<engine::Animation> bealonAnimation;
    std::vector<std::string> rotiOnBealonSprites;

    void onTap() override;
    void upgradeItems() override;
    void activeInstantCooking() override;
    void setPrice() override;
};

class Table2_Lobster : public Table2_CookingItem {
  public:
    ENGINE_CLONEABLE(Table2_Lobster)
    void upgradeItems() override;
    void setPrice() override;
};

class Table2_Pasta : public Table2_CookingItem {
  public:
    ENGINE_CLONEABLE(Table2_Pasta)
    void upgradeItems() override;
    void setPrice() override;
};
