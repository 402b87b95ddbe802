/*
 * Links the juice jug with the glass holders: a filled glass is reported to the holder manager,
 * while fill and put-back requests go to the jug. A link that is not set makes its call do
 * nothing.
 */
#include "stations/table2/Table2.h"

#include "kitchen/ReadyToServeItemHolderManager.h"
#include "services/ads/VantorAds.h"

#include "stations/table2/Table2_Jug.h"

void Table2::UpgradeAllItems() {
    if (auto* jug = tableJug.get()) jug->upgradeItem();
    Table::UpgradeAllItems();
    VantorAds::Hide_Banner();
}

void Table2::glassFilled() {
    if (auto* holders = readyToServeItemHolderManager.get()) holders->glassFilled();
}

void Table2::fillGlass(Table2_Juice* glass) {
    if (auto* jug = tableJug.get()) jug->jugFillGlass(glass);
}

void Table2::placeJugOnOrignalPlace() {
    if (auto* jug = tableJug.get()) jug->placeJugOnOriginalPlace();
}
