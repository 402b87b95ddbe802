#pragma once
// Dice for the game: uniform integers in half-open ranges and uniform floats. Seedable for tests and bots.
#include <cstdint>
#include <deque>

namespace engine {

class Random {
  public:
    virtual ~Random() = default;
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    virtual int range(int minInclusive, int maxExclusive) = 0;
    // Uniform in [0, 1).
    virtual float value() = 0;
    // Uniform in [minInclusive, maxInclusive].
    float rangeFloat(float minInclusive, float maxInclusive) {
        return minInclusive + (maxInclusive - minInclusive) * value();
    }
};

// A fast deterministic generator (splitmix64 / xoshiro-style) for a given seed.
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(uint64_t seed = 1);
    int range(int minInclusive, int maxExclusive) override;
    float value() override;
    uint64_t next();

  private:
    uint64_t s_[4];
};

// Dice that return queued values in order, for tests that fix the outcome; falls back to the minimum.
// Every call takes one queued value, clamped into the asked range (floats into [0, 1)).
class ScriptedRandom final : public Random {
  public:
    void pushInt(int v);
    void pushFloat(float v);
    int range(int minInclusive, int maxExclusive) override;
    float value() override;

  private:
    std::deque<int> ints_;
    std::deque<float> floats_;
};

Random& random();
void setRandom(Random* random);

} // namespace engine
