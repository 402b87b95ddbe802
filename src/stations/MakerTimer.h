#pragma once
// The ring timer a maker shows while it works; every kitchen's makers use it.
#include "platform/GameObject.h"

// The size a maker's timer rests at between makings.
inline constexpr float kMakingTimerRest = 0.7f;

// Shows `timer` and fills `ring` over `seconds`; the timer pops to `popScale`, settles at `settleScale`,
// and once the ring is full shrinks back to its resting size and hides.
void runMakingTimer(engine::GameObject* timer, engine::GameObject* ring, float seconds, float popScale,
                    float settleScale);
