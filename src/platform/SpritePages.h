#pragma once
// Sprites packed onto large page textures, so that a renderer draws a run of sprites on one page with one
// call. Pages fill in shelves (rows as tall as their tallest sprite), left to right and top to bottom. Each
// sprite sits in a box one pixel larger on every side, filled with its edge pixels repeated outwards, so that
// filtering at its edges reads its own colours (as a texture of its own would) and never a neighbour's.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class SpritePages {
  public:
    struct Place {
        size_t page = 0;      // index of the page, in the order they were opened
        bool newPage = false; // the caller creates the page's texture (pageW x pageH)
        int pageW = 0, pageH = 0;
        int boxX = 0, boxY = 0;            // top left of the padded box on the page
        int x() const { return boxX + 1; } // top left of the sprite's own pixels
        int y() const { return boxY + 1; }
    };

    explicit SpritePages(int pageSize) : pageSize_(pageSize) {}

    // Where a sprite of w x h pixels goes; a sprite larger than a page gets a page of its own size.
    Place place(int w, int h) {
        const int bw = w + 2, bh = h + 2;
        for (size_t i = 0; i < pages_.size(); ++i) {
            Page& p = pages_[i];
            if (p.x + bw > p.w) p.x = 0, p.y += p.shelf, p.shelf = 0;
            if (p.x + bw <= p.w && p.y + bh <= p.h) return take(i, bw, bh, false);
        }
        pages_.push_back(Page{std::max(pageSize_, bw), std::max(pageSize_, bh), 0, 0, 0});
        return take(pages_.size() - 1, bw, bh, true);
    }
    size_t pageCount() const { return pages_.size(); }

  private:
    struct Page {
        int w, h;
        int x, y, shelf; // the packing cursor and the height of the current shelf
    };
    Place take(size_t index, int bw, int bh, bool opened) {
        Page& p = pages_[index];
        const Place place{index, opened, p.w, p.h, p.x, p.y};
        p.x += bw;
        p.shelf = std::max(p.shelf, bh);
        return place;
    }

    int pageSize_;
    std::vector<Page> pages_;
};

// The (w + 2) x (h + 2) padded box of a sprite's RGBA pixels, its edge pixels repeated one pixel outwards.
inline std::vector<uint8_t> withRepeatedEdges(const std::vector<uint8_t>& rgba, int w, int h) {
    const int bw = w + 2, bh = h + 2;
    std::vector<uint8_t> padded(size_t(bw) * size_t(bh) * 4);
    for (int y = 0; y < bh; ++y) {
        const int sy = std::clamp(y - 1, 0, h - 1);
        uint8_t* row = &padded[size_t(y) * size_t(bw) * 4];
        const uint8_t* src = &rgba[size_t(sy) * size_t(w) * 4];
        std::copy_n(src, 4, row);
        std::copy_n(src, size_t(w) * 4, row + 4);
        std::copy_n(src + size_t(w - 1) * 4, 4, row + size_t(w + 1) * 4);
    }
    return padded;
}

} // namespace engine
