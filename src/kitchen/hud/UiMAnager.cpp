/*
 * Sits between the level's Table and the HUD: it passes game events on to the widgets, opens and
 * closes the dialogs, and turns a dialog's answer into the next step of the run. showDialogue
 * hides the play HUD and stops time once the dialog has popped up; the answer handlers set the
 * time scale back to 1, because tweens on game time need it, and do the main work when the tween
 * completes. By then objects may be gone, so completions test their references again. Refused
 * offers end in failLevel, the rate dialog in completeLevel, and leaving goes through loadScene.
 */
#include "kitchen/hud/UiMAnager.h"

#include <string>

#include "kitchen/Table.h"
#include "kitchen/hud/Combo.h"
#include "kitchen/hud/HudTuning.h"
#include "kitchen/hud/TargetedScript.h"
#include "kitchen/hud/TimerOrCustomer.h"
#include "kitchen/results/GameComplete.h"
#include "platform/Engine.h"
#include "platform/Modal.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "services/SoundManager.h"
#include "services/ads/VantorAds.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/GameVersion.h"

namespace {

void buttonThenPopUp() {
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popUpSound();
    }
}

void setTimeScale(float scale) {
    // The scale is engine-wide and outlives this object, so every way out of a dialog has to put
    // it back to 1.
    engine::Engine::get().timeScale = scale;
}

GameEconomy& economy() {
    return engine::service<GameEconomy>();
}

} // namespace

// ---- from the level controller ----

void UiMAnager::setTotalTarget(int currentTask, int targetTotal, int sideTarget) {
    // This and the forwarding methods below do nothing, or answer 0, when their widget was not
    // built, so a Table can call them on a partial HUD.
    if (targetedScript) targetedScript->setTargetIconAndText(currentTask, targetTotal, sideTarget);
}

void UiMAnager::setTargetIconAndTextForCustomerOrTime(int iconNumber, int totalTarget) {
    if (timerOrCustomer) timerOrCustomer->setTargetIconAndText(iconNumber, totalTarget);
}

void UiMAnager::descreaseCustomerCounter() {
    if (timerOrCustomer) timerOrCustomer->subtractCustomer();
}

void UiMAnager::runClock() {
    if (timerOrCustomer) timerOrCustomer->runClock();
}

void UiMAnager::stopTimer() {
    if (timerOrCustomer) timerOrCustomer->stopTime();
}

void UiMAnager::updateTargetedBar(int numberForUpdateBar) {
    if (targetedScript) targetedScript->addToTarget(numberForUpdateBar);
}

// Returns a count, not coins: how far the streak is beyond its first dish, capped by the lamps, or
// 0 for a first dish. The coins gather inside Combo until getComboCoins is read.
int UiMAnager::adComboCoins(int coins) {
    return combo ? combo->doComboOn(coins) : 0;
}

int UiMAnager::getComboCoins() const {
    return combo ? combo->getComboCoins() : 0;
}

void UiMAnager::enableTopUI() {
    showGemsAndCoins();
    if (gamePlayUI) gamePlayUI->setActive(true);
}

void UiMAnager::disableTopUI() {
    showGemsAndCoins();
    if (gamePlayUI) gamePlayUI->setActive(false);
}

void UiMAnager::showGemsAndCoins() {
    showCoins();
    showGems();
}

void UiMAnager::recordCompletion() {
    if (gameComplete) gameComplete->recordCompletion();
}

void UiMAnager::completeLevel() {
    hideLevelEndBanner();
    if (gameComplete) gameComplete->levelCompleted();
}

void UiMAnager::failLevel() {
    hideLevelEndBanner();
    if (gameComplete) gameComplete->levelFailed();
}

void UiMAnager::showLevelEndBanner(const std::string& text) {
    engine::GameObject* banner = levelEndBanner.get();
    if (!banner) return;
    if (auto* label = levelEndBannerText.get()) label->text = text;
    // An earlier showing may still be animating and would keep writing the scale, so it is killed
    // before the start scale is set.
    engine::tween::kill(banner);
    banner->setActive(true);
    banner->localScale = {0.3f, 0.3f, 1};
    // The word grows from 0.3 to 1.15, then settles at 1 after 0.4 s in all. It ignores the time
    // scale, so it also plays in a stopped game.
    engine::tween::sequence(banner)
        .append(engine::tween::scaleTo(banner, 1.15f, 0.25f).setEase(engine::Ease::OutBack))
        .append(engine::tween::scaleTo(banner, 1.0f, 0.15f))
        .ignoreTimeScale();
    if (SoundManager* s = sound()) s->sparckleSound();
}

void UiMAnager::hideLevelEndBanner() {
    if (engine::GameObject* banner = levelEndBanner.get()) {
        engine::tween::kill(banner);
        banner->setActive(false);
    }
}

bool UiMAnager::isLevelEndBannerShown() const {
    const engine::GameObject* banner = levelEndBanner.get();
    return banner && banner->activeInHierarchy();
}

void UiMAnager::buyCandies() {
    showDialogue(buyDazllerDialogue.get());
}

void UiMAnager::activePowerUp(int number) {
    if (Table* t = table.get()) t->activePowerUp(number);
}

void UiMAnager::timeEndOfLevel() {
    if (Table* t = table.get()) t->timeEndOfLevel();
}

// ---- dialogs in the kitchen: each pauses the game once it has popped open ----

void UiMAnager::showDialogue(engine::GameObject* dialogue) {
    hideLevelEndBanner();
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popDownSound();
    }
    if (gamePlayUI) gamePlayUI->setActive(false);
    if (!dialogue) return;
    setDialogueShown(dialogue, true);
    // Time stops in the completion, not before, since a scale of 0 would hold up a pop that runs
    // on game time. The dialog overshoots to 1.3 and rests at 1.2.
    popDialogue(dialogue, 1.3f, hud_tuning::dialogueRestingScale, [] { setTimeScale(0); });
}

void UiMAnager::clickOnCrossOfDialogues(engine::GameObject* dialogue) {
    enableTopUI();
    setTimeScale(1);
    UI::clickOnCrossOfDialogues(dialogue);
}

void UiMAnager::openShopDialogue(engine::GameObject* lastOpenDialogue) {
    lastDialogueOpened = lastOpenDialogue;
    if (enableShopMode) enableShopMode(kShopBoostPage);
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popDownSound();
    }
    engine::GameObject* shop = shopDialogue.get();
    if (!shop) {
        // A kitchen built without a shop must not strand the player: the detour returns at once.
        lastDialogueOpened = nullptr;
        if (lastOpenDialogue) showDialogue(lastOpenDialogue);
        return;
    }
    setDialogueShown(shop, true);
    popDialogue(shop, kPopPeak, kShopRestingScale, [] { setTimeScale(0); });
}

void UiMAnager::clickOnCrossButtonOfShop() {
    setTimeScale(1);
    UI::clickOnCrossButtonOfShop();
}

void UiMAnager::showTargetScreen() {
    setTimeScale(1);
    showDialogue(pauseDialogue.get());
}

void UiMAnager::hideTargetScreen() {
    // Time runs just long enough to close the dialog: the tween takes kPopSeconds and the delayed
    // call stops time after as long again. That call hangs on the parent because the dialog itself
    // is inactive by then.
    setTimeScale(1);
    engine::GameObject* pause = pauseDialogue.get();
    if (!pause) return;
    engine::tween::kill(pause);
    engine::Ref<engine::GameObject> dialogue(pause);
    engine::tween::scaleTo(pause, kPopPeak, kPopSeconds).onComplete([dialogue] {
        if (!dialogue) return;
        dialogue->setActive(false);
        // The boost panel takes the pause dialog's place on the same backdrop; the game stays paused.
        if (engine::GameObject* backdrop = dialogue->parent())
            engine::tween::delayedCall(backdrop, kPopSeconds, [] { setTimeScale(0); });
    });
}

void UiMAnager::bounceThen(engine::GameObject* dialogue, float peak, float seconds,
                           std::function<void()> done) {
    if (!dialogue) {
        if (done) done();
        return;
    }
    // The first tap's action is on its way: later taps neither run it twice nor push it back.
    auto running = bounces_.find(dialogue);
    if (running != bounces_.end() && running->second.isActive()) return;
    // Killed only after the check above, so a pop still under way gives place to the bounce but a
    // bounce under way is kept.
    engine::tween::kill(dialogue);
    auto bounce = engine::tween::sequence(dialogue);
    // The two legs take twice the given seconds, 0.6 s for the callers here. Their peak of 1.1
    // lies below the resting 1.2, so the dialog dips and comes back.
    bounce.append(engine::tween::scaleTo(dialogue, peak, seconds))
        .append(engine::tween::scaleTo(dialogue, hud_tuning::dialogueRestingScale, seconds));
    if (done) bounce.onComplete(std::move(done));
    bounces_[dialogue] = bounce.handle();
}

// ---- pause and exit ----

void UiMAnager::start() {
    showGemsAndCoins();
}

// Order matters in the first test: takeBackPress uses up the press, and only then is the top modal
// asked. isEscapedPressed keeps a further press from reopening the exit dialog until
// clickOnContineuButton clears it.
void UiMAnager::update() {
    // The dialog on top answers first, as its close button; the kitchen itself only with none open.
    if (!engine::takeBackPress() || engine::pressBackOnTopModal() || isEscapedPressed) return;
    const Table* t = table.get();
    // A finished run ignores the press, so the exit dialog cannot cover its result.
    if (t && t->isGameCompleted) return;
    isEscapedPressed = true;
    showDialogue(exitDialogue.get());
}

void UiMAnager::clickOnPauseButton() {
    isEscapedPressed = true;
    // The sub-level is counted from 0 but shown from 1: level 1, sub-level 0 reads LEVEL 1-1.
    if (levelNumberOnPauseDialogue && table)
        levelNumberOnPauseDialogue->text =
            "LEVEL " + std::to_string(table->levelNumber) + "-" + std::to_string(table->subLevelNumber + 1);
    showDialogue(pauseDialogue.get());
}

void UiMAnager::clickOnContineuButton(engine::GameObject* dialogue) {
    // These three steps come before the null test, so the game goes on even if the dialog is gone.
    enableTopUI();
    isEscapedPressed = false;
    setTimeScale(1);
    if (!dialogue) return;
    engine::Ref<UiMAnager> self(this);
    engine::Ref<engine::GameObject> closing(dialogue);
    popDialogue(dialogue, kPopPeak, 1.0f, [self, closing] {
        if (!self || !closing) return;
        const Table* t = self->table.get();
        if (!(t && t->isGameCompleted)) setDialogueShown(closing.get(), false);
        self->activeAnyPowerUpAvailable();
        // The clock froze with the time scale and goes on by itself. Restarting a running clock would
        // drop the second under way (pausing often would stall it), and starting one that was not
        // running would start the clock of a run that has none yet (tutorial, before the first customer).
        closing->setActive(false);
    });
}

void UiMAnager::clickOnExitButton() {
    if (SoundManager* s = sound()) s->buttonSound();
    setTimeScale(1);
    engine::GameObject* pause = pauseDialogue.get();
    engine::Ref<UiMAnager> self(this);
    engine::Ref<engine::GameObject> closing(pause);
    auto toExit = [self, closing] {
        if (!self) return;
        setDialogueShown(closing.get(), false);
        self->showDialogue(self->exitDialogue.get());
    };
    if (!pause) {
        toExit();
        return;
    }
    popDialogue(pause, kPopPeak, 1.0f, toExit);
}

void UiMAnager::clickOnYesEnergyButton() {
    enableTopUI();
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popDownSound();
    }
    economy().SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    setTimeScale(1);
    loadScene("Levels Upgrades");
}

// ---- loading ----

void UiMAnager::loadScene(const std::string& sceneName) {
    VantorAds::ShowBanner(VantorAds::BannerPosition::TopSmart);
    if (engine::GameObject* screen = loading.get()) {
        // In buildKitchenHud the parent is the HUD root, which also carries this component. It
        // must be active before startRoutine, since a hidden object's routines stop. A parent that
        // is itself a scene root is left alone.
        if (engine::GameObject* parent = screen->parent(); parent && parent->parent())
            parent->setActive(true);
        screen->setActive(true);
    }
    // Nothing of the level may go on moving under the loading screen.
    // Marked, not erased: this may run inside a tween's completion action while the tweens are stepping.
    for (const auto& running : engine::Engine::get().tweens().all())
        engine::TweenHandle(running).kill();
    startRoutine(loadSceneRoutine(sceneName));
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine UiMAnager::loadSceneRoutine(std::string sceneName) {
    int adsShown = engine::prefs().getInt(GameConstants::adsCounter, 0);
    // The sixth load after an ad brings the next: a stored 6 shows it, is reset to 0 and saved as
    // 1; the following five loads read 1 to 5 and save 2 to 6.
    if (adsShown > 5) {
        VantorAds::Show_Mediation_Interstatial();
        adsShown = 0;
    }
    engine::prefs().setIntRelaxed(GameConstants::adsCounter, adsShown + 1);
    stopRoutine(tipsRoutine_);
    tipsRoutine_ = startRoutine(tipsRoutine());
    engine::Engine& e = engine::Engine::get();
    if (!e.hasScene(sceneName)) co_return;
    auto load = e.loadSceneAsync(sceneName);
    while (load && !load->isDone) {
        if (fillLoadingImage) fillLoadingImage->fillAmount = load->progress;
        co_await engine::nextFrame();
    }
}

engine::Routine UiMAnager::tipsRoutine() {
    // An empty list ends the routine before the draw. The upper bound is exclusive, so twelve tips
    // give indexes 0 to 11, and the same tip can come up twice running.
    while (!Tips.empty()) {
        if (tipsText) tipsText->text = Tips[engine::random().range(0, int(Tips.size()))];
        // Real time: the tips turn over whatever the game's time scale was left at.
        co_await engine::waitRealtime(hud_tuning::tipSeconds);
    }
}

// ---- continuation offer ----

void UiMAnager::showWarningDialogue() {
    showGemsAndCoins();
    // Once the counter stands at 2, the level fails without another offer.
    if (warningDialogueCounter >= 2) {
        failLevel();
        return;
    }
    warningDialogueCounter += 1;
    const bool clockLevel = !table || table->warningNumber == 0;
    const int icon = clockLevel ? 0 : 1;
    if (imageOfAlertDialogue && icon < int(iconOfAlertDialogue.size()))
        imageOfAlertDialogue->sprite = iconOfAlertDialogue[icon];
    if (warningHeading) warningHeading->text = clockLevel ? "Out of Time!" : "Out of Customers!";
    if (warningdialogueText)
        warningdialogueText->text = clockLevel ? "Want 40 Seconds More?" : "Want 4 Customers More?";
    // The stock may be 0 here; the offer is still shown, and accepting it then leads to the shop.
    if (totalNumberOfAvailableExtraCustomerOrSeconds)
        totalNumberOfAvailableExtraCustomerOrSeconds->text =
            std::to_string(clockLevel ? economy().SET_GET_TOTAL_EXTRA_TIME_SECONDS()
                                      : economy().SET_GET_TOTAL_EXTRA_CUSTOMER());
    showDialogue(warningDialogue.get());
}

void UiMAnager::clickOnBuyButtonOfWarningDialogue() {
    setTimeScale(1);
    if (isWarningDialogueClicked) return;
    isWarningDialogueClicked = true;
    buttonThenPopUp();
    engine::Ref<UiMAnager> self(this);
    engine::GameObject* dialogue = warningDialogue.get();
    bounceThen(dialogue, 1.1f, 0.3f, [self] {
        if (!self) return;
        UiMAnager& ui = *self;
        setDialogueShown(ui.warningDialogue.get(), false);
        Table* t = ui.table.get();
        GameEconomy& econ = economy();
        if (!t) return;
        // One item of the matching kind pays for the continuation; with none in stock the shop
        // opens and the steps that resume the run are skipped.
        const bool clockLevel = t->warningNumber == 0;
        if (clockLevel && econ.SET_GET_TOTAL_EXTRA_TIME_SECONDS() > 0) {
            econ.SUBTRACT_TOTAL_EXTRA_TIME_SECONDS(1);
            t->isTimeOut = false;
            if (ui.timerOrCustomer) ui.timerOrCustomer->addSecondsTime();
            // The customers start over from the level's first order list.
            t->customersInOut = 0;
            t->customerCounter = 0;
        } else if (!clockLevel && econ.SET_GET_TOTAL_EXTRA_CUSTOMER() > 0) {
            econ.SUBTRACT_TOTAL_EXTRA_CUSTOMER(1);
            // Exactly four more send attempts, with the order lists of the level's last four customers.
            t->customerCounter -= 8;
            t->customersInOut -= 4;
            if (ui.timerOrCustomer) ui.timerOrCustomer->decreaseCustomer();
        } else {
            ui.isWarningDialogueClicked = false;
            ui.openShopDialogue(ui.warningDialogue.get());
            return;
        }
        t->startSendCustomers();
        t->isGameCompleted = false;
        ui.enableTopUI();
    });
}

void UiMAnager::clickOnNoButtonOfWarningDialogues(engine::GameObject* warningDialogues) {
    setTimeScale(1);
    buttonThenPopUp();
    engine::Ref<UiMAnager> self(this);
    engine::Ref<engine::GameObject> closing(warningDialogues);
    bounceThen(warningDialogues, 1.1f, 0.3f, [self, closing] {
        if (!self) return;
        setDialogueShown(closing.get(), false);
        self->failLevel();
    });
}

// ---- second chance ----

void UiMAnager::showSecondChanceDialogue(int targetNumber) {
    if (totalNumberOfSecondChance)
        totalNumberOfSecondChance->text = std::to_string(economy().SET_GET_TOTAL_SECOND_CHANCE());
    const int n = int(GameConstants::secondChanceString.size());
    // A number outside the message list leaves text and icon as they were; the icon has its own
    // bound because the two lists are separate.
    if (targetNumber >= 0 && targetNumber < n) {
        if (secondChanceText) secondChanceText->text = GameConstants::secondChanceString[targetNumber];
        if (imageOfSecondChanceIcon && targetNumber < int(iconOfSecondChanceDialogue.size()))
            imageOfSecondChanceIcon->sprite = iconOfSecondChanceDialogue[targetNumber];
    }
    setDialogueShown(secondChanceDialogue.get(), true);
    showDialogue(secondChanceDialogue.get());
}

void UiMAnager::clickOnBuyButtonOfSecondChanceDialogue() {
    setTimeScale(1);
    buttonThenPopUp();
    engine::Ref<UiMAnager> self(this);
    bounceThen(secondChanceDialogue.get(), 1.1f, 0.3f, [self] {
        if (!self) return;
        UiMAnager& ui = *self;
        setDialogueShown(ui.secondChanceDialogue.get(), false);
        GameEconomy& econ = economy();
        // The stock is read before anything is resumed: with none left the dialog gives way to the
        // shop and is passed along as the one to return to.
        if (econ.SET_GET_TOTAL_SECOND_CHANCE() <= 0) {
            ui.openShopDialogue(ui.secondChanceDialogue.get());
            return;
        }
        Table* t = ui.table.get();
        // Only the angry-customer target refills patience; the other side targets concern food,
        // not waiting.
        if (t && t->sideTarget == GameEconomy::customerAngryStatusNumber) t->giveFullTimeToAllCustomer();
        ui.enableTopUI();
        if (ui.timerOrCustomer) ui.timerOrCustomer->resumeClockTime();
        if (t) t->isSecondChanceAvail = true;
        econ.SUBTRACT_TOTAL_SECOND_CHANCE(1);
    });
}

void UiMAnager::clickOnNoButtonOfSecondChanceDialogue() {
    setTimeScale(1);
    buttonThenPopUp();
    engine::Ref<UiMAnager> self(this);
    bounceThen(secondChanceDialogue.get(), 1.1f, 0.3f, [self] {
        if (!self) return;
        setDialogueShown(self->secondChanceDialogue.get(), false);
        // Set before failLevel, so the result already finds the flag in the Table.
        if (Table* t = self->table.get()) t->sideTargetStatus = true;
        self->failLevel();
    });
}

// ---- rating ----

void UiMAnager::callRateDialogue() {
    showDialogue(rateDialogue.get());
}

void UiMAnager::recordRateAnswer() {
    // The transaction lasts until the end of the method, so the answered flag and the version are
    // stored together. It needs a name: a temporary would end on this line.
    engine::StoreTransaction answer;
    engine::prefs().setInt(GameConstants::callRateDialogue, 1);
    engine::prefs().setString(GameConstants::rateAnsweredVersion, gameVersion());
}

void UiMAnager::clickOnLikeButton() {
    // Recorded before the address opens, so going off to the store page cannot lose the answer.
    recordRateAnswer();
    openOrShowAddress(storePageAddress);
    closeRateDialogue();
}

void UiMAnager::clickOnDontLikeButton() {
    recordRateAnswer();
    closeRateDialogue();
}

void UiMAnager::clickOnNotNow() {
    closeRateDialogue();
}

void UiMAnager::closeRateDialogue() {
    setTimeScale(1);
    if (SoundManager* s = sound()) s->buttonSound();
    engine::Ref<UiMAnager> self(this);
    // Every answer ends here: the level's result opens only once the rate dialog is out of the
    // way.
    auto toResult = [self] {
        if (!self) return;
        setDialogueShown(self->rateDialogue.get(), false);
        self->completeLevel();
    };
    engine::GameObject* dialogue = rateDialogue.get();
    if (!dialogue) {
        toResult();
        return;
    }
    // The latest tap decides, so Like followed by Not Now still opens the result only once.
    engine::tween::kill(dialogue);
    engine::tween::scaleTo(dialogue, 0.5f, 0.3f).onComplete(toResult);
}

// ---- candies ----

void UiMAnager::buyDazzler(int price) {
    GameEconomy& econ = economy();
    // Having exactly the price is enough: 5 gems buy for 5 and leave 0, while 4 lead to the shop.
    if (econ.SET_GET_TOTAL_GEMS_OF_GAME() < price) {
        openShopDialogue(buyDazllerDialogue.get());
        // Must follow openShopDialogue, which switches the shop to its boost page; this call turns
        // it to the gems.
        if (enableShopMode) enableShopMode(kShopGemPage);
    } else {
        {
            // The price and the candies land together.
            engine::StoreTransaction purchase;
            econ.SUBTRACT_TOTAL_GEMS_OF_GAME(price);
            econ.SET_GET_TOTAL_CANDIES_OF_GAME(10);
        }
        showGems();
        if (SoundManager* s = sound()) s->sparckleSound();
        if (Table* t = table.get()) t->updateCandies();
    }
    // Runs on both paths. It sets the time scale to 1, which lets a shop that was just opened
    // finish its pop and stop time itself.
    clickOnCrossOfDialogues(buyDazllerDialogue.get());
}
