#pragma once
// Written by tools/levelgen/generate.py from tools/levelgen/table1.py; edit the table, not this file.

// The Table 1 objects that levels unlock, by their "Unlock Items" number; the names are stored in
// the unlock keys, so they never change.
inline constexpr const char* kTable1UnlockNames[] = {
    "Juice Station",      // 0
    "Roti Basket",        // 1
    "Poori Basket",       // 2
    "Lettuce Bowl",       // 3
    "Lassi Station",      // 4
    "Tomato Bowl",        // 5
    "Cake Maker",         // 6
    "Brown Sauce Bottle", // 7
    "Red Sauce Bottle",   // 8
};

// The level whose customers walk through the first-dish prompts one at a time.
inline constexpr int kTable1TutorialLevel = 1;

// The levels whose first sub-level unlocks an object and so opens with that object's prompt.
inline constexpr int kTable1UnlockItemTutorialLevels[] = {2, 3, 4, 5, 6, 7, 8, 9, 10};
