#include "stations/table3/Table3.h"

#include "screens/ads/VantorAds.h"

void Table3::UpgradeAllItems() {
    Table::UpgradeAllItems();
    VantorAds::Hide_Banner();
}
