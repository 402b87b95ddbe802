// The fonts the game draws with (desktop and browser alike) have a glyph for every letter of every
// shipped language's catalog.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Catalog.h"

namespace {

// The code points of a UTF-8 text (a broken sequence counts as U+FFFD, which no font check passes).
std::vector<uint32_t> codePoints(const std::string& s) {
    // Walks the text one sequence at a time; `i` stands on a lead byte at the start of each turn.
    // An empty text gives an empty list.
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        // The high bits of the lead byte tell how many bytes follow: 0x41 none, 0xC3 one, 0xE2
        // two, 0xF0 three. A stray continuation byte such as 0xA9 fits no pattern and gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The bounds test comes before the bytes after the lead are read, so a text cut off
        // mid-sequence is not read past its end. Stepping one byte on lets decoding resume at the
        // next good lead.
        if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask shrinks with the length: 0x1F, 0x0F, 0x07 for one, two or three bytes to come.
        // For C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

} // namespace

TEST(FontCoverage, EveryLetterOfEveryCatalogHasAGlyph) {
    ASSERT_EQ(TTF_Init(), 0);
    for (const char* path : {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                             "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf"}) {
        TTF_Font* font = TTF_OpenFont(path, 24);
        ASSERT_NE(font, nullptr) << path << ": " << TTF_GetError();
        for (const engine::Language& language : engine::shippedLanguages()) {
            // A set, so a letter used in many entries is reported once for this font and language.
            std::set<uint32_t> missing;
            auto check = [&](const std::string& text) {
                // Control characters are laid out or dropped, not drawn, so they need no glyph.
                for (uint32_t cp : codePoints(text))
                    if (cp >= 0x20 && cp != '\n' && !TTF_GlyphIsProvided32(font, cp)) missing.insert(cp);
            };
            check(language.name);
            // English has no catalog read here, so its own name is what gets checked.
            if (language.code != "en") {
                std::ifstream in(std::string(SPICE_SOURCE_DIR) + "/assets/lang/" + language.code + ".po");
                std::ostringstream text;
                text << in.rdbuf();
                std::vector<engine::PoEntry> entries;
                ASSERT_TRUE(engine::readPoEntries(text.str(), entries)) << language.code;
                for (const engine::PoEntry& e : entries)
                    check(e.text);
            }
            std::string list;
            for (uint32_t cp : missing)
                list += " U+" + std::to_string(cp);
            EXPECT_TRUE(missing.empty()) << path << " lacks letters of " << language.code << ":" << list;
        }
        // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
        TTF_CloseFont(font);
    }
    TTF_Quit();
}
