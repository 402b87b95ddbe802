#pragma once
// Scene objects: a named node with a transform, ordered children and components.
//
// Ownership: a parent owns its children; the engine's scene roots own the top-level objects.
// Everything else refers to objects through Ref<T>, a weak handle that reads null once the object is gone.
// Cloning copies a subtree; any Ref copied during the clone that pointed inside the original subtree
// points into the copy (also inside std::function captures and containers), others stay shared.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Math.h"
#include "platform/Pointer.h"

namespace engine {

class GameObject;
class Component;
class Behaviour;
class Engine;

struct ObjectAnchor {
    GameObject* object = nullptr;
};
using AnchorPtr = std::shared_ptr<ObjectAnchor>;

// Active only while a subtree is being cloned: original anchor -> copy anchor.
struct CloneContext {
    static const std::unordered_map<const ObjectAnchor*, AnchorPtr>* active;
    static AnchorPtr remap(const AnchorPtr& anchor) {
        if (!active || !anchor) return anchor;
        auto it = active->find(anchor.get());
        return it == active->end() ? anchor : it->second;
    }
};

// Weak handle to a GameObject or to a component of one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { assign(target); }
    Ref(const Ref& other) : anchor_(CloneContext::remap(other.anchor_)), index_(other.index_) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref& other) {
        anchor_ = CloneContext::remap(other.anchor_);
        index_ = other.index_;
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;
    Ref& operator=(T* target) {
        assign(target);
        return *this;
    }

    T* get() const;
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    void assign(T* target);
    AnchorPtr anchor_;
    int index_ = -1;  // component slot on the object; -1 for the object itself
};

// Base of everything attached to a GameObject.
class Component {
public:
    Component() = default;
    Component(const Component& other) : enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return owner_; }
    virtual std::unique_ptr<Component> clone() const = 0;
    // Components that draw add their commands; `opacity` is the inherited group opacity.
    virtual void appendDraw(DrawList&, const struct WorldTransform&, float /*opacity*/) const {}
    // True when this component makes its object catch taps.
    virtual bool catchesTaps() const { return false; }
    // Every sprite this component may draw, so a scene load can have them made before the scene shows.
    virtual void listSprites(std::vector<std::string>& /*out*/) const {}
    // The engine's lifecycle walks ask this of every component they pass: cheaper than a dynamic_cast.
    virtual Behaviour* asBehaviour() { return nullptr; }

    bool enabled = true;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
};

// Every component class declares this in its body so clones copy the right type.
#define ENGINE_CLONEABLE(Type) \
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<Type>(*this); }

struct WorldTransform {
    Vec2 position;  // canvas position of the object's centre
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees clockwise
};

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;

    // Transform, relative to the parent. The position is the centre of the object's box.
    Vec2 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;
    Vec2 size;             // box size in canvas units before scale
    float opacity = 1.0f;  // multiplies the opacity of everything drawn in this subtree

    // Purely visual offsets that procedural animation clips set; they never change the transform above.
    Vec2 visualOffset;
    Vec2 visualScale{1, 1};
    float visualRotation = 0;

    // Shown/hidden. activeInHierarchy: shown, with every ancestor, under one of the engine's roots; kept
    // from one ask to the next until the object, an ancestor or their place in the tree changes.
    bool activeInHierarchy() const;
    bool activeSelf() const { return active_; }
    void setActive(bool active);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    int childCount() const { return int(children_.size()); }
    GameObject* child(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    void setParent(GameObject* newParent, bool keepWorldPosition = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // A direct child by name, or a path of names separated by '/'.
    GameObject* find(const std::string& path) const;
    // Any descendant by name, depth first.
    GameObject* findDeep(const std::string& name) const;
    bool isDescendantOf(const GameObject* ancestor) const;

    // World transform.
    WorldTransform world() const;
    // Its world transform, given its parent's: walks over many siblings compose that one once.
    WorldTransform worldUnder(const WorldTransform& parentWorld) const;
    Vec2 worldPosition() const { return world().position; }
    void setWorldPosition(Vec2 position);
    // Converts a canvas point into this object's local space (centre origin, before scale).
    Vec2 canvasToLocal(Vec2 canvasPoint) const;
    bool containsCanvasPoint(Vec2 canvasPoint) const;

    // Components.
    template <class T, class... Args>
    T* addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    int componentIndex(const Component* component) const;
    Component* componentAt(int index) const {
        return index >= 0 && index < int(components_.size()) ? components_[index].get() : nullptr;
    }
    int componentCount() const { return int(components_.size()); }

    const AnchorPtr& anchor() const { return anchor_; }
    bool isDestroyed() const { return destroyPending_; }

private:
    friend class Engine;
    Component* attach(std::unique_ptr<Component> component);
    void propagateActivation(bool becameActive);
    // Drops the kept activeInHierarchy of this object and its descendants. Only an object whose value is
    // kept can have descendants with one, since working it out keeps every ancestor's as well.
    void forgetActiveInHierarchy();

    bool active_ = true;
    bool destroyPending_ = false;
    mutable int8_t activeInHierarchy_ = -1; // -1 not known, else 0 or 1
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    AnchorPtr anchor_;
};

// ---- Ref ----

template <class T>
void Ref<T>::assign(T* target) {
    if (!target) {
        anchor_.reset();
        index_ = -1;
        return;
    }
    if constexpr (std::is_base_of_v<GameObject, T>) {
        anchor_ = target->anchor();
        index_ = -1;
    } else {
        GameObject* owner = static_cast<const Component*>(target)->gameObject();
        anchor_ = owner ? owner->anchor() : nullptr;
        index_ = owner ? owner->componentIndex(target) : -1;
    }
}

template <class T>
T* Ref<T>::get() const {
    if (!anchor_ || !anchor_->object) return nullptr;
    if constexpr (std::is_base_of_v<GameObject, T>) {
        return static_cast<T*>(anchor_->object);
    } else if constexpr (std::is_base_of_v<Component, T>) {
        // The slot holds the very component the handle was made from (components are never removed), or in
        // a clone the copy of it, of the same type: no cast needs checking.
        return static_cast<T*>(anchor_->object->componentAt(index_));
    } else {
        return dynamic_cast<T*>(anchor_->object->componentAt(index_));
    }
}

// ---- component access ----

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
    return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (const auto& ch : children_) {
        if (!includeInactive && !ch->activeSelf()) continue;
        if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeSelf()) return out;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (const auto& ch : children_) {
        auto sub = ch->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

} // namespace engine
