/*
 * Picks a stove for each raw item by walking the list in order, and passes boosts, upgrades,
 * pauses and resets on to every stove that exists. Burns travel the other way, from a stove
 * through itemIsBurnt() to the table.
 */
#include "kitchen/StoveManager.h"

#include "kitchen/CookingItem.h"
#include "kitchen/KitchenSound.h"
#include "kitchen/Stove.h"
#include "kitchen/Table.h"
#include "platform/Engine.h"

void StoveManager::placeItemOnStove(CookingItem* item) {
    if (!item) return;
    if (Stove* stove = freeStoveFor(*item)) {
        playKitchenSound(&SoundManager::itemTapSound);
        stove->getItem(item);
        return;
    }
    // With no suitable stove free the raw copy is destroyed, so the caller must not use the item
    // after this call.
    engine::destroy(item->gameObject());
}

Stove* StoveManager::freeStoveFor(const CookingItem& item) const {
    for (auto& ref : stoves) {
        Stove* stove = ref.get();
        if (stove && stove->isFree && !stove->isLocked && stove->cooks(item)) return stove;
    }
    return nullptr;
}

void StoveManager::noBurntPowerUp() {
    // Stoves read this flag when cooking ends, so it also covers food already on the fire.
    for (auto& stove : stoves)
        if (stove) stove->noBurnMode = true;
}

void StoveManager::activeInstantCooking() {
    for (auto& stove : stoves)
        if (stove) stove->isInstantCook = true;
}

void StoveManager::upgradeStoves() {
    for (auto& stove : stoves)
        if (stove) stove->upgradeItems();
}

void StoveManager::stopGame() {
    for (auto& stove : stoves)
        if (stove) stove->stopGame();
}

void StoveManager::resumeGame() {
    for (auto& stove : stoves)
        if (stove) stove->resumeGame();
}

void StoveManager::itemIsBurnt(int number) {
    table->setSideTargetStatus(number);
}

void StoveManager::doFreeStoves() {
    for (auto& stove : stoves)
        if (stove) stove->doFreeStoves();
}
