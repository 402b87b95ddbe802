/*
 * Cooks and burns one item as a chain of tweens, where the end of one tween starts the next step.
 * runCookingCycle sets the item down with a bounce, startCooking fades the raw picture out, cooked
 * marks the food done and may start the burn countdown, and burnt ends the chain. The tweens are
 * the only clock, so pausing those of cycleTargets pauses the whole cycle. Food can leave while a
 * step is pending, so later steps compare itemOnStove with their own item before changing it.
 * doFreeStoves cuts the chain and empties the stove.
 */
#include "kitchen/Stove.h"

#include <algorithm>

#include "kitchen/CookingItem.h"
#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/StoveManager.h"
#include "kitchen/TutorialPrompts.h"
#include "kitchen/UnlockCheck.h"
#include "platform/Comfort.h"
#include "platform/Components.h"
#include "platform/Tween.h"
#include "state/AchievmentAndMissionHandler.h"
#include "state/GameEconomy.h"

namespace {

constexpr float kRestingTimerScale = 0.7f;

// Fades the object's image; an object without one still gets a tween of the same length, so the cycle's
// timing never depends on the art.
engine::TweenHandle fadeBody(engine::GameObject* object, float alpha, float seconds) {
    if (auto* image = imageOf(object))
        return engine::tween::fadeTo(image, alpha, seconds).setEase(engine::Ease::Linear);
    return engine::tween::value(object, 0, 1, seconds, [](float) {});
}

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

} // namespace

engine::GameObject* Stove::timerRing() const {
    engine::GameObject* t = timer.get();
    return t && t->childCount() > 0 ? t->child(0) : nullptr;
}

// The stove's own object is listed because a timer without a ring runs its burn countdown as a
// delayed call on it; left out, food would go on burning during a pause.
std::vector<engine::GameObject*> Stove::cycleTargets() const {
    std::vector<engine::GameObject*> targets;
    if (auto* item = itemOnStove.get()) {
        targets.push_back(item);
        if (item->childCount() > 0) targets.push_back(item->child(0));
    }
    if (auto* t = timer.get()) targets.push_back(t);
    if (auto* ring = timerRing()) targets.push_back(ring);
    targets.push_back(gameObject());
    return targets;
}

void Stove::disableSmoke() {
    for (auto& s : smoke)
        show(s, false);
}

void Stove::stopGame() {
    for (auto* target : cycleTargets())
        engine::tween::pause(target);
}

// Resuming plays the paused tweens on from where they stopped; rewinding them would restart a half-cooked
// item and leave the whole cycle parked for good.
void Stove::resumeGame() {
    for (auto* target : cycleTargets())
        engine::tween::play(target);
}

void Stove::DoActiveItems() {
    applyUnlockCheck(*gameObject(), byDefaultUnlock, unlockParticles.get());
}

void Stove::foodBurnt() {
    AchievmentAndMissionHandler::FOOD_ON_FIRE(1);
}

// itemOnStove is cleared last, since the tweens of the item and its first child are reached
// through it. The item itself is not destroyed here.
void Stove::doFreeStoves() {
    hasDoneCook = false;
    isFree = true;
    if (auto* ring = timerRing()) engine::tween::kill(ring);
    if (auto* t = timer.get()) {
        engine::tween::kill(t);
        t->setActive(false);
        t->localScale = engine::Vec3::one(kRestingTimerScale);
    }
    engine::tween::kill(gameObject());
    disableSmoke();
    if (auto* item = itemOnStove.get()) {
        engine::tween::kill(item);
        if (item->childCount() > 0) engine::tween::kill(item->child(0));
    }
    itemOnStove = nullptr;
}

// A list too short for the phase leaves the picture as it is: with one entry in counterImages,
// phase 1 keeps the cooking look.
void Stove::setTimerLook(int phase) {
    auto pick = [phase](const std::vector<std::string>& looks) -> const std::string* {
        return phase < int(looks.size()) ? &looks[phase] : nullptr;
    };
    if (auto* image = imageOf(timer.get()); image && pick(counterImages))
        image->sprite = *pick(counterImages);
    if (auto* image = imageOf(timerRing()); image && pick(counterChildImages))
        image->sprite = *pick(counterChildImages);
    onTimerLook(phase);
}

// Reads the times first because startCooking uses them, and gives up isFree before the bounce so
// the stove already counts as taken. The bounce is two tweens of 0.1 s, so cooking starts 0.2 s
// after the item lands.
void Stove::runCookingCycle(CookingItem* item, StoveManager* stoveManager) {
    setTimes();
    engine::GameObject* body = item->gameObject();
    itemOnStove = body;
    isFree = false;
    item->occupiesStove = this;
    moveToPlace(body, positionOfItem.get());
    setTimerLook(0);

    engine::Ref<Stove> self(this);
    engine::Ref<CookingItem> cooking(item);
    engine::Ref<StoveManager> manager(stoveManager);
    engine::tween::scaleTo(body, 1.1f, 0.1f).onComplete([self, cooking, manager] {
        if (!self || !cooking) return;
        if (auto* ring = imageOf(self->timerRing())) ring->fillAmount = 0;
        engine::tween::scaleTo(cooking->gameObject(), self->scaleOfItem, 0.1f)
            .onComplete([self, cooking, manager] {
                if (self && cooking) self->startCooking(cooking.get(), manager.get());
            });
    });
}

void Stove::startCooking(CookingItem* item, StoveManager* stoveManager) {
    const float cookSeconds = std::max(0.0f, timeOfStoveForCook);
    engine::Ref<Stove> self(this);
    engine::Ref<CookingItem> cooking(item);
    engine::Ref<StoveManager> manager(stoveManager);

    // The timer's pop takes 0.4 s before the ring starts filling, while the fade below starts at
    // once. With 5 s of cooking the ring has filled for 4.6 s when cooked() stops it; the fade
    // decides when food is done.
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
    if (smoke.size() > 0) show(smoke[0], true);
    if (smoke.size() > 1) show(smoke[1], false);

    // The cooked layer is fully visible a second before the raw picture is gone: 5 s of cooking
    // gives it 4 s. At one second or less it shows at once.
    if (auto* layer = item->cookedLayer()) fadeBody(layer, 1, std::max(0.0f, cookSeconds - 1));
    fadeBody(item->gameObject(), 0, cookSeconds).onComplete([self, cooking, manager] {
        if (self && cooking) self->cooked(cooking.get(), manager.get());
    });
}

// The no-burn and tutorial flags are read once, at this moment; setting one later does not by
// itself stop a countdown already running.
void Stove::cooked(CookingItem* item, StoveManager* stoveManager) {
    if (itemOnStove.get() == item->gameObject()) onCooked(item);
    hasDoneCook = true;
    if (auto* ring = timerRing()) engine::tween::kill(ring);
    if (auto* t = timer.get()) {
        engine::tween::kill(t);
        t->setActive(false);
    }
    playTutorial();
    playKitchenSound(&SoundManager::itemCookSound);
    // Compared afresh, because onCooked and playTutorial are overridable and may have moved the
    // food off the stove.
    const bool stillHere = itemOnStove.get() == item->gameObject();
    if (stillHere) {
        item->isCooked = true;
        playOwnAnimation(item->gameObject());
    }
    // Food the tutorial is pointing at waits for its tap: a lesson never ends in smoke.
    if (isTutorialLevel || noBurnMode || !stillHere || tutorialPointsAt(gameObject())) return;

    setTimerLook(1);
    engine::Ref<Stove> self(this);
    engine::Ref<CookingItem> cooking(item);
    engine::Ref<StoveManager> manager(stoveManager);
    // With a timer, burning comes 0.1 s after the countdown, once the timer has shrunk; food taken
    // in that gap is caught by the check in burnt.
    auto burnCountdownOver = [self, cooking, manager] {
        if (!self) return;
        auto finish = [self, cooking, manager] {
            if (!self) return;
            if (self->timer) self->timer->setActive(false);
            if (cooking) self->burnt(cooking.get(), manager.get());
        };
        if (self->timer)
            engine::tween::scaleTo(self->timer.get(), kRestingTimerScale, 0.1f).onComplete(finish);
        else
            finish();
    };
    const float burnSeconds = std::max(0.0f, timeOfStoveForBurn);
    // A ring implies a timer, so timer is used without a test here. The ring's fill is itself the
    // countdown.
    if (auto* ring = imageOf(timerRing())) {
        ring->fillAmount = 0;
        timer->setActive(true);
        engine::tween::fillTo(ring, 1, burnSeconds)
            .setEase(engine::Ease::Linear)
            .onComplete(burnCountdownOver);
    } else {
        engine::tween::delayedCall(gameObject(), burnSeconds, burnCountdownOver);
    }
}

void Stove::burnt(CookingItem* item, StoveManager* stoveManager) {
    if (itemOnStove.get() != item->gameObject()) return;
    if (smoke.size() > 1) show(smoke[1], true);
    if (smoke.size() > 2) show(smoke[2], true);
    engine::vibrate(80);
    if (smoke.size() > 0) show(smoke[0], false);
    // Items whose cooked layer has an image need at least three entries in this list.
    if (auto* layer = imageOf(item->cookedLayer())) layer->sprite = item->imagesTransforamtion[2];
    item->isCooked = false;
    item->isBurnt = true;
    foodBurnt();
    if (stoveManager) stoveManager->itemIsBurnt(GameEconomy::burnStatusNumber);
}

engine::GameObject* Stove::tutorialTapTarget() {
    engine::GameObject* food = itemOnStove.get();
    auto* item = food ? food->getComponent<CookingItem>() : nullptr;
    return item && item->isCooked && !item->isBurnt && food->activeInHierarchy() ? food : nullptr;
}
