/*
 * Stores each sprite's pixels as one record file and reads them back on a later start. Both
 * directions build the path from the sprite's name, and the key given at construction goes into
 * the record on store and into the decoding on load. Nothing here reports an error: a failed load
 * returns false and a failed store leaves no new file under the final name.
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
#include "platform/SpriteRecord.h"

namespace fs = std::filesystem;

namespace host {
namespace {

// Sprite names are plain snake_case; anything else is spelled out so it cannot leave the directory.
std::string fileNameOf(const std::string& name) {
    // A slash in "a/b" becomes "%2f", giving "a%2fb.sprite". The percent sign is escaped too, so
    // an escaped name cannot collide with a literal one.
    std::string out;
    for (unsigned char c : name) {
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
    std::ifstream in(pathOf(name), std::ios::binary | std::ios::ate);
    if (!in) return false;
    // The stream was opened at its end, so the position is the file size. A failed tellg gives -1,
    // which the next check rejects, and the upper bound is tested before memory is allocated.
    const std::streamoff size = in.tellg();
    if (size <= 0 || size > std::streamoff(engine::kSpriteRecordMaxBytes)) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return false;
    return engine::decodeSpriteRecord(bytes.data(), bytes.size(), key_, w, h, rgba);
}

void SpriteCache::store(const std::string& name, int w, int h, const std::vector<uint8_t>& rgba) const {
    if (!enabled() || rgba.size() != size_t(w) * size_t(h) * 4) return;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const std::vector<uint8_t> bytes = engine::encodeSpriteRecord(key_, w, h, rgba);
    // Written beside the final name and renamed over it: two games starting together never mix their files.
    const std::string target = pathOf(name);
    // Process id and thread hash keep the temporary names of concurrent writers apart, even for
    // the same sprite.
    const std::string temp = target + ".tmp" + std::to_string(getpid()) + "-" +
                             std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return;
        }
    }
    // The inner scope has closed the stream by now, so the rename publishes a file no longer being
    // written.
    fs::rename(temp, target, ec);
    if (ec) fs::remove(temp, ec);
}

uint64_t spriteCacheKey(float scale, const std::string& fontIdentity) {
    return engine::spriteRecordKey(kArtSourceKey, scale, fontIdentity);
}

std::string defaultSpriteCacheDirectory(float scale) {
    fs::path base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".cache";
    else
        return "";
    char density[16];
    // Scale 2 gives the directory "x2.00", so densities do not overwrite each other's files.
    std::snprintf(density, sizeof density, "x%.2f", double(scale));
    return (base / "spice-street" / "sprites" / density).string();
}

} // namespace host
