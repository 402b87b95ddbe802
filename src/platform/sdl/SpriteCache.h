#pragma once
// Finished sprites kept on disk between runs, so a start only rasterizes what changed. One file per sprite
// holds its pixels, the key of the recipe table and rasterizer that made them, and a checksum: a file with
// another key (a recipe changed) or a wrong checksum (damaged) is never used, and is rebuilt.
#include <cstdint>
#include <string>
#include <vector>

namespace host {

class SpriteCache {
  public:
    // An empty directory turns the cache off. `key` names what made the pixels (see spriteCacheKey).
    SpriteCache(std::string directory, uint64_t key) : dir_(std::move(directory)), key_(key) {}

    bool enabled() const { return !dir_.empty(); }
    // The stored straight-alpha RGBA8 pixels of `name`; false when missing, stale or damaged.
    bool load(const std::string& name, int& w, int& h, std::vector<uint8_t>& rgba) const;
    // Writes the pixels so that a reader never sees half a file; a failure only costs the next start time.
    void store(const std::string& name, int w, int h, const std::vector<uint8_t>& rgba) const;
    std::string pathOf(const std::string& name) const;

  private:
    std::string dir_;
    uint64_t key_;
};

// The key of sprites rasterized at `scale` with this emoji font by this build's recipe table and rasterizer.
uint64_t spriteCacheKey(float scale, const std::string& fontIdentity);

// $XDG_CACHE_HOME/spice-street/sprites (or ~/.cache/...) for sprites of `scale`; empty when neither is set.
std::string defaultSpriteCacheDirectory(float scale);

} // namespace host
