#pragma once
// What one frame draws: a flat list in back-to-front order, on the 1280 x 720 canvas (origin top left, y down).
// The core fills it; a host's renderer turns it into pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

constexpr float kCanvasWidth = 1280.0f;
constexpr float kCanvasHeight = 720.0f;

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static constexpr Color rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return Color{r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

enum class FillMethod { None, Horizontal, Vertical, Radial };

enum class TextAlign { Left, Center, Right };

struct DrawCommand {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    // Centre and size on the canvas after all transforms; rotation in degrees, clockwise.
    float x = 0, y = 0, w = 0, h = 0;
    float rotation = 0;
    bool flipX = false;
    // Sprite: a name of the sprite recipe table. Colour multiplies the sprite; colour.a is the final opacity.
    std::string sprite;
    Color color;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1 of the sprite shown
    int fillOrigin = 0;       // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 top, then clockwise.
    bool fillClockwise = true;
    // Text: drawn inside the box, wrapped at its width.
    std::string text;
    float fontSize = 24;
    float floorSize = 0; // the smallest size the text may shrink to in its box (0: the fit's own floor)
    bool bold = true;
    TextAlign align = TextAlign::Center;
    Color outlineColor = Color::rgba(0, 0, 0, 0);  // alpha 0: no outline
    float outlineWidth = 0;
};

using DrawList = std::vector<DrawCommand>;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(const DrawList& list) = 0;
};

} // namespace engine
