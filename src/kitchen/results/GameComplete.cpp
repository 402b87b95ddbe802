/*
 * Ends a run: stores what was won, shows the win or fail dialog and answers its buttons.
 * recordCompletion may run ahead of levelCompleted, which calls it anyway; one flag keeps the
 * storing to a single time, and a second, shared by levelCompleted and levelFailed, lets only the
 * first result appear. A win hands over to rewardCount, which reveals the reward rows one after
 * another, while a failure takes one energy and freezes the game once its dialog has popped. Both
 * pass through levelEndAdvert, and replay and home set the time scale back to 1 before leaving for
 * the map.
 */
#include "kitchen/results/GameComplete.h"

#include <algorithm>
#include <string>

#include "kitchen/Table.h"
#include "kitchen/hud/HudTuning.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "services/UI.h"
#include "services/ads/VantorAds.h"
#include "state/AchievmentAndMissionHandler.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/PlayerComfort.h"
#include "state/Progress.h"

namespace {

const std::string kMapScene = "Levels Upgrades";

std::string caption(const Table& t) {
    // The run counts sub-levels from 0 and the player sees them from 1: level 3 with
    // subLevelNumber 1 reads "Level 3 - 2".
    return "Level " + std::to_string(t.levelNumber) + " - " + std::to_string(t.subLevelNumber + 1);
}

// Rows and dialogs are the result screen's own animation; they run on real time so nothing the game
// did to the time scale (a paused level, an advert) can hold them up.
engine::TweenHandle scaleRow(engine::GameObject* row, float to, float seconds) {
    return engine::tween::scaleTo(row, to, seconds).ignoreTimeScale();
}

void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

} // namespace

void GameComplete::refreshCounters() {
    if (UI* ui = screen.get()) {
        ui->showGems();
        ui->showCoins();
    }
}

void GameComplete::popIn(engine::GameObject* dialogue, bool pauseAfter) {
    if (!dialogue) return;
    // The direct parent is switched on as the backdrop only if it has a parent itself; a top-level
    // parent is left as it is.
    if (engine::GameObject* backdrop = dialogue->parent(); backdrop && backdrop->parent())
        backdrop->setActive(true);
    dialogue->setActive(true);
    // Drops any tween still running on this dialog, so that two animations don't fight over its
    // scale.
    engine::tween::kill(dialogue);
    auto pop = engine::tween::sequence(dialogue);
    pop.append(engine::tween::scaleTo(dialogue, 1.2f, 0.3f))
        .append(engine::tween::scaleTo(dialogue, 1.0f, 0.3f));
    pop.ignoreTimeScale();
    // With pauseAfter the game stops only after both 0.3 s steps, 0.6 s in all. Whatever closes
    // the dialog has to restore the time scale.
    if (pauseAfter) pop.onComplete([] { engine::Engine::get().timeScale = 0; });
}

// ---- level complete ----

void GameComplete::recordCompletion() {
    Table* t = table.get();
    if (!t || resultRecorded_) return;
    resultRecorded_ = true;
    engine::StoreTransaction result;
    // The amount stays in a member because rewardCount prints it later. A sub-level outside 0 to 2
    // leaves the member's earlier value in place, and that is what gets paid.
    switch (t->subLevelNumber) {
    case 0:
        randomGemsToAdd = 2;
        break;
    case 1:
        randomGemsToAdd = 3;
        break;
    case 2:
        randomGemsToAdd = 5;
        break;
    default:
        break;
    }
    engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME(randomGemsToAdd);

    engine::PreferenceStore& store = engine::prefs();
    // The stored level only ever rises here, so replaying level 2 with 5 stored changes nothing.
    if (progress::levelNumber() < t->levelNumber) store.setInt(GameConstants::levelNumber, t->levelNumber);
    // A replay of an earlier sub-level must not take away the stars already earned on the map.
    store.setInt(GameConstants::subLevelKey(t->levelNumber),
                 std::max(progress::subLevels(t->levelNumber), t->subLevelNumber + 1));
    store.setInt(GameConstants::coinsAndGemsAnimationPlay, 1);
    // Likewise a key once earned stays earned when a sub-level without the key is played later.
    if (t->targetLKeys > progress::keyOfLevel(t->levelNumber))
        store.setInt(GameConstants::keyGotKey(t->levelNumber), t->targetLKeys);
}

void GameComplete::levelCompleted() {
    Table* t = table.get();
    if (!t || resultShown_) return;
    resultShown_ = true;
    engine::StoreTransaction result;
    // Does nothing if the run was already recorded, so the gems aren't paid twice. It has to come
    // before refreshCounters, which would otherwise show the old totals.
    recordCompletion();
    PlayerComfort::noteCompletion();
    refreshCounters();

    if (SoundManager* s = sound()) {
        s->stopMusic();
        s->levelCompleteSound();
    }
    if (!levelText.empty()) setText(levelText[0], caption(*t));
    // Stars fill up to and including the current sub-level: with subLevelNumber 1, stars 0 and 1
    // are full and the third is empty.
    for (size_t i = 0; i < earnedStars.size(); ++i)
        if (auto* star = earnedStars[i].get())
            star->sprite = int(i) <= t->subLevelNumber ? "star_big" : "star_big_empty";

    for (const auto& row : combinationOfReward)
        if (row) row->setActive(false);
    // The buttons stay hidden until rewardCount has finished the coin count.
    for (const auto& button : nextButtons)
        if (button) button->setActive(false);
    popIn(levelCompleteDialogue.get(), false);
    startRoutine(rewardCount());
    for (const auto& stars : starsParticles) {
        if (!stars) continue;
        stars->gameObject()->setActive(true);
        stars->play();
    }
    levelEndAdvert();
}

// Only the display changes here: random figures roll for rewardCountSteps steps, then the true
// total replaces them. Crediting coins is up to the caller.
engine::Routine GameComplete::countUp(engine::GameObject* row, int total) {
    if (row) {
        row->setActive(true);
        scaleRow(row, 1.2f, 0.2f);
    }
    co_await engine::waitRealtime(0.2);
    if (row) scaleRow(row, 1.0f, 0.2f);
    for (int i = 0; i < hud_tuning::rewardCountSteps; ++i) {
        if (SoundManager* s = sound()) s->coinsCountSound(0.5f);
        setText(totalCoinsText, std::to_string(engine::random().range(0, total)));
        co_await engine::waitRealtime(hud_tuning::rewardCountStep);
    }
    setText(totalCoinsText, std::to_string(total));
    if (SoundManager* s = sound()) s->coinsAddSound();
}

engine::Routine GameComplete::rewardCount() {
    // A row missing from the scene gives null, which pop, settle and countUp skip; the waits and
    // texts still run, so the sequence keeps its timing.
    auto row = [this](int i) -> engine::GameObject* {
        return i < int(combinationOfReward.size()) ? combinationOfReward[i].get() : nullptr;
    };
    auto pop = [](engine::GameObject* r) {
        if (!r) return;
        r->setActive(true);
        scaleRow(r, 1.2f, 0.2f);
    };
    auto settle = [](engine::GameObject* r) {
        if (r) scaleRow(r, 1.0f, 0.2f);
    };
    const Table* t = table.get();
    // Read before the first wait. The later rows go through `table` again and fall back to 0,
    // since the table may be gone by then.
    const int runCoins = t ? t->currentCoins : 0;

    co_await countUp(row(0), runCoins);
    pop(row(1));
    co_await engine::waitRealtime(0.2);

    for (const auto& button : nextButtons)
        if (button) button->setActive(true);
    setText(gemsText, std::to_string(randomGemsToAdd));
    settle(row(1));
    co_await engine::waitRealtime(0.2);

    if (SoundManager* s = sound()) s->itemUnlockSound();
    pop(row(2));
    co_await engine::waitRealtime(0.2);
    setText(keyText, std::to_string(table ? table->targetLKeys : 0));
    settle(row(2));
    co_await engine::waitRealtime(0.2);

    if (SoundManager* s = sound()) s->itemUnlockSound();
    pop(row(3));
    co_await engine::waitRealtime(0.2);
    setText(comboText, "+" + std::to_string(table ? table->getComboCoins() : 0));
    settle(row(3));
}

// ---- rewarded video ----

void GameComplete::rewardOnRewardedVideo() {
    const Table* t = table.get();
    if (!t) return;
    // A run of 150 coins counts up to 300 and credits 300. The credit doesn't wait for the count,
    // so the counters refresh while the figures are still rolling.
    const int reward = 2 * t->currentCoins;
    startRoutine(countUp(combinationOfReward.empty() ? nullptr : combinationOfReward[0].get(), reward));
    engine::service<GameEconomy>().SET_GET_TOTAL_COINS_OF_GAME(reward);
    refreshCounters();
    if (SoundManager* s = sound()) s->coinsCountSound();
    if (nextButtons.size() > 1 && nextButtons[1]) nextButtons[1]->setActive(false);
    // With button 1 hidden, button 0 slides to the position set by nextButtonPos.
    if (!nextButtons.empty() && nextButtons[0] && nextButtonPos) {
        engine::GameObject* first = nextButtons[0].get();
        engine::tween::moveTo(first, nextButtonPos->worldPosition(), 0.3f)
            .setEase(engine::Ease::OutBack)
            .ignoreTimeScale();
    }
}

// ---- level failed ----

void GameComplete::levelFailed() {
    Table* t = table.get();
    if (!t || resultShown_) return;
    // One result per run: a second failure report (a double tap, two paths at once) takes no more energy.
    resultShown_ = true;
    engine::StoreTransaction result;
    AchievmentAndMissionHandler::storeTallies();
    setText(earnedCoinsOnLevelFail, std::to_string(t->currentCoins));
    engine::service<GameEconomy>().SUBTRACT_TOTAL_ENERGY_OF_GAME(1);

    if (engine::Image* icon = sideTarget.get()) {
        // Side target 0 means there is none, so sprite entry 0 is never shown; with four sprites,
        // 1 to 3 are valid and anything else hides the icon.
        const bool hasSide = t->sideTarget > 0 && t->sideTarget < int(sideTargetSprite.size());
        icon->gameObject()->setActive(hasSide);
        if (hasSide) {
            icon->sprite = sideTargetSprite[t->sideTarget];
            icon->setNativeSize();
        }
    }
    if (SoundManager* s = sound()) {
        s->stopMusic();
        s->levelFailSound();
    }
    if (levelText.size() > 1) setText(levelText[1], caption(*t));
    if (targetImageOnLevelFail && t->currentTask >= 0 && t->currentTask < int(targetImageSprite.size()))
        targetImageOnLevelFail->sprite = targetImageSprite[t->currentTask];
    // Both start as coin figures, so the labels show coins unless mainTargetProgress puts other
    // values in.
    int reached = t->currentCoins, required = t->targetLCoins;
    t->mainTargetProgress(reached, required);
    if (!targetTextForLevelFail.empty()) setText(targetTextForLevelFail[0], std::to_string(reached));
    if (targetTextForLevelFail.size() > 1) setText(targetTextForLevelFail[1], "/" + std::to_string(required));

    popIn(levelFailDialogue.get(), true);
    // The offer pops after the fail dialog and on real time, so the pause that dialog sets can't
    // freeze it halfway.
    if (PlayerComfort::noteFailure(t->levelNumber, t->subLevelNumber + 1)) popIn(relaxedOffer.get(), false);
    refreshCounters();
    levelEndAdvert();
}

void GameComplete::levelEndAdvert() {
    const std::string key = GameConstants::adsCounterGameComplete;
    // Wins and failures share this counter. With no stored value the first end stores 1 without an
    // advert; the next finds 1, requests the advert and stores 1 again.
    int ends = engine::prefs().getInt(key, 0);
    if (ends == 1) {
        VantorAds::Show_Mediation_Interstatial();
        ends = 0;
    }
    engine::prefs().setInt(key, ends + 1);
}

// ---- buttons ----

void GameComplete::clickOnReplay() {
    // The fail dialog leaves the time scale at 0, so it is restored first, even when there is no
    // table to leave from.
    engine::Engine::get().timeScale = 1;
    if (SoundManager* s = sound()) s->buttonSound();
    Table* t = table.get();
    if (!t) return;
    engine::PreferenceStore& store = engine::prefs();
    // These choices must be stored before changeScene, because replay goes by way of the map scene
    // and not straight back into the kitchen.
    store.setInt(GameConstants::shouldTargetScreenOn, 1);
    store.setInt(GameConstants::selectedLevelNumber, t->levelNumber);
    // The map counts sub-levels from 1, the run from 0.
    store.setInt(GameConstants::selectedSubLevelNumber, t->subLevelNumber + 1);
    t->changeScene(kMapScene);
}

void GameComplete::clickOnHome() {
    engine::Engine::get().timeScale = 1;
    if (SoundManager* s = sound()) s->buttonSound();
    if (Table* t = table.get()) t->changeScene(kMapScene);
}

void GameComplete::clickOnNext() {
    clickOnHome();
}

void GameComplete::openFacebookPage() {
    if (SoundManager* s = sound()) s->buttonSound();
}
