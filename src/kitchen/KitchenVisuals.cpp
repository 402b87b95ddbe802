/*
 * Helpers for images, clips, flames and small tweens that accept a null object, so stations can
 * call them without checking first. Those that need an image or animation do nothing when the
 * object has none.
 */
#include "kitchen/KitchenVisuals.h"

#include <cmath>

#include "kitchen/KitchenSound.h"
#include "platform/Animation.h"
#include "platform/Comfort.h"
#include "platform/Components.h"
#include "platform/Effects.h"
#include "platform/Tween.h"

engine::Image* imageOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::Image>() : nullptr;
}

void setSpriteNative(engine::GameObject* object, const std::string& sprite) {
    if (auto* image = imageOf(object)) {
        image->sprite = sprite;
        // Comes after the sprite is set, because the native size is that of the current sprite.
        image->setNativeSize();
    }
}

void playClip(engine::GameObject* object, const std::string& clip) {
    if (!object) return;
    if (auto* animation = object->getComponent<engine::Animation>()) animation->play(clip);
}

void playOwnAnimation(engine::GameObject* object) {
    if (!object) return;
    if (auto* animation = object->getComponent<engine::Animation>()) animation->play();
}

void stopAnimation(engine::GameObject* object) {
    if (!object) return;
    if (auto* animation = object->getComponent<engine::Animation>()) animation->stop();
}

void setFlames(engine::GameObject* object, bool on) {
    if (!object) return;
    auto apply = [on](engine::GameObject* o) {
        for (auto* flame : o->getComponents<engine::SpriteEffect>()) {
            if (on)
                flame->play();
            else
                flame->stop();
        }
    };
    apply(object);
    // Only the first child is reached; flames on other children or deeper down keep their state.
    if (object->childCount() > 0) apply(object->child(0));
}

// Copies the world position, so the two objects may have different parents; the parent itself does
// not change.
void moveToPlace(engine::GameObject* object, engine::GameObject* place) {
    if (object && place) object->setWorldPosition(place->worldPosition());
}

void refuseTap(engine::GameObject* object) {
    playKitchenSound(&SoundManager::nopeSound);
    // The sound has already played, so with reduced motion the refusal is still heard.
    if (!object || engine::comfort().reduceMotion) return;
    // On the visual offset, so it never fights a tween that moves the object itself.
    engine::tween::value(
        object, 0.0f, 1.0f, kRefuseShakeSeconds, [r = engine::Ref<engine::GameObject>(object)](float f) {
            if (!r) return;
            // The sine makes three full swings while (1 - f) shrinks them to nothing, so the
            // object ends back at rest. At f = 0.25 the offset is 9 × 0.75 × -1 = -6.75.
            r->visualOffset.x = kRefuseShakeDistance * (1 - f) * std::sin(f * 6 * 3.14159265f);
        });
}

void squashOnAddition(engine::GameObject* contents) {
    if (!contents) return;
    struct Step {
        engine::Vec3 scale;
        float seconds;
    };
    // Three shrinking bounces, 0.34 seconds in total. The last step is scale 1, so contents that
    // normally rest at another scale would be left at 1.
    static const Step steps[] = {{{1.3f, 0.8f, 1}, 0.1f}, {{1, 1, 1}, 0.1f},     {{1, 1.2f, 1}, 0.05f},
                                 {{1, 1, 1}, 0.05f},      {{1, 1.1f, 1}, 0.02f}, {{1, 1, 1}, 0.02f}};
    auto squash = engine::tween::sequence(contents);
    for (const Step& step : steps)
        squash.append(engine::tween::scaleTo(contents, step.scale, step.seconds));
}
