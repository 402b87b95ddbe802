/*
 * Brings the map up to date with the stored progress and then acts on two one-shot flags in the
 * store. The first scrolls to the next stone and starts the coin and gem fly-in; the second
 * reopens the target screen of a replay or shows the low-energy message. Each flag is cleared
 * before its action, so a later refresh does not repeat it. Dialogs are not opened here but passed
 * on to the manager, and without a manager those calls do nothing.
 */
#include "progression/LevelManager.h"

#include <algorithm>

#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "progression/Level.h"
#include "progression/LevelAndUpgradeManager.h"
#include "services/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/Progress.h"

// The manager's world number is the index into the scroll bars, counted from 0; without a manager
// world 0 is used. A world outside the list gives null, so callers have to test the result.
engine::ScrollView* LevelManager::currentScroll() const {
    const int world = manager ? manager->worldNumber : 0;
    if (world < 0 || world >= int(scrollValueBar.size())) return nullptr;
    return scrollValueBar[size_t(world)].get();
}

// Level numbers count from 1 while the list counts from 0: level 1 is level[0]. Zero, negative
// numbers and numbers past the end give null, as does an empty entry.
Level* LevelManager::stone(int levelNumber) const {
    if (levelNumber < 1 || levelNumber > int(level.size())) return nullptr;
    return level[size_t(levelNumber - 1)].get();
}

void LevelManager::playAnimationsOfLevel() {
    engine::PreferenceStore& p = engine::prefs();
    levelsDone = progress::levelNumber();
    for (size_t i = 0; i < level.size(); ++i) {
        Level* l = level[i].get();
        if (!l) continue;
        // The number comes from the place in the list, so reordering the list renumbers the
        // stones. An empty entry is skipped but keeps its number: the stone after it does not move
        // up.
        l->levelNumber = int(i) + 1;
        l->playAnimations(levelsDone);
    }
    if (p.getInt(GameConstants::coinsAndGemsAnimationPlay, 0) == 1) {
        p.setIntRelaxed(GameConstants::coinsAndGemsAnimationPlay, 0);
        // The stone after the one just played, which is the played one itself after the last level.
        const int played =
            std::clamp(p.getInt(GameConstants::selectedLevelNumber, 1), 1, std::max(1, int(level.size())));
        // With 40 stones, playing level 12 scrolls to 13 and playing level 40 stays at 40. An
        // empty list gives 0 here, for which stone() returns null, so nothing scrolls.
        const int after = std::min(played + 1, int(level.size()));
        if (Level* next = stone(after)) changeValueOfScroll(next->valueOfScroll);
        // Set before the routine starts, because no icon is active during its opening delay and
        // isFlyInPlaying() would otherwise report false for that second.
        flyInStarting_ = true;
        startRoutine(setPosAnimationOfCoinsAndGems(played));
    }
    // A replay asked for from the level's end: the same sub-level's target screen, or, with no energy
    // left, the low-energy message instead. The flag is cleared either way so it cannot fire later.
    if (p.getInt(GameConstants::shouldTargetScreenOn, 0) == 1) {
        p.setInt(GameConstants::shouldTargetScreenOn, 0);
        const int lvl = p.getInt(GameConstants::selectedLevelNumber, 0);
        const int sub = p.getInt(GameConstants::selectedSubLevelNumber, 0);
        GameEconomy& econ = engine::service<GameEconomy>();
        if (!econ.hasSubLevel(lvl, sub)) return;
        // The chosen level and the economy's data are set before the energy check, so they are in
        // place whichever of the two dialogs follows.
        GameConstants::current_level_number_orun = lvl;
        GameConstants::current_sub_level_orun = sub;
        econ.initializeData(lvl, sub);
        if (manager && manager->canPlay())
            showTargetScreen();
        else
            showEnergyLowMsg();
    }
}

void LevelManager::changeScrollValue(int levelNumber) {
    Level* l = stone(levelNumber);
    engine::ScrollView* view = currentScroll();
    if (l && view) view->setValue(l->valueOfScroll);
}

void LevelManager::changeValueOfScroll(float value) {
    if (engine::ScrollView* view = currentScroll()) view->scrollTo(value, kScrollUnitsPerSecond);
}

void LevelManager::showKeySpinner() {
    if (Parent_SpinWheel) Parent_SpinWheel->setActive(true);
    engine::GameObject* spinner = KeyWheelSpinner.get();
    if (!spinner) return;
    // Re-showing restarts the spinner's entrance (its onEnable).
    spinner->setActive(false);
    spinner->setActive(true);
    engine::tween::sequence(spinner)
        .append(engine::tween::scaleTo(spinner, 1.2f, 0.4f))
        .append(engine::tween::scaleTo(spinner, 1.0f, 0.2f));
}

bool LevelManager::isFlyInPlaying() const {
    if (flyInStarting_) return true;
    for (const auto* icons : {&coinsForAnimation, &gemsForAnimation})
        for (const auto& icon : *icons)
            if (icon && icon->activeSelf()) return true;
    return false;
}

engine::Routine LevelManager::setPosAnimationOfCoinsAndGems(int levelNumber) {
    co_await engine::wait(kFlyInDelay);
    // From here the active icons take over as the sign of a running fly-in. There is no wait
    // between this line and their activation, so no other code sees a gap. It is also cleared when
    // the stone turns out not to exist.
    flyInStarting_ = false;
    Level* l = stone(levelNumber);
    if (!l) co_return;
    const engine::Vec2 from = l->gameObject()->worldPosition();
    auto lay = [&](engine::GameObject* layout, const std::vector<engine::Ref<engine::GameObject>>& icons) {
        if (!layout) return;
        layout->setWorldPosition(from);
        for (size_t i = 0; i < icons.size(); ++i) {
            engine::GameObject* icon = icons[i].get();
            if (!icon) continue;
            // Icons share the start places in turn when there are more icons than places: with 5
            // places, icon 7 starts at place 2. A layout without children gives -1, and the icon
            // starts at the stone itself.
            const int place = layout->childCount() ? int(i) % layout->childCount() : -1;
            icon->setWorldPosition(place >= 0 ? layout->child(place)->worldPosition() : from);
            icon->setActive(true);
        }
    };
    lay(coinsForAnimationPos.get(), coinsForAnimation);
    lay(gemsForAnimationPos.get(), gemsForAnimation);
    startRoutine(flyIcons(coinsForAnimation, coinsTarget));
    startRoutine(flyIcons(gemsForAnimation, gemsTarget));
}

// Sends the icons off one after another, each leaving when the previous one's time is up, so ten
// icons take 3 to 6 seconds. The list and the target are taken by value because the routine is
// suspended between icons and needs copies of its own. Coins and gems run as two separate routines
// side by side.
engine::Routine LevelManager::flyIcons(std::vector<engine::Ref<engine::GameObject>> icons,
                                       engine::Ref<engine::GameObject> target) {
    for (auto& ref : icons) {
        engine::GameObject* icon = ref.get();
        if (!icon || !target) continue;
        const float seconds = engine::random().rangeFloat(kIconMinSeconds, kIconMaxSeconds);
        engine::tween::moveTo(icon, target->worldPosition(), seconds)
            .setEase(engine::Ease::InQuad)
            .onComplete([ref, target] {
                // Hiding the icon on arrival is what lets isFlyInPlaying() turn false after the
                // last one. The refs are tested again since the objects may be gone by the time
                // the move ends.
                if (ref) ref->setActive(false);
                if (SoundManager* s = SoundManager::_instance) s->coinsAddSound(0.6f);
                if (target)
                    if (auto* bounce = target->getComponent<engine::Animation>()) bounce->play();
            });
        co_await engine::wait(seconds);
    }
}

void LevelManager::showTargetScreen() {
    if (manager) manager->showTargetScreen();
}
void LevelManager::showNoJobAvailableDialogue() {
    if (manager) manager->showNoJobAvailableDialogue();
}
void LevelManager::showEnergyLowMsg() {
    if (manager) manager->showEnergyLowMsg();
}
void LevelManager::ShowWhyLevelCantOpen(int requiredKeys, int isLevel) {
    if (manager) manager->ShowWhyLevelCantOpen(requiredKeys, isLevel);
}
