// The tutorial as the kitchen drives it: ids arrive, steps show once each, the hand and the hole sit on
// the highlighted object, and a tap elsewhere in the kitchen puts the prompt away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kitchen/TutorialPrompts.h"
#include "kitchen/tutorial/Tutorial.h"
#include "kitchen/tutorial/TutorialBackdrop.h"
#include "kitchen/tutorial/TutorialOverlay.h"
#include "kitchen/tutorial/TutorialSteps.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "support/EngineFixture.h"
#include "support/KitchenSteps.h"

namespace {

using test_support::kFrame;

// Every test runs a real engine over a memory store, with scripted random numbers and a full set
// of highlightable objects. The store and the dice are declared here because the engine layer gets
// only raw pointers to them, so they must outlive what the engine runs.
struct TutorialFixture : ::testing::Test {
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    std::unique_ptr<engine::Engine> engineOwner;
    engine::ScriptedRandom dice;
    Tutorial* tutorial = nullptr;
    std::vector<engine::GameObject*> objects;

    // The store and the dice are installed before the engine and its objects exist, so anything
    // that reads a preference or draws a number while the scene is built already finds them.
    void SetUp() override {
        engine::setPrefs(store.get());
        engine::setRandom(&dice);
        engineOwner = std::make_unique<engine::Engine>();
        auto* kitchen = engine::createObject("Kitchen");
        kitchen->localPosition = {640, 360};
        // 24 highlightable objects in a grid over the work surface.
        for (int n = 0; n <= kSideTargetHintObject; ++n) {
            auto* o = engine::createObject("Object" + std::to_string(n), kitchen);
            // World coordinates keep the grid independent of the kitchen's own offset of {640,
            // 360}. Object 13, for example, falls in column 5 of row 1 and lands at {800, 520};
            // object 23, the last, lands at {1080, 620}.
            o->setWorldPosition({100.0f + 140 * float(n % 8), 420.0f + 100 * float(n / 8)});
            o->size = {90, 70};
            o->addComponent<engine::Image>("steak_raw");
            objects.push_back(o);
        }
        tutorial = buildTutorialOverlay(nullptr);
        tutorial->kitchenSteps = &everyKitchensSteps();
        // The order of this list matters: a step names its object by index, so entry n has to be
        // object n.
        for (auto* o : objects)
            tutorial->objectsForTutorial.push_back(o);
    }

    // The engine goes first, while the store and the dice are still installed, so whatever its
    // objects do on their way out still finds both. Only then are the global pointers cleared.
    void TearDown() override {
        engineOwner.reset();
        engine::setRandom(nullptr);
        engine::setPrefs(nullptr);
    }

    void run(double seconds) {
        // The small tolerance absorbs the rounding that adds up in t, so a duration of whole
        // frames does not get one frame too many. A fraction of a frame still costs a full step:
        // run(kFrame) steps once, one and a half frames step twice.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engineOwner->step(kFrame);
    }

    engine::GameObject* bar() const { return tutorial->dialogueBar.get(); }
    engine::GameObject* hand() const { return tutorial->hand.get(); }
    engine::GameObject* backdrop() const { return tutorial->bgForTutorial.get(); }
    const CanvasRect& hole() const { return backdrop()->getComponent<TutorialBackdrop>()->hole(); }
    std::string prompt() const { return tutorial->textOfCharecter->text; }
    // Unlike the activeSelf checks used for the hand and the backdrop, this one is also false
    // while the tutorial's own object is switched off, whatever the bar's own flag says.
    bool promptShown() const { return bar()->activeInHierarchy(); }
};

void expectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// ---- the step engine ----

struct ExpectedStep {
    // One showing of a prompt: the preference key that remembers it, the text on the bar, the
    // index of the highlighted object and the value found under the key afterwards. That value is
    // 1 for most steps but 4 for the cooked fish, so it is listed per step.
    std::string key;
    std::string prompt;
    int object;
    int stored;
};

struct StepCase {
    std::string id;
    std::vector<ExpectedStep> steps;
};

// Each send of an id shows the first of its steps whose key is still zero and stores that key, so
// sending the same id again walks through the list. The cases follow that walk to its end and then
// send once more.
TEST_F(TutorialFixture, EachIdShowsItsStepsInOrderOnceEach) {
    const std::vector<StepCase> cases = {
        {"T1_A1",
         {{"table1SteakTutorialPlayed", "Tap on Drum Stick.", 0, 1},
          {"table1SteakStoveTutorialPlayed", "Tap on cooked Drum Stick.", 1, 1},
          {"table1SteakPlateTutorialPlayed", "Tap on plate.", 2, 1}}},
        {"T1_A2",
         {{"table1SteakTutorialPlayedtable1RotiTutorialPlayed", "Tap on Drum Stick.", 0, 1},
          {"table1SteakStoveTutorialPlayedtable1RotiTutorialPlayed", "Tap on cooked Drum Stick.", 1, 1},
          {"table1RotiTutorialPlayed", "Tap on Roti.", 8, 1},
          {"table1SteakPlateTutorialPlayedtable1RotiTutorialPlayed", "Tap on plate.", 2, 1}}},
        {"T1_B1",
         {{"table1TikkaTutorialPlayed", "Tap on Fish.", 3, 1},
          {"table1TikkaStoveTutorialPlayed", "Tap on cooked Fish.", 4, 4},
          {"table1TikkaPlateTutorialPlayed", "Tap on plate.", 5, 1}}},
        {"T1_B4",
         {{"table1TikkaTutorialPlayedistable1SauceWhiteTutorialPlayed", "Tap on Fish.", 3, 1},
          {"table1TikkaStoveTutorialPlayedistable1SauceWhiteTutorialPlayed", "Tap on cooked Fish.", 4, 4},
          {"table1PooriTutorialPlayedistable1SauceWhiteTutorialPlayed", "Tap on Poori.", 9, 1},
          {"istable1SauceWhiteTutorialPlayed", "Tap on salad.", 13, 1},
          {"table1TikkaPlateTutorialPlayedistable1SauceWhiteTutorialPlayed", "Tap on plate.", 5, 1}}},
        {"T2_A2",
         {{"table2OctopusTutorialPlayedisTable2OctopusCucumberTutorialPlayed", "Tap on dough.", 0, 1},
          {"table2OctopusStoveTutorialPlayedisTable2OctopusCucumberTutorialPlayed", "Tap on Roti.", 1, 1},
          {"table2MiceClickedTutorialPlayedisTable2OctopusCucumberTutorialPlayed", "Tap on mince.", 14, 1},
          {"isTable2OctopusCucumberTutorialPlayed", "Tap on sauce katori", 9, 1},
          {"isTable2OctopusCucumberTrayTutorialPlayed", "Tap on sauce.", 10, 1},
          {"table2OctopusPlateTutorialPlayedisTable2OctopusCucumberTutorialPlayed", "Tap on plate.", 2, 1}}},
        {"T2_B3",
         {{"table2LobsterTutorialPlayedisTable2LobsterSauceTutorialPlayed", "Tap on shashik.", 3, 1},
          {"table2LobsterStoveTutorialPlayedisTable2LobsterSauceTutorialPlayed", "Tap on cooked shashlik.", 4,
           1},
          {"isTable2LobsterSaladTutorialPlayedisTable2LobsterSauceTutorialPlayed", "Tap on sauce.", 11, 1},
          {"isTable2LobsterSauceTutorialPlayed", "Tap on corn", 13, 1},
          {"isTable2FriedCornTutorialPlayed", "Tap on fried corn", 15, 1},
          {"table2LobsterPlateTutorialPlayedisTable2LobsterSauceTutorialPlayed", "Tap on plate.", 5, 1}}},
        // The side-target hint points at its own object, not at the mince (14) of the second kitchen.
        {"UseForSidetutprial2", {{"RunTutorialForSideTarget_2", "No Item should BURN!", 23, 1}}},
        {"T3_A3",
         {{"table3EmpanadaTutorialPlayedisTable3EmpanadaRedSauceTutorialPlayed", "Tap on Nachos.", 0, 1},
          {"table3EmpanadaStoveTutorialPlayedisTable3EmpanadaRedSauceTutorialPlayed", "Tap on fried Nachos",
           1, 1},
          {"isTable3EmpanadaRedSauceTutorialPlayed", "Tap on Red Sauce", 10, 1},
          {"table3EmpanadaPlateTutorialPlayedisTable3EmpanadaRedSauceTutorialPlayed", "Tap on plate.", 2,
           1}}},
        {"T3_C1_Click", {{"table3IceCreamClickedTutorialPlayed", "Tap on Bowl", 20, 1}}},
        {"T3_D4",
         {{"isTable3BhattiClickedTutorialPlayedisTable3PieStrawberryClickedTutorialPlayed", "Tap on Pasta",
           21, 1},
          {"isTable3PieStrawberryClickedTutorialPlayed", "Tap on salad.", 18, 1},
          {"table3PieCupClickedTutorialPlayedisTable3PieStrawberryClickedTutorialPlayed", "Tap on Bowl", 22,
           1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh store per id keeps the cases apart. The assignment destroys the previous store,
        // so the new one must be installed before the tutorial reads a preference again.
        store = engine::makeMemoryStore();
        engine::setPrefs(store.get());
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(c.steps[i].key);
            // Still zero before its turn: an earlier step of this id must not have marked this one
            // as well.
            EXPECT_EQ(store->getInt(c.steps[i].key, 0), 0);
            // Everything is hidden first, so a visible prompt below can only come from the send
            // that follows.
            tutorial->offTutorial();
            tutorial->sendIDForTutorial(c.id);
            EXPECT_EQ(store->getInt(c.steps[i].key, 0), c.steps[i].stored);
            EXPECT_TRUE(promptShown());
            EXPECT_EQ(prompt(), c.steps[i].prompt);
            expectNear(hand()->worldPosition(), objects[size_t(c.steps[i].object)]->worldPosition());
        }
        // Every step was shown: the id has nothing more to say.
        tutorial->offTutorial();
        tutorial->sendIDForTutorial(c.id);
        EXPECT_FALSE(promptShown());
        EXPECT_FALSE(hand()->activeSelf());
        EXPECT_FALSE(backdrop()->activeSelf());
    }
}

// Checks the tables themselves, without a scene. A step with an empty prompt, an object index out
// of range or a key repeated within its id would fail here even if no case above plays that dish.
TEST(TutorialSteps, EveryStepSpeaksAndPointsAtAKitchenObject) {
    // 10 + 9 dishes of the first two kitchens, 17 of the third; 3 side targets every kitchen shares.
    EXPECT_EQ(everyKitchensSteps().size(), 36u);
    EXPECT_EQ(sharedTutorialSteps().size(), 3u);
    for (const TutorialStepTable* table : {&everyKitchensSteps(), &sharedTutorialSteps()}) {
        const bool shared = table == &sharedTutorialSteps();
        for (const auto& [id, steps] : *table) {
            SCOPED_TRACE(id);
            // Collected afresh for each id, so the uniqueness rule holds within one id's steps and
            // says nothing about two ids.
            std::vector<std::string> keys;
            for (const auto& step : steps) {
                EXPECT_FALSE(step.prompt.empty());
                EXPECT_GE(step.objectNumber, 0);
                // A kitchen's objects come before the side-target hint's own number.
                if (shared)
                    EXPECT_EQ(step.objectNumber, kSideTargetHintObject);
                else
                    EXPECT_LT(step.objectNumber, kSideTargetHintObject);
                // Two steps of one id under one key would make the second unreachable.
                EXPECT_EQ(std::count(keys.begin(), keys.end(), step.key), 0) << step.key;
                // Added only after the count above, otherwise each step would find its own key and
                // fail.
                keys.push_back(step.key);
            }
        }
    }
}

// Dishes with an extra keep their progress under longer keys of their own. Three sends use up the
// three steps of T1_A1, and T1_A2 still begins at its first step.
TEST_F(TutorialFixture, ADishWithAnExtraTeachesTheSharedStepsAgain) {
    for (int i = 0; i < 3; ++i)
        tutorial->sendIDForTutorial("T1_A1");
    tutorial->sendIDForTutorial("T1_A2");
    EXPECT_EQ(prompt(), "Tap on Drum Stick.");
    // And the other way round: teaching the dish with the extra leaves the plain dish's steps unshown.
    store = engine::makeMemoryStore();
    engine::setPrefs(store.get());
    tutorial->sendIDForTutorial("T1_A2");
    tutorial->offTutorial();
    tutorial->sendIDForTutorial("T1_A1");
    EXPECT_EQ(prompt(), "Tap on Drum Stick.");
    // Both dishes open with the same words, so the prompt alone could not tell whose step was
    // shown. The plain dish's key settles it.
    EXPECT_EQ(store->getInt("table1SteakTutorialPlayed"), 1);
}

TEST_F(TutorialFixture, AStepStoredByAnEarlierVersionCountsAsShown) {
    // Any non-zero value is "shown", including the tikka stove's 4.
    store->setInt("table1TikkaTutorialPlayed", 4);
    // The first key already holds 4, so this first send skips to the second step, the cooked fish.
    tutorial->sendIDForTutorial("T1_B1");
    EXPECT_EQ(prompt(), "Tap on cooked Fish.");
}

// Ids are matched exactly: another case, a trailing space, an empty id or a number with no entry
// finds no steps, and nothing becomes visible.
TEST_F(TutorialFixture, IdsOutsideTheTableChangeNothing) {
    for (const std::string id : {"T1_C1_Click", "", "t1_a1", "T1_A1 ", "T4_A1", "UseForSidetutprial0",
                                 "UseForSidetutprial4", "UseForSidetutprial"}) {
        SCOPED_TRACE(id);
        tutorial->sendIDForTutorial(id);
        EXPECT_FALSE(promptShown());
        EXPECT_FALSE(hand()->activeSelf());
        EXPECT_FALSE(backdrop()->activeSelf());
    }
    // A known id afterwards still starts at its first step, so the rejected ids neither used up a
    // step of it nor left the tutorial stuck.
    tutorial->sendIDForTutorial("T1_A1");
    EXPECT_EQ(prompt(), "Tap on Drum Stick.");
}

// Marking a step does not depend on its being seen. A send to a switched-off tutorial uses the
// step up, and switching the tutorial on again does not bring that prompt back; the next send
// moves on to step two.
TEST_F(TutorialFixture, AHiddenTutorialStillMarksTheStepButShowsNothing) {
    tutorial->gameObject()->setActive(false);
    tutorial->sendIDForTutorial("T1_A1");
    EXPECT_EQ(store->getInt("table1SteakTutorialPlayed"), 1);
    // Switched on before the checks, because promptShown() is false under an inactive parent and
    // would pass without proving anything.
    tutorial->gameObject()->setActive(true);
    EXPECT_FALSE(promptShown());
    EXPECT_FALSE(hand()->activeSelf());
    EXPECT_FALSE(backdrop()->activeSelf());
    tutorial->sendIDForTutorial("T1_A1");
    EXPECT_EQ(prompt(), "Tap on cooked Drum Stick.");
}

// ---- what the player sees ----

struct PlacementCase {
    const char* what;
    engine::Vec2 parentAt;
    float parentScale;
    engine::Vec2 localAt;
    engine::Vec2 size;
    // In the scaled case the centre is 400 + 0.5 * 100 = 450 by 200 + 0.5 * 40 = 220, and the half
    // size 100 by 80 shrinks to 50 by 40. The padding is not scaled, so the hole runs from 450 -
    // 66 = 384 to 516 and from 220 - 56 = 164 to 276. An anchor without a size is treated as a
    // 140-unit square: 70 + 16 gives 86 on each side.
    CanvasRect expectedHole; // box grown by the 16-unit padding, clamped to the canvas
};

TEST_F(TutorialFixture, TheHandAndTheHoleSitOnTheHighlightedObject) {
    const std::vector<PlacementCase> cases = {
        {"plain", {0, 0}, 1, {300, 500}, {120, 100}, {224, 434, 376, 566}},
        {"under a scaled parent", {400, 200}, 0.5f, {100, 40}, {200, 160}, {384, 164, 516, 276}},
        {"at the canvas corner", {0, 0}, 1, {1250, 20}, {100, 100}, {1184, 0, 1280, 86}},
        {"an empty anchor", {0, 0}, 1, {640, 300}, {0, 0}, {554, 214, 726, 386}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* parent = engine::createObject("Holder");
        parent->localPosition = c.parentAt;
        parent->localScale = engine::Vec3::one(c.parentScale);
        auto* target = engine::createObject("Target", parent);
        target->localPosition = c.localAt;
        target->size = c.size;
        tutorial->objectsForTutorial[0] = target;

        // Called directly with object 0 rather than through an id, so each placement is tested
        // whatever steps the store has marked.
        tutorial->typeWordOnDialogueOfCharacter("Tap on Drum Stick.", 0);
        expectNear(hand()->worldPosition(), target->worldPosition());
        ASSERT_TRUE(backdrop()->activeSelf());
        const CanvasRect& h = hole();
        EXPECT_NEAR(h.left, c.expectedHole.left, 0.01f);
        EXPECT_NEAR(h.top, c.expectedHole.top, 0.01f);
        EXPECT_NEAR(h.right, c.expectedHole.right, 0.01f);
        EXPECT_NEAR(h.bottom, c.expectedHole.bottom, 0.01f);

        // The four dim panels tile the canvas around the hole: no gap, no overlap, nothing on the hole.
        float dimArea = 0;
        for (auto* panel : {"DimTop", "DimBottom", "DimLeft", "DimRight"}) {
            auto* p = backdrop()->find(panel);
            // An inactive panel covers nothing and adds no area. At the canvas corner, for
            // instance, the hole touches the top and right edges and leaves no room for a panel
            // there.
            if (!p->activeSelf()) continue;
            const CanvasRect r = TutorialBackdrop::boxOf(*p);
            dimArea += r.width() * r.height();
            // The comparisons are strict, so a panel that only shares an edge with the hole does
            // not count as lying on it.
            const bool onHole = r.left < h.right && h.left < r.right && r.top < h.bottom && h.top < r.bottom;
            EXPECT_FALSE(onHole) << panel;
        }
        // In the plain case the hole is 152 by 132, or 20064 square units, so the panels must add
        // up to 921600 - 20064 = 901536. A gap makes the sum too small and an overlap makes it too
        // large.
        EXPECT_NEAR(dimArea, 1280.0f * 720.0f - h.width() * h.height(), 1.0f);
        // The target hangs under this holder and goes with it. The frame that follows lets the
        // removal finish before the next case puts its own target in slot 0.
        engine::destroy(parent);
        run(kFrame);
    }
}

TEST_F(TutorialFixture, TheHandFollowsAnObjectThatMoves) {
    tutorial->sendIDForTutorial("T1_A1");
    objects[0]->setWorldPosition({700, 420});
    // Time for one full press, down and up, so the hand has to find the object's new place while
    // its animation is already running.
    run(Tutorial::kHandPressTime * 2 + 0.05);
    expectNear(hand()->worldPosition(), {700, 420});
}

TEST_F(TutorialFixture, HandAndBarMoveOnRealTimeUnderAPausedGame) {
    // The second pass sets the time scale to zero and uses another id, whose steps are unmarked.
    // The same waits must give the same positions and scales as in the running game.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        tutorial->offTutorial();
        engineOwner->timeScale = scale;
        tutorial->sendIDForTutorial(scale > 0 ? "T1_A1" : "T1_B1");
        // One press time in, the hand is at its pressed scale. The bar must have finished its
        // slide by then too, as its final place is checked at the same moment.
        run(Tutorial::kHandPressTime + 0.01);
        EXPECT_NEAR(hand()->localScale.x, Tutorial::kHandPressScale, 0.01f);
        expectNear(bar()->localPosition, tutorial->dialogueBarPositions[2]);
        // Together the two runs end about 0.01 seconds short of a full press, so the hand is
        // nearly back at scale 1; the wider tolerance below allows for the rest.
        run(Tutorial::kHandPressTime - 0.02);
        EXPECT_NEAR(hand()->localScale.x, 1.0f, 0.03f);
    }
}

TEST_F(TutorialFixture, TheBarMovesAwayFromAnObjectItWouldCover) {
    const engine::Vec2 shown = tutorial->dialogueBarPositions[2];
    // The bar's places are relative to the tutorial object. Adding that object's position gives
    // canvas coordinates, in which the highlighted object can be put exactly under the bar.
    const engine::Vec2 shownOnCanvas = tutorial->gameObject()->worldPosition() + shown;
    objects[0]->setWorldPosition(shownOnCanvas);
    tutorial->sendIDForTutorial("T1_A1");
    run(Tutorial::kBarSlideTime + 0.05);
    // The bar escapes by mirroring its height on the 720-unit canvas and keeps its x: a bar at
    // height 200 would go to 520.
    expectNear(bar()->worldPosition(), {shownOnCanvas.x, 720 - shownOnCanvas.y});
    // An object elsewhere leaves the bar at its usual place.
    tutorial->sendIDForTutorial("T1_A1");
    // The second send highlights object 1, which still stands at its grid place {240, 420}, so the
    // bar has no reason to stay mirrored.
    run(Tutorial::kBarSlideTime + 0.05);
    expectNear(bar()->localPosition, shown);
}

TEST_F(TutorialFixture, DismissingHidesEverythingAndParksTheBar) {
    for (int restingPlace : {0, 1}) {
        SCOPED_TRACE(restingPlace);
        store = engine::makeMemoryStore();
        engine::setPrefs(store.get());
        tutorial->sendIDForTutorial("T1_A1");
        run(0.1); // dismissed while the bar is still sliding in
        // The dismissal draws the bar's parking place, 0 or 1, so the number must be queued before
        // the call.
        dice.pushInt(restingPlace);
        dismissTutorialPrompt();
        EXPECT_FALSE(backdrop()->activeSelf());
        EXPECT_FALSE(hand()->activeSelf());
        EXPECT_FALSE(promptShown());
        // Long enough for an unfinished slide to show itself: if the slide survived the dismissal,
        // it would carry the bar away from its parking place.
        run(0.5);
        expectNear(bar()->localPosition, tutorial->dialogueBarPositions[size_t(restingPlace)]);
        EXPECT_FLOAT_EQ(hand()->localScale.x, 1.0f);
    }
}

// All taps are locked first, then the step opens only its own object, number 0. The picture on the
// plate checks that locking and unlocking reach an object's own image and not those of its
// children.
TEST_F(TutorialFixture, AStepUnlocksTapsOnlyOnItsObject) {
    auto* food = engine::createObject("FoodOnPlate", objects[2]);
    auto* foodImage = food->addComponent<engine::Image>("steak_cooked");
    foodImage->tapTarget = false;
    tutorial->setObjectsForTutorialTappable(false);
    tutorial->sendIDForTutorial("T1_A1");
    for (size_t n = 0; n < objects.size(); ++n)
        EXPECT_EQ(objects[n]->getComponent<engine::Image>()->tapTarget, n == 0) << n;
    tutorial->setObjectsForTutorialTappable(true);
    EXPECT_TRUE(objects[2]->getComponent<engine::Image>()->tapTarget);
    EXPECT_FALSE(foodImage->tapTarget); // children keep their own setting
}

TEST_F(TutorialFixture, AStepWhoseObjectTheSceneLacksStillSpeaks) {
    // The first send uses step one, whose object is there. The second asks for object 1, past the
    // end of the list: the words appear, but there is no place for a hand or a hole.
    tutorial->objectsForTutorial.resize(1); // a screen that only wires object 0
    tutorial->sendIDForTutorial("T1_A1");
    tutorial->offTutorial();
    tutorial->sendIDForTutorial("T1_A1");
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(prompt(), "Tap on cooked Drum Stick.");
    EXPECT_FALSE(hand()->activeSelf());
    EXPECT_FALSE(backdrop()->activeSelf());
}

// Samples the trip at about 0.5, 1.5 and 2.05 legs: halfway there, halfway back, and just after
// setting out again. With x from 100 to 800, both halfway points are at 450, so only visibility
// tells the way out from the way back.
TEST_F(TutorialFixture, TheDraggingHandGoesFromOneObjectToTheOther) {
    const float from = objects[0]->worldPosition().x, to = objects[5]->worldPosition().x;
    tutorial->draggingHand(objects[0], objects[5]);
    run(Tutorial::kDragLegTime / 2);
    EXPECT_TRUE(hand()->activeSelf());
    EXPECT_NEAR(hand()->worldPosition().x, (from + to) / 2, 1.0f);
    run(Tutorial::kDragLegTime);
    EXPECT_FALSE(hand()->activeSelf()); // it travels back hidden
    EXPECT_NEAR(hand()->worldPosition().x, (from + to) / 2, 1.0f);
    run(Tutorial::kDragLegTime / 2 + 0.05);
    EXPECT_TRUE(hand()->activeSelf());
    EXPECT_NEAR(hand()->worldPosition().x, from, 20.0f);
    EXPECT_EQ(tutorial->fromObject.get(), objects[0]);
    EXPECT_EQ(tutorial->toObject.get(), objects[5]);
}

TEST_F(TutorialFixture, TheKitchenReachesTheOneTutorialOfTheScene) {
    auto* second = buildTutorialOverlay(nullptr);
    run(kFrame);
    // The tutorial installed first keeps its place; a second one in the scene does not replace it.
    EXPECT_EQ(engine::Service<Tutorial>::installed(), tutorial);
    EXPECT_EQ(TutorialPrompts::active.get(), tutorial);
    (void)second;

    // The level controller and the stations reach it through the prompt seam.
    sendTutorialPrompt("T1_A1");
    EXPECT_EQ(prompt(), "Tap on Drum Stick.");
    dismissTutorialPrompt();
    EXPECT_FALSE(promptShown());

    engine::destroy(tutorial->gameObject());
    run(kFrame);
    EXPECT_EQ(engine::Service<Tutorial>::installed(), nullptr);
    sendTutorialPrompt("T1_A1"); // a kitchen without a tutorial gets no prompts
    // The earlier send used up step one, so step two's key is the one a delivered prompt would
    // have set. Its zero shows that the second tutorial did not take over when the first was
    // destroyed.
    EXPECT_EQ(store->getInt("table1SteakStoveTutorialPlayed"), 0);
}

} // namespace
