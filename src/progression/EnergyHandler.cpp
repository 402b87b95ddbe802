#include "progression/EnergyHandler.h"

#include <algorithm>
#include <string>

#include "platform/Animation.h"
#include "platform/PreferenceStore.h"
#include "platform/WallClock.h"
#include "progression/CountdownClock.h"
#include "progression/RealTimeCountdown.h"
#include "services/NotificationsHandler.h"
#include "services/SoundManager.h"
#include "services/UI.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace {

using GC = GameConstants;

engine::PreferenceStore& store() {
    return engine::prefs();
}

int64_t now() {
    return countdown_clock::now();
}

int64_t storedInstant(const std::string& key, int64_t fallback) {
    return engine::parseInstant(store().getString(key, engine::formatInstant(fallback)), fallback);
}

// Milliseconds from `earlier` to `later`; a clock set back counts as no time at all.
int64_t elapsedSince(int64_t earlier, int64_t later) {
    return std::max<int64_t>(0, engine::millisecondsBetween(earlier, later));
}

void setText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void setShown(engine::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

} // namespace

int EnergyHandler::energy() const {
    return engine::service<GameEconomy>().SET_GET_TOTAL_ENERGY_OF_GAME();
}

bool EnergyHandler::canPlay() {
    prepare();
    return energy() > 0;
}

void EnergyHandler::awake() {
    engine::Service<EnergyHandler>::install(this);
}

void EnergyHandler::start() {
    prepare();
}

void EnergyHandler::prepare() {
    // The first-run gift and the repair wait for the economy that holds the stock.
    if (prepared_ || !engine::Service<GameEconomy>::installed()) return;
    GameEconomy& econ = engine::service<GameEconomy>();
    prepared_ = true;
    // Older saves could be left below zero by a failed level; the stock starts again from nothing.
    if (econ.SET_GET_TOTAL_ENERGY_OF_GAME() < 0)
        econ.SET_GET_TOTAL_ENERGY_OF_GAME(-econ.SET_GET_TOTAL_ENERGY_OF_GAME());
    if (store().getInt(GC::firstTimeGiveAssets, 0) == 0) {
        store().setInt(GC::firstTimeGiveAssets, 1);
        addLives(energyBuyAndAdd);
    }
    calculateEnergy();
}

void EnergyHandler::onApplicationPause(bool paused) {
    if (paused) {
        saveEnergyValuesOnApllicationQuit();
    } else {
        calculateEnergy();
    }
}

void EnergyHandler::onDestroy() {
    saveEnergyValuesOnApllicationQuit();
    engine::releaseService(this);
}

// ---- restore ----

void EnergyHandler::calculateEnergy() {
    countdown_clock::remember();
    if (store().getInt(GC::isTimerRunningForEnergy, 0) == 1) {
        currentMiliSeconds = now();
        const int64_t runStart = store().getInt(GC::isEnergyTimeInMiliSecondsStoreForDifference, 0) == 1
                                     ? storedInstant(GC::energyTimeInMiliSecondsForDifference, 120)
                                     : currentMiliSeconds;
        // A run that was never saved (the game was killed) counts from its start.
        storedMiliSeconds = storedInstant(GC::energyTimeInMiliSecondsToStore, runStart);
        diffMiliSecondsForAddingEnergy = elapsedSince(runStart, currentMiliSeconds);
        const int64_t runMinutes = diffMiliSecondsForAddingEnergy / 60'000;
        minDiffForAddingEnergytime = int(std::min<int64_t>(runMinutes, 1'000'000));
        const int64_t secs = int64_t(store().getInt(GC::energyTimeToStore, 0)) -
                             elapsedSince(storedMiliSeconds, currentMiliSeconds) / 1000;
        if (secs <= 0) {
            minForCountDown = 0;
            secForCountDown = 0;
        } else {
            minForCountDown = int(secs / 60);
            secForCountDown = int(secs % 60);
            const int restored = store().getInt(GC::lifeRestoreStatus, 0);
            const int64_t earned = runMinutes / std::max(1, energyRefillTimer) - restored;
            const int units = int(std::clamp<int64_t>(earned, 0, std::max(0, energyBuyAndAdd - energy())));
            if (units >= 1) {
                store().setInt(GC::lifeRestoreStatus, restored + units);
                addLives(units);
            }
        }
    }
    showEnergy();
}

void EnergyHandler::addLives(int energies) {
    GameEconomy& econ = engine::service<GameEconomy>();
    econ.SET_GET_TOTAL_ENERGY_OF_GAME(energies);
    store().setInt(GC::energyDownStatus, econ.SET_GET_TOTAL_ENERGY_OF_GAME());
}

// ---- show ----

void EnergyHandler::showEnergy() {
    const int stock = energy();
    if (stock < energyBuyAndAdd) {
        // A stock below full needs a refill run: a new one when the stock moved since the run was planned,
        // and also when no run is stored at all (a damaged or hand-edited save), which would otherwise count
        // down from 0:0 and hand out every missing unit a second later.
        if (stock != store().getInt(GC::energyDownStatus, 0) ||
            store().getInt(GC::isTimerRunningForEnergy, 0) != 1) {
            store().setInt(GC::energyDownStatus, stock);
            calculateTimerForRefillEnergy();
        }
        setShown(watchVideoButton.get(), true);
        restartCountdown();
    } else {
        energyISFull();
        setShown(watchVideoButton.get(), false);
    }
    if (energyForShowOnBar) {
        if (auto* bounce = energyForShowOnBar->gameObject()->getComponent<engine::Animation>())
            bounce->play();
    }
    if (textForEnergy) {
        if (engine::GameObject* holder = textForEnergy->gameObject()->parent()) holder->setActive(true);
        textForEnergy->text = std::to_string(energy());
    }
    refreshBarTimer();
}

void EnergyHandler::calculateTimerForRefillEnergy() {
    minForCountDown = energyRefillTimer * (energyBuyAndAdd - energy()) - minDiffForAddingEnergytime;
    const int64_t start = now();
    // The run and its saved countdown land together: a game killed in between finds both or neither.
    engine::StoreTransaction run;
    store().setString(GC::energyTimeInMiliSecondsForDifference, engine::formatInstant(start));
    store().setInt(GC::isEnergyTimeInMiliSecondsStoreForDifference, 1);
    store().setInt(GC::isTimerRunningForEnergy, 1);
    // A new run has handed out nothing yet; counting from the old run's units would hold new ones back.
    store().setInt(GC::lifeRestoreStatus, 0);
    minDiffForAddingEnergytime = 0;
    // Saved at once, so a game killed before it is closed still finds its countdown.
    saveEnergyValuesOnApllicationQuit();
}

void EnergyHandler::restartCountdown() {
    stopRoutine(countdown_);
    countdown_ = startRoutine(counterStartForRefillEnergy());
}

engine::Routine EnergyHandler::counterStartForRefillEnergy() {
    int minutesOfThisUnit = 0;
    for (;;) {
        showTimerText("Time to Refill: " + RealTimeCountdown::label(minForCountDown * 60 + secForCountDown));
        refreshBarTimer();
        secForCountDown -= 1;
        // Real time: a dialog that leaves the time scale at 0 never freezes the refill.
        co_await engine::waitRealtime(1);
        if (minForCountDown <= 0 && secForCountDown <= 0) {
            coomonthingsOnEnergyTimerUp();
            co_return;
        }
        if (secForCountDown > 0) continue;
        if (++minutesOfThisUnit >= energyRefillTimer) {
            NotificationsHandler::BellDailyRewNotification();
            minutesOfThisUnit = 0;
            if (energy() < energyBuyAndAdd) {
                store().setInt(GC::lifeRestoreStatus, store().getInt(GC::lifeRestoreStatus, 0) + 1);
                addLives(1);
                setText(textForEnergy.get(), std::to_string(energy()));
            }
        }
        secForCountDown = 60;
        minForCountDown -= 1;
    }
}

void EnergyHandler::coomonthingsOnEnergyTimerUp() {
    showTimerText("Time to Refill: ---");
    store().setInt(GC::isEnergyTimeInMiliSecondsStoreForDifference, 0);
    store().setInt(GC::isTimerRunningForEnergy, 0);
    stopRoutine(countdown_);
    raiseToFull();
    showEnergy();
}

void EnergyHandler::energyISFull() {
    stopRoutine(countdown_);
    minForCountDown = 0;
    secForCountDown = 0;
    raiseToFull();
    store().setInt(GC::isEnergyTimeInMiliSecondsStoreForDifference, 0);
    store().setInt(GC::isTimerRunningForEnergy, 0);
    showTimerText("Time to Refill: ---");
    setText(fullEnergyText.get(), "You have full Energy");
    setShown(buyButtonOfBuyEnergy.get(), false);
}

// Brings the stock to exactly the maximum (down too, after a video while full). The unlock sound marks
// only a stock that actually grew, not every visit to the map with full energy.
void EnergyHandler::raiseToFull() {
    const int missing = energyBuyAndAdd - energy();
    if (missing != 0) engine::service<GameEconomy>().SET_GET_TOTAL_ENERGY_OF_GAME(missing);
    store().setInt(GC::energyDownStatus, energy());
    if (missing > 0) {
        if (SoundManager* s = sound()) s->itemUnlockSound();
    }
}

void EnergyHandler::saveEnergyValuesOnApllicationQuit() {
    if (!engine::prefs().getInt(GC::isTimerRunningForEnergy, 0)) return;
    engine::StoreTransaction saved;
    countdown_clock::remember();
    store().setString(GC::energyTimeInMiliSecondsToStore, engine::formatInstant(now()));
    store().setInt(GC::energyTimeToStore, minForCountDown * 60 + secForCountDown);
}

// ---- labels ----

void EnergyHandler::showTimerText(const std::string& text) {
    setText(textForEnergyRefillTimer.get(), text);
}

void EnergyHandler::refreshBarTimer() {
    if (!textForBarTimer) return;
    if (!isCountdownRunning() || energy() >= energyBuyAndAdd) {
        textForBarTimer->text = "FULL";
        return;
    }
    textForBarTimer->text = RealTimeCountdown::label(minForCountDown * 60 + secForCountDown);
}

// ---- dialogs ----

void EnergyHandler::popOpen(engine::GameObject* dialogue) {
    if (!dialogue) return;
    UI::setDialogueShown(dialogue, true);
    UI::popScale(dialogue, 1.1f, 1.0f, 0.3f);
}

void EnergyHandler::clickOnBuyEnergyDialogue() {
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popUpSound();
    }
    refreshDialogue();
    popOpen(energyBuyDialogue.get());
}

void EnergyHandler::refreshDialogue() {
    const int stock = energy();
    if (stock < energyBuyAndAdd) {
        const int missing = energyBuyAndAdd - stock;
        priceOfEnerygies = gemsPerEnergy * missing;
        const int gems = engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME();
        setText(energyBuyInfo.get(), gems < priceOfEnerygies ? "Buy" : std::to_string(priceOfEnerygies));
        setShown(buyButtonOfBuyEnergy.get(), true);
        setText(fullEnergyText.get(), "Get " + std::to_string(missing) +
                                          (missing == 1 ? " Energy By " : " Energies By ") +
                                          std::to_string(priceOfEnerygies) + " Gems");
    } else {
        showTimerText("Time to Refill: ---");
        setText(fullEnergyText.get(), "You have full Energy");
        setShown(buyButtonOfBuyEnergy.get(), false);
    }
    buyArmed_ = true;
}

void EnergyHandler::clickOnBuyEnergyButton() {
    if (!buyArmed_) return;
    buyArmed_ = false;
    if (SoundManager* s = sound()) s->buttonSound();
    GameEconomy& econ = engine::service<GameEconomy>();
    // The price of what is missing now, not of what was missing when the dialog opened.
    const int missing = std::max(0, energyBuyAndAdd - energy());
    priceOfEnerygies = gemsPerEnergy * missing;
    engine::GameObject* dialogue = energyBuyDialogue.get();
    if (missing > 0) {
        if (econ.SET_GET_TOTAL_GEMS_OF_GAME() < priceOfEnerygies) {
            if (ui) ui->openShopDialogue(dialogue);
        } else {
            // The gems and the refill land together or not at all.
            engine::StoreTransaction purchase;
            econ.SUBTRACT_TOTAL_GEMS_OF_GAME(priceOfEnerygies);
            if (ui) ui->showGems();
            coomonthingsOnEnergyTimerUp();
        }
    }
    clickOnCrossOfDialogues(dialogue);
}

void EnergyHandler::clickOnCrossOfDialogues(engine::GameObject* dialogue) {
    if (!dialogue) return;
    if (UI* screen = ui.get()) {
        screen->clickOnCrossOfDialogues(dialogue);
        return;
    }
    engine::Ref<engine::GameObject> closing(dialogue);
    UI::popScale(dialogue, UI::kPopPeak, 1.0f, UI::kPopSeconds,
                 [closing] { UI::setDialogueShown(closing.get(), false); });
}

void EnergyHandler::rewardOnRewardedVideo() {
    addLives(1);
    // The countdown is the time to full energy: one unit fewer is missing, so one unit's wait less.
    if (isCountdownRunning() && energy() < energyBuyAndAdd) {
        minForCountDown = std::max(0, minForCountDown - energyRefillTimer);
        if (minForCountDown == 0) secForCountDown = std::max(secForCountDown, 1);
        saveEnergyValuesOnApllicationQuit();
    }
    showEnergy();
    if (energyBuyDialogue && energyBuyDialogue->activeInHierarchy()) refreshDialogue();
}

void EnergyHandler::showLowEnergy() {
    if (UI* screen = ui.get()) {
        screen->showDialogue(lowEnergyDialogue.get());
        return;
    }
    popOpen(lowEnergyDialogue.get());
}

void EnergyHandler::clickOnGetEnergy() {
    UI::setDialogueShown(lowEnergyDialogue.get(), false);
    clickOnBuyEnergyDialogue();
}

void EnergyHandler::update() {
    // Back from the shop the dialog opens again by itself: fresh texts, and its buy button armed again.
    const bool shown = energyBuyDialogue && energyBuyDialogue->activeInHierarchy();
    if (shown && !dialogueWasShown_) refreshDialogue();
    dialogueWasShown_ = shown;
}
