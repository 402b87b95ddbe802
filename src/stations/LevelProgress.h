#pragma once
// What playing the levels before a sub-level leaves in the preference store, so that a sub-level started
// directly (--level N-S) runs on the same store as one reached in play.
//
//   recordEarlierLevelsAsPlayed(*engine::service<GameEconomy>().orderData, 16, 3);   // 1-1 .. 16-2 as played
//
// For every earlier sub-level, in order, it writes what the kitchen and the complete dialog write there:
//   - the objects its "Unlock Items" name (by its kitchen's table) are unlocked and have had their sparkle;
//   - its tutorial run is marked done (the first sub-level of a kitchen's first level, every sub-level of
//     a level that brings in an unlocked object);
//   - the tutorial steps of its customers' orders and of its side target count as shown;
//   - the level counts as reached with that sub-level's star.
// Stored values only grow: progress already further along is kept. Coins and gems are not paid, and keys
// stay with the map, which hands them out with the target screen.
struct LevelDocument;

void recordEarlierLevelsAsPlayed(const LevelDocument& levels, int level, int subLevel);
