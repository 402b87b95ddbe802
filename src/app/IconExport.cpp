/*
 * Rasterizes one icon sprite at each listed size and writes the results as PNGs into a directory,
 * stopping at the first failure and leaving the files already written in place.
 */
#include "app/IconExport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>

#include "platform/sdl/SpriteAtlas.h"

namespace app {

namespace {
constexpr const char* kIconSprite = "app_icon";
constexpr float kIconNativeSize = 256; // canvas units of the icon's recipe
} // namespace

const std::vector<int>& iconSizes() {
    static const std::vector<int> sizes{32, 48, 64, 128, 256};
    return sizes;
}

// The window's setIcon looks up its file through this same function with 128, so that size has to
// stay in iconSizes.
std::string iconFileName(int size) { return "spice-street-" + std::to_string(size) + ".png"; }

bool exportIcons(const std::string& dir, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        if (error) *error = "cannot create " + dir + ": " + ec.message();
        return false;
    }
    if (TTF_Init() != 0) {
        if (error) *error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    struct TtfQuit {
        ~TtfQuit() { TTF_Quit(); }
    } quitAtEnd;
    for (int size : iconSizes()) {
        // The scale is relative to the recipe's 256 units: size 64 gives 0.25, size 256 gives 1.
        SDL_Surface* surface = host::rasterizeSpriteSurface(kIconSprite, float(size) / kIconNativeSize, error);
        if (!surface) return false;
        const std::string path = (std::filesystem::path(dir) / iconFileName(size)).string();
        const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
        // Freed before the result is checked, so a failed write does not leak the surface.
        SDL_FreeSurface(surface);
        if (!written) {
            if (error) *error = "cannot write " + path;
            return false;
        }
    }
    return true;
}

} // namespace app
