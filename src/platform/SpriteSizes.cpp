/*
 * Forwards size queries to one replaceable lookup, answering nullopt while none is set.
 */
#include "platform/SpriteSizes.h"

namespace engine {

namespace {
SpriteSizeLookup& lookupSlot() {
    // Built on first call, so static initialisers elsewhere can use it.
    static SpriteSizeLookup lookup;
    return lookup;
}
} // namespace

void setSpriteSizeLookup(SpriteSizeLookup lookup) { lookupSlot() = std::move(lookup); }

std::optional<SpriteSize> spriteNativeSize(const std::string& spriteName) {
    const auto& lookup = lookupSlot();
    return lookup ? lookup(spriteName) : std::nullopt;
}

} // namespace engine
