/*
 * Decides what each plate and the cucumber tray accept, and puts accepted items in place. The take
 * methods test the item's class and the matching slot first, then send the tutorial prompt, place
 * the item and return true. A false return means nothing was changed. Slot state lives in the base
 * plate, except for the mince flag and the tray's isfree list. A cucumber piece links the two:
 * plating it also frees its tray place.
 */
#include "stations/table2/Table2_Plate.h"
#include "stations/UpgradeSteps.h"

#include "kitchen/CookingItem.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/ProductsGame.h"
#include "stations/table2/Table2_AdOns.h"
#include "stations/table2/Table2_CookingItem.h"
#include "stations/table2/Table2_PlateManager.h"

namespace {

// A null item gives false, and a class derived from Kind counts as a match.
template <class Kind> bool is(const Item* item) {
    return dynamic_cast<const Kind*>(item) != nullptr;
}

} // namespace

// ---- every Table 2 plate ----

void Table2_Plate::findId() {
    idOfProduct = engine::service<ProductsGame>().findIdsOfTable2(orderNames);
}

void Table2_Plate::serveOrder() {
    if (auto* manager = plateManager.get()) offerPlate(*manager);
}

void Table2_Plate::increaseDoubleTapCounter() {
    if (auto* manager = plateManager.get()) throwAwayOnQuickSecondOffer(*manager);
}

void Table2_Plate::placeMainItemInPlate(CookingItem* item) {
    putMainItemOnPlate(item);
}

void Table2_Plate::commonThings(Item* item) {
    // The base must place the item first, because the offset is added to the position it leaves:
    // an item left at x 10 with an offset of 5 ends at 15.
    Plate::commonThings(item);
    if (auto* adOn = dynamic_cast<Table2_AdOns*>(item)) {
        engine::GameObject* object = item->gameObject();
        object->localPosition = object->localPosition + adOn->offsetOnPlate;
    }
}

void Table2_Plate::applyPurchase(const std::string& unlockKey, const std::string& plateName) {
    // unlockedNumber is the count this plate needs: with a stored count of 2, plates numbered 1
    // and 2 are open and number 3 is locked.
    isLocked = storedUpgradeStep(unlockKey) < unlockedNumber;
    // The plate's parent is switched, so a locked plate disappears together with its slot.
    if (engine::GameObject* slot = gameObject()->parent()) slot->setActive(!isLocked);
    nameOfItem = plateName;
}

void Table2_Plate::tapWithPrompt(const std::string& promptFlag) {
    if (engine::prefs().getInt(promptFlag, 0) == 1) dismissTutorialPrompt();
    OrderServingScript::onTap();
}

template <class Kind> void Table2_Plate::moveContents(bool toTop) {
    engine::GameObject* contents = parentOfItems.get();
    if (!contents) return;
    // Matches are gathered first because moving a sibling reorders the very list being walked.
    // Moving to the top keeps their relative order, while moving to the bottom reverses it: A then
    // B ends as B then A.
    std::vector<engine::GameObject*> found;
    for (const auto& child : contents->children())
        if (child->getComponent<Kind>()) found.push_back(child.get());
    for (engine::GameObject* child : found) {
        if (toTop)
            child->setAsLastSibling();
        else
            child->setAsFirstSibling();
    }
}

// ---- the octopus plate ----

void Table2_OctopusPlate::onTap() {
    tapWithPrompt(GameConstants::table2OctopusPlateToturial);
}

void Table2_OctopusPlate::upgradeItems() {
    applyPurchase(GameConstants::unlockTable2OctopusPlates, GameConstants::table2OcopusPlate);
}

// The cucumber pieces lie on top of everything.
void Table2_OctopusPlate::scalePlate(Item* item) {
    moveContents<Table2_Salad_Cucumber>(true);
    Plate::scalePlate(item);
}

void Table2_OctopusPlate::adAdOn1(Item* item) {
    engine::GameObject* piece = item->gameObject();
    // The piece still has isInPlate set from the tray, so a tap on it would ask the manager to
    // plate it again.
    if (auto* image = imageOf(piece)) image->tapTarget = false;
    setSpriteNative(piece, item->itemInPlateImage);
    Plate::adAdOn1(item);
}

void Table2_OctopusPlate::doFreePlates() {
    isMincePlaced = false;
    Plate::doFreePlates();
}

void Table2_OctopusPlate::adMinceInPlate(Item* mince) {
    // Mince has its own flag and skips the base add-on slots, so it can be added before or after
    // cucumber and onion as far as this flag is concerned.
    isMincePlaced = true;
    commonThings(mince);
}

bool Table2_OctopusPlate::takeCookedItem(CookingItem* item, PlateManager& manager) {
    // Class and slot are checked before the prompt, so a refused octopus sends none.
    if (!is<Table2_Octopus>(item) || !takesMainItem()) return false;
    manager.sendPlacementPrompt(
        {{21, "T2_A1", &GameConstants::table2OctopusToturial}, {23, "T2_A2"}, {25, "T2_A3"}});
    placeMainItemInPlate(item);
    return true;
}

bool Table2_OctopusPlate::takeAdOn(Item* item, PlateManager& manager) {
    // Onion with its slot taken falls through to the mince test, fails it by class, and ends in
    // the false return.
    if (is<Table2_Salad_Onion>(item) && canAdOn2Added()) {
        manager.sendPlacementPrompt({{25, "T2_A3"}});
        adAdOn2(item);
        return true;
    }
    if (is<Table2_Mince>(item) && isMincePlacebale()) {
        manager.sendPlacementPrompt({{21, "T2_A1"}, {23, "T2_A2"}, {25, "T2_A3"}});
        adMinceInPlate(item);
        return true;
    }
    return false;
}

bool Table2_OctopusPlate::takePieceFromTray(Item* piece, PlateManager& manager) {
    auto* cucumber = dynamic_cast<Table2_Salad_Cucumber*>(piece);
    if (!cucumber || !canAdOn1Added()) return false;
    manager.sendPlacementPrompt({{23, "T2_A2"}, {25, "T2_A3"}});
    adAdOn1(piece);
    // Released only once the piece is plated; a refused piece keeps its place. A piece from place
    // 1 makes isfree[1] true, so a later cut can use it.
    cucumber->doFreePLate();
    return true;
}

// ---- the lobster plate ----

void Table2_LobsterPlate::onTap() {
    tapWithPrompt(GameConstants::table2LobsterPlateToturial);
}

void Table2_LobsterPlate::upgradeItems() {
    applyPurchase(GameConstants::unlockTable2LobsterPlates, GameConstants::table2LobsterPlate);
}

// The pasta lies under everything.
void Table2_LobsterPlate::scalePlate(Item* item) {
    moveContents<Table2_Pasta>(false);
    Plate::scalePlate(item);
}

void Table2_LobsterPlate::adAdOn1(Item* item) {
    auto* pasta = dynamic_cast<CookingItem*>(item);
    // An item that is not a CookingItem stops here, before the base call, so slot 1 is not filled
    // by it.
    if (!pasta) return;
    layCookedItemOnPlate(pasta);
    Plate::adAdOn1(item);
}

bool Table2_LobsterPlate::takeCookedItem(CookingItem* item, PlateManager& manager) {
    using C = GameConstants;
    // Lobster and pasta both arrive as cooked items, so the class picks the slot: the lobster
    // becomes the main item, the pasta add-on 1.
    if (is<Table2_Lobster>(item) && takesMainItem()) {
        manager.sendPlacementPrompt({{21, "T2_B1", &C::table2LobsterToturial},
                                     {24, "T2_B2", &C::table2LobsterToturial},
                                     {27, "T2_B3"}});
        placeMainItemInPlate(item);
        return true;
    }
    if (is<Table2_Pasta>(item) && canAdOn1Added()) {
        manager.sendPlacementPrompt({{27, "T2_B3"}});
        adAdOn1(item);
        return true;
    }
    return false;
}

bool Table2_LobsterPlate::takeAdOn(Item* item, PlateManager& manager) {
    if (!is<Table2_Sauce_White>(item) || !canAdOn2Added()) return false;
    manager.sendPlacementPrompt({{24, "T2_B2"}, {27, "T2_B3"}});
    adAdOn2(item);
    return true;
}

// ---- the cucumber tray ----

bool Table2_Cucumber_Plate::takePieceOnTray(Item* piece, PlateManager& /*manager*/) {
    auto* cucumber = dynamic_cast<Table2_Salad_Cucumber*>(piece);
    if (!cucumber) return false;
    // The lowest free place wins: with isfree as false, true, true the piece goes to place 1. A
    // full tray, or one without places, returns false.
    for (int place = 0; place < int(isfree.size()); ++place) {
        if (!isfree[place]) continue;
        placeCucumberInPlate(cucumber, place);
        return true;
    }
    return false;
}
