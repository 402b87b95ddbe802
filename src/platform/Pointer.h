#pragma once
// Pointer input: how one press (a mouse button or the first finger) becomes a tap or a drag.
//
// The host queues the parts of a press on the engine in canvas units: pointerDown(p), any number of
// pointerMove(p), then pointerUp(p) (or pointerCancel() when the window loses the pointer). At the next
// input step the engine handles them in order:
//
//   down   The press target is the nearest object, from the one hit at p upwards, with an enabled
//          TapHandler; the drag target is the nearest one with an enabled DragHandler (often a scroll
//          view that holds the buttons). Either may be missing.
//   move   Once the pointer is more than kDragThreshold canvas units from where the press began, the
//          press can no longer tap. The drag target then gets onBeginDrag, and onDrag for this and every
//          later move of the press.
//   up     While dragging: onEndDrag. Otherwise the press target's onTap runs, but only if the object hit
//          at the release point leads to that same target and it is still there. A press that slid off
//          its button, or onto a different one, does nothing.
//   cancel Ends a drag (onEndDrag at the last position); never taps.
//
//   idle --down--> pressed --moved > threshold--> dragging
//                  pressed --up on the same target--> tap, idle
//                  pressed --up elsewhere / cancel--> idle
//                  dragging --up / cancel--> onEndDrag, idle
//
// Engine::tap(p) is a press and a release at one point, so bots and tests tap as a player does.
#include "platform/Math.h"

namespace engine {

// How far a press may wander and still be a tap, in canvas units. Small enough that a drag of the map
// never presses the stone it started on, large enough for a shaky finger on a phone.
constexpr float kDragThreshold = 12.0f;

struct PointerEvent {
    Vec2 position;      // where the pointer is now
    Vec2 pressPosition; // where the press began
    Vec2 delta;         // movement since the previous event of this press
};

// Implemented by components that react to a tap on their object (or on a child that catches taps).
class TapHandler {
  public:
    virtual ~TapHandler() = default;
    virtual void onTap() = 0;
};

// Implemented by components that follow a press that moved: a scroll view, a slider.
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
};

} // namespace engine
