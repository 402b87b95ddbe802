#pragma once
// The sprite recipe format: how a sprite is built from emoji and procedural shapes, layer by layer. The
// hosts' atlases rasterize recipes; which recipes exist is the game's table (allRecipes), which the game
// defines and links in.
#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

constexpr Rgba hex(uint32_t rgb, uint8_t a = 255) {
    return Rgba{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), a};
}

// What a sprite is for; the rasterizer only looks at the layers, the art sheet groups by kind.
enum class RecipeKind {
    Emoji,
    Icon,
    Panel,
    Button,
    Circle,
    Ring,
    Bar,
    Bubble,
    Background,
    Particle,
    Hand,
    Pixel
};

enum class Shape {
    RoundRect, // box with corner radius `radius`
    Ellipse,   // ellipse filling the box
    Ring,    // elliptic ring of thickness `radius`, optionally only the arc arcStart..arcEnd (degrees, 0 up)
    Polygon, // `points` (box-relative 0..1), corners rounded by `radius`
    Star,    // `count` points, inner radius ratio `inner`, rounded by `radius`
    Stripes, // vertical stripes of width `radius`, colours top and alt; scalloped bottom when `scallop`
    Tiles,   // square tiles of size `radius` with grout `gap`, checkered top / alt
    Planks,  // horizontal boards of height `radius`, shaded top / alt, seams every `gap` units
    Emoji,   // a colour emoji fitted into the box
    Recipe,  // another recipe of this table fitted into the box
};

// Colour changes applied to an emoji before it is placed.
enum class EmojiFilter {
    None,
    Tint,     // recolour toward `filterColor`, keeping the shading, by `filterAmount`
    Cooked,   // browned and a little darker
    Burnt,    // charred: near black with brown embers
    Golden,   // richer, warmer and brighter (upgraded food)
    Pale,     // washed out (raw, uncooked)
    Grey,     // desaturated and dimmed (locked, empty)
    HueShift, // hue turned by `filterAmount` degrees
    Recolor,  // pixels whose hue is near `filterHue` take the hue and saturation of `filterColor`
    Silhouette,
};

struct Point {
    float x = 0, y = 0;
};

struct Layer {
    Shape shape = Shape::RoundRect;
    float x = 0, y = 0, w = 0, h = 0; // box inside the sprite, in canvas units
    float radius = 0;
    Rgba top{}, bottom{}; // vertical gradient
    Rgba alt{};           // second colour of patterns
    Rgba border{0, 0, 0, 0};
    float borderWidth = 0;
    float rotation = 0; // degrees clockwise about the box centre
    bool flipX = false;
    float gloss = 0; // strength of the soft top highlight (0..1)
    Rgba shadow{0, 0, 0, 0};
    float shadowDx = 0, shadowDy = 0, shadowBlur = 0;
    Rgba glow{0, 0, 0, 0};
    float glowRadius = 0;
    Rgba outline{0, 0, 0, 0}; // drawn around the layer's silhouette (emoji and recipe layers)
    float outlineWidth = 0;
    float arcStart = 0, arcEnd = 360;
    int count = 5;
    float inner = 0.5f;
    float gap = 0;
    bool scallop = false;
    std::vector<Point> points;
    std::string emoji; // UTF-8 emoji sequence (Shape::Emoji) or recipe name (Shape::Recipe)
    EmojiFilter filter = EmojiFilter::None;
    Rgba filterColor{};
    float filterAmount = 1;
    float filterHue = 0;
    float opacity = 1;
    float soft = 0; // edge softness in canvas units (0: a crisp anti-aliased edge)
};

struct SpriteRecipe {
    std::string name;
    RecipeKind kind = RecipeKind::Emoji;
    float w = 0, h = 0; // native size in canvas units
    float slice = 0;    // nine-slice inset in canvas units; 0: the sprite stretches as a whole
    std::vector<Layer> layers;
};

// Defined by the game's sprite table: every sprite the game draws in a fixed order, and one of them by
// name (null when there is none).
const std::vector<SpriteRecipe>& allRecipes();
const SpriteRecipe* findRecipe(const std::string& name);

} // namespace art
