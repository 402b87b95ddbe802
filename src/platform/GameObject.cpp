/*
 * Implements the object tree: activity, reparenting, sibling order, lookup by name and conversion
 * between local and canvas space. Children are owned by their parent's vector, so moving an object
 * means moving its unique_ptr, and weak handles reach it through its anchor. Whether an object is
 * live is worked out up the parent chain and kept, so code that changes a flag or a parent must
 * drop the kept values before asking again. Changes in liveness are then passed to the engine,
 * which is also told of each attached component.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace engine {

const std::unordered_map<const ObjectAnchor*, AnchorPtr>* CloneContext::active = nullptr;

GameObject::GameObject(std::string n) : name(std::move(n)), anchor_(std::make_shared<ObjectAnchor>()) {
    anchor_->object = this;
}

GameObject::~GameObject() {
    // Cleared first, so that a Ref to this object already reads null while its children and
    // components are being destroyed.
    anchor_->object = nullptr;
    children_.clear();
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    if (activeInHierarchy_ >= 0) return activeInHierarchy_ == 1;
    bool live = false;
    if (parent_) {
        // The parent is asked first even when this object is switched off: that keeps a value for
        // each ancestor, which forgetActiveInHierarchy relies on to stop early.
        live = parent_->activeInHierarchy() && active_;
    } else {
        // Only objects under one of the engine's roots are live; a detached subtree is not.
        live = active_ && Engine::exists() &&
               (this == &Engine::get().sceneRoot() || this == &Engine::get().persistentRoot());
    }
    activeInHierarchy_ = live ? 1 : 0;
    return live;
}

void GameObject::forgetActiveInHierarchy() {
    if (activeInHierarchy_ < 0) return;
    activeInHierarchy_ = -1;
    for (const auto& c : children_)
        c->forgetActiveInHierarchy();
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // toggling the flag notifies nobody.
    const bool was = activeInHierarchy();
    active_ = active;
    forgetActiveInHierarchy();
    const bool now = activeInHierarchy();
    if (was != now) propagateActivation(now);
}

void GameObject::propagateActivation(bool becameActive) {
    if (!Engine::exists()) return;
    if (becameActive)
        Engine::get().onObjectActivated(this);
    else
        Engine::get().onObjectDeactivated(this);
}

GameObject* GameObject::child(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[index].get() : nullptr;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (!newParent) newParent = &Engine::get().sceneRoot();
    // Refusing itself and its own descendants keeps the tree free of cycles.
    if (newParent == parent_ || newParent == this || newParent->isDescendantOf(this)) return;
    const WorldTransform before = world();
    const bool was = activeInHierarchy();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& p) { return p.get() == this; });
        if (it != sib.end()) {
            self = std::move(*it);
            sib.erase(it);
        }
    }
    if (!self) return;  // only objects owned by the tree can move
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    forgetActiveInHierarchy();
    if (keepWorldPosition) {
        setWorldPosition(before.position);
        const WorldTransform p = newParent->world();
        // World scale 2 under a parent of scale 4 gives a local scale of 0.5. On an axis where the
        // parent's scale is zero there is no answer, so the local scale stays as it was.
        if (p.scale.x != 0) localScale.x = before.scale.x / p.scale.x;
        if (p.scale.y != 0) localScale.y = before.scale.y / p.scale.y;
        localRotation = before.rotation - p.rotation;
    }
    // Compared only once the object is in its new place, so a move between two live parents causes
    // no deactivation or activation.
    const bool now = activeInHierarchy();
    if (was != now) propagateActivation(now);
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    for (int i = 0; i < int(sib.size()); ++i)
        if (sib[i].get() == this) return i;
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    const int from = siblingIndex();
    // The index is the final position, counted after removal: moving A to 2 in A, B, C, D leaves
    // B, C, D, then gives B, C, A, D.
    index = std::clamp(index, 0, int(sib.size()) - 1);
    if (from == index) return;
    auto self = std::move(sib[from]);
    sib.erase(sib.begin() + from);
    sib.insert(sib.begin() + index, std::move(self));
}

void GameObject::setAsLastSibling() {
    if (parent_) setSiblingIndex(int(parent_->children_.size()) - 1);
}

GameObject* GameObject::find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& c : children_) {
        if (c->name != head) continue;
        if (slash == std::string::npos) return c.get();
        // Siblings may share a name, so a failed match goes on to the next one instead of ending
        // the search.
        if (auto* hit = c->find(path.substr(slash + 1))) return hit;
    }
    return nullptr;
}

GameObject* GameObject::findDeep(const std::string& n) const {
    for (const auto& c : children_) {
        if (c->name == n) return c.get();
        if (auto* hit = c->findDeep(n)) return hit;
    }
    return nullptr;
}

bool GameObject::isDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

WorldTransform GameObject::world() const {
    if (!parent_) {
        return {localPosition, {localScale.x, localScale.y}, localRotation};
    }
    return worldUnder(parent_->world());
}

// Scales, then rotates, then translates: local (10, 5) under an unrotated parent at (100, 50) with
// scale 2 lands at (120, 60).
WorldTransform GameObject::worldUnder(const WorldTransform& p) const {
    WorldTransform w;
    const Vec2 scaled{localPosition.x * p.scale.x, localPosition.y * p.scale.y};
    w.position = p.position + rotateClockwise(scaled, p.rotation);
    w.scale = {p.scale.x * localScale.x, p.scale.y * localScale.y};
    w.rotation = p.rotation + localRotation;
    return w;
}

void GameObject::setWorldPosition(Vec2 position) {
    if (!parent_) {
        localPosition = position;
        return;
    }
    const WorldTransform p = parent_->world();
    // Undoes worldUnder in reverse order: translation, rotation, then scale. An axis with zero
    // parent scale gets 0 rather than a division by zero.
    Vec2 d = rotateClockwise(position - p.position, -p.rotation);
    localPosition = {p.scale.x != 0 ? d.x / p.scale.x : 0, p.scale.y != 0 ? d.y / p.scale.y : 0};
}

Vec2 GameObject::canvasToLocal(Vec2 canvasPoint) const {
    const WorldTransform w = world();
    Vec2 d = rotateClockwise(canvasPoint - w.position, -w.rotation);
    return {w.scale.x != 0 ? d.x / w.scale.x : 0, w.scale.y != 0 ? d.y / w.scale.y : 0};
}

bool GameObject::containsCanvasPoint(Vec2 canvasPoint) const {
    const Vec2 l = canvasToLocal(canvasPoint);
    // Size is measured before scale, as is the local point, and the edges count as inside: a width
    // of 100 accepts x from -50 to 50.
    return std::fabs(l.x) <= size.x * 0.5f && std::fabs(l.y) <= size.y * 0.5f;
}

int GameObject::componentIndex(const Component* component) const {
    for (int i = 0; i < int(components_.size()); ++i)
        if (components_[i].get() == component) return i;
    return -1;
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    // Owner and slot are set before the engine is told, so a Ref made during that call can already
    // find the component. The raw pointer stays valid when the vector grows, since only the
    // unique_ptrs move.
    component->owner_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    if (Engine::exists()) Engine::get().onComponentAttached(this, raw);
    return raw;
}

} // namespace engine
