/*
 * Takes a glass through its cycle of filling, serving and coming back empty. The cycle turns on
 * isFilled: the pitcher sets it when the pour ends, serving and the tutorial target require it,
 * and onServingAction clears it before asking the holder for a refill. The juice and lassi glasses
 * differ only in their prompt flag, their product and the upgrade key they read.
 */
#include "stations/shared/Table1_Glass.h"

#include "kitchen/KitchenVisuals.h"
#include "kitchen/Table.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/ProductsGame.h"
#include "stations/UpgradeSteps.h"
#include "stations/shared/Table1_ReadyToServeItemHolder.h"

engine::GameObject* Table1_Glass::liquid() const {
    return gameObject()->childCount() > 0 ? gameObject()->child(0) : nullptr;
}

// The level is the vertical scale and, reversed, the downward offset, so the drink grows from the
// bottom: with a liquidRise of 45, level 0 puts it at 45 with no height, 0.5 at 22.5 and 1 at 0.
void Table1_Glass::setLiquidLevel(float level) {
    engine::GameObject* drink = liquid();
    if (!drink) return;
    drink->localScale = {1, level, 1};
    drink->localPosition.y = liquidRise * (1 - level);
}

void Table1_Glass::tapWithPrompt(const std::string& flag) {
    if (engine::prefs().getInt(flag, 0) == 1) dismissTutorialPrompt();
    OrderServingScript::onTap();
}

void Table1_Glass::setContents(const std::string& name, int price) {
    orderNames = {name};
    idOfProduct = engine::service<ProductsGame>().findIdsOfTable1(orderNames);
    priceOfServingItem = price;
}

void Table1_Glass::serveOrder() {
    if (!readyToserveItemHolder || !isFilled) return;
    findId();
    if (auto* hub = table.get()) hub->clickedOnItemForServing(this);
}

void Table1_Glass::onServingAction() {
    engine::GameObject* self = gameObject();
    self->setActive(false);
    isSentToCustomer = false;
    // A fill still running would keep writing the level, so it is stopped before the drink is set
    // to empty.
    if (engine::GameObject* drink = liquid()) engine::tween::kill(drink);
    setLiquidLevel(0);
    isFilled = false;
    Table1_ReadyToServeItemHolder* holder = readyToserveItemHolder.get();
    if (holder) {
        // The customer's flight or the bin may have carried it off; it always stands in its holder again.
        engine::tween::kill(self);
        self->setParent(holder->gameObject(), false);
        self->setAsFirstSibling();
        moveToPlace(self, holder->restingPlace());
    }
    self->localScale = engine::Vec3::one(1);
    if (auto* image = imageOf(self)) image->tapTarget = true;
    self->setActive(true);
    // Comes last, with isFilled already cleared, since a pitcher turns away a glass still marked
    // filled.
    if (holder) holder->fillGlass(this);
}

void Table1_Glass::upgradeItem() {
    unlockNumber = storedUpgradeStep(upgradeKey());
    servingImage = lookAtLevel(upgradeTableImages, unlockNumber);
    setSpriteNative(gameObject(), lookAtLevel(upgradeImages, unlockNumber));
    setSpriteNative(liquid(), lookAtLevel(fillImages, unlockNumber));
    findId();
    // An upgrade ends with a fill request too; Table1_Pitcher::pourInto leaves a glass that is
    // already full alone.
    if (auto* holder = readyToserveItemHolder.get()) holder->fillGlass(this);
}

void Table1_Juice::onTap() {
    // The drink prompt's flag is stored under the first kitchen's tutorial key.
    tapWithPrompt(GameConstants::isTable1Toturial);
}

void Table1_Juice::findId() {
    setContents(GameConstants::table1Juice, engine::service<GameEconomy>().PRICE_OF_TABLE_1_JUICE());
}

const std::string& Table1_Juice::upgradeKey() const {
    return GameConstants::upgradeTable1JuicerMachine;
}

void Table1_LassiGlass::onTap() {
    tapWithPrompt(GameConstants::isCakeClickToturial);
}

// A lassi is sold as the cake's order: both carry the cake's name and price.
void Table1_LassiGlass::findId() {
    setContents(GameConstants::table1Cake, engine::service<GameEconomy>().PRICE_OF_TABLE_1_CAKE());
}

const std::string& Table1_LassiGlass::upgradeKey() const {
    return GameConstants::upgradeTable1CakeMaker;
}

engine::GameObject* Table1_Glass::tutorialTapTarget() {
    return isFilled && readyToserveItemHolder && !isSentToCustomer && !isBinned ? gameObject() : nullptr;
}
