#pragma once
// The wall clock as the real-time countdowns (energy, the daily wheel, the cup-cake oven) read it: never
// earlier than the latest time the game has seen, which the store keeps. A clock set back, and forward
// again, therefore never ends a wait sooner: while it is behind, no time passes for the countdowns.
//
//   const int64_t now = countdown_clock::now();   // for every countdown sum
//   countdown_clock::remember();                   // whenever a countdown is read or written
#include <cstdint>
#include <string>

namespace countdown_clock {

// The stored key of the latest time seen (an instant, as text).
inline const std::string latestSeenKey = "latestWallClockSeen";

// The wall clock, or the latest time seen when the clock is earlier than that.
int64_t now();
// Records the wall clock as the latest time seen when it is later than the one stored. The record is
// bookkeeping for the store (no sync of its own): a power cut costs at most the protection of the time
// since the last synced write.
void remember();

} // namespace countdown_clock
