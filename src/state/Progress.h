#pragma once
// The player's progress as the map and the level results read it, always within range whatever the save
// holds: a damaged or hand-edited value (a "LevelNumber" of -999999 would lock level 1) reads as the
// nearest end of its range, and the first such read of each key is reported once per opened save on stderr.
// Nothing is written back, so a save made for a longer level file keeps its progress. Stocks (coins, gems,
// boosts) are not progress: they keep the economy's own arithmetic.
//
//   if (level <= progress::levelNumber() + 1) ...        // the level is open
//   int stars = progress::subLevels(level);               // 0 to 3
#include <string>

namespace progress {

// Highest level with a completed sub-level: 0 to the level file's last level.
int levelNumber();
// Completed sub-levels of `level`: 0 to 3; `absent` when the save never wrote it.
int subLevels(int level, int absent = 1);
// Whether the key of `level` was earned: 0 or 1.
int keyOfLevel(int level);
// Keys held: 0 to the number of levels (each level gives its key once).
int keys();

// The level file's last level (INT_MAX without a level file).
int lastLevel();

// The stored integer under `key`, clamped into [low, high] (reported once per key and store when it was
// outside).
int readWithin(const std::string& key, int absent, int low, int high);

} // namespace progress
