/*
 * Gives each bread, salad and sauce of the first kitchen its upgrade key, price and name, and
 * sends them through one shared refresh, `applyUpgrade`. Taps follow the add-on tap contract with
 * the item manager. Prices are read from the economy service at each refresh, so a changed price
 * shows up the next time one runs.
 */
#include "stations/table1/Table1_AdOns.h"

#include "kitchen/KitchenVisuals.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/UpgradeSteps.h"
#include "stations/table1/Table1_ItemManager.h"

namespace {

GameEconomy& economy() {
    return engine::service<GameEconomy>();
}

} // namespace

// Without an item manager a tap does nothing.
void Table1_AdOns::onTap() {
    if (auto* manager = itemManager.get()) followAdOnTapContract(*manager);
}

void Table1_AdOns::applyUpgrade(const std::string& upgradeKey, int price, const std::string& name) {
    DoActiveItems();
    applyStoredUpgrade(*this, upgradeKey, price, name);
}

void Table1_Roti::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTableRoti, economy().PRICE_OF_TABLE_1_ROTI(),
                 GameConstants::table1Roti);
}

// Updates the price alone; visibility and looks stay as the last `upgradeItems` left them.
void Table1_Roti::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_1_ROTI();
}

void Table1_Poori::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTablePoori, economy().PRICE_OF_TABLE_1_POORI(),
                 GameConstants::table1Poori);
}

// Lettuce goes under the `table1Cucumber` name, just as its tutorial step uses the cucumber flag;
// code that matches it by name has to use that constant.
void Table1_Salad_Lettuce::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTableSaladLettuce, economy().PRICE_OF_TABLE_1_SALAD_LETTUCE(),
                 GameConstants::table1Cucumber);
}

void Table1_Salad_Tomato::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTableSaladTomato, economy().PRICE_OF_TABLE_1_SALAD_TOMATO(),
                 GameConstants::table1Tomato);
}

void Table1_Sauce_Brown::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTable1SauceBrown, economy().PRICE_OF_TABLE_1_SAUCE_BROWN(),
                 GameConstants::table1BrownSauce);
}

void Table1_Sauce_Brown::setPrice() {
    priceOfItem = economy().PRICE_OF_TABLE_1_SAUCE_BROWN();
}

void Table1_Sauce_Red::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTable1SauceRed, economy().PRICE_OF_TABLE_1_SAUCE_RED(),
                 GameConstants::table1RedSauce);
}
