/*
 * Keeps each sprite in one file, a fixed header followed by its raw pixels, and treats every doubt
 * about a file as a miss. load checks magic, key, dimensions, exact length and checksum in turn;
 * store fills the same header, writes a temporary file and renames it into place. The key from
 * spriteCacheKey ties a file to the art sources, the scale and the font, so a change in one of
 * them makes old files miss.
 */
#include "platform/sdl/SpriteCache.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "ArtKey.h" // generated: a hash of the recipe table's and the rasterizer's sources

namespace fs = std::filesystem;

namespace host {
namespace {

constexpr char kMagic[4] = {'S', 'P', 'R', '1'};

// Written and read as raw memory in the machine's own byte order. The reserved field puts key at
// offset 16, so the 32 bytes hold no hidden padding, and Header{} keeps it zero.
struct Header {
    char magic[4];
    uint32_t w, h;
    uint32_t reserved;
    uint64_t key;
    uint64_t checksum;
};

// Passing an earlier result as h continues that hash, which is how spriteCacheKey chains several
// inputs into one value.
uint64_t fnv1a(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

// Sprite names are plain snake_case; anything else is spelled out so it cannot leave the directory.
std::string fileNameOf(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        // The percent sign is itself spelled out, so two names cannot meet in one file: "a/b"
        // becomes "a%2fb", while "a%2fb" becomes "a%252fb".
        if (std::isalnum(c) || c == '_' || c == '-') {
            out += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", c);
            out += hex;
        }
    }
    return out + ".sprite";
}

} // namespace

std::string SpriteCache::pathOf(const std::string& name) const {
    return (fs::path(dir_) / fileNameOf(name)).string();
}

bool SpriteCache::load(const std::string& name, int& w, int& h, std::vector<uint8_t>& rgba) const {
    if (!enabled()) return false;
    std::ifstream in(pathOf(name), std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
    if (std::memcmp(header.magic, kMagic, 4) != 0 || header.key != key_) return false;
    // Checked before the resize, so a damaged header can ask for 8192 * 8192 * 4 bytes (256 MiB)
    // at most.
    if (header.w == 0 || header.h == 0 || header.w > 8192 || header.h > 8192) return false;
    const size_t bytes = size_t(header.w) * size_t(header.h) * 4;
    rgba.resize(bytes);
    if (!in.read(reinterpret_cast<char*>(rgba.data()), std::streamsize(bytes))) return false;
    // Trailing bytes mean the file is not what we wrote.
    if (in.peek() != std::ifstream::traits_type::eof()) return false;
    if (fnv1a(rgba.data(), bytes) != header.checksum) return false;
    // The size is set only on success, but rgba may already have been resized or overwritten when
    // a later check fails.
    w = int(header.w), h = int(header.h);
    return true;
}

void SpriteCache::store(const std::string& name, int w, int h, const std::vector<uint8_t>& rgba) const {
    if (!enabled() || rgba.size() != size_t(w) * size_t(h) * 4) return;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    Header header{};
    std::memcpy(header.magic, kMagic, 4);
    header.w = uint32_t(w), header.h = uint32_t(h);
    header.key = key_;
    header.checksum = fnv1a(rgba.data(), rgba.size());
    // Written beside the final name and renamed over it: two games starting together never mix their files.
    const std::string target = pathOf(name);
    const std::string temp = target + ".tmp" + std::to_string(getpid()) + "-" +
                             std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(rgba.data()), std::streamsize(rgba.size()));
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return;
        }
    }
    // The inner scope has closed the stream by now, so its buffered bytes are written out before
    // the file takes its final name.
    fs::rename(temp, target, ec);
    if (ec) fs::remove(temp, ec);
}

uint64_t spriteCacheKey(float scale, const std::string& fontIdentity) {
    uint64_t h = fnv1a(kArtSourceKey, std::strlen(kArtSourceKey));
    h = fnv1a(&scale, sizeof scale, h);
    return fnv1a(fontIdentity.data(), fontIdentity.size(), h);
}

std::string defaultSpriteCacheDirectory(float scale) {
    fs::path base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".cache";
    else
        return "";
    // Two decimals only, so close scales can share a directory; the key hashes the exact bytes of
    // the float and still tells them apart.
    char density[16];
    std::snprintf(density, sizeof density, "x%.2f", double(scale));
    return (base / "spice-street" / "sprites" / density).string();
}

} // namespace host
