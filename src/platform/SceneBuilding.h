#pragma once
// Small helpers every scene builder uses to lay out objects: a positioned box, a picture in it.
#include <algorithm>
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

// Lets `control` take taps over at least `least` (its own units, centred on it) while it is drawn no
// larger: a thumb-sized target for a control drawn small. The pad draws nothing.
inline GameObject* padTapArea(GameObject* control, Vec2 least) {
    const Vec2 size{std::max(control->size.x, least.x), std::max(control->size.y, least.y)};
    GameObject* pad = makeNode(control->name + "TapPad", control, {}, size);
    pad->addComponent<Image>();
    pad->setAsFirstSibling();
    return pad;
}

} // namespace engine
