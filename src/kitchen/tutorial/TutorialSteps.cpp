/*
 * Holds the table that maps a tutorial id to its ordered steps, each with a preference key, a
 * prompt, an object number and the value to store. Small builder functions produce the step lists
 * of dishes that differ by one extra, and buildTable writes the others out in full. The table is
 * built on the first lookup and stays unchanged after that, so findTutorialSteps can hand out
 * pointers into it. Showing steps and storing their keys is left to the caller.
 */
#include "kitchen/tutorial/TutorialSteps.h"

#include <map>

#include "state/GameConstants.h"

namespace {

using G = GameConstants;

// The flags under the names the step table uses; a few of them are stored under older literals.
const std::string& cakeToturial = G::isCakeClickToturial;
const std::string& table1DrinkToturial = G::isTable1Toturial;
const std::string& table2DrinkToturial = G::isTable2DrinkToturial;
const std::string& table1VegiTomatoToturial = G::istable1VegiTomatoToturial;
const std::string& table1SauceBrownToturial = G::istable1SauceBrownToturial;
const std::string& table1SauceWhiteToturial = G::istable1SauceWhiteToturial;
const std::string& table2VegiMakerClickedToturial = G::isTable2VegiMakerClickedToturial;
const std::string& table2OctopusCucumberToturial = G::isTable2OctopusCucumberToturial;
const std::string& table2OctopusCucumberTrayToturial = G::isTable2OctopusCucumberTrayToturial;
const std::string& table2OctopusTomatoToturial = G::isTable2OctopusTomatoToturial;
const std::string& table2LobsterSaladToturial = G::isTable2LobsterSaladToturial;
const std::string& table2LobsterSauceToturial = G::isTable2LobsterSauceToturial;
const std::string& table2FriedCornToturial = G::isTable2FriedCornToturial;
const std::string& table3EmpanadaGreenSauceToturial = G::isTable3EmpanadaGreenSauceToturial;
const std::string& table3EmpanadaRedSauceToturial = G::isTable3EmpanadaRedSauceToturial;
const std::string& table3DrinkToturial = G::isTable3DrinkToturial;
// The maker tap and the cup tap of the ice cream, like the pie's "isTable3Bhatti..." / "table3PieCup...".
const std::string& table3IceCreamClickedToturial = G::isTable3IceCreamClickedToturial;
// The two constants behind the maker and cup steps differ only by the "is" prefix. Swapping them
// would store the maker tap under the cup's key and the cup tap under the maker's.
const std::string& table3IceCreamCupClickedToturial = G::table3IceCreamClickedToturial;
const std::string& table3IceCreamPistaClickedToturial = G::isTable3IceCreamPistaClickedToturial;
const std::string& table3IceCreamMangoClickedToturial = G::isTable3IceCreamMangoClickedToturial;
const std::string& table3IceCreamStrawberryClickedToturial = G::isTable3IceCreamStrawberryClickedToturial;
const std::string& table3BhattiClickedToturial = G::isTable3BhattiClickedToturial;
const std::string& table3PieCreamClickedToturial = G::isTable3PieCreamClickedToturial;
const std::string& table3PieMangoClickedToturial = G::isTable3PieMangoClickedToturial;
const std::string& table3PieStrawberryClickedToturial = G::isTable3PieStrawberryClickedToturial;

// The tikka stove's steps store 4 rather than 1.
constexpr int kTikkaStoveShown = 4;

// promptNumber indexes G::tutorialText and has no range check here, so a new step needs its text
// in that list first. It is independent of objectNumber: the roti step has prompt 7 and object 8.
TutorialStep say(const std::string& key, int promptNumber, int objectNumber, int shownValue = 1) {
    return {key, G::tutorialText[size_t(promptNumber)], objectNumber, shownValue};
}

// Calls in the table put the shared step's flag first and the flag of the dish's extra second.
// Keep that order for existing dishes, because the joined key is what the preference store
// remembers.
std::string plus(const std::string& first, const std::string& second) {
    return G::tutorialPairKey(first, second);
}

using Steps = std::vector<TutorialStep>;

// Steak dishes with one extra: the shared steps carry the extra's flag, the extra's own step comes before
// the plate.
Steps steakWith(const std::string& extra, int extraPrompt, int extraObject, bool withRoti) {
    // withRoti adds the roti as a step of its own before the extra. T1_A3 passes true and
    // highlights objects 0, 1, 8, 10 and 2. T1_A2 passes false because roti is its extra already,
    // and true would teach it twice in one dish.
    Steps s{say(plus(G::table1SteakToturial, extra), 0, 0),
            say(plus(G::table1SteakStoveToturial, extra), 1, 1)};
    if (withRoti) s.push_back(say(plus(G::table1RotiToturial, extra), 7, 8));
    s.push_back(say(extra, extraPrompt, extraObject));
    s.push_back(say(plus(G::table1SteakPlateToturial, extra), 2, 2));
    return s;
}

// Same pattern as steakWith, but the stove step stores kTikkaStoveShown under its joined key too,
// as the plain T1_B1 step does. T1_B3 highlights 3, 4, 9, 11 and 5; for T1_B2 the poori is the
// extra, so withPoori is false.
Steps tikkaWith(const std::string& extra, int extraPrompt, int extraObject, bool withPoori) {
    Steps s{say(plus(G::table1TikkaToturial, extra), 3, 3),
            say(plus(G::table1TikkaStoveToturial, extra), 4, 4, kTikkaStoveShown)};
    if (withPoori) s.push_back(say(plus(G::table1PooriToturial, extra), 8, 9));
    s.push_back(say(extra, extraPrompt, extraObject));
    s.push_back(say(plus(G::table1TikkaPlateToturial, extra), 2, 5));
    return s;
}

// Octopus dishes with an extra all include the cucumber and its tray. When the cucumber is itself
// the extra, both steps keep their plain keys, as joining would pair the cucumber flag with
// itself, and no further step is added: T2_A2 highlights 0, 1, 14, 9, 10, 2. With the tomato, both
// keys are joined and the tomato follows the tray: 0, 1, 14, 9, 10, 12, 2.
Steps octopusWith(const std::string& extra, int extraPrompt, int extraObject) {
    const std::string& cucumber = table2OctopusCucumberToturial;
    Steps s{say(plus(G::table2OctopusToturial, extra), 11, 0),
            say(plus(G::table2OctopusStoveToturial, extra), 7, 1),
            say(plus(G::table2MiceClickedToturial, extra), 12, 14)};
    if (extra == cucumber) {
        s.push_back(say(cucumber, 18, 9));
        s.push_back(say(table2OctopusCucumberTrayToturial, 10, 10));
    } else {
        s.push_back(say(plus(cucumber, extra), 18, 9));
        s.push_back(say(plus(table2OctopusCucumberTrayToturial, extra), 10, 10));
        s.push_back(say(extra, extraPrompt, extraObject));
    }
    s.push_back(say(plus(G::table2OctopusPlateToturial, extra), 2, 2));
    return s;
}

// The sauce comes between fryer and plate and keeps its plain flag as key. T3_A2 highlights 0, 1,
// 9 and 2.
Steps empanadaWith(const std::string& sauce, int saucePrompt, int sauceObject) {
    return {say(plus(G::table3EmpanadaToturial, sauce), 20, 0),
            say(plus(G::table3EmpanadaStoveToturial, sauce), 21, 1), say(sauce, saucePrompt, sauceObject),
            say(plus(G::table3EmpanadaPlateToturial, sauce), 2, 2)};
}

// Starts at the soup, without the steamer step that opens T3_B1, and puts the extra where T3_B1
// has the chicken. T3_B2 highlights 5, 11, 7 and 8.
Steps soupWith(const std::string& extra, int extraPrompt, int extraObject) {
    return {say(plus(G::table3SoopClickToturial, extra), 23, 5), say(extra, extraPrompt, extraObject),
            say(plus(G::table3CookedSoopClickToturial, extra), 25, 7),
            say(plus(G::table3SoopBowlClickToturial, extra), 17, 8)};
}

// Maker, topping and cup form one sequence here, while the plain ice cream splits maker and cup
// between T3_C1 and T3_C1_Click. T3_C2 highlights 19, 13 and 20.
Steps iceCreamWith(const std::string& topping, int toppingPrompt, int toppingObject) {
    return {say(plus(table3IceCreamClickedToturial, topping), 30, 19),
            say(topping, toppingPrompt, toppingObject),
            say(plus(table3IceCreamCupClickedToturial, topping), 29, 20)};
}

// The pie counterpart of iceCreamWith, with the same cup prompt 29 but its own maker and cup
// objects: T3_D2 highlights 21, 16 and 22.
Steps pieWith(const std::string& topping, int toppingPrompt, int toppingObject) {
    return {say(plus(table3BhattiClickedToturial, topping), 28, 21),
            say(topping, toppingPrompt, toppingObject),
            say(plus(G::table3PieCupClickedToturial, topping), 29, 22)};
}

// The prompt comes from G::sideTargetText, not G::tutorialText, and number indexes it directly.
// The table asks for 1 to 3, so that list needs an entry at index 3.
Steps sideTarget(int number) {
    return {{G::sideTargetTutorialKey(number), G::sideTargetText[size_t(number)], kSideTargetHintObject, 1}};
}

// Each id is assigned once; a second assignment to the same id would silently replace the first
// list.
std::map<std::string, Steps> buildTable() {
    std::map<std::string, Steps> t;
    // ---- first kitchen ----
    t["T1_A1"] = {say(G::table1SteakToturial, 0, 0), say(G::table1SteakStoveToturial, 1, 1),
                  say(G::table1SteakPlateToturial, 2, 2)};
    t["T1_A2"] = steakWith(G::table1RotiToturial, 7, 8, false);
    t["T1_A3"] = steakWith(G::table1VegiCucumberToturial, 9, 10, true);
    t["T1_A4"] = steakWith(table1SauceBrownToturial, 10, 12, true);
    t["T1_B1"] = {say(G::table1TikkaToturial, 3, 3), say(G::table1TikkaStoveToturial, 4, 4, kTikkaStoveShown),
                  say(G::table1TikkaPlateToturial, 2, 5)};
    t["T1_B2"] = tikkaWith(G::table1PooriToturial, 8, 9, false);
    t["T1_B3"] = tikkaWith(table1VegiTomatoToturial, 9, 11, true);
    t["T1_B4"] = tikkaWith(table1SauceWhiteToturial, 9, 13, true);
    t["T1_C1"] = {say(cakeToturial, 5, 6)};
    t["T1_D1"] = {say(table1DrinkToturial, 6, 7)};
    // ---- second kitchen ----
    t["T2_A1"] = {say(G::table2OctopusToturial, 11, 0), say(G::table2OctopusStoveToturial, 7, 1),
                  say(G::table2MiceClickedToturial, 12, 14), say(G::table2OctopusPlateToturial, 2, 2)};
    t["T2_A2"] = octopusWith(table2OctopusCucumberToturial, 18, 9);
    t["T2_A3"] = octopusWith(table2OctopusTomatoToturial, 9, 12);
    t["T2_B1"] = {say(G::table2LobsterToturial, 13, 3), say(G::table2LobsterStoveToturial, 14, 4),
                  say(G::table2LobsterPlateToturial, 2, 5)};
    t["T2_B2"] = {say(plus(G::table2LobsterToturial, table2LobsterSaladToturial), 13, 3),
                  say(plus(G::table2LobsterStoveToturial, table2LobsterSaladToturial), 14, 4),
                  say(table2LobsterSaladToturial, 10, 11),
                  say(plus(G::table2LobsterPlateToturial, table2LobsterSaladToturial), 2, 5)};
    // The salad step is joined with the sauce flag because T2_B2 already uses the plain salad flag
    // for its own dish. The sauce and the fried corn keep plain keys. The highlights run 3, 4, 11,
    // 13, 15 and 5.
    t["T2_B3"] = {say(plus(G::table2LobsterToturial, table2LobsterSauceToturial), 13, 3),
                  say(plus(G::table2LobsterStoveToturial, table2LobsterSauceToturial), 14, 4),
                  say(plus(table2LobsterSaladToturial, table2LobsterSauceToturial), 10, 11),
                  say(table2LobsterSauceToturial, 35, 13),
                  say(table2FriedCornToturial, 19, 15),
                  say(plus(G::table2LobsterPlateToturial, table2LobsterSauceToturial), 2, 5)};
    // The maker and the finished cup have separate ids, so the cup's prompt can be started on its
    // own later instead of following the maker step directly.
    t["T2_C1"] = {say(table2VegiMakerClickedToturial, 15, 6)};
    t["T2_C1_Click"] = {say(G::table2VegiCupClickedToturial, 16, 7)};
    t["T2_D1"] = {say(table2DrinkToturial, 17, 8)};
    // ---- side targets (sent by the target bar) ----
    for (int n = 1; n <= 3; ++n)
        t["UseForSidetutprial" + std::to_string(n)] = sideTarget(n);
    // ---- third kitchen ----
    t["T3_A1"] = {say(G::table3EmpanadaToturial, 20, 0), say(G::table3EmpanadaStoveToturial, 21, 1),
                  say(G::table3EmpanadaPlateToturial, 2, 2)};
    t["T3_A2"] = empanadaWith(table3EmpanadaGreenSauceToturial, 26, 9);
    t["T3_A3"] = empanadaWith(table3EmpanadaRedSauceToturial, 27, 10);
    t["T3_B1"] = {say(G::table3SteamerClickToturial, 22, 4), say(G::table3SoopClickToturial, 23, 5),
                  say(G::table3ChickenClickToturial, 24, 6), say(G::table3CookedSoopClickToturial, 25, 7),
                  say(G::table3SoopBowlClickToturial, 17, 8)};
    t["T3_B2"] = soupWith(G::table3CornClickToturial, 33, 11);
    t["T3_B3"] = soupWith(G::table3TomatoClickToturial, 36, 12);
    t["T3_C1"] = {say(table3IceCreamClickedToturial, 30, 19)};
    t["T3_C1_Click"] = {say(table3IceCreamCupClickedToturial, 29, 20)};
    t["T3_C2"] = iceCreamWith(table3IceCreamPistaClickedToturial, 32, 13);
    t["T3_C3"] = iceCreamWith(table3IceCreamMangoClickedToturial, 34, 14);
    t["T3_C4"] = iceCreamWith(table3IceCreamStrawberryClickedToturial, 37, 15);
    t["T3_D1"] = {say(table3BhattiClickedToturial, 28, 21)};
    t["T3_D1_Click"] = {say(G::table3PieCupClickedToturial, 29, 22)};
    t["T3_D2"] = pieWith(table3PieCreamClickedToturial, 31, 16);
    t["T3_D3"] = pieWith(table3PieMangoClickedToturial, 27, 17);
    t["T3_D4"] = pieWith(table3PieStrawberryClickedToturial, 9, 18);
    t["T3_E1"] = {say(table3DrinkToturial, 17, 3)};
    return t;
}

// The static is filled on the first call and shared by later ones, so the flags and texts are read
// for the table at that moment, not at each lookup.
const std::map<std::string, Steps>& table() {
    static const std::map<std::string, Steps> steps = buildTable();
    return steps;
}

} // namespace

// The pointer leads into the static table: it stays valid until the program ends and the caller
// must not free it. An unknown or empty id gives null.
const std::vector<TutorialStep>* findTutorialSteps(const std::string& id) {
    const auto& t = table();
    auto it = t.find(id);
    return it == t.end() ? nullptr : &it->second;
}

// The ids come in the map's string order, not the order of buildTable: T2_C1 stands right before
// T2_C1_Click, and the side-target ids come after the T3 ones.
std::vector<std::string> tutorialIds() {
    std::vector<std::string> ids;
    for (const auto& [id, steps] : table())
        ids.push_back(id);
    return ids;
}
