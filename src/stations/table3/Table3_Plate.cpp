/*
 * Runs the third kitchen's empanada plate and soup bowl: what each accepts, when its slot is open,
 * and how its contents become an order. An accepted item is placed, adds its name and price, and
 * the names are then looked up as a product id. The empanada plate takes its two sauces
 * separately, while the bowl receives a soup that already carries its add-ins as children. Taps
 * pass through tapWithPrompt to the shared serving code.
 */
#include "stations/table3/Table3_Plate.h"

#include "kitchen/CookingItem.h"
#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/PlateManager.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "state/GameConstants.h"
#include "state/ProductsGame.h"
#include "stations/UpgradeSteps.h"
#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_PlateManager.h"
#include "stations/table3/Table3_Stove.h"

namespace {

template <class Kind> bool is(const Item* item) {
    // A null item or another kind gives false; a class derived from Kind matches too.
    return dynamic_cast<const Kind*>(item) != nullptr;
}

} // namespace

// Depends on the names collected so far, so it has to run again whenever orderNames changes.
void Table3_Plate::findId() {
    idOfProduct = engine::service<ProductsGame>().findIdsOfTable3(orderNames);
}

void Table3_Plate::serveOrder() {
    if (auto* manager = plateManager.get()) offerPlate(*manager);
}

void Table3_Plate::increaseDoubleTapCounter() {
    if (auto* manager = plateManager.get()) throwAwayOnQuickSecondOffer(*manager);
}

void Table3_Plate::placeMainItemInPlate(CookingItem* item) {
    putMainItemOnPlate(item);
}

void Table3_Plate::tapWithPrompt(const std::string& promptFlag) {
    // A flag that was never stored reads as 0 and leaves the prompt alone; the serving tap runs in
    // either case.
    if (engine::prefs().getInt(promptFlag, 0) == 1) dismissTutorialPrompt();
    OrderServingScript::onTap();
}

// ---- empanada plate ----

bool Table3_EmpanadaPlate::takeCookedItem(CookingItem* item, PlateManager& manager) {
    // False tells the caller that this plate did not take the item. An empanada goes to the
    // manager and counts as taken.
    if (!is<Table3_Empanada>(item)) return false;
    manager.placeEmpanadaInPlate(item);
    return true;
}

bool Table3_EmpanadaPlate::takeAdOn(Item* item, PlateManager& manager) {
    // The kind and the free place are tested together, so a green sauce that cannot be added falls
    // through to the final false and no prompt is sent.
    if (is<Table3_Green_Sauce>(item) && canAdOn1Added()) {
        manager.sendPlacementPrompt({{48, "T3_A2"}, {55, "T3_A3"}});
        adAdOn1(item);
        return true;
    }
    if (is<Table3_Red_Sauce>(item) && canAdOn2Added()) {
        manager.sendPlacementPrompt({{55, "T3_A3"}});
        adAdOn2(item);
        return true;
    }
    return false;
}

void Table3_EmpanadaPlate::onTap() {
    tapWithPrompt(GameConstants::table3EmpanadaPlateToturial);
}

void Table3_EmpanadaPlate::upgradeItems() {
    // The slot opens once the stored step reaches the plate's own number: with unlockedNumber 2,
    // step 1 is locked and step 2 is open.
    isLocked = storedUpgradeStep(GameConstants::unlockTable3EmpanadaPlates) < unlockedNumber;
    if (engine::GameObject* slot = gameObject()->parent()) slot->setActive(!isLocked);
    nameOfItem = GameConstants::table3EmpanadaPlate;
}

// The empanada lies on top of its sauces.
void Table3_EmpanadaPlate::scalePlate(Item* item) {
    if (auto* contents = parentOfItems.get())
        for (const auto& child : contents->children())
            if (child->getComponent<Table3_Empanada>()) {
                // The move changes the order of the children, so the loop ends here and does not
                // walk on through a reordered list.
                child->setAsLastSibling();
                break;
            }
    Plate::scalePlate(item);
}

// ---- soup bowl ----

bool Table3_SoupPlate::takeCookedItem(CookingItem* item, PlateManager& manager) {
    // Both tests come before the prompt, so no prompt is sent for a soup the bowl cannot take.
    if (!is<Table3_Soup>(item) || !takesMainItem()) return false;
    manager.sendPlacementPrompt({{43, "T3_B1"}, {53, "T3_B2"}, {63, "T3_B3"}});
    placeMainItemInPlate(item);
    return true;
}

void Table3_SoupPlate::onTap() {
    tapWithPrompt(GameConstants::table3CookedSoopClickToturial);
}

void Table3_SoupPlate::upgradeItems() {
    nameOfItem = GameConstants::table3SoupPlate;
    const int bought = storedUpgradeStep(GameConstants::unlockTable3SoupPlates);
    // The bowl needs both its bought step and a stored level above the soup stove's threshold; a
    // level equal to the threshold keeps it closed.
    const bool open = bought >= unlockedNumber && engine::prefs().getInt(GameConstants::levelNumber, 0) >
                                                      Table3_SoupStove::kShownAfterLevel;
    isLocked = !open;
    engine::GameObject* slot = gameObject()->parent();
    if (slot) slot->setActive(open);
    // A closed bowl keeps its old picture, but its name and lock are already up to date.
    if (!open || plateImages.empty()) return;
    setSpriteNative(gameObject(), lookAtLevel(plateImages, bought));
}

// The soup leaves its stove and lies in the bowl with the add-in's bowl look; the add-in rides hidden inside
// it and names the dish.
void Table3_SoupPlate::placeMainItemInPlate(CookingItem* soup) {
    playKitchenSound(&SoundManager::itemTapSound);
    soup->doFreeStove();
    // The bowl's own name stands for the soup in the order, and scalePlate appends the add-ins
    // after it.
    orderNames.push_back(nameOfItem);
    isMainItemPlaced = true;
    engine::GameObject* body = soup->gameObject();
    engine::GameObject* layer = soup->cookedLayer();
    // Tweens still running on the soup or its layer could overwrite the scale and alpha set below.
    engine::tween::kill(body);
    if (layer) engine::tween::kill(layer);
    moveToPlace(body, positionOfItems.get());
    if (auto* image = imageOf(body)) {
        image->tapTarget = false;
        // The body turns invisible but stays as the carrier of its children; the cooked layer is
        // what shows in the bowl.
        image->setAlpha(0);
    }
    if (auto* image = imageOf(layer)) {
        image->tapTarget = false;
        image->setAlpha(1);
    }
    setSpriteNative(layer, soup->itemInPlateImage);
    if (auto* contents = parentOfItems.get()) body->setParent(contents, true);
    body->setSiblingIndex(1);
    body->localScale = engine::Vec3::one(1);
    setFlames(body, false);
    scalePlate(soup);
}

// Replaces the shared version, because the add-ins arrive inside the soup. A soup priced 20 with
// corn priced 10 adds 30 to the plate, and the corn's name joins the order.
void Table3_SoupPlate::scalePlate(Item* soup) {
    playKitchenSound(&SoundManager::placePlateSound);
    priceOfServingItem += soup->priceOfItem;
    for (const auto& child : soup->gameObject()->children())
        if (auto* addIn = child->getComponent<TappingItems>()) {
            orderNames.push_back(addIn->nameOfItem);
            priceOfServingItem += addIn->priceOfItem;
        }
    squashOnAddition(parentOfItems.get());
    // The id is looked up after the last name is added and before automatic serving, which would
    // otherwise work with the id of an incomplete dish.
    findId();
    serveAutoITem();
}
