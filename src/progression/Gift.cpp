/*
 * Hands the stored key count and number of finished levels to the gift boxes on the map. A box
 * short of keys only refreshes its counter; the first time it has enough, a timed routine throws
 * its stones out one by one, and on later refreshes it hides itself and sets them straight down.
 * Both ways end in placeStone, so the stones finish in the same state.
 */
#include "progression/Gift.h"

#include <algorithm>

#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "state/GameConstants.h"

void Gift::updateGiftStatus(int totalKeys, int levelsDone) {
    // A refresh during the show would find the flag already stored, hide the box and place every
    // stone at once, so it is ignored until the routine ends.
    if (opening_) return;
    if (engine::Text* text = keysText.get())
        text->text = std::to_string(std::min(totalKeys, keysRequired)) + "/" + std::to_string(keysRequired);
    if (totalKeys < keysRequired) return;
    const std::string key = GameConstants::giftOpenKey(giftNumber);
    if (engine::prefs().getInt(key, 0) == 0) {
        // Stored before the show starts, so a game closed halfway through finds the stones simply
        // in place next time.
        engine::prefs().setInt(key, 1);
        openGift(levelsDone);
        return;
    }
    gameObject()->setActive(false);
    for (size_t i = 0; i < levels.size(); ++i)
        placeStone(i, levelsDone);
}

void Gift::openGift(int levelsDone) {
    opening_ = true;
    startRoutine(openGiftRoutine(levelsDone));
}

engine::Routine Gift::openGiftRoutine(int levelsDone) {
    if (engine::GameObject* open = openGiftSprite.get()) open->setActive(true);
    if (SoundManager* s = SoundManager::_instance) s->itemUnlockSound();
    for (size_t i = 0; i < levels.size(); ++i) {
        engine::GameObject* stone = levels[i].get();
        if (!stone) continue;
        stone->setActive(true);
        stone->localScale = engine::Vec3::one(0.2f);
        engine::tween::scaleTo(stone, 1.0f, popSeconds).ignoreTimeScale();
        if (i < levelPositions.size()) {
            // The jump flies in canvas space: where the place is on the canvas as it starts.
            stone->localPosition = levelPositions[i];
            // The local place was set just above only to read it back in world space; the stone
            // then returns to the box and jumps from there.
            const engine::Vec2 to = stone->worldPosition();
            stone->setWorldPosition(gameObject()->worldPosition());
            const float lift = jumpHeight * 200;
            engine::tween::jumpTo(stone, to, lift, 1, jumpSeconds).ignoreTimeScale();
        } else {
            stone->setWorldPosition(gameObject()->worldPosition());
        }
        // Stones leave one at a time: at 0.5 s a jump, three take 1.5 s, and the 0.3 s pop is over
        // before placeStone sets the final scale and position.
        co_await engine::waitRealtime(jumpSeconds);
        placeStone(i, levelsDone);
    }
    opening_ = false;
    gameObject()->setActive(false);
}

void Gift::placeStone(size_t i, int levelsDone) {
    engine::GameObject* stone = levels[i].get();
    if (!stone) return;
    stone->setActive(true);
    stone->localScale = engine::Vec3::one();
    if (i < levelPositions.size()) stone->localPosition = levelPositions[i];
    if (revealLevel) revealLevel(stone, levelsDone);
}

void GiftManager::updateGiftStatus() {
    const int levelsDone = engine::prefs().getInt(GameConstants::levelNumber, 0);
    const int keys = engine::prefs().getInt(GameConstants::keyValue, 0);
    for (auto& g : gift)
        if (Gift* box = g.get()) box->updateGiftStatus(keys, levelsDone);
}

bool GiftManager::isOpening() const {
    for (const auto& g : gift)
        if (g && g->isOpening()) return true;
    return false;
}
