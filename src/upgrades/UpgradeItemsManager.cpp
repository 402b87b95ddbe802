/*
 * Walks the list of upgrade tiles to answer what is left to buy and to colour the price buttons,
 * skipping empty references. The yes-or-no questions refresh all tiles first, so they judge
 * current progress, steps and prices. The recolouring must not do so: each redrawn tile calls it,
 * and a refresh from there would never end.
 */
#include "upgrades/UpgradeItemsManager.h"

#include "state/GameEconomy.h"
#include "state/ProductsGame.h"
#include "upgrades/UpgradeItems.h"

int UpgradeItemsManager::currentKitchen() {
    return engine::service<GameEconomy>().gpNumber;
}

void UpgradeItemsManager::clickOnItemForUpgrade(UpgradeItems* tile) {
    if (openUpgradeDialogue) openUpgradeDialogue(tile);
}

void UpgradeItemsManager::recommendOption(UpgradeItems* /*tile*/) {
    totalCoins = engine::service<GameEconomy>().SET_GET_TOTAL_COINS_OF_GAME();
    const int kitchen = currentKitchen();
    for (const auto& ref : upgradeItems) {
        UpgradeItems* tile = ref.get();
        if (!tile || !tile->isUnlocked) continue;
        // A price equal to the coins still glows; tiles of other kitchens get the plain unlocked
        // button.
        const bool glows =
            !tile->isUpgradedComplete && tile->tableNumber == kitchen && tile->priceOfUpgrade <= totalCoins;
        engine::GameObject* price = tile->priceInfo.get();
        engine::Image* image = price ? price->getComponent<engine::Image>() : nullptr;
        if (image && tile->differentButtons.size() > 2) image->sprite = tile->differentButtons[glows ? 2 : 1];
    }
}

// Each redrawn tile recolours the whole list, so the work grows with the square of the tile count.
void UpgradeItemsManager::updateAllUpgrades() {
    for (const auto& ref : upgradeItems)
        if (UpgradeItems* tile = ref.get()) tile->updateStatusOfUpgrade();
}

bool UpgradeItemsManager::checkIsAllItemsUpgraded() {
    updateAllUpgrades();
    const int kitchen = currentKitchen();
    for (const auto& ref : upgradeItems) {
        const UpgradeItems* tile = ref.get();
        // A locked tile not yet finished counts as left to buy; a kitchen without tiles counts as
        // complete.
        if (tile && tile->tableNumber == kitchen && !tile->isUpgradedComplete) return false;
    }
    return true;
}

bool UpgradeItemsManager::isAnyRecomendationAvailabe() {
    updateAllUpgrades();
    const int coins = engine::service<GameEconomy>().SET_GET_TOTAL_COINS_OF_GAME();
    const int kitchen = currentKitchen();
    for (const auto& ref : upgradeItems) {
        const UpgradeItems* tile = ref.get();
        if (!tile) continue;
        const bool affordable = tile->tableNumber == kitchen && tile->isUnlocked &&
                                !tile->isUpgradedComplete && tile->priceOfUpgrade <= coins;
        // A recommended tile is enough by itself, whatever its kitchen or price.
        if (affordable || tile->isRecommendationAvailable) return true;
    }
    return false;
}

void UpgradeItemsManager::upgradeAllITemStatus() {
    updateAllUpgrades();
    // The stand-in catalogue keeps no pictures: it must not gather state for whoever comes next.
    if (ProductsGame* catalogue = engine::Service<ProductsGame>::installed())
        catalogue->loadTableStuff(currentKitchen());
}

bool UpgradeItemsManager::shouldUpgradeButtonShow() {
    return !checkIsAllItemsUpgraded();
}
