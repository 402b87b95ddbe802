#pragma once
// One tile of the upgrade windows: what the player can buy next for one station, dish or maker.
// The tile's numbers come from its row of the upgrade table (UpgradeRows.h); its state is derived anew
// from progress ("LevelNumber") and the stored step on every updateStatusOfUpgrade.
//
// States, by stored step s:
//   progress below the unlock threshold -> locked (lockUpgradeHandling)
//   s = 0 -> step 1 on offer (unlockedNumber 1)
//   s = 1 -> step 2 on offer (unlockedNumber 2)
//   s = 2 -> finished (unlockedNumber 3)
//   s outside 0..2 -> left as it was drawn
//
// The scene object of a tile carries its picture (an Image) and its Button; its first child's last
// child is the recommendation marker.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Effects.h"

struct UpgradeRow;
class UpgradeItemsManager;

class UpgradeItems : public engine::Behaviour {
  public:
    engine::Ref<UpgradeItemsManager> upgradeItemsManager;
    std::vector<std::string> upgradeImages; // one per step shown: index unlockedNumber - 1
    std::vector<std::string> advantageImage, quantityImage;
    std::vector<std::string> differentButtons; // 0 locked, 1 unlocked, 2 unlocked and affordable
    engine::Ref<engine::GameObject> finishUpgradeImage;
    engine::Ref<engine::GameObject> priceInfo;
    engine::Ref<engine::Text> coinsInfoText;
    engine::Ref<engine::GameObject> boxImage;
    // The level printed on the lock box.
    engine::Ref<engine::Text> lockLevelText;
    engine::Ref<engine::ParticleEffect> congrats_par;
    std::vector<int> levelNumbersForUpgrade{0, 0};
    // The catalogue picture per step, for tiles that restyle an order picture.
    std::vector<std::string> upgradeOrderImages;
    int priceOfUpgrade = 0;
    int requiredGems = 0;
    int tableNumber = 0;
    int unlockedNumber = 1;
    int quantityFrom = 1, quantityTo = 1;
    int advantageFrom = 0, advantageTo = 0;
    int effectFactor = 0;
    int unlockLevelNumber = 0;
    bool isUpgradedComplete = false;
    bool isUnlocked = false;
    bool isRecommendationAvailable = false;
    std::string nameOfItem;
    // The longest side the picture is drawn at (native pictures differ a lot in size); 0 keeps it native.
    float pictureFit = 0;

    // ---- overridable, in this order ----
    virtual void updateStatusOfUpgrade();
    virtual void levelNumberForRecommendation();
    virtual void lockUpgradeHandling();
    // Applies a purchase that has already been paid for.
    virtual void upgradeClickedItem();
    // Redraws the tile: 1 both steps bought, 0 a step on offer.
    virtual void changeStatusOfUpgradeItem(int status);

    void recommendItem(bool shouldShow);
    // The tile's tap: hands the tile to the manager, which opens the upgrade dialog.
    void clickOnUpgrade();

    const UpgradeRow& row() const { return *row_; }
    // The stored step, read as it is (may be outside 0..2 in a damaged store).
    int storedStep() const;
    // Gem price of a coin price: the remainder of 15 is dropped.
    static int gemsFor(int coins) { return coins / 15; }

    void awake() override;

  protected:
    explicit UpgradeItems(const std::string& className);
    // The bought step whose product a maker shows on its value tile: 1 or 2, else 0.
    int productStep() const;
    // Sets the tile's own picture and every step picture to `picture` (a maker's current product).
    void takeProductPicture(const std::string& picture);
    // The entry of `list` for `step`, clamped into the list (empty for an empty list).
    static const std::string& pictureAt(const std::vector<std::string>& list, int step);
    // Sets the row's catalogue picture from upgradeOrderImages by `step`.
    void setOrderPicture(int step) const;
    static int progress();

  private:
    void offerStep(int step);
    void applyPurchase();
    engine::Image* picture() const;
    engine::Button* button() const;
    engine::GameObject* marker() const;
    const UpgradeRow* row_;
};

// The three kitchens differ only in when their tiles are recommended.
class Table1_Upgrades : public UpgradeItems {
  public:
    void levelNumberForRecommendation() override;

  protected:
    using UpgradeItems::UpgradeItems;
};

class Table2_Upgrades : public UpgradeItems {
  public:
    void levelNumberForRecommendation() override;

  protected:
    using UpgradeItems::UpgradeItems;
};

class Table3_Upgrades : public UpgradeItems {
  public:
    void levelNumberForRecommendation() override;

  protected:
    using UpgradeItems::UpgradeItems;
};
