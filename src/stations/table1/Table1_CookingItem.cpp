/*
 * Connects the raw steak and tikka to the item manager for taps and to the economy for prices.
 * Their shared refresh applies the stored upgrade, then swaps in the cooking images of that step.
 */
#include "stations/table1/Table1_CookingItem.h"

#include <algorithm>

#include "kitchen/KitchenVisuals.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/UpgradeSteps.h"
#include "stations/table1/Table1_ItemManager.h"

void Table1_CookingItem::onTap() {
    if (ItemManager* manager = itemManager.get()) followRawItemTapContract(*manager, kCopyScale);
}

void Table1_CookingItem::applyUpgrade(const std::string& upgradeKey, int price, const std::string& name) {
    applyStoredUpgrade(*this, upgradeKey, price, name);
    const std::vector<std::string>* sets[] = {&Upgraded0mages, &Upgraded1Images, &upgraded2Images};
    // The clamp keeps the index within the three sets: 5 picks `upgraded2Images`, -1 picks
    // `Upgraded0mages`.
    const auto& chosen = *sets[std::clamp(upgradeNumber, 0, 2)];
    // Overwrites in place up to the shorter length; the list never grows, and entries beyond the
    // chosen set keep their image.
    for (size_t i = 0; i < imagesTransforamtion.size() && i < chosen.size(); ++i)
        imagesTransforamtion[i] = chosen[i];
}

void Table1_Steak::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTable1Steak, engine::service<GameEconomy>().PRICE_OF_TABLE_1_STEAK(),
                 GameConstants::table1Steak);
}

void Table1_Steak::setPrice() {
    priceOfItem = engine::service<GameEconomy>().PRICE_OF_TABLE_1_STEAK();
}

void Table1_Tikka::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTable1Tikka, engine::service<GameEconomy>().PRICE_OF_TABLE_1_TIKKA(),
                 GameConstants::table1Tikka);
}

void Table1_Tikka::setPrice() {
    priceOfItem = engine::service<GameEconomy>().PRICE_OF_TABLE_1_TIKKA();
}
