/*
 * Searches the holders in list order for one that accepts a new ready item or a topping, and
 * destroys whatever nobody accepts. The boost and upgrade calls go to every holder present
 * instead.
 */
#include "kitchen/ReadyToServeItemHolderManager.h"

#include "kitchen/Item.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItems.h"
#include "platform/Engine.h"

void ReadyToServeItemHolderManager::upgradeHolders() {
    for (auto& holder : readyToServeHolder)
        if (holder) holder->upgradeHolders();
}

void ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(engine::GameObject* readyToServeItem) {
    if (!readyToServeItem) return;
    for (auto& ref : readyToServeHolder) {
        ReadyToServeItemHolder* holder = ref.get();
        // The lock is tested here because the basic takeReadyItem looks only at isFree and the
        // kind of item. The take comes last since it already places the item.
        if (holder && !holder->isLocked && holder->takeReadyItem(readyToServeItem)) return;
    }
    // With three copies arriving and two matching places free, the third ends here.
    engine::destroy(readyToServeItem);
}

void ReadyToServeItemHolderManager::autoServePowerUpisActive() {
    for (auto& holder : readyToServeHolder)
        if (holder) holder->autoServePowerUpisActive();
}

void ReadyToServeItemHolderManager::serveItemsInHolder() {
    for (auto& holder : readyToServeHolder)
        if (holder) holder->serveItemInHolders();
}

void ReadyToServeItemHolderManager::placeTopping(Item* item) {
    if (!item) return;
    for (auto& ref : readyToServeHolder) {
        ReadyToServeItemHolder* holder = ref.get();
        if (holder && holder->takeTopping(item)) return;
    }
    engine::destroy(item->gameObject());
}

// Ice cream and pie toppings share one search, so it is the holders' answers that tell them apart.
void ReadyToServeItemHolderManager::placeItemInIceCream(Item* item) {
    placeTopping(item);
}

void ReadyToServeItemHolderManager::placeItemInPie(Item* item) {
    placeTopping(item);
}
