#include "platform/sdl/SpriteAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sched.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/SpriteRecipe.h"

namespace host {
namespace {

// The surface shares the bytes; it must be freed before they are.
SDL_Surface* surfaceOver(std::vector<uint8_t>& rgba, int w, int h) {
    return SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
}

// The float buffers of a band are a few MiB, allocated and freed on worker threads. glibc raises its mmap
// threshold after the first such free, and from then on serves them from the threads' heaps, which keep
// the memory: a cold start at density 2 held about twice its working set. A fixed threshold maps every
// large buffer and hands it back to the system when freed.
void returnLargeBuffersWhenFreed() {
#ifdef __GLIBC__
    static const bool once = mallopt(M_MMAP_THRESHOLD, 1 << 20) != 0;
    (void)once;
#endif
}

// A scene load frees the old scene and passes the new one's sprites through short-lived buffers; the main
// heap keeps the freed memory unless told to hand it back.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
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

std::unique_ptr<SpriteAtlas> SpriteAtlas::create(SDL_Renderer* renderer, float scale,
                                                 const std::string& cacheDir, std::string* error) {
    std::unique_ptr<EmojiFont> font = EmojiFont::open(error);
    if (!font) return nullptr;
    returnLargeBuffersWhenFreed();
    std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas());
    atlas->attach(renderer);
    atlas->scale_ = scale;
    atlas->pages_ = engine::SpritePages(int(std::lround(kPageSize * std::max(1.0f, scale))));
    atlas->cache_ = std::make_unique<SpriteCache>(cacheDir, spriteCacheKey(scale, font->identity()));
    atlas->glyphs_ = std::make_unique<GlyphCache>(std::move(font));
    const auto& recipes = art::allRecipes();
    atlas->sprites_.resize(recipes.size());
    atlas->state_.assign(recipes.size(), State::Idle);
    for (size_t i = 0; i < recipes.size(); ++i) {
        atlas->indexOf_.emplace(recipes[i].name, i);
        Sprite& s = atlas->sprites_[i];
        s.w = recipes[i].w, s.h = recipes[i].h, s.slice = recipes[i].slice;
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
        jobs_.clear();
    }
    workAvailable_.notify_all();
    for (auto& t : workers_)
        t.join();
    if (sharesPages_) {
        for (SDL_Texture* page : pageTextures_)
            SDL_DestroyTexture(page);
        return;
    }
    for (Sprite& s : sprites_)
        if (s.texture) SDL_DestroyTexture(s.texture);
}

void SpriteAtlas::attach(SDL_Renderer* renderer, bool sharePages) {
    renderer_ = renderer;
    sharesPages_ = sharePages;
}

// Bands of sprites already started go first (a scene is waiting for them), then the queue. A band starts
// only when it fits the float budget beside those in flight.
void SpriteAtlas::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    Band band;
    for (;;) {
        workAvailable_.wait(lock, [&] { return stopping_ || takeBand(band) || !queue_.empty(); });
        if (stopping_) return;
        if (band.job) {
            lock.unlock();
            makeBand(band);
            band = Band{};
            lock.lock();
            continue;
        }
        const size_t index = queue_.front();
        queue_.pop_front();
        lock.unlock();
        const bool cached = loadCached(index);
        std::shared_ptr<Job> job = cached ? nullptr : plan(index);
        lock.lock();
        if (job) {
            jobs_.push_back(std::move(job));
            workAvailable_.notify_all();
        }
    }
}

bool SpriteAtlas::takeBand(Band& band) {
    if (band.job) return true;
    for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
        Job& job = **it;
        // A sprite in several bands waits its turn, so the first one started is the first finished; a
        // one-band sprite may go ahead in what memory is left.
        if (it != jobs_.begin() && job.bands > 1) continue;
        if (floatBytesInFlight_ > 0 && floatBytesInFlight_ + job.bandBytes > kFloatBudget) continue;
        floatBytesInFlight_ += job.bandBytes;
        if (job.rgba.empty()) job.rgba.resize(size_t(job.w) * size_t(job.h) * 4);
        band.job = *it;
        band.y0 = job.nextBand * job.bandRows;
        band.y1 = std::min(job.h, band.y0 + job.bandRows);
        if (++job.nextBand == job.bands) jobs_.erase(it);
        return true;
    }
    return false;
}

// Halves the band until it fits kBandBytes, but keeps it at least twice as tall as its layers' shadows
// reach past it, or most of a band's work would be rows made only to be dropped.
std::shared_ptr<SpriteAtlas::Job> SpriteAtlas::plan(size_t index) const {
    const art::SpriteRecipe& recipe = art::allRecipes()[index];
    auto job = std::make_shared<Job>();
    job->index = index;
    recipePixelSize(recipe, scale_, job->w, job->h);
    const int reach = bandReach(recipe, scale_);
    int rows = job->h;
    size_t bytes = bandWorkingBytes(recipe, scale_, rows);
    while (bytes > kBandBytes && rows / 2 >= std::max(kMinBandRows, 2 * reach)) {
        rows = (rows + 1) / 2;
        bytes = bandWorkingBytes(recipe, scale_, rows);
    }
    job->bandRows = rows;
    job->bands = (job->h + rows - 1) / rows;
    job->bandsLeft = job->bands;
    job->bandBytes = bytes;
    return job;
}

// Runs on a worker: the float images live only inside rasterizeBand.
void SpriteAtlas::makeBand(const Band& band) {
    Job& job = *band.job;
    const art::SpriteRecipe& recipe = art::allRecipes()[job.index];
    rasterizeBand(recipe, scale_, *glyphs_, band.y0, band.y1, job.rgba);
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        floatBytesInFlight_ -= job.bandBytes;
        last = --job.bandsLeft == 0;
    }
    workAvailable_.notify_all();
    if (!last) return;
    // Every other band is written and its worker has let go of the buffer.
    cache_->store(recipe.name, job.w, job.h, job.rgba);
    std::lock_guard<std::mutex> lock(mutex_);
    ++rasterized_;
    made_.push_back(Made{job.index, job.w, job.h, std::move(job.rgba)});
    workFinished_.notify_all();
}

bool SpriteAtlas::loadCached(size_t index) {
    Made made{index, 0, 0, {}};
    if (!cache_->load(art::allRecipes()[index].name, made.w, made.h, made.rgba)) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    ++cached_;
    made_.push_back(std::move(made));
    workFinished_.notify_all();
    return true;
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
    if (!renderer_) return;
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
    if (!renderer_) return;
    std::vector<Made> finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (made_.empty()) return;
        finished.swap(made_);
    }
    for (Made& m : finished) {
        // A texture that cannot be made leaves the sprite drawn as missing rather than waited for forever.
        if (!upload(m))
            SDL_Log("cannot create the texture of sprite %s: %s", art::allRecipes()[m.index].name.c_str(),
                    SDL_GetError());
        state_[m.index] = State::Ready;
        ++readyCount_;
        uploadedSinceTrim_ += m.rgba.size();
    }
    finished.clear();
    if (uploadedSinceTrim_ < kTrimAfterBytes) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!queue_.empty() || !jobs_.empty() || !made_.empty() || floatBytesInFlight_ > 0) return;
    }
    uploadedSinceTrim_ = 0;
    returnFreedMemory();
}

bool SpriteAtlas::upload(Made& made) {
    bool opaque = !made.rgba.empty();
    for (size_t i = 3; opaque && i < made.rgba.size(); i += 4)
        opaque = made.rgba[i] == 255;
    sprites_[made.index].opaque = opaque;
    if (sharesPages_) return uploadToPage(made);
    SDL_Surface* s = surfaceOver(made.rgba, made.w, made.h);
    SDL_Texture* tex = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!tex) return false;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    Sprite& sprite = sprites_[made.index];
    sprite.texture = tex;
    sprite.pixelW = sprite.textureW = made.w;
    sprite.pixelH = sprite.textureH = made.h;
    return true;
}

bool SpriteAtlas::uploadToPage(Made& made) {
    const engine::SpritePages::Place at = pages_.place(made.w, made.h);
    if (at.newPage) {
        SDL_Texture* page = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              at.pageW, at.pageH);
        if (page) {
            SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
        }
        pageTextures_.push_back(page);
    }
    SDL_Texture* page = pageTextures_[at.page];
    if (!page) return false;
    const std::vector<uint8_t> padded = engine::withRepeatedEdges(made.rgba, made.w, made.h);
    const SDL_Rect box{at.boxX, at.boxY, made.w + 2, made.h + 2};
    if (SDL_UpdateTexture(page, &box, padded.data(), box.w * 4) != 0) return false;
    Sprite& sprite = sprites_[made.index];
    sprite.texture = page;
    sprite.px = at.x(), sprite.py = at.y();
    sprite.pixelW = made.w, sprite.pixelH = made.h;
    sprite.textureW = at.pageW, sprite.textureH = at.pageH;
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
    if (sharesPages_) {
        for (SDL_Texture* page : pageTextures_) {
            int w = 0, h = 0;
            if (page && SDL_QueryTexture(page, nullptr, nullptr, &w, &h) == 0)
                bytes += size_t(w) * size_t(h) * 4;
        }
        return bytes;
    }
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
