/*
 * Shows the saved progress as level tiles and turns a tap into the loading of a kitchen scene. The
 * static helpers work out stars, next sub-level and openness from the preferences, and refresh
 * paints the tiles and counters from them. A tap runs through selectLevel, which checks openness
 * and energy, into playLevel, which records the choice before loadScene starts. loading_ is shared
 * by these steps: once it holds a load, further taps are dropped and update copies its progress to
 * the bar.
 */
#include "scenes/LevelListScreen.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "screens/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

int LevelListScreen::starsOf(int levelNumber) {
    auto& p = engine::prefs();
    if (p.getInt(GameConstants::levelNumber, 0) < levelNumber) return 0;
    // A completed level without a stored sub-level counts as one star, because the default here is
    // 1.
    return std::clamp(p.getInt(GameConstants::subLevelKey(levelNumber), 1), 0, 3);
}

int LevelListScreen::nextSubLevelOf(int levelNumber) {
    // No stars gives sub-level 1, two stars give 3, and three stars stay at 3 as a replay.
    return std::min(3, starsOf(levelNumber) + 1);
}

bool LevelListScreen::isOpen(int levelNumber) {
    // With 2 saved as the last completed level, levels 1 to 3 are open; a new save opens just
    // level 1.
    return levelNumber <= engine::prefs().getInt(GameConstants::levelNumber, 0) + 1;
}

void LevelListScreen::start() {
    if (auto* s = SoundManager::_instance) s->changeTrack(s->levelSelectionMusic);
    refresh();
    // A replay from the level-end dialog comes back here asking for the same sub-level again.
    auto& p = engine::prefs();
    if (p.getInt(GameConstants::shouldTargetScreenOn, 0) == 1) {
        // Cleared before anything else, so the request is used up even if energy is short or the
        // stored numbers are out of range.
        p.setInt(GameConstants::shouldTargetScreenOn, 0);
        const int level = p.getInt(GameConstants::selectedLevelNumber, 0);
        const int sub = p.getInt(GameConstants::selectedSubLevelNumber, 0);
        if (level > 0 && sub >= 1 && sub <= 3) {
            if (energy && !energy->canPlay())
                energy->showLowEnergy();
            else
                playLevel(level, sub);
        }
    }
}

void LevelListScreen::refresh() {
    for (size_t i = 0; i < tiles.size(); ++i) {
        const int level = int(i) + 1;
        Tile& t = tiles[i];
        const int stars = starsOf(level);
        const bool open = isOpen(level);
        if (t.stone) t.stone->sprite = !open ? "map_node_locked" : stars > 0 ? "map_node_done" : "map_node";
        if (t.number) t.number->text = open ? std::to_string(level) : "";
        for (size_t s = 0; s < t.stars.size(); ++s)
            if (t.stars[s]) t.stars[s]->sprite = int(s) < stars ? "icon_star" : "icon_star_empty";
        if (t.button) t.button->interactable = open;
    }
    if (auto* econ = GameEconomy::instance) {
        if (coinsText) coinsText->text = std::to_string(econ->SET_GET_TOTAL_COINS_OF_GAME());
        if (gemsText) gemsText->text = std::to_string(econ->SET_GET_TOTAL_GEMS_OF_GAME());
    }
}

void LevelListScreen::selectLevel(int levelNumber) {
    if (loading_ || !isOpen(levelNumber)) return;
    if (auto* s = SoundManager::_instance) s->buttonSound();
    if (energy && !energy->canPlay()) {
        energy->showLowEnergy();
        return;
    }
    playLevel(levelNumber, nextSubLevelOf(levelNumber));
}

void LevelListScreen::playLevel(int levelNumber, int sub) {
    auto* econ = GameEconomy::instance;
    // initializeData comes before the writes below, so a refused level leaves the earlier
    // selection as it was.
    if (loading_ || !econ || !econ->initializeData(levelNumber, sub)) return;
    auto& p = engine::prefs();
    p.setInt(GameConstants::selectedLevelNumber, levelNumber);
    p.setInt(GameConstants::selectedSubLevelNumber, sub);
    GameConstants::current_level_number_orun = levelNumber;
    GameConstants::current_sub_level_orun = sub;
    // The kitchens start at build index 2, so a gpNumber of 1 loads scene 3.
    loadScene(econ->gpNumber + 2);
}

void LevelListScreen::goHome() {
    if (loading_) return;
    if (auto* s = SoundManager::_instance) {
        s->buttonSound();
        s->changeTrack(s->mainMenuMusic);
    }
    loading_ = engine::Engine::get().loadSceneAsync("Main Menu");
}

void LevelListScreen::loadScene(int buildIndex) {
    loading_ = engine::Engine::get().loadSceneAsync(buildIndex);
    if (!loading_) return;
    if (loadingScreen) loadingScreen->setActive(true);
}

void LevelListScreen::update() {
    if (loading_ && loadingFill) loadingFill->fillAmount = loading_->progress;
}
