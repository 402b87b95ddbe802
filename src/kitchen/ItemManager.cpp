/*
 * Gives items one place to reach the table, and passes upgrades and instant cooking on to the
 * listed items. The forwarding calls use table directly, so it must be set before the first tap.
 */
#include "kitchen/ItemManager.h"

#include "kitchen/CookingItem.h"
#include "kitchen/PlateManager.h"
#include "kitchen/Table.h"

void ItemManager::upgradeItems() {
    for (auto& item : items)
        if (item) item->upgradeItems();
}

void ItemManager::assignMeatToStove(CookingItem* item) {
    table->assignMeatToStove(item);
}

void ItemManager::placeMeatInPlate(CookingItem* meat) {
    table->placeMeatInPLate(meat);
}

void ItemManager::itemIsInBin(int number) {
    table->setSideTargetStatus(number);
}

// Item's own activeInstantCooking is empty, so listed items that do not override it stay as they
// are.
void ItemManager::instantCookPowerUp() {
    for (auto& item : items)
        if (item) item->activeInstantCooking();
}

void ItemManager::activeInstantCooking() {
    for (auto& item : items)
        if (item) item->activeInstantCooking();
}

void ItemManager::placeItemInPlate(Item* item) {
    table->plateManager->adAdOn(item);
}

void ItemManager::trashItem(engine::GameObject* item) {
    table->trashItem(item);
}
