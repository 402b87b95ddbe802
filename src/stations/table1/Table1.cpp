/*
 * Passes drink work between the holder manager and the two pitchers. A finished glass is reported
 * to the manager, which picks what comes next; a glass to fill comes back here and is handed to a
 * pitcher by its type. Every link is tested before use, so a call whose target is absent simply
 * does nothing.
 */
#include "stations/table1/Table1.h"

#include "kitchen/ReadyToServeItemHolderManager.h"
#include "services/ads/VantorAds.h"
#include "stations/shared/Table1_Chatti.h"
#include "stations/shared/Table1_Glass.h"
#include "stations/shared/Table1_Jug.h"

void Table1::UpgradeAllItems() {
    if (auto* jug = tableJug.get()) jug->upgradeItem();
    if (auto* chatti = tableChatti.get()) chatti->upgradeItem();
    Table::UpgradeAllItems();
    // The kitchen plays without a banner; the loading screen shows it again on the way out.
    VantorAds::Hide_Banner();
}

// ---- the pitchers and their glasses ----

void Table1::glassFilled() {
    if (auto* holders = readyToServeItemHolderManager.get()) holders->glassFilled();
}

void Table1::LassiGlassFilled() {
    if (auto* holders = readyToServeItemHolderManager.get()) holders->lassiGlassFilled();
}

void Table1::fillGlass(Table1_Glass* glass) {
    // A null glass fails both casts, and so does a glass of neither type; in both cases no pitcher
    // moves.
    if (auto* juice = dynamic_cast<Table1_Juice*>(glass)) {
        if (auto* jug = tableJug.get()) jug->jugFillGlass(juice);
    } else if (auto* lassi = dynamic_cast<Table1_LassiGlass*>(glass)) {
        if (auto* chatti = tableChatti.get()) chatti->chattiFillGlass(lassi);
    }
}

void Table1::placeJugOnOrignalPlace() {
    if (auto* jug = tableJug.get()) jug->placePotOnOriginalPlace();
}

void Table1::placeChattiOnOriginalPosition() {
    if (auto* chatti = tableChatti.get()) chatti->placePotOnOriginalPlace();
}
