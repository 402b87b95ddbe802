/*
 * Holds the rules of the steak and tikka plates: what each accepts, where the parts lie and when
 * the plate is open for use. Items are offered through `takeCookedItem` and `takeAdOn`, which
 * return true once they have placed the item and false when this plate does not take it. An
 * accepted item first triggers its tutorial prompt and then goes onto the plate. Add-ons have
 * three slots, the third of which is handled in this code and must be reset when the plate is
 * freed.
 */
#include "stations/table1/Table1_Plate.h"

#include "kitchen/TutorialPrompts.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/ProductsGame.h"
#include "stations/UpgradeSteps.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_PlateManager.h"

namespace {

// False for a null item, and true for classes derived from Kind as well.
template <class Kind> bool is(const Item* item) {
    return dynamic_cast<const Kind*>(item) != nullptr;
}

} // namespace

void Table1_Plate::findId() {
    idOfProduct = engine::service<ProductsGame>().findIdsOfTable1(orderNames);
}

// Does nothing on a plate that has no manager.
void Table1_Plate::serveOrder() {
    if (auto* manager = plateManager.get()) offerPlate(*manager);
}

void Table1_Plate::increaseDoubleTapCounter() {
    if (auto* manager = plateManager.get()) throwAwayOnQuickSecondOffer(*manager);
}

void Table1_Plate::placeMainItemInPlate(CookingItem* item) {
    putMainItemOnPlate(item);
}

void Table1_Plate::commonThings(Item* item) {
    // The base call comes first because the offset is added to the position it leaves. A main item
    // is no Table1_AdOns and gets no offset.
    Plate::commonThings(item);
    if (auto* adOn = dynamic_cast<Table1_AdOns*>(item)) {
        engine::GameObject* object = item->gameObject();
        object->localPosition = object->localPosition + adOn->offsetOnPlate;
    }
}

// Does not check whether the slot is free; `takeAdOn` asks `canAdOn3Added` before calling it.
void Table1_Plate::adAdOn3(Item* item) {
    isAdOn3Added = true;
    commonThings(item);
}

void Table1_Plate::applyPurchase(const std::string& unlockKey, const std::string& plateName) {
    // The stored step opens the plates numbered up to and including it: at step 1, plates 0 and 1
    // are open and plate 2 is locked. The parent slot is switched along with the lock, so a locked
    // plate is hidden with its whole slot.
    isLocked = storedUpgradeStep(unlockKey) < unlockedNumber;
    if (engine::GameObject* slot = gameObject()->parent()) slot->setActive(!isLocked);
    nameOfItem = plateName;
}

// The prompt is dismissed only when its flag holds 1, but the tap is passed on in either case.
void Table1_Plate::tapWithPrompt(const std::string& promptFlag) {
    if (engine::prefs().getInt(promptFlag, 0) == 1) dismissTutorialPrompt();
    OrderServingScript::onTap();
}

// Moves the first direct child that has a Kind component to one end of the sibling order, which
// decides what lies on top.
template <class Kind> void Table1_Plate::moveContent(bool toTop) {
    engine::GameObject* contents = parentOfItems.get();
    if (!contents) return;
    for (const auto& child : contents->children()) {
        if (!child->getComponent<Kind>()) continue;
        if (toTop)
            child->setAsLastSibling();
        else
            child->setAsFirstSibling();
        // Leaving at once matters: the move has just reordered the children this loop walks
        // through.
        return;
    }
}

void Table1_SteakPlate::onTap() {
    tapWithPrompt(GameConstants::table1SteakPlateToturial);
}

void Table1_SteakPlate::upgradeItems() {
    applyPurchase(GameConstants::unlockTable1SteakPlates, GameConstants::table1SteakPlate);
}

// Lettuce lies on top of everything, the roti under everything.
void Table1_SteakPlate::scalePlate(Item* item) {
    // The steak and the sauce are not moved, so they stay between the roti and the lettuce. Doing
    // this on each call keeps the layers right whatever order the player adds things in.
    moveContent<Table1_Salad_Lettuce>(true);
    moveContent<Table1_Roti>(false);
    Plate::scalePlate(item);
}

void Table1_SteakPlate::doFreePlates() {
    // `adAdOn3` sets this flag, so it is cleared here for the next dish.
    isAdOn3Added = false;
    Plate::doFreePlates();
}

void Table1_TikkaPlate::onTap() {
    tapWithPrompt(GameConstants::table1TikkaPlateToturial);
}

void Table1_TikkaPlate::upgradeItems() {
    applyPurchase(GameConstants::unlockTable1TikkaPlates, GameConstants::table1TikkaPlate);
}

// The tomato slices lie under everything, the tikka on top.
void Table1_TikkaPlate::scalePlate(Item* item) {
    // The poori and the red sauce keep their own order between the tomato and the tikka.
    moveContent<Table1_Salad_Tomato>(false);
    moveContent<Table1_Tikka>(true);
    Plate::scalePlate(item);
}

void Table1_TikkaPlate::doFreePlates() {
    isAdOn3Added = false;
    Plate::doFreePlates();
}

// Refuses anything but steak, and steak when `takesMainItem` says no, before any prompt is sent,
// so a refusal changes nothing. Just the plain dish's row, T1_A1, carries a flag of its own.
bool Table1_SteakPlate::takeCookedItem(CookingItem* item, PlateManager& manager) {
    using C = GameConstants;
    if (!is<Table1_Steak>(item) || !takesMainItem()) return false;
    manager.sendPlacementPrompt(
        {{1, "T1_A1", &C::table1SteakToturial}, {3, "T1_A2"}, {5, "T1_A3"}, {9, "T1_A4"}});
    placeMainItemInPlate(item);
    return true;
}

// The tikka counterpart, with the B tutorial ids; a steak offered here is turned down by the type
// test.
bool Table1_TikkaPlate::takeCookedItem(CookingItem* item, PlateManager& manager) {
    using C = GameConstants;
    if (!is<Table1_Tikka>(item) || !takesMainItem()) return false;
    manager.sendPlacementPrompt(
        {{1, "T1_B1", &C::table1TikkaToturial}, {4, "T1_B2"}, {7, "T1_B3"}, {10, "T1_B4"}});
    placeMainItemInPlate(item);
    return true;
}

// Salad in slot 1, sauce in slot 2, the bread in slot 3; the first rule that holds places the add-on.
bool Table1_SteakPlate::takeAdOn(Item* item, PlateManager& manager) {
    // Each rule tests the kind and its slot together. A roti refused by `canAdOn3Added` matches no
    // other kind, so it falls through to false and the plate stays as it was.
    if (is<Table1_Salad_Lettuce>(item) && canAdOn1Added()) {
        manager.sendPlacementPrompt({{3, "T1_A2"}, {5, "T1_A3"}});
        adAdOn1(item);
        return true;
    }
    if (is<Table1_Roti>(item) && canAdOn3Added()) {
        manager.sendPlacementPrompt({{3, "T1_A2"}, {5, "T1_A3"}, {9, "T1_A4"}});
        adAdOn3(item);
        return true;
    }
    if (is<Table1_Sauce_Brown>(item) && canAdOn2Added()) {
        manager.sendPlacementPrompt({{5, "T1_A3"}, {9, "T1_A4"}});
        adAdOn2(item);
        return true;
    }
    return false;
}

bool Table1_TikkaPlate::takeAdOn(Item* item, PlateManager& manager) {
    // Same slots as on the steak plate, with tomato in 1, red sauce in 2 and poori in 3. Lettuce,
    // roti and brown sauce match no rule and are refused.
    if (is<Table1_Salad_Tomato>(item) && canAdOn1Added()) {
        manager.sendPlacementPrompt({{4, "T1_B2"}, {7, "T1_B3"}});
        adAdOn1(item);
        return true;
    }
    if (is<Table1_Poori>(item) && canAdOn3Added()) {
        manager.sendPlacementPrompt({{4, "T1_B2"}, {7, "T1_B3"}, {10, "T1_B4"}});
        adAdOn3(item);
        return true;
    }
    if (is<Table1_Sauce_Red>(item) && canAdOn2Added()) {
        manager.sendPlacementPrompt({{7, "T1_B3"}, {10, "T1_B4"}});
        adAdOn2(item);
        return true;
    }
    return false;
}
