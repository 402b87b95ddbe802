/*
 * Runs the third kitchen's four makers through a shared cycle: set the time, mark the maker as
 * working, let a tween or delayed call carry the time, then clone a template once per copy and
 * send the clones to the maker manager. The ice cream maker, pie maker and steamer time themselves
 * with runMaking, the juicer with the fill of its jar. isWorking blocks a second start until the
 * finish method clears it. Each upgradeItem reads the stored step, which sets the looks and the
 * number of copies.
 */
#include "stations/table3/Table3_Makers.h"

#include <algorithm>

#include "kitchen/CookingItem.h"
#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/MakerManager.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/TutorialPrompts.h"
#include "kitchen/UnlockCheck.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/MakerTimer.h"
#include "stations/UpgradeSteps.h"

namespace {

using G = GameConstants;

GameEconomy& economy() {
    return engine::service<GameEconomy>();
}

// The third kitchen's makers finish at once under instant making.
int makingSeconds(bool instant, int seconds) {
    // A negative time counts as zero: 5 gives 5, -3 gives 0, and instant making gives 0 whatever
    // the time is.
    return instant ? 0 : std::max(0, seconds);
}

// A maker's own scale tween carries the making time; its end ends the making (a 0 s tween completes too).
template <class MakerKind> void runMaking(MakerKind* maker, void (MakerKind::*finish)()) {
    // Reads timeToMake, so setTime has to run before this in every startMaker.
    const float seconds = float(maker->timeToMake);
    runMakingTimer(maker->timer.get(), maker->timerRing(), seconds, 0.8f, kMakingTimerRest);
    engine::Ref<MakerKind> self(maker);
    // The finish method is reached only through this completion, so isWorking stays set until the
    // tween ends. The Ref is tested first because the maker may be gone by then.
    engine::tween::scaleTo(maker->gameObject(), 1, seconds).onComplete([self, finish] {
        if (self) (self.get()->*finish)();
    });
}

// A copy of the template at its place, under the maker, at half size.
engine::GameObject* copyOfTemplate(Maker& maker, engine::GameObject* from) {
    engine::GameObject* copy = engine::instantiate(*from, maker.gameObject());
    // The copy's parent is the maker, which need not be the template's parent, so the place is set
    // in world coordinates and not copied as a local position.
    copy->setWorldPosition(from->worldPosition());
    copy->localScale = engine::Vec3::one(0.5f);
    if (auto* image = imageOf(copy)) {
        image->enabled = true;
        image->tapTarget = true;
        image->setNativeSize();
    }
    // The template may be hidden when it is cloned: the ice cream maker hides it just before the
    // handout and the pie maker when the making starts. The copy therefore has to be switched on
    // itself.
    copy->setActive(true);
    return copy;
}

} // namespace

// ---- ice cream maker ----

void Table3_Ice_Cream_Maker::onTap() {
    followMakerTapContract();
}

void Table3_Ice_Cream_Maker::setTime() {
    timeToMake = makingSeconds(instantMaking, economy().TIMER_OF_TABLE_3_ICE_CREAM_MAKER());
}

void Table3_Ice_Cream_Maker::startMaker() {
    // A second start during the making would run a second timer and hand out a second batch.
    if (isWorking) return;
    dismissTutorialPrompt();
    setTime();
    playKitchenSound(&SoundManager::ovenDoorCloseSound);
    playKitchenSound(&SoundManager::ovenSound);
    if (auto* light = lightInMAker.get()) light->setActive(true);
    // Set before runMaking, so that if a 0 s making ends right away, the cleared flag is not
    // overwritten afterwards.
    isWorking = true;
    runMaking(this, &Table3_Ice_Cream_Maker::finishMaking);
}

void Table3_Ice_Cream_Maker::finishMaking() {
    isWorking = false;
    if (auto* light = lightInMAker.get()) light->setActive(false);
    playKitchenSound(&SoundManager::ovenDoorOpenSound);
    // Only the template is hidden; the copies made next switch themselves on.
    if (auto* iceCream = readyToServeItem.get()) iceCream->gameObject()->setActive(false);
    playKitchenSound(&SoundManager::fryingCompleteSound);
    handOutCopies();
}

void Table3_Ice_Cream_Maker::handOutCopies() {
    ReadyToServeItems* original = readyToServeItem.get();
    MakerManager* manager = makerManager.get();
    // Without a template or a manager nothing is handed out, yet the maker still goes back to
    // idle.
    if (!original || !manager) return;
    for (int i = 0; i < copiesToMake; ++i)
        manager->sendReadyToServeItemOnPosition(copyOfTemplate(*this, original->gameObject()));
}

void Table3_Ice_Cream_Maker::upgradeItem() {
    DoActiveItems();
    unlockNumber = storedUpgradeStep(G::upgradeTable3IceCreamMaker);
    if (auto* light = imageOf(lightInMAker.get()); light && !lights.empty())
        light->sprite = lookAtLevel(lights, unlockNumber);
    if (!upgradeImage.empty()) setSpriteNative(gameObject(), lookAtLevel(upgradeImage, unlockNumber));
    // Step 0 makes one copy and step 2 makes three.
    copiesToMake = unlockNumber + 1;
    if (auto* iceCream = readyToServeItem.get()) iceCream->upgradeItem();
}

// Hands out a batch at once, without the timer, the sounds or a change to isWorking, so a making
// in progress carries on and still delivers its own copies.
void Table3_Ice_Cream_Maker::serveCakeAuto() {
    handOutCopies();
}

// ---- pie maker ----

void Table3_Pie_Maker::onTap() {
    followMakerTapContract();
}

void Table3_Pie_Maker::setTime() {
    timeToMake = makingSeconds(instantMaking, economy().TIMER_OF_TABLE_3_PIE_MAKER());
}

void Table3_Pie_Maker::startMaker() {
    if (isWorking) return;
    dismissTutorialPrompt();
    // The pie template disappears for the whole making, while the ice cream template is hidden
    // only at its end.
    if (auto* pie = readyToServeItem.get()) pie->gameObject()->setActive(false);
    setTime();
    playKitchenSound(&SoundManager::ovenSound);
    isWorking = true;
    runMaking(this, &Table3_Pie_Maker::finishMaking);
}

void Table3_Pie_Maker::finishMaking() {
    isWorking = false;
    playKitchenSound(&SoundManager::fryingCompleteSound);
    handOutCopies();
}

void Table3_Pie_Maker::handOutCopies() {
    ReadyToServeItems* original = readyToServeItem.get();
    MakerManager* manager = makerManager.get();
    if (!original || !manager) return;
    for (int i = 0; i < copiesToMake; ++i) {
        engine::GameObject* copy = copyOfTemplate(*this, original->gameObject());
        setSpriteNative(copy, original->servingImage);
        // The template is itself a ReadyToServeItems, so its clone has that component too and the
        // result is used without a null test.
        if (auto* sparkle = copy->getComponent<ReadyToServeItems>()->unlockParticles.get())
            sparkle->setActive(false);
        // Sent last, so the holder receives a copy that already has its serving look and no
        // sparkle.
        manager->sendReadyToServeItemOnPosition(copy);
    }
}

void Table3_Pie_Maker::upgradeItem() {
    DoActiveItems();
    unlockNumber = storedUpgradeStep(G::upgradeTable3PieMaker);
    copiesToMake = unlockNumber + 1;
    if (auto* pie = readyToServeItem.get()) pie->upgradeItem();
}

void Table3_Pie_Maker::serveCakeAuto() {
    handOutCopies();
}

// ---- juicer ----

void Table3_Juicer::setTime() {
    timeToMake = makingSeconds(instantMaking, economy().TIMER_OF_TABLE_3_JUICER());
}

void Table3_Juicer::startMaker() {
    // The juicer starts without a tap, so the lock is checked here and not left to a tap handler.
    if (isWorking || isLocked) return;
    setTime();
    playKitchenSound(&SoundManager::juiceMakingSound);
    isWorking = true;
    const float seconds = float(timeToMake);
    runMakingTimer(timer.get(), timerRing(), seconds, 0.8f, kMakingTimerRest);
    // The juice in the juicer's jar fills up meanwhile; its end ends the making.
    ReadyToServeItems* original = readyToServeItem.get();
    engine::Ref<Table3_Juicer> self(this);
    // Both branches below share this callback and only one of them runs, so each making finishes
    // once.
    auto done = [self] {
        if (self) self->finishMaking();
    };
    if (auto* jar = original ? imageOf(original->gameObject()) : nullptr) {
        // The fill restarts from empty each time. With linear easing the level shows the elapsed
        // share: a 6 s making is half full after 3 s.
        jar->fillAmount = 0;
        engine::tween::fillTo(jar, 1, seconds).setEase(engine::Ease::Linear).onComplete(done);
    } else {
        // Without a jar image there is nothing to fill, so a delayed call of the same length ends
        // the making.
        engine::tween::delayedCall(gameObject(), seconds, done);
    }
}

void Table3_Juicer::finishMaking() {
    playKitchenSound(&SoundManager::fryingCompleteSound);
    ReadyToServeItems* original = readyToServeItem.get();
    MakerManager* manager = makerManager.get();
    if (original && manager)
        for (int i = 0; i < copiesToMake; ++i) {
            engine::GameObject* copy = copyOfTemplate(*this, original->gameObject());
            setSpriteNative(copy, original->servingImage);
            // The copy is cloned from the jar whose fill amount the tween drives, so a full glass
            // is set explicitly.
            if (auto* image = imageOf(copy)) image->fillAmount = 1;
            manager->sendReadyToServeItemOnPosition(copy);
        }
    // Cleared after the handout, so a startMaker call that arrives while copies are being sent
    // returns at its isWorking check.
    isWorking = false;
}

// The juice station is one of the objects levels unlock; once the kitchen is open for a level the juicer
// starts by itself, once, and after that with every juice served.
void Table3_Juicer::upgradeItem() {
    // Without a station the lock keeps its earlier value.
    if (auto* unlockable = station.get())
        isLocked = !applyUnlockCheck(*unlockable, byDefaultUnlock, unlockParticles.get());
    unlockNumber = storedUpgradeStep(G::upgradeTable3JuicerMachine);
    if (!upgradeImage.empty()) setSpriteNative(gameObject(), lookAtLevel(upgradeImage, unlockNumber));
    copiesToMake = unlockNumber + 1;
    if (auto* juice = readyToServeItem.get()) juice->upgradeItem();
    // Comes last because startMaker checks isLocked and the handout uses copiesToMake, both
    // settled above. A locked juicer leaves hasStartedOnce false, so the refresh that finds it
    // unlocked can still start it.
    if (!hasStartedOnce && !isLocked) {
        hasStartedOnce = true;
        startMaker();
    }
}

// ---- chicken steamer ----

void Table3_Steamer::onTap() {
    followMakerTapContract();
}

void Table3_Steamer::setTime() {
    timeToMake = makingSeconds(instantMaking, economy().TIMER_OF_TABLE_3_CHICKEN_STEAMER());
}

void Table3_Steamer::startMaker() {
    if (engine::service<GameEconomy>().levelNumber == 43 &&
        engine::prefs().getInt(G::table3SteamerClickToturial, 0) == 1) {
        dismissTutorialPrompt();
        sendTutorialPrompt("T3_B1");
    }
    if (isWorking || isLocked) return;
    setTime();
    playKitchenSound(&SoundManager::steamerSound);
    isWorking = true;
    // An earlier cutting routine may still be running; two at once would both turn the cutter and
    // change the window's picture.
    stopCutting();
    cuttingAnimation = startRoutine(startCutting());
    runMaking(this, &Table3_Steamer::finishSteaming);
}

// An id of 0 means that no routine is held, so a repeated call does nothing.
void Table3_Steamer::stopCutting() {
    if (cuttingAnimation) stopRoutine(cuttingAnimation);
    cuttingAnimation = 0;
}

void Table3_Steamer::finishSteaming() {
    playKitchenSound(&SoundManager::fryingCompleteSound);
    // The routine has to stop before the cutter's tween is killed, or it could begin another swing
    // after the reset.
    stopCutting();
    if (auto* cutter = cutterImage.get()) {
        // A swing outlives the routine that began it, so it is killed before the rotation is put
        // back to 0.
        engine::tween::kill(cutter);
        cutter->localRotation = 0;
    }
    CookingItem* original = chicken.get();
    MakerManager* manager = makerManager.get();
    if (original && manager) {
        // The look is worked out once, from the chicken's stored step, and used for the whole
        // batch.
        const std::string look =
            lookAtLevel(original->itemUpgradeRaw, storedUpgradeStep(G::upgradeTable3Chicken));
        for (int i = 0; i < copiesToMake; ++i) {
            engine::GameObject* from = original->gameObject();
            engine::GameObject* copyObject = engine::instantiate(*from, gameObject());
            copyObject->setWorldPosition(from->worldPosition());
            setSpriteNative(copyObject, look);
            // The count is tested so that child(0) is asked for only on a copy that has children.
            if (auto* layer = original->cookedLayer(); layer && copyObject->childCount() > 0)
                copyObject->child(0)->setActive(false);
            copyObject->setActive(true);
            if (auto* sparkle = original->unlockParticles.get()) sparkle->setActive(false);
            copyObject->localScale = engine::Vec3::one(0.5f);
            if (auto* image = imageOf(copyObject)) {
                image->setNativeSize();
                image->tapTarget = true;
            }
            manager->sendReadyToServeItemOnPosition(copyObject);
        }
    }
    isWorking = false;
}

// The window shows the steaming frames of the steamer's step while the cutter swings.
engine::Routine Table3_Steamer::startCutting() {
    if (auto* window = FruitcuttingImage.get()) window->setActive(true);
    // Works on its own list, because upgradeItem can replace animationOfFruit while this routine
    // is suspended in a wait, which would invalidate the loop's position.
    const std::vector<std::string> frames = animationOfFruit;
    for (const std::string& frame : frames) {
        // Each frame takes 1.4 s: a 0.2 s swing out within a 0.4 s wait, then 1 s back. Three
        // frames last 4.2 s, after which the last picture stays, unless stopCutting ends the
        // routine earlier.
        if (auto* cutter = cutterImage.get()) engine::tween::rotateTo(cutter, 30, 0.2f);
        playKitchenSound(&SoundManager::machinePressSound);
        // An empty frame name keeps the previous picture, but the swing and the sound still run.
        if (auto* window = imageOf(FruitcuttingImage.get()); window && !frame.empty()) window->sprite = frame;
        co_await engine::wait(0.4);
        if (auto* cutter = cutterImage.get()) engine::tween::rotateTo(cutter, 1, 1.0f);
        co_await engine::wait(1.0);
    }
}

void Table3_Steamer::upgradeItem() {
    DoActiveItems();
    unlockNumber = storedUpgradeStep(G::upgradeTable3ChickenSteamer);
    if (!upgradeImage.empty()) setSpriteNative(gameObject(), lookAtLevel(upgradeImage, unlockNumber));
    if (auto* cutter = imageOf(cutterImage.get()); cutter && !closeSprite.empty())
        cutter->sprite = lookAtLevel(closeSprite, unlockNumber);
    if (auto* screw = frontScrewImage.get()) screw->setActive(unlockNumber == 0);
    const std::vector<std::string>* frames[] = {&animationOf0Fruit, &animationOf1Fruit, &animationOf2Fruit};
    // The clamp keeps the index within the three lists, so a step above 2 shows the frames of step
    // 2.
    animationOfFruit = *frames[std::clamp(unlockNumber, 0, 2)];
    copiesToMake = unlockNumber + 1;
    if (auto* template_ = chicken.get()) template_->upgradeItems();
}
