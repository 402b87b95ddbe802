/*
 * Runs the raw items on the shelf: a tap makes a copy through the shared raw-item contract, and an
 * upgrade refresh sets looks, price and name from the stored step. The octopus puts a timed roll
 * on its board in front of that tap, while the lobster uses the shared tap and refresh as they
 * are. Pasta shares the tap but does its own refresh. isWorking guards the roll, and
 * isInstantCookActive skips it.
 */
#include "stations/table2/Table2_CookingItem.h"

#include <algorithm>

#include "kitchen/KitchenVisuals.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Animation.h"
#include "platform/Components.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/UpgradeSteps.h"
#include "stations/table2/Table2_ItemManager.h"

namespace {

GameEconomy& economy() {
    return engine::service<GameEconomy>();
}

} // namespace

void Table2_CookingItem::onTap() {
    ItemManager* manager = itemManager.get();
    if (!manager) return;
    // The copy takes no taps while it cooks: its stove hands them back once it is done.
    if (engine::GameObject* copy = followRawItemTapContract(*manager, kCopyScale))
        if (auto* image = imageOf(copy)) image->tapTarget = false;
}

void Table2_CookingItem::applyUpgrade(const std::string& upgradeKey, int price, const std::string& name) {
    // The stored upgrade is applied first, and upgradeNumber then picks the set, clamped so that a
    // step of 5 still uses the third one. Only positions present in both lists are overwritten:
    // with three looks and a chosen set of two, the third look stays.
    applyStoredUpgrade(*this, upgradeKey, price, name);
    const std::vector<std::string>* sets[] = {&Upgraded0mages, &Upgraded1Images, &upgraded2Images};
    const auto& chosen = *sets[std::clamp(upgradeNumber, 0, 2)];
    for (size_t i = 0; i < imagesTransforamtion.size() && i < chosen.size(); ++i)
        imagesTransforamtion[i] = chosen[i];
}

// ---- octopus ----

void Table2_Octopus::onTap() {
    // Cooked and burnt octopuses are of this class too, so their taps must go straight to the base
    // and not start a roll.
    if (isInstantCookActive || isCooked || isBurnt) {
        Table2_CookingItem::onTap();
        return;
    }
    if (isWorking) return;
    isWorking = true;
    dismissTutorialPrompt();
    engine::GameObject* board = bealon.get();
    if (!board) {
        // Without a board no tween will run to clear the flag, so it is cleared here; otherwise
        // every later tap on the raw octopus would be ignored.
        isWorking = false;
        Table2_CookingItem::onTap();
        return;
    }
    board->setActive(true);
    board->localScale = engine::Vec3::one(0.8f);
    if (auto* animation = bealonAnimation.get()) animation->play();
    engine::Ref<Table2_Octopus> self(this);
    // The growth from 0.8 to 1 doubles as the roll's timer. The octopus may be gone when it ends,
    // so the callback holds a Ref and checks it before touching anything.
    engine::tween::scaleTo(board, 1, kRollingSeconds).onComplete([self] {
        if (!self) return;
        if (auto* animation = self->bealonAnimation.get()) animation->stop();
        if (auto* b = self->bealon.get()) b->setActive(false);
        self->isWorking = false;
        self->Table2_CookingItem::onTap();
    });
}

void Table2_Octopus::activeInstantCooking() {
    if (!imagesTransforamtion.empty()) setSpriteNative(gameObject(), imagesTransforamtion[0]);
    isInstantCookActive = true;
}

void Table2_Octopus::upgradeItems() {
    upgradeNumber = storedUpgradeStep(GameConstants::upgradeTable2Octopus);
    // The board's dough needs upgradeNumber before applyUpgrade runs, hence the separate read of
    // the step above.
    setSpriteNative(rotiOnBealon.get(), lookAtLevel(rotiOnBealonSprites, upgradeNumber));
    applyUpgrade(GameConstants::upgradeTable2Octopus, economy().PRICE_OF_TABLE_2_OCTOPUS(),
                 GameConstants::table2Octopus);
    // Under instant cooking the shelf keeps showing the rolled dough.
    if (isInstantCookActive && !imagesTransforamtion.empty())
        setSpriteNative(gameObject(), imagesTransforamtion[0]);
}

void Table2_Octopus::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_2_OCTOPUS();
}

// ---- lobster and pasta ----

void Table2_Lobster::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTable2Lobster, economy().PRICE_OF_TABLE_2_LOBSTER(),
                 GameConstants::table2Lobster);
}

void Table2_Lobster::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_2_LOBSTER();
}

// The pasta is on the shelf only once unlocked, and keeps the cooking looks its scene gave it.
void Table2_Pasta::upgradeItems() {
    DoActiveItems();
    // Step, looks, price and name are set here directly, because applyUpgrade would overwrite
    // imagesTransforamtion.
    upgradeNumber = storedUpgradeStep(GameConstants::upgradeTable2Pasta);
    setSpriteNative(gameObject(), lookAtLevel(itemUpgradeRaw, upgradeNumber));
    itemInPlateImage = lookAtLevel(itemUpgradeInPlate, upgradeNumber);
    priceOfItem = economy().PRICE_OF_TABLE_2_PASTA();
    nameOfItem = GameConstants::table2Pasta;
}

void Table2_Pasta::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_2_PASTA();
}
