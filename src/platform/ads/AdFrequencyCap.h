#pragma once
// How often our demo networks fill an interstitial, as real networks cap them per player: none while the
// player is new (the first minutes since the game was first opened, and the first levels), then at most one
// in every gap. Interstitials and plain videos of both demo services share one cap; rewarded videos, which
// the player asks for, are never capped. The instants live in the store, so a restart resets nothing.
//
//   auto cap = std::make_shared<AdFrequencyCap>(AdFrequencyCap::Rules{}, [] { return levelsDone(); });
//   cap->allows();        // false for the first ten minutes and three levels, then true
//   cap->recordShown();   // and false again for the next three minutes
#include <functional>
#include <string>

namespace engine {

class AdFrequencyCap {
  public:
    struct Rules {
        double quietSeconds = 10 * 60; // after the game was first opened
        int quietLevels = 3;           // levels the player has done before the first one
        double gapSeconds = 3 * 60;    // from one interstitial to the next
    };
    static constexpr const char* kFirstOpenedKey = "AdCapFirstOpened";
    static constexpr const char* kLastShownKey = "AdCapLastShown";

    // `levelsDone` tells the cap how far the player is; empty counts as no level done.
    AdFrequencyCap(Rules rules, std::function<int()> levelsDone);

    // Notes the first opening of the game in the store (once per save); the quiet time counts from it.
    void noteOpened();
    bool allows() const;
    void recordShown();
    const Rules& rules() const { return rules_; }

  private:
    Rules rules_;
    std::function<int()> levelsDone_;
};

} // namespace engine
