#include "kitchen/StoveManager.h"

#include "kitchen/CookingItem.h"
#include "kitchen/KitchenSound.h"
#include "kitchen/Stove.h"
#include "kitchen/Table.h"
#include "platform/Engine.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_Stove.h"
#include "stations/table2/Table2_CookingItem.h"
#include "stations/table2/Table2_Stove.h"

namespace {

template <class StoveKind, class ItemKind> bool pair(const Stove& stove, const CookingItem& item) {
    return dynamic_cast<const StoveKind*>(&stove) && dynamic_cast<const ItemKind*>(&item);
}

} // namespace

bool StoveManager::cooksKind(const Stove& stove, const CookingItem& item) {
    return pair<Table1_SteakStove, Table1_Steak>(stove, item) ||
           pair<Table1_TikkaStove, Table1_Tikka>(stove, item) ||
           pair<Table2_OctopusStove, Table2_Octopus>(stove, item) ||
           pair<Table2_LobsterStove, Table2_Lobster>(stove, item) ||
           pair<Table2_CornStove, Table2_Pasta>(stove, item);
}

void StoveManager::placeItemOnStove(CookingItem* item) {
    if (!item) return;
    for (auto& ref : stoves) {
        Stove* stove = ref.get();
        if (!stove || !stove->isFree || stove->isLocked || !cooksKind(*stove, *item)) continue;
        playKitchenSound(&SoundManager::itemTapSound);
        stove->getItem(item);
        return;
    }
    engine::destroy(item->gameObject());
}

void StoveManager::noBurntPowerUp() {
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
