/*
 * Picks the collider closest in a straight line; at equal distances the earlier one in the list
 * wins.
 */
#include "progression/KeyCollider.h"

#include "platform/GameObject.h"

void KeyCollider::probe() {
    engine::GameObject* self = gameObject();
    if (!self) return;
    const engine::Vec2 at = self->worldPosition();
    engine::GameObject* nearest = nullptr;
    float best = 0;
    for (const auto& c : colliders) {
        engine::GameObject* collider = c.get();
        if (!collider) continue;
        const float d = (collider->worldPosition() - at).length();
        if (!nearest || d < best) {
            nearest = collider;
            best = d;
        }
    }
    if (nearest == inside_.get()) return;
    inside_ = nearest;
    // With no collider left, obj keeps its value, so the last segment can still be read.
    if (nearest) obj = nearest->parent();
}
