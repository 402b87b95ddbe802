/*
 * Keeps a pour going from glass to glass: when one is full, the next unfilled glass on an unlocked
 * holder of the same kind goes to the table for filling, and when none is left the jug or the
 * chatti is put back.
 */
#include "stations/shared/Table1_ReadyToServeItemHolderManager.h"

#include "stations/shared/Table1_Glass.h"
#include "stations/shared/Table1_ReadyToServeItemHolder.h"
#include "stations/table1/Table1.h"

// List order decides which glass comes next. A glass just poured must already have isFilled set,
// or it could be picked again.
template <class HolderKind> Table1_Glass* Table1_ReadyToServeItemHolderManager::nextGlassToFill() const {
    for (const auto& ref : readyToServeHolder) {
        auto* holder = dynamic_cast<HolderKind*>(ref.get());
        if (!holder || holder->isLocked) continue;
        Table1_Glass* glass = holder->heldGlass();
        if (glass && !glass->isFilled) return glass;
    }
    return nullptr;
}

void Table1_ReadyToServeItemHolderManager::glassFilled() {
    Table1* hub = table.get();
    if (!hub) return;
    if (Table1_Glass* glass = nextGlassToFill<Table1_SoupHolder>())
        hub->fillGlass(glass);
    else
        hub->placeJugOnOrignalPlace();
}

void Table1_ReadyToServeItemHolderManager::lassiGlassFilled() {
    Table1* hub = table.get();
    if (!hub) return;
    if (Table1_Glass* glass = nextGlassToFill<Table1_LassiHolder>())
        hub->fillGlass(glass);
    else
        hub->placeChattiOnOriginalPosition();
}

void Table1_ReadyToServeItemHolderManager::fillGlass(Table1_Glass* glass) {
    if (auto* hub = table.get()) hub->fillGlass(glass);
}
