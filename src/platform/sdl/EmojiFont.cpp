/*
 * Opens a colour emoji font from a short list of install paths and renders UTF-8 text into a
 * tightly cropped RGBA bitmap. open() takes the first path that works and gives the font handle to
 * the new object, whose destructor closes it. SDL_ttf must be running for that whole time.
 * render() leaves its outputs untouched when it returns false.
 */
#include "platform/SpriteRaster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>

// The desktop's emoji come from the colour emoji font installed on the machine.
namespace host {
namespace {

constexpr const char* kEmojiFontPaths[] = {
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/noto/NotoColorEmoji.ttf",
};
// NotoColorEmoji is a bitmap font with a single strike of this size.
constexpr int kEmojiStrike = 109;

} // namespace

std::unique_ptr<EmojiFont> EmojiFont::open(std::string* error) {
    for (const char* path : kEmojiFontPaths) {
        if (TTF_Font* f = TTF_OpenFont(path, kEmojiStrike)) {
            // Size and modification time are joined to the path, so a font file replaced in place
            // gives a different string. The error code keeps a failed lookup from throwing.
            std::error_code ec;
            const auto size = std::filesystem::file_size(path, ec);
            const auto time = std::filesystem::last_write_time(path, ec).time_since_epoch().count();
            return std::unique_ptr<EmojiFont>(
                new EmojiFont(f, std::string(path) + ":" + std::to_string(size) + ":" + std::to_string(time)));
        }
    }
    if (error)
        *error =
            std::string("cannot open the colour emoji font (") + kEmojiFontPaths[0] + "): " + TTF_GetError();
    return nullptr;
}

EmojiFont::~EmojiFont() {
    if (font_) TTF_CloseFont(static_cast<TTF_Font*>(font_));
}

bool EmojiFont::render(const std::string& utf8, int& w, int& h, std::vector<uint8_t>& rgba) {
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(font_), utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return false;
    // RGBA32 means the byte order R, G, B, A on any machine, so byte 3 of a pixel is its alpha.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!converted) return false;
    // Trim to the visible pixels so every emoji fills its box the same way.
    int x0 = converted->w, y0 = converted->h, x1 = -1, y1 = -1;
    auto pixel = [&](int x, int y) {
        return static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch + x * 4;
    };
    // The box starts inside out, with x1 at -1, and stays so if no alpha exceeds 8; `visible` is
    // then false.
    for (int y = 0; y < converted->h; ++y)
        for (int x = 0; x < converted->w; ++x)
            if (pixel(x, y)[3] > 8) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    const bool visible = x1 >= x0;
    if (visible) {
        w = x1 - x0 + 1, h = y1 - y0 + 1;
        rgba.resize(size_t(w) * size_t(h) * 4);
        // Rows are packed without the surface's padding: columns 3 to 7 give w = 5 and 20 bytes
        // per row.
        for (int y = y0; y <= y1; ++y)
            std::copy_n(pixel(x0, y), size_t(w) * 4, &rgba[size_t(y - y0) * size_t(w) * 4]);
    }
    SDL_FreeSurface(converted);
    return visible;
}

} // namespace host
