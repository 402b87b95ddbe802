#include "kitchen/ReadyToServeItemHolderManager.h"

#include "kitchen/Item.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItems.h"
#include "platform/Engine.h"
#include "stations/table1/Table1_Cake.h"
#include "stations/table1/Table1_ReadyToServeItemHolder.h"
#include "stations/table2/Table2_ReadyToServeItemHolder.h"
#include "stations/table2/Table2_VegiCup.h"
#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_ReadyItems.h"
#include "stations/table3/Table3_ReadyToServeItemHolder.h"

namespace {

template <class HolderKind, class ItemKind>
bool pair(ReadyToServeItemHolder* holder, ReadyToServeItems* item) {
    return dynamic_cast<HolderKind*>(holder) && dynamic_cast<ItemKind*>(item);
}

bool holdsKind(ReadyToServeItemHolder* holder, ReadyToServeItems* item) {
    return pair<Tabl1_CakeHolder, Table1_Cake>(holder, item) ||
           pair<Table2_Vegi_CupHolder, Table2_VegiCup>(holder, item) ||
           pair<Table3_Ice_Cream_CupHolder, Table3_Ice_Cream>(holder, item) ||
           pair<Table3_JuiceHolder, Table3_Juice>(holder, item) ||
           pair<Table3_PieHolder, Table3_Pie>(holder, item);
}

} // namespace

void ReadyToServeItemHolderManager::upgradeHolders() {
    for (auto& holder : readyToServeHolder)
        if (holder) holder->upgradeHolders();
}

void ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(engine::GameObject* readyToServeItem) {
    if (!readyToServeItem) return;
    auto* item = readyToServeItem->getComponent<ReadyToServeItems>();
    auto* chicken = readyToServeItem->getComponent<Table3_Chicken>();
    for (auto& ref : readyToServeHolder) {
        ReadyToServeItemHolder* holder = ref.get();
        if (!holder || holder->isLocked) continue;
        if (chicken) {
            auto* chickenHolder = dynamic_cast<Table3_ChickenHolder*>(holder);
            if (chickenHolder && chickenHolder->isAnyPositionFree()) {
                chickenHolder->placeItemOnPosition(chicken, chickenHolder->getFreePosition());
                return;
            }
            continue;
        }
        if (item && holder->isFree && holdsKind(holder, item)) {
            holder->placeItemOnPosition(item);
            return;
        }
    }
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

void ReadyToServeItemHolderManager::placeItemInIceCream(Item* item) {
    if (dynamic_cast<Table3_IceCreamAdon*>(item)) {
        for (auto& ref : readyToServeHolder) {
            if (!dynamic_cast<Table3_Ice_Cream_CupHolder*>(ref.get())) continue;
            auto* iceCream = dynamic_cast<Table3_Ice_Cream*>(ref->itemInHolder.get());
            if (!iceCream || iceCream->isAdOnAdded) continue;
            iceCream->addAdon(item);
            return;
        }
    }
    engine::destroy(item->gameObject());
}

void ReadyToServeItemHolderManager::placeItemInPie(Item* item) {
    if (dynamic_cast<Table3_PieAdon*>(item)) {
        for (auto& ref : readyToServeHolder) {
            if (!dynamic_cast<Table3_PieHolder*>(ref.get())) continue;
            auto* pie = dynamic_cast<Table3_Pie*>(ref->itemInHolder.get());
            if (!pie) continue;
            if (dynamic_cast<Table3_Cream*>(item) && pie->canAddAdOn1()) {
                pie->adAdon1(item);
                return;
            }
            if (dynamic_cast<Table3_PieMango*>(item) && pie->canAddAdOn2()) {
                pie->adAdon2(item);
                return;
            }
            if (dynamic_cast<Table3_PieStrawberry*>(item) && pie->canAddAdOn3()) {
                pie->adAdon3(item);
                return;
            }
        }
    }
    engine::destroy(item->gameObject());
}
