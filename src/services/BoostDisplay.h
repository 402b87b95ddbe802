#pragma once
// What a screen's top bar asks of its scene's boost controller; the boosts layer implements it, and a
// screen without boosts has none.
#include "platform/Behaviour.h"

class BoostDisplay : public engine::Behaviour {
  public:
    // Shows how many of each boost the player holds.
    virtual void updateBoosterText() = 0;
    // Level start: consumes every armed boost and switches it on.
    virtual void activeAnyPowerUpAvailable() = 0;
};
