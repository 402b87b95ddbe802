// The first kitchen's tutorial levels played on a fresh save: a prompt is only ever up over something a tap
// can reach and act on, a tap where the hand points always carries play on, and whatever order the player
// taps in, the level still ends.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "app/GameApp.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Maker.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/Plate.h"
#include "kitchen/Table.h"
#include "kitchen/TappingItems.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/hud/UiMAnager.h"
#include "kitchen/tutorial/Tutorial.h"
#include "platform/Components.h"
#include "platform/ads/DemoAdScreen.h"
#include "stations/shared/Table1_Glass.h"
#include "stations/table1/Table1_CookingItem.h"
#include "support/EngineFixture.h"

namespace {

using test_support::kFrame;

GameSettings freshSave(int level, int subLevel) {
    GameSettings s;
    s.levelFile = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
    s.memoryStore = true;
    s.seed = 1;
    s.seedGiven = true;
    s.level = level;
    s.subLevel = subLevel;
    return s;
}

struct TutorialRun {
    GameApp app;
    std::mt19937 dice;
    std::vector<std::string> problems;

    explicit TutorialRun(int level, int subLevel, unsigned seed = 1) : dice(seed) {
        std::string error;
        EXPECT_TRUE(app.start(freshSave(level, subLevel), error)) << error;
        for (int i = 0; i < 300 && !table(); ++i)
            app.step(kFrame);
        EXPECT_NE(table(), nullptr) << "the kitchen never opened";
    }
    engine::Engine& e() { return app.engine(); }
    Table* table() { return e().findComponent<Table>(); }
    Tutorial* tutorial() { return engine::Service<Tutorial>::installed(); }
    bool promptUp() {
        Tutorial* t = tutorial();
        return t && t->dialogueBar && t->dialogueBar->activeInHierarchy();
    }
    std::string prompt() { return promptUp() ? tutorial()->textOfCharecter->text : std::string(); }
    engine::Vec2 handSpot() { return tutorial()->hand->worldPosition(); }
    bool decided() {
        Table* t = table();
        return t && t->isGameCompleted;
    }

    // What a tap at the hand would reach, and whether that thing can act on it now.
    void checkPromptSpot() {
        if (!promptUp() || !tutorial()->hand->activeInHierarchy()) return;
        const std::string where = "\"" + prompt() + "\"";
        engine::GameObject* hit = e().hitTest(handSpot());
        engine::GameObject* handler = hit;
        while (handler && !handler->getComponent<engine::TapHandler>())
            handler = handler->parent();
        if (!handler) {
            problems.push_back(where + " points where a tap reaches nothing" +
                               (hit ? " (" + hit->name + ")" : std::string(" (-)")));
            return;
        }
        if (auto* plate = handler->getComponent<Plate>(); plate && !plate->isMainItemPlaced)
            problems.push_back(where + " points at an empty plate");
        if (auto* item = handler->getComponent<CookingItem>(); item && !item->isClickable && !item->isCooked)
            problems.push_back(where + " points at food still cooking");
        if (auto* glass = handler->getComponent<Table1_Glass>(); glass && !glass->isFilled)
            problems.push_back(where + " points at an empty glass");
    }

    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) {
            app.step(kFrame);
            checkPromptSpot();
            checkSilentWait();
        }
    }

    // A customer kept waiting by a lesson is never left for long with nothing on screen to say what to do.
    double silentSince = -1;
    void checkSilentWait() {
        Tutorial* t = tutorial();
        const bool silent = t && !promptUp() && !t->isShowingStep() && aCustomerWaitsWithoutPatience();
        if (!silent) {
            silentSince = -1;
            return;
        }
        if (silentSince < 0) silentSince = e().time();
        if (e().time() - silentSince > kSilentWaitLimit) {
            problems.push_back("a customer waited " + std::to_string(int(kSilentWaitLimit)) +
                               " s with nothing said");
            silentSince = -1;
        }
    }
    static constexpr double kSilentWaitLimit = 20.0;

    // A tap where the hand points must put that prompt away or move on to the next one.
    void tapTheHand() {
        const std::string before = prompt();
        const engine::Vec2 at = handSpot();
        e().tap(at);
        run(1.0);
        if (promptUp() && prompt() == before && (handSpot() - at).length() < 1)
            problems.push_back("a tap where the hand points at \"" + before + "\" did nothing");
    }

    // Everything in the kitchen a player can tap: shelf items, food on the grills, plates, glasses, makers.
    std::vector<engine::GameObject*> kitchenTappables() {
        std::vector<engine::GameObject*> out;
        for (auto* h : e().sceneRoot().getComponentsInChildren<engine::TapHandler>()) {
            auto* b = dynamic_cast<engine::Behaviour*>(h);
            if (!b || !b->gameObject()->activeInHierarchy()) continue;
            if (dynamic_cast<TappingItems*>(h) || dynamic_cast<OrderServingScript*>(h) ||
                dynamic_cast<Maker*>(h))
                out.push_back(b->gameObject());
        }
        return out;
    }

    // A new player: mostly follows the hand, often taps something else, sometimes two things at once.
    void playRandomly(double seconds) {
        const double endAt = e().realtime() + seconds;
        while (e().realtime() < endAt && !decided()) {
            std::uniform_real_distribution<double> pause(0.2, 0.8);
            std::uniform_int_distribution<int> choice(0, 9);
            const int c = choice(dice);
            if (promptUp() && tutorial()->hand->activeInHierarchy() && c < 4) {
                tapTheHand();
                continue;
            }
            auto all = kitchenTappables();
            if (all.empty()) {
                run(pause(dice));
                continue;
            }
            std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
            e().tap(all[pick(dice)]->worldPosition());
            if (c == 9) {
                // Two taps within a tenth of a second.
                run(0.1);
                auto again = kitchenTappables();
                if (!again.empty()) e().tap(again[pick(dice) % again.size()]->worldPosition());
            }
            run(pause(dice));
        }
    }

    // The rest of the level through the bot; false when it does not end in time.
    bool finishWithBot(double limitSeconds) {
        Bot bot(7);
        const double endAt = e().realtime() + limitSeconds;
        while (!bot.finished()) {
            if (e().realtime() >= endAt) return false;
            app.step(kFrame);
            checkPromptSpot();
            bot.update(e());
        }
        return true;
    }

    // Home to the map as the leave dialog's YES does, then the same level again, as the map's PLAY does.
    void leaveAndReplay() {
        const std::string kitchen = e().activeSceneName();
        table()->uiManager->loadScene("Levels Upgrades");
        for (int i = 0; i < 600 && e().activeSceneName() != "Levels Upgrades"; ++i)
            app.step(kFrame);
        ASSERT_EQ(e().activeSceneName(), "Levels Upgrades");
        run(1);
        e().loadSceneAsync(kitchen);
        for (int i = 0; i < 600 && !(e().activeSceneName() == kitchen && table()); ++i)
            app.step(kFrame);
        ASSERT_NE(table(), nullptr) << "the kitchen never opened again";
    }
    std::string waitForPrompt(double seconds) {
        for (double t = 0; t < seconds && !promptUp(); t += 0.1)
            run(0.1);
        return prompt();
    }
    // A customer at the counter who would wait for ever: only a lesson may ask that of the player.
    bool aCustomerWaitsWithoutPatience() {
        for (auto* c : e().sceneRoot().getComponentsInChildren<Customer>())
            if (c->gameObject()->activeInHierarchy() && c->isWaiting && c->noAngryMode) return true;
        return false;
    }

    std::string report() const {
        std::string out;
        for (const auto& p : problems)
            out += p + "\n";
        return out;
    }
};

} // namespace

// Every sub-level that opens with prompts, on a fresh save, in random tap orders: prompts sit on something
// the tap acts on, a tap at the hand carries on, and the level still ends.
TEST(TutorialPlay, NoTapOrderFreezesATutorialLevel) {
    struct Case {
        int level, subLevel;
        unsigned seed;
    };
    const Case cases[] = {{1, 1, 1}, {1, 1, 2}, {1, 1, 3},  {1, 2, 4},  {2, 1, 5},  {2, 1, 6},  {3, 1, 7},
                          {4, 1, 8}, {5, 1, 9}, {6, 1, 10}, {7, 1, 11}, {8, 1, 12}, {9, 1, 13}, {10, 1, 14}};
    for (const Case& c : cases) {
        TutorialRun r(c.level, c.subLevel, c.seed);
        r.playRandomly(90);
        EXPECT_TRUE(r.decided() || r.finishWithBot(10 * 60))
            << "level " << c.level << "-" << c.subLevel << " seed " << c.seed << " never ended";
        EXPECT_TRUE(r.problems.empty())
            << "level " << c.level << "-" << c.subLevel << " seed " << c.seed << ":\n"
            << r.report();
    }
}

// A player who only ever taps where the hand points gets through the first level's prompts.
TEST(TutorialPlay, FollowingTheHandAloneCarriesTheFirstDish) {
    TutorialRun r(1, 1);
    std::vector<std::string> seen;
    for (int taps = 0; taps < 20 && seen.size() < 3 && r.problems.empty(); ++taps) {
        for (int i = 0; i < 200 && !(r.promptUp() && r.tutorial()->hand->activeInHierarchy()); ++i)
            r.run(0.1);
        if (!r.promptUp()) break;
        if (seen.empty() || seen.back() != r.prompt()) seen.push_back(r.prompt());
        r.tapTheHand();
    }
    EXPECT_TRUE(r.problems.empty()) << r.report();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Tap on Drum Stick.", "Tap on cooked Drum Stick.", "Tap on plate."}));
    EXPECT_TRUE(r.finishWithBot(8 * 60)) << "the level never ended";
}

// Steak and fish cooked side by side and both taken to their plates within a third of a second: no prompt
// is left over an empty grill, and nothing highlighted is out of reach.
TEST(TutorialPlay, TwoDishesTakenOffTheGrillsAtOnceLeaveNoPromptBehind) {
    TutorialRun r(1, 1);
    auto* table = r.table();
    ASSERT_NE(table, nullptr);
    // Through the first serve with the bot.
    Bot bot(3);
    for (double t = 0; t < 300 && table->customersInOut < 1; t += kFrame) {
        r.app.step(kFrame);
        bot.update(r.e());
    }
    ASSERT_GE(table->customersInOut, 1);
    r.run(1);
    // Put a steak and a fish on the grills.
    for (engine::GameObject* raw : {r.e().findComponent<Table1_Steak>()->gameObject(),
                                    r.e().findComponent<Table1_Tikka>()->gameObject()}) {
        r.e().tap(raw->worldPosition());
        r.run(0.3);
    }
    r.run(8);
    std::vector<engine::GameObject*> cooked;
    for (auto* item : r.e().sceneRoot().getComponentsInChildren<CookingItem>())
        if (item->isCooked && !item->isBurnt) cooked.push_back(item->gameObject());
    for (auto* o : cooked) {
        r.e().tap(o->worldPosition());
        r.run(0.15);
    }
    r.run(3);
    EXPECT_TRUE(r.problems.empty()) << r.report();
    if (r.promptUp()) r.tapTheHand();
    EXPECT_TRUE(r.problems.empty()) << r.report();
    EXPECT_TRUE(r.finishWithBot(8 * 60)) << "the level never ended";
}

// Level 2 opens with the juice: the prompt sits on a full glass, and a tap there serves it.
TEST(TutorialPlay, TheDrinkPromptSitsOnTheGlassThatServes) {
    TutorialRun r(2, 1);
    bool seen = false;
    for (double t = 0; t < 60 && !seen; t += kFrame) {
        seen = r.prompt() == "Tap on glass.";
        r.run(kFrame);
    }
    ASSERT_TRUE(seen) << "the drink step never came";
    r.run(0.5);
    ASSERT_TRUE(r.promptUp());
    engine::GameObject* hit = r.e().hitTest(r.handSpot());
    ASSERT_NE(hit, nullptr);
    auto* glass = hit->getComponentInParent<Table1_Juice>();
    ASSERT_NE(glass, nullptr) << "the hand points at " << hit->name;
    EXPECT_TRUE(glass->isFilled);
    r.tapTheHand();
    EXPECT_TRUE(r.problems.empty()) << r.report();
    EXPECT_TRUE(glass->isSentToCustomer || !glass->isFilled) << "the glass went to the customer";
}

// Straight into 1-2 on a fresh save, with no input at all: a prompt may wait for its moment, but none is
// left over an empty plate or grill, and whatever is up still answers a tap at the hand.
TEST(TutorialPlay, ASecondSubLevelOnAFreshSaveNeverShowsAPromptOverNothing) {
    TutorialRun r(1, 2);
    r.run(180);
    EXPECT_TRUE(r.problems.empty()) << r.report();
    if (r.promptUp()) r.tapTheHand();
    EXPECT_TRUE(r.problems.empty()) << r.report();
}

// The second and third kitchens' tutorial levels on a fresh save (the kitchens before recorded as played):
// the same promises as the first kitchen's, for the octopus, lobster, juice, cucumber tray, sauce, onion,
// cups and pasta prompts, and the empanada, soup, steamer, ice cream and pie ones.
TEST(TutorialPlay, NoTapOrderFreezesTheLaterKitchensTutorialLevels) {
    struct Case {
        int level, subLevel;
        unsigned seed;
    };
    const Case cases[] = {{21, 1, 21}, {21, 1, 22}, {21, 2, 23}, {22, 1, 24}, {23, 1, 25}, {24, 1, 26},
                          {25, 1, 27}, {26, 1, 28}, {27, 1, 29}, {41, 1, 41}, {41, 1, 42}, {41, 2, 43},
                          {42, 1, 44}, {43, 1, 45}, {45, 1, 46}, {46, 1, 47}, {48, 1, 48}};
    for (const Case& c : cases) {
        TutorialRun r(c.level, c.subLevel, c.seed);
        r.playRandomly(90);
        EXPECT_TRUE(r.decided() || r.finishWithBot(10 * 60))
            << "level " << c.level << "-" << c.subLevel << " seed " << c.seed << " never ended";
        EXPECT_TRUE(r.problems.empty())
            << "level " << c.level << "-" << c.subLevel << " seed " << c.seed << ":\n"
            << r.report();
    }
}

// Following the hand alone through the second kitchen's first dish: the octopus is rolled and cooked,
// takes its mince and goes to the customer. (The prompts name the foods of their own pictures.)
TEST(TutorialPlay, FollowingTheHandAloneCarriesTheSecondKitchensFirstDish) {
    TutorialRun r(21, 1);
    std::vector<std::string> seen;
    for (int taps = 0; taps < 20 && seen.size() < 4 && r.problems.empty(); ++taps) {
        for (int i = 0; i < 200 && !(r.promptUp() && r.tutorial()->hand->activeInHierarchy()); ++i)
            r.run(0.1);
        if (!r.promptUp()) break;
        if (seen.empty() || seen.back() != r.prompt()) seen.push_back(r.prompt());
        r.tapTheHand();
    }
    EXPECT_TRUE(r.problems.empty()) << r.report();
    EXPECT_EQ(seen, (std::vector<std::string>{"Tap on Octopus.", "Tap on cooked Octopus.", "Tap on mince.",
                                              "Tap on plate."}));
    EXPECT_TRUE(r.finishWithBot(8 * 60)) << "the level never ended";
}

// The map's interstitial comes up as the kitchen loads: the kitchen waits under it (no customer's patience,
// no clock, no lesson runs out), and its lesson is there once the advert closes.
TEST(TutorialPlay, AnAdvertOverTheLevelStartHoldsTheKitchenAndItsLesson) {
    TutorialRun r(2, 1);
    engine::GameObject* advert = engine::openDemoAdScreen({});
    const double gameTime = r.e().time();
    r.run(12);
    EXPECT_LT(r.e().time() - gameTime, 0.1) << "the kitchen played on under the advert";
    advert->getComponent<engine::DemoAdScreenController>()->close();
    bool seen = false;
    for (double t = 0; t < 60 && !seen; t += kFrame) {
        seen = r.prompt() == "Tap on glass.";
        r.run(kFrame);
    }
    EXPECT_TRUE(seen) << "the drink lesson never came";
    EXPECT_TRUE(r.problems.empty()) << r.report();
}

// A lesson left half way (home from the kitchen) is given again from its start when the level is replayed;
// once the level is won, a replay plays as any other level: no customer waits for ever in silence.
TEST(TutorialPlay, ALessonLeftHalfWayIsGivenAgainAndOnceGivenTheLevelPlaysAsAnyOther) {
    TutorialRun r(4, 1);
    const std::string first = r.waitForPrompt(60);
    ASSERT_FALSE(first.empty()) << "4-1 teaches nothing";
    r.tapTheHand();
    r.leaveAndReplay();
    EXPECT_EQ(r.waitForPrompt(60), first) << "the replayed lesson did not start again";

    ASSERT_TRUE(r.finishWithBot(10 * 60)) << "the level never ended";
    ASSERT_TRUE(r.table()->isSucceeded) << "the bot lost 4-1";
    r.leaveAndReplay();
    for (double t = 0; t < 60; t += 0.5) {
        r.run(0.5);
        if (!r.promptUp() && !r.tutorial()->isShowingStep()) {
            ASSERT_FALSE(r.aCustomerWaitsWithoutPatience())
                << "a customer waits with nothing said, at " << t << " s";
        }
    }
    EXPECT_TRUE(r.problems.empty()) << r.report();
}

// A cooked drum stick the lesson points at waits for its tap: it neither warns of burning nor burns.
TEST(TutorialPlay, FoodALessonPointsAtNeverBurnsWhileTheStepWaits) {
    TutorialRun r(3, 1);
    for (int i = 0; i < 600 && r.prompt() != "Tap on cooked Drum Stick."; ++i) {
        if (r.prompt() == "Tap on Drum Stick.") r.tapTheHand();
        r.run(0.1);
    }
    ASSERT_EQ(r.prompt(), "Tap on cooked Drum Stick.") << r.report();
    r.run(60); // far longer than any stove takes to burn
    EXPECT_EQ(r.prompt(), "Tap on cooked Drum Stick.");
    bool burnt = false;
    for (auto* item : r.e().sceneRoot().getComponentsInChildren<Table1_CookingItem>())
        burnt = burnt || item->isBurnt;
    EXPECT_FALSE(burnt);
    r.tapTheHand();
    EXPECT_TRUE(r.problems.empty()) << r.report();
}
