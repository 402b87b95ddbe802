/*
 * Packs a sprite's pixels into one flat byte record and unpacks it again. Encoding copies the
 * header struct as it lies in memory, then the pixels; decoding checks header, length and checksum
 * in turn before handing anything out. Both directions share the struct and the pixel checksum, so
 * changing either makes records already stored unreadable.
 */
#include "platform/SpriteRecord.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr char kMagic[4] = {'S', 'P', 'R', '2'};
constexpr uint32_t kMaxSide = 8192;

struct Header {
    char magic[4];
    uint32_t w, h;
    uint32_t reserved;
    uint64_t key;
    uint64_t checksum;
};

// Passing an earlier result as `h` continues that hash, so several pieces chain into one value and
// their order matters.
uint64_t fnv1a(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

// The pixels' checksum, a word at a time in four lanes so the multiplies overlap: a warm start reads
// megabytes of sprites, and a byte at a time was most of its cost.
uint64_t pixelChecksum(const uint8_t* p, size_t n) {
    constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t lanes[4] = {1469598103934665603ull, 0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full,
                         0x165667b19e3779f9ull};
    // A 5 x 5 sprite has 100 bytes: 96 go through the lanes in three rounds, the last 4 through
    // fnv1a below.
    const size_t whole = n / 32 * 32;
    for (size_t i = 0; i < whole; i += 32)
        for (int k = 0; k < 4; ++k) {
            uint64_t word;
            std::memcpy(&word, p + i + 8 * size_t(k), 8);
            uint64_t h = (lanes[k] ^ word) * kPrime;
            // A multiply carries changes only towards higher bits; the shift brings them back
            // down.
            lanes[k] = h ^ (h >> 29);
        }
    uint64_t h = fnv1a(lanes, sizeof lanes);
    return fnv1a(p + whole, n - whole, fnv1a(&n, sizeof n, h));
}

} // namespace

const size_t kSpriteRecordMaxBytes = sizeof(Header) + size_t(kMaxSide) * kMaxSide * 4;

uint64_t spriteRecordKey(const std::string& artSourceKey, float scale, const std::string& fontIdentity) {
    uint64_t h = fnv1a(artSourceKey.data(), artSourceKey.size());
    h = fnv1a(&scale, sizeof scale, h);
    return fnv1a(fontIdentity.data(), fontIdentity.size(), h);
}

// `rgba` must hold w * h * 4 bytes and both sides lie in 1 to 8192, or decodeSpriteRecord refuses
// the result.
std::vector<uint8_t> encodeSpriteRecord(uint64_t key, int w, int h, const std::vector<uint8_t>& rgba) {
    Header header{};
    std::memcpy(header.magic, kMagic, 4);
    header.w = uint32_t(w), header.h = uint32_t(h);
    header.key = key;
    header.checksum = pixelChecksum(rgba.data(), rgba.size());
    std::vector<uint8_t> out(sizeof header + rgba.size());
    std::memcpy(out.data(), &header, sizeof header);
    std::copy(rgba.begin(), rgba.end(), out.begin() + sizeof header);
    return out;
}

bool decodeSpriteRecord(const uint8_t* bytes, size_t n, uint64_t key, int& w, int& h,
                        std::vector<uint8_t>& rgba) {
    Header header{};
    if (n < sizeof header) return false;
    std::memcpy(&header, bytes, sizeof header);
    if (std::memcmp(header.magic, kMagic, 4) != 0 || header.key != key) return false;
    // Bounding the sides first keeps the product below at 2^28 bytes or less, so it cannot
    // overflow.
    if (header.w == 0 || header.h == 0 || header.w > kMaxSide || header.h > kMaxSide) return false;
    const size_t pixels = size_t(header.w) * size_t(header.h) * 4;
    // Trailing bytes mean the record is not what we wrote.
    if (n != sizeof header + pixels) return false;
    if (pixelChecksum(bytes + sizeof header, pixels) != header.checksum) return false;
    // The outputs are written only now, so a refused record leaves the caller's values untouched.
    rgba.assign(bytes + sizeof header, bytes + n);
    w = int(header.w), h = int(header.h);
    return true;
}

} // namespace engine
