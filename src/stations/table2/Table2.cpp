#include "stations/table2/Table2.h"

#include "kitchen/ReadyToServeItemHolderManager.h"
#include "screens/ads/VantorAds.h"

#if __has_include("stations/table2/Table2_Jug.h")
#include "stations/table2/Table2_Jug.h"
#define SPICE_HAS_TABLE2_JUG 1
#else
#define SPICE_HAS_TABLE2_JUG 0
#endif

void Table2::UpgradeAllItems() {
#if SPICE_HAS_TABLE2_JUG
    if (auto* jug = tableJug.get()) jug->upgradeItem();
#endif
    Table::UpgradeAllItems();
    VantorAds::Hide_Banner();
}

void Table2::glassFilled() {
    if (auto* holders = readyToServeItemHolderManager.get()) holders->glassFilled();
}

void Table2::fillGlass([[maybe_unused]] engine::GameObject* glass) {
#if SPICE_HAS_TABLE2_JUG
    if (auto* jug = tableJug.get()) jug->jugFillGlass(glass);
#endif
}

void Table2::placeJugOnOrignalPlace() {
#if SPICE_HAS_TABLE2_JUG
    if (auto* jug = tableJug.get()) jug->placeJugOnOriginalPlace();
#endif
}
