/*
 * Runs the taps and refreshes of the third kitchen's sauces and toppings. A sauce tap follows the
 * shared add-on contract with the item manager. A topping tap clones the tapped object, offers the
 * clone to the manager and then reads the clone's parent to learn whether an ice cream or pie took
 * it. Refreshes go through applyUpgrade with a key, a price and a name, while setPrice reads the
 * economy again whenever a copy is made.
 */
#include "stations/table3/Table3_AdOns.h"

#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/UpgradeSteps.h"
#include "stations/table3/Table3_ItemManager.h"

namespace {

GameEconomy& economy() {
    return engine::service<GameEconomy>();
}

using G = GameConstants;

} // namespace

// Without a manager, or while not clickable, the tap ends before any sound is played.
void Table3_AdOns::onTap() {
    ItemManager* manager = itemManager.get();
    if (!manager || !isClickable) return;
    playKitchenSound(&SoundManager::itemTapSound);
    followAdOnTapContract(*manager);
}

void Table3_AdOns::applyUpgrade(const std::string& upgradeKey, int price, const std::string& name,
                                const std::string* inPlateStepKey) {
    DoActiveItems();
    applyStoredUpgrade(*this, upgradeKey, price, name);
    // With a key given, the look on the item is picked by that other station's step; without one,
    // itemInPlateImage stays as applyStoredUpgrade left it.
    if (inPlateStepKey)
        itemInPlateImage = lookAtLevel(itemUpgradeInPlate, storedUpgradeStep(*inPlateStepKey));
}

Item* Table3_AdOns::makeToppingCopy() {
    engine::GameObject* self = gameObject();
    // The copy starts under the topping's own parent. Both topping onTap methods rely on this: a
    // copy still under that parent was not placed.
    engine::GameObject* copyObject = engine::instantiate(*self, self->parent());
    copyObject->localPosition = self->localPosition;
    copyObject->localRotation = 0;
    auto* copy = copyObject->getComponent<Table3_AdOns>();
    if (auto* sparkle = copy->unlockParticles.get()) sparkle->setActive(false);
    setSpriteNative(copyObject, itemInPlateImage);
    // The copy shares the original's place, so as a tap target it could catch taps meant for the
    // original.
    if (auto* image = imageOf(copyObject)) image->tapTarget = false;
    // The virtual setPrice refreshes this topping's priceOfItem, not the copy's, so the value is
    // handed over afterwards. A price that changed since the last tap is picked up here.
    setPrice();
    copy->priceOfItem = priceOfItem;
    return copy;
}

void Table3_Green_Sauce::upgradeItems() {
    applyUpgrade(G::upgradeTable3GreenSauce, economy().PRICE_OF_TABLE_3_GREEN_SAUCE(), G::table3GreenSauce);
}

void Table3_Red_Sauce::upgradeItems() {
    applyUpgrade(G::upgradeTable3RedSauce, economy().PRICE_OF_TABLE_3_RED_SAUCE(), G::table3RedSauce);
}

// ---- toppings ----

void Table3_IceCreamAdon::onTap() {
    if (!isClickable) return;
    engine::GameObject* self = gameObject();
    dismissTutorialPrompt();
    playKitchenSound(&SoundManager::itemTapSound);
    playClip(self, kClickItemClip);
    Item* copy = makeToppingCopy();
    engine::GameObject* copyObject = copy->gameObject();
    // The call returns nothing, so a changed parent is the only sign that the copy was placed.
    // Without a manager nothing moves the copy, and the tap is refused as well.
    if (auto* manager = itemManager.get()) manager->placeItemInIceCream(copy);
    // No ice cream took it (none waiting, or each has its topping).
    if (copyObject->parent() == self->parent()) refuseTap(self);
}

void Table3_PieAdon::onTap() {
    if (!isClickable) return;
    engine::GameObject* self = gameObject();
    dismissTutorialPrompt();
    playClip(self, kClickItemClip);
    playKitchenSound(&SoundManager::itemTapSound);
    Item* copy = makeToppingCopy();
    engine::GameObject* copyObject = copy->gameObject();
    if (auto* manager = itemManager.get()) manager->placeItemInPie(copy);
    // Same test as for ice creams: a pie that takes the topping moves the copy away from this
    // parent.
    if (copyObject->parent() == self->parent()) refuseTap(self);
}

void Table3_Pista::upgradeItems() {
    applyUpgrade(G::upgradeTable3Pista, economy().PRICE_OF_TABLE_3_PISTA(), G::table3Pista);
}

void Table3_Pista::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_3_PISTA();
}

void Table3_Mango::upgradeItems() {
    applyUpgrade(G::upgradeTable3Mango, economy().PRICE_OF_TABLE_3_MANGO(), G::table3Mango);
}

void Table3_Mango::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_3_MANGO();
}

void Table3_Strawberry::upgradeItems() {
    applyUpgrade(G::upgradeTable3Strawberry, economy().PRICE_OF_TABLE_3_STRAWBERRY(), G::table3Strawberry);
}

void Table3_Strawberry::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_3_STRAWBERRY();
}

// The cream on a pie takes the pie's look, so it follows the pie maker's step.
void Table3_Cream::upgradeItems() {
    applyUpgrade(G::upgradeTable3Cream, economy().PRICE_OF_TABLE_3_CREAM(), G::table3Cream,
                 &G::upgradeTable3PieMaker);
}

void Table3_Cream::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_3_CREAM();
}

void Table3_PieMango::upgradeItems() {
    applyUpgrade(G::upgradeTable3PieMango, economy().PRICE_OF_TABLE_3_PIE_MANGO(), G::table3PieMango);
}

void Table3_PieMango::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_3_PIE_MANGO();
}

void Table3_PieStrawberry::upgradeItems() {
    applyUpgrade(G::upgradeTable3PieStrawberry, economy().PRICE_OF_TABLE_3_PIE_STRAWBERRY(),
                 G::table3PieStrawberry);
}

void Table3_PieStrawberry::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_3_PIE_STRAWBERRY();
}
