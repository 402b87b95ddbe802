/*
 * Runs one making cycle at a time. startMaker() sets isWorking and starts the clip, the cutter
 * routine and the timer; a tween of the same length then calls finishMaking(), which stops them
 * and hands out copiesToMake cups. upgradeItem() derives that count from the stored step, so a
 * newly bought step counts only after it has run.
 */
#include "stations/table2/Table2_Vegi_CupMaker.h"

#include <algorithm>

#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/TutorialPrompts.h"
#include "kitchen/UnlockCheck.h"
#include "platform/Animation.h"
#include "platform/Components.h"
#include "platform/Tween.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/MakerCopies.h"
#include "stations/MakerTimer.h"
#include "stations/UpgradeSteps.h"

void Table2_Vegi_CupMaker::onTap() {
    followMakerTapContract();
}

// Instant making still takes 1 second, so the same timer and tween path runs.
void Table2_Vegi_CupMaker::setTime() {
    timeToMake = instantMaking ? 1 : engine::service<GameEconomy>().TIMER_OF_TABLE_2_VEGI_CUP_MAKER();
}

void Table2_Vegi_CupMaker::startMaker() {
    if (isWorking) return;
    isWorking = true;
    dismissTutorialPrompt();
    setTime();
    // A routine left over from before would switch the same image alongside the new one.
    stopCutter();
    if (auto* clip = animation.get()) clip->play();
    cutterRoutine = startRoutine(startCutting());
    playKitchenSound(&SoundManager::machinePressSound);
    const float seconds = float(std::max(0, timeToMake));
    runMakingTimer(timer.get(), timerRing(), seconds, 0.8f, kMakingTimerRest);
    // The maker may be gone when the tween ends, so the callback holds a Ref and tests it.
    engine::Ref<Table2_Vegi_CupMaker> self(this);
    engine::tween::scaleTo(gameObject(), 1, seconds).onComplete([self] {
        if (self) self->finishMaking();
    });
}

void Table2_Vegi_CupMaker::finishMaking() {
    isWorking = false;
    if (auto* clip = animation.get()) clip->stop();
    playKitchenSound(&SoundManager::machinePressSound);
    stopCutter();
    playKitchenSound(&SoundManager::fryingCompleteSound);
    handOutMakerCopies(*this, copiesToMake);
}

void Table2_Vegi_CupMaker::stopCutter() {
    if (cutterRoutine) stopRoutine(cutterRoutine);
    cutterRoutine = 0;
}

engine::Routine Table2_Vegi_CupMaker::startCutting() {
    while (isWorking) {
        if (auto* image = cutterImage.get(); image && !cutterSprite.empty()) image->sprite = cutterSprite[0];
        playKitchenSound(&SoundManager::machinePressSound, 0.8f);
        co_await engine::wait(kCutterFrameSeconds);
        // The making can end during the wait; without this test another frame and sound could
        // follow.
        if (!isWorking) break;
        if (auto* image = cutterImage.get(); image && cutterSprite.size() > 1)
            image->sprite = cutterSprite[1];
        playKitchenSound(&SoundManager::saladMixSound, 0.8f);
        co_await engine::wait(kCutterFrameSeconds);
    }
}

void Table2_Vegi_CupMaker::upgradeItem() {
    if (auto* unlockable = station.get())
        applyUnlockCheck(*unlockable, byDefaultUnlock, unlockParticles.get());
    else
        DoActiveItems();
    unlockNumber = storedUpgradeStep(GameConstants::upgradeTable2VegiCupMaker);
    if (auto* image = imageOf(gameObject()); image && !upgradeImage.empty())
        image->sprite = lookAtLevel(upgradeImage, unlockNumber);
    // Step 0 gives one cup, step 2 gives three.
    copiesToMake = unlockNumber + 1;
    if (auto* cup = readyToServeItem.get()) cup->upgradeItem();
    // The coconuts keep their scene pictures on the first step.
    const std::vector<std::string>* looks = unlockNumber >= 2   ? &cocunut2
                                            : unlockNumber == 1 ? &cocunut1
                                                                : nullptr;
    if (!looks) return;
    // Stops at the shorter list, so coconuts without a matching picture keep theirs.
    for (size_t i = 0; i < cuconuts.size() && i < looks->size(); ++i)
        if (auto* image = cuconuts[i].get()) image->sprite = (*looks)[i];
}

// Hands out a batch outside the cycle: isWorking, the timer and the cutter stay as they are.
void Table2_Vegi_CupMaker::serveCakeAuto() {
    handOutMakerCopies(*this, copiesToMake);
}
