#pragma once
// Where an object is drawn on the canvas, for tests that check a screen's layout: its box from its size and
// its world transform, and the questions layouts ask of two boxes.
#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/GameObject.h"

namespace test_support {

struct CanvasBox {
    float left = 0, top = 0, right = 0, bottom = 0;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    float overlapArea(const CanvasBox& o) const {
        const float w = std::min(right, o.right) - std::max(left, o.left);
        const float h = std::min(bottom, o.bottom) - std::max(top, o.top);
        return w > 0 && h > 0 ? w * h : 0;
    }
    bool overlaps(const CanvasBox& o) const { return overlapArea(o) > 0; }
    bool inside(const CanvasBox& o, float slack = 0) const {
        return left >= o.left - slack && top >= o.top - slack && right <= o.right + slack &&
               bottom <= o.bottom + slack;
    }
    CanvasBox inset(float by) const { return {left + by, top + by, right - by, bottom - by}; }
};

inline CanvasBox boxOf(const engine::GameObject* o) {
    const engine::WorldTransform w = o->world();
    const float halfW = std::fabs(o->size.x * w.scale.x) / 2, halfH = std::fabs(o->size.y * w.scale.y) / 2;
    return {w.position.x - halfW, w.position.y - halfH, w.position.x + halfW, w.position.y + halfH};
}

// The box around the object as drawn, turned by its world rotation.
inline CanvasBox turnedBoxOf(const engine::GameObject* o) {
    const engine::WorldTransform w = o->world();
    const float rad = w.rotation * 3.14159265f / 180.0f;
    const float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    const float width = std::fabs(o->size.x * w.scale.x), height = std::fabs(o->size.y * w.scale.y);
    const float halfW = (width * c + height * s) / 2, halfH = (width * s + height * c) / 2;
    return {w.position.x - halfW, w.position.y - halfH, w.position.x + halfW, w.position.y + halfH};
}

inline std::ostream& operator<<(std::ostream& out, const CanvasBox& b) {
    return out << "(" << b.left << ", " << b.top << ") - (" << b.right << ", " << b.bottom << ")";
}

} // namespace test_support
