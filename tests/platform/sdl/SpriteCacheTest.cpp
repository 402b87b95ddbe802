// The sprite cache: what one run made, the next reads back unchanged; a damaged or stale file is never
// used, and the sprite is made afresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <unistd.h>

#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SpriteCache.h"

namespace fs = std::filesystem;

namespace {

// The process id in the name keeps test runs going on side by side out of each other's files.
// Leftovers are removed, but the directory is not created: the cache has to do that when it
// stores.
fs::path freshDir(const char* name) {
    fs::path d = fs::temp_directory_path() / (std::string("spice-sprite-cache-") + name + "-" + std::to_string(getpid()));
    fs::remove_all(d);
    return d;
}

void editFile(const std::string& path, const std::function<void(std::string&)>& edit) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The inner scope has closed the reading stream by now, so the file can be truncated and
    // rewritten. Binary mode on both sides keeps the bytes exact.
    edit(bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SpriteCache, ReadsBackWhatItStoredAndRefusesDamagedOrStaleFiles) {
    const fs::path dir = freshDir("files");
    const host::SpriteCache cache(dir.string(), 42);
    // 9 x 2 pixels: whole words of the checksum and a tail of bytes after them.
    std::vector<uint8_t> pixels(9 * 2 * 4);
    // Fills the 72 bytes with 1 to 72, all different, so a moved or changed byte shows up in the
    // comparison.
    std::iota(pixels.begin(), pixels.end(), uint8_t(1));
    struct Case {
        const char* label;
        std::function<void(std::string&)> damage; // null: left as written
        uint64_t readKey;
        bool usable;
    };
    // The damages count back from the end of the file, where the pixels lie. Swapping two 8-byte
    // groups keeps the same bytes and length, so a plain sum would not notice it. The last case
    // leaves the file whole and reads it with key 43 although it was stored with 42.
    const Case cases[] = {
        {"as written", nullptr, 42, true},
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }, 42, false},
        {"the last pixel byte flipped", [](std::string& b) { b.back() ^= 0x40; }, 42, false},
        {"a pixel byte in the middle flipped", [](std::string& b) { b[b.size() - 40] ^= 0x01; }, 42, false},
        {"two pixel words swapped",
         [](std::string& b) { std::swap_ranges(&b[b.size() - 72], &b[b.size() - 64], &b[b.size() - 64]); },
         42, false},
        {"bytes appended", [](std::string& b) { b += "more"; }, 42, false},
        {"not a sprite file", [](std::string& b) { b = "hello"; }, 42, false},
        {"a size beyond reason", [](std::string& b) { std::memset(&b[4], 0xff, 4); }, 42, false},
        {"made by another recipe table", nullptr, 43, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Stored again for each case, so the damage done by the one before is overwritten.
        cache.store("icon_heart", 9, 2, pixels);
        if (c.damage) editFile(cache.pathOf("icon_heart"), c.damage);
        int w = 0, h = 0;
        std::vector<uint8_t> read;
        // Reads through a second cache object, so the result has to come from the file and not
        // from anything the writing object remembers.
        EXPECT_EQ(host::SpriteCache(dir.string(), c.readKey).load("icon_heart", w, h, read), c.usable);
        if (c.usable) {
            EXPECT_EQ(w, 9);
            EXPECT_EQ(h, 2);
            EXPECT_EQ(read, pixels);
        }
    }
    // A name that is not a plain file name stays inside the directory.
    EXPECT_EQ(fs::path(cache.pathOf("../x")).parent_path(), dir);
    fs::remove_all(dir);
}

// Renders the same sprites with a renderer of its own, as a new run would, and keeps the pixels.
struct RunResult {
    // The counts tell how the sprites were obtained: drawn from their recipes or read from files.
    std::vector<uint8_t> pixels;
    int rasterized = 0, cached = 0;
};

RunResult render(const engine::DrawList& list) {
    std::string error;
    auto renderer = host::SdlRenderer::createOffscreen(&error, /*useSpriteCache=*/true);
    EXPECT_NE(renderer, nullptr) << error;
    // A function that returns a value cannot use ASSERT_NE, so the failure is recorded above and
    // an empty result returned.
    if (!renderer) return {};
    renderer->draw(list);
    SDL_Surface* s = renderer->offscreenSurface();
    RunResult run;
    const auto* p = static_cast<const uint8_t*>(s->pixels);
    // Copied out because the renderer is destroyed on return. Whole rows of `pitch` bytes are
    // taken.
    run.pixels.assign(p, p + size_t(s->pitch) * size_t(s->h));
    run.rasterized = renderer->atlas().rasterizedCount();
    run.cached = renderer->atlas().cachedCount();
    return run;
}

TEST(SpriteCache, ALaterRunDrawsFromTheCacheAndRemakesADamagedSprite) {
    const fs::path home = freshDir("runs");
    const char* old = std::getenv("XDG_CACHE_HOME");
    // Kept as a copy, since setenv may invalidate the pointer getenv gave. After that `old` just
    // tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("XDG_CACHE_HOME", home.c_str(), 1);

    engine::DrawList list;
    for (const char* name : {"bg_menu", "button_green", "steak_cooked"}) {
        engine::DrawCommand d;
        d.sprite = name;
        // The assignments run left to right, so the height uses the width just set: 1280 x 640 for
        // the background, 200 x 100 for the others.
        d.x = 640, d.y = 360, d.w = name[0] == 'b' && name[1] == 'g' ? 1280 : 200, d.h = d.w * 0.5f;
        list.push_back(d);
    }
    const RunResult first = render(list);
    EXPECT_EQ(first.rasterized, 3);
    EXPECT_EQ(first.cached, 0);

    const RunResult second = render(list);
    EXPECT_EQ(second.rasterized, 0);
    EXPECT_EQ(second.cached, 3);
    EXPECT_TRUE(second.pixels == first.pixels) << "a cached sprite looks exactly as made";

    // This object serves to find the file's path and loads nothing, so its key of 0 plays no part.
    const host::SpriteCache cache(host::defaultSpriteCacheDirectory(1.0f), 0);
    // One flipped bit in one of the three files: the next run must remake that sprite and still
    // take the other two from the cache.
    editFile(cache.pathOf("button_green"), [](std::string& b) { b[b.size() / 2] ^= 0x10; });
    const RunResult third = render(list);
    EXPECT_EQ(third.rasterized, 1);
    EXPECT_EQ(third.cached, 2);
    EXPECT_TRUE(third.pixels == first.pixels);

    // The environment belongs to the whole process, so tests that run later must find it as it
    // was, including unset.
    if (old)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
    fs::remove_all(home);
}

} // namespace
