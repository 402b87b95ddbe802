#pragma once
// The sprites of the recipe table as textures of one SDL renderer, made when first needed. Worker threads
// rasterize (or read from the sprite cache) and convert to 8-bit pixels; the renderer's thread only turns
// finished pixels into textures. Large sprites are rasterized in bands of rows, several workers at once,
// under one budget of float memory. A scene load asks for its sprites through engine::SpriteSupply and waits;
// a frame that names a sprite nobody asked for makes it on the spot, so nothing is ever drawn unready.
#include <SDL2/SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/SpritePages.h"
#include "platform/SpriteRaster.h"
#include "platform/SpriteSupply.h"
#include "platform/sdl/SpriteCache.h"

namespace host {

class SpriteAtlas final : public engine::SpriteSupply {
  public:
    struct Sprite {
        SDL_Texture* texture = nullptr; // its page, or a texture of its own; null until made
        int px = 0, py = 0;             // top left of its pixels on the texture
        int pixelW = 0, pixelH = 0;     // its size, texture pixels
        int textureW = 0, textureH = 0; // the whole texture's size
        float w = 0, h = 0;             // native size, canvas units
        float slice = 0;                // nine-slice inset, canvas units
        bool opaque = false;            // every pixel fully opaque: drawn untinted it needs no blending
    };

    // Sprites at `scale` texture pixels per canvas unit, kept in `cacheDir` between runs (empty: no cache).
    // Needs TTF_Init. Fails (nullptr and a reason) when the emoji font is missing. Makes nothing yet.
    // The renderer may come later (see attach).
    static std::unique_ptr<SpriteAtlas> create(SDL_Renderer* renderer, float scale,
                                               const std::string& cacheDir, std::string* error);
    // The renderer the textures are made in. Until there is one, sprites are made but none is ready.
    // With `sharePages` sprites share page textures (see SpritePages.h), so that a renderer can draw a
    // page's sprites in one call; otherwise each sprite has a texture of its own.
    void attach(SDL_Renderer* renderer, bool sharePages = false);
    bool sharesPages() const { return sharesPages_; }
    ~SpriteAtlas() override;
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // engine::SpriteSupply: queues sprites for the workers / says whether one has its texture.
    void request(const std::vector<std::string>& names) override;
    bool isReady(const std::string& name) override;

    // Makes every named sprite that is not ready, ahead of any queued work, and waits for them.
    void makeNow(const std::vector<std::string>& names);
    // A ready sprite, or null for a name the table does not know. Call makeNow first for unready ones.
    const Sprite* find(const std::string& name) const;
    // Turns finished work into textures; cheap when there is none.
    void collect();

    float scale() const { return scale_; }
    size_t readyCount() const { return readyCount_; }
    // How the sprites made so far came about.
    int rasterizedCount() const;
    int cachedCount() const;
    // Sprites a frame had to wait for because no scene load asked for them.
    int drawWaitCount() const { return drawWaits_; }
    // Memory the made sprites take as textures.
    size_t textureBytes() const;
    // "12 sprites made (3 rasterized, 9 from the cache), 5.1 MiB" for start-up reports.
    std::string summary() const;

  private:
    enum class State : uint8_t { Idle, Queued, Ready };
    struct Made {
        size_t index;
        int w, h;
        std::vector<uint8_t> rgba; // straight alpha
    };
    // A sprite being rasterized, in one band of rows or (large ones) several, each a task for a worker.
    struct Job {
        size_t index = 0;
        int w = 0, h = 0;
        int bandRows = 0, bands = 0;
        int nextBand = 0, bandsLeft = 0;
        size_t bandBytes = 0;      // float memory one band holds while it is made
        std::vector<uint8_t> rgba; // the whole sprite, each band writes its rows
    };
    struct Band {
        std::shared_ptr<Job> job;
        int y0 = 0, y1 = 0;
    };

    // Float memory all bands in flight may hold together; one band always goes ahead on its own. This is
    // what bounds a cold start's memory, at density 2 above all: a whole background took about 170 MiB.
    static constexpr size_t kFloatBudget = size_t(48) << 20;
    // A sprite whose float working set is larger than this is split into bands.
    static constexpr size_t kBandBytes = size_t(6) << 20;
    static constexpr int kMinBandRows = 16;
    // Pages at density 1 (twice as wide at density 2): a kitchen's sprites share a few (a run of sprites on
    // one page is one draw call), and the last, partly filled one wastes little.
    static constexpr int kPageSize = 1024;
    // Once the atlas has no work left and this much was uploaded since, the freed heap goes back.
    static constexpr size_t kTrimAfterBytes = size_t(4) << 20;
    size_t uploadedSinceTrim_ = 0;

    SpriteAtlas() = default;
    void work();
    bool takeBand(Band& band);                     // with the lock held
    std::shared_ptr<Job> plan(size_t index) const; // the bands of a sprite to rasterize
    void makeBand(const Band& band);
    bool loadCached(size_t index);
    bool enqueue(const std::string& name, bool urgent);
    bool upload(Made& made);
    bool uploadToPage(Made& made);

    SDL_Renderer* renderer_ = nullptr;
    bool sharesPages_ = false;
    engine::SpritePages pages_{kPageSize}; // sized for the scale in create
    std::vector<SDL_Texture*> pageTextures_;
    float scale_ = 1;
    std::unique_ptr<GlyphCache> glyphs_;
    std::unique_ptr<SpriteCache> cache_;
    std::unordered_map<std::string, size_t> indexOf_;
    std::vector<Sprite> sprites_; // by recipe index
    std::vector<State> state_;    // main thread only
    size_t readyCount_ = 0;
    int drawWaits_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable workAvailable_, workFinished_;
    std::deque<size_t> queue_;              // sprites not started yet
    std::deque<std::shared_ptr<Job>> jobs_; // sprites with bands nobody has taken yet, oldest first
    size_t floatBytesInFlight_ = 0;
    std::vector<Made> made_;
    int rasterized_ = 0, cached_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

// One recipe rasterized into a new RGBA32 surface (the caller frees it), for tools and tests.
// Needs TTF_Init; returns nullptr for an unknown name or a missing emoji font.
SDL_Surface* rasterizeSpriteSurface(const std::string& name, float scale, std::string* error);

// Cores this process may run on (its CPU affinity), at least 1.
unsigned usableCores();

} // namespace host
