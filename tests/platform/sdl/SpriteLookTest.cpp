// Sprites made on demand must look exactly as the whole atlas made at once did: two busy canvases are
// compared against pictures rendered when every sprite was rasterized up front.
// A deliberate change of one of these recipes: rerun with SPICE_UPDATE_REFERENCES=1 to rewrite the pictures.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "art/SpriteRecipes.h"
#include "platform/SpriteRaster.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::FillMethod;

DrawCommand sprite(const char* name, float x, float y, float w, float h) {
    DrawCommand d;
    d.sprite = name;
    d.x = x, d.y = y, d.w = w, d.h = h;
    return d;
}

// Backgrounds, nine-slices, filtered emoji, recipes inside recipes, rotation, fills and tints.
DrawList kitchenCanvas() {
    DrawList list{sprite("bg_kitchen_1", 640, 360, 1280, 720), sprite("panel_dialog", 640, 200, 700, 260),
                  sprite("button_green", 300, 600, 240, 88), sprite("customer_3", 150, 330, 160, 300),
                  sprite("steak_raw", 420, 420, 96, 96),     sprite("steak_cooked", 520, 420, 96, 96),
                  sprite("steak_burnt", 620, 420, 96, 96),   sprite("table1_steak_plate", 720, 420, 96, 96),
                  sprite("bubble_order", 1000, 150, 200, 150), sprite("star_big", 1100, 560, 128, 128),
                  sprite("tutorial_hand", 900, 600, 110, 110)};
    DrawCommand ring = sprite("ring_timer", 820, 580, 96, 96);
    ring.fill = FillMethod::Radial;
    ring.fillAmount = 0.6f;
    list.push_back(ring);
    DrawCommand heart = sprite("icon_heart", 1180, 80, 72, 72);
    heart.rotation = 30;
    list.push_back(heart);
    DrawCommand bar = sprite("bar_fill_green", 640, 90, 300, 32);
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.4f;
    list.push_back(bar);
    return list;
}

DrawList menuCanvas() {
    DrawList list{sprite("bg_menu", 640, 360, 1280, 720),        sprite("spin_wheel", 640, 360, 400, 400),
                  sprite("spin_pointer", 640, 150, 60, 80),     sprite("map_node", 200, 600, 96, 96),
                  sprite("map_node_done", 320, 600, 96, 96),    sprite("map_node_locked", 440, 600, 96, 96),
                  sprite("boost_double_coins", 1000, 300, 96, 96), sprite("icon_coin", 1100, 300, 72, 72),
                  sprite("particle_sparkle", 1000, 420, 48, 48), sprite("customer_6_angry", 1100, 420, 96, 96)};
    DrawCommand tinted = sprite("button_round_blue", 200, 150, 96, 96);
    tinted.color = Color::rgba(255, 200, 200, 200);
    list.push_back(tinted);
    return list;
}

std::string referencePath(const std::string& name) {
    return std::string(SPICE_SOURCE_DIR) + "/tests/platform/sdl/references/" + name + ".png";
}

// The largest per-channel difference and how many pixels differ by more than `tolerance`.
struct Difference {
    int largest = 0;
    long pixelsOver = 0;
};

Difference compare(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    Difference d;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(a->pixels) + y * a->pitch + x * 4;
            const uint8_t* q = static_cast<const uint8_t*>(b->pixels) + y * b->pitch + x * 4;
            int worst = 0;
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, std::abs(int(p[k]) - int(q[k])));
            d.largest = std::max(d.largest, worst);
            if (worst > tolerance) ++d.pixelsOver;
        }
    return d;
}

TEST(SpriteLook, CanvasesMatchTheirReferences) {
    const bool update = std::getenv("SPICE_UPDATE_REFERENCES") != nullptr;
    const struct {
        const char* name;
        DrawList list;
    } canvases[] = {{"kitchen_canvas", kitchenCanvas()}, {"menu_canvas", menuCanvas()}};
    for (const auto& c : canvases) {
        SCOPED_TRACE(c.name);
        // A fresh renderer each time: nothing made for one canvas helps the next.
        std::string error;
        auto renderer = host::SdlRenderer::createOffscreen(&error);
        ASSERT_NE(renderer, nullptr) << error;
        renderer->draw(c.list);
        if (update) {
            ASSERT_TRUE(renderer->savePng(referencePath(c.name)));
            continue;
        }
        SDL_Surface* loaded = IMG_Load(referencePath(c.name).c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        SDL_Surface* drawn = renderer->offscreenSurface();
        ASSERT_EQ(reference->w, drawn->w);
        ASSERT_EQ(reference->h, drawn->h);
        const Difference d = compare(reference, drawn, 2);
        EXPECT_EQ(d.pixelsOver, 0) << "largest channel difference " << d.largest;
        SDL_FreeSurface(reference);
    }
}

} // namespace

// Mirrored, flipped and mirrored nine-slice sprites, filled from either side.
DrawList mirrorCanvas() {
    DrawList list{sprite("bg_kitchen_1", 640, 360, -1280, 720), sprite("customer_3", 150, 330, -160, 300),
                  sprite("panel_dialog", 640, 200, -700, -260), sprite("steak_raw", 420, 420, 96, -96)};
    DrawCommand bar = sprite("bar_fill_green", 640, 600, -300, 32);
    bar.fill = FillMethod::Horizontal;
    bar.fillOrigin = 1;
    bar.fillAmount = 0.7f;
    list.push_back(bar);
    DrawCommand ring = sprite("ring_timer", 900, 500, 96, 96);
    ring.fill = FillMethod::Radial;
    ring.fillAmount = 0.3f;
    ring.flipX = true;
    list.push_back(ring);
    return list;
}

// A window's renderer draws each run of sprites on one shared page in one call; drawn that way on the
// software renderer, every canvas has the pixels of the sprite-by-sprite copies (mirrors within rounding).
TEST(SpriteLook, BatchedPagesDrawWhatSpriteBySpriteCopiesDraw) {
    const struct {
        const char* name;
        DrawList list;
    } canvases[] = {{"kitchen", kitchenCanvas()}, {"menu", menuCanvas()}, {"mirrors", mirrorCanvas()}};
    for (const auto& c : canvases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto copies = host::SdlRenderer::createOffscreen(&error);
        ASSERT_NE(copies, nullptr) << error;
        auto batched = host::SdlRenderer::createOffscreen(&error, /*useSpriteCache=*/false, /*batched=*/true);
        ASSERT_NE(batched, nullptr) << error;
        copies->draw(c.list);
        batched->draw(c.list);
        const Difference d = compare(copies->offscreenSurface(), batched->offscreenSurface(), 2);
        EXPECT_EQ(d.pixelsOver, 0) << "largest channel difference " << d.largest;
        EXPECT_LT(batched->lastFrame().calls, copies->lastFrame().calls);
    }
}

// A large sprite is made in bands of rows, on several workers, so its float buffers stay small. The bands
// must join into exactly the bytes of the whole image, also where a shadow, glow or outline crosses a band's
// edge and at density 2, where those reach further; in whatever order the bands are made.
TEST(SpriteLook, SpritesMadeInBandsHaveTheBytesOfTheWholeImage) {
    ASSERT_EQ(TTF_Init(), 0);
    struct QuitFonts {
        ~QuitFonts() { TTF_Quit(); }
    } quitAfterTheGlyphs;
    std::string error;
    host::GlyphCache glyphs(host::EmojiFont::open(&error));
    ASSERT_NE(glyphs.font(), nullptr) << error;
    const struct {
        const char* name;
        float density;
        int bandRows;
    } cases[] = {
        {"bg_menu", 1, 90},        // wide shadows across the bands
        {"combo_lamp_on", 2, 7},   // a glow
        {"tutorial_hand", 1, 5},   // an emoji's outline and shadow
        {"cake_slice_up2", 2, 11}, // a filtered recipe within the recipe, glows
        {"combo_back", 1, 200},    // one band: the whole image
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at density " + std::to_string(int(c.density)));
        const art::SpriteRecipe* recipe = art::findRecipe(c.name);
        ASSERT_NE(recipe, nullptr);
        const std::vector<uint8_t> whole =
            host::toStraightRgba8(host::rasterizeRecipe(*recipe, c.density, glyphs));
        int w = 0, h = 0;
        host::recipePixelSize(*recipe, c.density, w, h);
        ASSERT_EQ(whole.size(), size_t(w) * size_t(h) * 4);
        std::vector<uint8_t> banded(whole.size());
        const int bands = (h + c.bandRows - 1) / c.bandRows;
        for (int b = bands - 1; b >= 0; --b)
            host::rasterizeBand(*recipe, c.density, glyphs, b * c.bandRows, (b + 1) * c.bandRows, banded);
        const auto differs = std::mismatch(whole.begin(), whole.end(), banded.begin());
        const long at = long(differs.first - whole.begin());
        EXPECT_EQ(differs.first, whole.end()) << "first difference in row " << at / 4 / w << ", column "
                                              << at / 4 % w;
    }
}
