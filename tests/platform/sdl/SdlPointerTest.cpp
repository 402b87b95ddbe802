// Mouse and touch positions land on the canvas where it is drawn, at any window size and density.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "platform/sdl/SdlPointer.h"
#include "support/EngineFixture.h"

using engine::Letterbox;
using engine::PointerInput;
using Kind = PointerInput::Kind;

namespace {

// `which` names the device: 0 stands for a mouse here, while SDL_TOUCH_MOUSEID marks the mouse
// events SDL makes up from touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.which = which;
    ev.button.x = x, ev.button.y = y;
    return ev;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.x = x, ev.motion.y = y;
    return ev;
}

// Unlike the mouse helpers, which take points, this takes fractions of the window from 0 to 1, as
// SDL reports touches. The finger id tells two fingers apart.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.fingerId = id;
    ev.tfinger.x = x, ev.tfinger.y = y;
    return ev;
}

struct Window {
    int w, h;             // points
    int pixelsW, pixelsH; // drawable size
    // Takes both sizes because they differ on a dense screen: 900 x 700 points may be 1800 x 1400
    // pixels, while mouse events still count in points.
    Letterbox box() const { return Letterbox::fit(w, h, pixelsW, pixelsH); }
};

} // namespace

TEST(SdlPointer, PressesMapOntoTheCanvasAtEveryWindowShape) {
    struct Case {
        const char* what;
        Window window;
        bool touch;
        float x, y; // mouse position in points, or finger fractions
        bool onCanvas;
        float canvasX, canvasY;
    };
    // The expected numbers follow from the 1280 x 720 canvas. In 900 x 700 the scale is 900 / 1280
    // = 0.703, the canvas is 506.25 points high and each bar 96.875, so (90, 150) becomes 90 /
    // 0.703 = 128 and (150 - 96.875) / 0.703 = 75.556. For the touch at (0.75, 0.25) in 2000 x 720
    // the scale is 1 and the side bars are 360 wide: 1500 - 360 = 1140 and 180.
    const Case cases[] = {
        {"the canvas size", {1280, 720, 1280, 720}, false, 300, 200, true, 300, 200},
        {"taller window: bars above and below", {900, 700, 900, 700}, false, 450, 350, true, 640, 360},
        {"taller window, off centre", {900, 700, 900, 700}, false, 90, 150, true, 128, 75.556f},
        {"taller window, on the top bar", {900, 700, 900, 700}, false, 450, 60, false, 0, 0},
        {"full HD", {1920, 1080, 1920, 1080}, false, 300, 150, true, 200, 100},
        {"wider window: bars left and right", {2000, 720, 2000, 720}, false, 1000, 360, true, 640, 360},
        {"wider window, canvas corner", {2000, 720, 2000, 720}, false, 361, 1, true, 1, 1},
        {"wider window, on the left bar", {2000, 720, 2000, 720}, false, 100, 300, false, 0, 0},
        {"small 4:3 window", {640, 480, 640, 480}, false, 10, 70, true, 20, 20},
        {"high density, same shape", {1280, 720, 2560, 1440}, false, 100, 100, true, 100, 100},
        {"high density, taller", {900, 700, 1800, 1400}, false, 90, 150, true, 128, 75.556f},
        {"touch, taller window centre", {900, 700, 900, 700}, true, 0.5f, 0.5f, true, 640, 360},
        {"touch, taller window", {900, 700, 900, 700}, true, 0.1f, 0.2f, true, 128, 61.333f},
        {"touch, wider window", {2000, 720, 2000, 720}, true, 0.75f, 0.25f, true, 1140, 180},
        {"touch, on the bottom bar", {640, 480, 640, 480}, true, 0.5f, 0.95f, false, 0, 0},
        {"touch, high density full HD", {960, 540, 1920, 1080}, true, 0.25f, 0.5f, true, 320, 360},
    };
    for (const Case& c : cases) {
        // A pointer of its own for each case: a press still held from the case before would make
        // this one be ignored.
        host::SdlPointer pointer;
        const SDL_Event ev =
            c.touch ? finger(SDL_FINGERDOWN, c.x, c.y) : mouseButton(SDL_MOUSEBUTTONDOWN, int(c.x), int(c.y));
        const auto in = pointer.translate(ev, c.window.box(), c.window.w, c.window.h);
        // A press on a bar must give no event at all, not one clamped to the canvas edge; such a
        // case has no position to compare and ends here.
        ASSERT_EQ(in.has_value(), c.onCanvas) << c.what;
        if (!in) continue;
        EXPECT_EQ(in->kind, Kind::Down) << c.what;
        // The tolerance covers the expected values rounded to three decimals, such as 75.556 for
        // 75.5555...
        EXPECT_NEAR(in->position.x, c.canvasX, 0.01f) << c.what;
        EXPECT_NEAR(in->position.y, c.canvasY, 0.01f) << c.what;
    }
}

TEST(SdlPointer, OnePressAtATimeFromItsOwnSource) {
    const Window win{900, 700, 900, 700};
    host::SdlPointer pointer;
    // Folds "no event" into -1, so each step below is a single comparison. The steps share one
    // pointer and depend on their order: each expects the press state that the steps before it
    // left.
    auto kindOf = [&](const SDL_Event& ev) {
        auto in = pointer.translate(ev, win.box(), win.w, win.h);
        return in ? int(in->kind) : -1;
    };
    EXPECT_EQ(kindOf(mouseMotion(400, 300)), -1) << "hovering is not a press";
    EXPECT_EQ(kindOf(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 300)), int(Kind::Down));
    // The mouse holds the press, so the touch is dropped instead of starting a second one or
    // taking over.
    EXPECT_EQ(kindOf(finger(SDL_FINGERDOWN, 0.5f, 0.5f)), -1) << "a finger during a mouse press";
    EXPECT_EQ(kindOf(mouseMotion(420, 300)), int(Kind::Move));
    EXPECT_EQ(kindOf(mouseMotion(900, 300)), int(Kind::Move))
        << "moves off the canvas still follow the press";
    EXPECT_EQ(kindOf(mouseButton(SDL_MOUSEBUTTONUP, 400, 300)), int(Kind::Up));
    EXPECT_EQ(kindOf(mouseButton(SDL_MOUSEBUTTONUP, 400, 300)), -1) << "no press to end";

    // With the mouse released, a finger may start a press. From here finger 7 owns it, and events
    // from finger 8 or the mouse have to leave it alone.
    EXPECT_EQ(kindOf(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 7)), int(Kind::Down));
    EXPECT_EQ(kindOf(finger(SDL_FINGERDOWN, 0.2f, 0.5f, 8)), -1) << "a second finger";
    EXPECT_EQ(kindOf(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 300, SDL_TOUCH_MOUSEID)), -1)
        << "SDL's mouse copy";
    // Lifting the finger that was refused must not end the press of finger 7, which the next two
    // steps still move and release.
    EXPECT_EQ(kindOf(finger(SDL_FINGERUP, 0.2f, 0.5f, 8)), -1);
    EXPECT_EQ(kindOf(finger(SDL_FINGERMOTION, 0.52f, 0.5f, 7)), int(Kind::Move));
    EXPECT_EQ(kindOf(finger(SDL_FINGERUP, 0.52f, 0.5f, 7)), int(Kind::Up));

    EXPECT_EQ(kindOf(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 300)), int(Kind::Down));
    // Cancelling a held press yields one event that ends it; a second cancel finds nothing to end.
    // The button release that comes later is then ignored, so the press does not end twice.
    ASSERT_TRUE(pointer.cancel().has_value());
    EXPECT_FALSE(pointer.cancel().has_value());
    EXPECT_EQ(kindOf(mouseButton(SDL_MOUSEBUTTONUP, 400, 300)), -1);
}

TEST(SdlPointer, AClickOnAButtonWhereItIsDrawnInATallWindowPressesIt) {
    engine::Engine e;
    auto* play = engine::createObject("play");
    play->localPosition = {640, 500};
    play->size = {200, 80};
    play->addComponent<engine::Image>("button_green");
    // Counted through the listener, so the test sees the whole way from SDL event to button, not
    // just the mapped position.
    int clicks = 0;
    play->addComponent<engine::Button>()->addListener([&] { ++clicks; });
    e.step(test_support::kFrame);

    // 900 x 700: the canvas is drawn at 0.703 scale, 96.9 points below the top.
    const Window win{900, 700, 900, 700};
    host::SdlPointer pointer;
    // The canvas point (640, 500) is drawn at 640 * 0.703 = 450 and 500 * 0.703 + 96.9 = 448.4,
    // hence the press at (450, 448). The release is one point off, as a real click may be, and
    // still well inside the 200 x 80 button.
    for (const SDL_Event& ev :
         {mouseButton(SDL_MOUSEBUTTONDOWN, 450, 448), mouseButton(SDL_MOUSEBUTTONUP, 451, 449)})
        if (auto in = pointer.translate(ev, win.box(), win.w, win.h)) e.pointer(*in);
    // The count is read after a further frame, so a click handled during the step is included.
    e.step(test_support::kFrame);
    EXPECT_EQ(clicks, 1);
}
