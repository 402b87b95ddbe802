/*
 * Shares one replaceable sprite supply, initially the immediate one.
 */
#include "platform/SpriteSupply.h"

namespace engine {

namespace {
ImmediateSpriteSupply immediateSupply;
// Not owned: a supply set here must outlive its use.
SpriteSupply* currentSupply = &immediateSupply;
} // namespace

SpriteSupply& spriteSupply() {
    return *currentSupply;
}

void setSpriteSupply(SpriteSupply* supply) {
    currentSupply = supply ? supply : &immediateSupply;
}

} // namespace engine
