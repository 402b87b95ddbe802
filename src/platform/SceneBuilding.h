#pragma once
// Small helpers every scene builder uses to lay out objects: a positioned box, a picture in it.
#include <string>

#include "platform/Components.h"
#include "platform/Engine.h"

namespace engine {

// An empty object at `at` (its box centre, in the parent's space) with a box of `size`.
inline GameObject* makeNode(const std::string& name, GameObject* parent, Vec2 at, Vec2 size = {}) {
    GameObject* o = Engine::get().createObject(name, parent);
    o->localPosition = at;
    o->size = size;
    return o;
}

// A picture that lets taps through unless it is asked to catch them.
inline Image* makePicture(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 at, Vec2 size,
                          bool catchesTaps = false) {
    auto* image = makeNode(name, parent, at, size)->addComponent<Image>(sprite);
    image->tapTarget = catchesTaps;
    return image;
}

} // namespace engine
