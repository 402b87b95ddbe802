#include "platform/web/WebSpriteAtlas.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

#include <algorithm>

#include "platform/SpriteRecipe.h"

namespace host {

std::unique_ptr<WebSpriteAtlas> WebSpriteAtlas::create(float scale, std::string* error) {
    std::unique_ptr<EmojiFont> font = EmojiFont::open(error);
    if (!font) return nullptr;
    std::unique_ptr<WebSpriteAtlas> atlas(new WebSpriteAtlas());
    atlas->scale_ = scale;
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
    for (Page& p : pages_)
        glDeleteTextures(1, &p.texture);
}

void WebSpriteAtlas::request(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto it = indexOf_.find(name);
        if (it == indexOf_.end() || sprites_[it->second].ready || queued_[it->second]) continue;
        queued_[it->second] = true;
        queue_.push_back(it->second);
    }
}

bool WebSpriteAtlas::isReady(const std::string& name) {
    auto it = indexOf_.find(name);
    return it == indexOf_.end() || sprites_[it->second].ready;
}

size_t WebSpriteAtlas::pump(double budgetSeconds) {
    const double until = emscripten_get_now() + budgetSeconds * 1000.0;
    while (!queue_.empty()) {
        const size_t index = queue_.front();
        queue_.pop_front();
        if (!sprites_[index].ready) make(index);
        if (emscripten_get_now() >= until) break;
    }
    return queue_.size();
}

void WebSpriteAtlas::makeNow(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto it = indexOf_.find(name);
        if (it != indexOf_.end() && !sprites_[it->second].ready) make(it->second);
    }
}

const WebSpriteAtlas::Sprite* WebSpriteAtlas::find(const std::string& name) const {
    auto it = indexOf_.find(name);
    if (it == indexOf_.end() || !sprites_[it->second].ready) return nullptr;
    return &sprites_[it->second];
}

void WebSpriteAtlas::make(size_t index) {
    const double started = emscripten_get_now();
    Image image = rasterizeRecipe(art::allRecipes()[index], scale_, *glyphs_);
    const std::vector<uint8_t> rgba = toStraightRgba8(image);
    place(index, image.w, image.h, rgba);
    rasterSeconds_ += (emscripten_get_now() - started) / 1000.0;
}

// Each sprite sits on its page with its edge pixels repeated one pixel outwards, so filtering at its edges
// reads its own colours (as a texture of its own would) and never a neighbour's.
void WebSpriteAtlas::place(size_t index, int w, int h, const std::vector<uint8_t>& rgba) {
    const int bw = w + 2, bh = h + 2;
    Page* page = nullptr;
    for (Page& p : pages_) {
        if (p.x + bw > p.w) p.x = 0, p.y += p.shelf, p.shelf = 0;
        if (p.x + bw <= p.w && p.y + bh <= p.h) {
            page = &p;
            break;
        }
    }
    if (!page) {
        Page p;
        p.w = std::max(kPageSize, bw), p.h = std::max(kPageSize, bh);
        glGenTextures(1, &p.texture);
        glBindTexture(GL_TEXTURE_2D, p.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, p.w, p.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        pages_.push_back(p);
        page = &pages_.back();
    }
    std::vector<uint8_t> padded(size_t(bw) * size_t(bh) * 4);
    for (int y = 0; y < bh; ++y) {
        const int sy = std::clamp(y - 1, 0, h - 1);
        for (int x = 0; x < bw; ++x) {
            const int sx = std::clamp(x - 1, 0, w - 1);
            std::copy_n(&rgba[(size_t(sy) * size_t(w) + size_t(sx)) * 4], 4, &padded[(size_t(y) * size_t(bw) + size_t(x)) * 4]);
        }
    }
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, page->x, page->y, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
    Sprite& s = sprites_[index];
    s.page = page->texture, s.pageW = page->w, s.pageH = page->h;
    s.px = page->x + 1, s.py = page->y + 1, s.pixelW = w, s.pixelH = h;
    s.ready = true;
    ++readyCount_;
    page->x += bw;
    page->shelf = std::max(page->shelf, bh);
}

} // namespace host
