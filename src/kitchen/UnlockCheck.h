#pragma once
// The unlock check shared by items, stations and servables: an object exists in this run when a level
// unlocked it (its stored unlock key is 1) or it is available by default; the first time it shows
// unlocked, its sparkle plays once, ever.
#include <string>

#include "platform/GameObject.h"

// The stored key that marks a kitchen object as unlocked by a level.
std::string unlockKeyOf(const std::string& objectName);

// Shows or hides `object` by its unlock state and returns whether it is available.
bool applyUnlockCheck(engine::GameObject& object, bool byDefaultUnlock, engine::GameObject* unlockParticles);
