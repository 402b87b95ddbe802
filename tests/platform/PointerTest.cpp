// A press becomes a tap on release, on the object it began on, or a drag once it wanders.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Modal.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using test_support::kFrame;

// Records drag callbacks in order, so a test can compare the whole sequence and not just the final
// state. It sits on the list, the parent of the buttons, and so sees drags that begin on a button.
struct DragLog : Behaviour, DragHandler {
    ENGINE_CLONEABLE(DragLog)
    std::vector<std::string> log;
    Vec2 lastPress, lastDelta;
    void onBeginDrag(const PointerEvent& e) override {
        log.push_back("begin");
        lastPress = e.pressPosition;
    }
    void onDrag(const PointerEvent& e) override {
        log.push_back("drag");
        lastDelta = e.delta;
    }
    void onEndDrag(const PointerEvent&) override { log.push_back("end"); }
};

// Counts frames, not key events: each query adds 0 or 1 per update, so a press reported as new in
// two frames would show as 2.
struct KeyWatcher : Behaviour {
    ENGINE_CLONEABLE(KeyWatcher)
    int downFrames = 0, heldFrames = 0;
    void update() override {
        downFrames += Engine::get().getKeyDown(Key::Back);
        heldFrames += Engine::get().getKey(Key::Back);
    }
};

// Takes the back press as a screen does; counts what it got.
struct BackTaker : Behaviour {
    ENGINE_CLONEABLE(BackTaker)
    int taken = 0;
    void update() override { taken += takeBackPress(); }
};

struct PointerFixture : ::testing::Test {
    Engine e;
    int okClicks = 0, cancelClicks = 0;
    GameObject* list = nullptr;
    DragLog* drags = nullptr;

    // A scrollable list holding two side-by-side buttons.
    PointerFixture() {
        // The buttons' positions are relative to the list at (640, 360), which puts ok at (540,
        // 360) and cancel at (740, 360), the points the tests press. With a size of 160 by 80, ok
        // reaches from 460 to 620 across and from 320 to 400 down.
        list = createObject("list");
        list->localPosition = {640, 360};
        list->size = {800, 400};
        list->addComponent<Image>("panel_dialog");
        drags = list->addComponent<DragLog>();
        button("ok", {-100, 0}, okClicks);
        button("cancel", {100, 0}, cancelClicks);
        e.step(kFrame);
    }
    void button(const std::string& name, Vec2 at, int& clicks) {
        auto* o = createObject(name, list);
        o->localPosition = at;
        o->size = {160, 80};
        o->addComponent<Image>("button_green");
        // The counter is captured by reference and so has to live as long as the button can be
        // clicked; a fixture member does.
        o->addComponent<Button>()->addListener([&clicks] { ++clicks; });
    }
};

} // namespace

TEST_F(PointerFixture, ATapFiresOnReleaseOnTheObjectThePressBeganOn) {
    const Vec2 ok{540, 360}, cancel{740, 360};
    struct Case {
        const char* what;
        std::vector<PointerInput> press; // after the down at `ok`
        int ok, cancel;
    };
    using K = PointerInput::Kind;
    const Case cases[] = {
        {"release where it began", {{K::Up, ok}}, 1, 0},
        {"a small wobble inside the button", {{K::Move, {545, 364}}, {K::Up, {546, 363}}}, 1, 0},
        {"released on the other button", {{K::Up, cancel}}, 0, 0},
        {"slid off and back", {{K::Move, {540, 500}}, {K::Move, ok}, {K::Up, ok}}, 0, 0},
        {"moved past the drag threshold inside the button",
         {{K::Move, {540 + kDragThreshold + 20, 360}}, {K::Up, ok}},
         0,
         0},
        {"released just off the button's edge", {{K::Up, {540, 360 + 41 + 5}}}, 0, 0},
        {"cancelled", {{K::Cancel, {}}}, 0, 0},
    };
    // The cases share one engine, so each must leave nothing pressed for the next. The press gets
    // a frame to itself, while the moves and the release that follow it are handled together in
    // one frame.
    for (const Case& c : cases) {
        okClicks = cancelClicks = 0;
        e.pointerDown(ok);
        e.step(kFrame);
        EXPECT_EQ(okClicks, 0) << c.what << ": nothing fires on the press";
        EXPECT_TRUE(e.isPressing()) << c.what;
        for (const PointerInput& in : c.press)
            e.pointer(in);
        e.step(kFrame);
        EXPECT_EQ(okClicks, c.ok) << c.what;
        EXPECT_EQ(cancelClicks, c.cancel) << c.what;
        EXPECT_FALSE(e.isPressing()) << c.what;
    }
}

TEST_F(PointerFixture, APressThatWandersDragsTheNearestDragHandlerInsteadOfTapping) {
    e.pointerDown({540, 360});
    e.pointerMove({540, 360 - kDragThreshold / 2}); // still a possible tap
    e.step(kFrame);
    EXPECT_TRUE(drags->log.empty());
    // The first move past the threshold gives both begin and drag, the second only drag. The delta
    // counts from the previous move, 300 - 320 = -20, not from the press, which would give -60.
    e.pointerMove({540, 320});
    e.pointerMove({540, 300});
    e.step(kFrame);
    EXPECT_EQ(drags->log, (std::vector<std::string>{"begin", "drag", "drag"}));
    EXPECT_FLOAT_EQ(drags->lastPress.y, 360);
    EXPECT_FLOAT_EQ(drags->lastDelta.y, -20);
    e.pointerUp({540, 360}); // back on the button: a drag never taps
    e.step(kFrame);
    EXPECT_EQ(drags->log.back(), "end");
    EXPECT_EQ(okClicks, 0);

    // A drag that the window loses still ends.
    drags->log.clear();
    e.pointerDown({740, 360});
    e.pointerMove({600, 360});
    e.pointerCancel();
    e.step(kFrame);
    EXPECT_EQ(drags->log, (std::vector<std::string>{"begin", "drag", "end"}));
    EXPECT_EQ(cancelClicks, 0);
}

TEST_F(PointerFixture, ATargetGoneOrHiddenBeforeTheReleaseTakesNoTap) {
    GameObject* ok = e.find("ok");
    e.pointerDown({540, 360});
    e.step(kFrame);
    // Hidden between press and release: the release lands on the same spot, yet the listener must
    // not run.
    ok->setActive(false);
    e.pointerUp({540, 360});
    e.step(kFrame);
    EXPECT_EQ(okClicks, 0);

    GameObject* cancel = e.find("cancel");
    e.pointerDown({740, 360});
    e.step(kFrame);
    destroy(cancel);
    // A frame passes after the destroy, so the release comes when the pressed object is already
    // gone; `cancel` must not be used from here on.
    e.step(kFrame);
    e.pointerUp({740, 360});
    e.step(kFrame);
    EXPECT_EQ(cancelClicks, 0);
}

TEST_F(PointerFixture, TapIsAPressAndReleaseAndSeveralTapsInOneFrameAllCount) {
    // No frame runs between the taps, so each has to be kept in order and not merged into one last
    // pointer state.
    e.tap({540, 360});
    e.tap({740, 360});
    e.tap({540, 360});
    e.step(kFrame);
    EXPECT_EQ(okClicks, 2);
    EXPECT_EQ(cancelClicks, 1);
}

TEST_F(PointerFixture, ABackKeyPressCountsOnceHoweverShort) {
    auto* w = createObject("watcher")->addComponent<KeyWatcher>();
    e.step(kFrame);
    // Down and up between two frames: one frame sees the press.
    e.setKeyHeld(Key::Back, true);
    e.setKeyHeld(Key::Back, false);
    for (int i = 0; i < 3; ++i)
        e.step(kFrame);
    EXPECT_EQ(w->downFrames, 1);
    EXPECT_EQ(w->heldFrames, 1);
    // Held for several frames: still one press.
    e.setKeyHeld(Key::Back, true);
    for (int i = 0; i < 5; ++i)
        e.step(kFrame);
    // Five held frames on top of the earlier one make 6; the frame after the release adds nothing.
    e.setKeyHeld(Key::Back, false);
    e.step(kFrame);
    EXPECT_EQ(w->downFrames, 2);
    EXPECT_EQ(w->heldFrames, 6);
}

// One press is taken once per frame, by the first who asks; and a game that comes up where the previous one
// was (a test's next engine, at the same address and on the same frame) takes its own first press.
TEST(BackPress, IsTakenOnceAndEveryNewEngineTakesItsOwn) {
    std::optional<Engine> e;
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        e.emplace();
        auto* first = createObject("first")->addComponent<BackTaker>();
        auto* second = createObject("second")->addComponent<BackTaker>();
        e->step(kFrame);
        e->setKeyHeld(Key::Back, true);
        e->step(kFrame);
        e->setKeyHeld(Key::Back, false);
        e->step(kFrame);
        EXPECT_EQ(first->taken + second->taken, 1);
    }
}
