/*
 * Helpers that decide which kitchen objects the bot can tap and record its choice. A candidate
 * must be visible and be the object that a tap at its position would really reach; a tutorial hole
 * then splits candidates into a chosen tap and fallbacks.
 */
#include "kitchen/bot/BotKitchen.h"

#include "kitchen/OrderServingScript.h"
#include "kitchen/tutorial/TutorialBackdrop.h"
#include "platform/Components.h"

using engine::GameObject;

namespace {

bool catchesTaps(const GameObject* o) {
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    return image && image->tapTarget;
}

} // namespace

bool botSees(const GameObject* o) {
    return o && o->activeInHierarchy() && !o->isDestroyed();
}

bool idleServable(const OrderServingScript* s) {
    if (!s) return false;
    const GameObject* o = s->gameObject();
    return botSees(o) && !s->isSentToCustomer && s->isClickable && catchesTaps(o);
}

BotLook::BotLook(engine::Engine& engine, Table& table, double now, const TutorialBackdrop* hole)
    : engine(engine), table(table), now(now), hole_(hole) {}

bool BotLook::reachable(GameObject* o) const {
    return botSees(o) && tapReaches(engine, o->worldPosition(), o);
}

// Served at 10.0, an object is still held back at 10.5 but not at 10.8.
bool BotLook::justServed(const GameObject* o) const {
    return lastServed == o && now - lastServedAt < 0.7;
}

bool BotLook::offer(GameObject* o) {
    if (!reachable(o)) return false;
    // Without a backdrop, or with a hole of no width, nothing restricts the tap.
    if (!hole_ || hole_->hole().width() <= 0) {
        chosen = o;
        return true;
    }
    const engine::Vec2 p = o->worldPosition();
    const CanvasRect& r = hole_->hole();
    if (p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom) {
        chosen = o;
        return true;
    }
    // The tap lies outside the hole, so returning false lets the caller go on to offer other
    // objects.
    fallbacks.push_back(o);
    return false;
}

// Unlike offer, this ignores the tutorial hole.
bool BotLook::offerDoubleTap(GameObject* o) {
    if (!reachable(o)) return false;
    chosen = o;
    doubleTap = true;
    return true;
}
bool tapReaches(const engine::Engine& engine, engine::Vec2 point, const GameObject* target) {
    for (GameObject* o = engine.hitTest(point); o; o = o->parent()) {
        for (int i = 0; i < o->componentCount(); ++i) {
            engine::Component* c = o->componentAt(i);
            if (!c->enabled || !dynamic_cast<engine::TapHandler*>(c)) continue;
            if (auto* b = dynamic_cast<engine::Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
            // The nearest working handler takes the tap, so the search ends here even when the
            // target is a parent further up.
            return o == target;
        }
    }
    return false;
}
