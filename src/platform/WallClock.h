#pragma once
// The local wall clock as millisecond instants: 100-ns ticks since the start of year 1, divided by 10,000.
#include <cstdint>
#include <string>

namespace engine {

class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual int64_t nowMilliseconds() const = 0;
};

// Reads the machine's local time.
class SystemClock final : public WallClock {
  public:
    int64_t nowMilliseconds() const override;
};

// A clock tests set and move by hand.
class ManualClock final : public WallClock {
  public:
    explicit ManualClock(int64_t start = 63'900'000'000'000) : now_(start) {}
    int64_t nowMilliseconds() const override { return now_; }
    void set(int64_t ms) { now_ = ms; }
    void advanceSeconds(double seconds) { now_ += static_cast<int64_t>(seconds * 1000.0); }

  private:
    int64_t now_;
};

// A clock that runs with the game instead of the machine: it starts at `start` and moves only when the
// host advances it by the frame's seconds. Headless runs use it, so an hour of simulated play refills
// an hour of energy. Fractions of a millisecond are kept, so 1/60 s frames never drift.
class SimulatedClock final : public WallClock {
  public:
    explicit SimulatedClock(int64_t start) : start_(start) {}
    int64_t nowMilliseconds() const override { return start_ + static_cast<int64_t>(elapsedMs_); }
    void advanceSeconds(double seconds) { elapsedMs_ += seconds * 1000.0; }

  private:
    int64_t start_;
    double elapsedMs_ = 0;
};

// The instant of a broken-down local time (month 1-12, day 1-31) on the proleptic Gregorian calendar.
int64_t instantFromLocalTime(int year, int month, int day, int hour, int minute, int second, int millisecond);

// Plain decimal digits, as the store keeps instants.
std::string formatInstant(int64_t milliseconds);
// Parses a stored instant; text that is not a plain decimal number gives `fallback`.
// Only a leading '-' is allowed besides digits: no '+', no blanks, nothing that overflows 64 bits.
int64_t parseInstant(const std::string& text, int64_t fallback = 0);
// Milliseconds from `earlier` to `later` as a 64-bit count (never truncated to 32 bits).
inline int64_t millisecondsBetween(int64_t earlier, int64_t later) {
    return later - earlier;
}

WallClock& wallClock();
void setWallClock(WallClock* clock);

} // namespace engine
