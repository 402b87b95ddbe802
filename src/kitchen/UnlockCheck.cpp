/*
 * Derives an object's visibility from a stored key built on its name; a second key, the first plus
 * "Particles", remembers that the sparkle has run.
 */
#include "kitchen/UnlockCheck.h"

#include "kitchen/KitchenSound.h"
#include "platform/Effects.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"

std::string unlockKeyOf(const std::string& objectName) {
    return GameConstants::unlockItemsStatus + objectName;
}

bool applyUnlockCheck(engine::GameObject& object, bool byDefaultUnlock, engine::GameObject* unlockParticles) {
    auto& store = engine::prefs();
    const std::string key = unlockKeyOf(object.name);
    const bool available = store.getInt(key, 0) == 1 || byDefaultUnlock;
    const std::string sparkleKey = key + "Particles";
    // The mark is stored even when no particles are wired, so the sound is not repeated on later
    // checks either.
    if (available && store.getInt(sparkleKey, 0) == 0) {
        store.setInt(sparkleKey, 1);
        if (unlockParticles) {
            unlockParticles->setActive(true);
            if (auto* sparkle = unlockParticles->getComponent<engine::ParticleEffect>()) sparkle->play();
        }
        playKitchenSound(&SoundManager::upgradeItemSound);
    }
    object.setActive(available);
    return available;
}
