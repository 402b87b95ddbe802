/*
 * Keeps the settings controls in step with the stored preferences and moves the sub-buttons in and
 * out. The stored flags decide which switch art is drawn, and the music flag is also passed on to
 * the sound manager, at start and on each toggle. toggleSettings is the fan's state: a tap reads
 * it to choose the direction, and the fold's callbacks read it again before hiding a button.
 */
#include "screens/MainMenuUI.h"

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "state/GameConstants.h"

namespace {

// A key not stored yet reads as 1, so sound and music start out on.
bool isOn(const std::string& key) {
    return engine::prefs().getInt(key, 1) == 1;
}

void showSwitch(engine::Image* image, const std::vector<std::string>& sprites, bool on) {
    if (image && sprites.size() >= 2) image->sprite = sprites[on ? 0 : 1];
}

} // namespace

void MainMenuUI::start() {
    showSwitch(sound.get(), soundImages, isOn(GameConstants::soundStatus));
    const bool musicOn = isOn(GameConstants::musicStatus);
    showSwitch(music.get(), musicImages, musicOn);
    // The :: is needed, since the member image named sound hides the function here.
    if (SoundManager* s = ::sound()) {
        if (musicOn)
            s->playMusic();
        else
            s->stopMusic();
    }
}

void MainMenuUI::clickOnSettingsButton() {
    if (SoundManager* s = ::sound()) s->buttonSound();
    if (toggleSettings) {
        moveButtonsBack();
        return;
    }
    toggleSettings = true;
    if (SoundManager* s = ::sound()) s->popUpSound();
    engine::GameObject* holder = settingsButtons.get();
    if (!holder) return;
    // Stops at the shorter list: with five children and four positions, the fifth child is left as
    // it was.
    for (int i = 0; i < holder->childCount() && i < int(buttonsPosition.size()); ++i) {
        engine::GameObject* button = holder->child(i);
        // A fold still under way would go on pulling the button home against the new move.
        engine::tween::kill(button);
        button->setActive(true);
        engine::tween::moveLocalTo(button, buttonsPosition[size_t(i)], kFanSeconds)
            .setEase(engine::Ease::OutBack);
    }
}

void MainMenuUI::moveButtonsBack() {
    if (SoundManager* s = ::sound()) {
        s->buttonSound();
        s->popDownSound();
    }
    // Cleared before the moves start, as their callbacks hide a button only while this is false.
    toggleSettings = false;
    engine::GameObject* holder = settingsButtons.get();
    if (!holder) return;
    for (int i = 0; i < holder->childCount(); ++i) {
        engine::GameObject* button = holder->child(i);
        // Hidden buttons are skipped, so a call while all are hidden moves nothing.
        if (!button->activeSelf()) continue;
        engine::tween::kill(button);
        engine::Ref<engine::GameObject> ref(button);
        // Hidden when it is home, unless a new fan-out has sent it out again meanwhile.
        engine::tween::moveLocalTo(button, {0, 0}, kFanSeconds)
            .setEase(engine::Ease::InBack)
            .onComplete([ref, self = engine::Ref<MainMenuUI>(this)] {
                if (ref && self && !self->toggleSettings) ref->setActive(false);
            });
    }
}

void MainMenuUI::clickOnToggleSound() {
    auto& p = engine::prefs();
    const bool wasOn = isOn(GameConstants::soundStatus);
    showSwitch(sound.get(), soundImages, !wasOn);
    p.setInt(GameConstants::soundStatus, wasOn ? 0 : 1);
    // After the switch, so the click is heard only when sound comes on.
    if (SoundManager* s = ::sound()) s->buttonSound();
}

void MainMenuUI::clickOnToggleMusic() {
    if (SoundManager* s = ::sound()) s->buttonSound();
    auto& p = engine::prefs();
    const bool wasOn = isOn(GameConstants::musicStatus);
    showSwitch(music.get(), musicImages, !wasOn);
    p.setInt(GameConstants::musicStatus, wasOn ? 0 : 1);
    if (SoundManager* s = ::sound()) {
        if (wasOn)
            s->stopMusic();
        else
            s->playMusic();
    }
}

void MainMenuUI::clickOnMoreApp() {
    clickOnLinkButtons(moreGamesLink);
    moveButtonsBack();
}

void MainMenuUI::showClickedDialogue(engine::GameObject* dialogue) {
    showDialogue(dialogue);
    moveButtonsBack();
}
