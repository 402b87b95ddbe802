#pragma once
// The fixed sequence of prompts each tutorial id teaches. A step is shown once for good: its key in the
// preference store turns non-zero when it is shown. Keys joined from two flags belong to one dish, so a
// step shared by several dishes (tap the steak) is taught again for each of them.
//
// Object numbers the steps highlight (what each kitchen scene puts in Tutorial::objectsForTutorial):
//   kitchen 1: 0 steak, 1 steak stove, 2 steak plate, 3 tikka, 4 tikka stove, 5 tikka plate,
//              6 lassi (chatti), 7 juice, 8 roti, 9 poori, 10 lettuce, 11 tomato salad, 12 brown sauce,
//              13 white sauce
//   kitchen 2: 0 octopus, 1 octopus stove, 2 octopus plate, 3 lobster, 4 lobster stove, 5 lobster plate,
//              6 vegetable cup maker, 7 vegetable cup, 8 juice glass, 9 cucumber, 10 cucumber tray,
//              11 lobster salad (onion), 12 octopus tomato, 13 lobster sauce, 14 mince, 15 fried corn
//   kitchen 3: 0 empanada, 1 empanada fryer, 2 empanada plate, 3 juice glass, 4 steamer, 5 soup, 6 chicken,
//              7 cooked soup, 8 soup bowl, 9 green sauce, 10 red sauce, 11 corn, 12 tomato, 13 pista,
//              14 mango, 15 strawberry, 16 pie cream, 17 pie mango, 18 pie strawberry, 19 ice cream maker,
//              20 ice cream cup, 21 pie maker (bhatti), 22 pie cup
//   every kitchen: 23 the target bar's side-target icon (kSideTargetHintObject)
// The side-target hint has a number of its own: 14 is the mince of kitchen 2 and the mango of kitchen 3, and
// a shared number would point one of the two highlights at the wrong thing.
#include <string>
#include <vector>

inline constexpr int kSideTargetHintObject = 23;

struct TutorialStep {
    std::string key;      // preference key; 0 (or absent) = not yet shown
    std::string prompt;   // what the chef says
    int objectNumber = 0; // index into Tutorial::objectsForTutorial
    int shownValue = 1;   // written under `key` when shown
};

// The steps of `id` in order, or null for an id that teaches nothing.
const std::vector<TutorialStep>* findTutorialSteps(const std::string& id);
// Every id that has steps.
std::vector<std::string> tutorialIds();
