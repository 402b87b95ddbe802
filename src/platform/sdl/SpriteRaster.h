#pragma once
// Turns sprite recipes into pixels on the CPU: signed-distance shapes with gradients, borders, gloss,
// shadows, glows and outlines, and colour emoji with their filters. No SDL here except the emoji font.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "art/SpriteRecipes.h"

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

// Rendered emoji glyphs by UTF-8 sequence, trimmed to their visible pixels.
using GlyphMap = std::unordered_map<std::string, Image>;

// The colour emoji font. Rendering is single-threaded; fill a GlyphMap first, then rasterize in parallel.
class EmojiFont {
  public:
    // Needs TTF_Init. Returns nullptr (and a reason) when no colour emoji font can be opened.
    static std::unique_ptr<EmojiFont> open(std::string* error);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // Renders every emoji the recipes use (including through referenced recipes) into `glyphs`.
    // Returns the number of sequences that could not be rendered.
    int renderAll(const std::vector<art::SpriteRecipe>& recipes, GlyphMap& glyphs);
    bool render(const std::string& utf8, Image& out);

  private:
    explicit EmojiFont(void* font) : font_(font) {}
    void* font_; // TTF_Font
};

// Rasterizes one recipe at `scale` pixels per canvas unit. Emoji missing from `glyphs` are skipped.
Image rasterizeRecipe(const art::SpriteRecipe& recipe, float scale, const GlyphMap& glyphs);

// Straight-alpha RGBA8 bytes (r, g, b, a per pixel) with colour bled into transparent pixels, so linear
// filtering does not darken the edges.
std::vector<uint8_t> toStraightRgba8(const Image& image);

} // namespace host
