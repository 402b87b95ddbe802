#pragma once
// One finished sprite as the hosts keep it between runs (the desktop in a file, the browser in its
// storage): a header with the key of what made it, its size and a checksum, then its straight-alpha RGBA8
// pixels. A record under another key (a recipe changed) or with a wrong checksum (damaged) is never used.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// No record is larger than this (a sprite of at most 8192 x 8192 pixels and its header).
extern const size_t kSpriteRecordMaxBytes;

// The key of sprites rasterized at `scale` with this emoji font by the recipe table and rasterizer whose
// sources hash to `artSourceKey`.
uint64_t spriteRecordKey(const std::string& artSourceKey, float scale, const std::string& fontIdentity);

std::vector<uint8_t> encodeSpriteRecord(uint64_t key, int w, int h, const std::vector<uint8_t>& rgba);
// The pixels of a record made under `key`; false when it is another key's, cut short, longer than written
// or damaged.
bool decodeSpriteRecord(const uint8_t* bytes, size_t n, uint64_t key, int& w, int& h,
                        std::vector<uint8_t>& rgba);

} // namespace engine
