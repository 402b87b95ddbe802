#include "stations/shared/Table1_Cake.h"

#include "kitchen/KitchenVisuals.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/Table.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/ProductsGame.h"
#include "stations/UpgradeSteps.h"

bool Table1_Cake::isInHolder() const {
    ReadyToServeItemHolder* holder = readyToserveItemHolder.get();
    return holder && holder->itemInHolder.get() == this;
}

void Table1_Cake::onTap() {
    if (engine::prefs().getInt(GameConstants::isCakePlateToturial, 0) == 1) dismissTutorialPrompt();
    OrderServingScript::onTap();
}

void Table1_Cake::findId() {
    orderNames = {GameConstants::table1Cake};
    idOfProduct = engine::service<ProductsGame>().findIdsOfTable1(orderNames);
    priceOfServingItem = engine::service<GameEconomy>().PRICE_OF_TABLE_1_CAKE();
}

// Only a cake that has settled in its holder is offered; one still flying there is not on the counter yet.
void Table1_Cake::serveOrder() {
    if (!isInHolder()) return;
    findId();
    if (auto* hub = table.get()) hub->clickedOnItemForServing(this);
}

void Table1_Cake::onServingAction() {
    isSentToCustomer = false;
    if (auto* holder = readyToserveItemHolder.get()) holder->isFree = true;
    engine::destroy(gameObject());
}

void Table1_Cake::upgradeItem() {
    unlockNumber = storedUpgradeStep(GameConstants::upgradeTable1CakeMaker);
    servingImage = lookAtLevel(upgradeTableImages, unlockNumber);
    setSpriteNative(gameObject(), lookAtLevel(upgradeImages, unlockNumber));
    findId();
}

// A cake on its way to a customer is no longer there to tap.
engine::GameObject* Table1_Cake::tutorialTapTarget() {
    return isInHolder() && !isSentToCustomer ? gameObject() : nullptr;
}
