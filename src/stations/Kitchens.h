#pragma once
// The kitchens the game has, by the level file's kitchen number (gpNumber 0, 1, 2): what each kitchen's
// levels unlock by "Unlock Items" number, and its tutorial levels. Each kitchen's folder owns its table
// (written by the level generator); this is the one place that lists them.
#include <span>

struct KitchenDesign {
    // The scene object names the unlock numbers stand for; the names live on in the unlock keys.
    std::span<const char* const> unlockNames;
    // The level whose customers walk through the first dishes' prompts.
    int tutorialLevel = 0;
    // The levels whose first customers bring in a newly unlocked object with its prompt.
    std::span<const int> unlockItemTutorialLevels;
};

// Null for a kitchen number the game does not have.
const KitchenDesign* kitchenDesign(int gpNumber);
