#pragma once
// Teaches throwing food away, once per save: the first time a ready dish or drink has matched none of the
// waiting customers for a while, the tutorial's chef points at it and tells how to bin it (a quick double tap
// or a drag onto the bin). Lessons come first: nothing is said while a tutorial step is up.
#include <string>
#include <unordered_map>

#include "platform/Behaviour.h"

class ThrowAwayHint : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(ThrowAwayHint)

    static constexpr double kUnmatchedSeconds = 8;
    static constexpr const char* kShownKey = "ThrowAwayHintShown";
    static constexpr const char* kText =
        "Nobody wants this one: double tap it or drag it to the bin to throw it away.";

    void update() override;

  private:
    static constexpr double kLookSeconds = 0.25;
    double sinceLook_ = 0;
    // Game seconds each ready servable has gone unmatched (keys are only compared, never followed).
    std::unordered_map<const void*, double> unmatched_;
};
