/*
 * Gives the second kitchen's juice glass and vegetable cup their order names, product ids, prices
 * and upgrade art, and leaves the rest to the base classes. Each findId() sets the order names
 * first, because the product id is looked up from them.
 */
#include "stations/table2/Table2_VegiCup.h"

#include "kitchen/KitchenVisuals.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/ProductsGame.h"
#include "stations/UpgradeSteps.h"

namespace {

std::string tableTwoIdOf(const std::vector<std::string>& names) {
    return engine::service<ProductsGame>().findIdsOfTable2(names);
}

} // namespace

// ---- juice ----

void Table2_Juice::onTap() {
    tapWithPrompt(GameConstants::isTable2DrinkToturial);
}

void Table2_Juice::findId() {
    orderNames = {GameConstants::table2Juice};
    idOfProduct = tableTwoIdOf(orderNames);
    priceOfServingItem = engine::service<GameEconomy>().PRICE_OF_TABLE_2_JUICE();
}

const std::string& Table2_Juice::upgradeKey() const {
    return GameConstants::upgradeTable2Jug;
}

// ---- vegetable cup ----

void Table2_VegiCup::onTap() {
    // A missing entry reads as 0, so the prompt stays up unless exactly 1 is stored.
    if (engine::prefs().getInt(GameConstants::table2VegiCupClickedToturial, 0) == 1) dismissTutorialPrompt();
    OrderServingScript::onTap();
}

void Table2_VegiCup::findId() {
    orderNames = {GameConstants::table2VegiCup};
    idOfProduct = tableTwoIdOf(orderNames);
    priceOfServingItem = engine::service<GameEconomy>().PRICE_OF_TABLE_2_VEGI_CUP();
}

// Reads the cup maker's own upgrade key, so one bought step changes the maker and its cups
// together.
void Table2_VegiCup::upgradeItem() {
    unlockNumber = storedUpgradeStep(GameConstants::upgradeTable2VegiCupMaker);
    servingImage = lookAtLevel(upgradeTableImages, unlockNumber);
    setSpriteNative(gameObject(), lookAtLevel(upgradeImages, unlockNumber));
    findId();
}
