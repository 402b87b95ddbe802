/*
 * Runs a maker from tap to finished goods. A tap that passes the clickable and idle test reaches
 * startMaker, the hook for concrete makers; runMakingCycle then shows the timer and schedules
 * finishMaking, which clones the template and hands each copy to the maker manager. isWorking
 * spans the whole cycle and keeps a second one from starting.
 */
#include "kitchen/Maker.h"

#include <algorithm>

#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/MakerManager.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/TutorialPrompts.h"
#include "kitchen/UnlockCheck.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Tween.h"

void Maker::autoServePowerUpisActive() {
    if (auto* item = readyToServeItem.get()) item->autoServePowerUpisActive();
}

void Maker::DoActiveItems() {
    applyUnlockCheck(*gameObject(), byDefaultUnlock, unlockParticles.get());
}

engine::GameObject* Maker::timerRing() const {
    engine::GameObject* t = timer.get();
    if (!t) return nullptr;
    // A timer without children serves as its own ring.
    return t->childCount() > 0 ? t->child(0) : t;
}

void Maker::followMakerTapContract() {
    if (!isClickable || isWorking) return;
    playKitchenSound(&SoundManager::itemTapSound);
    startMaker();
}

void Maker::runMakingCycle(int makingSeconds, int instantSeconds) {
    if (isWorking) return;
    dismissTutorialPrompt();
    // The boost is read once, at the start, so switching it on during a cycle does not shorten
    // that cycle.
    timeToMake = instantMaking ? instantSeconds : makingSeconds;
    isWorking = true;
    // A negative making time counts as 0 for both the ring and the delayed call, while timeToMake
    // keeps the raw value.
    const float seconds = float(std::max(0, timeToMake));
    if (auto* t = timer.get()) t->setActive(true);
    if (auto* ring = imageOf(timerRing())) {
        ring->fillAmount = 0;
        engine::tween::fillTo(ring, 1, seconds).setEase(engine::Ease::Linear);
    }
    engine::Ref<Maker> self(this);
    engine::tween::delayedCall(gameObject(), seconds, [self] {
        if (self) self->finishMaking();
    });
}

void Maker::finishMaking() {
    // The state and timer are reset before the checks below, so a maker without a template or
    // manager still becomes idle again.
    isWorking = false;
    if (auto* t = timer.get()) t->setActive(false);
    playKitchenSound(&SoundManager::fryingCompleteSound);
    ReadyToServeItems* original = readyToServeItem.get();
    MakerManager* manager = makerManager.get();
    if (!original || !manager) return;
    for (int i = 0; i < copiesToMake; ++i) {
        engine::GameObject* copy = engine::instantiate(*original->gameObject(), gameObject());
        copy->setWorldPosition(original->gameObject()->worldPosition());
        // The copy starts at half size on the template's spot; the holder that takes it grows it
        // to 1 during the flight.
        copy->localScale = engine::Vec3::one(0.5f);
        copy->setActive(true);
        manager->sendReadyToServeItemOnPosition(copy);
    }
}
