/*
 * Answers taps on the second kitchen's add-ons and refreshes the mince, onion and white sauce,
 * each of which hands its own upgrade key, price and name to one shared routine.
 */
#include "stations/table2/Table2_AdOns.h"

#include <algorithm>
#include <vector>

#include "kitchen/KitchenVisuals.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/UpgradeSteps.h"
#include "stations/table2/Table2_ItemManager.h"

namespace {

GameEconomy& economy() {
    return engine::service<GameEconomy>();
}

} // namespace

void Table2_AdOns::onTap() {
    // Without an item manager the tap does nothing.
    if (auto* manager = itemManager.get()) followAdOnTapContract(*manager);
}

void Table2_AdOns::applyUpgrade(const std::string& upgradeKey, int price, const std::string& name) {
    DoActiveItems();
    applyStoredUpgrade(*this, upgradeKey, price, name);
}

// The price is asked of the economy service at each refresh, so no copy is kept here.
void Table2_Mince::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTable2Mince, economy().PRICE_OF_TABLE_2_MINCE(),
                 GameConstants::table2Mince);
}

void Table2_Salad_Onion::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTable2SaladOnion, economy().PRICE_OF_TABLE_2_SALAD_ONION(),
                 GameConstants::table2Onion);
}

void Table2_Sauce_White::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTable2SauceWhite, economy().PRICE_OF_TABLE_2_SAUCE_WHITE(),
                 GameConstants::table2SauceWhite);
}
