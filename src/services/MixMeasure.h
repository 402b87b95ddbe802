#pragma once
// Figures of the game's own mix, computed from the clips it synthesizes: how hard the mix's limiter must
// hold a burst of effects down over a kitchen loop. The sound report prints them and the tests bound them.
#include <string>
#include <vector>

#include "platform/audio/Synth.h"
#include "services/SoundClips.h"

struct MixShot {
    std::string clip; // a clip name of the bank ("orderServe", "maleHappy_2")
    float volume = 1;
    double at = 0; // seconds after the burst starts
};
using MixBurst = std::vector<MixShot>;

// Every burst a served dish can play: the serve, the customer taking it and a happy voice at once, the
// coins when the customer leaves 0.3 s later.
std::vector<MixBurst> servedDishBursts();

// The dB the limiter must take off the loudest moment of `burst` started at `positions` evenly spaced points
// of `loop`, the music at the sound manager's volume; 0 when the sum stays under the mix's ceiling.
double limitingNeededDb(const SoundBank& bank, const engine::ClipHandle& loop, const MixBurst& burst,
                        int positions);

// The samples of a made clip as floats in -1..1.
engine::synth::Buffer samplesOf(const engine::AudioClip& clip);
