#pragma once
// Turns sprite recipes into pixels on the CPU: signed-distance shapes with gradients, borders, gloss,
// shadows, glows and outlines, and colour emoji with their filters. No SDL here: each host supplies its
// EmojiFont (the desktop in EmojiFont.cpp, the browser from the glyphs baked beside the page).
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/SpriteRecipe.h"

namespace host {

// Premultiplied RGBA, four floats per pixel, row major.
struct Image {
    int w = 0, h = 0;
    std::vector<float> px;

    Image() = default;
    Image(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height) * 4, 0.0f) {}
    float* at(int x, int y) { return &px[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
    const float* at(int x, int y) const { return &px[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
};

// The colour emoji font. Not safe to use from two threads at once; GlyphCache serializes it.
class EmojiFont {
  public:
    // Needs TTF_Init. Returns nullptr (and a reason) when no colour emoji font can be opened.
    static std::unique_ptr<EmojiFont> open(std::string* error);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // The glyph trimmed to its visible pixels, as straight-alpha RGBA8; false when nothing visible renders.
    bool render(const std::string& utf8, int& w, int& h, std::vector<uint8_t>& rgba);
    // Size and modification time of the font file: a different font draws different sprites.
    const std::string& identity() const { return identity_; }

  private:
    EmojiFont(void* font, std::string identity) : font_(font), identity_(std::move(identity)) {}
    void* font_; // TTF_Font
    std::string identity_;
};

// Emoji glyphs rendered on first use and kept as 8-bit pixels (a quarter of their float size). Any number of
// rasterizing threads may share one cache.
class GlyphCache {
  public:
    // A null font draws no emoji.
    explicit GlyphCache(std::unique_ptr<EmojiFont> font) : font_(std::move(font)) {}
    // The glyph as premultiplied float pixels; false when the font has no visible glyph for it.
    bool get(const std::string& utf8, Image& out);
    const EmojiFont* font() const { return font_.get(); }

  private:
    struct Glyph {
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        bool visible = false;
    };
    std::mutex mutex_;
    std::unique_ptr<EmojiFont> font_;
    std::unordered_map<std::string, Glyph> glyphs_;
};

// Rasterizes one recipe at `scale` pixels per canvas unit. Emoji missing from `glyphs` are skipped.
Image rasterizeRecipe(const art::SpriteRecipe& recipe, float scale, GlyphCache& glyphs);

// The size of the recipe's image at `scale`.
void recipePixelSize(const art::SpriteRecipe& recipe, float scale, int& w, int& h);

// Large sprites are made in bands of rows, so their float buffers stay a band tall (plus what the layers'
// shadows and glows reach beyond it) instead of the whole image, and bands can be made on several threads.
// Writes rows [y0, y1) of the recipe's straight RGBA8 image into `rgba`, which holds the whole image
// (w * h * 4 bytes, see recipePixelSize): the same bytes toStraightRgba8(rasterizeRecipe(...)) has there.
// Bands that do not overlap may be made at the same time into the same buffer.
void rasterizeBand(const art::SpriteRecipe& recipe, float scale, GlyphCache& glyphs, int y0, int y1,
                   std::vector<uint8_t>& rgba);
// How many rows beyond a band's own rasterizeBand makes (the furthest any layer's shadow, outline or glow
// reaches), and the most float memory (bytes) it holds at once for a band of `rows` rows.
int bandReach(const art::SpriteRecipe& recipe, float scale);
size_t bandWorkingBytes(const art::SpriteRecipe& recipe, float scale, int rows);

// Straight-alpha RGBA8 bytes (r, g, b, a per pixel) with colour bled into transparent pixels, so linear
// filtering does not darken the edges. A pixel's bytes depend on the rows up to kBleedRows away.
std::vector<uint8_t> toStraightRgba8(const Image& image);
constexpr int kBleedRows = 2;

} // namespace host
