/*
 * Opens and closes the holders by bought step and player progress, places ready items in them and
 * passes toppings on to the item waiting there. Placing an ice cream, pie or juice links it to its
 * holder before the shared placement runs, since those items refuse to be served without that
 * link. The chicken holder works differently: havingChicken marks its occupied places, and each
 * chicken carries the number of its own place, which is what releasePosition needs to free it.
 */
#include "stations/table3/Table3_ReadyToServeItemHolder.h"

#include <algorithm>

#include "kitchen/KitchenVisuals.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/UpgradeSteps.h"
#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_ReadyItems.h"

namespace {

int storedProgress() {
    // Stored progress, 0 when nothing is saved, decides which holders show. The prompts go by
    // levelNumber() instead, which asks the economy service.
    return engine::prefs().getInt(GameConstants::levelNumber, 0);
}

int levelNumber() {
    return engine::service<GameEconomy>().levelNumber;
}

struct LevelPrompt {
    int level;
    const char* id;
};

void sendLevelPrompt(std::initializer_list<LevelPrompt> prompts) {
    for (const LevelPrompt& p : prompts)
        if (p.level == levelNumber()) {
            sendTutorialPrompt(p.id);
            return;
        }
}

} // namespace

void Table3_ReadyToServeItemHolder::openForUse() {
    gameObject()->setActive(true);
    isLocked = false;
    if (!itemInHolder) isFree = true;
}

void Table3_ReadyToServeItemHolder::closeForUse() {
    isLocked = true;
    gameObject()->setActive(false);
}

// ---- ice cream cups ----

bool Table3_Ice_Cream_CupHolder::holds(const ReadyToServeItems& item) const {
    return dynamic_cast<const Table3_Ice_Cream*>(&item) != nullptr;
}

bool Table3_Ice_Cream_CupHolder::takeTopping(Item* topping) {
    if (!dynamic_cast<Table3_IceCreamAdon*>(topping)) return false;
    auto* iceCream = dynamic_cast<Table3_Ice_Cream*>(itemInHolder.get());
    // An empty holder ends here too, as casting a null item gives null. False means the topping
    // was not used and nothing has changed.
    if (!iceCream || iceCream->isAdOnAdded || iceCream->isSentToCustomer || iceCream->isBinned) return false;
    iceCream->addAdon(topping);
    return true;
}

void Table3_Ice_Cream_CupHolder::placeItemOnPosition(ReadyToServeItems* item) {
    itemInHolderObject = item->gameObject();
    if (auto* iceCream = dynamic_cast<Table3_Ice_Cream*>(item)) iceCream->readyToserveItemHolder = this;
    // Replaces any price the item brought along. Toppings add to this value later, so setting it
    // again after a topping would lose that topping's price.
    item->priceOfServingItem = engine::service<GameEconomy>().PRICE_OF_TABLE_3_ICE_CREAM();
    ReadyToServeItemHolder::placeItemOnPosition(item);
    sendLevelPrompt({{46, "T3_C1_Click"}, {51, "T3_C2"}, {59, "T3_C3"}, {65, "T3_C4"}});
}

void Table3_Ice_Cream_CupHolder::upgradeHolders() {
    const int bought = storedUpgradeStep(GameConstants::upgradeTable3IceCreamMaker);
    // Both conditions must hold: a cup with unlockNumber 1 needs step 1 or higher and stored
    // progress of at least 45, so 44 keeps it closed.
    if (bought < unlockNumber || storedProgress() < kShownFromLevel) {
        closeForUse();
        return;
    }
    if (!bowlImages.empty()) {
        setSpriteNative(gameObject(), lookAtLevel(bowlImages, bought));
        if (bowlInChild) setSpriteNative(bowlInChild.get(), lookAtLevel(bowlImages, bought));
    }
    openForUse();
}

// ---- pie holders ----

bool Table3_PieHolder::holds(const ReadyToServeItems& item) const {
    return dynamic_cast<const Table3_Pie*>(&item) != nullptr;
}

bool Table3_PieHolder::takeTopping(Item* topping) {
    auto* pie = dynamic_cast<Table3_Pie*>(itemInHolder.get());
    if (!pie || !dynamic_cast<Table3_PieAdon*>(topping) || pie->isSentToCustomer || pie->isBinned)
        return false;
    // Each kind of topping has a slot of its own. A second cream fails this test, matches neither
    // of the next two and ends in false, while a mango still fits before or after it.
    if (dynamic_cast<Table3_Cream*>(topping) && pie->canAddAdOn1()) {
        pie->adAdon1(topping);
        return true;
    }
    if (dynamic_cast<Table3_PieMango*>(topping) && pie->canAddAdOn2()) {
        pie->adAdon2(topping);
        return true;
    }
    if (dynamic_cast<Table3_PieStrawberry*>(topping) && pie->canAddAdOn3()) {
        pie->adAdon3(topping);
        return true;
    }
    return false;
}

void Table3_PieHolder::placeItemOnPosition(ReadyToServeItems* item) {
    itemInHolderObject = item->gameObject();
    if (auto* pie = dynamic_cast<Table3_Pie*>(item)) pie->readyToserveItemHolder = this;
    item->priceOfServingItem = engine::service<GameEconomy>().PRICE_OF_TABLE_3_PIE();
    ReadyToServeItemHolder::placeItemOnPosition(item);
    sendLevelPrompt({{45, "T3_D1_Click"}, {49, "T3_D2"}, {57, "T3_D3"}, {61, "T3_D4"}});
}

void Table3_PieHolder::upgradeHolders() {
    // The level limit itself still counts as too early here: progress 43 keeps the holder closed
    // and 44 opens it.
    if (storedUpgradeStep(GameConstants::upgradeTable3PieMaker) < unlockNumber ||
        storedProgress() <= kShownAfterLevel) {
        closeForUse();
        return;
    }
    openForUse();
}

// ---- juice holders ----

bool Table3_JuiceHolder::holds(const ReadyToServeItems& item) const {
    return dynamic_cast<const Table3_Juice*>(&item) != nullptr;
}

void Table3_JuiceHolder::placeItemOnPosition(ReadyToServeItems* item) {
    // No price is set here, unlike for ice creams and pies, because the juice fetches its own in
    // findId.
    if (auto* juice = dynamic_cast<Table3_Juice*>(item)) juice->readyToserveItemHolder = this;
    ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table3_JuiceHolder::upgradeHolders() {
    // Juice holders go by the bought step alone, with no limit on progress.
    if (storedUpgradeStep(GameConstants::upgradeTable3JuicerMachine) < unlockNumber) {
        closeForUse();
        return;
    }
    openForUse();
}

// ---- chicken holder ----

bool Table3_ChickenHolder::takeReadyItem(engine::GameObject* readyToServeItem) {
    auto* chicken = readyToServeItem->getComponent<Table3_Chicken>();
    // The free place is checked first because getFreePosition returns a number past the end when
    // all are taken.
    if (!chicken || !isAnyPositionFree()) return false;
    placeItemOnPosition(chicken, getFreePosition());
    return true;
}

// One place per chicken the steamer makes. A place a chicken sits in stays occupied through a refresh: the
// places are re-made around it, never under it.
void Table3_ChickenHolder::upgradeHolders() {
    unlockNumber = storedUpgradeStep(GameConstants::upgradeTable3ChickenSteamer);
    // Step 1 gives two places. If a third is still occupied when the list is re-made, the loop
    // raises the count from 2 to 3 and that chicken keeps its place; an empty third place is
    // dropped. A negative step still leaves one place.
    size_t places = size_t(std::max(0, unlockNumber) + 1);
    for (size_t i = places; i < havingChicken.size(); ++i)
        if (havingChicken[i]) places = i + 1;
    havingChicken.resize(places, false);
}

bool Table3_ChickenHolder::isAnyPositionFree() const {
    return getFreePosition() < int(havingChicken.size());
}

int Table3_ChickenHolder::getFreePosition() const {
    for (size_t i = 0; i < havingChicken.size(); ++i)
        if (!havingChicken[i]) return int(i);
    return int(havingChicken.size());
}

void Table3_ChickenHolder::releasePosition(int positionNumber) {
    // Numbers outside the list are ignored, so releasing a place that no longer exists does
    // nothing.
    if (positionNumber >= 0 && positionNumber < int(havingChicken.size()))
        havingChicken[size_t(positionNumber)] = false;
}

void Table3_ChickenHolder::placeItemOnPosition(Table3_Chicken* item, int positionNumber) {
    if (positionNumber < 0 || positionNumber >= int(havingChicken.size())) return;
    // Marked before the flight begins, so a second chicken sent meanwhile gets another place.
    havingChicken[size_t(positionNumber)] = true;
    engine::GameObject* object = item->gameObject();
    engine::GameObject* holder = gameObject();
    engine::tween::scaleTo(object, 0.8f, reachingTime);
    if (holder->parent()) object->setParent(holder->parent(), true);
    object->localScale = engine::Vec3::one(0.8f);
    // The link and the place number let the chicken give its place back later. The landing
    // callback also compares this link to see whether the chicken still belongs here.
    item->table3_ChickenHolder = this;
    if (auto* sparkle = item->unlockParticles.get()) sparkle->setActive(false);
    item->aquireNumber = positionNumber;
    engine::GameObject* place =
        positionNumber < int(positionOfItem.size()) ? positionOfItem[size_t(positionNumber)].get() : holder;
    engine::Ref<Table3_ChickenHolder> self(this);
    // The callback runs after the flight, when holder or chicken may be gone, so it holds
    // references it can test instead of plain pointers.
    engine::Ref<Table3_Chicken> arriving(item);
    engine::tween::moveTo(object, place ? place->worldPosition() : holder->worldPosition(), reachingTime)
        .onComplete([self, arriving] {
            if (!self || !arriving) return;
            if (levelNumber() == 43) sendTutorialPrompt("T3_B1");
            engine::GameObject* o = arriving->gameObject();
            // A chicken tapped into a soup on its way here has left already.
            if (arriving->table3_ChickenHolder.get() != self.get()) return;
            o->setParent(self->gameObject(), true);
            o->setAsFirstSibling();
            o->localScale = engine::Vec3::one(1);
        });
}
