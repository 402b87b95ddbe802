/*
 * Renders text with SDL_ttf into textures and keeps them for reuse until room is needed. A lookup
 * in get builds a key from the text and its style; on a miss it renders the glyphs in white, lets
 * compose colour and outline them on the CPU, uploads the result, and evicts the least recently
 * used entries before adding the new one. The map, the recency list and the byte count describe
 * the same entries and must change together. init must succeed before text is requested, since it
 * picks the font files and stores the renderer.
 */
#include "platform/sdl/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace host {
namespace {

constexpr const char* kBoldFonts[] = {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                      "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr const char* kRegularFonts[] = {"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
                                         "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                                         "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

// Opens each path briefly at an arbitrary size to test it, so the order of the list is the order
// of preference. An empty result means none could be opened.
template <size_t N> std::string firstOpenable(const char* const (&paths)[N]) {
    for (const char* p : paths) {
        if (TTF_Font* f = TTF_OpenFont(p, 12)) {
            TTF_CloseFont(f);
            return p;
        }
    }
    return {};
}

} // namespace

bool TextCache::init(SDL_Renderer* renderer, std::string* error) {
    renderer_ = renderer;
    boldPath_ = firstOpenable(kBoldFonts);
    regularPath_ = firstOpenable(kRegularFonts);
    // A missing regular font is replaced by the bold one, but a missing bold font makes init fail.
    if (regularPath_.empty()) regularPath_ = boldPath_;
    if (boldPath_.empty()) {
        if (error) *error = std::string("cannot open a text font (") + kBoldFonts[0] + "): " + TTF_GetError();
        return false;
    }
    return true;
}

// Has to run while the renderer and SDL_ttf are still alive, because the textures belong to one
// and the fonts to the other.
TextCache::~TextCache() {
    for (auto& [key, slot] : entries_)
        SDL_DestroyTexture(slot.entry.texture);
    for (auto& [key, f] : fonts_)
        TTF_CloseFont(static_cast<TTF_Font*>(f));
}

void* TextCache::font(int sizePx, bool bold) {
    auto key = std::make_pair(sizePx, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), sizePx);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A failed open is stored as null as well, so the same size and weight is not tried again from
    // disk.
    fonts_[key] = f;
    return f;
}

int TextCache::lineWidth(const std::string& line, int sizePx, bool bold) {
    TTF_Font* f = static_cast<TTF_Font*>(font(sizePx, bold));
    int w = 0, h = 0;
    if (!f || line.empty() || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextCache::lineSkip(int sizePx, bool bold) {
    TTF_Font* f = static_cast<TTF_Font*>(font(sizePx, bold));
    return f ? TTF_FontLineSkip(f) : sizePx;
}

// Text colour over an outline grown from the glyphs' own coverage.
SDL_Surface* TextCache::compose(SDL_Surface* white, engine::Color color, engine::Color outline,
                                int outlinePx) {
    // In RGBA32 the bytes are r, g, b, a in memory on any byte order, which is why coverage can be
    // read at offset 3 below.
    SDL_Surface* src = SDL_ConvertSurfaceFormat(white, SDL_PIXELFORMAT_RGBA32, 0);
    if (!src) return nullptr;
    // The outline reaches outlinePx beyond the glyph surface; the extra pixel leaves a transparent
    // rim for linear filtering to fade into.
    const int pad = outlinePx > 0 ? outlinePx + 1 : 0;
    const int w = src->w + pad * 2, h = src->h + pad * 2;
    std::vector<float> fill(size_t(w) * size_t(h), 0.0f);
    for (int y = 0; y < src->h; ++y)
        for (int x = 0; x < src->w; ++x)
            fill[size_t(y + pad) * size_t(w) + size_t(x + pad)] =
                static_cast<const uint8_t*>(src->pixels)[y * src->pitch + x * 4 + 3] / 255.0f;
    SDL_FreeSurface(src);

    std::vector<float> ring;
    if (pad > 0) {
        // Round dilation: every pixel takes the strongest coverage within outlinePx.
        std::vector<std::pair<int, int>> disc;
        // The added outlinePx in the limit rounds the disc out. For 2 the limit is 6, so (2, 1)
        // with 5 is included and the corner (2, 2) with 8 is not.
        for (int dy = -outlinePx; dy <= outlinePx; ++dy)
            for (int dx = -outlinePx; dx <= outlinePx; ++dx)
                if (dx * dx + dy * dy <= outlinePx * outlinePx + outlinePx) disc.emplace_back(dx, dy);
        ring.assign(fill.size(), 0.0f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float m = 0;
                for (auto [dx, dy] : disc) {
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    m = std::max(m, fill[size_t(sy) * size_t(w) + size_t(sx)]);
                    // Coverage cannot exceed 1, so the rest of the disc could not change the
                    // result.
                    if (m >= 1.0f) break;
                }
                ring[size_t(y) * size_t(w) + size_t(x)] = m;
            }
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    const float oa = outline.a / 255.0f;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = static_cast<uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < w; ++x) {
            size_t i = size_t(y) * size_t(w) + size_t(x);
            float fa = fill[i];
            float ra = ring.empty() ? 0.0f : ring[i] * oa;
            // Text over outline: with text coverage 0.5 and an opaque outline at full coverage, a
            // is 0.5 + 1 * 0.5 = 1 and k is 0.5, so the pixel is an even mix of both colours.
            // Dividing by a keeps the colour straight rather than premultiplied, as the blend mode
            // set in get expects.
            float a = fa + ra * (1 - fa);
            uint8_t* p = row + x * 4;
            if (a <= 0) {
                // Invisible pixels still carry the neighbouring colour, because linear filtering
                // would otherwise blend black into the edges.
                p[0] = ring.empty() ? color.r : outline.r;
                p[1] = ring.empty() ? color.g : outline.g;
                p[2] = ring.empty() ? color.b : outline.b;
                p[3] = 0;
                continue;
            }
            float k = fa / a;
            p[0] = uint8_t(std::lround(color.r * k + outline.r * (1 - k)));
            p[1] = uint8_t(std::lround(color.g * k + outline.g * (1 - k)));
            p[2] = uint8_t(std::lround(color.b * k + outline.b * (1 - k)));
            p[3] = uint8_t(std::lround(a * 255));
        }
    }
    return out;
}

const TextCache::Entry* TextCache::get(const std::string& text, int sizePx, bool bold, engine::Color color,
                                       engine::TextAlign align, int wrapPx, engine::Color outline,
                                       int outlinePx) {
    if (text.empty() || sizePx <= 0) return nullptr;
    // An invisible outline is treated as none, so it adds no padding and shares the entry of plain
    // text.
    if (outline.a == 0) outlinePx = 0;
    std::string key = text;
    // The separator keeps the text apart from the size: without it "1" at size 12 and "11" at size
    // 2 would both begin with "112".
    key += '\x1f';
    key += std::to_string(sizePx) + (bold ? "b" : "r") + std::to_string(int(align)) + "w" +
           std::to_string(wrapPx) + "c" + std::to_string(color.r) + "," + std::to_string(color.g) + "," +
           std::to_string(color.b);
    if (outlinePx > 0)
        key += "o" + std::to_string(outlinePx) + "," + std::to_string(outline.r) + "," +
               std::to_string(outline.g) + "," + std::to_string(outline.b) + "," + std::to_string(outline.a);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        // Splicing moves the node to the front without invalidating the iterator held in the slot.
        order_.splice(order_.begin(), order_, it->second.pos);
        return &it->second.entry;
    }
    TTF_Font* f = static_cast<TTF_Font*>(font(sizePx, bold));
    if (!f) return nullptr;
    int wrapAlign = align == engine::TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                    : align == engine::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_CENTER;
    // The alignment is state of the shared font object, so it is set again before each rendering.
    TTF_SetFontWrappedAlign(f, wrapAlign);
    SDL_Surface* white = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        uint32_t(std::max(wrapPx, 0)));
    if (!white) return nullptr;
    SDL_Surface* composed = compose(white, color, outline, outlinePx);
    SDL_FreeSurface(white);
    if (!composed) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, composed);
    Entry e{tex, composed->w, composed->h};
    SDL_FreeSurface(composed);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);

    const size_t bytes = size_t(e.w) * size_t(e.h) * 4;
    // Makes room before inserting. A text larger than the whole budget empties the cache and is
    // then stored anyway, so bytes_ can exceed the budget while that single entry remains.
    while (!entries_.empty() && (entries_.size() >= kCapacity || bytes_ + bytes > byteBudget_)) {
        // The back of the list is the least recently used key. Its size is subtracted and its
        // texture destroyed before the slot holding both is erased.
        auto victim = entries_.find(order_.back());
        bytes_ -= size_t(victim->second.entry.w) * size_t(victim->second.entry.h) * 4;
        SDL_DestroyTexture(victim->second.entry.texture);
        entries_.erase(victim);
        order_.pop_back();
    }
    bytes_ += bytes;
    order_.push_front(key);
    auto [slot, inserted] = entries_.emplace(key, Slot{e, order_.begin()});
    // The address survives rehashing of the map, but a later get may evict the entry and destroy
    // its texture, so callers should not keep the pointer across calls.
    return &slot->second.entry;
}

} // namespace host
