#pragma once
// A strip of content longer than its viewport, placed by a value from 0 (its start in view) to 1 (its
// end in view). A drag moves the strip with the pointer; let go and it glides on, slowing down, and
// never leaves 0..1. A mouse wheel notch steps it; scrollTo() glides it to a value at a steady speed.
// Every change of the value reaches the listeners, so parallax layers can follow.
//
//   auto* view = viewport->addComponent<engine::ScrollView>();
//   view->content = strip;                        // moved along x (or y when !horizontal)
//   view->contentLength = 3830;                   // canvas units; the viewport's length is its box
//   view->onValueChanged.push_back([](float v) { ... });
//   view->setValue(0.25f);
//
// Time is real time: a paused game (time scale 0) still scrolls.
#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Pointer.h"

namespace engine {

// The viewport catches presses that land on no button, so a drag can start anywhere on the strip; a
// press on a button inside it that moves past the drag threshold scrolls instead of tapping.
class ScrollView : public Behaviour, public DragHandler {
  public:
    ENGINE_CLONEABLE(ScrollView)

    Ref<GameObject> content;
    bool horizontal = true;
    float contentLength = 0;
    // How fast a glide slows: the speed left after one second is exp(-friction).
    float friction = 3.5f;
    // Glides slower than this (canvas units a second) stop.
    float restSpeed = 12;
    float wheelStep = 160; // canvas units per wheel notch
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    // Jumps to `v` (clamped to 0..1) and stops any glide.
    void setValue(float v);
    // Glides to `v` at `unitsPerSecond` of value (1 = the whole strip in a second).
    void scrollTo(float v, float unitsPerSecond);
    bool isGliding() const { return glideSpeed_ != 0 || targetSpeed_ > 0; }
    // Canvas units the strip can move: its length beyond the viewport's.
    float scrollRange() const;

    // ---- pointer input, from the engine ----
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void wheel(float notches);
    bool isDragging() const { return dragging_; }
    bool catchesTaps() const override { return enabled; }

    void start() override;
    void update() override;

  private:
    float along(Vec2 p) const { return horizontal ? p.x : p.y; }
    void moveByUnits(float canvasUnits);
    void apply(float v);

    float value_ = 0;
    bool dragging_ = false;
    float lastPointer_ = 0;
    double lastPointerAt_ = 0;
    float dragSpeed_ = 0;  // canvas units a second, smoothed while dragging
    float glideSpeed_ = 0; // canvas units a second after a release
    float target_ = 0, targetSpeed_ = 0;
};

// Hides the children of `parent` whose box lies wholly outside [left, right] of the canvas (x) and
// shows the others, so long strips draw only what is in view.
void cullChildrenOutside(GameObject& parent, float left, float right);

} // namespace engine
