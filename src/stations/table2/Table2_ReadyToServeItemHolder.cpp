/*
 * Connects the cup and juice holders to the table and keeps the jug moving from glass to glass. A
 * juice holder passes its refill request to the manager, which forwards it to the table. No queue
 * is stored: after each pour, glassFilled looks through the holders again for an empty glass.
 */
#include "stations/table2/Table2_ReadyToServeItemHolder.h"

#include "kitchen/TutorialPrompts.h"
#include "state/GameConstants.h"
#include "stations/UpgradeSteps.h"
#include "stations/table2/Table2.h"
#include "stations/table2/Table2_ReadyToServeItemHolderManager.h"
#include "stations/table2/Table2_VegiCup.h"

// ---- cup holders ----

bool Table2_Vegi_CupHolder::holds(const ReadyToServeItems& item) const {
    return dynamic_cast<const Table2_VegiCup*>(&item) != nullptr;
}

void Table2_Vegi_CupHolder::placeItemOnPosition(ReadyToServeItems* item) {
    if (auto* cup = dynamic_cast<Table2_VegiCup*>(item)) cup->readyToserveItemHolder = this;
    ReadyToServeItemHolder::placeItemOnPosition(item);
    sendTutorialPrompt("T2_C1_Click");
}

void Table2_Vegi_CupHolder::upgradeHolders() {
    if (holderIsBought(*this, GameConstants::upgradeTable2VegiCupMaker)) ReadyToServeItemHolder::upgradeHolders();
}

// ---- juice holders ----

void Table2_JuiceHolder::fillGlass(Table1_Glass* glass) {
    auto* juice = dynamic_cast<Table2_Juice*>(glass);
    // A glass that is not a Table2_Juice is ignored.
    if (auto* manager = table2HolderManager.get(); manager && juice) manager->fillGlass(juice);
}

const std::string& Table2_JuiceHolder::upgradeKey() const {
    return GameConstants::upgradeTable2Jug;
}

// ---- the manager ----

void Table2_ReadyToServeItemHolderManager::glassFilled() {
    Table2* hub = table.get();
    if (!hub) return;
    for (const auto& ref : readyToServeHolder) {
        auto* holder = dynamic_cast<Table2_JuiceHolder*>(ref.get());
        if (!holder || holder->isLocked) continue;
        auto* glass = dynamic_cast<Table2_Juice*>(holder->heldGlass());
        // The first match in holder order is poured and the search ends. With glass 1 full, holder
        // 2 locked and glass 3 empty, the jug goes to glass 3; it goes home when no such glass is
        // left.
        if (glass && !glass->isFilled) {
            hub->fillGlass(glass);
            return;
        }
    }
    hub->placeJugOnOrignalPlace();
}

void Table2_ReadyToServeItemHolderManager::fillGlass(Table2_Juice* glass) {
    if (auto* hub = table.get()) hub->fillGlass(glass);
}
