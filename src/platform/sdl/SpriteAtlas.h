#pragma once
// Every sprite of the recipe table rasterized once into textures of one SDL renderer.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {

class SpriteAtlas {
  public:
    struct Sprite {
        SDL_Texture* texture = nullptr;
        int pixelW = 0, pixelH = 0; // texture size
        float w = 0, h = 0;         // native size, canvas units
        float slice = 0;            // nine-slice inset, canvas units
    };

    // Rasterizes all recipes at `scale` texture pixels per canvas unit. Needs TTF_Init. Fails (nullptr and a
    // reason) when the emoji font is missing or a texture cannot be made.
    static std::unique_ptr<SpriteAtlas> build(SDL_Renderer* renderer, float scale, std::string* error);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    const Sprite* find(const std::string& name) const;
    size_t size() const { return sprites_.size(); }
    float scale() const { return scale_; }
    double buildSeconds() const { return buildSeconds_; }

  private:
    SpriteAtlas() = default;
    std::unordered_map<std::string, Sprite> sprites_;
    float scale_ = 1;
    double buildSeconds_ = 0;
};

// One recipe rasterized into a new RGBA32 surface (the caller frees it), for tools and tests.
// Needs TTF_Init; returns nullptr for an unknown name or a missing emoji font.
SDL_Surface* rasterizeSpriteSurface(const std::string& name, float scale, std::string* error);

} // namespace host
