#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>

namespace {

bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && out >= 0;
}

bool parseUnsigned(const std::string& text, uint64_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

bool parseLevel(const std::string& text, int& level, int& sub) {
    const auto dash = text.find('-');
    if (dash == std::string::npos) return false;
    uint64_t l = 0, s = 0;
    if (!parseUnsigned(text.substr(0, dash), l) || !parseUnsigned(text.substr(dash + 1), s)) return false;
    if (l < 1 || l > 80 || s < 1 || s > 3) return false;
    level = int(l);
    sub = int(s);
    return true;
}

} // namespace

std::string usageText() {
    return "Usage: spice-street [options]\n"
           "  (no options)          play the game in a window\n"
           "  --headless            run without window or audio, on a fixed time step\n"
           "  --seconds N           headless: run N seconds of game time, then stop\n"
           "  --seed N              dice seed (headless runs are deterministic for a seed)\n"
           "  --data-dir DIR        keep the saved game in DIR instead of the user's data directory\n"
           "  --screenshot FILE     headless: write the last frame (1280 x 720) as a PNG\n"
           "  --art-sheet [PAGE]    show every sprite of the game (with --headless --screenshot: write it)\n"
           "  --bot                 let the bot play (with --level)\n"
           "  --level N-S           start level N, sub-level S (1-80, 1-3)\n"
           "  --level-file FILE     read the levels from FILE instead of the shipped one\n"
           "  --scene NAME          start in the scene NAME (\"Main Menu\", \"Levels Upgrades\")\n"
           "  --validate-levels     play every sub-level with the bot and report the margins\n"
           "  --export-sounds DIR   write every synthesized sound as a WAV file into DIR\n"
           "  --export-icons DIR    write the game's icon as PNG files (32 to 256 pixels) into DIR\n"
           "  --help                show this text\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    auto fail = [](std::string msg) { return ParseResult{std::nullopt, std::move(msg)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--bot") {
            c.bot = true;
        } else if (a == "--validate-levels") {
            c.validateLevels = true;
        } else if (a == "--art-sheet") {
            c.artSheet = true;
            uint64_t page = 0;
            if (i + 1 < args.size() && parseUnsigned(args[i + 1], page)) {
                c.artSheetPage = int(page);
                ++i;
            }
        } else if (a == "--seconds") {
            if (!value(v) || !parseNumber(v, c.seconds)) return fail("--seconds needs a number of seconds, e.g. --seconds 30");
        } else if (a == "--seed") {
            if (!value(v) || !parseUnsigned(v, c.seed)) return fail("--seed needs a whole number, e.g. --seed 7");
            c.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!value(c.dataDir) || c.dataDir.empty()) return fail("--data-dir needs a directory");
        } else if (a == "--screenshot") {
            if (!value(c.screenshot) || c.screenshot.empty()) return fail("--screenshot needs a file name, e.g. out.png");
        } else if (a == "--export-sounds") {
            if (!value(c.exportSounds) || c.exportSounds.empty()) return fail("--export-sounds needs a directory");
        } else if (a == "--export-icons") {
            if (!value(c.exportIcons) || c.exportIcons.empty()) return fail("--export-icons needs a directory");
        } else if (a == "--level") {
            if (!value(v) || !parseLevel(v, c.level, c.subLevel))
                return fail("--level needs a level and sub-level like 3-2 (level 1-80, sub-level 1-3)");
        } else if (a == "--scene") {
            if (!value(c.scene) || c.scene.empty()) return fail("--scene needs a scene name, e.g. \"Levels Upgrades\"");
        } else if (a == "--level-file") {
            if (!value(c.levelFile) || c.levelFile.empty()) return fail("--level-file needs a file name");
        } else {
            return fail("unknown option '" + a + "' (see --help)");
        }
    }
    if (!c.screenshot.empty() && !c.headless) return fail("--screenshot works with --headless");
    return ParseResult{c, ""};
}
