/*
 * Lays out, under each tutorial id, the ordered taps that prepare one dish; a tap is a flag key, a
 * prompt number and the object to highlight. Plain dishes are written directly in `buildSteps`,
 * while dishes with a sauce, vegetable or topping come from a helper per dish family that slots
 * the extra into its fixed place. The finished table is built once, on the first call of `steps`,
 * and shared afterwards.
 */
#include "stations/table3/Table3Tutorial.h"

#include "state/GameConstants.h"

namespace table3_tutorial {

namespace {

using G = GameConstants;
using Steps = std::vector<TutorialStep>;

// The flags under the names the step table uses; a few of them are stored under older literals.
const std::string& table3EmpanadaGreenSauceToturial = G::isTable3EmpanadaGreenSauceToturial;
const std::string& table3EmpanadaRedSauceToturial = G::isTable3EmpanadaRedSauceToturial;
const std::string& table3DrinkToturial = G::isTable3DrinkToturial;
// The maker tap and the cup tap of the ice cream, like the pie's "isTable3Bhatti..." / "table3PieCup...".
const std::string& table3IceCreamClickedToturial = G::isTable3IceCreamClickedToturial;
// Mind the prefix: `G::table3IceCreamClickedToturial` is the cup tap, while the same name without
// `G::` is this file's alias for the maker tap. Swapping them would put the wrong flag on a step
// and still compile.
const std::string& table3IceCreamCupClickedToturial = G::table3IceCreamClickedToturial;
const std::string& table3IceCreamPistaClickedToturial = G::isTable3IceCreamPistaClickedToturial;
const std::string& table3IceCreamMangoClickedToturial = G::isTable3IceCreamMangoClickedToturial;
const std::string& table3IceCreamStrawberryClickedToturial = G::isTable3IceCreamStrawberryClickedToturial;
const std::string& table3BhattiClickedToturial = G::isTable3BhattiClickedToturial;
const std::string& table3PieCreamClickedToturial = G::isTable3PieCreamClickedToturial;
const std::string& table3PieMangoClickedToturial = G::isTable3PieMangoClickedToturial;
const std::string& table3PieStrawberryClickedToturial = G::isTable3PieStrawberryClickedToturial;

TutorialStep say(const std::string& key, int promptNumber, Object object, int shownValue = 1) {
    return tutorialStep(key, promptNumber, object, shownValue);
}

// Gives a step shared by several dishes a key made from its own flag and the extra's. The raw
// empanada tap thus pairs with the green sauce in T3_A2 and the red sauce in T3_A3, while T3_A1
// uses the plain flag.
std::string plus(const std::string& first, const std::string& second) {
    return G::tutorialPairKey(first, second);
}

// The sauce goes on between fryer and plate, and its step keeps the bare sauce flag, which already
// tells the variants apart. T3_A2 comes out as prompts 20, 21, 26, 2.
Steps empanadaWith(const std::string& sauce, int saucePrompt, Object sauceObject) {
    return {say(plus(G::table3EmpanadaToturial, sauce), 20, Empanada),
            say(plus(G::table3EmpanadaStoveToturial, sauce), 21, EmpanadaFryer),
            say(sauce, saucePrompt, sauceObject),
            say(plus(G::table3EmpanadaPlateToturial, sauce), 2, EmpanadaPlate)};
}

// Unlike the sauce, the extra goes in before the soup is taken off the stove: T3_B2 runs 23, 33,
// 25, 17.
Steps soupWith(const std::string& extra, int extraPrompt, Object extraObject) {
    return {say(plus(G::table3SoopClickToturial, extra), 23, Soup), say(extra, extraPrompt, extraObject),
            say(plus(G::table3CookedSoopClickToturial, extra), 25, SoupStove),
            say(plus(G::table3SoopBowlClickToturial, extra), 17, SoupBowl)};
}

Steps iceCreamWith(const std::string& topping, int toppingPrompt, Object toppingObject) {
    return {say(plus(table3IceCreamClickedToturial, topping), 30, IceCreamMaker),
            say(topping, toppingPrompt, toppingObject),
            say(plus(table3IceCreamCupClickedToturial, topping), 29, IceCream)};
}

// Ends on prompt 29 just as the ice cream does; only the object differs, so a prompt number alone
// does not identify what is highlighted.
Steps pieWith(const std::string& topping, int toppingPrompt, Object toppingObject) {
    return {say(plus(table3BhattiClickedToturial, topping), 28, PieMaker),
            say(topping, toppingPrompt, toppingObject),
            say(plus(G::table3PieCupClickedToturial, topping), 29, Pie)};
}

TutorialStepTable buildSteps() {
    TutorialStepTable steps;
    steps["T3_A1"] = {say(G::table3EmpanadaToturial, 20, Empanada),
                      say(G::table3EmpanadaStoveToturial, 21, EmpanadaFryer),
                      say(G::table3EmpanadaPlateToturial, 2, EmpanadaPlate)};
    steps["T3_A2"] = empanadaWith(table3EmpanadaGreenSauceToturial, 26, GreenSauce);
    steps["T3_A3"] = empanadaWith(table3EmpanadaRedSauceToturial, 27, RedSauce);
    // The steamer comes first because the chicken tapped in the third step is made there. These
    // keys are unpaired, unlike those from `soupWith`.
    steps["T3_B1"] = {
        say(G::table3SteamerClickToturial, 22, Steamer), say(G::table3SoopClickToturial, 23, Soup),
        say(G::table3ChickenClickToturial, 24, Chicken), say(G::table3CookedSoopClickToturial, 25, SoupStove),
        say(G::table3SoopBowlClickToturial, 17, SoupBowl)};
    steps["T3_B2"] = soupWith(G::table3CornClickToturial, 33, Corn);
    steps["T3_B3"] = soupWith(G::table3TomatoClickToturial, 36, Tomato);
    // Without a topping, the maker tap and the cup tap are separate one-step entries, the second
    // under the `_Click` id; with a topping, both sit in one list. The pie's T3_D1 is split the
    // same way.
    steps["T3_C1"] = {say(table3IceCreamClickedToturial, 30, IceCreamMaker)};
    steps["T3_C1_Click"] = {say(table3IceCreamCupClickedToturial, 29, IceCream)};
    steps["T3_C2"] = iceCreamWith(table3IceCreamPistaClickedToturial, 32, Pista);
    steps["T3_C3"] = iceCreamWith(table3IceCreamMangoClickedToturial, 34, Mango);
    steps["T3_C4"] = iceCreamWith(table3IceCreamStrawberryClickedToturial, 37, Strawberry);
    steps["T3_D1"] = {say(table3BhattiClickedToturial, 28, PieMaker)};
    steps["T3_D1_Click"] = {say(G::table3PieCupClickedToturial, 29, Pie)};
    steps["T3_D2"] = pieWith(table3PieCreamClickedToturial, 31, Cream);
    steps["T3_D3"] = pieWith(table3PieMangoClickedToturial, 27, PieMango);
    steps["T3_D4"] = pieWith(table3PieStrawberryClickedToturial, 9, PieStrawberry);
    steps["T3_E1"] = {say(table3DrinkToturial, 17, Juice)};
    return steps;
}

} // namespace

// The reference stays valid for the rest of the program, and since the table is const, callers can
// only read it.
const TutorialStepTable& steps() {
    static const TutorialStepTable table = buildSteps();
    return table;
}

} // namespace table3_tutorial
