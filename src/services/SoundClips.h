#pragma once
// The game's sounds: every effect clip the sound manager names, and the music loops, synthesized by our own
// code. The game's bank hands out every clip at once but synthesizes one only when it is wanted, on worker
// threads, so a run without an audio device synthesizes nothing.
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

// Effects are levelled by loudness within their family, not by peak, so variants picked at random sound
// alike and the frequent small taps carry over the kitchen music. Music loops share one level below them.
struct LoudnessFamily {
    const char* name;
    double targetLufs;    // loudest short window of each clip
    double windowSeconds; // short clicks are heard over a shorter window than longer effects
};
// The family of an effect field of the bank; unknown fields read as kitchen sounds.
const LoudnessFamily& loudnessFamilyOf(const std::string& field);
// Integrated loudness of every music loop.
constexpr double kMusicLoudnessLufs = -19.0;
// Music loops keep their peaks about this far down (dB full scale), leaving the effects room over them.
constexpr double kMusicPeakDbfs = -7.5;
// No clip's own peak goes above this (dB full scale), leaving the mix headroom before its limiter.
constexpr double kClipPeakDbfs = -3.0;

// A complete bank, every clip synthesized now (in parallel); separate from the game's bank.
SoundBank buildSoundBank();

// The game's bank: every clip named at once, none synthesized until wanted. A clip not made yet reports
// ready() == false and must not be played until it does.
const SoundBank& soundBank();
// Queues a clip of the game's bank for synthesis; `soon` puts it ahead of everything queued.
void makeClip(const engine::ClipHandle& clip, bool soon);
// Queues every effect of the game's bank, in the table's order (the menu's taps and pop-ups come first).
void makeEveryEffect();
// Synthesizes whatever of the game's bank is not made yet and waits for all of it.
void makeEveryClipNow();
// One clip of the table synthesized now, by its name ("buttons_2", "music_mainMenu"), apart from the game's
// bank: for benchmarks and tools. An unknown name gives an empty clip.
engine::AudioClip synthesizeClip(const std::string& name);
// How many clips of the game's bank have been synthesized in this process.
int synthesizedClipCount();
// For a host without threads (the browser): clips are no longer made on workers but by makeWantedClips,
// which the host calls between frames. Call before any clip is wanted.
void synthesizeOnCallerThread();
// Makes wanted clips, soonest first, until `budgetSeconds` are spent (at least one when any is wanted);
// returns how many are still waiting.
int makeWantedClips(double budgetSeconds);

// Writes every clip of the bank as `dir`/<clip name>.wav (creating `dir`); false when a file cannot be
// written.
bool exportAllClipsAsWav(const std::string& dir);
