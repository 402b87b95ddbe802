/*
 * Counts a ready item's unmatched offers: a lone one refuses the tap, and a quick second one bins
 * the item and reports it.
 */
#include "kitchen/ReadyToServeItems.h"

#include "kitchen/KitchenVisuals.h"
#include "kitchen/Table.h"
#include "state/GameEconomy.h"

void ReadyToServeItems::throwAwayOnQuickSecondOffer(Table& table) {
    if (!countUnmatchedOffer()) {
        refuseTap(gameObject());
        return;
    }
    prepareForBin();
    table.trashItem(gameObject());
    table.setSideTargetStatus(GameEconomy::binStatusNumber);
}
