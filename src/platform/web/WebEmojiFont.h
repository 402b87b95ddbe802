#pragma once
// The browser's emoji: the glyphs the recipe table draws, baked beside the page (emoji.png and its index)
// by the desktop build, so the page never draws with the phone's own emoji font.
#include <cstdint>
#include <string>
#include <vector>

namespace host {

// Hands the decoded sheet (straight RGBA8, w x h) and its JSON index {"<utf8>": [x, y, w, h]} to the
// emoji font. False (and a reason) when the index cannot be read.
bool setEmojiSheet(std::vector<uint8_t> rgba, int w, int h, const std::string& indexJson, std::string* error);

} // namespace host
