/*
 * Runs the menu from scene start to the hand-over to the map. Start-up runs from start and again
 * once the consent is accepted, and the play button comes out only in a run that finds the consent
 * answered. Play sets loadingStarted_, which nothing here clears, so a second load cannot begin;
 * the fill tween leads to startLoad, and update then follows the load's progress. Callbacks handed
 * to tweens hold a Ref to the menu and check it, since the menu may be gone when they run.
 */
#include "screens/MainMenu.h"

#include <algorithm>

#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "screens/MainMenuUI.h"
#include "services/SoundManager.h"
#include "services/UI.h"
#include "services/ads/VantorAds.h"
#include "state/GameConstants.h"

// A flag not stored yet reads as 0, so a first run counts as unanswered.
bool MainMenu::consentPending() const {
    return engine::prefs().getInt(GameConstants::hasAgreedWithPrivacy, 0) == 0;
}

void MainMenu::start() {
    if (playButton) playButton->setActive(false);
    if (loadingScreen) loadingScreen->setActive(false);
    UI::setDialogueShown(consentDialogue.get(), consentPending());
    initializeThings();
}

void MainMenu::initializeThings() {
    if (ads) ads->setActive(true);
    if (SoundManager* s = sound()) s->changeTrack(s->mainMenuMusic);
    // Start-up can run twice within the delay, so the earlier wait is stopped and the 2.5 s count
    // from the latest run.
    stopRoutine(playRoutine_);
    playRoutine_ = startRoutine(showPlayButtonLater());
    startRoutine(flashBanner());
}

engine::Routine MainMenu::showPlayButtonLater() {
    co_await engine::wait(kPlayButtonDelay);
    // Under an unanswered consent the button stays hidden; accepting runs the start-up again.
    if (consentPending() || !playButton || loadingStarted_) co_return;
    playButton->setActive(true);
    playButton->localScale = engine::Vec3::one(0.3f);
    engine::tween::scaleTo(playButton.get(), 1.0f, 0.45f).setEase(engine::Ease::OutBack);
}

engine::Routine MainMenu::flashBanner() {
    co_await engine::wait(kBannerDelay);
    VantorAds::ShowBanner(VantorAds::BannerPosition::BottomSmart);
    VantorAds::Hide_Banner();
}

void MainMenu::clickOnAcceptButton() {
    // One answer per consent: a second tap during its closing pop does nothing.
    if (accepted_) return;
    accepted_ = true;
    // Written before done runs, because the repeated start-up must find the consent answered or
    // the play button stays hidden.
    engine::prefs().setInt(GameConstants::hasAgreedWithPrivacy, 1);
    if (SoundManager* s = sound()) s->popUpSound();
    engine::GameObject* dialogue = consentDialogue.get();
    engine::Ref<MainMenu> self(this);
    auto done = [self] {
        if (!self) return;
        UI::setDialogueShown(self->consentDialogue.get(), false);
        self->initializeThings();
    };
    if (!dialogue) {
        done();
        return;
    }
    engine::tween::kill(dialogue);
    auto s = engine::tween::sequence(dialogue);
    // The first step grows to 1.1 in 0.3 s and the second holds it there, so the dialogue closes
    // 0.6 s after the tap.
    s.append(engine::tween::scaleTo(dialogue, 1.1f, 0.3f))
        .append(engine::tween::scaleTo(dialogue, 1.1f, 0.3f));
    s.onComplete(done);
}

void MainMenu::clickOnPlayButton() {
    if (loadingStarted_) return;
    loadingStarted_ = true;
    if (SoundManager* s = sound()) s->buttonSound();
    if (loadingScreen) loadingScreen->setActive(true);
    tipsRoutine_ = startRoutine(showTips());
    engine::Image* fill = fillLoadingImage.get();
    if (!fill) {
        startLoad();
        return;
    }
    engine::tween::fillTo(fill, 1.0f, kLoadingFillSeconds).onComplete([self = engine::Ref<MainMenu>(this)] {
        if (self) self->startLoad();
    });
}

engine::Routine MainMenu::showTips() {
    MainMenuUI* ui = maineMenuUI.get();
    // An empty tip list ends the routine at once; a missing label only skips the write.
    while (ui && !ui->Tips.empty()) {
        if (ui->tipsText)
            ui->tipsText->text = ui->Tips[size_t(engine::random().range(0, int(ui->Tips.size())))];
        co_await engine::wait(kTipSeconds);
    }
}

void MainMenu::startLoad() {
    VantorAds::Show_Interstatial();
    load_ = engine::Engine::get().loadSceneAsync(mapScene);
}

// load_ is null until startLoad, so before that the fill tween alone moves the bar.
void MainMenu::update() {
    // The bar never runs backwards: it is already full when the load itself begins.
    if (load_ && fillLoadingImage)
        fillLoadingImage->fillAmount = std::max(fillLoadingImage->fillAmount, load_->progress);
}

void MainMenu::clickOnConstactSupport() {
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popDownSound();
    }
    engine::Ref<MainMenu> self(this);
    // Runs after the settings pop, or directly when there is no settings dialogue.
    auto showSupport = [self] {
        if (!self) return;
        UI::setDialogueShown(self->settingDialogue.get(), false);
        engine::GameObject* support = self->contactSupport.get();
        if (!support) return;
        UI::setDialogueShown(support, true);
        UI::popScale(support, 1.1f, 1.0f, 0.3f);
    };
    if (engine::GameObject* settings = settingDialogue.get())
        UI::popScale(settings, 1.1f, 1.0f, 0.3f, showSupport);
    else
        showSupport();
}
