/*
 * Builds the table from a tutorial id to its ordered steps, each made of a flag key, a prompt
 * number, the object to point at and the value that marks it shown. The A ids cover steak dishes,
 * the B ids tikka dishes, C1 the cake and D1 the juice. Dishes with an extra come from two helpers
 * that differ in their main item, bread and stove value. The table is built on the first call of
 * `steps` and shared after that.
 */
#include "stations/table1/Table1Tutorial.h"

#include "state/GameConstants.h"

namespace table1_tutorial {

namespace {

using G = GameConstants;
using Steps = std::vector<TutorialStep>;

// The flags under the names the step table uses; a few of them are stored under older literals.
const std::string& cakeToturial = G::isCakeClickToturial;
const std::string& table1DrinkToturial = G::isTable1Toturial;
const std::string& table1VegiTomatoToturial = G::istable1VegiTomatoToturial;
const std::string& table1SauceBrownToturial = G::istable1SauceBrownToturial;
const std::string& table1SauceWhiteToturial = G::istable1SauceWhiteToturial;

// The tikka stove's steps store 4 rather than 1.
constexpr int kTikkaStoveShown = 4;

// With `shownValue` left out a step stores 1, so a row needs to name a value only when it differs.
TutorialStep say(const std::string& key, int promptNumber, Object object, int shownValue = 1) {
    return tutorialStep(key, promptNumber, object, shownValue);
}

// Joins a shared step's flag with the extra's flag, so that the steak step of the roti dish is
// tracked apart from the steak step of the lettuce dish.
std::string plus(const std::string& first, const std::string& second) {
    return G::tutorialPairKey(first, second);
}

// Steak dishes with one extra: the shared steps carry the extra's flag, the extra's own step comes before
// the plate.
Steps steakWith(const std::string& extra, int extraPrompt, Object extraObject, bool withRoti) {
    // For T1_A3 the result is five steps: Steak (0), SteakStove (1), Roti (7), Lettuce (9),
    // SteakPlate (2). The numbers are prompts, not positions; the order of the list sets the order
    // of the steps.
    Steps s{say(plus(G::table1SteakToturial, extra), 0, Steak),
            say(plus(G::table1SteakStoveToturial, extra), 1, SteakStove)};
    // False for T1_A2, where the roti is itself the extra and would otherwise be listed twice.
    if (withRoti) s.push_back(say(plus(G::table1RotiToturial, extra), 7, Roti));
    s.push_back(say(extra, extraPrompt, extraObject));
    s.push_back(say(plus(G::table1SteakPlateToturial, extra), 2, SteakPlate));
    return s;
}

// Same shape as `steakWith`, with the stove step storing `kTikkaStoveShown`. T1_B3 becomes Tikka
// (3), TikkaStove (4), Poori (8), Tomato (9), TikkaPlate (2).
Steps tikkaWith(const std::string& extra, int extraPrompt, Object extraObject, bool withPoori) {
    Steps s{say(plus(G::table1TikkaToturial, extra), 3, Tikka),
            say(plus(G::table1TikkaStoveToturial, extra), 4, TikkaStove, kTikkaStoveShown)};
    if (withPoori) s.push_back(say(plus(G::table1PooriToturial, extra), 8, Poori));
    s.push_back(say(extra, extraPrompt, extraObject));
    s.push_back(say(plus(G::table1TikkaPlateToturial, extra), 2, TikkaPlate));
    return s;
}

TutorialStepTable buildSteps() {
    TutorialStepTable steps;
    steps["T1_A1"] = {say(G::table1SteakToturial, 0, Steak), say(G::table1SteakStoveToturial, 1, SteakStove),
                      say(G::table1SteakPlateToturial, 2, SteakPlate)};
    steps["T1_A2"] = steakWith(G::table1RotiToturial, 7, Roti, false);
    steps["T1_A3"] = steakWith(G::table1VegiCucumberToturial, 9, Lettuce, true);
    steps["T1_A4"] = steakWith(table1SauceBrownToturial, 10, BrownSauce, true);
    steps["T1_B1"] = {say(G::table1TikkaToturial, 3, Tikka),
                      say(G::table1TikkaStoveToturial, 4, TikkaStove, kTikkaStoveShown),
                      say(G::table1TikkaPlateToturial, 2, TikkaPlate)};
    steps["T1_B2"] = tikkaWith(G::table1PooriToturial, 8, Poori, false);
    steps["T1_B3"] = tikkaWith(table1VegiTomatoToturial, 9, Tomato, true);
    steps["T1_B4"] = tikkaWith(table1SauceWhiteToturial, 9, RedSauce, true);
    // Cake and juice are taken ready-made, so a single step covers each, with no stove or plate.
    steps["T1_C1"] = {say(cakeToturial, 5, Cake)};
    steps["T1_D1"] = {say(table1DrinkToturial, 6, Juice)};
    return steps;
}

} // namespace

const TutorialStepTable& steps() {
    static const TutorialStepTable table = buildSteps();
    return table;
}

} // namespace table1_tutorial
