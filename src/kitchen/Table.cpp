#include "kitchen/Table.h"

#include "kitchen/Dustbin.h"
#include "kitchen/ItemManager.h"
#include "kitchen/MakerManager.h"
#include "kitchen/PlateManager.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/ServingTarget.h"
#include "kitchen/StoveManager.h"
#include "kitchen/TutorialPrompts.h"
#include "kitchen/UnlockCheck.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"

void Table::UpgradeAllItems() {
    if (auto* stoves = stoveManager.get()) stoves->upgradeStoves();
    if (auto* items = itemManager.get()) items->upgradeItems();
    if (auto* plates = plateManager.get()) plates->upgradePlates();
    if (auto* holders = readyToServeItemHolderManager.get()) holders->upgradeHolders();
    if (auto* makers = makerManager.get()) makers->upgradeMakers();
}

void Table::sendReadyToServeItemOnPosition(engine::GameObject* readyToServeItem) {
    if (auto* holders = readyToServeItemHolderManager.get())
        holders->sendReadyToServeItemOnPosition(readyToServeItem);
    else
        engine::destroy(readyToServeItem);
}

void Table::assignMeatToStove(CookingItem* item) {
    if (auto* stoves = stoveManager.get()) stoves->placeItemOnStove(item);
}

void Table::placeMeatInPLate(CookingItem* item) {
    if (auto* plates = plateManager.get()) plates->placeCookingItemInPlate(item);
}

void Table::trashItem(engine::GameObject* item) {
    if (auto* bin = dustbin.get()) bin->trashItem(item);
}

// Only the report itself is decided here; stopping the clock, sending the customers away and the
// second-chance dialog belong to the level run with the HUD and the customer side.
void Table::setSideTargetStatus(int sideTargetNumber) {
    if (isGameCompleted || isSucceeded) return;
    if (sideTargetNumber != sideTarget) {
        sideTargetStatus = false;
        return;
    }
    if (isSecondChanceAvail) sideTargetStatus = true;
}

void Table::sendIDForTutorial(const std::string& id) {
    sendTutorialPrompt(id);
}

void Table::serveReadyItems() {
    if (auto* plates = plateManager.get()) plates->serveReadyItems();
    if (auto* holders = readyToServeItemHolderManager.get()) holders->serveItemsInHolder();
}

void Table::clickedOnItemForServing(OrderServingScript* plateClicked) {
    if (auto* customers = customerManager.get()) customers->clickedOnItem(plateClicked);
}

void Table::placeItemsInPlate(Item* item) {
    if (auto* plates = plateManager.get()) plates->adAdOn(item);
}

void Table::placeCucumberInCucumberPlate(Table2_Salad_Cucumber* cucumber) {
    if (auto* plates = plateManager.get()) plates->placeCucumberInCucumberPlate(cucumber);
}

void Table::placeCucumberInPlate(Item* cucumber) {
    if (auto* plates = plateManager.get()) plates->placeCucumberInPlate(cucumber);
}

void Table::placeItemInIceCream(Item* item) {
    if (auto* holders = readyToServeItemHolderManager.get()) holders->placeItemInIceCream(item);
}

void Table::placeItemInPie(Item* item) {
    if (auto* holders = readyToServeItemHolderManager.get()) holders->placeItemInPie(item);
}

void Table::activeInstantCookBoost() {
    if (auto* stoves = stoveManager.get()) stoves->activeInstantCooking();
    if (auto* items = itemManager.get()) {
        items->instantCookPowerUp();
        items->activeInstantCooking();
    }
    if (auto* makers = makerManager.get()) makers->activeInstantMaking();
}

void Table::markUnlockedItems(const std::vector<int>& numbers) {
    unlockItemNumber = numbers;
    for (int n : numbers) {
        if (n < 0 || n >= int(unlockItemsbyLevel.size())) continue;
        engine::GameObject* object = unlockItemsbyLevel[n].get();
        if (!object) continue;
        engine::prefs().setInt(unlockKeyOf(object->name), 1);
        object->setActive(true);
    }
}
