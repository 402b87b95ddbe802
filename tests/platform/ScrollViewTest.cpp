// The scroll view driven by the engine's pointer and wheel input, as a player's finger and mouse do.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScrollView.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using test_support::kFrame;

// A 1280-wide viewport over a strip three times as long, with a button on the strip.
struct ScrollFixture : ::testing::Test {
    Engine e;
    ScrollView* view = nullptr;
    GameObject* strip = nullptr;
    int taps = 0;
    std::vector<float> heard;
    static constexpr float kLength = 3840, kRange = kLength - 1280;

    void SetUp() override {
        GameObject* viewport = e.createObject("Viewport");
        viewport->localPosition = {640, 360};
        viewport->size = {1280, 720};
        view = viewport->addComponent<ScrollView>();
        strip = e.createObject("Strip", viewport);
        strip->size = {kLength, 720};
        view->content = strip;
        view->contentLength = kLength;
        view->onValueChanged.push_back([this](float v) { heard.push_back(v); });
        GameObject* button = e.createObject("Stone", strip);
        button->size = {100, 100};
        button->localPosition = {640 - kLength / 2, 0}; // at canvas (640, 360) while the value is 0
        button->addComponent<Image>("map_node");
        button->addComponent<Button>()->addListener([this] { ++taps; });
        run(kFrame);
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) e.step(kFrame);
    }
    // A finger pressed at `from` and moved to `to` in `frames` steps, then lifted at once or after a rest.
    void drag(Vec2 from, Vec2 to, int frames, double restBeforeLift = 0) {
        e.pointerDown(from);
        e.step(kFrame);
        for (int i = 1; i <= frames; ++i) {
            e.pointerMove(from + (to - from) * (float(i) / float(frames)));
            e.step(kFrame);
        }
        run(restBeforeLift);
        e.pointerUp(to);
        e.step(kFrame);
    }
};

} // namespace

TEST_F(ScrollFixture, TheStripFollowsTheFingerThenGlidesAndStops) {
    drag({900, 500}, {600, 500}, 10);
    const float afterDrag = view->value();
    EXPECT_GT(afterDrag, 300 / kRange - 0.02f);
    EXPECT_TRUE(view->isGliding());
    run(3.0);
    EXPECT_FALSE(view->isGliding());
    EXPECT_GT(view->value(), afterDrag + 0.02f); // it glided on in the drag's direction
    const float settled = view->value();
    run(1.0);
    EXPECT_EQ(view->value(), settled);
    EXPECT_EQ(heard.back(), settled);
    // The strip sits where the value says: its left end is `value * range` left of the viewport's.
    EXPECT_NEAR(strip->worldPosition().x - kLength / 2, -settled * kRange, 0.01f);
}

TEST_F(ScrollFixture, AFingerThatRestsBeforeLiftingLeavesNoGlide) {
    drag({900, 500}, {600, 500}, 10, /*restBeforeLift=*/0.3);
    EXPECT_NEAR(view->value(), 300 / kRange, 0.01f);
    EXPECT_FALSE(view->isGliding());
}

TEST_F(ScrollFixture, NeverLeavesTheStrip) {
    struct Case {
        float start;
        Vec2 from, to;
        float expect;
    };
    const Case cases[] = {
        {0.0f, {300, 400}, {1200, 400}, 0.0f},   // pulled past the start
        {0.9f, {1200, 400}, {100, 400}, 1.0f},   // pushed past the end
    };
    for (const Case& c : cases) {
        view->setValue(c.start);
        drag(c.from, c.to, 6);
        run(3.0);
        EXPECT_EQ(view->value(), c.expect);
    }
}

TEST_F(ScrollFixture, APressThatMovesIsADragAndOneThatStaysIsATap) {
    struct Case {
        float moved;
        int taps;
        bool scrolled;
    };
    const Case cases[] = {{0, 1, false}, {kDragThreshold - 4, 1, false}, {kDragThreshold + 20, 0, true}};
    for (const Case& c : cases) {
        view->setValue(0);
        taps = 0;
        drag({640, 360}, {640 - c.moved, 360}, 4, 0.3);
        EXPECT_EQ(taps, c.taps) << c.moved;
        EXPECT_EQ(view->value() > 0, c.scrolled) << c.moved;
    }
}

TEST_F(ScrollFixture, WheelNotchesStepAndScrollToGlidesAtItsSpeed) {
    e.scrollWheel({640, 360}, 2);
    e.step(kFrame);
    EXPECT_NEAR(view->value(), 2 * view->wheelStep / kRange, 1e-4);
    e.scrollWheel({640, 900}, 2); // below the viewport: not its wheel
    e.step(kFrame);
    EXPECT_NEAR(view->value(), 2 * view->wheelStep / kRange, 1e-4);
    view->setValue(0);
    view->scrollTo(0.5f, 1.0f);
    run(0.25);
    EXPECT_NEAR(view->value(), 0.25f, 0.02f);
    run(0.5);
    EXPECT_EQ(view->value(), 0.5f);
    EXPECT_FALSE(view->isGliding());
}
