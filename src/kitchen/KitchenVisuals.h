#pragma once
// Small visual chores the kitchen stations share: images, named clips and flame effects of an object.
#include <string>

#include "platform/GameObject.h"

namespace engine {
class Image;
}

// The clip every tappable object plays when touched.
inline const std::string kClickItemClip = "Click Item";

engine::Image* imageOf(engine::GameObject* object);
// Gives the object's image `sprite` at its native size (nothing when the object has no image).
void setSpriteNative(engine::GameObject* object, const std::string& sprite);
void playClip(engine::GameObject* object, const std::string& clip);
// Plays the object's own (first) clip.
void playOwnAnimation(engine::GameObject* object);
void stopAnimation(engine::GameObject* object);
// Switches the flame sprite effects of the object and of its first child on or off.
void setFlames(engine::GameObject* object, bool on);
// A tap that does nothing says so: the object shakes sideways and the soft "nope" plays.
void refuseTap(engine::GameObject* object);
// How far and how long the refusal shakes.
inline constexpr float kRefuseShakeDistance = 9.0f;
inline constexpr float kRefuseShakeSeconds = 0.32f;
// The squash a plate's contents (or a ready item with a new topping) make on every addition.
void squashOnAddition(engine::GameObject* contents);
// Places `object` at the world position of `place` (when there is one).
void moveToPlace(engine::GameObject* object, engine::GameObject* place);
