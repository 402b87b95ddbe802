/*
 * Turns two stored numbers, the player's level progress and the bought step under the row's key,
 * into what one upgrade tile shows and sells. A refresh decides between locked, on offer and
 * finished, works out the price, then draws the tile and has the manager recolour the price
 * buttons. A purchase stores the new step, applies it to the economy and runs the same refresh, so
 * the tile's fields are results of the last refresh and the stored step is what counts.
 */
#include "upgrades/UpgradeItems.h"

#include <algorithm>

#include "art/SpriteRecipes.h"
#include "platform/PreferenceStore.h"
#include "services/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "upgrades/UpgradeItemsManager.h"
#include "upgrades/UpgradeRows.h"

// The row is dereferenced at once and its pointer kept, so className must have a row and that row
// must outlive the tile.
UpgradeItems::UpgradeItems(const std::string& className) : row_(findUpgradeRow(className)) {
    const UpgradeRow& r = *row_;
    tableNumber = r.tableNumber;
    effectFactor = r.effectFactor;
    nameOfItem = r.nameOfItem;
    upgradeImages = stepPictures(r.tilePicture());
    if (r.orderPicture) upgradeOrderImages = stepPictures(art::productSpriteName(r.productId));
    differentButtons = {"button_grey", "button_orange", "button_green"};
}

int UpgradeItems::progress() {
    return engine::prefs().getInt(GameConstants::levelNumber, 0);
}

int UpgradeItems::storedStep() const {
    return engine::prefs().getInt(row_->key, 0);
}

// The result refers into the list or to a static empty string, so it holds only while the list is
// unchanged. With three pictures, step 5 gives the last and step -1 the first.
const std::string& UpgradeItems::pictureAt(const std::vector<std::string>& list, int step) {
    static const std::string none;
    if (list.empty()) return none;
    return list[std::clamp(step, 0, int(list.size()) - 1)];
}

engine::Image* UpgradeItems::picture() const {
    return gameObject()->getComponent<engine::Image>();
}

engine::Button* UpgradeItems::button() const {
    return gameObject()->getComponent<engine::Button>();
}

// Null when the tile has no first child or that child is childless; recommendItem then only sets
// its flag.
engine::GameObject* UpgradeItems::marker() const {
    engine::GameObject* first = gameObject()->child(0);
    if (!first || first->childCount() == 0) return nullptr;
    return first->child(first->childCount() - 1);
}

void UpgradeItems::awake() {
    if (engine::Button* b = button()) {
        engine::Ref<UpgradeItems> self(this);
        b->addListener([self] {
            if (self) self->clickOnUpgrade();
        });
    }
    updateStatusOfUpgrade();
}

void UpgradeItems::clickOnUpgrade() {
    if (auto* sound = SoundManager::_instance) sound->buttonSound();
    if (UpgradeItemsManager* manager = upgradeItemsManager.get()) manager->clickOnItemForUpgrade(this);
}

// ---- state ----

void UpgradeItems::updateStatusOfUpgrade() {
    const UpgradeRow& r = *row_;
    // The threshold itself unlocks: with unlockProgress 12, progress 11 is locked and 12 is open.
    // The level printed on the box comes from a separate column.
    if (progress() < r.unlockProgress) {
        unlockLevelNumber = r.levelShownWhileLocked;
        lockUpgradeHandling();
        return;
    }
    // Set before drawing, because the recolouring at the end of changeStatusOfUpgradeItem skips
    // tiles that are not unlocked.
    isUnlocked = true;
    const int step = storedStep();
    if (step == 0 || step == 1) {
        // The offer comes first: drawing reads the unlockedNumber and priceOfUpgrade set by it.
        offerStep(step + 1);
        changeStatusOfUpgradeItem(0);
    } else if (step == 2) {
        unlockedNumber = 3;
        changeStatusOfUpgradeItem(1);
    }
}

void UpgradeItems::offerStep(int step) {
    const UpgradeRow& r = *row_;
    unlockedNumber = step;
    priceOfUpgrade = r.priceOfStep(step);
    // The tutorial price lets the player just afford the first step, but never pays the player and
    // never costs more than the step itself.
    if (step == 1 && r.tutorialProgress > 0 && progress() == r.tutorialProgress) {
        const int coins = engine::service<GameEconomy>().SET_GET_TOTAL_COINS_OF_GAME();
        // With a step price of 600 and a deduction of 100, 500 coins make the price 400, 50 coins
        // make it 0, and 900 coins leave it at 600.
        priceOfUpgrade = std::min(priceOfUpgrade, std::max(0, coins - r.tutorialDeduction));
        recommendItem(true);
    }
    // Taken after the tutorial price so that both currencies agree: 400 coins become 26 gems.
    requiredGems = gemsFor(priceOfUpgrade);

    const bool counts = r.isStation();
    // A station shows 1 to 2 for its first step and 2 to 3 for its second; other tiles stay at 1
    // to 1.
    quantityFrom = counts ? step : 1;
    quantityTo = counts ? step + 1 : 1;
    advantageFrom = advantageTo = 0;
    if (r.value) {
        // Read from the economy at this moment, so a purchase has to be applied before the tile is
        // refreshed.
        advantageFrom = r.value.read(engine::service<GameEconomy>());
        advantageTo = advantageFrom + r.valueChangePerStep();
    }
}

void UpgradeItems::levelNumberForRecommendation() {
    levelNumbersForUpgrade = {row_->recommend1, row_->recommend2};
}

// Price and step fields keep their earlier values here; isUnlocked is what keeps
// upgradeClickedItem and the recolouring from using them.
void UpgradeItems::lockUpgradeHandling() {
    if (auto* price = priceInfo.get()) {
        if (auto* image = price->getComponent<engine::Image>())
            image->sprite = pictureAt(differentButtons, 0);
        for (const auto& c : price->children())
            c->setActive(false);
    }
    if (auto* box = boxImage.get()) box->setActive(true);
    if (auto* text = lockLevelText.get()) text->text = "Level " + std::to_string(unlockLevelNumber);
    if (auto* image = picture()) image->enabled = false;
    isUnlocked = false;
}

void UpgradeItems::changeStatusOfUpgradeItem(int status) {
    // A few tiles restyle their dish by another tile's step (the bowl or pie it is served in).
    if (row_->orderPicture) {
        const std::string& by = row_->orderPictureStepKey;
        // Without a foreign key the tile's own bought step is used, which is one less than
        // unlockedNumber: 0 while step 1 is on offer, 2 when finished.
        setOrderPicture(by.empty() ? unlockedNumber - 1 : engine::prefs().getInt(by, 0));
    }
    levelNumberForRecommendation();
    if (auto* price = priceInfo.get()) {
        if (auto* image = price->getComponent<engine::Image>())
            image->sprite = pictureAt(differentButtons, 1);
        for (const auto& c : price->children())
            c->setActive(true);
    }
    if (auto* box = boxImage.get()) box->setActive(false);
    if (auto* image = picture()) {
        image->enabled = true;
        image->sprite = pictureAt(upgradeImages, unlockedNumber - 1);
    }
    if (status == 1) {
        recommendItem(false);
        if (auto* price = priceInfo.get()) price->setActive(false);
        if (auto* text = coinsInfoText.get()) text->gameObject()->setActive(false);
        if (auto* finished = finishUpgradeImage.get()) finished->setActive(true);
        if (auto* b = button()) b->interactable = false;
        isUpgradedComplete = true;
    } else {
        // The first threshold belongs to step 1 and the second to step 2. With thresholds 10 and
        // 15, a tile offering step 2 is recommended from progress 15. This branch only switches
        // the marker on.
        const int threshold = levelNumbersForUpgrade[std::clamp(unlockedNumber - 1, 0, 1)];
        if (progress() >= threshold) recommendItem(true);
        if (auto* price = priceInfo.get()) price->setActive(true);
        if (auto* text = coinsInfoText.get()) {
            text->gameObject()->setActive(true);
            text->text = std::to_string(priceOfUpgrade);
        }
        if (auto* finished = finishUpgradeImage.get()) finished->setActive(false);
        if (auto* b = button()) b->interactable = true;
        isUpgradedComplete = false;
    }
    if (auto* image = picture()) {
        // Back to native size first, so that an earlier fit does not distort the new picture's
        // proportions. A 200 by 100 picture with pictureFit 80 is scaled by 0.4 to 80 by 40.
        image->setNativeSize();
        engine::Vec2& size = gameObject()->size;
        const float longest = std::max(size.x, size.y);
        if (pictureFit > 0 && longest > 0) size = size * (pictureFit / longest);
    }
    if (UpgradeItemsManager* manager = upgradeItemsManager.get()) manager->recommendOption(this);
}

void UpgradeItems::recommendItem(bool shouldShow) {
    if (engine::GameObject* m = marker()) m->setActive(shouldShow);
    isRecommendationAvailable = shouldShow;
}

// ---- buying ----

void UpgradeItems::upgradeClickedItem() {
    // A finished or locked tile has nothing to sell, whatever tapped it; nor has one whose stored step
    // is not the one it offers (a damaged store, or a tile not refreshed since the last purchase).
    if (!isUnlocked || isUpgradedComplete || unlockedNumber < 1 || unlockedNumber > 2) return;
    if (storedStep() != unlockedNumber - 1) return;
    if (auto* particles = congrats_par.get()) particles->play();
    // Stored before the refresh, which reads it back: buying step 1 writes 1, and the tile then
    // offers step 2.
    engine::prefs().setInt(row_->key, unlockedNumber);
    applyPurchase();
    // Cleared before the refresh, since that may recommend the next step straight away.
    recommendItem(false);
    updateStatusOfUpgrade();
}

void UpgradeItems::applyPurchase() {
    row_->applyStep(engine::service<GameEconomy>());
}

// ---- pictures ----

int UpgradeItems::productStep() const {
    // isUnlocked dates from the last refresh, so before the first one this gives 0 whatever is
    // stored.
    const int step = storedStep();
    return isUnlocked && (step == 1 || step == 2) ? step : 0;
}

void UpgradeItems::takeProductPicture(const std::string& productPicture) {
    if (productPicture.empty()) return;
    if (auto* image = picture()) image->sprite = productPicture;
    // Every step gets the product, otherwise the refresh below would put the step's own picture
    // back.
    std::fill(upgradeImages.begin(), upgradeImages.end(), productPicture);
    updateStatusOfUpgrade();
}

void UpgradeItems::setOrderPicture(int step) const {
    // The stand-in catalogue keeps no pictures: it must not gather state for whoever comes next.
    ProductsGame* catalogue = engine::Service<ProductsGame>::installed();
    if (!catalogue || !row_->orderPicture || upgradeOrderImages.empty()) return;
    static_cast<ProductsGameData&>(*catalogue).*(row_->orderPicture) = pictureAt(upgradeOrderImages, step);
}

// ---- kitchens ----

namespace {
// Station tiles carry their own thresholds; the rest follow their kitchen.
void recommendFrom(const UpgradeRow& row, std::vector<int>& levels, int first, int second) {
    // Each 0 is replaced separately: a row with 0 and 12 in a kitchen of 10 and 15 gives 10 and
    // 12.
    levels = {row.recommend1 ? row.recommend1 : first, row.recommend2 ? row.recommend2 : second};
}
} // namespace

void Table1_Upgrades::levelNumberForRecommendation() {
    recommendFrom(row(), levelNumbersForUpgrade, 10, 15);
}

void Table2_Upgrades::levelNumberForRecommendation() {
    recommendFrom(row(), levelNumbersForUpgrade, 28, 35);
}

void Table3_Upgrades::levelNumberForRecommendation() {
    recommendFrom(row(), levelNumbersForUpgrade, 60, 70);
}
