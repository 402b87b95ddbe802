#pragma once
// The browser's emoji: the glyphs the recipe table draws, baked beside the page by the desktop build, so
// the page never draws with the phone's own emoji font. They come in two sheets: the first screen's
// (emoji-first.png, before the game starts) and the rest (emoji.png, a moment later).
#include <cstdint>
#include <string>
#include <vector>

namespace host {

// Adds a decoded sheet (straight RGBA8, w x h) and its JSON index {"identity": ..., "glyphs": {"<utf8>":
// [x, y, w, h]}} to the emoji font; `last` when no more will come. False (and a reason) when it cannot
// be read.
bool addEmojiSheet(std::vector<uint8_t> rgba, int w, int h, const std::string& indexJson, bool last,
                   std::string* error);

// Whether the glyph can be drawn now, or never will be (not in any sheet): false while its sheet is to come.
bool emojiSettled(const std::string& utf8);

} // namespace host
