#include "platform/web/WebEmojiFont.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/SpriteRaster.h"

namespace host {

namespace {

struct Sheet {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    struct Rect {
        int x, y, w, h;
    };
    std::unordered_map<std::string, Rect> glyphs;
    std::string identity;
    bool loaded = false;
};

Sheet& sheet() {
    static Sheet s;
    return s;
}

} // namespace

bool setEmojiSheet(std::vector<uint8_t> rgba, int w, int h, const std::string& indexJson, std::string* error) {
    Sheet& s = sheet();
    if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * size_t(h) * 4) {
        if (error) *error = "the emoji sheet has the wrong size";
        return false;
    }
    const nlohmann::json index = nlohmann::json::parse(indexJson, nullptr, false);
    if (!index.is_object()) {
        if (error) *error = "the emoji index cannot be read";
        return false;
    }
    s.glyphs.clear();
    for (const auto& [utf8, rect] : index.items()) {
        if (!rect.is_array() || rect.size() != 4) continue;
        const Sheet::Rect r{rect[0].get<int>(), rect[1].get<int>(), rect[2].get<int>(), rect[3].get<int>()};
        // A rectangle outside the sheet would read past its pixels.
        if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > w || r.y + r.h > h) continue;
        s.glyphs.emplace(utf8, r);
    }
    s.rgba = std::move(rgba);
    s.w = w, s.h = h;
    s.identity = "sheet:" + std::to_string(w) + "x" + std::to_string(h) + ":" + std::to_string(s.glyphs.size());
    s.loaded = true;
    return true;
}

std::unique_ptr<EmojiFont> EmojiFont::open(std::string* error) {
    if (!sheet().loaded) {
        if (error) *error = "the emoji sheet is not loaded";
        return nullptr;
    }
    return std::unique_ptr<EmojiFont>(new EmojiFont(&sheet(), sheet().identity));
}

EmojiFont::~EmojiFont() = default;

bool EmojiFont::render(const std::string& utf8, int& w, int& h, std::vector<uint8_t>& rgba) {
    const Sheet& s = *static_cast<const Sheet*>(font_);
    auto it = s.glyphs.find(utf8);
    if (it == s.glyphs.end()) return false;
    const Sheet::Rect& r = it->second;
    w = r.w, h = r.h;
    rgba.resize(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        std::copy_n(&s.rgba[(size_t(r.y + y) * size_t(s.w) + size_t(r.x)) * 4], size_t(w) * 4,
                    &rgba[size_t(y) * size_t(w) * 4]);
    return true;
}

} // namespace host
