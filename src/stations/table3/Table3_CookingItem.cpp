/*
 * Runs the taps and refreshes of the third kitchen's raw items. A shelf item's tap sends a
 * scaled-down copy through the shared raw item contract, while a chicken's tap offers the chicken
 * itself to the item manager. The chicken learns the outcome from its holder reference, which
 * releaseHolder clears. Refreshes share applyUpgrade, which also loads the cooking frames for the
 * item's step.
 */
#include "stations/table3/Table3_CookingItem.h"

#include <algorithm>

#include "kitchen/KitchenVisuals.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/UpgradeSteps.h"
#include "stations/table3/Table3_ItemManager.h"
#include "stations/table3/Table3_ReadyToServeItemHolder.h"

namespace {

GameEconomy& economy() {
    return engine::service<GameEconomy>();
}

} // namespace

void Table3_CookingItem::onTap() {
    ItemManager* manager = itemManager.get();
    if (!manager) return;
    // A null result means that no copy was made, so there is no sparkle to switch off.
    if (engine::GameObject* copyObject = followRawItemTapContract(*manager, kCopyScale))
        if (auto* copy = copyObject->getComponent<CookingItem>())
            if (auto* sparkle = copy->unlockParticles.get()) sparkle->setActive(false);
}

void Table3_CookingItem::applyUpgrade(const std::string& upgradeKey, int price, const std::string& name,
                                      const std::string* inPlateStepKey) {
    applyStoredUpgrade(*this, upgradeKey, price, name);
    // This look can run ahead of the item's own step: corn at step 0 with bowls at step 2 gets the
    // in-bowl look of step 2.
    if (inPlateStepKey)
        itemInPlateImage = lookAtLevel(itemUpgradeInPlate, storedUpgradeStep(*inPlateStepKey));
    const std::vector<std::string>* sets[] = {&Upgraded0mages, &Upgraded1Images, &upgraded2Images};
    // The clamp keeps the index inside the three sets: a step of 5 uses the last set, and -1 would
    // use the first.
    const auto& chosen = *sets[std::clamp(upgradeNumber, 0, 2)];
    // Stops at the shorter list and never grows the target. With four slots and three chosen
    // frames, slots 0 to 2 are replaced and slot 3 keeps what it had.
    for (size_t i = 0; i < imagesTransforamtion.size() && i < chosen.size(); ++i)
        imagesTransforamtion[i] = chosen[i];
}

// The empanada is always in the kitchen: it is the one raw item that skips the unlock check.
void Table3_Empanada::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTable3Empanada, economy().PRICE_OF_TABLE_3_EMPANADA(),
                 GameConstants::table3Empanada);
}

void Table3_Empanada::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_3_EMPANADA();
}

void Table3_Soup::upgradeItems() {
    DoActiveItems();
    applyUpgrade(GameConstants::upgradeTable3Soup, economy().PRICE_OF_TABLE_3_SOUP(),
                 GameConstants::table3Soup);
}

void Table3_Soup::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_3_SOUP();
}

void Table3_Corn::upgradeItems() {
    DoActiveItems();
    applyUpgrade(GameConstants::upgradeTable3Corn, economy().PRICE_OF_TABLE_3_CORN(),
                 GameConstants::table3Corn, &GameConstants::unlockTable3SoupPlates);
}

void Table3_Corn::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_3_CORN();
}

void Table3_Tomato::upgradeItems() {
    DoActiveItems();
    applyUpgrade(GameConstants::upgradeTable3Tomato, economy().PRICE_OF_TABLE_3_TOMATO(),
                 GameConstants::table3Tomato, &GameConstants::unlockTable3SoupPlates);
}

void Table3_Tomato::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_3_TOMATO();
}

// ---- chicken ----

// The chicken itself goes into a soup (there is no shelf to copy it from); with no soup ready for it, it
// stays in its holder.
void Table3_Chicken::onTap() {
    engine::GameObject* self = gameObject();
    // A chicken that is not clickable, or is cooked or burnt, skips the placement and only plays
    // the click clip.
    if (isClickable && !isCooked && !isBurnt) {
        if (!HastutorialRun) {
            HastutorialRun = true;
            dismissTutorialPrompt();
        }
        self->localScale = engine::Vec3::one(1);
        stopAnimation(self);
        // The price has to be set before the chicken goes into a soup, because
        // Table3_SoupPlate::scalePlate later adds the add-in's priceOfItem to the dish.
        setPrice();
        if (auto* sparkle = unlockParticles.get()) sparkle->setActive(false);
        if (auto* manager = itemManager.get()) manager->assignMeatToStove(this);
        // The holder reference serves as the result of the attempt: releaseHolder clears it, so a
        // reference that is still set means the chicken kept its place.
        if (table3_ChickenHolder) {
            refuseTap(self); // still in its holder: no soup was ready for it
            return;
        }
    }
    playClip(self, kClickItemClip);
}

void Table3_Chicken::upgradeItems() {
    DoActiveItems();
    applyUpgrade(GameConstants::upgradeTable3ChickenSteamer, economy().PRICE_OF_TABLE_3_CHICKEN(),
                 GameConstants::table3Chicken, &GameConstants::unlockTable3SoupPlates);
}

void Table3_Chicken::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_3_CHICKEN();
}

// The place is given back while the reference is still there, and the reference is cleared
// afterwards. A second call finds it null and releases nothing, so a place that has since been
// given to another chicken is not freed by mistake.
void Table3_Chicken::releaseHolder() {
    if (auto* holder = table3_ChickenHolder.get()) holder->releasePosition(aquireNumber);
    table3_ChickenHolder = nullptr;
}
