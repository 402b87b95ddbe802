/*
 * Keeps the page's decoded emoji sheets, and an index from UTF-8 text to a pixel rectangle, in one
 * process-wide store. addEmojiSheet fills it, and EmojiFont::open succeeds once at least one sheet
 * is in. The opened font points at that store, so it also draws glyphs from sheets added later,
 * and render copies a glyph out row by row.
 */
#include "platform/web/WebEmojiFont.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/SpriteRaster.h"

namespace host {

namespace {

struct Sheet {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
};

struct Glyphs {
    std::vector<Sheet> sheets;
    struct Rect {
        size_t sheet;
        int x, y, w, h;
    };
    std::unordered_map<std::string, Rect> glyphs;
    std::string identity;
    bool complete = false;
};

Glyphs& font() {
    static Glyphs g;
    return g;
}

} // namespace

bool addEmojiSheet(std::vector<uint8_t> rgba, int w, int h, const std::string& indexJson, bool last,
                   std::string* error) {
    Glyphs& f = font();
    // Four bytes a pixel: a 2 x 3 sheet must bring exactly 24. The refusals all come before the
    // store is changed, so a refused sheet leaves it as it was.
    if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * size_t(h) * 4) {
        if (error) *error = "the emoji sheet has the wrong size";
        return false;
    }
    // With exceptions off, bad JSON gives a discarded value, which is_object() then turns away.
    const nlohmann::json index = nlohmann::json::parse(indexJson, nullptr, false);
    if (!index.is_object() || !index.contains("glyphs") || !index["glyphs"].is_object() ||
        !index.contains("identity") || !index["identity"].is_string()) {
        if (error) *error = "the emoji index cannot be read";
        return false;
    }
    const std::string identity = "sheets:" + index["identity"].get<std::string>();
    if (!f.identity.empty() && identity != f.identity) {
        if (error) *error = "the emoji sheets are of two builds";
        return false;
    }
    f.identity = identity;
    const size_t at = f.sheets.size();
    for (const auto& [utf8, rect] : index["glyphs"].items()) {
        if (!rect.is_array() || rect.size() != 4 || !rect[0].is_number_integer() ||
            !rect[1].is_number_integer() || !rect[2].is_number_integer() || !rect[3].is_number_integer())
            continue;
        const Glyphs::Rect r{at, rect[0].get<int>(), rect[1].get<int>(), rect[2].get<int>(),
                             rect[3].get<int>()};
        // A rectangle outside the sheet would read past its pixels.
        if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > w || r.y + r.h > h) continue;
        // emplace keeps the first rectangle, so a glyph listed in two sheets stays with the
        // earlier one.
        f.glyphs.emplace(utf8, r);
    }
    f.sheets.push_back(Sheet{std::move(rgba), w, h});
    f.complete = f.complete || last;
    return true;
}

bool emojiSettled(const std::string& utf8) {
    return font().complete || font().glyphs.count(utf8) > 0;
}

std::unique_ptr<EmojiFont> EmojiFont::open(std::string* error) {
    if (font().sheets.empty()) {
        if (error) *error = "the emoji sheet is not loaded";
        return nullptr;
    }
    return std::unique_ptr<EmojiFont>(new EmojiFont(&font(), font().identity));
}

EmojiFont::~EmojiFont() = default;

bool EmojiFont::render(const std::string& utf8, int& w, int& h, std::vector<uint8_t>& rgba) {
    const Glyphs& f = *static_cast<const Glyphs*>(font_);
    auto it = f.glyphs.find(utf8);
    if (it == f.glyphs.end()) return false;
    const Glyphs::Rect& r = it->second;
    const Sheet& s = f.sheets[r.sheet];
    w = r.w, h = r.h;
    rgba.resize(size_t(w) * size_t(h) * 4);
    // Rows lie a sheet's width apart: a glyph at x 3, y 2 in a sheet 10 wide starts at byte (2 *
    // 10 + 3) * 4 = 92.
    for (int y = 0; y < h; ++y)
        std::copy_n(&s.rgba[(size_t(r.y + y) * size_t(s.w) + size_t(r.x)) * 4], size_t(w) * 4,
                    &rgba[size_t(y) * size_t(w) * 4]);
    return true;
}

} // namespace host
