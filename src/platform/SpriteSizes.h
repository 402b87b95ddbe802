#pragma once
// Native sizes of named sprites, supplied by the art table; the engine itself knows no sprite names.
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct SpriteSize {
    float w = 0, h = 0;
};

using SpriteSizeLookup = std::function<std::optional<SpriteSize>(const std::string& spriteName)>;

void setSpriteSizeLookup(SpriteSizeLookup lookup);
std::optional<SpriteSize> spriteNativeSize(const std::string& spriteName);

} // namespace engine
