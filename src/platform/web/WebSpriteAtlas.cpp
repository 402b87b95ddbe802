/*
 * Turns sprite recipes into pixels on shared GL textures, a few at a time. request queues names
 * and pump works through them within a time budget, while makeNow serves names a frame needs at
 * once. Both end in make, which takes stored pixels if they decode under the current key and
 * rasterizes the recipe otherwise, then has place upload them and mark the sprite ready. Sprites,
 * queue entries and recipes share one index, the position in art::allRecipes().
 */
#include "platform/web/WebSpriteAtlas.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "ArtKey.h" // generated: a hash of the recipe table's and the rasterizer's sources
#include "platform/SpriteRecipe.h"
#include "platform/SpriteRecord.h"
#include "platform/web/WebEmojiFont.h"

// The page's sprite store (page/game.js): 1 when it holds the named sprite's bytes, -1 while it reads them,
// 0 when it has none.
EM_JS(int, spice_sprite_lookup, (const char* name), { return spiceHost.spriteLookup(UTF8ToString(name)); });
// The held bytes (malloc'd, the caller frees them) and their size.
EM_JS(uint8_t*, spice_sprite_take, (const char* name, int* size), {
    const bytes = spiceHost.spriteTake(UTF8ToString(name));
    if (!bytes) return 0;
    const p = _malloc(bytes.length);
    HEAPU8.set(bytes, p);
    HEAP32[size >> 2] = bytes.length;
    return p;
});
// Whether the page has a store to keep sprites in (a bot run or a browser without storage has none).
EM_JS(int, spice_sprite_store_open, (), { return spiceHost.spriteStoreOpen() ? 1 : 0; });
// slice copies the bytes out of the heap, so the caller may free them as soon as this returns.
EM_JS(void, spice_sprite_keep, (const char* name, const uint8_t* bytes, int size),
      { spiceHost.spriteKeep(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)); });

namespace host {

std::unique_ptr<WebSpriteAtlas> WebSpriteAtlas::create(float scale, std::string* error) {
    std::unique_ptr<EmojiFont> font = EmojiFont::open(error);
    if (!font) return nullptr;
    std::unique_ptr<WebSpriteAtlas> atlas(new WebSpriteAtlas());
    atlas->scale_ = scale;
    // Joins the art's sources, the scale and the emoji build, so stored pixels made from others
    // are not reused. The identity is read before the font moves into the glyph cache.
    atlas->key_ = engine::spriteRecordKey(kArtSourceKey, scale, font->identity());
    atlas->glyphs_ = std::make_unique<GlyphCache>(std::move(font));
    const auto& recipes = art::allRecipes();
    atlas->sprites_.resize(recipes.size());
    atlas->queued_.assign(recipes.size(), false);
    for (size_t i = 0; i < recipes.size(); ++i) {
        atlas->indexOf_.emplace(recipes[i].name, i);
        Sprite& s = atlas->sprites_[i];
        s.w = recipes[i].w, s.h = recipes[i].h, s.slice = recipes[i].slice;
    }
    return atlas;
}

WebSpriteAtlas::~WebSpriteAtlas() {
    for (unsigned texture : pageTextures_)
        glDeleteTextures(1, &texture);
}

// A known name is queued at most once: queued_ is set here and stays set, even while the sprite
// waits in reading_.
void WebSpriteAtlas::request(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto it = indexOf_.find(name);
        if (it == indexOf_.end() || sprites_[it->second].ready || queued_[it->second]) continue;
        queued_[it->second] = true;
        queue_.push_back(it->second);
    }
}

// An unknown name counts as ready, so waiting for it ends.
bool WebSpriteAtlas::isReady(const std::string& name) {
    auto it = indexOf_.find(name);
    return it == indexOf_.end() || sprites_[it->second].ready;
}

// Returns how many sprites still wait. The clock is read after a sprite is handled, so even a
// budget of 0 makes progress. A sprite that make puts off goes to reading_ and not back to the
// queue, so one call does not try it twice.
size_t WebSpriteAtlas::pump(double budgetSeconds) {
    const double until = emscripten_get_now() + budgetSeconds * 1000.0;
    // Those read from storage meanwhile go first.
    for (size_t i = reading_.size(); i-- > 0;)
        if (spice_sprite_lookup(art::allRecipes()[reading_[i]].name.c_str()) >= 0) {
            // Walking backwards keeps the remaining indices right after an erase, and keeps the
            // order too: 4, 7 in reading_ goes to the front as 4, 7.
            queue_.push_front(reading_[i]);
            reading_.erase(reading_.begin() + std::ptrdiff_t(i));
        }
    while (!queue_.empty()) {
        const size_t index = queue_.front();
        queue_.pop_front();
        if (!sprites_[index].ready && !make(index, false)) {
            reading_.push_back(index);
            continue;
        }
        if (emscripten_get_now() >= until) break;
    }
    // Made sprites go to storage only while nothing waits to be shown.
    while (queue_.empty() && !toKeep_.empty() && emscripten_get_now() < until) {
        const Made& m = toKeep_.front();
        const std::vector<uint8_t> bytes = engine::encodeSpriteRecord(key_, m.w, m.h, m.rgba);
        spice_sprite_keep(art::allRecipes()[m.index].name.c_str(), bytes.data(), int(bytes.size()));
        toKeep_.pop_front();
    }
    return queue_.size() + reading_.size();
}

void WebSpriteAtlas::makeNow(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto it = indexOf_.find(name);
        if (it != indexOf_.end() && !sprites_[it->second].ready) make(it->second, true);
    }
}

bool WebSpriteAtlas::knows(const std::string& name) const { return indexOf_.count(name) > 0; }

const WebSpriteAtlas::Sprite* WebSpriteAtlas::find(const std::string& name) const {
    auto it = indexOf_.find(name);
    if (it == indexOf_.end() || !sprites_[it->second].ready) return nullptr;
    // The pointer stays good while other sprites are made, as create sizes sprites_ once.
    return &sprites_[it->second];
}

// `wait` false puts the sprite off while its stored bytes are being read; true passes over that
// read and rasterizes at once. A missing emoji sheet gives false either way. Callers check `ready`
// first, since place would take a second spot and count the sprite again.
bool WebSpriteAtlas::make(size_t index, bool wait) {
    const art::SpriteRecipe& recipe = art::allRecipes()[index];
    const int held = spice_sprite_lookup(recipe.name.c_str());
    if (held < 0 && !wait) return false;
    if (held > 0) {
        int size = 0;
        uint8_t* bytes = spice_sprite_take(recipe.name.c_str(), &size);
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        const bool fits = bytes && engine::decodeSpriteRecord(bytes, size_t(size), key_, w, h, rgba);
        std::free(bytes);
        // Another build's pixels (a recipe changed) or damaged ones are made again, and replace them.
        if (fits) {
            place(index, w, h, rgba);
            ++fromStorage_;
            return true;
        }
    }
    // Its emoji's sheet is still on its way: made once it is here, never without them.
    for (const art::Layer& layer : recipe.layers)
        if (layer.shape == art::Shape::Emoji && !emojiSettled(layer.emoji)) return false;
    const double started = emscripten_get_now();
    Image image = rasterizeRecipe(recipe, scale_, *glyphs_);
    std::vector<uint8_t> rgba = toStraightRgba8(image);
    place(index, image.w, image.h, rgba);
    rasterSeconds_ += (emscripten_get_now() - started) / 1000.0;
    ++made_;
    // The pixels are moved away here, so place must have had them first.
    if (spice_sprite_store_open()) toKeep_.push_back(Made{index, image.w, image.h, std::move(rgba)});
    return true;
}

void WebSpriteAtlas::place(size_t index, int w, int h, const std::vector<uint8_t>& rgba) {
    const engine::SpritePages::Place at = pages_.place(w, h);
    // Page numbers index pageTextures_, so a new page adds exactly one texture, allocated empty
    // and filled sprite by sprite.
    if (at.newPage) {
        unsigned texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, at.pageW, at.pageH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        pageTextures_.push_back(texture);
    }
    // Linear filtering at a sprite's rim also reads the pixels beside it, so the rim is repeated
    // one pixel outward: 64 x 32 uploads as 66 x 34. pixelW and pixelH leave that border out.
    const std::vector<uint8_t> padded = engine::withRepeatedEdges(rgba, w, h);
    glBindTexture(GL_TEXTURE_2D, pageTextures_[at.page]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.boxX, at.boxY, w + 2, h + 2, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.data());
    Sprite& s = sprites_[index];
    s.page = pageTextures_[at.page], s.pageW = at.pageW, s.pageH = at.pageH;
    s.px = at.x(), s.py = at.y(), s.pixelW = w, s.pixelH = h;
    s.ready = true;
    ++readyCount_;
}

} // namespace host
