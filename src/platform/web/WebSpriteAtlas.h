#pragma once
// The sprites of the recipe table as WebGL textures, made when first needed. The browser gives us no
// threads, so sprites are rasterized on the page's own thread between frames, a few milliseconds at a time
// (pump), and packed into page textures so that one page's sprites draw in one batch. Made sprites are kept
// in the browser's storage (by the page) under the desktop sprite cache's key and checks, so a later visit
// takes them from there instead of rasterizing them again.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/SpritePages.h"
#include "platform/SpriteRaster.h"
#include "platform/SpriteSupply.h"

namespace host {

class WebSpriteAtlas final : public engine::SpriteSupply {
  public:
    struct Sprite {
        bool ready = false;
        unsigned page = 0;          // GL texture name
        int pageW = 0, pageH = 0;   // page size, pixels
        int px = 0, py = 0;         // top left of the sprite's pixels on its page
        int pixelW = 0, pixelH = 0; // sprite size, pixels
        float w = 0, h = 0;         // native size, canvas units
        float slice = 0;            // nine-slice inset, canvas units
    };

    // Sprites at `scale` texture pixels per canvas unit; needs a current GL context.
    static std::unique_ptr<WebSpriteAtlas> create(float scale, std::string* error);
    ~WebSpriteAtlas() override;
    WebSpriteAtlas(const WebSpriteAtlas&) = delete;
    WebSpriteAtlas& operator=(const WebSpriteAtlas&) = delete;

    void request(const std::vector<std::string>& names) override;
    bool isReady(const std::string& name) override;

    // Makes queued sprites until `budgetSeconds` are spent (at least one when any is queued); returns how
    // many wait.
    size_t pump(double budgetSeconds);
    // Makes every named sprite that is not ready now (but for those whose emoji are still to come).
    void makeNow(const std::vector<std::string>& names);
    bool knows(const std::string& name) const;
    // A ready sprite, or null (unknown name, or not made yet).
    const Sprite* find(const std::string& name) const;

    float scale() const { return scale_; }
    size_t readyCount() const { return readyCount_; }
    size_t pageCount() const { return pages_.pageCount(); }
    double rasterSeconds() const { return rasterSeconds_; }
    size_t fromStorage() const { return fromStorage_; }
    size_t made() const { return made_; }
    size_t waitingToKeep() const { return toKeep_.size(); }

  private:
    static constexpr int kPageSize = 2048;

    WebSpriteAtlas() = default;
    // Places the sprite from storage or rasterizes it; false while the page is still reading it or its
    // emoji are still to come.
    bool make(size_t index, bool wait);
    void place(size_t index, int w, int h, const std::vector<uint8_t>& rgba);

    float scale_ = 1;
    std::unique_ptr<GlyphCache> glyphs_;
    std::unordered_map<std::string, size_t> indexOf_;
    std::vector<Sprite> sprites_;
    std::vector<bool> queued_;
    std::deque<size_t> queue_;
    std::vector<size_t> reading_; // queued sprites the page is reading from storage
    struct Made {
        size_t index;
        int w, h;
        std::vector<uint8_t> rgba;
    };
    std::deque<Made> toKeep_; // made here, to hand to the page's storage once nothing waits
    uint64_t key_ = 0;
    engine::SpritePages pages_{kPageSize};
    std::vector<unsigned> pageTextures_; // GL texture names, by page
    size_t readyCount_ = 0;
    double rasterSeconds_ = 0;
    size_t fromStorage_ = 0, made_ = 0;
};

} // namespace host
