#include "platform/sdl/SpriteAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "art/SpriteRecipes.h"
#include "platform/sdl/SpriteRaster.h"

namespace host {
namespace {

SDL_Surface* surfaceFrom(const Image& img) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.w, img.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    std::vector<uint8_t> bytes = toStraightRgba8(img);
    for (int y = 0; y < img.h; ++y)
        std::copy_n(&bytes[size_t(y) * size_t(img.w) * 4], size_t(img.w) * 4,
                    static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    return s;
}

} // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::build(SDL_Renderer* renderer, float scale, std::string* error) {
    auto start = std::chrono::steady_clock::now();
    std::unique_ptr<EmojiFont> font = EmojiFont::open(error);
    if (!font) return nullptr;
    const auto& recipes = art::allRecipes();
    GlyphMap glyphs;
    font->renderAll(recipes, glyphs);

    // Rasterizing is pure CPU work on shared read-only data: spread it over the cores.
    std::vector<Image> images(recipes.size());
    std::atomic<size_t> next{0};
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < workers; ++i)
        pool.emplace_back([&] {
            for (size_t n = next++; n < recipes.size(); n = next++)
                images[n] = rasterizeRecipe(recipes[n], scale, glyphs);
        });
    for (auto& t : pool)
        t.join();

    std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas());
    atlas->scale_ = scale;
    for (size_t n = 0; n < recipes.size(); ++n) {
        SDL_Surface* s = surfaceFrom(images[n]);
        SDL_Texture* tex = s ? SDL_CreateTextureFromSurface(renderer, s) : nullptr;
        if (s) SDL_FreeSurface(s);
        if (!tex) {
            if (error)
                *error = "cannot create the texture of sprite " + recipes[n].name + ": " + SDL_GetError();
            return nullptr;
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        atlas->sprites_[recipes[n].name] =
            Sprite{tex, images[n].w, images[n].h, recipes[n].w, recipes[n].h, recipes[n].slice};
        images[n] = Image();
    }
    atlas->buildSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return atlas;
}

SpriteAtlas::~SpriteAtlas() {
    for (auto& [name, sprite] : sprites_)
        SDL_DestroyTexture(sprite.texture);
}

const SpriteAtlas::Sprite* SpriteAtlas::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

SDL_Surface* rasterizeSpriteSurface(const std::string& name, float scale, std::string* error) {
    const art::SpriteRecipe* recipe = art::findRecipe(name);
    if (!recipe) {
        if (error) *error = "unknown sprite " + name;
        return nullptr;
    }
    std::unique_ptr<EmojiFont> font = EmojiFont::open(error);
    if (!font) return nullptr;
    GlyphMap glyphs;
    font->renderAll({*recipe}, glyphs);
    return surfaceFrom(rasterizeRecipe(*recipe, scale, glyphs));
}

} // namespace host
