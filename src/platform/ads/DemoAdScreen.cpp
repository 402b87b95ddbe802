/*
 * Builds a placeholder advert under the persistent root and runs it: a countdown in real time, a
 * close button that follows it, and a pause of the game's clock. openDemoAdScreen wires the hidden
 * objects, hands the options to the controller and calls begin before it shows the tree. From then
 * on update drives the countdown and reports its end through onCompleted, while a tap on the
 * button leads to close, which reports through onClosed and destroys the tree. The time scale is
 * shared by the whole engine, so both ways out, close and onDestroy, have to give it back.
 */
#include "platform/ads/DemoAdScreen.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Modal.h"

namespace engine {

namespace {

constexpr Color kInk = Color::rgba(92, 46, 20);
constexpr Color kCream = Color::rgba(255, 246, 227);

GameObject* box(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* o = createObject(name, parent);
    o->localPosition = at;
    o->size = size;
    return o;
}

Text* label(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, const std::string& text,
            float font, Color colour) {
    auto* t = box(name, parent, at, size)->addComponent<Text>(text, font, colour);
    return t;
}

} // namespace

void DemoAdScreenController::begin() {
    remaining_ = options.countdownSeconds;
    if (options.pauseGame) {
        savedTimeScale_ = Engine::get().timeScale;
        Engine::get().timeScale = 0;
        paused_ = true;
    }
    refresh();
}

void DemoAdScreenController::update() {
    // Stay above anything created after us.
    gameObject()->setAsLastSibling();
    // The game stays paused under the advert even when a scene that loads meanwhile starts its clock; the
    // pace it asked for is the one it gets back on close.
    if (paused_ && Engine::get().timeScale != 0) {
        savedTimeScale_ = Engine::get().timeScale;
        Engine::get().timeScale = 0;
    }
    // The pause is upheld above this return, so the game stays stopped after the countdown until
    // the screen is closed.
    if (completed_) return;
    remaining_ -= Engine::get().unscaledDeltaTime();
    if (remaining_ <= 0) {
        remaining_ = 0;
        // Set before the callback, so onCompleted runs once and completed() is already true inside
        // it.
        completed_ = true;
        if (options.onCompleted) options.onCompleted();
    }
    refresh();
}

void DemoAdScreenController::refresh() {
    // Rounds up: 2.1 seconds left reads 3, and 0 does not appear while time remains.
    const int seconds = int(std::ceil(remaining_));
    const bool rewarded = options.kind == DemoAdKind::Rewarded;
    if (countdownText) {
        if (completed_)
            countdownText->text = rewarded ? "Reward earned!" : "Thanks for watching!";
        else
            countdownText->text = (rewarded ? "Reward in " : "Close in ") + std::to_string(seconds);
    }
    const bool canClose = completed_ || rewarded;
    if (closeButton) {
        closeButton->interactable = canClose;
        closeButton->gameObject()->opacity = canClose ? 1.0f : 0.5f;
    }
    // A waiting interstitial already reads "Close", only dimmed; "Skip" is kept for a rewarded
    // advert left before its end.
    if (closeLabel) closeLabel->text = completed_ || !rewarded ? "Close" : "Skip";
}

void DemoAdScreenController::close() {
    // A second call before the object is gone would otherwise report onClosed twice.
    if (closed_) return;
    closed_ = true;
    if (paused_) {
        // Restored before onClosed runs, so a time scale set by that callback stays; clearing
        // paused_ keeps onDestroy from overwriting it.
        Engine::get().timeScale = savedTimeScale_;
        paused_ = false;
    }
    if (options.onClosed) options.onClosed(completed_);
    Engine::get().destroy(gameObject());
}

void DemoAdScreenController::onDestroy() {
    // Removed by someone else: never leave the game frozen.
    if (paused_ && Engine::exists()) Engine::get().timeScale = savedTimeScale_;
    paused_ = false;
}

GameObject* openDemoAdScreen(DemoAdScreenOptions options) {
    Engine& e = Engine::get();
    // Read here because options is moved into the controller further down.
    const bool rewarded = options.kind == DemoAdKind::Rewarded;

    GameObject* root = box(kDemoAdScreenName, &e.persistentRoot(), {kCanvasWidth / 2, kCanvasHeight / 2},
                           {kCanvasWidth, kCanvasHeight});
    root->setActive(false);           // wired while hidden, shown at the end
    root->addComponent<Image>("dim"); // catches every tap meant for the game below

    GameObject* panel = box("Panel", root, {0, 0}, {760, 520});
    panel->addComponent<Image>("panel_dialog");
    label("Title", panel, {0, -190}, {680, 64}, options.title, 46, kInk);
    auto* icon = box("Icon", panel, {0, -80}, {140, 140});
    icon->addComponent<Image>(rewarded ? "icon_video" : "icon_chef")->tapTarget = false;
    // The reward or the bargain the advert is about, as a pair of small icons beside the big one.
    for (int side = -1; side <= 1; side += 2) {
        auto* o = box(side < 0 ? "Coin" : "Gem", panel, {side * 150.0f, -60}, {72, 72});
        o->addComponent<Image>(side < 0 ? "icon_coin" : "icon_gem")->tapTarget = false;
    }
    label("Tagline", panel, {0, 30}, {680, 40},
          rewarded ? "Watch to the end for a free reward" : "Fresh dishes every day on Spice Street!", 26,
          kInk);
    Text* countdown =
        label(kDemoAdCountdownName, panel, {0, 90}, {680, 48}, "", 34, Color::rgba(222, 58, 37));

    GameObject* closeObject = box(kDemoAdCloseName, panel, {0, 180}, {240, 88});
    closeObject->addComponent<Image>("button_red");
    auto* closeIcon = box("Icon", closeObject, {-72, -2}, {52, 52});
    closeIcon->addComponent<Image>("icon_close")->tapTarget = false;
    Text* closeText = label("Label", closeObject, {24, -2}, {140, 60}, "Close", 32, kCream);
    closeText->outlineColor = Color::rgba(120, 24, 12);
    closeText->outlineWidth = 2;
    auto* button = closeObject->addComponent<Button>();
    root->addComponent<Modal>()->back = button; // asleep with the button during the countdown

    auto* controller = root->addComponent<DemoAdScreenController>();
    controller->options = std::move(options);
    controller->countdownText = countdown;
    controller->closeButton = button;
    controller->closeLabel = closeText;
    // begin ends in refresh, which writes to the countdown, button and label, so it has to follow
    // their assignment and that of the options.
    controller->begin();
    // The listener holds a Ref and tests it, so a tap that arrives after the controller is gone
    // does nothing.
    button->addListener([c = Ref<DemoAdScreenController>(controller)] {
        if (c) c->close();
    });
    root->setActive(true);
    return root;
}

GameObject* findDemoAdScreen() {
    for (const auto& child : Engine::get().persistentRoot().children())
        if (child->name == kDemoAdScreenName && !child->isDestroyed()) return child.get();
    return nullptr;
}

} // namespace engine
