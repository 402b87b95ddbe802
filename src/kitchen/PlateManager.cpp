/*
 * Stands between the plates and the table. Cooked items, add-ons and cut pieces go down through
 * offerInPlateOrder until a plate takes them, while clicked plates, trashed objects and tutorial
 * ids go up to the table, which must be assigned first.
 */
#include "kitchen/PlateManager.h"

#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/Table.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"

void PlateManager::sendPlacementPrompt(std::initializer_list<PlacementPrompt> prompts) const {
    const int level = table->levelNumber;
    for (const PlacementPrompt& prompt : prompts) {
        if (prompt.level != level) continue;
        // A flag that was never stored reads as 0 and skips the entry, but the search goes on.
        // With two entries for level 3, the first flagged and the second not, the first is sent
        // while its flag is 1 and the second otherwise.
        if (prompt.onlyWhileFlag && engine::prefs().getInt(*prompt.onlyWhileFlag, 0) != 1) continue;
        table->sendIDForTutorial(prompt.id);
        return;
    }
}

template <class Offer> bool PlateManager::offerInPlateOrder(Offer offer) {
    for (auto& ref : plates) {
        Plate* plate = ref.get();
        // The offer both asks and places: true means the plate already has the item, so the search
        // must stop before another plate takes it too.
        if (plate && offer(*plate)) return true;
    }
    return false;
}

void PlateManager::clickedOnPlate(Plate* plateClicked) {
    table->clickedOnItemForServing(plateClicked);
}

void PlateManager::upgradePlates() {
    for (auto& plate : plates)
        if (plate) plate->upgradeItems();
}

void PlateManager::placeCookingItemInPlate(CookingItem* item) {
    if (!item) return;
    offerInPlateOrder([&](Plate& plate) { return plate.takeCookedItem(item, *this); });
}

void PlateManager::adAdOn(Item* item) {
    if (!item) return;
    if (!offerInPlateOrder([&](Plate& plate) { return plate.takeAdOn(item, *this); }))
        engine::destroy(item->gameObject());
}

void PlateManager::placeCucumberInCucumberPlate(Item* piece) {
    if (!piece) return;
    if (!offerInPlateOrder([&](Plate& plate) { return plate.takePieceOnTray(piece, *this); }))
        engine::destroy(piece->gameObject());
}

void PlateManager::placeCucumberInPlate(Item* piece) {
    if (!piece) return;
    offerInPlateOrder([&](Plate& plate) { return plate.takePieceFromTray(piece, *this); });
}

void PlateManager::itemIsInBin(int number) {
    table->setSideTargetStatus(number);
}

void PlateManager::doFreePlates() {
    for (auto& plate : plates)
        if (plate) plate->doFreePlates();
}

void PlateManager::autoServePowerUpisActive() {
    for (auto& plate : plates)
        if (plate) plate->autoServePowerUpisActive();
}

void PlateManager::serveReadyItems() {
    // Plates without auto serve or a main item ignore the call, and one already waiting to be
    // offered starts its delay again.
    for (auto& plate : plates)
        if (plate) plate->serveAutoITem();
}

void PlateManager::trashItem(engine::GameObject* item) {
    table->trashItem(item);
}
