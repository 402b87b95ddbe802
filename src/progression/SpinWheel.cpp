/*
 * Drives a prize wheel as a small state machine that update() advances with unscaled time, while
 * Spin() and AssignItemToUser() move it on player taps. Spin() fixes the prize before the wheel
 * turns, so the turn is pure display and heads for an angle already decided. The prize sits in the
 * preference store under pendingPrizeKey until it is collected, and start() picks it up from
 * there. The cooldown object and canSpin decide whether a spin is free, and start() must run first
 * because it sets the step angle and the cooldown length.
 */
#include "progression/SpinWheel.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "services/SoundManager.h"
#include "services/UI.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace {

// A reference that resolves to nothing is skipped, so optional scene pieces can stay unset.
void setShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* object = o.get()) object->setActive(shown);
}

} // namespace

// Extra customers, auto serve, extra time, second chances, double coins, instant cook, no burn, no angry.
const std::vector<int> SpinWheel::prizeAmounts = {2, 1, 2, 2, 1, 1, 1, 1};

SpinWheel::SpinWheel()
    : cooldown_(GameConstants::isTimerRunningForSpinWheel, GameConstants::spinWheelTimeInMiliSecondsToStore,
                GameConstants::spinWheelTimeToStore, 24 * 3600) {}

// An index outside the list adds nothing. The case order must match prizeAmounts and the picture
// and name lists, since one index serves them all.
void SpinWheel::addPrize(int index) {
    GameEconomy& econ = engine::service<GameEconomy>();
    if (index < 0 || index >= int(prizeAmounts.size())) return;
    const int n = prizeAmounts[index];
    switch (index) {
    case 0:
        econ.SET_GET_TOTAL_EXTRA_CUSTOMER(n);
        break;
    case 1:
        econ.SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(n);
        break;
    case 2:
        econ.SET_GET_TOTAL_EXTRA_TIME_SECONDS(n);
        break;
    case 3:
        econ.SET_GET_TOTAL_SECOND_CHANCE(n);
        break;
    case 4:
        econ.SET_GET_TOTAL_BOOST_DOUBLE_COINS(n);
        break;
    case 5:
        econ.SET_GET_TOTAL_BOOST_INSTANT_COOK(n);
        break;
    case 6:
        econ.SET_GET_TOTAL_BOOST_NO_BURN(n);
        break;
    case 7:
        econ.SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(n);
        break;
    default:
        break;
    }
}

// An absolute angle, not a distance: with 45 degrees per prize and one extra turn, prize 3 gives
// 45 * 3 + 360 = 495.
float SpinWheel::targetAngle(int prize) const {
    return float(anglePerItem * prize + 360 * randomTime);
}

void SpinWheel::start() {
    // Whole-number division: 8 prizes give 45. A count that does not divide 360 would leave a gap,
    // as 7 gives 51 and 7 * 51 is 357. The max keeps an empty list from dividing by zero.
    anglePerItem = 360 / int(std::max<size_t>(1, prizeAmounts.size()));
    cooldown_.setLengthSeconds(timer * 60);
    if (engine::GameObject* w = wheel.get()) {
        w->localScale = engine::Vec3::one(0.2f);
        engine::tween::scaleTo(w, 1.0f, 2.0f).setEase(engine::Ease::OutBounce).ignoreTimeScale();
    }
    // Loops without end, so it carries an id by which Spin() can kill it.
    if (engine::Button* b = spinButton.get())
        engine::tween::punchScale(b->gameObject(), engine::Vec3::one(0.3f), 3.0f, 4, 0.5f)
            .setLoops(-1)
            .setId("SpinButtonPunch")
            .ignoreTimeScale();
    const int pending = engine::prefs().getInt(pendingPrizeKey, 0);
    // Must come before the owed prize is handled: it sets state_ to Ready or CoolingDown and would
    // overwrite Claiming.
    calculateTimer();
    // The range check protects the later list lookups. A stored 4 means itemNumber 3.
    if (pending > 0 && pending <= int(prizeAmounts.size())) {
        // The game closed before the last prize was collected: offer it again.
        itemNumber = pending - 1;
        openDialogue(spinWheelDialogue.get());
        openReawdDialogueForClaim();
    }
    beginVisit();
}

// Just arms the pop-up and resets its rest clock; popUpWhenAtRest() does the opening. While an
// owed prize is being claimed, state_ is Claiming and nothing is armed.
void SpinWheel::beginVisit() {
    auto& p = engine::prefs();
    popUpPending_ = canSpin && state_ == State::Ready && p.getInt(pendingPrizeKey, 0) == 0 &&
                    p.getInt(GameConstants::levelNumber, 0) >= popsUpFromLevelsDone;
    restSeconds_ = 0;
}

void SpinWheel::popUpWhenAtRest(float delta) {
    if (!popUpPending_) return;
    engine::GameObject* dialogue = spinWheelDialogue.get();
    if (!canSpin || !dialogue || dialogue->activeInHierarchy() || (isScreenTaken && isScreenTaken())) {
        popUpPending_ = false; // the player is busy with something else; the badge tells of the spin
        return;
    }
    // An animation holds the rest clock without resetting it: after 0.5 s of rest and a 2 s
    // animation, 1 s of rest is still needed.
    if (isScreenAnimating && isScreenAnimating()) return;
    restSeconds_ += delta;
    if (restSeconds_ < popUpRestSeconds) return;
    popUpPending_ = false;
    openDialogue(dialogue);
}

// Sets state_ whatever it was, so call it only while the wheel is idle; a turn or claim in
// progress would be lost.
void SpinWheel::calculateTimer() {
    if (!cooldown_.restore()) {
        makeReadySpinWheel();
        return;
    }
    state_ = State::CoolingDown;
    canSpin = false;
    refreshSpinButton();
}

void SpinWheel::makeReadySpinWheel() {
    cooldown_.stop();
    canSpin = true;
    state_ = State::Ready;
    refreshSpinButton();
}

// Run for free spins only. A paid spin leaves the running countdown alone, so it does not push
// back the next free one.
void SpinWheel::startSpinWheelTimer() {
    cooldown_.setLengthSeconds(timer * 60);
    cooldown_.start();
}

void SpinWheel::update() {
    const float delta = engine::Time::unscaledDeltaTime();
    if (cooldown_.isRunning()) {
        if (engine::Text* label = textForMakerTimer.get())
            label->text = RealTimeCountdown::label(cooldown_.remainingSeconds());
        // The state check keeps a countdown that ends during a turn or claim from overwriting that
        // state; the Closing step catches up on it.
        if (cooldown_.isDue() && state_ == State::CoolingDown) makeReadySpinWheel();
    } else if (engine::Text* label = textForMakerTimer.get()) {
        label->text = "Ready!";
    }
    popUpWhenAtRest(delta);
    switch (state_) {
    case State::Spinning:
        turnWheel(delta);
        break;
    case State::Stopping:
        stateSeconds_ += delta;
        if (stateSeconds_ >= stopPauseSeconds) {
            if (SoundManager* s = sound()) s->spinStopedSound();
            openReawdDialogueForClaim();
        }
        break;
    case State::Closing:
        stateSeconds_ += delta;
        if (stateSeconds_ >= closeDelaySeconds) {
            closeDialogue(ClaimingPanel.get());
            setShown(coins_anim_obj, false);
            // canSpin can be true here when the claimed prize was owed from an earlier session and
            // start() found the cooldown over.
            state_ = canSpin ? State::Ready : State::CoolingDown;
            if (cooldown_.isDue()) makeReadySpinWheel();
        }
        break;
    default:
        break;
    }
}

void SpinWheel::Spin() {
    if (state_ != State::Ready && state_ != State::CoolingDown) return;
    GameEconomy& econ = engine::service<GameEconomy>();
    if (SoundManager* s = sound()) s->buttonSound();
    // Checked before anything is stored or charged: with 9 gems and a price of 10 the shop opens
    // and no spin happens.
    if (!canSpin && econ.SET_GET_TOTAL_GEMS_OF_GAME() < priceOFSpinWheel) {
        closeDialogue(spinWheelDialogue.get());
        if (UI* screen = ui.get()) screen->openShopDialogue(spinWheelDialogue.get());
        return;
    }
    // The price (or the day's free spin) and the prize it buys are stored together.
    engine::StoreTransaction spin;
    if (canSpin) {
        startSpinWheelTimer();
    } else {
        econ.SUBTRACT_TOTAL_GEMS_OF_GAME(priceOFSpinWheel);
        if (UI* screen = ui.get()) screen->showGems();
    }
    canSpin = false;
    refreshSpinButton(); // the day's spin is used: the button offers the paid one from now on
    itemNumber = engine::random().range(0, int(prizeAmounts.size()));
    // Kept until collected: a game closed from here on still owes this prize.
    engine::prefs().setInt(pendingPrizeKey, itemNumber + 1);

    turnFrom_ = wheel ? wheel->localRotation : 0;
    turnTo_ = targetAngle(itemNumber);
    state_ = State::Spinning;
    stateSeconds_ = 0;
    // Killed before the scale is reset, otherwise the loop would go on changing the button's size.
    engine::tween::killById("SpinButtonPunch");
    if (engine::Button* b = spinButton.get()) {
        b->interactable = false;
        b->gameObject()->localScale = engine::Vec3::one();
    }
    if (SoundManager* s = sound()) s->spiningSound();
}

// Position comes from elapsed time, not from added steps, so frame rate does not shift the result.
// From 0 to 405, 2.5 s of 5 gives t = 0.5, OutCubic gives 0.875, and the wheel stands near 354.
// The last frame sets turnTo_ exactly.
void SpinWheel::turnWheel(float delta) {
    stateSeconds_ += delta;
    const float t = std::min(1.0f, stateSeconds_ / turnSeconds);
    const engine::Ease curve = animationCurves.empty() ? engine::Ease::OutCubic : animationCurves.front();
    if (engine::GameObject* w = wheel.get())
        w->localRotation =
            t >= 1 ? turnTo_ : turnFrom_ + (turnTo_ - turnFrom_) * engine::evaluateEase(curve, t);
    if (t >= 1) {
        state_ = State::Stopping;
        stateSeconds_ = 0;
    }
}

// Reached after a turn and from start() for an owed prize. Short scene lists are tolerated: the
// picture stays as it was, the name goes blank and the amount falls back to prizeAmounts.
// `rewards` is display only; addPrize() grants from prizeAmounts, so the two should agree.
void SpinWheel::openReawdDialogueForClaim() {
    state_ = State::Claiming;
    if (engine::Image* picture = icon.get())
        if (itemNumber < int(prize_Sprites.size())) picture->sprite = prize_Sprites[itemNumber];
    if (engine::Text* name = prizeNameText.get())
        name->text = itemNumber < int(prizeNames.size()) ? prizeNames[itemNumber] : "";
    if (engine::Text* amount = numberOfRewards.get())
        amount->text = "x" + std::to_string(itemNumber < int(rewards.size()) ? rewards[itemNumber]
                                                                             : prizeAmounts[itemNumber]);
    closeDialogue(spinWheelDialogue.get());
    openDialogue(ClaimingPanel.get());
    if (engine::Button* collect = collectButton.get()) collect->interactable = true;
    auto& p = engine::prefs();
    // The flag goes from 0 to 1 when the bonus is first offered and to 2 once it is paid. Closing
    // the game at 1 keeps the offer for the next claim.
    if (p.getInt(GameConstants::is_first_time_daily_reward, 0) == 0)
        p.setInt(GameConstants::is_first_time_daily_reward, 1);
    setShown(first_time_reward_obj, p.getInt(GameConstants::is_first_time_daily_reward, 0) == 1);
}

void SpinWheel::AssignItemToUser() {
    // One claim per spin: the dialog stays up a moment longer, but its button is done.
    if (state_ != State::Claiming) return;
    if (SoundManager* s = sound()) s->buttonSound();
    auto& p = engine::prefs();
    // The stored prize must still be the one on display, so itemNumber 3 needs a stored 4;
    // otherwise nothing is granted.
    if (p.getInt(pendingPrizeKey, 0) != itemNumber + 1) return;
    // Clearing the owed prize, adding it to the stock and paying the first bonus belong to one
    // transaction, so they are stored together.
    engine::StoreTransaction claim;
    p.setInt(pendingPrizeKey, 0);
    if (engine::Button* collect = collectButton.get()) collect->interactable = false;
    addPrize(itemNumber);
    if (itemNumber == 4) {
        setShown(coins_anim_obj, true);
        if (SoundManager* s = sound()) s->CoinsRewardSound();
    }
    if (p.getInt(GameConstants::is_first_time_daily_reward, 0) == 1) {
        p.setInt(GameConstants::is_first_time_daily_reward, 2);
        engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME(firstClaimBonusGems);
        setShown(first_time_reward_obj, false);
    }
    if (UI* screen = ui.get()) {
        screen->showGems();
        screen->updateBoosterText();
    }
    if (engine::GameObject* w = wheel.get()) {
        // Back to 0, so the next turn covers at least the full extra round.
        w->localRotation = 0;
        w->localScale = engine::Vec3::one();
        w->setActive(true);
    }
    // Tappable again already, but Spin() ignores taps until Closing has ended.
    if (engine::Button* b = spinButton.get()) b->interactable = true;
    refreshSpinButton();
    state_ = State::Closing;
    stateSeconds_ = 0;
}

void SpinWheel::refreshSpinButton() {
    if (engine::Text* text = spinButtonText.get())
        text->text = canSpin ? "FREE SPIN" : "SPIN   " + std::to_string(priceOFSpinWheel);
    setShown(spinPriceIcon, !canSpin);
}

void SpinWheel::spinWheelValuesOnApllicationQuit() {
    cooldown_.save();
}

void SpinWheel::onApplicationPause(bool paused) {
    if (paused)
        spinWheelValuesOnApllicationQuit();
    else if (state_ == State::CoolingDown || state_ == State::Ready) {
        calculateTimer();
        beginVisit(); // back from the background: like a new visit
    }
}

void SpinWheel::onDestroy() {
    spinWheelValuesOnApllicationQuit();
}

void SpinWheel::openDialogue(engine::GameObject* dialogue) {
    if (!dialogue) return;
    if (UI* screen = ui.get())
        screen->showDialogue(dialogue);
    else {
        // The parent is switched on too, since a child of an inactive parent would not show.
        if (dialogue->parent()) dialogue->parent()->setActive(true);
        dialogue->setActive(true);
    }
}

void SpinWheel::closeDialogue(engine::GameObject* dialogue) {
    // Dialogs that are not showing are left alone, so callers can close one without checking
    // whether it is open.
    if (!dialogue || !dialogue->activeInHierarchy()) return;
    if (UI* screen = ui.get())
        screen->clickOnCrossOfDialogues(dialogue);
    else {
        dialogue->setActive(false);
        if (dialogue->parent()) dialogue->parent()->setActive(false);
    }
}
