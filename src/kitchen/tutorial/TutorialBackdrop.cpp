/*
 * Dims the canvas with four panels around a hole and lays four frame edges against the hole's
 * outer sides. focusOn turns the target's world box into hole_, and place then sizes, moves or
 * hides one object per rectangle. The hole does not follow its target, so a target that moves
 * needs another focusOn call.
 */
#include "kitchen/tutorial/TutorialBackdrop.h"

#include <algorithm>
#include <cmath>

CanvasRect TutorialBackdrop::boxOf(const engine::GameObject& object) {
    const engine::WorldTransform w = object.world();
    const float halfW = std::fabs(object.size.x * w.scale.x) / 2;
    const float halfH = std::fabs(object.size.y * w.scale.y) / 2;
    return {w.position.x - halfW, w.position.y - halfH, w.position.x + halfW, w.position.y + halfH};
}

void TutorialBackdrop::focusOn(const engine::GameObject* target) {
    if (!target) {
        hole_ = {};
        place(top.get(), {0, 0, canvasSize.x, canvasSize.y});
        place(bottom.get(), {});
        place(left.get(), {});
        place(right.get(), {});
        for (const auto& edge : frameEdges)
            place(edge.get(), {});
        return;
    }
    CanvasRect box = boxOf(*target);
    // Padding is still added to the fallback size, so the defaults give a hole of 140 + 2 * 16 =
    // 172 units a side.
    if (box.width() <= 0 || box.height() <= 0) {
        const engine::Vec2 c = box.centre();
        box = {c.x - fallbackHoleSize.x / 2, c.y - fallbackHoleSize.y / 2, c.x + fallbackHoleSize.x / 2,
               c.y + fallbackHoleSize.y / 2};
    }
    // Clamped to the canvas so the panels never get a negative size.
    hole_.left = std::clamp(box.left - padding, 0.0f, canvasSize.x);
    // With hole_.left as the lower bound, an object past the right side gives zero width, not a
    // negative one.
    hole_.right = std::clamp(box.right + padding, hole_.left, canvasSize.x);
    hole_.top = std::clamp(box.top - padding, 0.0f, canvasSize.y);
    hole_.bottom = std::clamp(box.bottom + padding, hole_.top, canvasSize.y);

    place(top.get(), {0, 0, canvasSize.x, hole_.top});
    place(bottom.get(), {0, hole_.bottom, canvasSize.x, canvasSize.y});
    place(left.get(), {0, hole_.top, hole_.left, hole_.bottom});
    place(right.get(), {hole_.right, hole_.top, canvasSize.x, hole_.bottom});
    const float f = frameWidth;
    const CanvasRect& h = hole_;
    // The top and bottom edges run frameWidth past the hole at both ends and so fill the corners;
    // the side edges span only its height.
    place(frameEdges[0].get(), {h.left - f, h.top - f, h.right + f, h.top});
    place(frameEdges[1].get(), {h.left - f, h.bottom, h.right + f, h.bottom + f});
    place(frameEdges[2].get(), {h.left - f, h.top, h.left, h.bottom});
    place(frameEdges[3].get(), {h.right, h.top, h.right + f, h.bottom});
}

void TutorialBackdrop::place(engine::GameObject* panel, const CanvasRect& r) const {
    if (!panel) return;
    // A hole that touches a canvas side leaves that side's panel no area; it is hidden until a
    // later call gives it one.
    if (r.width() <= 0 || r.height() <= 0) {
        panel->setActive(false);
        return;
    }
    panel->setActive(true);
    // Sizes are in canvas units; the panels' parent chain is not scaled.
    panel->setWorldPosition(r.centre());
    panel->size = {r.width(), r.height()};
}
