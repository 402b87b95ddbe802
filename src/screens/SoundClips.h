#pragma once
// The game's sounds, synthesized at start-up: every effect clip the sound manager names, and the music loops.
#include "platform/AudioOut.h"

#include <map>
#include <string>
#include <vector>

struct SoundBank {
    // Effect clips by the sound manager's field name; fields that play one fixed clip hold a list of one.
    std::map<std::string, std::vector<engine::ClipHandle>> effects;
    engine::ClipHandle mainMenuMusic;
    engine::ClipHandle levelSelectionMusic;
    std::vector<engine::ClipHandle> gamePlayMusic; // one per kitchen, by kitchen number

    // The clips of `field`; empty when the bank has no such field.
    const std::vector<engine::ClipHandle>& list(const std::string& field) const;
    // The first clip of `field`, or null.
    engine::ClipHandle clip(const std::string& field) const;
    // Every clip, effects first, then music.
    std::vector<engine::ClipHandle> allClips() const;
};

// Synthesizes every clip; takes a fraction of a second.
SoundBank buildSoundBank();

// The game's bank, built on first use.
const SoundBank& soundBank();

// Writes every clip of the bank as `dir`/<clip name>.wav (creating `dir`); false when a file cannot be
// written.
bool exportAllClipsAsWav(const std::string& dir);
