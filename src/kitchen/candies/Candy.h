#pragma once
// The candy button: a tap calms every waiting customer for a while. With no candies left the tap offers the
// candy purchase instead. Shown once the player has completed level 14, which also gives the first ten.
#include "kitchen/candies/CoolCandies.h"

class Candy : public CoolCandies {
  public:
    ENGINE_CLONEABLE(Candy)

    static constexpr int shownAfterLevel = 14;
    static constexpr int firstGift = 10;

    void onTap() override;
    void loadCandies() override;
    void updateCandies() override;
};
