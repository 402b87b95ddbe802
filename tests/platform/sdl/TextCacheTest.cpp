// Rendered texts are kept within a budget of pixel bytes (a counter ticking through hundreds of values
// must not keep every one), dropping the text shown longest ago first.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>

#include "platform/sdl/TextCache.h"

namespace {

TEST(TextCache, StaysWithinItsByteBudgetAndKeepsTheTextsShownLast) {
    ASSERT_EQ(TTF_Init(), 0);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        constexpr size_t kBudget = size_t(96) << 10;
        host::TextCache cache(kBudget);
        std::string error;
        ASSERT_TRUE(cache.init(renderer, &error)) << error;
        const engine::Color white{}, none = engine::Color::rgba(0, 0, 0, 0);
        auto show = [&](const std::string& text) {
            return cache.get(text, 32, true, white, engine::TextAlign::Center, 0, none, 0);
        };
        const host::TextCache::Entry* label = show("Level complete");
        ASSERT_NE(label, nullptr);
        SDL_Texture* labelTexture = label->texture;
        for (int coins = 0; coins < 300; ++coins) {
            ASSERT_NE(show(std::to_string(coins * 7) + " coins"), nullptr);
            show("Level complete"); // shown every frame, as a heading is
            ASSERT_LE(cache.bytes(), kBudget);
        }
        EXPECT_LT(cache.size(), size_t(300));
        EXPECT_EQ(show("Level complete")->texture, labelTexture) << "the heading was made again";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
}

} // namespace
