/*
 * Supplies random numbers from a seeded generator or from a scripted queue, and holds the instance
 * that random() hands out. A seed is expanded into four state words, which next() advances on each
 * draw; range() and value() both consume that one sequence, so the order of calls decides the
 * results. Without an installed instance, random() uses a generator seeded once from the clock and
 * process id.
 */
#include "platform/Random.h"

#include <chrono>
#include <cmath>
#include <unistd.h>

namespace engine {

namespace {

uint64_t splitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t rotateLeft(uint64_t x, int k) {
    // k must stay within 1 to 63, since shifting a 64-bit value by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

// The largest float below 1, so clamped values stay inside [0, 1).
const float belowOne = std::nextafter(1.0f, 0.0f);

Random& defaultRandom() {
    static SeededRandom dice(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
        (static_cast<uint64_t>(getpid()) << 32));
    return dice;
}

Random* installedRandom = nullptr;

} // namespace

SeededRandom::SeededRandom(uint64_t seed) {
    // Each call advances the local seed, so the words differ. That rules out an all-zero state,
    // from which next() would return zero forever.
    for (uint64_t& word : s_)
        word = splitMix64(seed);
}

// xoshiro256**
uint64_t SeededRandom::next() {
    const uint64_t result = rotateLeft(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotateLeft(s_[3], 45);
    return result;
}

int SeededRandom::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting because the full int range does not fit in an int. For a span of
    // 10, 2^64 mod 10 is 6, so draws 0 to 5 are thrown away and redrawn.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Reject the lowest 2^64 mod span draws so every remainder is equally likely.
    const uint64_t rejectBelow = (0ull - span) % span;
    uint64_t draw = next();
    while (draw < rejectBelow)
        draw = next();
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float SeededRandom::value() {
    // The top 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(next() >> 40) * 0x1.0p-24f;
}

void ScriptedRandom::pushInt(int v) {
    ints_.push_back(v);
}

void ScriptedRandom::pushFloat(float v) {
    floats_.push_back(v);
}

int ScriptedRandom::range(int minInclusive, int maxExclusive) {
    if (ints_.empty()) return minInclusive;
    // The value is taken off the queue before the range is checked, so even an empty range uses
    // one up. A queued 9 asked for in [0, 5) comes back as 4.
    const int queued = ints_.front();
    ints_.pop_front();
    if (maxExclusive <= minInclusive || queued < minInclusive) return minInclusive;
    if (queued >= maxExclusive) return maxExclusive - 1;
    return queued;
}

float ScriptedRandom::value() {
    if (floats_.empty()) return 0.0f;
    const float queued = floats_.front();
    floats_.pop_front();
    if (!(queued >= 0.0f)) return 0.0f; // also catches NaN
    if (queued >= 1.0f) return belowOne;
    return queued;
}

Random& random() {
    return installedRandom ? *installedRandom : defaultRandom();
}

// The caller keeps ownership; null brings back the default generator.
void setRandom(Random* dice) {
    installedRandom = dice;
}

} // namespace engine
