/*
 * Renders each distinct emoji of the sprite recipes, packs the glyphs into two PNG sheets with
 * JSON indexes, and draws the home-screen icons. A short run of the game decides which emoji
 * belong in the first sheet; the others go in the second. One hash over all the rendered glyphs is
 * written into both indexes, so it has to be complete before either sheet is written. The first
 * failure ends the export, leaving any files already written in place.
 */
#include "app/WebArtExport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "app/GameApp.h"
#include "art/SpriteRecipes.h"
#include "platform/SpriteRaster.h"
#include "platform/sdl/SpriteAtlas.h"

namespace app {

namespace {

constexpr int kSheetWidth = 2048;
constexpr int kGap = 1; // transparent pixels between glyphs, so they never bleed into each other
constexpr float kIconNativeSize = 256;

bool savePng(SDL_Surface* surface, const std::string& path, std::string* error) {
    if (IMG_SavePNG(surface, path.c_str()) == 0) return true;
    if (error) *error = "cannot write " + path + ": " + SDL_GetError();
    return false;
}

// Pixels are tightly packed RGBA, w * 4 bytes a row. The position stays 0, 0 until writeSheet
// places the glyph.
struct Glyph {
    std::string utf8;
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

// One sheet (NAME.png) and its index (NAME.json: {"identity": ..., "glyphs": {"<utf8>": [x, y, w, h]}}).
bool writeSheet(const std::string& dir, const std::string& name, std::vector<Glyph> glyphs,
                const std::string& identity, std::string* error) {
    namespace fs = std::filesystem;
    // Shelves, tallest first.
    std::sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.h > b.h; });
    // x and y are the next free spot, shelf the tallest glyph in the current row. With three
    // glyphs of 1000 by 100, the first two land at x = 0 and x = 1001; the third would end past
    // 2048, so it starts a new row at y = 101.
    int x = 0, y = 0, shelf = 0;
    for (Glyph& g : glyphs) {
        if (x + g.w > kSheetWidth) x = 0, y += shelf + kGap, shelf = 0;
        g.x = x, g.y = y;
        x += g.w + kGap;
        shelf = std::max(shelf, g.h);
    }
    // The last row needs no gap below it. With no glyphs the sheet is 1 by 1, so there is still a
    // valid image to save.
    const int height = std::max(1, y + shelf);
    const int width = glyphs.empty() ? 1 : kSheetWidth;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) {
        if (error) *error = std::string("cannot make the emoji sheet: ") + SDL_GetError();
        return false;
    }
    // The copy below writes only glyph pixels; the gaps and row ends rely on this to be
    // transparent.
    SDL_memset(sheet->pixels, 0, size_t(sheet->pitch) * size_t(height));
    nlohmann::json index = nlohmann::json::object();
    for (const Glyph& g : glyphs) {
        // Copied row by row, because the sheet's pitch is wider than a glyph's own row.
        for (int row = 0; row < g.h; ++row)
            std::copy_n(&g.rgba[size_t(row) * size_t(g.w) * 4], size_t(g.w) * 4,
                        static_cast<uint8_t*>(sheet->pixels) + size_t(g.y + row) * size_t(sheet->pitch) +
                            size_t(g.x) * 4);
        index[g.utf8] = {g.x, g.y, g.w, g.h};
    }
    const bool sheetSaved = savePng(sheet, (fs::path(dir) / (name + ".png")).string(), error);
    // Freed before the result is checked, so a failed save does not leak the surface.
    SDL_FreeSurface(sheet);
    if (!sheetSaved) return false;
    const std::string indexPath = (fs::path(dir) / (name + ".json")).string();
    std::ofstream out(indexPath, std::ios::binary);
    out << nlohmann::json{{"identity", identity}, {"glyphs", index}}.dump() << '\n';
    // Closing flushes the buffered text, so a write that fails only then is still caught by the
    // check below.
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + indexPath;
        return false;
    }
    return true;
}

// The emoji the first screen's sprites draw (the main menu with its dialogs), so the page can start
// with those alone.
std::set<std::string> firstScreenEmoji(std::string* error) {
    GameSettings settings;
    settings.memoryStore = true;
    settings.seedGiven = true;
    settings.simulatedClock = true;
    GameApp app;
    std::string why;
    std::set<std::string> out;
    if (!app.start(settings, why)) {
        if (error) *error = why;
        return out;
    }
    // Steps until the first scene is up, for at most 600 steps, which is 10 seconds of game time.
    for (int i = 0; i < 600 && !app.firstSceneLoaded(); ++i)
        app.step(1.0 / 60.0);
    std::set<std::string> names;
    for (const std::string& n : engine::spritesShownBy(app.engine().sceneRoot()))
        names.insert(n);
    for (const art::SpriteRecipe& recipe : art::allRecipes())
        if (names.count(recipe.name))
            for (const art::Layer& layer : recipe.layers)
                if (layer.shape == art::Shape::Emoji) out.insert(layer.emoji);
    return out;
}

} // namespace

bool exportWebArt(const std::string& dir, std::string* error) {
    namespace fs = std::filesystem;
    // With an error code the call reports failure instead of throwing; a directory that already
    // exists is no error.
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        if (error) *error = "cannot create " + dir + ": " + ec.message();
        return false;
    }
    // If that run cannot start, the set is empty: all glyphs then go to the second sheet and the
    // first is a blank pixel.
    const std::set<std::string> first = firstScreenEmoji(nullptr);
    if (TTF_Init() != 0) {
        if (error) *error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    // Locals are destroyed in reverse order, so the font declared further down is released before
    // TTF_Quit runs, on every return path.
    struct TtfQuit {
        ~TtfQuit() { TTF_Quit(); }
    } quitAtEnd;

    // A set drops repeated emoji and fixes their order. The hash below depends on order, so the
    // same glyphs give the same identity on each run.
    std::set<std::string> sequences;
    for (const art::SpriteRecipe& recipe : art::allRecipes())
        for (const art::Layer& layer : recipe.layers)
            if (layer.shape == art::Shape::Emoji) sequences.insert(layer.emoji);

    std::unique_ptr<host::EmojiFont> font = host::EmojiFont::open(error);
    if (!font) return false;
    // The first screen's glyphs in a small sheet the page loads before it starts, the rest in one it loads
    // while the player reads the first screen. Both carry the identity of all the glyphs together, which
    // keys the sprites the browser keeps.
    std::vector<Glyph> firstGlyphs, restGlyphs;
    uint64_t identity = 1469598103934665603ull;
    for (const std::string& s : sequences) {
        Glyph g;
        g.utf8 = s;
        // An emoji the font cannot render is left out of both sheets and of the identity.
        if (!font->render(s, g.w, g.h, g.rgba)) continue;
        // Text, size and pixels all feed the hash, so a glyph that merely looks different changes
        // the identity too. Unsigned overflow wraps by definition.
        for (unsigned char c : s + std::to_string(g.w) + "x" + std::to_string(g.h))
            identity = (identity ^ c) * 1099511628211ull;
        for (uint8_t b : g.rgba)
            identity = (identity ^ b) * 1099511628211ull;
        (first.count(s) ? firstGlyphs : restGlyphs).push_back(std::move(g));
    }
    // Sixteen hex digits for 64 bits, plus the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(identity));
    if (!writeSheet(dir, "emoji-first", std::move(firstGlyphs), hex, error) ||
        !writeSheet(dir, "emoji", std::move(restGlyphs), hex, error))
        return false;

    // The recipe is rasterized at each size rather than resized from one image: 192 / 256 gives
    // scale 0.75, 512 / 256 gives 2.
    for (int size : {192, 512}) {
        SDL_Surface* icon = host::rasterizeSpriteSurface("app_icon", float(size) / kIconNativeSize, error);
        if (!icon) return false;
        const bool saved =
            savePng(icon, (fs::path(dir) / ("icon-" + std::to_string(size) + ".png")).string(), error);
        SDL_FreeSurface(icon);
        if (!saved) return false;
    }
    return true;
}

} // namespace app
