/*
 * Describes the second kitchen's guided prompts as a table from tutorial id to an ordered list of
 * steps. A step couples a stored key with a prompt number and the object to point at. When a
 * richer dish repeats a step of a simpler one, that step gets a pair key made with the richer
 * dish's own flag, which keeps the two apart. The table is built on the first request and shared
 * from then on.
 */
#include "stations/table2/Table2Tutorial.h"

#include "state/GameConstants.h"

namespace table2_tutorial {

namespace {

using G = GameConstants;
using Steps = std::vector<TutorialStep>;

// The flags under the names the step table uses; a few of them are stored under older literals.
const std::string& table2DrinkToturial = G::isTable2DrinkToturial;
const std::string& table2VegiMakerClickedToturial = G::isTable2VegiMakerClickedToturial;
const std::string& table2OctopusCucumberToturial = G::isTable2OctopusCucumberToturial;
const std::string& table2OctopusCucumberTrayToturial = G::isTable2OctopusCucumberTrayToturial;
const std::string& table2OctopusTomatoToturial = G::isTable2OctopusTomatoToturial;
const std::string& table2LobsterSaladToturial = G::isTable2LobsterSaladToturial;
const std::string& table2LobsterSauceToturial = G::isTable2LobsterSauceToturial;
const std::string& table2FriedCornToturial = G::isTable2FriedCornToturial;

TutorialStep say(const std::string& key, int promptNumber, Object object, int shownValue = 1) {
    return tutorialStep(key, promptNumber, object, shownValue);
}

// In T2_B2, for example, the Lobster step is stored under the pair of the lobster and salad keys,
// while T2_B1 uses the plain lobster key.
std::string plus(const std::string& first, const std::string& second) {
    return G::tutorialPairKey(first, second);
}

// Lists an octopus dish in cooking order. For the cucumber dish `extra` is the cucumber flag
// itself, so that step keeps its plain key and nothing follows the tray: 3 + 2 + 1 = 6 steps. For
// the onion dish the cucumber and tray steps take pair keys and the onion step is added under the
// plain key: 3 + 3 + 1 = 7 steps.
Steps octopusWith(const std::string& extra, int extraPrompt, Object extraObject) {
    const std::string& cucumber = table2OctopusCucumberToturial;
    Steps s{say(plus(G::table2OctopusToturial, extra), 11, Octopus),
            say(plus(G::table2OctopusStoveToturial, extra), 7, OctopusStove),
            say(plus(G::table2MiceClickedToturial, extra), 12, Mince)};
    if (extra == cucumber) {
        s.push_back(say(cucumber, 18, Cucumber));
        s.push_back(say(table2OctopusCucumberTrayToturial, 10, CucumberTray));
    } else {
        s.push_back(say(plus(cucumber, extra), 18, Cucumber));
        s.push_back(say(plus(table2OctopusCucumberTrayToturial, extra), 10, CucumberTray));
        s.push_back(say(extra, extraPrompt, extraObject));
    }
    s.push_back(say(plus(G::table2OctopusPlateToturial, extra), 2, OctopusPlate));
    return s;
}

TutorialStepTable buildSteps() {
    TutorialStepTable steps;
    steps["T2_A1"] = {
        say(G::table2OctopusToturial, 11, Octopus), say(G::table2OctopusStoveToturial, 7, OctopusStove),
        say(G::table2MiceClickedToturial, 12, Mince), say(G::table2OctopusPlateToturial, 2, OctopusPlate)};
    steps["T2_A2"] = octopusWith(table2OctopusCucumberToturial, 18, Cucumber);
    steps["T2_A3"] = octopusWith(table2OctopusTomatoToturial, 9, Onion);
    steps["T2_B1"] = {say(G::table2LobsterToturial, 13, Lobster),
                      say(G::table2LobsterStoveToturial, 14, LobsterStove),
                      say(G::table2LobsterPlateToturial, 2, LobsterPlate)};
    // Go by the object when matching flags to steps: the salad flag belongs to WhiteSauce, the
    // sauce flag in T2_B3 to Pasta, and the tomato flag in T2_A3 to Onion.
    steps["T2_B2"] = {say(plus(G::table2LobsterToturial, table2LobsterSaladToturial), 13, Lobster),
                      say(plus(G::table2LobsterStoveToturial, table2LobsterSaladToturial), 14, LobsterStove),
                      say(table2LobsterSaladToturial, 10, WhiteSauce),
                      say(plus(G::table2LobsterPlateToturial, table2LobsterSaladToturial), 2, LobsterPlate)};
    steps["T2_B3"] = {say(plus(G::table2LobsterToturial, table2LobsterSauceToturial), 13, Lobster),
                      say(plus(G::table2LobsterStoveToturial, table2LobsterSauceToturial), 14, LobsterStove),
                      say(plus(table2LobsterSaladToturial, table2LobsterSauceToturial), 10, WhiteSauce),
                      say(table2LobsterSauceToturial, 35, Pasta),
                      say(table2FriedCornToturial, 19, CornStove),
                      say(plus(G::table2LobsterPlateToturial, table2LobsterSauceToturial), 2, LobsterPlate)};
    steps["T2_C1"] = {say(table2VegiMakerClickedToturial, 15, CupMaker)};
    steps["T2_C1_Click"] = {say(G::table2VegiCupClickedToturial, 16, Cup)};
    steps["T2_D1"] = {say(table2DrinkToturial, 17, Juice)};
    return steps;
}

} // namespace

const TutorialStepTable& steps() {
    static const TutorialStepTable table = buildSteps();
    return table;
}

} // namespace table2_tutorial
