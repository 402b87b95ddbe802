#include "stations/table3/Table3.h"

#include "services/ads/VantorAds.h"
#include "stations/table3/Table3_ReadyItems.h"

void Table3::UpgradeAllItems() {
    Table::UpgradeAllItems();
    if (auto* stand = cupCake.get()) stand->upgradeItem();
    // The kitchen plays without a banner; the loading screen shows it again on the way out.
    VantorAds::Hide_Banner();
}

void Table3::serveReadyItems() {
    Table::serveReadyItems();
    if (auto* stand = cupCake.get()) stand->serveOrderAuto();
}

void Table3::autoServePowerUpisActive() {
    if (auto* stand = cupCake.get()) stand->autoServePowerUpisActive();
    Table::autoServePowerUpisActive();
}
