#pragma once
// Sprites are made by the host when they are first needed, not all at start-up. A scene load names every
// sprite its objects show and waits until they are ready, so a scene never appears with pictures missing;
// its loading screen shows the progress meanwhile.
#include <string>
#include <vector>

namespace engine {

class SpriteSupply {
public:
    virtual ~SpriteSupply() = default;
    // Starts making these sprites; those ready or under way already, and unknown names, are skipped.
    virtual void request(const std::vector<std::string>& names) = 0;
    // True once the sprite can be drawn without waiting (unknown names count as ready: nothing to wait for).
    virtual bool isReady(const std::string& name) = 0;
    // False when every sprite is ready the moment it is named: a scene load then need not list them.
    virtual bool makesSprites() const { return true; }
};

// Every sprite ready at once: the host that draws nothing in its frames (headless).
class ImmediateSpriteSupply final : public SpriteSupply {
public:
    void request(const std::vector<std::string>&) override {}
    bool isReady(const std::string&) override { return true; }
    bool makesSprites() const override { return false; }
};

SpriteSupply& spriteSupply();
// Null restores the immediate supply.
void setSpriteSupply(SpriteSupply* supply);

} // namespace engine
