/*
 * Draws single sprites into an offscreen renderer and reads the resulting bytes back, so that
 * placement, tint and partial fills are judged by real pixels. The fixture's tests share one
 * renderer, and each builds its draw commands, draws them as a complete picture and samples chosen
 * points against a black background. The remaining two tests do without the fixture: one
 * rasterizes emoji sprites straight to surfaces and measures their colour, the other writes an art
 * sheet to a temporary PNG and loads it again.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "app/ArtSheet.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::FillMethod;

struct Rgb {
    int r, g, b, a;
};

// One offscreen renderer for the suite: building the atlas is the slow part.
class SdlRendererTest : public ::testing::Test {
  protected:
    // Ownership passes from the smart pointer to the static raw pointer here, so TearDownTestSuite
    // has to delete it.
    static void SetUpTestSuite() {
        std::string error;
        renderer = host::SdlRenderer::createOffscreen(&error).release();
        ASSERT_NE(renderer, nullptr) << error;
        // isBackground depends on this black; another background would make the "nothing drawn
        // here" checks fail.
        renderer->setBackground(Color::rgba(0, 0, 0));
    }
    static void TearDownTestSuite() {
        delete renderer;
        renderer = nullptr;
    }

    // x and y are the centre of the box, not its corner, as the sampled points below assume.
    static DrawCommand sprite(const char* name, float x, float y, float w, float h, Color c = Color{}) {
        DrawCommand d;
        d.sprite = name;
        d.x = x, d.y = y, d.w = w, d.h = h;
        d.color = c;
        return d;
    }
    // Coordinates are not range-checked, so they must lie on the canvas. Rows are stepped by pitch
    // because a row may be wider than w * 4 bytes.
    static Rgb pixel(int x, int y) {
        SDL_Surface* s = renderer->offscreenSurface();
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return Rgb{p[0], p[1], p[2], p[3]};
    }
    // Alpha is ignored and very dark pixels count as background too, so a test needs a sprite that
    // is bright at the sampled points.
    static bool isBackground(int x, int y) {
        Rgb p = pixel(x, y);
        return p.r < 10 && p.g < 10 && p.b < 10;
    }

    static host::SdlRenderer* renderer;
};
host::SdlRenderer* SdlRendererTest::renderer = nullptr;

TEST_F(SdlRendererTest, ATintedSpriteCoversItsBoxAndNothingElse) {
    // The box reaches from 540 to 740 across and from 310 to 410 down, so (545, 315) is five
    // pixels inside its top left corner and (530, 360) ten pixels left of it.
    renderer->draw({sprite("pixel_white", 640, 360, 200, 100, Color::rgba(220, 30, 20))});
    Rgb centre = pixel(640, 360);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 50);
    EXPECT_FALSE(isBackground(545, 315)); // just inside a corner
    EXPECT_TRUE(isBackground(530, 360));  // just left of the box
    EXPECT_TRUE(isBackground(640, 300));  // just above it
    EXPECT_TRUE(isBackground(10, 10));
}

TEST_F(SdlRendererTest, LinearFillsShowOnlyTheirShare) {
    struct Case {
        FillMethod method;
        int origin;
        int shownX, shownY, hiddenX, hiddenY;
    };
    // A 400 x 200 box centred at (640, 360) filled to 0.5.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 540, 360, 740, 360}, // from the left
        {FillMethod::Horizontal, 1, 740, 360, 540, 360}, // from the right
        {FillMethod::Vertical, 0, 640, 410, 640, 310},   // from the bottom
        {FillMethod::Vertical, 1, 640, 310, 640, 410},   // from the top
    };
    // The box spans x 440 to 840 and y 260 to 460. Half of it from the left is x 440 to 640, so
    // 540 is the middle of the shown half and 740 the middle of the hidden one.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " origin " << c.origin);
        DrawCommand d = sprite("pixel_white", 640, 360, 400, 200);
        d.fill = c.method;
        d.fillOrigin = c.origin;
        d.fillAmount = 0.5f;
        // Each draw must start from a cleared canvas: the first case fills the very point that the
        // second expects to be hidden.
        renderer->draw({d});
        EXPECT_FALSE(isBackground(c.shownX, c.shownY));
        EXPECT_TRUE(isBackground(c.hiddenX, c.hiddenY));
    }
}

TEST_F(SdlRendererTest, RadialQuarterFillShowsOnlyTheTopRightOfARing) {
    DrawCommand d = sprite("ring_timer", 640, 360, 192, 192);
    d.fill = FillMethod::Radial;
    d.fillAmount = 0.25f;
    renderer->draw({d});
    // Points on the ring's band at 45, 135, 225 and 315 degrees clockwise from the top.
    const float radius = 74, k = radius * std::sqrt(0.5f);
    // k is about 52.3, so this samples (692, 307), up and to the right of the centre; a quarter
    // turn from the top covers 0 to 90 degrees and so includes 45.
    EXPECT_FALSE(isBackground(int(640 + k), int(360 - k)));
    EXPECT_TRUE(isBackground(int(640 + k), int(360 + k)));
    EXPECT_TRUE(isBackground(int(640 - k), int(360 + k)));
    EXPECT_TRUE(isBackground(int(640 - k), int(360 - k)));
    EXPECT_TRUE(isBackground(640, 360)); // the ring's hole
}

// Catches a missing emoji font: the heart must come out as real red pixels, and burnt food darker than
// cooked.
TEST(SpriteAtlas, EmojiRasterizeIntoColouredPixels) {
    // The fixture is not used here, so the font library has to be started before any glyph is
    // rasterized.
    ASSERT_EQ(TTF_Init(), 0);
    // Results come back through references because ASSERT_NE needs a function that returns void; a
    // failure leaves only the lambda, not the test.
    auto meanOpaque = [](const char* name, int& opaque, double& luminance, int& red) {
        std::string error;
        SDL_Surface* s = host::rasterizeSpriteSurface(name, 1.0f, &error);
        ASSERT_NE(s, nullptr) << error;
        opaque = 0, red = 0, luminance = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                // Soft edges and shadows are skipped, so that only nearly solid pixels count
                // towards the mean.
                if (p[3] < 200) continue;
                ++opaque;
                luminance += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
                if (p[0] > 150 && p[1] < 90 && p[2] < 90) ++red;
            }
        // With no opaque pixel the mean stays 0 instead of dividing by zero.
        if (opaque) luminance /= opaque;
        SDL_FreeSurface(s);
    };
    int opaque = 0, red = 0;
    double lum = 0;
    meanOpaque("icon_heart", opaque, lum, red);
    // At least a quarter of a 72 x 72 square, 1296 pixels, has to be solid.
    EXPECT_GT(opaque, 72 * 72 / 4);
    EXPECT_GT(red, opaque / 2);
    int o2 = 0, r2 = 0, o3 = 0, r3 = 0;
    double cooked = 0, burnt = 0;
    meanOpaque("steak_cooked", o2, cooked, r2);
    meanOpaque("steak_burnt", o3, burnt, r3);
    EXPECT_LT(burnt, cooked * 0.7);
    TTF_Quit();
}

TEST(ArtSheet, WritesADecodablePngOfTheCanvasSize) {
    const std::string path = ::testing::TempDir() + "spice_art_sheet_test.png";
    std::string error;
    ASSERT_TRUE(app::writeArtSheetPng(path, 0, &error)) << error;
    // Decoding the file proves more than its existence would; the loaded surface is ours to free.
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    SDL_FreeSurface(png);
    std::remove(path.c_str());
    EXPECT_GT(app::artSheetPageCount(), 2);
}

} // namespace
