#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace engine {

float ScrollView::scrollRange() const {
    const GameObject* viewport = gameObject();
    const float viewportLength = viewport ? (horizontal ? viewport->size.x : viewport->size.y) : 0;
    return std::max(0.0f, contentLength - viewportLength);
}

void ScrollView::apply(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    const bool changed = v != value_;
    value_ = v;
    if (GameObject* strip = content.get(); strip && gameObject()) {
        // The strip's start sits on the viewport's start at 0 and its end on the viewport's end at 1.
        const float viewportLength = horizontal ? gameObject()->size.x : gameObject()->size.y;
        const float centre = -viewportLength / 2 + contentLength / 2 - v * scrollRange();
        if (horizontal)
            strip->localPosition.x = centre;
        else
            strip->localPosition.y = centre;
    }
    if (!changed) return;
    auto listeners = onValueChanged; // a listener may add listeners
    for (auto& listener : listeners)
        if (listener) listener(value_);
}

void ScrollView::start() {
    // Places the strip even when nobody set a value.
    const float v = value_;
    value_ = -1;
    apply(v);
}

void ScrollView::setValue(float v) {
    glideSpeed_ = 0;
    targetSpeed_ = 0;
    apply(v);
}

void ScrollView::scrollTo(float v, float unitsPerSecond) {
    glideSpeed_ = 0;
    target_ = std::clamp(v, 0.0f, 1.0f);
    targetSpeed_ = std::max(0.01f, unitsPerSecond);
}

void ScrollView::moveByUnits(float canvasUnits) {
    const float range = scrollRange();
    if (range <= 0) return;
    // Moving the pointer right pulls the strip right: towards its start.
    apply(value_ - canvasUnits / range);
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    glideSpeed_ = 0;
    targetSpeed_ = 0;
    dragSpeed_ = 0;
    // From where the press began: the strip follows the finger from its first touch.
    lastPointer_ = along(event.pressPosition);
    lastPointerAt_ = Engine::exists() ? Engine::get().realtime() : 0;
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!dragging_) return;
    const float p = along(event.position);
    const double now = Engine::exists() ? Engine::get().realtime() : 0;
    const float moved = p - lastPointer_;
    const double dt = now - lastPointerAt_;
    if (dt > 0) dragSpeed_ = 0.6f * dragSpeed_ + 0.4f * float(moved / dt);
    lastPointer_ = p;
    lastPointerAt_ = now;
    moveByUnits(moved);
}

void ScrollView::onEndDrag(const PointerEvent&) {
    if (!dragging_) return;
    dragging_ = false;
    // A pointer that rested before letting go leaves no glide.
    const double now = Engine::exists() ? Engine::get().realtime() : 0;
    glideSpeed_ = now - lastPointerAt_ > 0.1 ? 0 : dragSpeed_;
    if (std::fabs(glideSpeed_) < restSpeed) glideSpeed_ = 0;
}

void ScrollView::wheel(float notches) {
    glideSpeed_ = 0;
    targetSpeed_ = 0;
    // A positive notch moves on towards the strip's end.
    moveByUnits(-notches * wheelStep);
}

void ScrollView::update() {
    const float dt = Time::unscaledDeltaTime();
    if (dragging_ || dt <= 0) return;
    if (targetSpeed_ > 0) {
        const float step = targetSpeed_ * dt;
        const float next = std::fabs(target_ - value_) <= step ? target_ : value_ + (target_ > value_ ? step : -step);
        apply(next);
        if (value_ == target_) targetSpeed_ = 0;
        return;
    }
    if (glideSpeed_ == 0) return;
    const float before = value_;
    moveByUnits(glideSpeed_ * dt);
    glideSpeed_ *= std::exp(-friction * dt);
    // At either end, or slow enough: rest.
    if (std::fabs(glideSpeed_) < restSpeed || value_ == before) glideSpeed_ = 0;
}

void cullChildrenOutside(GameObject& parent, float left, float right) {
    const WorldTransform under = parent.world();
    for (const auto& child : parent.children()) {
        const WorldTransform t = child->worldUnder(under);
        const float half = child->size.x * std::fabs(t.scale.x) / 2;
        const bool inView = t.position.x + half >= left && t.position.x - half <= right;
        if (child->activeSelf() != inView) child->setActive(inView);
    }
}

} // namespace engine
