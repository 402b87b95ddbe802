#include "platform/sdl/SpriteAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <sched.h>

#include "art/SpriteRecipes.h"

namespace host {
namespace {

// The surface shares the bytes; it must be freed before they are.
SDL_Surface* surfaceOver(std::vector<uint8_t>& rgba, int w, int h) {
    return SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
}

// Rasterizing leaves the main thread free for frames: one core is kept for it where there are several.
unsigned workerCount() {
    const unsigned cores = usableCores();
    return std::clamp(cores > 2 ? cores - 1 : cores, 1u, 8u);
}

} // namespace

unsigned usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return unsigned(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::create(SDL_Renderer* renderer, float scale, const std::string& cacheDir,
                                                 std::string* error) {
    std::unique_ptr<EmojiFont> font = EmojiFont::open(error);
    if (!font) return nullptr;
    std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas());
    atlas->renderer_ = renderer;
    atlas->scale_ = scale;
    atlas->cache_ = std::make_unique<SpriteCache>(cacheDir, spriteCacheKey(scale, font->identity()));
    atlas->glyphs_ = std::make_unique<GlyphCache>(std::move(font));
    const auto& recipes = art::allRecipes();
    atlas->sprites_.resize(recipes.size());
    atlas->state_.assign(recipes.size(), State::Idle);
    for (size_t i = 0; i < recipes.size(); ++i) {
        atlas->indexOf_.emplace(recipes[i].name, i);
        atlas->sprites_[i] = Sprite{nullptr, 0, 0, recipes[i].w, recipes[i].h, recipes[i].slice};
    }
    for (unsigned i = 0; i < workerCount(); ++i)
        atlas->workers_.emplace_back([a = atlas.get()] { a->work(); });
    return atlas;
}

SpriteAtlas::~SpriteAtlas() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    workAvailable_.notify_all();
    for (auto& t : workers_)
        t.join();
    for (Sprite& s : sprites_)
        if (s.texture) SDL_DestroyTexture(s.texture);
}

// A full-screen sprite needs a few times its size in float pixels while it is made; one at a time keeps
// that bounded (at density 2 a background alone takes over 100 MiB), small ones go on beside it.
bool SpriteAtlas::isLarge(size_t index) const {
    const art::SpriteRecipe& r = art::allRecipes()[index];
    return r.w * r.h >= kLargeSpriteArea;
}

void SpriteAtlas::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    auto next = [&] {
        return std::find_if(queue_.begin(), queue_.end(),
                            [&](size_t i) { return !largeInFlight_ || !isLarge(i); });
    };
    for (;;) {
        workAvailable_.wait(lock, [&] { return stopping_ || next() != queue_.end(); });
        if (stopping_) return;
        const auto it = next();
        const size_t index = *it;
        queue_.erase(it);
        const bool large = isLarge(index);
        largeInFlight_ = largeInFlight_ || large;
        lock.unlock();
        Made made = make(index);
        lock.lock();
        if (large) {
            largeInFlight_ = false;
            workAvailable_.notify_all();
        }
        made_.push_back(std::move(made));
        workFinished_.notify_all();
    }
}

// Runs on a worker: the float image lives only inside this call.
SpriteAtlas::Made SpriteAtlas::make(size_t index) {
    const art::SpriteRecipe& recipe = art::allRecipes()[index];
    Made made{index, 0, 0, {}};
    if (cache_->load(recipe.name, made.w, made.h, made.rgba)) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++cached_;
        return made;
    }
    {
        Image image = rasterizeRecipe(recipe, scale_, *glyphs_);
        made.w = image.w, made.h = image.h;
        made.rgba = toStraightRgba8(image);
    }
    cache_->store(recipe.name, made.w, made.h, made.rgba);
    std::lock_guard<std::mutex> lock(mutex_);
    ++rasterized_;
    return made;
}

// Main thread. False for an unknown name or one already made.
bool SpriteAtlas::enqueue(const std::string& name, bool urgent) {
    auto it = indexOf_.find(name);
    if (it == indexOf_.end()) return false;
    const size_t index = it->second;
    if (state_[index] == State::Ready) return false;
    if (state_[index] == State::Queued) {
        if (!urgent) return true;
        // Already waiting in the queue: move it to the front (a worker may already have it, then it stays).
        auto q = std::find(queue_.begin(), queue_.end(), index);
        if (q == queue_.end()) return true;
        queue_.erase(q);
    }
    state_[index] = State::Queued;
    if (urgent)
        queue_.push_front(index);
    else
        queue_.push_back(index);
    return true;
}

void SpriteAtlas::request(const std::vector<std::string>& names) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& n : names)
            enqueue(n, false);
    }
    workAvailable_.notify_all();
}

bool SpriteAtlas::isReady(const std::string& name) {
    collect();
    auto it = indexOf_.find(name);
    return it == indexOf_.end() || state_[it->second] == State::Ready;
}

void SpriteAtlas::makeNow(const std::vector<std::string>& names) {
    std::vector<size_t> wanted;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& n : names) {
            auto it = indexOf_.find(n);
            if (it == indexOf_.end() || state_[it->second] == State::Ready) continue;
            if (state_[it->second] == State::Idle) ++drawWaits_;
            enqueue(n, true);
            wanted.push_back(it->second);
        }
    }
    if (wanted.empty()) return;
    workAvailable_.notify_all();
    auto allReady = [&] {
        return std::all_of(wanted.begin(), wanted.end(), [&](size_t i) { return state_[i] == State::Ready; });
    };
    for (collect(); !allReady(); collect()) {
        std::unique_lock<std::mutex> lock(mutex_);
        workFinished_.wait(lock, [&] { return !made_.empty(); });
    }
}

void SpriteAtlas::collect() {
    std::vector<Made> finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (made_.empty()) return;
        finished.swap(made_);
    }
    for (Made& m : finished) {
        // A texture that cannot be made leaves the sprite drawn as missing rather than waited for forever.
        if (!upload(m)) SDL_Log("cannot create the texture of sprite %s: %s",
                                art::allRecipes()[m.index].name.c_str(), SDL_GetError());
        state_[m.index] = State::Ready;
        ++readyCount_;
    }
}

bool SpriteAtlas::upload(Made& made) {
    SDL_Surface* s = surfaceOver(made.rgba, made.w, made.h);
    SDL_Texture* tex = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!tex) return false;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    Sprite& sprite = sprites_[made.index];
    sprite.texture = tex;
    sprite.pixelW = made.w, sprite.pixelH = made.h;
    return true;
}

const SpriteAtlas::Sprite* SpriteAtlas::find(const std::string& name) const {
    auto it = indexOf_.find(name);
    if (it == indexOf_.end()) return nullptr;
    const Sprite& s = sprites_[it->second];
    return s.texture ? &s : nullptr;
}

size_t SpriteAtlas::textureBytes() const {
    size_t bytes = 0;
    for (const Sprite& s : sprites_)
        if (s.texture) bytes += size_t(s.pixelW) * size_t(s.pixelH) * 4;
    return bytes;
}

std::string SpriteAtlas::summary() const {
    char line[160];
    std::snprintf(line, sizeof line,
                  "%zu sprites made (%d rasterized, %d from the cache, %d waited for by a frame), %.1f MiB",
                  readyCount_, rasterizedCount(), cachedCount(), drawWaits_,
                  double(textureBytes()) / (1 << 20));
    return line;
}

int SpriteAtlas::rasterizedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return rasterized_;
}

int SpriteAtlas::cachedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cached_;
}

SDL_Surface* rasterizeSpriteSurface(const std::string& name, float scale, std::string* error) {
    const art::SpriteRecipe* recipe = art::findRecipe(name);
    if (!recipe) {
        if (error) *error = "unknown sprite " + name;
        return nullptr;
    }
    std::unique_ptr<EmojiFont> font = EmojiFont::open(error);
    if (!font) return nullptr;
    GlyphCache glyphs(std::move(font));
    Image image = rasterizeRecipe(*recipe, scale, glyphs);
    std::vector<uint8_t> rgba = toStraightRgba8(image);
    SDL_Surface* shared = surfaceOver(rgba, image.w, image.h);
    SDL_Surface* own = shared ? SDL_ConvertSurfaceFormat(shared, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (shared) SDL_FreeSurface(shared);
    return own;
}

} // namespace host
