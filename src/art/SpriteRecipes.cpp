/*
 * Describes the game's pictures as data: named recipes made of stacked layers, with a size and a
 * slice margin. Small builder functions make layers, the add functions group them into recipes and
 * append these to one Table, and recipes can reuse others by name through ref. On first use,
 * index() runs the add functions once, with the product icons last because they look at the names
 * added before them, and builds a name lookup. The public functions at the end read from that
 * shared, constant index.
 */
#include "art/SpriteRecipes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace art {
namespace {

// One warm palette for the whole game.
namespace pal {
// The colours are constexpr, so hex is evaluated at compile time. Its optional second argument is
// the alpha, from 0 to 255; the two shadow colours share one brown and differ just in that value,
// 110 against 70.
constexpr Rgba cream = hex(0xFFF6E3);
constexpr Rgba creamDeep = hex(0xFBE3B8);
constexpr Rgba brown = hex(0x6B3A1E);
constexpr Rgba brownDark = hex(0x4A2612);
constexpr Rgba orange = hex(0xF59A23);
constexpr Rgba white = hex(0xFFFFFF);
constexpr Rgba shadow = hex(0x3A1A08, 110);
constexpr Rgba softShadow = hex(0x3A1A08, 70);
constexpr Rgba none = hex(0x000000, 0);
constexpr Rgba gold = hex(0xFFD54A);
constexpr Rgba goldDeep = hex(0xE89B12);
constexpr Rgba steel = hex(0xB9C3CC);
constexpr Rgba steelDark = hex(0x5E6A75);
} // namespace pal

// Chainable layer builder; converts to Layer.
struct L {
    // Holds the layer by value. The setters below change it in place and return the same builder,
    // so a chain edits one object, and a second call to the same setter replaces the earlier value
    // instead of adding to it.
    Layer l;
    L& border(Rgba c, float w) {
        l.border = c;
        l.borderWidth = w;
        return *this;
    }
    // The defaults give a shadow straight below the shape. Recipes leave free space at the bottom
    // of their canvas for it, so a larger dy or blur may need a smaller shape or a taller canvas.
    L& shadow(Rgba c = pal::shadow, float dx = 0, float dy = 4, float blur = 6) {
        l.shadow = c;
        l.shadowDx = dx;
        l.shadowDy = dy;
        l.shadowBlur = blur;
        return *this;
    }
    L& glow(Rgba c, float r) {
        l.glow = c;
        l.glowRadius = r;
        return *this;
    }
    L& gloss(float g) {
        l.gloss = g;
        return *this;
    }
    L& outline(Rgba c, float w) {
        l.outline = c;
        l.outlineWidth = w;
        return *this;
    }
    L& rot(float d) {
        l.rotation = d;
        return *this;
    }
    L& flip() {
        l.flipX = true;
        return *this;
    }
    // A layer has one filter slot. Calling this after recolor, or the other way round, replaces
    // the filter kind and its colour, so the two cannot be combined on one layer; wrap the first
    // result in its own recipe and use ref for that.
    L& filter(EmojiFilter f, Rgba c = {}, float amount = 1) {
        l.filter = f;
        l.filterColor = c;
        l.filterAmount = amount;
        return *this;
    }
    // Sets the hue to be replaced and the colour to put there. Unlike filter, it leaves
    // filterAmount as it was.
    L& recolor(float fromHue, Rgba to) {
        l.filter = EmojiFilter::Recolor;
        l.filterHue = fromHue;
        l.filterColor = to;
        return *this;
    }
    L& alpha(float o) {
        l.opacity = o;
        return *this;
    }
    L& soft(float s) {
        l.soft = s;
        return *this;
    }
    L& arc(float a0, float a1) {
        l.arcStart = a0;
        l.arcEnd = a1;
        return *this;
    }
    L& alt(Rgba c) {
        l.alt = c;
        return *this;
    }
    // This implicit conversion lets builders stand directly in a std::vector<Layer> list or a
    // push_back call. It copies the layer, so changing the builder afterwards does not affect what
    // was stored.
    operator Layer() const { return l; }
};

// The common base of the layer helpers below: it fills in kind, box and the two gradient colours
// and leaves the other fields at the defaults of Layer. Coordinates are in the units of the
// recipe's own canvas, with y growing downwards.
L shape(Shape s, float x, float y, float w, float h, Rgba top, Rgba bottom) {
    L b;
    b.l.shape = s;
    b.l.x = x;
    b.l.y = y;
    b.l.w = w;
    b.l.h = h;
    b.l.top = top;
    b.l.bottom = bottom;
    return b;
}
// The radius field means something different for each kind of shape. Here it is the corner radius;
// ring stores its thickness there, poly and star their corner rounding, stripes the stripe width,
// tiles the tile size and planks the board size.
L rrect(float x, float y, float w, float h, float r, Rgba top, Rgba bottom) {
    L b = shape(Shape::RoundRect, x, y, w, h, top, bottom);
    b.l.radius = r;
    return b;
}
L rrect(float x, float y, float w, float h, float r, Rgba c) {
    return rrect(x, y, w, h, r, c, c);
}
L ellipse(float x, float y, float w, float h, Rgba top, Rgba bottom) {
    return shape(Shape::Ellipse, x, y, w, h, top, bottom);
}
L ellipse(float x, float y, float w, float h, Rgba c) {
    return ellipse(x, y, w, h, c, c);
}
L ring(float x, float y, float w, float h, float thickness, Rgba top, Rgba bottom) {
    L b = shape(Shape::Ring, x, y, w, h, top, bottom);
    b.l.radius = thickness;
    return b;
}
// Points are fractions of the box, not canvas units. In icon_play the point {1, 0.5} in the box at
// 20, 12 with size 32 by 40 lands at 52, 32. The same outline can therefore be reused at another
// size by changing the box alone.
L poly(std::vector<Point> pts, float x, float y, float w, float h, Rgba top, Rgba bottom, float round = 0) {
    L b = shape(Shape::Polygon, x, y, w, h, top, bottom);
    b.l.points = std::move(pts);
    b.l.radius = round;
    return b;
}
// The points argument goes into count and inner into its own field as a ratio, so 0.5 makes a
// fuller star than the 0.28 used for the sparkle particle.
L star(float x, float y, float w, float h, int points, float inner, Rgba top, Rgba bottom, float round = 0) {
    L b = shape(Shape::Star, x, y, w, h, top, bottom);
    b.l.count = points;
    b.l.inner = inner;
    b.l.radius = round;
    return b;
}
L emoji(const char* e, float x, float y, float w, float h) {
    L b = shape(Shape::Emoji, x, y, w, h, pal::white, pal::white);
    b.l.emoji = e;
    return b;
}
// Places another recipe as one layer. The recipe's name travels in the emoji field, and
// Shape::Recipe tells the two uses apart. Nothing is looked up here, so a misspelt name is not
// noticed while the table is being built.
L ref(const std::string& name, float x, float y, float w, float h) {
    L b = shape(Shape::Recipe, x, y, w, h, pal::white, pal::white);
    b.l.emoji = name;
    return b;
}
L stripes(float x, float y, float w, float h, float width, Rgba a, Rgba b2, bool scallop) {
    L b = shape(Shape::Stripes, x, y, w, h, a, a);
    b.l.radius = width;
    b.l.alt = b2;
    b.l.scallop = scallop;
    return b;
}
// The call to shape sets both gradient colours to a, and then bottom is overwritten with the grout
// colour. Tiles therefore have no vertical gradient of their own; addKitchen lays translucent
// black over them for shading.
L tiles(float x, float y, float w, float h, float size, float gap, Rgba a, Rgba b2, Rgba grout) {
    L b = shape(Shape::Tiles, x, y, w, h, a, a);
    b.l.radius = size;
    b.l.gap = gap;
    b.l.alt = b2;
    b.l.bottom = grout;
    return b;
}
L planks(float x, float y, float w, float h, float board, float seam, Rgba a, Rgba b2) {
    L b = shape(Shape::Planks, x, y, w, h, a, a);
    b.l.radius = board;
    b.l.gap = seam;
    b.l.alt = b2;
    return b;
}

// The lower half of an ellipse closed by a straight top edge: the body of bowls and pots.
std::vector<Point> halfEllipse(int steps = 20) {
    std::vector<Point> pts;
    // The bound is inclusive, so 20 steps give 21 points. The angle runs from 0 to pi: the outline
    // starts at the right end {1, 0}, passes the lowest point {0.5, 1} and ends at the left end
    // {0, 0}. Closing the polygon from there draws the straight top.
    for (int i = 0; i <= steps; ++i) {
        float a = float(M_PI) * float(i) / float(steps);
        pts.push_back({0.5f + 0.5f * std::cos(a), std::sin(a)});
    }
    return pts;
}

// Blends each channel, alpha included: t of 0 gives a and t of 1 gives b. The subtraction is done
// in int, so going down works too; 200 towards 0 at 0.25 gives 150. Keep t between 0 and 1,
// because a result outside 0 to 255 would not fit the byte.
Rgba mix(Rgba a, Rgba b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
// Blends towards a black that has the colour's own alpha, so a translucent colour gets darker
// without getting more solid. An amount of 0 returns the colour unchanged.
Rgba darker(Rgba c, float t = 0.25f) {
    return mix(c, hex(0x000000, c.a), t);
}
Rgba lighter(Rgba c, float t = 0.3f) {
    return mix(c, hex(0xFFFFFF, c.a), t);
}

class Table {
  public:
    std::vector<SpriteRecipe> recipes;

    // Appends without checking for a name already in use; index() later decides which of two equal
    // names is found. Layers are listed from back to front. The slice is the margin for nine-slice
    // stretching, and recipes that are not meant to stretch leave it at 0.
    void add(const std::string& name, RecipeKind kind, float w, float h, std::vector<Layer> layers,
             float slice = 0) {
        recipes.push_back(SpriteRecipe{name, kind, w, h, slice, std::move(layers)});
    }
};

// ---------- UI ----------

void addPanels(Table& t) {
    t.add("pixel_white", RecipeKind::Pixel, 4, 4, {rrect(0, 0, 4, 4, 0, pal::white)});
    t.add("dim", RecipeKind::Pixel, 4, 4, {rrect(0, 0, 4, 4, 0, hex(0x1A0C04, 170))});
    // The slice must cover the whole rounded corner, or stretching would bend it. The outer frame
    // starts at 8 and has radius 40, so its corner ends at 48; the inner sheet's ends at 26 + 28 =
    // 54. Both fit within 56. Check these sums again when a radius or an inset changes.
    t.add("panel_dialog", RecipeKind::Panel, 560, 420,
          {rrect(8, 8, 544, 400, 40, pal::cream, pal::creamDeep)
               .border(hex(0xB8651F), 6)
               .shadow(pal::shadow, 0, 8, 10),
           rrect(26, 26, 508, 364, 28, hex(0xFFFDF6), hex(0xFFF0D2)).border(hex(0xF1C98A), 3)},
          56);
    t.add("panel_dark", RecipeKind::Panel, 400, 240,
          {rrect(6, 6, 388, 224, 30, hex(0x5A3119, 235), hex(0x3B1E0E, 235))
               .border(hex(0x8C5430), 4)
               .gloss(0.18f)
               .shadow(pal::softShadow, 0, 6, 8)},
          40);
    t.add("panel_hud", RecipeKind::Panel, 240, 64,
          {rrect(4, 4, 232, 52, 26, hex(0x7A4322, 230), hex(0x4E2813, 230))
               .border(hex(0xFFE2B0), 3)
               .gloss(0.25f)
               .shadow(pal::softShadow, 0, 3, 4)},
          30);
    t.add("panel_light", RecipeKind::Panel, 300, 200,
          {rrect(4, 4, 292, 188, 24, hex(0xFFFFFF), hex(0xFFF3DC))
               .border(hex(0xE9B77A), 3)
               .shadow(pal::softShadow, 0, 3, 4)},
          32);
    // The ribbon ends come first, so the banner covers where they join. On a width of 420 the left
    // end reaches 42 while the banner starts at 30, and the right end starts at 378 while the
    // banner stops at 390, which hides 12 units on either side. The slice of 0 marks a panel
    // without stretchable margins.
    t.add("panel_title", RecipeKind::Panel, 420, 90,
          {poly({{0, 0.2f}, {0.1f, 0.2f}, {0.1f, 0.8f}, {0, 0.8f}, {0.05f, 0.5f}}, 0, 22, 420, 68,
                hex(0xB5321E), hex(0x8A2212)),
           poly({{1, 0.2f}, {0.9f, 0.2f}, {0.9f, 0.8f}, {1, 0.8f}, {0.95f, 0.5f}}, 0, 22, 420, 68,
                hex(0xB5321E), hex(0x8A2212)),
           rrect(30, 8, 360, 66, 18, hex(0xF3613F), hex(0xD13C22))
               .border(hex(0x8A2212), 4)
               .gloss(0.35f)
               .shadow(pal::softShadow, 0, 4, 5)},
          0);
    t.add("panel_tooltip", RecipeKind::Panel, 260, 90,
          {rrect(4, 4, 252, 80, 20, hex(0xFFFFFF), hex(0xFFF5E4))
               .border(hex(0xD89A52), 3)
               .shadow(pal::softShadow, 0, 3, 4)},
          26);
    t.add("panel_slot", RecipeKind::Panel, 120, 120,
          {rrect(4, 4, 112, 112, 22, hex(0xF5DDB4), hex(0xEFCB95)).border(hex(0xC98B4A), 3)}, 28);
}

// One row of the colour table in addButtons. The name becomes the end of the recipe names, so
// "green" yields button_green and button_round_green.
struct ButtonColour {
    const char* name;
    Rgba top, bottom, rim;
};

void addButtons(Table& t) {
    const ButtonColour colours[] = {
        {"green", hex(0x8EE04A), hex(0x3FA322), hex(0x236B12)},
        {"orange", hex(0xFFC14A), hex(0xF07F12), hex(0xA34E05)},
        {"blue", hex(0x6FD0FF), hex(0x2A86E0), hex(0x17509A)},
        {"red", hex(0xFF8A6A), hex(0xDE3A25), hex(0x8E1C10)},
        {"purple", hex(0xD59AFF), hex(0x8A48DB), hex(0x552596)},
        {"grey", hex(0xD3D0CC), hex(0x9C9894), hex(0x66625E)},
    };
    for (const auto& c : colours) {
        std::string n = c.name;
        // A plate in the rim colour lies under the face and gives the button its thickness. The
        // plate runs down to 82 and the face to 74, so 8 units of rim show below it. The plate
        // carries the shadow, since the face would cast one onto its own edge.
        t.add("button_" + n, RecipeKind::Button, 240, 88,
              {rrect(4, 8, 232, 74, 37, c.rim).shadow(pal::shadow, 0, 4, 5),
               rrect(4, 4, 232, 70, 35, c.top, c.bottom).border(c.rim, 3).gloss(0.45f)},
              40);
        // The round version works the same way with a thinner edge: the plate ends at 92 and the
        // face at 88. It passes no slice, because stretching the middle of a disc would spoil its
        // shape.
        t.add("button_round_" + n, RecipeKind::Button, 96, 96,
              {ellipse(4, 8, 88, 84, c.rim).shadow(pal::shadow, 0, 4, 5),
               ellipse(4, 4, 88, 84, c.top, c.bottom).border(c.rim, 3).gloss(0.45f)});
    }
}

// A white glyph with a soft dark edge, for the round buttons.
L glyphStyle(L b) {
    // The argument was taken by value, so this styles a copy and the caller's builder stays as it
    // was. It can wrap a finished chain, such as a bar that already has its rotation.
    return b.shadow(hex(0x000000, 80), 0, 2, 2);
}

void addIcons(Table& t) {
    // Insets the emoji by 4 percent on each side to leave room for the shadow: at the default 72
    // it starts at 2.88 and is 66.24 wide. The lambda holds the table by reference and appends to
    // it directly.
    auto icon = [&](const std::string& name, const char* e, float size = 72) {
        t.add(name, RecipeKind::Icon, size, size,
              {emoji(e, size * 0.04f, size * 0.04f, size * 0.92f, size * 0.92f)
                   .shadow(pal::softShadow, 0, 2, 3)});
    };
    // Coin: embossed gold with a star, drawn so it stays crisp at HUD size.
    t.add("icon_coin", RecipeKind::Icon, 72, 72,
          {ellipse(4, 6, 64, 64, hex(0xC27A06)).shadow(pal::softShadow, 0, 2, 3),
           ellipse(4, 3, 64, 64, hex(0xFFE77A), hex(0xF5A915)).border(hex(0xB86C00), 3),
           ellipse(14, 13, 44, 44, hex(0xF7B52A), hex(0xFFD95A)).border(hex(0xE09410), 2),
           star(20, 18, 32, 32, 5, 0.48f, hex(0xFFF3B0), hex(0xFFC93A), 2).border(hex(0xD88A06), 2),
           ellipse(14, 8, 26, 14, hex(0xFFFFFF, 150), hex(0xFFFFFF, 0)).rot(-25)});
    // The game's own icon (menus, window, package): a spicy curry on a plate over a warm street-sign tile.
    t.add("app_icon", RecipeKind::Icon, 256, 256,
          {rrect(8, 12, 240, 236, 56, hex(0xFFB347), hex(0xE8531E))
               .border(hex(0x9C2E0E), 8)
               .gloss(0.35f)
               .shadow(pal::shadow, 0, 6, 8),
           ellipse(30, 150, 196, 70, hex(0x9C2E0E, 90)).soft(10),
           emoji("🍛", 28, 52, 196, 196).shadow(pal::softShadow, 0, 4, 5),
           emoji("🌶️", 146, 16, 88, 88).rot(20).shadow(pal::softShadow, 0, 3, 4)});
    icon("icon_gem", "💎");
    icon("icon_energy", "⚡");
    // The heart and star icons are also used by name in addParticles, as the coin is, so renaming
    // one of them means changing its particle as well.
    icon("icon_heart", "❤️");
    icon("icon_star", "⭐");
    // Nearly the same box as the filled star from the icon lambda, so swapping one for the other
    // does not make the star jump or change size.
    t.add("icon_star_empty", RecipeKind::Icon, 72, 72,
          {emoji("⭐", 3, 3, 66, 66).filter(EmojiFilter::Grey).shadow(pal::softShadow, 0, 2, 3)});
    icon("icon_key", "🔑");
    icon("icon_clock", "⏰");
    icon("icon_thumbs_up", "👍");
    icon("icon_home", "🏠");
    icon("icon_sound_on", "🔊");
    icon("icon_sound_off", "🔇");
    icon("icon_music_on", "🎵");
    // The strike bar's box is centred on the canvas: 6 + 60 / 2 and 31 + 10 / 2 both give 36. Keep
    // it centred when changing its size, or the slanted bar will sit off the note.
    t.add("icon_music_off", RecipeKind::Icon, 72, 72,
          {emoji("🎵", 3, 3, 66, 66).filter(EmojiFilter::Grey).shadow(pal::softShadow, 0, 2, 3),
           rrect(6, 31, 60, 10, 5, hex(0xE53323)).rot(45).border(pal::white, 2)});
    icon("icon_lock", "🔒");
    icon("icon_video", "🎬");
    icon("icon_cupcake", "🧁");
    icon("icon_candy", "🍬");
    icon("icon_gift", "🎁");
    icon("icon_trophy", "🏆");
    icon("icon_dish", "🍽️");
    icon("icon_customer", "🧑");
    icon("icon_settings", "⚙️");
    icon("icon_shop", "🛒");
    icon("icon_spin", "🎡");
    icon("icon_map", "🗺️");
    icon("icon_hourglass", "⏳");
    icon("icon_angry", "😠");
    icon("icon_happy", "😊");
    icon("icon_mail", "✉️");
    icon("icon_info", "ℹ️");
    icon("icon_fire", "🔥");
    icon("icon_bin", "🗑️");
    icon("icon_sparkle", "✨");
    icon("icon_upgrade", "⬆️");
    icon("icon_exclamation", "❗");
    icon("icon_chef", "🧑‍🍳");
    // Draws a prohibition sign over an emoji. The emoji gets a smaller box than in the icon
    // lambda, 56 instead of about 66, so that it stays inside the ring; the ring and the slanted
    // bar come after it to lie on top.
    auto banned = [&](const std::string& name, const char* e) {
        t.add(name, RecipeKind::Icon, 72, 72,
              {emoji(e, 8, 8, 56, 56).shadow(pal::softShadow, 0, 2, 3),
               ring(3, 3, 66, 66, 8, hex(0xF0422E), hex(0xC9261A)).border(pal::white, 2),
               rrect(6, 32, 60, 8, 3, hex(0xE2321F)).rot(-45)});
    };
    banned("icon_no_angry", "😠");
    banned("icon_no_burn", "🔥");
    banned("icon_no_bin", "🗑️");
    // The plus is two crossed bars centred on the green disc. The disc's centre is 42 + 14 = 56
    // across and 40 + 14 = 54 down, and both bars have that same centre. The extra customer icon
    // repeats these numbers, so move them together.
    t.add("icon_extra_time", RecipeKind::Icon, 72, 72,
          {emoji("⏱️", 3, 6, 60, 60).shadow(pal::softShadow, 0, 2, 3),
           ellipse(42, 40, 28, 28, hex(0x8EE04A), hex(0x3FA322)).border(pal::white, 2),
           rrect(49, 52, 14, 4, 2, pal::white), rrect(54, 47, 4, 14, 2, pal::white)});
    t.add("icon_extra_customer", RecipeKind::Icon, 72, 72,
          {emoji("🧑", 3, 6, 60, 60).shadow(pal::softShadow, 0, 2, 3),
           ellipse(42, 40, 28, 28, hex(0x8EE04A), hex(0x3FA322)).border(pal::white, 2),
           rrect(49, 52, 14, 4, 2, pal::white), rrect(54, 47, 4, 14, 2, pal::white)});
    icon("icon_second_chance", "💖");
    // The tick is a single six-point outline in fractions of its box. Its first point {0, 0.55}
    // lies at 18 across and 22 + 0.55 * 30 = 38.5 down; from there the outline goes over the top
    // of both arms and returns along the bottom tip.
    t.add("icon_check", RecipeKind::Icon, 72, 72,
          {ellipse(4, 4, 64, 64, hex(0x8EE04A), hex(0x3FA322))
               .border(pal::white, 4)
               .shadow(pal::softShadow, 0, 2, 3),
           poly({{0.0f, 0.55f}, {0.18f, 0.38f}, {0.4f, 0.6f}, {0.82f, 0.12f}, {1.0f, 0.3f}, {0.4f, 0.95f}},
                18, 22, 38, 30, pal::white, pal::white, 1.5f)});
    // Glyphs drawn white, meant to sit on the round buttons.
    t.add(
        "icon_pause", RecipeKind::Icon, 64, 64,
        {glyphStyle(rrect(16, 12, 12, 40, 5, pal::white)), glyphStyle(rrect(36, 12, 12, 40, 5, pal::white))});
    t.add("icon_play", RecipeKind::Icon, 64, 64,
          {glyphStyle(poly({{0, 0}, {1, 0.5f}, {0, 1}}, 20, 12, 32, 40, pal::white, pal::white, 4))});
    t.add("icon_next", RecipeKind::Icon, 64, 64,
          {glyphStyle(poly({{0, 0}, {1, 0.5f}, {0, 1}}, 10, 14, 24, 36, pal::white, pal::white, 3)),
           glyphStyle(poly({{0, 0}, {1, 0.5f}, {0, 1}}, 30, 14, 24, 36, pal::white, pal::white, 3))});
    // Two equal bars share the centre 32, 32 and are turned 45 degrees in opposite directions,
    // which makes the cross symmetrical. Each is rotated before glyphStyle adds the shadow.
    t.add("icon_close", RecipeKind::Icon, 64, 64,
          {glyphStyle(rrect(8, 26, 48, 12, 6, pal::white).rot(45)),
           glyphStyle(rrect(8, 26, 48, 12, 6, pal::white).rot(-45))});
    // The arc from 40 to 330 degrees leaves a gap of 70 degrees in the ring, and the arrowhead
    // near the top of the canvas fills it. Changing the arc means moving the arrowhead too.
    t.add("icon_retry", RecipeKind::Icon, 64, 64,
          {glyphStyle(ring(10, 10, 44, 44, 9, pal::white, pal::white).arc(40, 330)),
           glyphStyle(
               poly({{0, 0}, {1, 0.45f}, {0.1f, 1}}, 28, 2, 20, 22, pal::white, pal::white, 2).rot(20))});
    t.add(
        "icon_plus", RecipeKind::Icon, 64, 64,
        {glyphStyle(rrect(10, 26, 44, 12, 6, pal::white)), glyphStyle(rrect(26, 10, 12, 44, 6, pal::white))});
    t.add("icon_back", RecipeKind::Icon, 64, 64,
          {glyphStyle(poly({{1, 0}, {0, 0.5f}, {1, 1}}, 12, 12, 32, 40, pal::white, pal::white, 4))});

    // Boost badges: a coloured disc with the boost's emoji.
    struct Boost {
        const char* name;
        const char* e;
        Rgba top, bottom;
    };
    const Boost boosts[] = {
        {"boost_no_angry", "😇", hex(0x8FD6FF), hex(0x2E8AD8)},
        {"boost_no_burn", "🧯", hex(0xFF9C7A), hex(0xD9432B)},
        {"boost_instant_cook", "⚡", hex(0xFFE17A), hex(0xF29A12)},
        {"boost_double_coins", "💰", hex(0xB7F07A), hex(0x4EA82A)},
        {"boost_auto_serve", "🛎️", hex(0xE1B0FF), hex(0x8C4FD8)},
    };
    // Badges share one disc, border and shadow and differ in colours and emoji. The locked badge
    // below repeats the same disc in grey, so a boost keeps its outline when it is locked or
    // unlocked.
    for (const auto& b : boosts) {
        t.add(b.name, RecipeKind::Icon, 96, 96,
              {ellipse(4, 4, 88, 88, b.top, b.bottom)
                   .border(pal::white, 5)
                   .gloss(0.4f)
                   .shadow(pal::shadow, 0, 4, 5),
               emoji(b.e, 18, 16, 60, 60).shadow(hex(0x000000, 70), 0, 2, 2)});
    }
    t.add("boost_locked", RecipeKind::Icon, 96, 96,
          {ellipse(4, 4, 88, 88, hex(0xC9C4BE), hex(0x8E8983))
               .border(pal::white, 5)
               .gloss(0.3f)
               .shadow(pal::shadow, 0, 4, 5),
           emoji("🔒", 22, 20, 52, 52)});
    t.add("badge_count", RecipeKind::Icon, 40, 40,
          {ellipse(2, 2, 36, 36, hex(0xFF6B4A), hex(0xD62F1C))
               .border(pal::white, 3)
               .shadow(pal::softShadow, 0, 2, 2)});
    t.add("badge_recommended", RecipeKind::Icon, 48, 48,
          {star(2, 2, 44, 44, 5, 0.5f, hex(0xFFE66B), hex(0xF3A313), 2)
               .border(hex(0xB86C00), 2)
               .shadow(pal::softShadow, 0, 2, 2)});
}

// The daily wheel, its pointer, the cup-cake oven and the opened gift box.
void addRewards(Table& t) {
    // The position in this list is the wedge number used by the loop below, which reads eight
    // entries. Reordering the colours moves them to other prizes, and a shorter list would be read
    // past its end.
    const Rgba wedges[] = {hex(0xFF6B6B), hex(0xFFD166), hex(0x4ECDC4), hex(0xA78BFA),
                           hex(0xFF9F43), hex(0x6BCB77), hex(0x4D96FF), hex(0xF472B6)};
    std::vector<Layer> wheel = {ellipse(6, 10, 468, 468, hex(0x3A1E0E, 90)).soft(6),
                                ellipse(4, 4, 472, 472, hex(0xFFD66B), hex(0xD9901E)).border(hex(0x8C4A12), 4)};
    // Wedge i is centred on i * 45 degrees counter-clockwise from the top, where the wheel's prize i sits.
    const float kPi = float(M_PI);
    for (int i = 0; i < 8; ++i) {
        std::vector<Point> pts = {{0.5f, 0.5f}};
        for (int k = 0; k <= 8; ++k) {
            // For wedge 0 the angle runs from -22.5 to 22.5 degrees in eight steps of 5.625. For
            // wedge 1 it runs from -67.5 to -22.5, so that wedge lies to the left of the top. The
            // minus in front of i is what makes the order counter-clockwise.
            const float a = (-float(i) * 45 - 22.5f + float(k) * 45 / 8) * kPi / 180;
            // Using sine for x and minus cosine for y puts angle 0 at the top, because y grows
            // downwards. Together with the hub point already in the list, these points close into
            // a pie slice in fractions of the box.
            pts.push_back({0.5f + 0.5f * std::sin(a), 0.5f - 0.5f * std::cos(a)});
        }
        // Every wedge uses the same box, the full circle from 26 to 454, so the fractions refer to
        // one common centre at 240, 240. A box fitted to the single wedge would shift and stretch
        // it.
        wheel.push_back(poly(pts, 26, 26, 428, 428, wedges[i], darker(wedges[i], 0.15f)));
    }
    wheel.push_back(ring(26, 26, 428, 428, 5, hex(0xFFF4D6), hex(0xFFF4D6)));
    // Sixteen bulbs stand 22.5 degrees apart, half a wedge. Their centres are 226 units from the
    // middle; with a radius of 7 they cover 219 to 233, which is inside the gold band between the
    // wedges' edge at 214 and the disc's edge at 236.
    for (int i = 0; i < 16; ++i) {
        const float a = float(i) * 22.5f * kPi / 180;
        const float x = 240 + 226 * std::sin(a), y = 240 - 226 * std::cos(a);
        wheel.push_back(ellipse(x - 7, y - 7, 14, 14, hex(0xFFFBE8), hex(0xFFE07A)).glow(hex(0xFFF1A8, 160), 4));
    }
    // Added last and centred on 240, 240, so the hub covers the point where the wedge tips meet.
    wheel.push_back(ellipse(200, 200, 80, 80, hex(0xFFE9A8), hex(0xE0A030)).border(hex(0x8C4A12), 4).gloss(0.5f));
    t.add("spin_wheel", RecipeKind::Circle, 480, 480, wheel);
    t.add("spin_pointer", RecipeKind::Icon, 80, 96,
          {poly({{0, 0}, {1, 0}, {0.5f, 1}}, 8, 8, 64, 80, hex(0xFF5A5A), hex(0xC81E1E), 8)
               .border(hex(0xFFF4D6), 4)
               .shadow(pal::softShadow, 0, 4, 4)});
    // The order matters: the chimney is behind the body, the window is cut over the body, and the
    // warm glow lies in the window behind the cupcake, so that the cake seems to stand in the
    // light.
    t.add("cupcake_oven", RecipeKind::Icon, 200, 200,
          {rrect(20, 150, 160, 30, 10, hex(0x3A1E0E, 70)).soft(6),
           rrect(120, 8, 34, 50, 6, hex(0xB5652E), hex(0x7A3E18)),
           rrect(14, 40, 172, 140, 26, hex(0xFF9EC7), hex(0xE0528F)).border(hex(0x9C2A5E), 4).gloss(0.4f),
           rrect(40, 70, 120, 84, 18, hex(0x5A2A14), hex(0x2E140A)).border(hex(0xFFD6E8), 4),
           ellipse(52, 80, 96, 64, hex(0xFFB347, 120), hex(0xFF7A00, 60)).soft(8),
           emoji("🧁", 68, 72, 64, 64)});
    // Builds on the open oven by name, so a change to cupcake_oven also shows here. Only the badge
    // disc and the padlock belong to this recipe.
    t.add("cupcake_oven_locked", RecipeKind::Icon, 200, 200,
          {ref("cupcake_oven", 0, 0, 200, 200), ellipse(126, 120, 70, 70, hex(0xFFF4D6), hex(0xE8D2A8)).border(hex(0x8C5430), 3),
           emoji("🔒", 136, 128, 50, 50)});
    t.add("gift_open", RecipeKind::Icon, 120, 120, {emoji("🎁", 14, 24, 92, 92), emoji("✨", 0, 0, 56, 56),
                                                    emoji("🎉", 64, 0, 56, 56)});
}

void addGauges(Table& t) {
    // The timer rings, their track and the ring inside timer_back share the same box and
    // thickness, 4, 4, 88, 88 and 14. This lets one be laid over another without an edge showing,
    // so change these numbers in all of them at once.
    t.add("ring_timer", RecipeKind::Ring, 96, 96, {ring(4, 4, 88, 88, 14, pal::white, hex(0xF1F1F1))});
    t.add("ring_track", RecipeKind::Ring, 96, 96,
          {ring(4, 4, 88, 88, 14, hex(0x3A1E0E, 120), hex(0x3A1E0E, 150))});
    t.add("ring_timer_green", RecipeKind::Ring, 96, 96,
          {ring(4, 4, 88, 88, 14, hex(0x9BEA55), hex(0x3EAA24))});
    t.add("ring_timer_red", RecipeKind::Ring, 96, 96, {ring(4, 4, 88, 88, 14, hex(0xFF8A5C), hex(0xD9301C))});
    t.add("ring_combo", RecipeKind::Ring, 120, 120, {ring(4, 4, 112, 112, 14, hex(0xFFE066), hex(0xF59A23))});
    t.add("timer_back", RecipeKind::Circle, 96, 96,
          {ellipse(4, 4, 88, 88, hex(0xFFFFFF), hex(0xEDE3D4))
               .border(hex(0x8C5430), 3)
               .shadow(pal::softShadow, 0, 3, 4),
           ring(4, 4, 88, 88, 14, hex(0x3A1E0E, 60), hex(0x3A1E0E, 90))});
    t.add("timer_icon_cook", RecipeKind::Icon, 48, 48, {emoji("🔥", 4, 4, 40, 40)});
    t.add("timer_icon_burn", RecipeKind::Icon, 48, 48, {emoji("⚠️", 4, 4, 40, 40)});
    t.add("combo_back", RecipeKind::Circle, 120, 120,
          {ellipse(4, 4, 112, 112, hex(0x7A4322), hex(0x4E2813))
               .border(hex(0xFFE2B0), 4)
               .gloss(0.25f)
               .shadow(pal::softShadow, 0, 3, 4)});
    // The lit and the unlit lamp use the same disc on the same canvas. The space of 5 units around
    // it is needed for the glow of the lit one and kept for the unlit one so that switching does
    // not move the lamp.
    t.add("combo_lamp_on", RecipeKind::Circle, 32, 32,
          {ellipse(5, 5, 22, 22, hex(0xFFF6A8), hex(0xFFB81F))
               .border(hex(0xC97A00), 2)
               .glow(hex(0xFFD84A, 200), 5)});
    t.add("combo_lamp_off", RecipeKind::Circle, 32, 32,
          {ellipse(5, 5, 22, 22, hex(0x8C7A6A), hex(0x5E4E40)).border(hex(0x3F3026), 2)});

    // The track and the fills share a canvas of 240 by 32. The track covers 2 to 238 and a fill 5
    // to 235, which leaves 3 units on each side, the width of the track's border. A fill laid at
    // the same place therefore sits just inside the border.
    t.add("bar_track", RecipeKind::Bar, 240, 32,
          {rrect(2, 2, 236, 28, 14, hex(0x3A1E0E, 200), hex(0x5A3119, 200))
               .border(hex(0xFFF1D6), 3)
               .shadow(pal::softShadow, 0, 2, 3)},
          16);
    struct Fill {
        const char* name;
        Rgba top, bottom;
    };
    const Fill fills[] = {
        {"bar_fill_green", hex(0xA6F06A), hex(0x3FA322)},  {"bar_fill_yellow", hex(0xFFF07A), hex(0xF2B10F)},
        {"bar_fill_red", hex(0xFF9A7A), hex(0xD9301C)},    {"bar_fill_blue", hex(0x8FE0FF), hex(0x2A86E0)},
        {"bar_fill_orange", hex(0xFFCD6A), hex(0xF07F12)}, {"bar_fill_purple", hex(0xDDB0FF), hex(0x8A48DB)}};
    for (const auto& f : fills)
        t.add(f.name, RecipeKind::Bar, 240, 32, {rrect(5, 5, 230, 22, 11, f.top, f.bottom).gloss(0.5f)}, 14);

    // The tail is drawn twice. The larger one comes before the body and gives the outer shape and
    // shadow; the smaller one comes after it and starts at 108, above the body's lower edge at
    // 116, so it paints over the border there and body and tail look like one piece.
    t.add("bubble_order", RecipeKind::Bubble, 200, 150,
          {poly({{0.12f, 0}, {0.5f, 0}, {0, 1}}, 26, 104, 44, 42, pal::white, hex(0xF4F0EA), 3)
               .shadow(pal::softShadow, 0, 3, 4),
           rrect(4, 4, 192, 112, 28, pal::white, hex(0xF6F1EA))
               .border(hex(0xD9C2A4), 3)
               .shadow(pal::softShadow, 0, 3, 4),
           poly({{0.12f, 0}, {0.5f, 0}, {0, 1}}, 28, 108, 38, 34, pal::white, hex(0xF4F0EA), 2)});
    // The mirror image of the bubble above: a fraction x becomes 1 - x, so 0.12 turns into 0.88,
    // and a box from 26 to 70 becomes one from 130 to 174 on the 200 wide canvas. Changes to one
    // tail need the same mirroring in the other.
    t.add("bubble_order_right", RecipeKind::Bubble, 200, 150,
          {poly({{0.5f, 0}, {0.88f, 0}, {1, 1}}, 130, 104, 44, 42, pal::white, hex(0xF4F0EA), 3)
               .shadow(pal::softShadow, 0, 3, 4),
           rrect(4, 4, 192, 112, 28, pal::white, hex(0xF6F1EA))
               .border(hex(0xD9C2A4), 3)
               .shadow(pal::softShadow, 0, 3, 4),
           poly({{0.5f, 0}, {0.88f, 0}, {1, 1}}, 134, 108, 38, 34, pal::white, hex(0xF4F0EA), 2)});
    // The order bubble in two parts, so it stretches to any number of dishes without bending its corners:
    // a nine-sliced body and a tail under its middle (drawn over the body's bottom edge).
    t.add("bubble_order_body", RecipeKind::Bubble, 200, 110,
          {rrect(4, 4, 192, 100, 24, pal::white, hex(0xF6F1EA))
               .border(hex(0xD9C2A4), 3)
               .shadow(pal::softShadow, 0, 3, 4)},
          30);
    // Three layers make the tail join the body: a triangle in the border colour, a plain strip in
    // the body's lower colour that hides the body's border, and a smaller triangle that leaves the
    // first one visible as an outline. The strip has to match the bottom colour of
    // bubble_order_body.
    t.add("bubble_order_tail", RecipeKind::Bubble, 40, 36,
          {poly({{0, 0}, {1, 0}, {0.5f, 1}}, 2, 12, 36, 24, hex(0xD9C2A4), hex(0xD9C2A4), 3)
               .shadow(pal::softShadow, 0, 3, 4),
           rrect(5, 0, 30, 16, 0, hex(0xF6F1EA)),
           poly({{0, 0}, {1, 0}, {0.5f, 1}}, 6, 14, 28, 18, hex(0xF4F0EA), hex(0xF4F0EA), 2)});
    t.add("bubble_speech", RecipeKind::Bubble, 160, 100,
          {rrect(4, 4, 152, 70, 30, pal::white, hex(0xF6F1EA))
               .border(hex(0xD9C2A4), 3)
               .shadow(pal::softShadow, 0, 3, 4),
           poly({{0, 0}, {1, 0}, {0.2f, 1}}, 60, 70, 30, 26, pal::white, hex(0xF6F1EA), 2)});
    t.add("bubble_order_slot", RecipeKind::Bubble, 84, 84,
          {rrect(4, 4, 76, 76, 18, hex(0xFFF7EA), hex(0xF6E7D0)).border(hex(0xE8D2B0), 2)});

    t.add("star_big", RecipeKind::Icon, 128, 128,
          {star(6, 6, 116, 116, 5, 0.5f, hex(0xFFF08A), hex(0xF5A915), 8)
               .border(hex(0xC27406), 5)
               .gloss(0.45f)
               .shadow(pal::shadow, 0, 5, 6)});
    // Same star box, point count, inner ratio and border width as star_big, so a filled star laid
    // over an empty one covers it exactly. What differs is the colours, the gloss and the shadow.
    t.add("star_big_empty", RecipeKind::Icon, 128, 128,
          {star(6, 6, 116, 116, 5, 0.5f, hex(0x8C7864), hex(0x6A5746), 8)
               .border(hex(0x4A3A2C), 5)
               .shadow(pal::softShadow, 0, 4, 5)});
    t.add("tutorial_hand", RecipeKind::Hand, 110, 110,
          {emoji("👆", 10, 8, 90, 90).outline(pal::white, 5).shadow(pal::shadow, 3, 6, 6)});
    // Seven points trace the arrow clockwise from the top left of its shaft. The shaft covers 0.3
    // to 0.7 of the width down to half the height; there the outline widens to the full box and
    // runs to the tip at {0.5, 1}, so the arrow points down.
    t.add("tutorial_arrow", RecipeKind::Hand, 80, 100,
          {poly({{0.3f, 0}, {0.7f, 0}, {0.7f, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}, {0.3f, 0.5f}}, 6, 6, 68,
                88, hex(0xFFE066), hex(0xF59A23), 4)
               .border(pal::white, 4)
               .shadow(pal::shadow, 0, 4, 5)});
    // A plain disc with a large soft value of 30 and partly transparent colours, so its edge fades
    // out instead of showing a rim.
    t.add("spotlight", RecipeKind::Circle, 160, 160,
          {ellipse(10, 10, 140, 140, hex(0xFFF6C0, 120), hex(0xFFE08A, 120)).soft(30)});

    t.add("map_node", RecipeKind::Button, 96, 96,
          {ellipse(4, 8, 88, 84, hex(0xA34E05)).shadow(pal::shadow, 0, 4, 5),
           ellipse(4, 4, 88, 84, hex(0xFFC14A), hex(0xF07F12)).border(hex(0xFFFFFF), 4).gloss(0.45f)});
    // Shares its rim and face discs with the other two map nodes and changes the colours, so a
    // node keeps its size when its state changes.
    t.add("map_node_locked", RecipeKind::Button, 96, 96,
          {ellipse(4, 8, 88, 84, hex(0x66625E)).shadow(pal::shadow, 0, 4, 5),
           ellipse(4, 4, 88, 84, hex(0xD3D0CC), hex(0x9C9894)).border(hex(0xFFFFFF), 4).gloss(0.3f),
           emoji("🔒", 30, 26, 36, 36)});
    t.add("map_node_done", RecipeKind::Button, 96, 96,
          {ellipse(4, 8, 88, 84, hex(0x236B12)).shadow(pal::shadow, 0, 4, 5),
           ellipse(4, 4, 88, 84, hex(0x8EE04A), hex(0x3FA322)).border(hex(0xFFFFFF), 4).gloss(0.45f)});
    t.add("map_path_dot", RecipeKind::Circle, 24, 24,
          {ellipse(3, 3, 18, 18, hex(0xFFF6E3), hex(0xF1D6A8)).shadow(pal::softShadow, 0, 2, 2)});
}

// ---------- people ----------

struct Person {
    // One row per customer. The tone is a piece of an emoji sequence and not a picture by itself;
    // addCustomers places it between the gesture and the gender sign.
    const char* tone; // skin-tone modifier
    bool woman;
    Rgba shirt;
    Rgba trousers;
};

void addCustomers(Table& t) {
    // The array has kCustomerCount elements whatever is listed here. Raising that constant without
    // adding rows would leave a null tone, which must not be appended to a std::string below; more
    // rows than the constant do not compile.
    const Person people[kCustomerCount] = {
        {"🏽", true, hex(0xF2644A), hex(0x3E4A6B)}, {"🏻", false, hex(0x3F8FE0), hex(0x4B3A2E)},
        {"🏿", true, hex(0xF7C531), hex(0x5A3A7A)}, {"🏾", false, hex(0x4FB848), hex(0x2F3E52)},
        {"🏼", true, hex(0xF57FB2), hex(0x35506B)}, {"🏽", false, hex(0xF28A1E), hex(0x3A3A44)},
        {"🏻", true, hex(0x2FB8A8), hex(0x6B3A2E)}, {"🏿", false, hex(0x9A5BE0), hex(0x2E3440)},
    };
    for (int i = 0; i < kCustomerCount; ++i) {
        const Person& p = people[i];
        std::string n = "customer_" + std::to_string(i);
        // The joiner U+200D, the female or male sign and the variation selector U+FE0F. Unicode
        // wants them after the base emoji and its skin tone, which is the order withSeq uses; in
        // another order the parts would be separate characters instead of one person.
        std::string g = p.woman ? "\u200D\u2640\uFE0F" : "\u200D\u2642\uFE0F";
        // The same person in three gestures; their shirt colour is swapped for this customer's.
        float shirtHue = p.woman ? 262.0f : 172.0f;
        // emoji takes a C string, but the sequence is put together at run time. The layer is
        // therefore created with an empty text and the joined string is assigned afterwards, which
        // lets the layer own it. Returning a Layer and not a builder means that the styling is
        // finished here.
        auto withSeq = [&](const char* base) {
            Layer l = emoji("", 4, 4, 152, 152).recolor(shirtHue, p.shirt).shadow(pal::softShadow, 0, 3, 4);
            l.emoji = std::string(base) + p.tone + g;
            return l;
        };
        t.add(n + "_waiting", RecipeKind::Emoji, 160, 160, {withSeq("💁")});
        // The mood marks are separate layers over the person, so they keep their own colours and
        // are not touched by the shirt recolouring.
        t.add(n + "_happy", RecipeKind::Emoji, 160, 160,
              {withSeq("🙋"), emoji("💛", 118, 10, 34, 34).rot(15), emoji("✨", 6, 20, 30, 30)});
        Layer angry = withSeq("🙎");
        t.add(n + "_angry", RecipeKind::Emoji, 160, 160, {angry, emoji("💢", 112, 4, 40, 40)});
        // The shirt is the last layer because it must cover the top of the trousers: it reaches
        // down to 116, while the legs start at 96. The legs go down to 184 and end inside the
        // shoes, which start at 176.
        t.add(n + "_body", RecipeKind::Emoji, 160, 200,
              {ellipse(30, 176, 100, 20, hex(0x000000, 60)).soft(6),
               rrect(48, 96, 64, 88, 20, darker(p.trousers, 0.0f), darker(p.trousers, 0.25f)),
               rrect(44, 176, 32, 14, 7, hex(0x3A2A20)), rrect(84, 176, 32, 14, 7, hex(0x3A2A20)),
               rrect(18, 0, 124, 116, 44, lighter(p.shirt, 0.1f), darker(p.shirt, 0.15f)).gloss(0.2f)});
        // Joins the body and the waiting pose into a full figure. The body starts at 100 and the
        // gesture picture ends at 160, so they overlap by 60 units; the pose comes second and
        // hides the body's upper edge. The height of 300 is the body's offset of 100 plus its 200.
        t.add(n, RecipeKind::Emoji, 160, 300,
              {ref(n + "_body", 0, 100, 160, 200), ref(n + "_waiting", 0, 0, 160, 160)});
    }
}

// ---------- food ----------

// A plate seen from slightly above: rim, well and a soft shadow.
std::vector<Layer> plateLayers(float w, float h, Rgba rimTop, Rgba rimBottom, Rgba well, Rgba line) {
    // Sizes are shares of w and h, so plates of other proportions keep the look. On 180 by 120 the
    // well starts at 30.6, 24 and measures 118.8 by 67.2. The fixed margin of a few units around
    // the rim leaves room for the shadow. The last ellipse is a highlight fading to transparent.
    return {ellipse(4, 6, w - 8, h - 10, rimTop, rimBottom)
                .border(darker(rimBottom, 0.2f), 2)
                .shadow(pal::shadow, 0, 5, 6),
            ring(w * 0.08f, h * 0.1f, w * 0.84f, h * 0.76f, 3, line, line),
            ellipse(w * 0.17f, h * 0.2f, w * 0.66f, h * 0.56f, darker(well, 0.06f), well),
            ellipse(w * 0.22f, h * 0.12f, w * 0.3f, h * 0.14f, hex(0xFFFFFF, 120), hex(0xFFFFFF, 0)).rot(-8)};
}

// A small bowl holding something of colour `fill`, with a glossy surface.
std::vector<Layer> bowlLayers(float w, float h, Rgba bowlTop, Rgba bowlBottom, Rgba fill) {
    // The body is a half ellipse with a straight top at 0.32 of the height. The opening runs from
    // 0.16 to 0.48, so its middle is at the same 0.32 and it hides the straight edge along its
    // widest line. The filling is centred there too; move all three together. Callers push food
    // after these layers, so it lies above the rim.
    return {poly(halfEllipse(), 4, h * 0.32f, w - 8, h * 0.62f, bowlTop, bowlBottom)
                .border(darker(bowlBottom, 0.25f), 2)
                .shadow(pal::shadow, 0, 4, 5),
            ellipse(4, h * 0.16f, w - 8, h * 0.32f, lighter(bowlTop, 0.3f), bowlTop)
                .border(darker(bowlBottom, 0.2f), 2),
            ellipse(w * 0.1f, h * 0.2f, w * 0.8f, h * 0.24f, lighter(fill, 0.15f), darker(fill, 0.1f)),
            ellipse(w * 0.22f, h * 0.22f, w * 0.3f, h * 0.07f, hex(0xFFFFFF, 150), hex(0xFFFFFF, 40))};
}

// A glossy puddle of sauce, as it lies on a plate.
std::vector<Layer> puddleLayers(float w, float h, Rgba c) {
    // Overlapping blobs form one irregular puddle. The first blob alone has a shadow, because a
    // shadow on the later ones would fall onto the sauce itself.
    return {ellipse(w * 0.06f, h * 0.2f, w * 0.62f, h * 0.6f, lighter(c, 0.1f), darker(c, 0.15f))
                .shadow(hex(0x000000, 50), 0, 2, 2),
            ellipse(w * 0.38f, h * 0.3f, w * 0.56f, h * 0.5f, lighter(c, 0.1f), darker(c, 0.15f)),
            ellipse(w * 0.7f, h * 0.12f, w * 0.2f, h * 0.2f, lighter(c, 0.1f), darker(c, 0.1f)),
            ellipse(w * 0.2f, h * 0.3f, w * 0.3f, h * 0.12f, hex(0xFFFFFF, 140), hex(0xFFFFFF, 20)),
            ellipse(w * 0.55f, h * 0.38f, w * 0.16f, h * 0.08f, hex(0xFFFFFF, 110), hex(0xFFFFFF, 20))};
}

// Vertical positions and heights are derived from the width as well, so the puffs fit square
// canvases such as the cooking items. They sit in the upper part and are meant to be pushed after
// the food.
std::vector<Layer> smokeLayers(float w) {
    return {ellipse(w * 0.24f, w * 0.02f, w * 0.3f, w * 0.26f, hex(0x5E5A56, 150)).soft(w * 0.08f),
            ellipse(w * 0.44f, w * 0.08f, w * 0.26f, w * 0.22f, hex(0x7A7570, 140)).soft(w * 0.08f),
            ellipse(w * 0.6f, w * 0.0f, w * 0.2f, w * 0.18f, hex(0x8A8580, 120)).soft(w * 0.06f)};
}

// The two upgrade looks of a recipe already in the table: level 1 gets a warmer finish and a garnish,
// level 2 a golden finish, a glow and sparkles. No garnish where it would not sit well (a liquid, a pitcher).
void addUpgradesOf(Table& t, const std::string& name, float w, float h, const char* garnish = "🌿") {
    // The smaller side sets the size of garnish and sparkles, so they stay square and in scale on
    // tall or wide recipes. For a 90 by 110 glass s is 90, and the garnish is 32.4 wide and starts
    // at 90 - 37.8 = 52.2.
    float s = std::min(w, h);
    // Both levels refer to the base recipe by name instead of copying its layers, so later changes
    // to the base reach them too. Pass the base's own width and height, since the reference fills
    // the whole w by h box. Level 1 is 0.4 golden and level 2 fully golden.
    std::vector<Layer> up1{ref(name, 0, 0, w, h).filter(EmojiFilter::Golden, {}, 0.4f)};
    std::vector<Layer> up2{ref(name, 0, 0, w, h).filter(EmojiFilter::Golden, {}, 1).glow(hex(0xFFD23F, 200), s * 0.08f)};
    // A null garnish means none. Leaving the argument out is different: the default leaf is then
    // added, so liquids and holders have to pass nullptr.
    if (garnish) {
        up1.push_back(emoji(garnish, w - s * 0.42f, h * 0.02f, s * 0.36f, s * 0.36f).rot(20));
        up2.push_back(emoji(garnish, w - s * 0.42f, h * 0.02f, s * 0.36f, s * 0.36f).rot(20));
    }
    // The four-pointed sparkles go to level 2 alone and come after the garnish, one at the upper
    // left and a smaller one at the lower right.
    up2.push_back(star(s * 0.04f, h * 0.08f, s * 0.22f, s * 0.22f, 4, 0.35f, hex(0xFFFFFF), hex(0xFFF2A0))
                      .glow(hex(0xFFE066, 200), 3));
    up2.push_back(star(w * 0.62f, h * 0.66f, s * 0.16f, s * 0.16f, 4, 0.35f, hex(0xFFFFFF), hex(0xFFF2A0))
                      .glow(hex(0xFFE066, 200), 3));
    // The endings _up1 and _up2 are a naming rule shared with kTrims and with addProducts, which
    // searches for exactly these names. A different ending here would send the product icons to
    // their fallback look.
    t.add(name + "_up1", RecipeKind::Emoji, w, h, up1);
    t.add(name + "_up2", RecipeKind::Emoji, w, h, up2);
}

// A base look plus its two upgrade levels.
void addWithUpgrades(Table& t, const std::string& name, float w, float h, std::vector<Layer> base,
                     const char* garnish = "🌿") {
    // Stores the base under its plain name first and then the two recipes that refer to it, three
    // recipes per call. The garnish is passed on unchanged, so nullptr works here as well.
    t.add(name, RecipeKind::Emoji, w, h, base);
    addUpgradesOf(t, name, w, h, garnish);
}

// How an emoji is coloured in one state. The defaults mean no filter, so an empty pair of braces
// in a call leaves the emoji in its natural colours, as for raw steak or cooked pasta.
struct CookLook {
    EmojiFilter filter = EmojiFilter::None;
    Rgba color{};
    float amount = 1;
};

// A cooking item: raw, cooked, burnt and plated looks, each at three upgrade levels.
void addCookingItem(Table& t, const std::string& item, const char* e, float size, CookLook raw,
                    CookLook cooked, bool grillMarks, const char* garnish, float plateTilt = -10) {
    // "@name" cooks another recipe of the table instead of an emoji.
    auto art = [&](float x, float y, float w, float h) {
        return e[0] == '@' ? ref(e + 1, x, y, w, h) : emoji(e, x, y, w, h);
    };
    // Shared by the raw, cooked and plated looks, so they differ in filter and tilt but not in
    // place or size. At size 110 the picture starts at 6.6, 8.8 and is 96.8 wide. Taking .l at the
    // end makes the lambda return a finished Layer.
    auto body = [&](const CookLook& look, float rotation) {
        return art(size * 0.06f, size * 0.08f, size * 0.88f, size * 0.88f)
            .filter(look.filter, look.color, look.amount)
            .rot(rotation)
            .shadow(pal::softShadow, 0, 3, 4)
            .l;
    };
    // Adds three translucent bars at 0.30, 0.44 and 0.58 of the width, or nothing for food without
    // grill marks. The dish's tilt is added to the bars' own 35 degrees, so on a steak plated at
    // -10 they lean 25 and seem to turn with the meat.
    auto marks = [&](std::vector<Layer>& v, float rotation) {
        if (!grillMarks) return;
        for (int i = 0; i < 3; ++i)
            v.push_back(rrect(size * (0.3f + 0.14f * i), size * 0.34f, size * 0.06f, size * 0.34f,
                              size * 0.03f, hex(0x3A1A08, 150))
                            .rot(35 + rotation));
    };
    // The garnish here appears at the upgrade levels alone, because the base look holds just the
    // layers given. In all, an item gets four looks of three recipes each, for example steak_raw,
    // steak_raw_up1 and steak_raw_up2.
    addWithUpgrades(t, item + "_raw", size, size, {body(raw, 0)}, garnish);
    std::vector<Layer> cookedLayers{body(cooked, 0)};
    marks(cookedLayers, 0);
    addWithUpgrades(t, item + "_cooked", size, size, cookedLayers, garnish);
    // Does not use body: the burnt picture sits a little lower, at 0.12 instead of 0.08, and is
    // slightly flatter, which leaves space for the smoke. The look is the same however the item
    // was coloured when cooked.
    std::vector<Layer> burnt{art(size * 0.06f, size * 0.12f, size * 0.88f, size * 0.84f)
                                 .filter(EmojiFilter::Burnt)
                                 .shadow(pal::softShadow, 0, 3, 4)};
    for (const Layer& l : smokeLayers(size))
        burnt.push_back(l);
    // Burnt food gets a puff of smoke as its upgrade garnish in place of the item's own leaf,
    // lemon or butter.
    addWithUpgrades(t, item + "_burnt", size, size, burnt, "💨");
    // The plated look reuses the cooked colours and adds the tilt to picture and marks alike. Its
    // name ends in _plated, and kProducts refers to that name for many of the dishes.
    std::vector<Layer> plated{body(cooked, plateTilt)};
    marks(plated, plateTilt);
    addWithUpgrades(t, item + "_plated", size, size, plated, garnish);
}

void addTable1Food(Table& t) {
    // The chef calls them drum sticks and fish (the prompts say so), so that is what they look like.
    addCookingItem(t, "steak", "🍗", 110, {}, {EmojiFilter::Cooked, {}, 1}, true, "🌿");
    addCookingItem(t, "tikka", "🐟", 110, {}, {EmojiFilter::Tint, hex(0xE0541F), 0.8f}, false, "🍋", 10);

    // Breads and add-ons: a shelf look and a look on the plate.
    addWithUpgrades(t, "roti", 110, 100,
                    {ellipse(6, 56, 98, 38, hex(0xB5722E), hex(0x8A5220)).shadow(pal::softShadow, 0, 3, 4),
                     emoji("🫓", 14, 14, 82, 70), emoji("🫓", 20, 4, 76, 64).rot(-12)},
                    "🧈");
    // Foods that are not cooked have two looks: the plain name is the stock on the shelf, and the
    // _plated name is the smaller portion that lies on a dish. The canvas shrinks from 110 by 100
    // to 90 by 90 accordingly.
    addWithUpgrades(t, "roti_plated", 90, 90,
                    {emoji("🫓", 6, 10, 78, 72).rot(-8).shadow(pal::softShadow, 0, 2, 3)}, "🧈");
    addWithUpgrades(t, "poori", 110, 100,
                    {ellipse(6, 56, 98, 38, hex(0xB5722E), hex(0x8A5220)).shadow(pal::softShadow, 0, 3, 4),
                     emoji("🫓", 12, 20, 70, 60).filter(EmojiFilter::Tint, hex(0xE7A53A), 0.55f).rot(10),
                     emoji("🫓", 34, 6, 70, 60).filter(EmojiFilter::Tint, hex(0xE7A53A), 0.55f).rot(-14)},
                    "🌿");
    addWithUpgrades(t, "poori_plated", 90, 90,
                    {emoji("🫓", 6, 8, 78, 74)
                         .filter(EmojiFilter::Tint, hex(0xE7A53A), 0.55f)
                         .rot(12)
                         .shadow(pal::softShadow, 0, 2, 3)},
                    "🌿");
    {
        // The bowl's layers go in first and the vegetables are pushed afterwards, so they rise
        // over the rim. The last colour passed to bowlLayers is what shows between them.
        std::vector<Layer> v = bowlLayers(110, 100, hex(0xFFFFFF), hex(0xE4E0D8), hex(0x6DBE45));
        v.push_back(emoji("🥬", 18, 2, 50, 46).rot(-15));
        v.push_back(emoji("🥒", 48, 6, 46, 40).rot(20));
        addWithUpgrades(t, "salad_lettuce", 110, 100, v, "🫒");
        addWithUpgrades(t, "salad_lettuce_plated", 80, 80,
                        {emoji("🥬", 4, 10, 52, 52).rot(-20).shadow(pal::softShadow, 0, 2, 2),
                         emoji("🥬", 26, 20, 50, 50).rot(25), emoji("🥒", 18, 34, 40, 36).rot(-40)},
                        "🫒");
    }
    {
        std::vector<Layer> v = bowlLayers(110, 100, hex(0xFFFFFF), hex(0xE4E0D8), hex(0xE8452C));
        v.push_back(emoji("🍅", 20, 4, 44, 44));
        v.push_back(emoji("🍅", 48, 8, 40, 40).rot(25));
        addWithUpgrades(t, "salad_tomato", 110, 100, v, "🌿");
        // Tomato slices: red rings with seeds.
        std::vector<Layer> slices;
        // Here Point holds positions in canvas units and not the fractions that poly expects. Each
        // entry is the upper left corner of one slice, made of a rim, the flesh and three seeds;
        // because a slice is finished before the next begins, later slices overlap earlier ones
        // cleanly.
        const Point at[] = {{6, 18}, {34, 8}, {26, 38}};
        for (const Point& p : at) {
            slices.push_back(
                ellipse(p.x, p.y, 40, 36, hex(0xF25A3C), hex(0xC92E1C)).shadow(hex(0x000000, 50), 0, 2, 2));
            slices.push_back(ellipse(p.x + 5, p.y + 5, 30, 26, hex(0xFF8A6A), hex(0xF25A3C)));
            slices.push_back(ellipse(p.x + 12, p.y + 10, 6, 5, hex(0xFFE7A0)));
            slices.push_back(ellipse(p.x + 22, p.y + 16, 6, 5, hex(0xFFE7A0)));
            slices.push_back(ellipse(p.x + 14, p.y + 20, 5, 4, hex(0xFFE7A0)));
        }
        addWithUpgrades(t, "salad_tomato_plated", 80, 80, slices, "🌿");
    }
    // Registers a sauce twice: as a bowl with a spoon handle under the plain name and as a puddle
    // under the _plated name. Both take the same colour, so the bowl matches what ends up on the
    // plate. With the upgrades this makes six recipes per call.
    auto sauce = [&](const std::string& name, Rgba c, const char* garnish) {
        std::vector<Layer> v = bowlLayers(100, 90, hex(0xFFFFFF), hex(0xE4E0D8), c);
        v.push_back(rrect(60, 0, 12, 46, 6, hex(0xD9D4CC), hex(0xA9A39A)).rot(25));
        addWithUpgrades(t, name, 100, 90, v, garnish);
        addWithUpgrades(t, name + "_plated", 80, 60, puddleLayers(80, 60, c), garnish);
    };
    sauce("sauce_red", hex(0xD3301E), "🌶️");
    sauce("sauce_brown", hex(0x7A3E16), "🌿");

    // Plates are added without upgrade looks, so addProducts makes their icons golden by itself
    // when it finds no matching _up name.
    t.add("plate_steak", RecipeKind::Emoji, 180, 120,
          plateLayers(180, 120, hex(0xFFFFFF), hex(0xE6E2DA), hex(0xF7F5F0), hex(0x5D9CE0)));
    t.add("plate_tikka", RecipeKind::Emoji, 180, 120,
          plateLayers(180, 120, hex(0xF6C777), hex(0xC98A2E), hex(0xF1CF8F), hex(0xA86A1C)));
    // Just the base look is added here. Its two upgrade looks come from addDrinksAndCakes, which
    // has to use the same 90 by 90 size.
    t.add("cake_slice", RecipeKind::Emoji, 90, 90,
          {emoji("🍰", 6, 6, 78, 78).shadow(pal::softShadow, 0, 3, 4)});
}

// A drinking glass: back, liquid (a separate sprite the game scales), front glaze.
void addDrink(Table& t, const std::string& name, Rgba liquidTop, Rgba liquidBottom, const char* garnish,
              const char* jugEmoji) {
    // A tapered outline: full width at the top and 0.14 to 0.86 at the bottom. The liquid below
    // repeats these fractions in a smaller box, so its sides follow the glass.
    const std::vector<Point> glass{{0, 0}, {1, 0}, {0.86f, 1}, {0.14f, 1}};
    auto back = [&] {
        return poly(glass, 14, 10, 62, 96, hex(0xE8F6FF, 120), hex(0xCFE8F5, 150), 4)
            .border(hex(0xFFFFFF, 230), 3)
            .shadow(pal::softShadow, 0, 3, 4)
            .l;
    };
    // The glass covers 14 to 76 across and 10 to 106 down, the liquid 19 to 71 and 34 to 100. That
    // leaves 5 units of glass on either side. The liquid is stored on the same 90 by 110 canvas as
    // the empty glass, so the two line up when laid over each other.
    Layer liquid = poly({{0, 0}, {1, 0}, {0.86f, 1}, {0.14f, 1}}, 19, 34, 52, 66, liquidTop, liquidBottom, 4);
    Layer glaze = rrect(24, 18, 8, 70, 4, hex(0xFFFFFF, 150), hex(0xFFFFFF, 40)).rot(-5);
    t.add(name + "_glass_empty", RecipeKind::Emoji, 90, 110, {back(), glaze});
    t.add(name + "_liquid", RecipeKind::Emoji, 90, 110, {liquid});
    // From back to front: glass, liquid, the lighter surface at the liquid's top, the glaze over
    // both, then straw and garnish. The surface ellipse is centred at 35, close to the liquid's
    // upper edge at 34, and hides that straight edge.
    t.add(name + "_glass_full", RecipeKind::Emoji, 90, 110,
          {back(), liquid, ellipse(19, 30, 52, 10, lighter(liquidTop, 0.3f), liquidTop), glaze,
           rrect(50, 0, 7, 50, 3, hex(0xFF6B8A), hex(0xE23A62)).rot(18),
           emoji(garnish, 52, 6, 34, 34).rot(15)});
    // The pitcher that pours it.
    if (jugEmoji) {
        t.add(name + "_jug", RecipeKind::Emoji, 130, 140,
              {emoji(jugEmoji, 8, 8, 114, 124).shadow(pal::shadow, 0, 4, 5)});
    } else {
        // Without a jug emoji the pitcher is drawn. The handle comes first, so that the body,
        // which reaches to 100, covers the part of the ring that starts at 78. The liquid uses the
        // drink's own colours and is followed by the spout and the highlight.
        t.add(name + "_jug", RecipeKind::Emoji, 130, 140,
              {ring(78, 36, 44, 60, 10, hex(0xE8F6FF, 200), hex(0xCFE8F5, 220)).border(hex(0xFFFFFF, 230), 2),
               poly({{0.1f, 0}, {0.9f, 0}, {1, 1}, {0, 1}}, 14, 24, 86, 108, hex(0xE8F6FF, 130),
                    hex(0xCFE8F5, 160), 10)
                   .border(hex(0xFFFFFF, 230), 3)
                   .shadow(pal::shadow, 0, 4, 5),
               poly({{0.06f, 0}, {0.94f, 0}, {1, 1}, {0, 1}}, 20, 56, 74, 70, liquidTop, liquidBottom, 8),
               poly({{0, 0.4f}, {0.6f, 0}, {1, 1}}, 6, 16, 24, 20, hex(0xE8F6FF, 160), hex(0xCFE8F5, 180), 3),
               rrect(28, 36, 9, 80, 4, hex(0xFFFFFF, 150), hex(0xFFFFFF, 30))});
    }
    // Two frames of the pouring stream, named _pour_0 and _pour_1. In the second the stream is 10
    // wide instead of 12 and starts 2 units further right, the splash is 4 units higher, and the
    // drop moves from x 4 to x 26, so switching between them looks like movement.
    for (int i = 0; i < 2; ++i)
        t.add(name + "_pour_" + std::to_string(i), RecipeKind::Particle, 40, 120,
              {rrect(14 + i * 2.0f, 0, 12 - i * 2.0f, 112, 6, lighter(liquidTop, 0.1f), liquidBottom),
               ellipse(6, 100 - i * 4.0f, 28, 16, liquidTop, liquidBottom).alpha(0.9f),
               ellipse(4 + i * 22.0f, 84 + i * 8.0f, 8, 8, liquidTop)});
}

void addDrinksAndCakes(Table& t) {
    addDrink(t, "juice", hex(0xFFC23A), hex(0xF07A12), "🍊", nullptr);
    addDrink(t, "lassi", hex(0xFFF8E0), hex(0xF7E2A8), "🌿", "🏺");
    addDrink(t, "juice2", hex(0xF4FFE6), hex(0xCDEBB0), "🥥", nullptr);
    addDrink(t, "juice3", hex(0xFF8AA0), hex(0xE8385A), "🍉", nullptr);
    // The first kitchen's drinks and cakes get better-looking with their upgrades, like its food.
    for (const char* drink : {"juice", "lassi"}) {
        // Turning the name into a std::string makes the comparison below compare the text.
        // Comparing the two char pointers would compare addresses, which need not be equal for
        // equal words.
        const std::string d = drink;
        const char* garnish = d == "juice" ? "🍊" : "🌿";
        // The sizes have to repeat those used in addDrink, because the upgrade recipes stretch the
        // base over the given box. Only the full glass gets a garnish; on an empty glass, a bare
        // liquid or a stream it would float in the air.
        addUpgradesOf(t, d + "_glass_empty", 90, 110, nullptr);
        addUpgradesOf(t, d + "_liquid", 90, 110, nullptr);
        addUpgradesOf(t, d + "_glass_full", 90, 110, garnish);
        addUpgradesOf(t, d + "_jug", 130, 140, nullptr);
        addUpgradesOf(t, d + "_pour_0", 40, 120, nullptr);
        addUpgradesOf(t, d + "_pour_1", 40, 120, nullptr);
    }
    // Completes the cake slice that addTable1Food registered. The reference is a name, so nothing
    // here depends on which of the two functions ran first.
    addUpgradesOf(t, "cake_slice", 90, 90, "🍓");
    t.add("coconut", RecipeKind::Emoji, 90, 90,
          {emoji("🥥", 6, 6, 78, 78).shadow(pal::softShadow, 0, 3, 4)});

    // Stands for drinks and dishes: a dark edge with a lighter surface inside, both derived from
    // two colours.
    auto holder = [&](const std::string& name, Rgba top, Rgba bottom) {
        t.add(name, RecipeKind::Emoji, 110, 50,
              {ellipse(4, 8, 102, 36, top, bottom)
                   .border(darker(bottom, 0.25f), 2)
                   .shadow(pal::softShadow, 0, 3, 4),
               ellipse(16, 12, 78, 22, lighter(top, 0.2f), top)});
    };
    holder("juice_holder", hex(0xC98A4A), hex(0x8E5A2A));
    holder("lassi_holder", hex(0xD9A36A), hex(0x9A6A3A));
    // The juice and lassi holders get upgrade looks, while the holders added after them have a
    // single look. Asking for an _up name of one of those finds no recipe.
    addUpgradesOf(t, "juice_holder", 110, 50, nullptr);
    addUpgradesOf(t, "lassi_holder", 110, 50, nullptr);
    holder("juice2_holder", hex(0x6FB5C9), hex(0x3F7E92));
    holder("juice3_holder", hex(0x8DC95A), hex(0x4F8E2A));
    holder("cup_holder", hex(0xB3B9C0), hex(0x79818A));
    holder("chicken_holder", hex(0xC9B48A), hex(0x8E7A52));
    holder("ice_cream_holder", hex(0xF5B5D0), hex(0xC9709A));
    holder("pie_holder", hex(0xE3C08A), hex(0xA8844E));
    t.add("cake_holder", RecipeKind::Emoji, 120, 90,
          {rrect(52, 46, 16, 34, 6, hex(0xE8E3DA), hex(0xB9B2A6)).shadow(pal::softShadow, 0, 3, 4),
           ellipse(30, 72, 60, 14, hex(0xE8E3DA), hex(0xB9B2A6)),
           ellipse(6, 34, 108, 26, hex(0xFFFFFF), hex(0xE1DBD0)).border(hex(0xC9BFAE), 2),
           ring(14, 37, 92, 18, 2, hex(0xF5A3B5), hex(0xF5A3B5))});
    addUpgradesOf(t, "cake_holder", 120, 90, nullptr);

    // The cake maker: a whole cake on a board and its cutting frames.
    std::vector<Layer> maker{rrect(6, 80, 148, 40, 14, hex(0xC98A4A), hex(0x8E5A2A))
                                 .border(hex(0x6B3A1E), 3)
                                 .shadow(pal::shadow, 0, 4, 5),
                             emoji("🎂", 24, 6, 112, 104)};
    // The same layers are kept in maker and copied for the cutting frames below, so the cake and
    // its board stay in place between frames.
    t.add("cake_maker", RecipeKind::Emoji, 160, 130, maker);
    for (int i = 0; i < 3; ++i) {
        // Each frame copies the cake maker and puts the knife on top. Over the three frames the
        // knife moves from x 40 to 60 to 80, dips by 8 units in the middle one and turns from -60
        // to -35 to -10 degrees.
        std::vector<Layer> frame = maker;
        frame.push_back(emoji("🔪", 40 + i * 20.0f, 4 + (i % 2) * 8.0f, 60, 60).rot(-60 + i * 25.0f));
        t.add("cake_maker_cut_" + std::to_string(i), RecipeKind::Emoji, 160, 130, frame);
    }
    // Written out by hand instead of through addUpgradesOf, with 0.5 gold at level 1 and a
    // strawberry at a fixed place. The names follow the same _up1 and _up2 rule.
    t.add("cake_maker_up1", RecipeKind::Emoji, 160, 130,
          {ref("cake_maker", 0, 0, 160, 130).filter(EmojiFilter::Golden, {}, 0.5f),
           emoji("🍓", 110, 0, 40, 40)});
    t.add("cake_maker_up2", RecipeKind::Emoji, 160, 130,
          {ref("cake_maker", 0, 0, 160, 130).filter(EmojiFilter::Golden, {}, 1).glow(hex(0xFFD23F, 200), 8),
           emoji("🍓", 110, 0, 40, 40), emoji("✨", 4, 0, 40, 40)});
}

// A station body: a metal cabinet with trim in the colour of its upgrade level.
struct Trim {
    // The suffix is appended to a recipe name, and the two colours are those of the metal parts at
    // that level.
    const char* suffix;
    Rgba top, bottom;
};
// The order is base, level 1, level 2. The empty suffix gives the base recipe its plain name.
// Stoves, makers and soup bowls loop over this table, so a new row would add a level to all of
// them at once.
const Trim kTrims[] = {{"", hex(0xC7CFD6), hex(0x7D8893)},
                       {"_up1", hex(0xF3B07A), hex(0xB5652E)},
                       {"_up2", hex(0xFFE27A), hex(0xD99A12)}};

void addStoves(Table& t) {
    struct Stove {
        const char* name;
        int style; // 0 grill, 1 griddle, 2 pot, 3 fryer
        Rgba heat;
    };
    const Stove stoves[] = {{"stove_steak", 0, hex(0xFF6A1A)},    {"stove_tikka", 0, hex(0xFF3A12)},
                            {"stove_octopus", 1, hex(0xFF7A2A)},  {"stove_lobster", 2, hex(0x7FD3FF)},
                            {"stove_corn", 2, hex(0xFFB03A)},     {"stove_soup", 2, hex(0xFF8A2A)},
                            {"fryer_empanada", 3, hex(0xFFC83A)}, {"fryer_fish", 3, hex(0xFFD85A)}};
    for (const Stove& s : stoves) {
        for (const Trim& trim : kTrims) {
            // Eight stoves, three trims and two states make 48 recipes. Each picture is built from
            // nothing in the innermost loop, starting with the cabinet that the four styles share;
            // style decides what is put on top of it.
            for (int on = 0; on < 2; ++on) {
                std::vector<Layer> v;
                // Cabinet with a rounded top and a trim band.
                v.push_back(rrect(6, 30, 168, 110, 18, hex(0x59616B), hex(0x30363D))
                                .border(hex(0x22272C), 3)
                                .shadow(pal::shadow, 0, 6, 7));
                // The trim band and the two knobs over it look the same whether the stove is on or
                // off, so lighting it changes the cooking area alone.
                v.push_back(rrect(6, 118, 168, 22, 10, trim.top, trim.bottom)
                                .border(darker(trim.bottom, 0.3f), 2)
                                .gloss(0.4f));
                v.push_back(ellipse(30, 122, 14, 14, hex(0xEDEDED), hex(0x9A9A9A)).border(hex(0x3A3A3A), 1));
                v.push_back(ellipse(136, 122, 14, 14, hex(0xEDEDED), hex(0x9A9A9A)).border(hex(0x3A3A3A), 1));
                if (s.style == 0 || s.style == 1) {
                    if (on)
                        v.push_back(rrect(18, 24, 144, 80, 14, hex(0xFFD15A, 230), s.heat)
                                        .glow(hex(0xFF8A2A, 170), 10));
                    else
                        v.push_back(rrect(18, 24, 144, 80, 14, hex(0x3B4048), hex(0x23272C)));
                    // The grill has seven bars 19 units apart. The first starts at 26 and the last
                    // at 140 and ends at 148, inside the bed that reaches from 18 to 162. They
                    // come after the bed, so the heat shows between them.
                    if (s.style == 0) {
                        for (int i = 0; i < 7; ++i)
                            v.push_back(
                                rrect(26 + i * 19.0f, 26, 8, 76, 4, lighter(trim.top, 0.2f), trim.bottom)
                                    .border(hex(0x22272C), 1));
                    } else {
                        // The griddle plate covers most of the bed. When the stove is on its alpha
                        // drops from 255 to 190, so the hot bed below shines through it.
                        v.push_back(rrect(22, 28, 136, 72, 12, hex(0x4A5058, on ? 190 : 255),
                                          hex(0x2C3137, on ? 190 : 255))
                                        .border(trim.bottom, 3)
                                        .gloss(0.25f));
                    }
                } else if (s.style == 2) {
                    // A pot on a burner.
                    if (on)
                        v.push_back(ellipse(30, 88, 120, 26, hex(0x7FD3FF, 220), hex(0x2A7AFF))
                                        .glow(hex(0x5AB8FF, 170), 8));
                    // The pot is the same half ellipse as the bowls and comes after the burner
                    // flame, which is visible around its bottom. The opening added below spans 26
                    // to 54 and hides the pot's straight top at 38; the dark ellipse in it is the
                    // inside.
                    v.push_back(poly(halfEllipse(), 28, 38, 124, 64, trim.top, trim.bottom)
                                    .border(darker(trim.bottom, 0.3f), 3)
                                    .gloss(0.3f));
                    v.push_back(rrect(12, 40, 26, 10, 5, darker(trim.bottom, 0.2f)));
                    v.push_back(rrect(142, 40, 26, 10, 5, darker(trim.bottom, 0.2f)));
                    v.push_back(ellipse(28, 26, 124, 28, lighter(trim.top, 0.3f), trim.top)
                                    .border(darker(trim.bottom, 0.3f), 3));
                    v.push_back(ellipse(36, 30, 108, 20, hex(0x2C3137), hex(0x454B52)));
                } else {
                    // A fryer basin of oil, glowing golden while frying.
                    v.push_back(rrect(16, 20, 148, 88, 16, trim.top, trim.bottom)
                                    .border(darker(trim.bottom, 0.3f), 3)
                                    .gloss(0.3f));
                    // The oil is always there and brightens when the fryer is on; the three
                    // bubbles are added in that state alone. The highlight strip is pushed last
                    // and lies over the oil in both states.
                    v.push_back(rrect(26, 30, 128, 66, 12, on ? hex(0xFFE27A) : hex(0xD9B04A),
                                      on ? hex(0xE89B12) : hex(0xA8801E)));
                    if (on) {
                        v.push_back(ellipse(40, 44, 14, 10, hex(0xFFFFFF, 160)));
                        v.push_back(ellipse(100, 60, 12, 9, hex(0xFFFFFF, 140)));
                        v.push_back(ellipse(70, 74, 10, 7, hex(0xFFFFFF, 140)));
                    }
                    v.push_back(rrect(26, 32, 60, 10, 5, hex(0xFFFFFF, 90)));
                }
                // The state comes before the level in the name, so a lit grill at level 1 is
                // stove_steak_on_up1 and a cold one is stove_steak_up1. Code that builds such
                // names has to keep this order.
                t.add(std::string(s.name) + (on ? "_on" : "") + trim.suffix, RecipeKind::Emoji, 180, 150, v);
            }
        }
    }
    t.add("oil_layer", RecipeKind::Emoji, 140, 80,
          {ellipse(6, 8, 128, 64, hex(0xFFD86A, 170), hex(0xE89B12, 190)).soft(4),
           ellipse(30, 18, 40, 12, hex(0xFFFFFF, 150)).soft(3),
           ellipse(86, 44, 20, 8, hex(0xFFFFFF, 120)).soft(2)});
    t.add("fryer_oil", RecipeKind::Emoji, 140, 80,
          {rrect(4, 4, 132, 72, 14, hex(0xFFE27A, 230), hex(0xE89B12, 230)),
           ellipse(24, 16, 18, 10, hex(0xFFFFFF, 150)), ellipse(90, 40, 14, 8, hex(0xFFFFFF, 130))});
    t.add("dustbin", RecipeKind::Emoji, 120, 140,
          {poly({{0, 0}, {1, 0}, {0.88f, 1}, {0.12f, 1}}, 14, 34, 92, 100, hex(0x7BC96A), hex(0x3E8A30), 8)
               .border(hex(0x2A5E20), 3)
               .shadow(pal::shadow, 0, 5, 6),
           rrect(30, 52, 8, 68, 4, hex(0x2A5E20, 120)), rrect(56, 52, 8, 68, 4, hex(0x2A5E20, 120)),
           rrect(82, 52, 8, 68, 4, hex(0x2A5E20, 120)),
           rrect(6, 20, 108, 20, 10, hex(0x8EDB7A), hex(0x4E9E3E)).border(hex(0x2A5E20), 3).gloss(0.4f),
           rrect(46, 8, 28, 14, 6, hex(0x4E9E3E)).border(hex(0x2A5E20), 3)});
    // Repeats the body of the closed bin on the same canvas, so the bin does not move when its lid
    // opens. The vertical slots give way to the dark opening, and the lid is raised from 20 to 4
    // and tilted.
    t.add("dustbin_open", RecipeKind::Emoji, 120, 140,
          {poly({{0, 0}, {1, 0}, {0.88f, 1}, {0.12f, 1}}, 14, 34, 92, 100, hex(0x7BC96A), hex(0x3E8A30), 8)
               .border(hex(0x2A5E20), 3)
               .shadow(pal::shadow, 0, 5, 6),
           ellipse(18, 28, 84, 16, hex(0x24401E), hex(0x2A5E20)),
           rrect(8, 4, 108, 20, 10, hex(0x8EDB7A), hex(0x4E9E3E))
               .border(hex(0x2A5E20), 3)
               .gloss(0.4f)
               .rot(-18)});
}

// A kitchen machine with a window showing what it makes.
void addMaker(Table& t, const std::string& name, const char* e, Rgba body, Rgba bodyDark) {
    // One recipe per trim level. The trim colours reach the lower band and the cap on top, while
    // the body keeps the two colours passed in. The food stands behind the pale highlight strip,
    // which makes the window look like glass.
    for (const Trim& trim : kTrims) {
        t.add(name + trim.suffix, RecipeKind::Emoji, 160, 170,
              {rrect(10, 20, 140, 140, 24, body, bodyDark)
                   .border(darker(bodyDark, 0.35f), 3)
                   .gloss(0.3f)
                   .shadow(pal::shadow, 0, 6, 7),
               rrect(10, 136, 140, 24, 12, trim.top, trim.bottom).border(darker(trim.bottom, 0.3f), 2),
               rrect(30, 38, 100, 82, 18, hex(0xDFF4FF), hex(0xA9D3EA)).border(darker(bodyDark, 0.3f), 3),
               emoji(e, 44, 40, 72, 72), rrect(36, 44, 14, 60, 7, hex(0xFFFFFF, 110)).rot(10),
               ellipse(62, 6, 36, 24, trim.top, trim.bottom).border(darker(trim.bottom, 0.3f), 2)});
    }
}

void addTable2Food(Table& t) {
    addCookingItem(t, "octopus", "🐙", 110, {}, {EmojiFilter::Tint, hex(0xD9542A), 0.55f}, true, "🍋");
    // The flattened stage between raw and cooked look: the same emoji squeezed to 102 by 64, with
    // a rolling pin below it. It has one look without upgrade recipes.
    t.add("octopus_rolled", RecipeKind::Emoji, 110, 110,
          {emoji("🐙", 4, 24, 102, 64).shadow(pal::softShadow, 0, 3, 4),
           rrect(8, 80, 94, 14, 7, hex(0xC98A4A), hex(0x8E5A2A)).rot(-6)});
    // Here the raw state is the recoloured one. The emoji is already red like a cooked lobster, so
    // raw gets a strong blue-grey tint of 0.75 and cooked a light golden touch of 0.3.
    addCookingItem(t, "lobster", "🦞", 120, {EmojiFilter::Tint, hex(0x4E6A8E), 0.75f},
                   {EmojiFilter::Golden, {}, 0.3f}, false, "🍋", 25);
    addCookingItem(t, "pasta", "🍝", 110, {EmojiFilter::Tint, hex(0xF0D79A), 0.85f}, {}, false, "🌿", 0);
    // The lambda is called on the spot. A braced list cannot extend the vector that bowlLayers
    // returns, so the layers are completed in this small function and its result is passed as the
    // base look. The same pattern appears further down.
    addWithUpgrades(
        t, "mince", 100, 90,
        [] {
            std::vector<Layer> v = bowlLayers(100, 90, hex(0xFFFFFF), hex(0xE4E0D8), hex(0x8A4A26));
            v.push_back(emoji("🧆", 22, 0, 56, 50));
            return v;
        }(),
        "🌿");
    addWithUpgrades(
        t, "mince_plated", 80, 70,
        {emoji("🧆", 2, 10, 52, 52).shadow(pal::softShadow, 0, 2, 2), emoji("🧆", 28, 14, 50, 50)}, "🌿");
    addWithUpgrades(
        t, "onion", 100, 90,
        [] {
            std::vector<Layer> v = bowlLayers(100, 90, hex(0xFFFFFF), hex(0xE4E0D8), hex(0xE9D6F0));
            v.push_back(emoji("🧅", 24, 0, 52, 50));
            return v;
        }(),
        "🌿");
    {
        std::vector<Layer> rings;
        // As with the tomato slices, these are canvas positions. Each onion ring is an outer ring
        // with a paler, thinner one placed 10 units right and 8 down inside it.
        const Point at[] = {{4, 14}, {30, 6}, {20, 30}};
        for (const Point& p : at) {
            rings.push_back(
                ring(p.x, p.y, 46, 38, 6, hex(0xC987D6), hex(0x9A4EB0)).shadow(hex(0x000000, 40), 0, 2, 2));
            rings.push_back(ring(p.x + 10, p.y + 8, 26, 22, 4, hex(0xF2E0F6), hex(0xD9B5E2)));
        }
        addWithUpgrades(t, "onion_plated", 80, 80, rings, "🌿");
    }
    {
        std::vector<Layer> v = bowlLayers(100, 90, hex(0xFFFFFF), hex(0xE4E0D8), hex(0xFFF6E0));
        v.push_back(rrect(60, 0, 12, 46, 6, hex(0xD9D4CC), hex(0xA9A39A)).rot(25));
        addWithUpgrades(t, "sauce_white", 100, 90, v, "🌿");
        addWithUpgrades(t, "sauce_white_plated", 80, 60, puddleLayers(80, 60, hex(0xFFF3D6)), "🌿");
    }
    t.add("cucumber", RecipeKind::Emoji, 110, 110,
          {emoji("🥒", 8, 8, 94, 94).shadow(pal::softShadow, 0, 3, 4)});
    // Three stages of cutting. The cucumber's box shrinks from 80 to 64 to 48 while it moves 8
    // units to the right each time, and the inner loop adds one, two and then three slices. The
    // frames are complete pictures, so showing another one needs no further drawing.
    for (int i = 0; i < 3; ++i) {
        std::vector<Layer> v{rrect(4, 60, 102, 40, 10, hex(0xD9A36A), hex(0x9A6A3A))
                                 .border(hex(0x6B3A1E), 2)
                                 .shadow(pal::softShadow, 0, 3, 4),
                             emoji("🥒", 8 + i * 8.0f, 30, 80 - i * 16.0f, 60).rot(80)};
        for (int p = 0; p <= i; ++p)
            v.push_back(ellipse(78 - p * 4.0f, 62 + p * 8.0f, 22, 18, hex(0xBFE58A), hex(0x5FA83A))
                            .border(hex(0x2F6E1E), 2));
        t.add("cucumber_cut_" + std::to_string(i), RecipeKind::Emoji, 110, 110, v);
    }
    // The cucumber's knife, beside it on the board; it chops while the cucumber is cut.
    t.add("knife", RecipeKind::Emoji, 64, 64, {emoji("🔪", 4, 4, 56, 56).rot(-30).shadow(pal::softShadow, 0, 2, 3)});
    // The octopus's rolling board with its pin; the rolled octopus lies on it while it is rolled out.
    t.add("rolling_board", RecipeKind::Emoji, 150, 90,
          {rrect(4, 18, 142, 64, 18, hex(0xE3B57A), hex(0xB07A42)).border(hex(0x7A4A22), 3).shadow(pal::shadow, 0, 4, 5),
           rrect(10, 4, 130, 18, 9, hex(0xF2D3A2), hex(0xC9935A)).border(hex(0x7A4A22), 2).gloss(0.4f),
           rrect(0, 7, 16, 12, 6, hex(0xC98A4A), hex(0x8E5A2A)), rrect(134, 7, 16, 12, 6, hex(0xC98A4A), hex(0x8E5A2A))});
    // The vegetable cup maker's chopper, up and down.
    for (int i = 0; i < 2; ++i)
        t.add("veg_cutter_" + std::to_string(i), RecipeKind::Emoji, 80, 80,
              {emoji("🔪", 8, 4 + i * 18.0f, 64, 64).rot(i ? 20.0f : -35.0f).shadow(pal::softShadow, 0, 2, 3)});
    t.add("cucumber_piece", RecipeKind::Emoji, 60, 60,
          {ellipse(4, 6, 52, 48, hex(0x4E9A2E), hex(0x2F6E1E)).shadow(hex(0x000000, 50), 0, 2, 2),
           ellipse(9, 10, 42, 38, hex(0xE2F5B8), hex(0xB9E08A)),
           ellipse(16, 17, 28, 24, hex(0xD3EE9E), hex(0xA9D37A)), ellipse(24, 22, 4, 6, hex(0xFFFBE0)),
           ellipse(32, 24, 4, 6, hex(0xFFFBE0)), ellipse(28, 30, 4, 6, hex(0xFFFBE0))});
    // Built from three references to cucumber_piece, so a change to the slice appears here as
    // well. The third copy is a little flatter, 44 by 40.
    addWithUpgrades(t, "cucumber_plated", 70, 60,
                    {ref("cucumber_piece", 0, 4, 44, 44), ref("cucumber_piece", 24, 0, 44, 44),
                     ref("cucumber_piece", 14, 18, 44, 40)},
                    "🌿");
    t.add("cucumber_tray", RecipeKind::Emoji, 220, 90,
          {rrect(4, 10, 212, 72, 20, hex(0xD9A36A), hex(0x9A6A3A))
               .border(hex(0x6B3A1E), 3)
               .gloss(0.25f)
               .shadow(pal::shadow, 0, 4, 5),
           ellipse(200, 34, 10, 10, hex(0x6B3A1E))});
    t.add("plate_octopus", RecipeKind::Emoji, 180, 120,
          plateLayers(180, 120, hex(0xBFE6FF), hex(0x6FB5E0), hex(0xEAF6FF), hex(0x2E7EC9)));
    t.add("plate_lobster", RecipeKind::Emoji, 200, 110,
          plateLayers(200, 110, hex(0xFFFFFF), hex(0xE6E2DA), hex(0xF7F5F0), hex(0xE0A93A)));
    // The vegetables are listed before the cup, whose upper edge is at 34 while they reach down to
    // 40 and beyond. The cup therefore hides their lower ends and they appear to stand in it.
    t.add("vegi_cup", RecipeKind::Emoji, 90, 110,
          {emoji("🥕", 10, 0, 44, 44).rot(-25), emoji("🥦", 36, 2, 44, 44),
           emoji("🌽", 24, 0, 40, 40).rot(15),
           poly({{0, 0}, {1, 0}, {0.84f, 1}, {0.16f, 1}}, 8, 34, 74, 72, hex(0x7FD36A), hex(0x3F9A32), 6)
               .border(hex(0x2A6E20), 3)
               .shadow(pal::softShadow, 0, 3, 4),
           rrect(12, 50, 66, 12, 4, hex(0xFFFFFF, 200))});
    addMaker(t, "vegi_cup_maker", "🥗", hex(0x8EDB7A), hex(0x3F8E30));
}

void addTable3Food(Table& t) {
    // Empanada, fish, chicken, corn and tomato go through the same four stages as the food of the
    // other kitchens. The last argument is the tilt on the plate; 0 overrides the default of -10.
    addCookingItem(t, "empanada", "🥟", 110, {EmojiFilter::Pale, {}, 0.5f},
                   {EmojiFilter::Tint, hex(0xD98A2B), 0.5f}, false, "🌿", 0);
    addCookingItem(t, "fish", "🐟", 110, {}, {EmojiFilter::Tint, hex(0xC9822E), 0.7f}, true, "🍋", -5);
    addCookingItem(t, "chicken", "🍗", 100, {EmojiFilter::Pale, {}, 0.6f}, {}, false, "🌿", 0);
    addCookingItem(t, "corn", "🌽", 100, {}, {EmojiFilter::Cooked, {}, 0.35f}, false, "🧈", 0);
    addCookingItem(t, "tomato", "🍅", 100, {}, {EmojiFilter::Cooked, {}, 0.3f}, false, "🌿", 0);
    addWithUpgrades(
        t, "soup_mixture", 100, 100,
        [] {
            std::vector<Layer> v = bowlLayers(100, 100, hex(0xF3E2C6), hex(0xC9A77A), hex(0xE8C07A));
            v.push_back(emoji("🧅", 14, 8, 36, 34));
            v.push_back(emoji("🥕", 50, 6, 36, 34).rot(30));
            return v;
        }(),
        "🌿");
    // A null emoji means a bowl with nothing floating in it, which is how the empty bowl is made.
    auto bowl = [&](const std::string& name, Rgba soup, const char* e) {
        std::vector<Layer> v = bowlLayers(120, 100, hex(0xFFFFFF), hex(0xE0DAD0), soup);
        if (e) v.push_back(emoji(e, 36, 4, 48, 44));
        t.add(name, RecipeKind::Emoji, 120, 100, v);
    };
    bowl("soup_bowl_empty", hex(0xF4EFE6), nullptr);
    bowl("soup_bowl_chicken", hex(0xF2C572), "🍗");
    bowl("soup_bowl_corn", hex(0xFFD84A), "🌽");
    bowl("soup_bowl_tomato", hex(0xE8452C), "🍅");
    // The base level has an empty suffix, which would give the bare name soup_bowl. Testing the
    // first character replaces it with _up0, so this set is called soup_bowl_up0, soup_bowl_up1
    // and soup_bowl_up2, unlike other recipes, whose base has no ending.
    for (const Trim& trim : kTrims) {
        t.add(std::string("soup_bowl") + (*trim.suffix ? trim.suffix : "_up0"), RecipeKind::Emoji, 120, 100,
              bowlLayers(120, 100, lighter(trim.top, 0.5f), trim.bottom, hex(0xF4EFE6)));
    }
    // The surface of the soup as seen in a pot. The colours passed below equal those of the soup
    // bowls, and the one of pot_mixture equals the filling of soup_mixture; change them in pairs,
    // or the soup changes colour when it is served.
    auto potSoup = [&](const std::string& name, Rgba soup) {
        t.add(name, RecipeKind::Emoji, 130, 60,
              {ellipse(4, 6, 122, 48, lighter(soup, 0.1f), darker(soup, 0.15f)),
               ellipse(20, 14, 30, 10, hex(0xFFFFFF, 120)), ellipse(70, 30, 12, 8, lighter(soup, 0.3f)),
               ellipse(90, 18, 10, 7, lighter(soup, 0.3f))});
    };
    potSoup("pot_mixture", hex(0xE8C07A));
    potSoup("pot_soup_chicken", hex(0xF2C572));
    potSoup("pot_soup_corn", hex(0xFFD84A));
    potSoup("pot_soup_tomato", hex(0xE8452C));

    // Differs from the sauce lambda of the first kitchen: the bowl is cream-coloured, the
    // ingredient itself lies in it instead of a spoon, and the upgrade garnish is a leaf whatever
    // the garnish argument says.
    auto sauce = [&](const std::string& name, Rgba c, const char* garnish) {
        std::vector<Layer> v = bowlLayers(100, 90, hex(0xF7E7C9), hex(0xD3A86A), c);
        v.push_back(emoji(garnish, 54, 0, 38, 38).rot(20));
        addWithUpgrades(t, name, 100, 90, v, "🌿");
        addWithUpgrades(t, name + "_plated", 80, 60, puddleLayers(80, 60, c), "🌿");
    };
    sauce("sauce_green", hex(0x5FB83A), "🌿");
    sauce("sauce_salsa", hex(0xD3301E), "🌶️");
    t.add("plate_empanada", RecipeKind::Emoji, 180, 120,
          {rrect(6, 16, 168, 92, 36, hex(0xD9A36A), hex(0x9A6A3A))
               .border(hex(0x6B3A1E), 3)
               .gloss(0.2f)
               .shadow(pal::shadow, 0, 5, 6),
           rrect(18, 26, 144, 72, 28, hex(0xE8B77E), hex(0xC98A4A)),
           rrect(160, 50, 18, 22, 8, hex(0x9A6A3A)).border(hex(0x6B3A1E), 2)});
    addMaker(t, "chicken_steamer", "🍗", hex(0xF2F2F2), hex(0xB5BCC4));

    // Ice cream: a cup with one topping.
    t.add("ice_cream", RecipeKind::Emoji, 100, 100,
          {emoji("🍨", 6, 6, 88, 88).shadow(pal::softShadow, 0, 3, 4)});
    // The three flavours put their topping over a reference to ice_cream, so they keep the same
    // cup in the same place when one is swapped for another.
    t.add("ice_cream_pista", RecipeKind::Emoji, 100, 100,
          {ref("ice_cream", 0, 0, 100, 100), ellipse(30, 14, 10, 8, hex(0x9BD35A)).border(hex(0x5E9A2A), 1),
           ellipse(46, 8, 10, 8, hex(0xB5E07A)).border(hex(0x5E9A2A), 1),
           ellipse(58, 18, 10, 8, hex(0x9BD35A)).border(hex(0x5E9A2A), 1),
           ellipse(42, 22, 9, 7, hex(0xB5E07A)).border(hex(0x5E9A2A), 1)});
    t.add("ice_cream_mango", RecipeKind::Emoji, 100, 100,
          {ref("ice_cream", 0, 0, 100, 100), emoji("🥭", 30, -2, 40, 40).rot(-15)});
    t.add("ice_cream_strawberry", RecipeKind::Emoji, 100, 100,
          {ref("ice_cream", 0, 0, 100, 100), emoji("🍓", 32, -2, 38, 38).rot(10)});
    // Fixes the size at 90 by 80 and the upgrade garnish for the topping bowls. The layers are
    // taken by value and moved on, which avoids a second copy of a vector the caller no longer
    // needs.
    auto topping = [&](const std::string& name, std::vector<Layer> v) {
        addWithUpgrades(t, name, 90, 80, std::move(v), "✨");
    };
    topping("topping_pista", [] {
        std::vector<Layer> v = bowlLayers(90, 80, hex(0xFFFFFF), hex(0xE4E0D8), hex(0x9BD35A));
        v.push_back(emoji("🥜", 24, 0, 42, 40).filter(EmojiFilter::Tint, hex(0x8CC84A), 0.7f));
        return v;
    }());
    topping("topping_mango", [] {
        std::vector<Layer> v = bowlLayers(90, 80, hex(0xFFFFFF), hex(0xE4E0D8), hex(0xFFB52A));
        v.push_back(emoji("🥭", 22, 0, 46, 44));
        return v;
    }());
    topping("topping_strawberry", [] {
        std::vector<Layer> v = bowlLayers(90, 80, hex(0xFFFFFF), hex(0xE4E0D8), hex(0xE8385A));
        v.push_back(emoji("🍓", 24, 0, 42, 42));
        return v;
    }());
    addMaker(t, "ice_cream_maker", "🍦", hex(0xFFC6DD), hex(0xE0709E));

    // Pies and their toppings: every combination of cream, mango and strawberry.
    t.add("pie", RecipeKind::Emoji, 110, 100, {emoji("🥧", 6, 6, 98, 88).shadow(pal::softShadow, 0, 3, 4)});
    // Returns a dollop of three ellipses that get narrower towards the top: s, then 0.7 and 0.4 of
    // s, with a common middle. For 34, 6 and 40 they are 40, 28 and 16 wide, each centred on 54,
    // and together fill the height from 6 to 46.
    auto cream = [](float x, float y, float s) {
        return std::vector<Layer>{
            ellipse(x, y + s * 0.5f, s, s * 0.5f, hex(0xFFFFFF), hex(0xF1E8DA))
                .shadow(hex(0x000000, 50), 0, 2, 2),
            ellipse(x + s * 0.15f, y + s * 0.25f, s * 0.7f, s * 0.45f, hex(0xFFFFFF), hex(0xF4ECE0)),
            ellipse(x + s * 0.3f, y, s * 0.4f, s * 0.4f, hex(0xFFFFFF), hex(0xF7F0E6))};
    };
    const char* names[] = {"cream", "mango", "strawberry"};
    // Each bit stands for one topping: 1 cream, 2 mango, 4 strawberry. Mask 0 is left out because
    // the plain pie already exists. The parts of the name come in bit order, so mask 5 gives
    // pie_cream_strawberry; a name built in another order would not be found.
    for (int mask = 1; mask < 8; ++mask) {
        std::string n = "pie";
        std::vector<Layer> v{ref("pie", 0, 0, 110, 100)};
        if (mask & 1) {
            n += std::string("_") + names[0];
            for (const Layer& l : cream(34, 6, 40))
                v.push_back(l);
        }
        if (mask & 2) {
            n += std::string("_") + names[1];
            v.push_back(emoji("🥭", 8, 10, 38, 38).rot(-20));
        }
        if (mask & 4) {
            n += std::string("_") + names[2];
            v.push_back(emoji("🍓", 64, 10, 36, 36).rot(15));
        }
        t.add(n, RecipeKind::Emoji, 110, 100, v);
    }
    // Captures by reference because it calls the cream lambda above; the bowl is then topped with
    // the same dollop as the pies.
    topping("topping_cream", [&] {
        std::vector<Layer> v = bowlLayers(90, 80, hex(0xFFFFFF), hex(0xE4E0D8), hex(0xFFFBF2));
        for (const Layer& l : cream(26, 0, 38))
            v.push_back(l);
        return v;
    }());
    topping("topping_pie_mango", [] {
        std::vector<Layer> v = bowlLayers(90, 80, hex(0xF7E7C9), hex(0xD3A86A), hex(0xFFB52A));
        v.push_back(emoji("🥭", 12, 2, 38, 38).rot(-15));
        v.push_back(emoji("🥭", 40, 4, 36, 36).rot(20));
        return v;
    }());
    topping("topping_pie_strawberry", [] {
        std::vector<Layer> v = bowlLayers(90, 80, hex(0xF7E7C9), hex(0xD3A86A), hex(0xE8385A));
        v.push_back(emoji("🍓", 12, 2, 36, 36).rot(-15));
        v.push_back(emoji("🍓", 42, 4, 34, 34).rot(20));
        return v;
    }());
    addMaker(t, "pie_maker", "🥧", hex(0xF7C58A), hex(0xC97E3A));
    addMaker(t, "juicer", "🍉", hex(0x9BE07A), hex(0x4EA82A));
    t.add("cupcake", RecipeKind::Emoji, 90, 90,
          {emoji("🧁", 6, 6, 78, 78).shadow(pal::softShadow, 0, 3, 4)});
    // The column comes first and the two trays cross in front of it. The cakes follow, two above
    // the lower tray and one above the upper one.
    t.add("cupcake_stand", RecipeKind::Emoji, 150, 160,
          {rrect(68, 40, 14, 104, 6, hex(0xF2D3E0), hex(0xC99AAE)).shadow(pal::softShadow, 0, 3, 4),
           ellipse(10, 128, 130, 24, hex(0xFFE3EE), hex(0xE3A8C0)).border(hex(0xC07090), 2),
           ellipse(30, 70, 90, 18, hex(0xFFE3EE), hex(0xE3A8C0)).border(hex(0xC07090), 2),
           emoji("🧁", 14, 80, 54, 54), emoji("🧁", 82, 80, 54, 54), emoji("🧁", 48, 20, 54, 54)});
}

// ---------- scenery ----------

// Window with sky, clouds and a sill.
void addWindow(std::vector<Layer>& v, float x, float y, float w, float h, Rgba frame, bool round) {
    // Appends to the caller's list, so the position in the scene depends on when it is called. A
    // round window is finished in this branch and returns early: it has one cloud and an inner
    // ring, but neither bars nor a sill.
    if (round) {
        v.push_back(
            ellipse(x, y, w, h, hex(0x9ED8FF), hex(0xE4F6FF)).border(frame, 12).shadow(pal::shadow, 0, 5, 6));
        v.push_back(ellipse(x + w * 0.2f, y + h * 0.35f, w * 0.3f, h * 0.16f, hex(0xFFFFFF, 230)));
        v.push_back(ring(x + 6, y + 6, w - 12, h - 12, 6, lighter(frame, 0.4f), frame));
        return;
    }
    v.push_back(
        rrect(x, y, w, h, 14, hex(0x8FD0FF), hex(0xE4F6FF)).border(frame, 10).shadow(pal::shadow, 0, 5, 6));
    v.push_back(ellipse(x + w * 0.12f, y + h * 0.25f, w * 0.34f, h * 0.16f, hex(0xFFFFFF, 230)));
    v.push_back(ellipse(x + w * 0.5f, y + h * 0.45f, w * 0.28f, h * 0.12f, hex(0xFFFFFF, 200)));
    // The two bars are 10 thick and shifted back by 5, so they cross in the middle of the pane.
    // They follow the clouds, which therefore seem to be outside.
    v.push_back(rrect(x + w * 0.5f - 5, y + 8, 10, h - 16, 4, frame));
    v.push_back(rrect(x + 8, y + h * 0.5f - 5, w - 16, 10, 4, frame));
    // The sill sticks out 12 units on each side: for a window at 120 with width 230 it goes from
    // 108 to 362.
    v.push_back(rrect(x - 12, y + h - 6, w + 24, 18, 8, lighter(frame, 0.2f), darker(frame, 0.2f))
                    .shadow(pal::softShadow, 0, 3, 4));
}

void addShelf(std::vector<Layer>& v, float x, float y, float w, Rgba wood,
              std::initializer_list<const char*> items) {
    // The width is divided evenly among the items, and each fills 0.8 of its share with a gap of
    // 0.1 on either side. Six items on 420 units get 70 each, so they are 56 square and start 56
    // above y, which makes them stand exactly on the board's top edge.
    float step = w / float(items.size());
    float i = 0;
    for (const char* e : items) {
        v.push_back(emoji(e, x + step * i + step * 0.1f, y - step * 0.8f, step * 0.8f, step * 0.8f)
                        .shadow(pal::softShadow, 0, 2, 3));
        i += 1;
    }
    // The board follows the items, so it covers the shadows that fall below them.
    v.push_back(rrect(x, y, w, 14, 5, lighter(wood, 0.15f), darker(wood, 0.2f)).shadow(pal::shadow, 0, 4, 5));
}

struct KitchenTheme {
    // The themes are filled in by position, and twelve fields in a row have the same type.
    // Inserting or reordering one still compiles and silently shifts the colours, so check the
    // three calls of addKitchen after any change here.
    Rgba tileA, tileB, grout, awningA, awningB, wood, woodDark, counterTop, counterBottom, floorTop,
        floorBottom, frame;
    bool roundWindows;
};

void addKitchen(Table& t, const std::string& name, const KitchenTheme& k, std::vector<Layer> decor) {
    std::vector<Layer> v;
    // Paints the scene from back to front on a 1280 by 720 canvas. This full-size layer leaves no
    // part uncovered; wall, decoration, awning, counter and work surface follow and overlap one
    // another downwards.
    v.push_back(rrect(0, 0, 1280, 720, 0, k.floorTop, k.floorBottom));
    v.push_back(tiles(0, 0, 1280, 330, 64, 4, k.tileA, k.tileB, k.grout));
    // A transparent to dark gradient over the lower 80 units of the wall, which ends at 330, so
    // the wall seems to recede behind the counter.
    v.push_back(rrect(0, 250, 1280, 80, 0, hex(0x000000, 0), hex(0x000000, 50)));
    // The decoration has to come after the wall and before awning and counter. The awning then
    // hangs in front of anything above 96, and the counter top, which starts at 318, covers the
    // feet of plants and other objects on the floor.
    for (const Layer& l : decor)
        v.push_back(l);
    v.push_back(stripes(0, 0, 1280, 96, 64, k.awningA, k.awningB, true).shadow(pal::shadow, 0, 6, 8));
    v.push_back(rrect(0, 0, 1280, 14, 0, darker(k.awningA, 0.3f)));
    // Serving counter where customers stand.
    v.push_back(planks(0, 350, 1280, 70, 23, 160, k.wood, k.woodDark));
    // Starts at -20 and is 1320 wide, so its rounded ends and side borders lie outside the canvas
    // and the counter seems to continue past both edges.
    v.push_back(rrect(-20, 318, 1320, 40, 14, lighter(k.counterTop, 0.1f), k.counterBottom)
                    .border(darker(k.counterBottom, 0.3f), 3)
                    .gloss(0.4f)
                    .shadow(pal::shadow, 0, 8, 10));
    // Work surface where the stations sit.
    v.push_back(rrect(0, 420, 1280, 300, 0, k.floorTop, k.floorBottom).shadow(pal::shadow, 0, -4, 8));
    // The tiles alternate between the floor's upper colour and a half blend towards the lower one,
    // which keeps the pattern quiet. They end at 432 + 258 = 690, where the darker front edge
    // begins.
    v.push_back(tiles(0, 432, 1280, 258, 86, 3, k.floorTop, mix(k.floorTop, k.floorBottom, 0.5f),
                      darker(k.floorBottom, 0.08f)));
    v.push_back(rrect(0, 432, 1280, 258, 0, hex(0xFFFFFF, 0), hex(0x000000, 40)));
    // A short fade from dark to transparent at the top of the work surface, which reads as the
    // shadow of the counter above it.
    v.push_back(rrect(0, 420, 1280, 16, 0, hex(0x000000, 60), hex(0x000000, 0)));
    v.push_back(rrect(0, 690, 1280, 30, 0, darker(k.floorBottom, 0.2f), darker(k.floorBottom, 0.35f)));
    t.add(name, RecipeKind::Background, 1280, 720, v);
}

void addScenery(Table& t) {
    {
        std::vector<Layer> d;
        // The two windows are mirrored around the middle of the canvas: the left one covers 120 to
        // 350 and the right one 930 to 1160. Shelves and lamps are placed between and beside them,
        // so moving one window calls for moving its partner.
        addWindow(d, 120, 96, 230, 150, hex(0xA8582A), false);
        addWindow(d, 930, 96, 230, 150, hex(0xA8582A), false);
        addShelf(d, 430, 150, 420, hex(0x9A5A2A), {"🫙", "🧂", "🌶️", "🧄", "🫙", "🧅"});
        addShelf(d, 470, 260, 340, hex(0x9A5A2A), {"🍯", "🫖", "🥥", "🍋", "🫙"});
        d.push_back(emoji("🏮", 60, 100, 56, 66));
        d.push_back(emoji("🏮", 1164, 100, 56, 66));
        d.push_back(emoji("🪴", 20, 240, 80, 80));
        d.push_back(emoji("🪴", 1180, 240, 80, 80));
        addKitchen(t, "bg_kitchen_1",
                   {hex(0xFBE3C0), hex(0xF5CFA0), hex(0xE8B883), hex(0xE2442F), hex(0xFFF1D6), hex(0xA8582A),
                    hex(0x8A4420), hex(0xF2C98E), hex(0xC98A4A), hex(0xF0E1CC), hex(0xD9C0A0), hex(0xA8582A),
                    false},
                   d);
    }
    {
        std::vector<Layer> d;
        // The last argument picks the round style here. The pair is mirrored as well, from 150 to
        // 310 and from 970 to 1130.
        addWindow(d, 150, 90, 160, 160, hex(0xB98A3A), true);
        addWindow(d, 970, 90, 160, 160, hex(0xB98A3A), true);
        addShelf(d, 440, 150, 400, hex(0x6E7F8E), {"🐚", "🦀", "🫙", "🧂", "🐠"});
        addShelf(d, 480, 260, 320, hex(0x6E7F8E), {"🍋", "🫙", "🥥", "🐚"});
        d.push_back(emoji("⚓", 40, 250, 70, 70));
        d.push_back(emoji("🛟", 1170, 250, 70, 70));
        d.push_back(emoji("🐟", 360, 90, 50, 50).rot(-10));
        addKitchen(t, "bg_kitchen_2",
                   {hex(0xDDF1F7), hex(0xC3E5F0), hex(0x9CCBDB), hex(0x2E86C9), hex(0xF2FAFF), hex(0x6E8FA8),
                    hex(0x4E6E88), hex(0xD8E6EE), hex(0x93AFC0), hex(0xE6EEF2), hex(0xB9CCD6), hex(0xB98A3A),
                    true},
                   d);
    }
    {
        std::vector<Layer> d;
        addWindow(d, 120, 96, 230, 150, hex(0x3E8E4A), false);
        addWindow(d, 930, 96, 230, 150, hex(0x3E8E4A), false);
        // Paper flags strung across the wall.
        const Rgba flags[] = {hex(0xF3613F), hex(0xFFC14A), hex(0x6FCF4A),
                              hex(0x4FB3F0), hex(0xB57BEA), hex(0xFF8FB0)};
        // Eighteen flags every 70 units, from 20 to 1250 across. The sine moves them up to 8 units
        // from the line at 100, which gives a loose string, and the six colours repeat through the
        // remainder of i.
        for (int i = 0; i < 18; ++i)
            d.push_back(poly({{0, 0}, {1, 0}, {0.5f, 1}}, 20 + i * 70.0f, 100 + 8 * std::sin(i * 0.7f), 40,
                             36, flags[i % 6], darker(flags[i % 6], 0.15f), 3));
        addShelf(d, 430, 170, 420, hex(0x9A6A3A), {"🌶️", "🫙", "🥑", "🍋", "🌽", "🫙"});
        addShelf(d, 470, 270, 340, hex(0x9A6A3A), {"🍯", "🥭", "🍓", "🫙"});
        d.push_back(emoji("🌵", 30, 230, 80, 90));
        d.push_back(emoji("🪅", 1170, 150, 80, 80));
        d.push_back(emoji("🌵", 1180, 240, 80, 90));
        addKitchen(t, "bg_kitchen_3",
                   {hex(0xFFF0C2), hex(0xFFE08F), hex(0xE8C060), hex(0x3FA34A), hex(0xFFF6D8), hex(0xB5662E),
                    hex(0x8E4A1E), hex(0xF7C58A), hex(0xC97E3A), hex(0xF6E8D0), hex(0xE0C8A4), hex(0x3E8E4A),
                    false},
                   d);
    }
    // Main menu: a sunny street with the restaurant front.
    t.add("bg_menu", RecipeKind::Background, 1280, 720,
          {rrect(0, 0, 1280, 720, 0, hex(0x7CCBFF), hex(0xFFE7C2)),
           ellipse(120, 80, 220, 70, hex(0xFFFFFF, 230)), ellipse(900, 60, 260, 80, hex(0xFFFFFF, 220)),
           ellipse(1050, 150, 160, 50, hex(0xFFFFFF, 200)),
           ellipse(-200, 420, 900, 300, hex(0x9BE07A), hex(0x5FB83A)),
           ellipse(600, 440, 1000, 320, hex(0x8ED66A), hex(0x4EA82A)),
           rrect(260, 200, 760, 420, 24, hex(0xFBE3C0), hex(0xF0C898))
               .border(hex(0xA8582A), 6)
               .shadow(pal::shadow, 0, 10, 14),
           tiles(280, 300, 720, 300, 48, 3, hex(0xFBE3C0), hex(0xF5CFA0), hex(0xE8B883)),
           stripes(240, 230, 800, 90, 50, hex(0xE2442F), hex(0xFFF1D6), true).shadow(pal::shadow, 0, 6, 8),
           rrect(520, 420, 240, 200, 16, hex(0x8A4420), hex(0x6B3A1E)).border(hex(0x4A2612), 5),
           rrect(300, 360, 180, 140, 14, hex(0x8FD0FF), hex(0xE4F6FF)).border(hex(0xA8582A), 8),
           rrect(800, 360, 180, 140, 14, hex(0x8FD0FF), hex(0xE4F6FF)).border(hex(0xA8582A), 8),
           rrect(0, 620, 1280, 100, 0, hex(0xB9A58E), hex(0x8E7A64)),
           rrect(0, 612, 1280, 14, 0, hex(0xD8C6AE)), emoji("🌳", 40, 360, 220, 260),
           emoji("🌳", 1040, 360, 220, 260), emoji("🪴", 470, 520, 90, 100),
           emoji("🪴", 720, 520, 90, 100)});
    // Level map: a meadow with a winding path.
    std::vector<Layer> map{rrect(0, 0, 1280, 720, 0, hex(0xA6E88A), hex(0x6CC24F))};
    // A winding sandy path: a border pass, then the path itself.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i <= 64; ++i) {
            // The circles start at -40 and end at 1304, beyond both edges of the canvas. Their
            // centres stay between 140 and 520, since the two waves add up to at most 190. A step
            // of 21 is far less than the diameter, so the circles merge into one band.
            float x = -40 + i * 21.0f, y = 330 + 150 * std::sin(x * 0.006f) + 40 * std::sin(x * 0.017f);
            // The border circles are 80 wide and the path circles 64, which leaves 8 units of
            // border on each side. The whole border is painted in the first pass; with both in one
            // pass, the next border circle would cover the path just drawn.
            float s = pass ? 64.0f : 80.0f;
            map.push_back(ellipse(x - s * 0.5f, y - s * 0.5f, s, s, pass ? hex(0xF6E2B8) : hex(0xC9A06A),
                                  pass ? hex(0xEBCB94) : hex(0xB58A52)));
        }
    const char* trees[] = {"🌳", "🌲", "🌷", "🌻", "🌳", "🍄", "🌲", "🌼"};
    // Trees stand 160 units apart and alternate between the top at 60 and the bottom at 560.
    for (int i = 0; i < 8; ++i)
        map.push_back(emoji(trees[i], 40 + i * 160.0f, (i % 2) ? 560.0f : 60.0f, 90, 90)
                          .shadow(pal::softShadow, 0, 3, 4));
    t.add("bg_map", RecipeKind::Background, 1280, 720, map);
}


// ---------- level map ----------

// The map's scenery, one look per kitchen: the ground the path crosses, the hills behind it, and the
// things that stand about. Tiles are 640 units wide and repeat seamlessly along the strip.
struct MapTheme {
    // The two ground colours form a gradient, while the hills use one flat colour each. The number
    // of decor entries sets how many map_decor recipes addLevelMap makes for the world.
    Rgba groundTop, groundBottom, hillFront, hillBack;
    std::vector<const char*> decor;
};

const MapTheme& mapTheme(int world) {
    // Built once, when first needed, and kept until the program ends, so callers may hold on to
    // the returned reference.
    static const MapTheme themes[] = {
        {hex(0x9FE37A), hex(0x58B23A), hex(0x7CCB55), hex(0xA9DB8A),
         {"🌳", "🌲", "🌷", "🌻", "🏡", "🍄", "🌼", "🐄", "🌳", "🏠"}},
        {hex(0xFFE6A3), hex(0xF2C46B), hex(0x6FC7E8), hex(0xA6DDF0),
         {"🌴", "⛱️", "🐚", "🦀", "🌴", "⛵", "🏖️", "🐠", "🌺", "🦩"}},
        {hex(0xFFC59A), hex(0xE7925C), hex(0xD98A5A), hex(0xEBB48C),
         {"🍁", "🏰", "🎪", "🌸", "🍂", "🏘️", "🎠", "🍭", "🍁", "⛲"}},
    };
    // Numbers outside 0 to 2 are moved to the nearest theme, so 7 gives the third look and -1 the
    // first. Adding a theme needs a new upper limit here and in the loops of addLevelMap.
    return themes[std::clamp(world, 0, 2)];
}

void addLevelMap(Table& t) {
    t.add("map_sky", RecipeKind::Background, 1280, 720,
          {rrect(0, 0, 1280, 720, 0, hex(0x5DB8F5), hex(0xDDF3FF)), ellipse(1040, 40, 150, 150, hex(0xFFF3A0), hex(0xFFD54A)).glow(hex(0xFFF3A0, 160), 30)});
    // Far mountains with snow caps, and clouds drifting over them.
    std::vector<Layer> far;
    // Each row holds the left edge, the width and a height. The rows lie between 0 and 640, the
    // last one ending at 430 + 210, so no mountain is cut off at the side of the tile. Later rows
    // stand in front of earlier ones.
    const float peaks[][3] = {{0, 230, 110}, {150, 280, 70}, {310, 230, 140}, {430, 210, 90}};
    for (const auto& pk : peaks) {
        // The peak is 60 units higher than the number in the table, and its top is chosen so that
        // it ends at the bottom edge: the first has its top at 300 - 110 - 60 = 130 and a height
        // of 170.
        far.push_back(poly({{0.5f, 0}, {1, 1}, {0, 1}}, pk[0], 300 - pk[2] - 60, pk[1], pk[2] + 60, hex(0x9DB3D9), hex(0x7D93C2), 10));
        // The snow cap uses the mountain's own box, so its fractions follow the slopes. At 0.3 of
        // the height the mountain covers 0.35 to 0.65 of the width and the cap 0.32 to 0.68, so
        // the snow hangs over a little. The middle point at 0.24 notches its lower edge.
        far.push_back(poly({{0.5f, 0}, {0.68f, 0.3f}, {0.5f, 0.24f}, {0.32f, 0.3f}}, pk[0], 300 - pk[2] - 60, pk[1], pk[2] + 60, hex(0xFFFFFF), hex(0xE8F0FF), 6));
    }
    far.push_back(ellipse(60, 40, 180, 56, hex(0xFFFFFF, 235)).soft(6));
    far.push_back(ellipse(120, 20, 120, 56, hex(0xFFFFFF, 235)).soft(6));
    far.push_back(ellipse(400, 90, 200, 50, hex(0xFFFFFF, 210)).soft(6));
    t.add("map_mountains", RecipeKind::Background, 640, 300, far);
    for (int w = 0; w < 3; ++w) {
        const MapTheme& th = mapTheme(w);
        const std::string n = std::to_string(w);
        // The ellipses reach far below the 220 units of the tile, and several pass its sides, so
        // just their upper curves are seen as hills. The back row is listed first and the front
        // row covers it.
        t.add("map_hills_" + n, RecipeKind::Background, 640, 220,
              {ellipse(-200, 40, 560, 300, th.hillBack), ellipse(240, 20, 620, 320, th.hillBack),
               ellipse(-120, 90, 460, 260, th.hillFront), ellipse(300, 110, 520, 240, th.hillFront),
               ellipse(560, 90, 300, 260, th.hillFront)});
        t.add("map_ground_" + n, RecipeKind::Background, 640, 480,
              {rrect(0, 0, 640, 480, 0, th.groundTop, th.groundBottom),
               ellipse(60, 120, 120, 30, th.groundBottom).alpha(0.35f),
               ellipse(380, 300, 160, 36, th.groundBottom).alpha(0.35f),
               ellipse(250, 40, 90, 22, th.groundTop).alpha(0.6f)});
        // The name holds the world and the position in the decor list, for instance map_decor_1_3
        // for the crab. Reordering the list changes which picture a number stands for. A shadow
        // lies under each object and its foot overlaps it.
        for (size_t d = 0; d < th.decor.size(); ++d)
            t.add("map_decor_" + n + "_" + std::to_string(d), RecipeKind::Emoji, 96, 96,
                  {ellipse(14, 76, 68, 16, pal::softShadow), emoji(th.decor[d], 4, 0, 88, 88)});
    }
    // Edge and fill are separate recipes with discs of 80 and 64, the same pair of widths as on
    // bg_map. As there, a strip made of both needs all edges below the fills.
    t.add("map_path_edge", RecipeKind::Circle, 84, 84, {ellipse(2, 2, 80, 80, hex(0xC9A06A), hex(0xA97E46))});
    t.add("map_path_fill", RecipeKind::Circle, 66, 66, {ellipse(1, 1, 64, 64, hex(0xFFF0C8), hex(0xF1D39A))});
    t.add("map_path_dash", RecipeKind::Circle, 20, 14, {ellipse(1, 1, 18, 12, hex(0xFFFFFF, 210))});
    t.add("map_stone_ring", RecipeKind::Ring, 150, 150,
          {ring(6, 6, 138, 138, 10, hex(0xFFF6A8, 230), hex(0xFFC93C, 230)).glow(hex(0xFFE066, 200), 8)});
    t.add("map_key_badge", RecipeKind::Panel, 120, 48,
          {rrect(2, 2, 116, 44, 22, hex(0x7A4AD8), hex(0x5530A8)).border(pal::white, 3).shadow(pal::shadow, 0, 3, 4)});
    t.add("map_gate_sign", RecipeKind::Emoji, 140, 140,
          {ellipse(30, 118, 80, 18, pal::softShadow), emoji("🚩", 20, 4, 100, 110)});
    // Each kitchen's restaurant front, where the map's path enters its world: a striped awning in the
    // world's colours and the house dish on the sign over the door.
    const char* houseDish[] = {"🍛", "🦞", "🍨"};
    for (int w = 0; w < 3; ++w) {
        const MapTheme& th = mapTheme(w);
        std::vector<Layer> front{ellipse(10, 176, 180, 22, pal::softShadow),
                                 rrect(20, 70, 160, 116, 10, hex(0xFFF6E8), hex(0xEBD9C0)).border(hex(0x8A5A32), 3),
                                 rrect(78, 118, 44, 68, 8, hex(0xB8743A), hex(0x7A4A22)).border(hex(0x5A3218), 2),
                                 rrect(30, 110, 38, 34, 6, hex(0xBFE6FF), hex(0x7FB8E0)).border(hex(0x8A5A32), 2),
                                 rrect(132, 110, 38, 34, 6, hex(0xBFE6FF), hex(0x7FB8E0)).border(hex(0x8A5A32), 2)};
        // Six stripes of 30 cover 10 to 190, a little wider than the wall. They hang from 50 to 80
        // and hide the wall's upper edge at 70. Even stripes use the world's hill colours and odd
        // ones are white.
        for (int stripe = 0; stripe < 6; ++stripe)
            front.push_back(rrect(10 + stripe * 30.0f, 50, 30, 30, 6, stripe % 2 ? hex(0xFFFFFF) : th.hillBack,
                                  stripe % 2 ? hex(0xEDEDED) : th.hillFront));
        // The round sign follows the awning and lies over its middle. The dish on it is centred at
        // 78 + 22 = 100, like the sign and the 200 wide canvas.
        front.push_back(ellipse(60, 0, 80, 60, hex(0xFFE27A), hex(0xD99A12)).border(hex(0x8A5A32), 3));
        front.push_back(emoji(houseDish[w], 78, 4, 44, 44));
        t.add("map_world_gate_" + std::to_string(w), RecipeKind::Emoji, 200, 200, front);
    }

    // The key wheel: six wedges, the sub-levels 1, 2, 3 twice round, under a gold rim.
    std::vector<Layer> wheel;
    // Three colours for six wedges: the index i % 3 gives opposite wedges the same colour,
    // matching the sub-levels that appear twice.
    const Rgba wedge[] = {hex(0xFF7A4D), hex(0x5CC8F0), hex(0x8EDB52)};
    wheel.push_back(ellipse(4, 8, 392, 392, hex(0x8A4A10)).shadow(pal::shadow, 0, 6, 8));
    for (int i = 0; i < 6; ++i) {
        std::vector<Point> pts{{0.5f, 0.5f}};
        for (int s = 0; s <= 10; ++s) {
            // Wedge i is centred on i * 60 degrees clockwise from the top: wedge 0 covers -30 to
            // 30 and wedge 1 covers 30 to 90, to the right. The daily wheel in addRewards counts
            // the other way round, so angle code cannot be shared between them without changing
            // the sign.
            const float a = (float(i) * 60 - 30 + float(s) * 6) * 3.14159265f / 180;
            pts.push_back({0.5f + 0.5f * std::sin(a), 0.5f - 0.5f * std::cos(a)});
        }
        wheel.push_back(poly(pts, 16, 16, 368, 368, wedge[i % 3], hex(0xFFFFFF), 0).alpha(0.97f));
    }
    // The gold ring is pushed after the wedges and covers their outer edges. Hub and pointer are
    // recipes of their own, so they are not part of the wheel's picture and need not turn with it.
    wheel.push_back(ring(8, 8, 384, 384, 16, pal::gold, pal::goldDeep).border(hex(0xB86C00), 2));
    t.add("key_wheel", RecipeKind::Circle, 400, 400, wheel);
    t.add("key_wheel_hub", RecipeKind::Circle, 110, 110,
          {ellipse(5, 7, 100, 100, hex(0xB86C00)), ellipse(5, 5, 100, 100, pal::gold, pal::goldDeep).border(pal::white, 4).gloss(0.5f), emoji("🔑", 25, 25, 60, 60)});
    t.add("key_wheel_pointer", RecipeKind::Icon, 70, 84,
          {poly({{0, 0}, {1, 0}, {0.5f, 1}}, 4, 4, 62, 76, hex(0xFF5A3C), hex(0xC8321E), 8).border(pal::white, 5).shadow(pal::shadow, 0, 4, 5)});
}

// ---------- particles ----------

void addParticles(Table& t) {
    t.add("particle_dot", RecipeKind::Particle, 32, 32, {ellipse(4, 4, 24, 24, pal::white).soft(8)});
    t.add("particle_sparkle", RecipeKind::Particle, 48, 48,
          {star(4, 4, 40, 40, 4, 0.28f, pal::white, hex(0xFFF6C0)).glow(hex(0xFFE066, 220), 5)});
    // Steam and smoke have the same three puffs in the same places and differ in colour and alpha.
    // Change their shapes together if they are meant to stay alike.
    t.add("particle_steam", RecipeKind::Particle, 64, 64,
          {ellipse(6, 22, 32, 30, hex(0xFFFFFF, 190)).soft(8),
           ellipse(24, 8, 34, 34, hex(0xFFFFFF, 200)).soft(8),
           ellipse(26, 30, 30, 26, hex(0xFFFFFF, 170)).soft(8)});
    t.add("particle_smoke", RecipeKind::Particle, 64, 64,
          {ellipse(6, 22, 32, 30, hex(0x6E6A66, 190)).soft(8),
           ellipse(24, 8, 34, 34, hex(0x8A8580, 200)).soft(8),
           ellipse(26, 30, 30, 26, hex(0x5E5A56, 170)).soft(8)});
    t.add("particle_flame", RecipeKind::Particle, 48, 64,
          {emoji("🔥", 2, 4, 44, 56).glow(hex(0xFF8A2A, 150), 4)});
    t.add("particle_drop", RecipeKind::Particle, 32, 44,
          {poly({{0.5f, 0}, {0.9f, 0.55f}, {0.75f, 0.92f}, {0.5f, 1}, {0.25f, 0.92f}, {0.1f, 0.55f}}, 4, 2,
                24, 38, pal::white, hex(0xE8E8E8), 5),
           ellipse(10, 20, 6, 10, hex(0xFFFFFF, 200))});
    // These three refer to the 72 unit icons and show them in a 40 unit box, so the particles
    // follow any change to the icons.
    t.add("particle_coin", RecipeKind::Particle, 40, 40, {ref("icon_coin", 0, 0, 40, 40)});
    t.add("particle_star", RecipeKind::Particle, 40, 40, {ref("icon_star", 0, 0, 40, 40)});
    t.add("particle_heart", RecipeKind::Particle, 40, 40, {ref("icon_heart", 0, 0, 40, 40)});
    t.add("particle_confetti", RecipeKind::Particle, 16, 24, {rrect(2, 2, 12, 20, 3, pal::white)});
    t.add("particle_ring", RecipeKind::Particle, 64, 64,
          {ring(4, 4, 56, 56, 6, pal::white, pal::white).soft(2)});
}

// ---------- products ----------

struct ProductPicture {
    // Connects a product id with the recipe that shows it. The sprite name has to exist in the
    // table, and the id is used as spelt here, including forms such as PALTE, since both the
    // lookup name and productIds derive from it.
    const char* id;
    const char* sprite;
};
const ProductPicture kProducts[] = {
    {"TABLE1_STEAK_PLATE", "plate_steak"},
    {"TABLE1_TIKKA_PLATE", "plate_tikka"},
    {"TABLE1_STEAK", "steak_plated"},
    {"TABLE1_TIKKA", "tikka_plated"},
    {"TABLE1_CUCUMBER", "salad_lettuce_plated"},
    {"TABLE1_ROTI", "roti_plated"},
    {"TABLE1_POORI", "poori_plated"},
    {"TABLE1_TOMATO", "salad_tomato_plated"},
    {"TABLE1_RED_SAUCE", "sauce_red"},
    {"TABLE1_BROWN_SAUCE", "sauce_brown"},
    {"TABLE1_JUICE", "juice_glass_full"},
    {"TABLE1_CAKE", "cake_slice"},
    {"TABLE2_CUCUMBER", "cucumber_plated"},
    {"TABLE2_ONION", "onion_plated"},
    {"TABLE2_MINCE", "mince_plated"},
    {"TABLE2_WHITE_SAUCE", "sauce_white"},
    {"TABLE2_PASTA", "pasta_plated"},
    {"TABLE2_LOBSTER", "lobster_plated"},
    {"TABLE2_OCTOPUS", "octopus_plated"},
    {"TABLE2_VEGI_CUP", "vegi_cup"},
    {"TABLE2_JUICE", "juice2_glass_full"},
    {"TABLE2_LOBSTER_PALTE", "plate_lobster"},
    {"TABLE2_OCTOPUS_PALTE", "plate_octopus"},
    {"TABLE3_JUICE", "juice3_glass_full"},
    {"TABLE3_SOUP", "soup_mixture"},
    {"TABLE3_EMPANADA", "empanada_plated"},
    {"TABLE3_GREEN_SAUCE", "sauce_green"},
    {"TABLE3_RED_SAUCE", "sauce_salsa"},
    {"TABLE3_CHICKEN", "chicken_cooked"},
    {"TABLE3_CORN", "corn_cooked"},
    {"TABLE3_TOMATO", "tomato_cooked"},
    {"TABLE3_CUPCAKE", "cupcake"},
    {"TABLE3_PIE", "pie"},
    {"TABLE3_ICE_CREAM", "ice_cream"},
    {"TABLE3_PISTA", "topping_pista"},
    {"TABLE3_MANGO", "topping_mango"},
    {"TABLE3_STRAWBERRY", "topping_strawberry"},
    {"TABLE3_SOUP_PLATE", "soup_bowl_empty"},
    {"TABLE3_EMPANADA_PLATE", "plate_empanada"},
    {"TABLE3_CREAM", "topping_cream"},
    {"TABLE3_PIE_MANGO", "topping_pie_mango"},
    {"TABLE3_PIE_STRAWBERRY", "topping_pie_strawberry"},
};

// Each product's icon at its three upgrade steps: the food's own upgrade look where it has one, else
// the plain look made golden, so every upgraded order bubble shows the difference.
void addProducts(Table& t) {
    // A copy of the names as they are before any icon is added. Holding strings instead of
    // references to recipes matters, because the loop below appends to the same vector, which may
    // move its elements.
    std::unordered_set<std::string> names;
    for (const SpriteRecipe& r : t.recipes)
        names.insert(r.name);
    for (const auto& p : kProducts) {
        const std::string icon = productSpriteName(p.id);
        // The icon's name is the product id in lower case, so TABLE1_STEAK becomes table1_steak
        // and shows steak_plated. The picture is a reference, so the icon follows the dish.
        t.add(icon, RecipeKind::Icon, 72, 72, {ref(p.sprite, 2, 2, 68, 68)});
        for (int step = 1; step <= 2; ++step) {
            const std::string suffix = "_up" + std::to_string(step);
            const std::string look = std::string(p.sprite) + suffix;
            // steak_plated has upgrade looks, so table1_steak_up1 refers to steak_plated_up1.
            // plate_steak has none, so table1_steak_plate_up1 is made by the fallback below.
            // Giving a food its own upgrade look is enough to switch its icon over.
            if (names.count(look)) {
                t.add(icon + suffix, RecipeKind::Icon, 72, 72, {ref(look, 2, 2, 68, 68)});
                continue;
            }
            // The gold amounts of 0.4 and 1.0 match those in addUpgradesOf, so both kinds of icon
            // look equally upgraded. At step 1 the glow is set to alpha 0 and radius 0, which
            // means none.
            t.add(icon + suffix, RecipeKind::Icon, 72, 72,
                  {ref(p.sprite, 2, 2, 68, 68)
                       .filter(EmojiFilter::Golden, {}, step == 1 ? 0.4f : 1.0f)
                       .glow(hex(0xFFD23F, step == 1 ? 0 : 200), step == 1 ? 0 : 5)});
        }
    }
}

struct Index {
    std::vector<SpriteRecipe> recipes;
    // Maps a name to its position in recipes. This holds as long as the vector keeps its order,
    // which index() ensures by handing it out as const.
    std::unordered_map<std::string, size_t> byName;
    std::vector<std::string> productIds;
};

const Index& index() {
    // A local static is built by the first caller, and C++ makes other threads wait until it is
    // finished. Later calls return the same object, so the references and pointers handed out
    // below stay valid until the program ends.
    static const Index idx = [] {
        Table t;
        addPanels(t);
        addButtons(t);
        addIcons(t);
        addGauges(t);
        addRewards(t);
        addCustomers(t);
        addTable1Food(t);
        addDrinksAndCakes(t);
        addStoves(t);
        addTable2Food(t);
        addTable3Food(t);
        addScenery(t);
        addLevelMap(t);
        addParticles(t);
        // Has to stay the last call, because it checks which upgrade looks exist. The calls before
        // it append recipes and refer to others by name without looking them up. A builder added
        // after this line would have its _up looks ignored by the product icons.
        addProducts(t);
        Index i;
        i.recipes = std::move(t.recipes);
        // emplace keeps the entry that is already there. If two recipes had the same name, the
        // lookup would return the first one, while allRecipes would still list both.
        for (size_t n = 0; n < i.recipes.size(); ++n)
            i.byName.emplace(i.recipes[n].name, n);
        for (const auto& p : kProducts)
            i.productIds.push_back(p.id);
        return i;
    }();
    return idx;
}

} // namespace

const std::vector<SpriteRecipe>& allRecipes() {
    return index().recipes;
}

// Returns nullptr for an unknown name, so check before use. The pointer leads into the static
// index and must not be deleted.
const SpriteRecipe* findRecipe(const std::string& name) {
    const Index& i = index();
    auto it = i.byName.find(name);
    return it == i.byName.end() ? nullptr : &i.recipes[it->second];
}

// Passes an unknown name on as an empty optional instead of a size of zero, so the caller can tell
// a missing recipe from a tiny one. The size is the recipe's canvas, including the room left for
// shadows.
std::optional<engine::SpriteSize> recipeNativeSize(const std::string& name) {
    const SpriteRecipe* r = findRecipe(name);
    if (!r) return std::nullopt;
    return engine::SpriteSize{r->w, r->h};
}

// Hands the engine a plain function pointer. No recipe is built at this moment; the first size
// lookup triggers index(). Call it before anything relies on sprite sizes from the engine.
void registerSpriteSizes() {
    engine::setSpriteSizeLookup(&recipeNativeSize);
}

std::string productSpriteName(const std::string& productId) {
    std::string s = productId;
    // The cast matters because std::tolower is undefined for negative values, and a plain char may
    // be negative. Digits and underscores stay as they are.
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The ids keep their original capitals and the order of kProducts. Use productSpriteName to get
// from an id to the name of its icon.
const std::vector<std::string>& productIds() {
    return index().productIds;
}

// There is no default case, so compilers can warn when a new kind has no name here. A value that
// matches no case ends at the question mark, so the result is never null.
const char* recipeKindName(RecipeKind kind) {
    switch (kind) {
    case RecipeKind::Emoji:
        return "emoji";
    case RecipeKind::Icon:
        return "icon";
    case RecipeKind::Panel:
        return "panel";
    case RecipeKind::Button:
        return "button";
    case RecipeKind::Circle:
        return "circle";
    case RecipeKind::Ring:
        return "ring";
    case RecipeKind::Bar:
        return "bar";
    case RecipeKind::Bubble:
        return "bubble";
    case RecipeKind::Background:
        return "background";
    case RecipeKind::Particle:
        return "particle";
    case RecipeKind::Hand:
        return "hand";
    case RecipeKind::Pixel:
        return "pixel";
    }
    return "?";
}

} // namespace art
