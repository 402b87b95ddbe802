#pragma once
// The cup-cake button: a tap hands one cup-cake to the waiting customer with the least patience left,
// which refreshes that customer's patience. Shown once the player has completed level 11.
#include "kitchen/candies/CoolCandies.h"

class CupCakes : public CoolCandies {
  public:
    ENGINE_CLONEABLE(CupCakes)

    // The highest completed level after which the button appears.
    static constexpr int shownAfterLevel = 11;

    void onTap() override;
    void loadCandies() override;
};
