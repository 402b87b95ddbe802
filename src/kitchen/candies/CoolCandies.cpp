/*
 * Gives the stock buttons their two shared visuals, the picture that flies off and the stock
 * label.
 */
#include "kitchen/candies/CoolCandies.h"

#include <string>

#include "platform/Engine.h"
#include "platform/SceneBuilding.h"
#include "platform/SpriteSizes.h"

engine::GameObject* CoolCandies::makeFlyingCopy() {
    // Without a set parent the copy becomes a sibling of the button.
    engine::GameObject* holder = parent ? parent.get() : gameObject()->parent();
    engine::Vec2 size = gameObject()->size;
    if (auto native = engine::spriteNativeSize(imageToSend)) size = {native->w, native->h};
    engine::Image* copy = engine::makePicture(gameObject()->name + " Copy", holder, imageToSend, {}, size);
    engine::GameObject* o = copy->gameObject();
    // Set in world space, because the holder may have another origin than the button.
    o->setWorldPosition(gameObject()->worldPosition());
    o->localScale = engine::Vec3::one(0.6f);
    return o;
}

void CoolCandies::showStock(int stock) {
    if (engine::Text* label = numberText.get()) label->text = std::to_string(stock);
}
