#pragma once
// A small kitchen that exists only for tests: a soup pot and the bowl its soup waits in, one dish ("T4_A1",
// a soup), played through the same scene, customers, HUD and level bot as the game's own kitchens. It
// proves that a kitchen is a module: nothing outside this folder names it; a test adds it to the kitchens'
// list with AddedKitchen.
#include <string>

#include "stations/Kitchens.h"

namespace sample_kitchen {

// The one dish, ordered as the fourth kitchen's first order (the list gives the kitchen number 3).
inline const std::string kSoupOrder = "T4_A1";
inline constexpr int kSoupPrice = 10;
// Seconds the pot takes for a soup.
inline constexpr int kSoupSeconds = 2;

const KitchenDesign& design();

// A level file of two levels of one sub-level each, every customer ordering the soup, for kitchen `gpNumber`:
// level 1 asks for coins, level 2 for dishes.
std::string levelFile(int gpNumber);

} // namespace sample_kitchen
