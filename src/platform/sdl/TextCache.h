#pragma once
// Rendered text strings as textures, keyed by everything that changes their pixels, with an LRU so the
// HUD's repeated labels cost one texture look-up a frame. The LRU holds at most kCapacity texts and
// `byteBudget` bytes of their pixels: counters that tick through hundreds of values and long wrapped
// paragraphs would otherwise keep the memory of every one they ever showed.
#include <SDL2/SDL.h>

#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/DrawList.h"

namespace host {

class TextCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0; // pixels
    };

    explicit TextCache(size_t byteBudget = kByteBudget) : byteBudget_(byteBudget) {}
    // Needs TTF_Init. False (and a reason) when no text font can be opened.
    bool init(SDL_Renderer* renderer, std::string* error);
    ~TextCache();

    // The text in `color` (its alpha ignored: opacity is applied when drawing), wrapped at wrapPx when above
    // 0.
    const Entry* get(const std::string& text, int sizePx, bool bold, engine::Color color,
                     engine::TextAlign align, int wrapPx, engine::Color outline, int outlinePx);
    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }
    // One line's width and the distance between lines, in pixels.
    int lineWidth(const std::string& line, int sizePx, bool bold);
    int lineSkip(int sizePx, bool bold);

    static constexpr size_t kCapacity = 512;
    // At density 1; a renderer at density d gives d * d times as much.
    static constexpr size_t kByteBudget = size_t(4) << 20;

  private:
    void* font(int sizePx, bool bold); // TTF_Font
    SDL_Surface* compose(SDL_Surface* white, engine::Color color, engine::Color outline, int outlinePx);

    SDL_Renderer* renderer_ = nullptr;
    size_t byteBudget_;
    size_t bytes_ = 0;
    std::string boldPath_, regularPath_;
    std::map<std::pair<int, bool>, void*> fonts_;
    std::list<std::string> order_; // most recent first
    struct Slot {
        Entry entry;
        std::list<std::string>::iterator pos;
    };
    std::unordered_map<std::string, Slot> entries_;
};

} // namespace host
