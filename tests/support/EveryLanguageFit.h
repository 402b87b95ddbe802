#pragma once
// Fits the texts of the frame a game would draw now in every shipped language and at both text sizes,
// with the desktop renderer's own fonts and fitting, and keeps a list of the texts that spill: outside
// their box at the floor size, or over the canvas's edge. Texts already checked
// in the same box are skipped, so a test may call check() on every frame of a level the bot plays.
// It also keeps the texts with letters that some catalog has no translation for (they show in English).
//
//   test_support::EveryLanguageFit fit(*renderer);
//   fit.check(app.engine(), "kitchen1 combo");
//   EXPECT_TRUE(fit.spills().empty()) << fit.report();
//   EXPECT_TRUE(fit.untranslated().empty()) << fit.untranslatedReport();
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/Catalog.h"
#include "platform/Comfort.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/SpritePieces.h"
#include "platform/sdl/SdlRenderer.h"

namespace test_support {

class EveryLanguageFit {
  public:
    explicit EveryLanguageFit(host::SdlRenderer& renderer) : renderer_(renderer) {}

    void check(engine::Engine& engine, const std::string& where) {
        const std::string before = engine::currentLanguage().code;
        const bool largerBefore = engine::comfort().largerText;
        use("en", false);
        std::vector<size_t> fresh; // indexes among the frame's texts
        const std::vector<engine::DrawCommand> english = texts(engine.draw());
        for (size_t i = 0; i < english.size(); ++i)
            if (seen_.insert(keyOf(english[i])).second) fresh.push_back(i);
        if (!fresh.empty())
            for (const engine::Language& language : engine::shippedLanguages())
                for (bool larger : {false, true}) {
                    use(language.code, larger);
                    missing().clear();
                    engine::setUntranslatedObserver(language.code == "en" ? nullptr : &noteMissing);
                    const std::vector<engine::DrawCommand> shown = texts(engine.draw());
                    engine::setUntranslatedObserver(nullptr);
                    for (const std::string& text : missing())
                        untranslated_.insert(language.code + ": \"" + text + "\" (" + where + ")");
                    if (shown.size() != english.size()) {
                        spills_.push_back(where + " " + language.code +
                                          ": the frame has another set of texts");
                        continue;
                    }
                    for (size_t i : fresh)
                        look(shown[i], english[i].text, language.code + (larger ? " larger" : ""), where);
                }
        use(before, largerBefore);
    }

    const std::vector<std::string>& spills() const { return spills_; }
    int checked() const { return checked_; }
    std::string report() const {
        std::string list = std::to_string(spills_.size()) + " texts spill:";
        for (size_t i = 0; i < spills_.size() && i < 40; ++i)
            list += "\n  " + spills_[i];
        return list;
    }

    // "de: \"Fish Plates\" (where)", one per language and text.
    const std::set<std::string>& untranslated() const { return untranslated_; }
    std::string untranslatedReport() const {
        std::string list = std::to_string(untranslated_.size()) + " texts show in English:";
        int n = 0;
        for (const std::string& line : untranslated_)
            if (n++ < 60) list += "\n  " + line;
        return list;
    }

  private:
    static std::set<std::string>& missing() {
        static std::set<std::string> texts;
        return texts;
    }
    // Numbers, signs and times need no catalog, and a language's own name is never translated.
    static void noteMissing(const std::string& text) {
        for (const engine::Language& language : engine::shippedLanguages())
            if (text == language.name) return;
        for (unsigned char c : text)
            if (std::isalpha(c) || c >= 0x80) {
                missing().insert(text);
                return;
            }
    }
    void use(const std::string& code, bool larger) {
        std::string error;
        if (!engine::useLanguage(code, &error)) spills_.push_back(code + " cannot be shown: " + error);
        engine::comfort().largerText = larger;
    }
    static std::vector<engine::DrawCommand> texts(const engine::DrawList& list) {
        std::vector<engine::DrawCommand> out;
        for (const engine::DrawCommand& c : list)
            if (c.kind == engine::DrawCommand::Kind::Text && !c.text.empty()) out.push_back(c);
        return out;
    }
    static std::string keyOf(const engine::DrawCommand& c) {
        return c.text + "|" + std::to_string(std::lround(c.w)) + "x" + std::to_string(std::lround(c.h)) +
               "@" + std::to_string(std::lround(c.fontSize));
    }
    void look(const engine::DrawCommand& c, const std::string& english, const std::string& how,
              const std::string& where) {
        ++checked_;
        const engine::FittedText& fit = renderer_.fitted(c);
        // One line per text and language: a popup growing through a tween spills in every box on its way.
        const std::string what = where + " " + how + ": \"" + c.text + "\" (" + english + ") in " +
                                 std::to_string(int(c.w)) + "x" + std::to_string(int(c.h));
        auto spill = [&](const std::string& line) {
            if (reported_.insert(english + "|" + how).second) spills_.push_back(line);
        };
        if (!fit.fits) {
            spill(what);
            return;
        }
        // A text standing on the canvas stays on it, whether its box does or not (one sliding in from off the
        // edge is not shown yet).
        const bool onCanvas =
            c.x >= 0 && c.x <= engine::kCanvasWidth && c.y >= 0 && c.y <= engine::kCanvasHeight;
        if (!onCanvas || std::fabs(std::fmod(c.rotation, 360.0f)) > 0.5f) return;
        const float left = engine::textLeft(int(c.align), c.x, c.w, fit.width, 0);
        if (left < -1 || left + fit.width > engine::kCanvasWidth + 1)
            spill(what + ", " + std::to_string(int(fit.width)) + " wide, over the canvas's edge");
    }

    host::SdlRenderer& renderer_;
    std::set<std::string> seen_, reported_, untranslated_;
    std::vector<std::string> spills_;
    int checked_ = 0;
};

} // namespace test_support
