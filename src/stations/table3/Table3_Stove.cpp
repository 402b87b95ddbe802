/*
 * Cooks on plain stoves, fryers and the two-stage soup stove. Plain stoves and fryers attach the
 * item and leave the rest to runCookingCycle, while the soup stove times its own stages: getItem
 * starts the mixture, addAdonInSoup starts the soup with its add-in, and both go through
 * startStage and runStage to a callback that closes the stage. The flags isMixtureAdded,
 * isMixtureCooked and isFree carry the state between these calls, and cooks() reads them to accept
 * first a mixture, then one add-in, then nothing until doFreeStoves.
 */
#include "stations/table3/Table3_Stove.h"

#include <algorithm>

#include "kitchen/CookingItem.h"
#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/Table.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/UpgradeSteps.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_StoveManager.h"

namespace {

// Size at which the timer settles after its pop to 0.8. finishStage restores it too, since a short
// stage can end in the middle of the pop.
constexpr float kRestingTimerScale = 0.7f;

struct LevelPrompt {
    int level;
    const char* id;
    // Key of a preference that must be 1 for the prompt to go out; null means the level alone
    // decides.
    const std::string* onlyWhileFlag = nullptr;
};

void sendCookedPrompt(std::initializer_list<LevelPrompt> prompts) {
    const int level = engine::service<GameEconomy>().levelNumber;
    for (const LevelPrompt& p : prompts) {
        if (p.level != level) continue;
        // A prompt held back by its flag does not end the search, so a later entry for the same
        // level could still be sent.
        if (p.onlyWhileFlag && engine::prefs().getInt(*p.onlyWhileFlag, 0) != 1) continue;
        sendTutorialPrompt(p.id);
        return;
    }
}

GameEconomy& economy() {
    return engine::service<GameEconomy>();
}

// Fades the object's image; without one a tween of the same length still runs, so the timing never
// depends on the art.
engine::TweenHandle fadeBody(engine::GameObject* object, float alpha, float seconds) {
    if (auto* image = imageOf(object))
        return engine::tween::fadeTo(image, alpha, seconds).setEase(engine::Ease::Linear);
    return engine::tween::value(object, 0, 1, seconds, [](float) {});
}

void setAlpha(engine::GameObject* object, float alpha) {
    if (auto* image = imageOf(object)) image->setAlpha(alpha);
}

int storedProgress() {
    return engine::prefs().getInt(GameConstants::levelNumber, 0);
}

} // namespace

// ---- every stove ----

void Table3_Stove::getItem(CookingItem* item) {
    playKitchenSound(&SoundManager::grillingSound);
    item->gameObject()->setParent(gameObject(), true);
    runCookingCycle(item, stoveManager.get());
}

void Table3_Stove::onTimerLook(int phase) {
    engine::GameObject* t = timer.get();
    // The changing picture is the timer's second child, so two children are needed. A phase with
    // no image of its own keeps the sprite already shown.
    if (!t || t->childCount() < 2 || phase >= int(counterChild1Images.size())) return;
    if (auto* image = imageOf(t->child(1))) image->sprite = counterChild1Images[phase];
}

int Table3_Stove::levelNumber() const {
    if (auto* manager = stoveManager.get())
        if (auto* table = manager->table.get()) return table->levelNumber;
    // Level 0 stands for a stove that is not linked to a manager and table.
    return 0;
}

// ---- fryers ----

void Table3_Fryer::getItem(CookingItem* item) {
    playKitchenSound(&SoundManager::boilingSound);
    engine::GameObject* body = item->gameObject();
    if (auto* holder = parentOfITem.get()) body->setParent(holder, true);
    // The steam and the timer draw over the food.
    for (auto& s : smoke)
        if (s) s->setAsLastSibling();
    if (auto* t = timer.get()) t->setAsLastSibling();
    runCookingCycle(item, stoveManager.get());
}

void Table3_Fryer::playTutorial() {
    sendCookedPrompt({{41, "T3_A1"}, {48, "T3_A2"}, {55, "T3_A3"}});
}

void Table3_Fryer::applyLevel(const std::string& key, const std::vector<std::string>& fryerLooks,
                              const std::vector<std::string>& oilLooks) {
    // For an empanada fryer this step also sets how many plates one empanada fills: step 2 allows
    // up to three, if that many are free.
    unlockedNumber = storedUpgradeStep(key);
    isLocked = false;
    if (auto* oil = oilLayer.get(); oil && !oilLooks.empty())
        setSpriteNative(oil, lookAtLevel(oilLooks, unlockedNumber));
    if (!fryerLooks.empty()) setSpriteNative(gameObject(), lookAtLevel(fryerLooks, unlockedNumber));
    isTutorialLevel = levelNumber() == kTutorialLevel;
}

void Table3_Fryer::setFryerTimes(int cookSeconds, int burnSeconds) {
    // Instant cooking removes the cooking time only; the burn time keeps its full length.
    timeOfStoveForCook = isInstantCook ? 0 : float(cookSeconds);
    timeOfStoveForBurn = float(burnSeconds);
}

bool Table3_EmpanadaFryer::cooks(const CookingItem& item) const {
    return dynamic_cast<const Table3_Empanada*>(&item) != nullptr;
}

void Table3_EmpanadaFryer::setTimes() {
    setFryerTimes(economy().TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER(),
                  economy().TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER());
}

void Table3_EmpanadaFryer::upgradeItems() {
    applyLevel(GameConstants::unlockTable3EmpanadaFryers, fryerImages, oilLayerSprites);
}

void Table3_FishFryer::setTimes() {
    setFryerTimes(economy().TIMER_OF_COOKING_TABLE_3_FISH_FRYER(),
                  economy().TIMER_OF_BURNING_TABLE_3_FISH_FRYER());
}

void Table3_FishFryer::upgradeItems() {
    // The second list goes onto the oil layer, so lightImages serves here as the oil's looks.
    applyLevel(GameConstants::unlockTable3FishFryers, upgradeImages, lightImages);
}

// ---- soup stove ----

// A mixture goes onto an empty stove; an add-in into a mixture that has cooked. The stove stays "free"
// through the first stage, so its state, not "free" alone, says what it takes.
bool Table3_SoupStove::cooks(const CookingItem& item) const {
    // An empty stove takes a mixture and no add-in. While the mixture cooks it takes neither, and
    // once that is done it takes an add-in only.
    if (dynamic_cast<const Table3_Soup*>(&item)) return !isMixtureAdded;
    const bool addIn = dynamic_cast<const Table3_Corn*>(&item) || dynamic_cast<const Table3_Tomato*>(&item) ||
                       dynamic_cast<const Table3_Chicken*>(&item);
    return addIn && canAdOnAdded();
}

bool Table3_SoupStove::canAdOnAdded() const {
    // isFree goes false as soon as an add-in lands, which is what turns a second one away.
    return isFree && !isLocked && isMixtureAdded && isMixtureCooked && itemOnStove;
}

void Table3_SoupStove::setTimes() {
    timeOfStoveForCook = isInstantCook ? 0 : float(economy().TIMER_OF_COOKING_TABLE_3_SOUP_STOVE());
    timeOfStoveForBurn = float(economy().TIMER_OF_BURNING_TABLE_3_SOUP_STOVE());
}

void Table3_SoupStove::upgradeItems() {
    // On a fryer unlockedNumber is the bought step, but here it is the step this stove requires
    // and is never overwritten: a stove with 2 stays hidden at step 1.
    const bool bought = storedUpgradeStep(GameConstants::unlockTable3SoupStoves) >= unlockedNumber;
    const bool open = bought && storedProgress() > kShownAfterLevel;
    isLocked = !open;
    if (open) isFree = true;
    if (auto* lock = lockOfStove.get()) lock->setActive(false);
    gameObject()->setActive(open);
}

void Table3_SoupStove::playTutorial() {
    sendCookedPrompt(
        {{43, "T3_B1", &GameConstants::table3ChickenClickToturial}, {53, "T3_B2"}, {63, "T3_B3"}});
}

void Table3_SoupStove::doFreeStoves() {
    // If this flag stayed set, cooks() would refuse the next mixture on an empty stove.
    isMixtureAdded = false;
    isMixtureCooked = false;
    Stove::doFreeStoves();
}

void Table3_SoupStove::getItem(CookingItem* soup) {
    // The times are read again at the start of each stage, so a change to instant cooking counts
    // from the next stage on.
    setTimes();
    playKitchenSound(&SoundManager::juiceMakingSound);
    engine::GameObject* body = soup->gameObject();
    itemOnStove = body;
    // isFree is left alone here, as the add-in test needs it to be true; this flag is what keeps a
    // second mixture off the stove.
    isMixtureAdded = true;
    soup->occupiesStove = this;
    moveToPlace(body, positionOfItem.get());
    if (auto* holder = parent.get()) body->setParent(holder, true);
    for (auto& s : smoke)
        if (s) s->setAsLastSibling();
    if (auto* t = timer.get()) t->setAsLastSibling();

    startStage(soup, &Table3_SoupStove::mixtureCooked);
}

void Table3_SoupStove::addAdonInSoup(CookingItem* adOn) {
    CookingItem* soup = itemOnStove ? itemOnStove->getComponent<CookingItem>() : nullptr;
    // Returns before anything has changed, so an add-in without a soup keeps its holder place.
    // Only presence is tested here; whether the mixture is ready is for canAdOnAdded to answer.
    if (!soup || !adOn) return;
    setTimes();
    playKitchenSound(&SoundManager::boilingSound);
    isFree = false;
    // Only a chicken comes out of a holder place; corn and tomato come from the shelf.
    if (auto* chicken = dynamic_cast<Table3_Chicken*>(adOn)) chicken->releaseHolder();
    engine::GameObject* body = soup->gameObject();
    // The add-in brings the looks of the finished dish: image 0 for the raw body, image 1 for the
    // cooked layer over it. With fewer than two, the mixture's own images stay.
    if (adOn->imagesTransforamtion.size() > 1) {
        if (auto* image = imageOf(body)) image->sprite = adOn->imagesTransforamtion[0];
        if (auto* image = imageOf(soup->cookedLayer())) image->sprite = adOn->imagesTransforamtion[1];
    }
    // The first stage ended with the body faded out and the cooked layer faded in. Both go back to
    // their starting values, or the second stage would have nothing to fade.
    setAlpha(body, 1);
    setAlpha(soup->cookedLayer(), 0);
    soup->itemInPlateImage = adOn->itemInPlateImage;
    engine::GameObject* addIn = adOn->gameObject();
    // Stops a chicken that is still flying to its holder, which would otherwise be pulled away
    // from the stove.
    engine::tween::kill(addIn);
    moveToPlace(addIn, positionOfItem.get());
    addIn->setParent(body, true);
    addIn->localScale = engine::Vec3::one(1);
    // The add-in stays on as a hidden child of the soup; only the swapped images show which dish
    // it became.
    addIn->setActive(false);
    adOn->occupiesStove = this;
    adOn->isClickable = false;

    startStage(soup, &Table3_SoupStove::soupCooked);
}

// Each stage starts with the soup's little pop and then cooks for the stove's time.
void Table3_SoupStove::startStage(CookingItem* soup,
                                  void (Table3_SoupStove::*done)(engine::Ref<CookingItem>)) {
    // Soup or stove may be gone by the time a tween ends, so each callback tests its references
    // before going on.
    engine::Ref<Table3_SoupStove> self(this);
    engine::Ref<CookingItem> cooking(soup);
    engine::tween::scaleTo(soup->gameObject(), 1.1f, 0.1f).onComplete([self, cooking, done] {
        if (!self || !cooking) return;
        if (auto* ring = imageOf(self->timerRing())) ring->fillAmount = 0;
        engine::tween::scaleTo(cooking->gameObject(), self->scaleOfItem, 0.1f)
            .onComplete([self, cooking, done] {
                if (!self || !cooking) return;
                self->runStage(cooking.get(), [self, cooking, done] {
                    if (self) (self.get()->*done)(cooking);
                });
            });
    });
}

// The timer and fade steps of one stage: the ring fills over the cooking time while the next look fades in.
void Table3_SoupStove::runStage(CookingItem* soup, std::function<void()> done) {
    const float cookSeconds = std::max(0.0f, timeOfStoveForCook);
    if (auto* image = imageOf(timer.get()); image && !counterImages.empty()) image->sprite = counterImages[0];
    if (auto* image = imageOf(timerRing()); image && !counterChildImages.empty())
        image->sprite = counterChildImages[0];
    onTimerLook(0);
    engine::Ref<Table3_SoupStove> self(this);
    if (engine::GameObject* t = timer.get()) {
        t->setActive(true);
        engine::tween::scaleTo(t, 0.8f, 0.2f).onComplete([self, cookSeconds] {
            if (!self || !self->timer) return;
            engine::tween::scaleTo(self->timer.get(), kRestingTimerScale, 0.2f)
                .onComplete([self, cookSeconds] {
                    if (!self) return;
                    if (auto* ring = imageOf(self->timerRing()))
                        engine::tween::fillTo(ring, 1, cookSeconds).setEase(engine::Ease::Linear);
                });
        });
    }
    if (smoke.size() > 0 && smoke[0]) smoke[0]->setActive(true);
    if (smoke.size() > 1 && smoke[1]) smoke[1]->setActive(false);
    // The cooked look is complete one second early, and the max keeps short stages from getting a
    // negative length. With 5 s of cooking it is fully there at 4 s and the body is gone at 5 s.
    if (auto* layer = soup->cookedLayer()) fadeBody(layer, 1, std::max(0.0f, cookSeconds - 1));
    // The end of this fade ends the stage, not the ring. The ring starts only after the timer's
    // 0.4 s pop, so in a 5 s stage it is still filling when finishStage stops it.
    fadeBody(soup->gameObject(), 0, cookSeconds).onComplete(std::move(done));
}

void Table3_SoupStove::finishStage() {
    hasDoneCook = true;
    if (auto* ring = timerRing()) engine::tween::kill(ring);
    if (auto* t = timer.get()) {
        // Also stops a pop that is still running, whose callback would start filling the ring of a
        // finished stage.
        engine::tween::kill(t);
        t->setActive(false);
        t->localScale = engine::Vec3::one(kRestingTimerScale);
    }
    playTutorial();
    playKitchenSound(&SoundManager::itemCookSound);
}

// A mixture never burns: once cooked it waits, still free, for its add-in.
void Table3_SoupStove::mixtureCooked(engine::Ref<CookingItem> soup) {
    finishStage();
    // Opens the stove for an add-in, but only if the soup that finished is still the one standing
    // on it.
    if (soup && itemOnStove.get() == soup->gameObject()) isMixtureCooked = true;
}

// Nor does a finished soup: it waits for a bowl.
void Table3_SoupStove::soupCooked(engine::Ref<CookingItem> soup) {
    finishStage();
    if (!soup || itemOnStove.get() != soup->gameObject()) return;
    soup->isCooked = true;
    playOwnAnimation(soup->gameObject());
}
