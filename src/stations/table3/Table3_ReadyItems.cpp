/*
 * Carries the ready items from the upgrade refresh through their toppings to serving. A refresh
 * gives an item its look, name and id; each topping then appends a name, adds a price and has the
 * id looked up again from the longer list. Every offer goes to the table through
 * clickedOnItemForServing, and onServingAction ends it by destroying the served object. Ice
 * creams, pies and juices offer themselves and free their holder when served, while the cup cake
 * stand offers a child copy and stays. Auto serve reaches the same serveOrder through a delayed
 * routine.
 */
#include "stations/table3/Table3_ReadyItems.h"

#include "kitchen/KitchenVisuals.h"
#include "kitchen/Maker.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/ProductsGame.h"
#include "stations/UpgradeSteps.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_ReadyToServeItemHolder.h"

namespace {

using G = GameConstants;

constexpr double kAutoServeDelaySeconds = 0.5;

// The id stands for the whole list of names, so it is out of date as soon as orderNames changes
// and findId has to run again.
std::string table3Id(const std::vector<std::string>& names) {
    return engine::service<ProductsGame>().findIdsOfTable3(names);
}

int levelNumber() {
    return engine::service<GameEconomy>().levelNumber;
}

struct LevelPrompt {
    int level;
    const char* id;
};

// Sends the topping prompt of this level, once per item.
void toppingPrompt(bool& played, std::initializer_list<LevelPrompt> prompts) {
    if (played) return;
    // Only an exact match marks the item as prompted: with 51, 59 and 65 listed, level 52 sends
    // nothing and leaves the flag clear.
    for (const LevelPrompt& p : prompts)
        if (p.level == levelNumber()) {
            played = true;
            sendTutorialPrompt(p.id);
            return;
        }
}

void tapWithPrompt(OrderServingScript& item, const std::string& promptFlag) {
    // A flag that was never stored reads as 0 and leaves the prompt alone. The base onTap below is
    // named in full because a virtual call would come straight back to the override that called
    // this helper.
    if (engine::prefs().getInt(promptFlag, 0) == 1) dismissTutorialPrompt();
    item.OrderServingScript::onTap();
}

// The look of the maker's bought step; the template's names are the item's own, set afresh every refresh
// (the kitchen is refreshed twice as a level starts, and appending would leave a name twice).
void refreshTemplate(ReadyToServeItems& item, const std::string& stepKey, const std::string& name) {
    // The step comes first, as both image lists are looked up with it; the name has to be in place
    // before findId reads it.
    item.unlockNumber = storedUpgradeStep(stepKey);
    item.servingImage = lookAtLevel(item.upgradeTableImages, item.unlockNumber);
    setSpriteNative(item.gameObject(), lookAtLevel(item.upgradeImages, item.unlockNumber));
    item.orderNames = {name};
    item.findId();
}

// A topping joins the item where it stands: its name and price count, it sits on the item and bounces.
void putTopping(ReadyToServeItems& item, Item* adOn) {
    item.orderNames.push_back(adOn->nameOfItem);
    // Adds to the price the holder set on arrival: a pie placed at 20 that takes a topping worth 5
    // is then worth 25. The findId of ice creams and pies leaves the price alone, so the sum
    // survives the look-up below.
    item.priceOfServingItem += adOn->priceOfItem;
    engine::GameObject* topping = adOn->gameObject();
    // A tween still running on the topping would go on changing it after it is attached, so it
    // stops before the parent, scale and offset are set.
    engine::tween::kill(topping);
    topping->setParent(item.gameObject(), true);
    topping->localScale = engine::Vec3::one(1);
    if (auto* placed = dynamic_cast<Table3_AdOns*>(adOn)) topping->localPosition = placed->offsetOnItem;
    adOn->isClickable = false;
    if (auto* image = imageOf(topping)) image->tapTarget = false;
    squashOnAddition(topping);
    item.findId();
}

bool settledIn(const ReadyToServeItems& item, const Table3_ReadyToServeItemHolder* holder) {
    // The item's own link to a holder is not enough: the holder must point back at this very item.
    // One that has its link but is not yet the holder's item does not count as settled.
    return holder && holder->itemInHolder.get() == &item;
}

void freeHolder(Table3_ReadyToServeItemHolder* holder, const ReadyToServeItems& item) {
    if (!holder) return;
    // The holder becomes free in either case, but its item link is cleared only when it names this
    // item.
    holder->isFree = true;
    if (holder->itemInHolder.get() == &item) holder->itemInHolder = nullptr;
}

} // namespace

// ---- ice cream and pie ----

bool Table3ToppedItem::isInHolder() const {
    return settledIn(*this, readyToserveItemHolder.get());
}

engine::GameObject* Table3ToppedItem::tutorialTapTarget() {
    return isInHolder() && !isSentToCustomer ? gameObject() : nullptr;
}

void Table3ToppedItem::findId() {
    idOfProduct = table3Id(orderNames);
}

void Table3ToppedItem::serveOrder() {
    // An item that no holder has taken, such as the template in the maker, is not offered.
    if (!readyToserveItemHolder) return;
    findId();
    if (auto* hub = table.get()) hub->clickedOnItemForServing(this);
}

void Table3ToppedItem::onServingAction() {
    isSentToCustomer = false;
    // Has to come before the destroy, while the item is still there to compare with the one in the
    // holder.
    freeHolder(readyToserveItemHolder.get(), *this);
    engine::destroy(gameObject());
}

void Table3ToppedItem::increaseDoubleTapCounter() {
    if (auto* hub = table.get()) throwAwayOnQuickSecondOffer(*hub);
}

void Table3ToppedItem::autoServePowerUpisActive() {
    isAutoServeOn = true;
    isClickable = true;
}

void Table3ToppedItem::serveOrderAuto() {
    if (!isAutoServeOn || !gameObject()->activeInHierarchy()) return;
    // Each topping restarts the wait: cream at 0 s and mango at 0.3 s give one offer at 0.8 s,
    // with both on the pie.
    if (autoServeRoutine) stopRoutine(autoServeRoutine);
    autoServeRoutine = startRoutine(serveAfterDelay());
}

engine::Routine Table3ToppedItem::serveAfterDelay() {
    co_await engine::wait(kAutoServeDelaySeconds);
    // Cleared before serving, so that a later serveOrderAuto does not try to stop a routine that
    // has already run out.
    autoServeRoutine = 0;
    serveOrder();
}

// ---- ice cream ----

void Table3_Ice_Cream::upgradeItem() {
    refreshTemplate(*this, G::upgradeTable3IceCreamMaker, G::table3IceCream);
}

void Table3_Ice_Cream::onTap() {
    tapWithPrompt(*this, G::table3IceCreamClickedToturial);
}

void Table3_Ice_Cream::playTutorial() {
    toppingPrompt(isTutorialPlayed, {{51, "T3_C2"}, {59, "T3_C3"}, {65, "T3_C4"}});
}

void Table3_Ice_Cream::addAdon(Item* adOn) {
    playTutorial();
    // The cup holder reads this flag and refuses a second topping; an ice cream takes one at most.
    isAdOnAdded = true;
    putTopping(*this, adOn);
    serveOrderAuto();
}

// ---- pie ----

void Table3_Pie::upgradeItem() {
    DoActiveItems();
    refreshTemplate(*this, G::upgradeTable3PieMaker, G::table3Pie);
}

void Table3_Pie::onTap() {
    tapWithPrompt(*this, G::table3PieCupClickedToturial);
}

void Table3_Pie::playTutorial() {
    toppingPrompt(isTutorialPlayed, {{49, "T3_D2"}, {57, "T3_D3"}, {61, "T3_D4"}});
}

void Table3_Pie::adAdon1(Item* adOn) {
    // Closes slot 1 only: canAddAdOn1 now answers false, while mango and strawberry can still be
    // added in either order.
    adon1Added = true;
    addAdon(adOn);
}

void Table3_Pie::adAdon2(Item* adOn) {
    adon2Added = true;
    addAdon(adOn);
}

void Table3_Pie::adAdon3(Item* adOn) {
    adon3Added = true;
    addAdon(adOn);
}

// The strawberries lie on top of whatever else the pie carries.
void Table3_Pie::addAdon(Item* adOn) {
    playTutorial();
    putTopping(*this, adOn);
    for (const auto& child : gameObject()->children())
        if (child->getComponent<Table3_PieStrawberry>()) child->setAsLastSibling();
    serveOrderAuto();
}

// ---- cup cake stand ----

engine::GameObject* Table3_CupCake::tutorialTapTarget() {
    return !isServedCopy && isClickable && gameObject()->activeInHierarchy() ? gameObject() : nullptr;
}

void Table3_CupCake::upgradeItem() {
    DoActiveItems();
    refreshTemplate(*this, G::upgradeTable3PieMaker, G::table3Pie);
}

// A cup cake is a plain pie to the customers; it pays the cup cake's own price, which its upgrade raises.
void Table3_CupCake::findId() {
    idOfProduct = table3Id(orderNames);
    priceOfServingItem = engine::service<GameEconomy>().PRICE_OF_TABLE_3_CUPCAKE();
}

void Table3_CupCake::onTap() {
    tapWithPrompt(*this, G::table3PieCupClickedToturial);
}

// The stand stays; a copy of it goes to the customer.
void Table3_CupCake::serveOrder() {
    if (isServedCopy) return;
    // Brings the stand's id and price up to date before the copy is made from it.
    findId();
    engine::GameObject* stand = gameObject();
    engine::GameObject* copyObject = engine::instantiate(*stand, stand);
    copyObject->localPosition = {0, 0};
    copyObject->localScale = engine::Vec3::one(1);
    auto* copy = copyObject->getComponent<Table3_CupCake>();
    // Without this mark the copy could serve further copies of itself. It also tells
    // increaseDoubleTapCounter and onServingAction which object they may destroy, so the stand
    // survives both.
    copy->isServedCopy = true;
    copy->isClickable = false;
    if (auto* image = imageOf(copyObject)) image->tapTarget = false;
    if (auto* hub = table.get()) hub->clickedOnItemForServing(copy);
}

// Nobody wants the copy: it goes at once, and the stand is none the worse.
void Table3_CupCake::increaseDoubleTapCounter() {
    if (isServedCopy) engine::destroy(gameObject());
}

// A copy never stood in a holder, so it frees none.
void Table3_CupCake::onServingAction() {
    isSentToCustomer = false;
    if (isServedCopy) engine::destroy(gameObject());
}

void Table3_CupCake::autoServePowerUpisActive() {
    isAutoServeOn = true;
    isClickable = true;
}

void Table3_CupCake::serveOrderAuto() {
    if (isServedCopy || !isAutoServeOn || !gameObject()->activeInHierarchy()) return;
    if (autoServeRoutine) stopRoutine(autoServeRoutine);
    autoServeRoutine = startRoutine(serveCupCakeAuto());
}

engine::Routine Table3_CupCake::serveCupCakeAuto() {
    co_await engine::wait(kAutoServeDelaySeconds);
    autoServeRoutine = 0;
    serveOrder();
}

// ---- juice ----

bool Table3_Juice::isInHolder() const {
    return settledIn(*this, readyToserveItemHolder.get());
}

engine::GameObject* Table3_Juice::tutorialTapTarget() {
    return isInHolder() && !isSentToCustomer ? gameObject() : nullptr;
}

void Table3_Juice::upgradeItem() {
    unlockNumber = storedUpgradeStep(G::upgradeTable3JuicerMachine);
    servingImage = lookAtLevel(upgradeTableImages, unlockNumber);
    setSpriteNative(gameObject(), lookAtLevel(upgradeImages, unlockNumber));
    findId();
}

void Table3_Juice::findId() {
    // A juice takes no toppings, so name, id and price can all be rebuilt at each call. As
    // serveOrder calls this first, the offer carries the current price.
    orderNames = {G::table3Juice};
    idOfProduct = table3Id(orderNames);
    priceOfServingItem = engine::service<GameEconomy>().PRICE_OF_TABLE_3_JUICE();
}

void Table3_Juice::onTap() {
    tapWithPrompt(*this, G::isTable3DrinkToturial);
}

void Table3_Juice::serveOrder() {
    if (!readyToserveItemHolder) return;
    findId();
    if (auto* hub = table.get()) hub->clickedOnItemForServing(this);
}

void Table3_Juice::increaseDoubleTapCounter() {
    refuseTap(gameObject());
}

// A served juice sets the juicer going again.
void Table3_Juice::onServingAction() {
    isSentToCustomer = false;
    freeHolder(readyToserveItemHolder.get(), *this);
    // The holder is already free at this point, so the juicer starts with room for its next juice.
    if (auto* juicer = maker.get()) juicer->startMaker();
    engine::destroy(gameObject());
}
