/*
 * Pours one glass at a time through a chain of tween callbacks: fly to the glass, tip over, stream
 * while the liquid rises, then turn upright and report to the maker manager. isWorking is raised
 * when a pour starts and lowered once the pitcher is upright again, so pourInto drops requests in
 * between and does not queue them. The callbacks hold Refs and check them, because the pitcher or
 * the glass may be gone by the time they run. Jug and chatti supply only the tilt, the upgrade key
 * and the manager call.
 */
#include "stations/shared/Table1_Pitcher.h"

#include <algorithm>

#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/MakerManager.h"
#include "kitchen/UnlockCheck.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Tween.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/MakerTimer.h"
#include "stations/UpgradeSteps.h"
#include "stations/shared/Table1_Chatti.h"
#include "stations/shared/Table1_Glass.h"
#include "stations/shared/Table1_Jug.h"

void Table1_Pitcher::upgradeItem() {
    if (auto* unlockable = station.get())
        applyUnlockCheck(*unlockable, byDefaultUnlock, unlockParticles.get());
    unlockNumber = storedUpgradeStep(upgradeKey());
    if (auto* image = imageOf(gameObject()); image && !upgradeImage.empty())
        image->sprite = lookAtLevel(upgradeImage, unlockNumber);
    // One more than the step number: step 0 gives 1, step 2 gives 3.
    copiesToMake = unlockNumber + 1;
    if (unlockNumber >= 2)
        spriteOfPouring = spriteOf2Pouring;
    else if (unlockNumber == 1)
        spriteOfPouring = spriteOf1Pouring;
    else
        spriteOfPouring = spriteOf0Pouring;
}

void Table1_Pitcher::setTime() {
    timeToMake = instantMaking ? 1 : engine::service<GameEconomy>().TIMER_OF_TABLE_1_JUICER_MACHINE();
}

void Table1_Pitcher::placePotOnOriginalPlace() {
    engine::GameObject* self = gameObject();
    // Stops a flight or turn still running, which would otherwise pull against the way home.
    engine::tween::kill(self);
    self->localRotation = 0;
    if (auto* home = originalPosition.get()) engine::tween::moveTo(self, home->worldPosition(), 0.3f);
}

void Table1_Pitcher::pourInto(Table1_Glass* glass, float tilt) {
    // A station the level has not unlocked yet pours nothing.
    if (isWorking || !glass || glass->isFilled || !gameObject()->activeInHierarchy()) return;
    playKitchenSound(&SoundManager::pouringSound);
    isWorking = true;
    // Read anew for each pour, so a changed timer or instantMaking counts from the next glass.
    setTime();
    engine::GameObject* self = gameObject();
    engine::GameObject* spot = glass->positionOfJug.get();
    const engine::Vec2 at = spot ? spot->worldPosition() : glass->gameObject()->worldPosition();
    engine::Ref<Table1_Pitcher> pitcher(this);
    engine::Ref<Table1_Glass> target(glass);
    engine::tween::kill(self);
    engine::tween::moveTo(self, at, 0.3f).setEase(engine::Ease::OutQuad).onComplete([pitcher, target, tilt] {
        if (!pitcher) return;
        engine::tween::rotateTo(pitcher->gameObject(), tilt, 0.1f).onComplete([pitcher, target] {
            if (!pitcher) return;
            if (target)
                pitcher->startStream(target.get());
            else
                pitcher->isWorking = false;
        });
    });
}

void Table1_Pitcher::startStream(Table1_Glass* glass) {
    if (fillCoutine) stopRoutine(fillCoutine);
    fillCoutine = startRoutine(startPouring());
    // The ring and the liquid share this one duration, so they finish together; a negative time
    // counts as 0.
    const float seconds = float(std::max(0, timeToMake));
    runMakingTimer(timer.get(), timerRing(), seconds, 0.8f, kMakingTimerRest);
    engine::GameObject* liquid = glass->liquid();
    engine::Ref<Table1_Pitcher> pitcher(this);
    engine::Ref<Table1_Glass> target(glass);
    auto full = [pitcher, target] {
        if (pitcher && target) pitcher->glassIsFull(target.get());
    };
    if (!liquid) {
        // Without a liquid to animate, a plain delay of the same length ends the pour.
        engine::tween::delayedCall(gameObject(), seconds, full);
        return;
    }
    engine::tween::kill(liquid);
    engine::tween::value(liquid, 0, 1, seconds, [target](float level) {
        if (target) target->setLiquidLevel(level);
    }).onComplete(full);
}

void Table1_Pitcher::glassIsFull(Table1_Glass* glass) {
    if (fillCoutine) stopRoutine(fillCoutine);
    fillCoutine = 0;
    if (auto* stream = pouringImages.get()) stream->setActive(false);
    glass->isFilled = true;
    // isFilled is set first because Table1_Glass::serveOrder does nothing for an unfilled glass.
    glass->serveOrderAuto();
    engine::Ref<Table1_Pitcher> pitcher(this);
    engine::tween::rotateTo(gameObject(), 0, 0.1f).onComplete([pitcher] {
        if (!pitcher) return;
        // Cleared before the report: if the manager answers by sending the pitcher to another
        // glass, pourInto would refuse it while isWorking is true.
        pitcher->isWorking = false;
        pitcher->reportGlassFilled();
    });
}

// The loop has no end of its own; glassIsFull stops the routine. Frames change every 0.1 seconds
// as 0, 1, 0, 1, and with a single sprite the modulus is 1, so it stays on frame 0.
engine::Routine Table1_Pitcher::startPouring() {
    if (auto* stream = pouringImages.get()) stream->setActive(true);
    for (int frame = 0;; ++frame) {
        if (auto* image = imageOf(pouringImages.get()); image && !spriteOfPouring.empty())
            image->sprite = spriteOfPouring[frame % int(std::min<size_t>(2, spriteOfPouring.size()))];
        co_await engine::wait(0.1);
    }
}

void Table1_Jug::jugFillGlass(Table1_Juice* glass) {
    pourInto(glass, kTilt);
}

const std::string& Table1_Jug::upgradeKey() const {
    return GameConstants::upgradeTable1JuicerMachine;
}

void Table1_Jug::reportGlassFilled() {
    if (auto* manager = makerManager.get()) manager->glassFilled();
}

void Table1_Chatti::chattiFillGlass(Table1_LassiGlass* glass) {
    pourInto(glass, kTilt);
}

const std::string& Table1_Chatti::upgradeKey() const {
    return GameConstants::upgradeTable1CakeMaker;
}

// Lassi has its own manager call, which keeps its filled glasses apart from the juice jug's.
void Table1_Chatti::reportGlassFilled() {
    if (auto* manager = makerManager.get()) manager->lassiGlassFilled();
}
