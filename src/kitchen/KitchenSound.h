#pragma once
// Kitchen effects go through the sound manager when the scene has one; a silent kitchen still plays.
#include "services/SoundManager.h"

inline void playKitchenSound(void (SoundManager::*effect)(float), float volume = 1.0f) {
    if (auto* sound = SoundManager::_instance) (sound->*effect)(volume);
}
