#pragma once
// Written by tools/levelgen/generate.py from tools/levelgen/table3.py; edit the table, not this file.

// The Table 3 objects that levels unlock, by their "Unlock Items" number; the names are stored in
// the unlock keys, so they never change.
inline constexpr const char* kTable3UnlockNames[] = {
    "Watermelon Juicer",   // 0
    "Soup Mixture Pot",    // 1
    "Chicken Steamer",     // 2
    "Pie Oven",            // 3
    "Ice Cream Machine",   // 4
    "Green Sauce Jar",     // 5
    "Cream Bowl",          // 6
    "Pista Bowl",          // 7
    "Sweet Corn Basket",   // 8
    "Red Sauce Jar",       // 9
    "Pie Mango Bowl",      // 10
    "Mango Cup",           // 11
    "Pie Strawberry Bowl", // 12
    "Cup Cake Stand",      // 13
    "Soup Tomato Basket",  // 14
    "Strawberry Cup",      // 15
};

// The level whose customers walk through the first-dish prompts one at a time.
inline constexpr int kTable3TutorialLevel = 41;

// The levels whose first sub-level unlocks an object and so opens with that object's prompt.
inline constexpr int kTable3UnlockItemTutorialLevels[] = {42, 43, 45, 46, 48, 49, 51, 53, 55, 57, 59, 61, 62, 63, 65};

// The way into this kitchen on the map: its first level opens once the player owns this many keys.
inline constexpr int kTable3FirstLevel = 41;
inline constexpr int kTable3GateKeys = 28;
