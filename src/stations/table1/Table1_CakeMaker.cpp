/*
 * Runs the cake maker: a tap starts a looping cutting animation and a timed run, and when the time
 * is up the cakes are handed out. `upgradeItem` prepares what a run uses, namely the frames, the
 * pace of the cutting and the number of cakes. `isWorking` is set from the start of a run to its
 * end and keeps a second one from overlapping it.
 */
#include "stations/table1/Table1_CakeMaker.h"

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
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/MakerCopies.h"
#include "stations/MakerTimer.h"
#include "stations/UpgradeSteps.h"

void Table1_CakeMaker::onTap() {
    followMakerTapContract();
}

// Read again at each start, so a changed timer counts from the next run on; instant making still
// takes 1 second.
void Table1_CakeMaker::setTime() {
    timeToMake = instantMaking ? 1 : engine::service<GameEconomy>().TIMER_OF_TABLE_1_CAKE_MAKER();
}

void Table1_CakeMaker::startMaker() {
    // A second run during the first would start another timer and hand out cakes twice.
    if (isWorking) return;
    dismissTutorialPrompt();
    setTime();
    playKitchenSound(&SoundManager::itemTapSound);
    isWorking = true;
    // Only one routine id is kept, and the animation never ends by itself, so an old one must be
    // stopped before its id is overwritten.
    stopCutting();
    cuttingRoutine = startRoutine(cakeCuttAnimation());
    const float seconds = float(std::max(0, timeToMake));
    runMakingTimer(timer.get(), timerRing(), seconds, kMakingTimerRest, 0.5f);
    engine::Ref<Table1_CakeMaker> self(this);
    // The completion of this tween, after `seconds`, is what ends the run. The callback tests its
    // Ref first, in case the maker is gone by then.
    engine::tween::scaleTo(gameObject(), 1, seconds).onComplete([self] {
        if (self) self->finishCutting();
    });
}

// An id of 0 means no animation is running, so calling this twice is harmless.
void Table1_CakeMaker::stopCutting() {
    if (cuttingRoutine) stopRoutine(cuttingRoutine);
    cuttingRoutine = 0;
}

void Table1_CakeMaker::finishCutting() {
    isWorking = false;
    // Stopped before the sprite is set below; a running animation could draw a cutting frame over
    // the whole cake.
    stopCutting();
    // The whole cake comes back once the cutting is done, in the look of the bought step.
    if (auto* image = imageOf(gameObject()); image && !upgradeImage.empty())
        image->sprite = lookAtLevel(upgradeImage, unlockNumber);
    playKitchenSound(&SoundManager::fryingCompleteSound);
    handOutCakes();
}

void Table1_CakeMaker::handOutCakes() {
    handOutMakerCopies(*this, copiesToMake);
}

engine::Routine Table1_CakeMaker::cakeCuttAnimation() {
    // Spreads one pass over the whole making time: 6 seconds with 3 frames gives 2 seconds a
    // frame. The fallback avoids dividing by zero.
    const double interval = limmitOfCutting > 0 ? double(timeToMake) / double(limmitOfCutting) : 0.1;
    for (;;) {
        // Steps past the frames of this level's knife (the list keeps the longest level's length) start the
        // cut again instead of showing an empty maker.
        if (counterOfCake >= int(cakeCuttingAnimation.size()) ||
            (counterOfCake > 0 && cakeCuttingAnimation[counterOfCake].empty()))
            counterOfCake = 0;
        if (!cakeCuttingAnimation.empty() && !cakeCuttingAnimation[counterOfCake].empty())
            if (auto* image = imageOf(gameObject())) image->sprite = cakeCuttingAnimation[counterOfCake];
        counterOfCake += 1;
        // A making time of 0 gives an interval of 0; waiting for the next frame still yields, so
        // the endless loop cannot block the game.
        if (interval > 0)
            co_await engine::wait(interval);
        else
            co_await engine::nextFrame();
    }
}

void Table1_CakeMaker::upgradeItem() {
    if (auto* unlockable = station.get())
        applyUnlockCheck(*unlockable, byDefaultUnlock, unlockParticles.get());
    else
        DoActiveItems();
    // Takes the length of the longest set and blanks each entry, so no frame of an earlier step
    // survives behind a shorter set. With sets of 3 and 9 frames, step 0 fills 3 and leaves 6
    // empty, and the animation restarts at the first empty one.
    cakeCuttingAnimation.assign(cake3CuttAnimation.size(), std::string());
    unlockNumber = storedUpgradeStep(GameConstants::upgradeTable1CakeMaker);
    if (auto* image = imageOf(gameObject()); image && !upgradeImage.empty())
        image->sprite = lookAtLevel(upgradeImage, unlockNumber);
    // Steps 0, 1 and 2 make 1, 2 and 3 cakes.
    copiesToMake = unlockNumber + 1;
    if (auto* cake = readyToServeItem.get()) cake->upgradeItem();
    const std::vector<std::string>* frames = &cake1CuttAnimation;
    limmitOfCutting = 3;
    if (unlockNumber >= 2) {
        frames = &cake3CuttAnimation;
        limmitOfCutting = 9;
    } else if (unlockNumber == 1) {
        frames = &cake2CuttAnimation;
        limmitOfCutting = 6;
    }
    for (size_t i = 0; i < frames->size() && i < cakeCuttingAnimation.size(); ++i)
        cakeCuttingAnimation[i] = (*frames)[i];
}

// Hands out the cakes at once, with no timer and without looking at `isWorking`.
void Table1_CakeMaker::serveCakeAuto() {
    handOutCakes();
}
