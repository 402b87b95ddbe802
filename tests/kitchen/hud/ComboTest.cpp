// The combo circle: counts, lamps, the bonus bounds and the streak running out.
#include <gtest/gtest.h>

#include <vector>

#include "kitchen/hud/Combo.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "support/EngineFixture.h"

namespace {

using test_support::kFrame;

// Plays the combo circle on its own, with rolls taken from a scripted queue instead of real
// chance. The circle stays inactive until its timer, ring image and three dark lamps are wired,
// then it is activated and given one frame. Tests push a roll before they serve a dish, let frames
// pass with run(), and read the count, the paid bonus and the lamps.
struct ComboFixture : ::testing::Test {
    engine::Engine e;
    engine::ScriptedRandom dice;
    Combo* combo = nullptr;

    void SetUp() override {
        engine::setRandom(&dice);
        engine::GameObject* circle = engine::createObject("Combo");
        circle->setActive(false);
        combo = circle->addComponent<Combo>();
        combo->comboTimer = 3;
        combo->animateCircle =
            engine::createObject("Ring", circle)->addComponent<engine::Image>("ring_combo");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* lamp = engine::createObject("Lamp", circle);
            lamp->addComponent<engine::Image>("combo_lamp_on");
            lamp->setActive(false);
            combo->comboCounterImages.push_back(lamp->getComponent<engine::Image>());
        }
        circle->setActive(true);
        e.step(kFrame);
    }
    // Takes the global generator pointer back before the dice member it points to is destroyed.
    void TearDown() override { engine::setRandom(nullptr); }
    void run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame; plain truncation could
        // drop one.
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            e.step(kFrame);
    }
    int lampsLit() {
        int lit = 0;
        for (const auto& lamp : combo->comboCounterImages)
            lit += lamp->gameObject()->activeSelf();
        return lit;
    }
};

} // namespace

TEST_F(ComboFixture, FourDishesBackToBackOnThreeLampsCountAndPayWithinTheirBounds) {
    struct Case {
        const char* name;
        int dice; // clamped into each roll's range: 99 is the highest roll, 0 the lowest
        // Running totals at price 10. With the highest rolls the dishes earn 0, 10, 20 and 20: the
        // fourth would reach 30, but three lamps cap the factor at 2.
        std::vector<int> bonusAfterEach;
    };
    const Case cases[] = {
        {"highest rolls", 99, {0, 10, 30, 50}},
        {"lowest rolls", 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the circle, so the second case does not inherit the first one's streak or
        // bonus.
        SetUp();
        std::vector<int> shown, bonus;
        for (int dish = 0; dish < 4; ++dish) {
            dice.pushInt(c.dice);
            shown.push_back(combo->doComboOn(10));
            bonus.push_back(combo->getComboCoins());
            // One second stays well inside the shortest window of 5 s, so the streak survives
            // between dishes.
            run(1);
        }
        EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2})) << "the count stops at the last lamp";
        EXPECT_EQ(bonus, c.bonusAfterEach)
            << "the k-th dish earns at most (k - 1) x its price, capped by the lamps";
        EXPECT_EQ(lampsLit(), 3);
        destroy(combo->gameObject());
        e.step(kFrame);
    }
}

TEST_F(ComboFixture, TheStreakEndsWhenTheRingRunsOutAndTheWindowGrowsWithEachLamp) {
    dice.pushInt(0);
    combo->doComboOn(10);
    run(4.9); // window 3 + 2 s
    EXPECT_EQ(combo->comboCounter, 1) << "still inside the first window";
    dice.pushInt(0);
    EXPECT_EQ(combo->doComboOn(10), 1);
    run(6.9); // window 3 + 2 + 2 s
    EXPECT_EQ(combo->comboCounter, 2);
    // Brings the wait to 7.1 s, just past the 7 s window of two lamps.
    run(0.2);
    EXPECT_EQ(combo->comboCounter, 0);
    EXPECT_EQ(lampsLit(), 0);
    EXPECT_EQ(combo->timeToIncrease, 3.0f);
    // The highest roll makes the zero bonus meaningful: it has to come from the first dish's
    // bound, not from a low roll.
    dice.pushInt(99);
    EXPECT_EQ(combo->doComboOn(10), 0) << "a new streak starts from nothing";
    EXPECT_EQ(combo->getComboCoins(), 0);
}
