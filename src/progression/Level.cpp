/*
 * Redraws a map stone from the stored progress and decides what a tap on it leads to. A refresh
 * first puts the stone back to its locked look, then raises it to next or completed by comparing
 * its number with the levels done, and on the way may add the level's key to the player's count.
 * That refresh also leaves behind the sub-level to play and whether enough keys are owned, and
 * selectLevel relies on both, so a stone must be refreshed before it is tapped.
 */
#include "progression/Level.h"

#include <algorithm>

#include "platform/Animation.h"
#include "platform/Effects.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "progression/LevelAndUpgradeManager.h"
#include "progression/LevelManager.h"
#include "services/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/Progress.h"

namespace {

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

void Level::setLook(const std::string& sprite) {
    if (selfImage) selfImage->sprite = sprite;
}

void Level::setPulse(bool on) {
    auto* animation = gameObject()->getComponent<engine::Animation>();
    if (!animation) return;
    if (on)
        animation->play("pulse");
    else
        animation->stop();
}

void Level::playAnimations(int levelsDone) {
    engine::PreferenceStore& p = engine::prefs();
    const int n = levelNumber;
    // Everything a previous refresh may have switched on is cleared first, because the branches
    // below only switch things on; a stone that matches neither of them stays locked and takes no
    // taps.
    setLook(lockImage);
    setPulse(false);
    next_ = false;
    stars_ = 0;
    if (button) button->interactable = false;
    if (text) text->gameObject()->setActive(false);
    show(profilePic, false);
    show(circle, false);
    show(particles, false);
    for (int i = 0; starParent && i < starParent->childCount(); ++i)
        starParent->child(i)->setActive(false);

    if (isGiftOpened) {
        gameObject()->setActive(true);
        if (isAutoKeyAdded && progress::levelNumber() >= n) p.setInt(GameConstants::keyGotKey(n), 1);
        engine::tween::sequence(gameObject())
            .append(engine::tween::scaleTo(gameObject(), 1.2f, 0.3f))
            .append(engine::tween::scaleTo(gameObject(), 1.0f, 0.3f));
        for (const auto& door : nextKeyDoor)
            show(door, true);
    }

    subLevelNumbers = progress::subLevels(n);
    // An earlier build completed levels without a key spin: a level played through to its end has
    // certainly earned its key, so it is given now and the spinner is not offered for nothing.
    if (n <= levelsDone && subLevelNumbers >= 3 && p.getInt(GameConstants::spinKey(n), 0) == 0) {
        // The three values belong together: with only the spin recorded, the condition above would
        // not hold on the next refresh and the rest would never be written.
        engine::StoreTransaction grant;
        p.setInt(GameConstants::spinKey(n), 1);
        p.setInt(GameConstants::keyNumberKey(n), 2);
        p.setInt(GameConstants::keyGotKey(n), 1);
    }
    isOpen = p.getInt(GameConstants::keyValue, 1) >= requiredKeys;

    // With 4 levels done, stone 5 is next, stones 1 to 4 take the completed branch below, and
    // stone 6 keeps the locked look.
    if (n == levelsDone + 1) {
        next_ = true;
        setLook(unlockLevelStone);
        setPulse(true);
        show(profilePic, true);
        show(circle, true);
        show(particles, true);
        if (particles)
            if (auto* fx = particles->getComponent<engine::ParticleEffect>()) fx->play();
        keyAndButtonStatus();
    }
    if (n <= levelsDone) {
        // The added flag makes this happen once per level, however many times the map refreshes.
        if (progress::keyOfLevel(n) == 1 && p.getInt(GameConstants::keyAddedKey(n), 0) == 0) {
            // The flag and the count land together: a kill between them would lose the key for good.
            engine::StoreTransaction addKey;
            p.setInt(GameConstants::keyAddedKey(n), 1);
            p.setInt(GameConstants::keyValue, progress::keys() + 1);
            keyAddAnimation();
        }
        // The stored count gives both the stars and the next sub-level: 2 means two stars and a
        // tap that plays sub-level 3, while 3 means three stars and the value 4, which selectLevel
        // reads as nothing left to play. A missing or out-of-range count is brought into 1 to 3.
        const int count = std::clamp(p.getInt(GameConstants::subLevelKey(n), 1), 1, 3);
        stars_ = count;
        subLevelNumbers = count + 1;
        for (int i = 0; starParent && i < std::min(count, starParent->childCount()); ++i)
            starParent->child(i)->setActive(true);
        setLook(completeLevelStone);
        keyAndButtonStatus();
    }
    // The count shown stops at the slot's size: 7 keys owned against 5 slots reads "5/5".
    if (keyStatus)
        keyStatus->text = std::to_string(std::min(slotKeys, p.getInt(GameConstants::keyValue, 0))) + "/" +
                          std::to_string(slotKeys);
    if (text) text->text = std::to_string(n);
}

void Level::keyAndButtonStatus() {
    if (text) text->gameObject()->setActive(true);
    if (levelManager) levelManager->changeScrollValue(levelNumber);
    if (button) button->interactable = true;
    // The key rests on the stone only until it has been counted. When playAnimations has just
    // counted it, this hides it at once, and the delayed step in keyAddAnimation shows it again
    // for the flight.
    show(keyObject, engine::prefs().getInt(GameConstants::keyAddedKey(levelNumber), 0) != 1);
}

void Level::keyAddAnimation() {
    engine::GameObject* key = keyObject.get();
    engine::GameObject* to = keyMovePosition[0].get();
    engine::GameObject* rest = keyMovePosition[1].get();
    if (!key || !to) return;
    // The callbacks run one second and more after this method returns, so they hold references and
    // look the objects up again instead of keeping raw pointers.
    engine::Ref<engine::GameObject> keyRef(key), restRef(rest);
    engine::tween::delayedCall(gameObject(), 1.0f,
                               [keyRef, restRef, target = engine::Ref<engine::GameObject>(to)] {
                                   engine::GameObject* k = keyRef.get();
                                   if (!k || !target) return;
                                   if (SoundManager* s = sound()) s->itemUnlockSound();
                                   if (auto* idle = k->getComponent<engine::Animation>()) idle->stop();
                                   k->setActive(true);
                                   k->opacity = 1;
                                   engine::tween::fadeTo(k, 0.0f, 1.0f);
                                   engine::tween::moveTo(k, target->worldPosition(), 5.0f)
                                       .setEase(engine::Ease::InOutSine)
                                       .onComplete([keyRef, restRef] {
                                           engine::GameObject* k2 = keyRef.get();
                                           if (!k2) return;
                                           // The fade left the key transparent, so its opacity is
                                           // restored while it is hidden, and it goes back to its
                                           // resting place if the stone has one.
                                           k2->setActive(false);
                                           k2->opacity = 1;
                                           if (restRef) k2->setWorldPosition(restRef->worldPosition());
                                       });
                               });
}

void Level::selectLevel() {
    if (SoundManager* s = sound()) s->buttonSound();
    LevelManager* map = levelManager.get();
    if (!map) return;
    if (map->manager && map->manager->isLoading()) return;
    // The checks run in a fixed order: missing keys are explained before energy is looked at, and
    // nothing is loaded until both allow it.
    if (!isOpen) {
        map->ShowWhyLevelCantOpen(requiredKeys, 1);
        return;
    }
    GameConstants::current_level_number_orun = levelNumber;
    GameConstants::current_sub_level_orun = subLevelNumbers;
    if (!map->manager || !map->manager->canPlay()) {
        map->showEnergyLowMsg();
        return;
    }
    engine::PreferenceStore& p = engine::prefs();
    // The selection is stored only after the level data has loaded, so a failed load leaves the
    // previously selected level in the store.
    auto load = [&] {
        GameEconomy& econ = engine::service<GameEconomy>();
        if (!econ.initializeData(levelNumber, subLevelNumbers)) return false;
        p.setIntRelaxed(GameConstants::selectedLevelNumber, levelNumber);
        p.setIntRelaxed(GameConstants::selectedSubLevelNumber, subLevelNumbers);
        return true;
    };
    // A recorded spin means the level's key has been dealt with, so the tap goes to the target
    // screen, or to the no-job message once the sub-level is past 3.
    if (p.getInt(GameConstants::spinKey(levelNumber), 0) != 0) {
        if (subLevelNumbers > 3) {
            map->showNoJobAvailableDialogue();
            return;
        }
        if (load()) map->showTargetScreen();
        return;
    }
    // Without a recorded spin the spinner opens in every case; the level data is loaded beforehand
    // only if a sub-level is still left to play.
    if (subLevelNumbers <= 3) load();
    map->showKeySpinner();
}
