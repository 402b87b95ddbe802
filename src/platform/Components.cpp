/*
 * Turns images and labels into draw commands and answers taps on buttons. The engine's draw walk
 * hands each component its object's world transform and combined opacity, and the component
 * appends at most one command with its box, colour and content. Size, outline and opacity are
 * worked out anew from the fields, which drawing leaves untouched.
 */
#include "platform/Components.h"

#include <algorithm>
#include <cmath>

#include "platform/Catalog.h"
#include "platform/Comfort.h"
#include "platform/Engine.h"
#include "platform/SpriteSizes.h"
#include "platform/TextFit.h"
#include "platform/Tween.h"

namespace engine {

namespace {
uint8_t toByte(float a) { return uint8_t(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Width and height use the scale's magnitude, so a scale of -2 on x gives a double-width box with
// flipX set.
void placeBox(DrawCommand& c, const GameObject& o, const WorldTransform& t) {
    c.x = t.position.x;
    c.y = t.position.y;
    c.w = o.size.x * std::fabs(t.scale.x);
    c.h = o.size.y * std::fabs(t.scale.y);
    c.rotation = t.rotation;
    c.flipX = t.scale.x < 0;
}
} // namespace

// Leaves the box alone when the sprite's size is unknown or the image has no object yet.
void Image::setNativeSize() {
    if (auto s = spriteNativeSize(sprite); s && gameObject()) gameObject()->size = {s->w, s->h};
}

void Image::setAlpha(float a) { color.a = toByte(a); }

void Image::appendDraw(DrawList& list, const WorldTransform& t, float opacity) const {
    if (!enabled || sprite.empty()) return;
    const float a = alpha() * opacity;
    if (a <= 0.0f) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    placeBox(c, *gameObject(), t);
    // Toggled, not set, so a flipped image in a mirrored object shows unflipped again.
    if (flipX) c.flipX = !c.flipX;
    c.sprite = sprite;
    c.color = color;
    c.color.a = toByte(a);
    c.fill = fillMethod;
    c.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    c.fillOrigin = fillOrigin;
    c.fillClockwise = fillClockwise;
    list.push_back(std::move(c));
}

void Text::setAlpha(float a) { color.a = toByte(a); }

void Text::appendDraw(DrawList& list, const WorldTransform& t, float opacity) const {
    if (!enabled || text.empty()) return;
    const float a = alpha() * opacity;
    if (a <= 0.0f) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    placeBox(c, *gameObject(), t);
    c.text = localized(text);
    // Larger text grows where its box has room; it never needs to shrink below the normal size's floor.
    c.floorSize = textFloor(fontSize * std::fabs(t.scale.y));
    // A size of 28 at scale 1 asks for 35 with larger text on, but its floor is still taken from
    // 28.
    c.fontSize = fontSize * std::fabs(t.scale.y) * comfort().textScale();
    c.color = color;
    c.color.a = toByte(a);
    c.bold = bold;
    c.align = align;
    c.outlineColor = outlineColor;
    c.outlineColor.a = toByte(outlineColor.a / 255.0f * opacity);
    c.outlineWidth = outlineWidth * std::fabs(t.scale.y);
    list.push_back(std::move(c));
}

void Button::onTap() {
    if (!interactable) return;
    if (pressBounce) {
        // On real time, so buttons of a paused game still answer; the visual offset leaves the scale alone.
        GameObject* o = gameObject();
        auto v = tween::value(o, 0.0f, 1.0f, 0.18f, [r = Ref<GameObject>(o)](float f) {
            if (!r) return;
            // Half a sine wave, from 1 down to 0.9 halfway and back to 1.
            const float s = 1.0f - 0.1f * std::sin(f * 3.14159265f);
            r->visualScale = {s, s};
        });
        v.ignoreTimeScale();
    }
    // A handler may change the list (rewire the button); run a stable copy.
    auto handlers = onClick;
    for (auto& h : handlers)
        if (h) h();
}

} // namespace engine
