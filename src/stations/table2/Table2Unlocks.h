#pragma once
// Written by tools/levelgen/generate.py from tools/levelgen/table2.py; edit the table, not this file.

// The Table 2 objects that levels unlock, by their "Unlock Items" number; the names are stored in
// the unlock keys, so they never change.
inline constexpr const char* kTable2UnlockNames[] = {
    "Juice Bar",        // 0
    "Cucumber Board",   // 1
    "Cucumber Tray",    // 2
    "White Sauce Bowl", // 3
    "Onion Bowl",       // 4
    "Veggie Cup Maker", // 5
    "Pasta Basket",     // 6
};

// The level whose customers walk through the first-dish prompts one at a time.
inline constexpr int kTable2TutorialLevel = 21;

// The levels whose first sub-level unlocks an object and so opens with that object's prompt.
inline constexpr int kTable2UnlockItemTutorialLevels[] = {22, 23, 24, 25, 26, 27};

// The way into this kitchen on the map: its first level opens once the player owns this many keys.
inline constexpr int kTable2FirstLevel = 21;
inline constexpr int kTable2GateKeys = 14;
