#pragma once
// The dimmed backdrop of a tutorial prompt: four dim panels around a hole that leaves the highlighted
// object in full light, and a golden frame along the hole's edges. Nothing of it catches taps, so the kitchen
// under it keeps playing (the prompt goes away when the player taps an item).
#include <array>

#include "platform/GameObject.h"
#include "platform/Math.h"

struct CanvasRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    engine::Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

class TutorialBackdrop : public engine::Component {
  public:
    ENGINE_CLONEABLE(TutorialBackdrop)

    // ---- scene ----
    // The dim panels above, below, left of and right of the hole; children of this object.
    engine::Ref<engine::GameObject> top, bottom, left, right;
    // The frame's four edges (top, bottom, left, right), drawn just outside the hole.
    std::array<engine::Ref<engine::GameObject>, 4> frameEdges;
    float frameWidth = 5;
    engine::Vec2 canvasSize{1280, 720};
    // Room left around the object's box.
    float padding = 16;
    // Hole for an object that has no box of its own (an empty anchor).
    engine::Vec2 fallbackHoleSize{140, 140};

    // Cuts the hole around `target`'s box as drawn on the canvas; without a target the whole canvas is dim.
    void focusOn(const engine::GameObject* target);
    // The hole in canvas units (zero size when the whole canvas is dim).
    const CanvasRect& hole() const { return hole_; }

    // The canvas box of an object: its world centre and its size times its world scale.
    static CanvasRect boxOf(const engine::GameObject& object);

  private:
    void place(engine::GameObject* panel, const CanvasRect& r) const;
    CanvasRect hole_;
};
