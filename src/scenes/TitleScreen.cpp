/*
 * Drives the title screen: the menu track and the logo's pop at the start, the two switches, and
 * the way to the level map. The switches keep no state of their own; they flip a 1 or 0 in the
 * preferences, where a missing value counts as on, and refreshIcons reads it back to pick the
 * pictures.
 */
#include "scenes/TitleScreen.h"

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "screens/SoundManager.h"
#include "state/GameConstants.h"

void TitleScreen::start() {
    if (auto* sound = SoundManager::_instance) {
        sound->changeTrack(sound->mainMenuMusic);
    }
    refreshIcons();
    if (logo) {
        logo->localScale = engine::Vec3::one(0.6f);
        engine::tween::scaleTo(logo.get(), 1.0f, 0.6f).setEase(engine::Ease::OutBack);
    }
}

void TitleScreen::toggleSound() {
    auto& p = engine::prefs();
    const bool on = p.getInt(GameConstants::soundStatus, 1) == 1;
    p.setInt(GameConstants::soundStatus, on ? 0 : 1);
    if (auto* sound = SoundManager::_instance) sound->buttonSound();
    refreshIcons();
}

void TitleScreen::toggleMusic() {
    auto& p = engine::prefs();
    const bool on = p.getInt(GameConstants::musicStatus, 1) == 1;
    p.setInt(GameConstants::musicStatus, on ? 0 : 1);
    if (auto* sound = SoundManager::_instance) {
        sound->buttonSound();
        // on is the value from before the flip, so true means the music has just been turned off.
        if (on)
            sound->stopMusic();
        else
            sound->playMusic();
    }
    refreshIcons();
}

void TitleScreen::refreshIcons() {
    auto& p = engine::prefs();
    if (soundIcon) soundIcon->sprite = p.getInt(GameConstants::soundStatus, 1) == 1 ? "icon_sound_on" : "icon_sound_off";
    if (musicIcon) musicIcon->sprite = p.getInt(GameConstants::musicStatus, 1) == 1 ? "icon_music_on" : "icon_music_off";
}

void TitleScreen::play() {
    if (leaving_) return;
    // Stays set, so further taps during the load do not start another.
    leaving_ = true;
    if (auto* sound = SoundManager::_instance) sound->buttonSound();
    engine::Engine::get().loadSceneAsync("Levels Upgrades");
}
