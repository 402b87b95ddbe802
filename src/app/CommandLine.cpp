#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "app/ArtSheet.h"
#include "platform/Catalog.h"

namespace {

// The longest headless run anyone needs: a day of game time (a bot run ends far sooner).
constexpr double kMaxSeconds = 24 * 60 * 60;
// Levels come from the level file, which the game checks at start-up; this only keeps the number sane.
constexpr uint64_t kMaxLevel = 9999;

// A plain decimal number from 0 to `most` ("30", "2.5"); blanks, signs, hexadecimal ("0x10"), exponents,
// "inf", "nan" and trailing junk are refused.
bool parseNumber(const std::string& text, double most, double& out) {
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    int points = 0;
    for (const char ch : text) {
        if (ch == '.')
            ++points;
        else if (!std::isdigit(static_cast<unsigned char>(ch)))
            return false;
    }
    if (points > 1) return false;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (!end || *end != '\0' || errno == ERANGE || !std::isfinite(value) || value < 0 || value > most)
        return false;
    out = value;
    return true;
}

// from_chars takes no sign and no leading space for an unsigned type, so "-5", "+5" and " 5" fail,
// and a value beyond 64 bits gives an error code. "7x" stops at the x, short of the end, and fails
// too, though out may already hold 7: go by the return value.
bool parseUnsigned(const std::string& text, uint64_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

bool parseLevel(const std::string& text, int& level, int& sub) {
    // Splits at the first dash: "3-2" gives 3 and 2, while "3-2-1" leaves "2-1" for the second
    // part, which parseUnsigned refuses.
    const auto dash = text.find('-');
    if (dash == std::string::npos) return false;
    uint64_t l = 0, s = 0;
    if (!parseUnsigned(text.substr(0, dash), l) || !parseUnsigned(text.substr(dash + 1), s)) return false;
    // The range is checked while the numbers are still 64 bits wide, so the casts to int below
    // cannot cut anything off.
    if (l < 1 || l > kMaxLevel || s < 1 || s > 3) return false;
    level = int(l);
    sub = int(s);
    return true;
}

// Why DIR cannot hold the saved game, in one line; empty when it can (it is a folder, or can be made).
std::string dataDirProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(dir, error);
    if (error && error != std::errc::no_such_file_or_directory) return dir + ": " + error.message();
    if (fs::exists(status)) {
        if (fs::is_directory(status)) return "";
        const char* kind = fs::is_regular_file(status)     ? "a file"
                           : fs::is_character_file(status) ? "a device"
                           : fs::is_block_file(status)     ? "a device"
                           : fs::is_fifo(status)           ? "a pipe"
                           : fs::is_socket(status)         ? "a socket"
                                                           : "not a folder";
        return dir + " is " + kind + ", not a folder";
    }
    fs::create_directories(dir, error);
    if (error) return "cannot make the folder " + dir + ": " + error.message();
    return "";
}

// Why the sound report cannot read DIR; empty when it can.
std::string wavDirProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(dir, error);
    if (!fs::exists(status)) return dir + " does not exist";
    if (!fs::is_directory(status)) return dir + " is not a folder";
    fs::directory_iterator(dir, error);
    return error ? dir + ": " + error.message() : "";
}

std::string languageCodes() {
    std::string out;
    for (const engine::Language& l : engine::shippedLanguages())
        out += (out.empty() ? "" : ", ") + l.code;
    return out;
}

} // namespace

std::string usageText() {
    return "Usage: spice-street [options]\n"
           "  (no options)          play the game in a window\n"
           "  --headless            run without window or audio, on a fixed time step\n"
           "  --seconds N           headless: run N seconds of game time (0 to 86400), then stop\n"
           "  --seed N              dice seed (headless runs are deterministic for a seed)\n"
           "  --data-dir DIR        keep the saved game in DIR instead of the user's data directory\n"
           "  --screenshot FILE     headless: write the last frame (1280 x 720) as a PNG\n"
           "  --art-sheet [PAGE]    show every sprite of the game from PAGE (0 first; with --headless\n"
           "                        --screenshot: write that page)\n"
           "  --bot                 let the bot play (with --level, or with --campaign)\n"
           "  --campaign            the bot plays the game from the main menu, level after level\n"
           "  --until N             the campaign stops once level N is completed (default: the last)\n"
           "  --level N-S           start level N, sub-level S (S 1-3; N as the level file has them)\n"
           "  --level-file FILE     read the levels from FILE instead of the shipped one\n"
           "  --scene NAME          start in the scene NAME (\"Main Menu\", \"Levels Upgrades\")\n"
           "  --validate-levels     play every sub-level with the bot and report the margins\n"
           "  --seeds K             with --validate-levels: play every sub-level on K dice seeds (1 to "
           "100);\n"
           "                        reachable only when every seed clears it\n"
           "  --upgrades expected|none\n"
           "                        with --validate-levels: own the upgrades a player is expected to have\n"
           "                        bought by each sub-level, or none (default; with --relaxed: expected)\n"
           "  --pace fast|casual    how quickly the bot taps (casual: 0.6-0.9 s between taps; default fast)\n"
           "  --lang CODE           show the game in language CODE (en, es, pt_BR, fr, de, it, id)\n"
           "  --relaxed             relaxed mode: customers wait 1.5 times longer, timed levels run 1.25 "
           "times longer\n"
           "  --list-texts          print the texts of every scene as a gettext template (.pot)\n"
           "  --export-sounds DIR   write every synthesized sound as a WAV file into DIR\n"
           "  --sound-report [DIR]  print each sound's loudness, peak and phone-speaker loss (or those of "
           "DIR/*.wav)\n"
           "  --export-icons DIR    write the game's icon as PNG files (32 to 256 pixels) into DIR\n"
           "  --export-web-art DIR  write the emoji glyphs and icons the browser build ships into DIR\n"
           "  --help                show this text\n";
}

namespace {

// Options that only switch something on.
struct Flag {
    const char* name;
    bool CommandLine::*field;
};
const Flag kFlags[] = {
    {"--headless", &CommandLine::headless},
    {"--help", &CommandLine::help},
    {"-h", &CommandLine::help},
    {"--bot", &CommandLine::bot},
    {"--campaign", &CommandLine::campaign},
    {"--validate-levels", &CommandLine::validateLevels},
    {"--list-texts", &CommandLine::listTexts},
    {"--relaxed", &CommandLine::relaxed},
};

// Options whose value is one word that may not be empty (a file, a directory, a scene), and what to say
// without one.
struct Word {
    const char* name;
    std::string CommandLine::*field;
    const char* missing;
};
const Word kWords[] = {
    {"--screenshot", &CommandLine::screenshot, "--screenshot needs a file name, e.g. out.png"},
    {"--export-sounds", &CommandLine::exportSounds, "--export-sounds needs a directory"},
    {"--export-icons", &CommandLine::exportIcons, "--export-icons needs a directory"},
    {"--export-web-art", &CommandLine::exportWebArt, "--export-web-art needs a directory"},
    {"--scene", &CommandLine::scene, "--scene needs a scene name, e.g. \"Levels Upgrades\""},
    {"--level-file", &CommandLine::levelFile, "--level-file needs a file name"},
};

// The words after the program's name, read one option at a time.
struct Words {
    const std::vector<std::string>& args;
    size_t i = 0;

    bool hasNext() const { return i + 1 < args.size(); }
    const std::string& next() const {
        static const std::string none;
        return i + 1 < args.size() ? args[i + 1] : none;
    }
    // An option's value is the next word, unless that word is the next option.
    bool value(std::string& out) {
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
        out = args[++i];
        return true;
    }
};

// The art sheet's page is optional, so only a value that looks like a number is taken as one.
std::string readArtSheetPage(Words& w, CommandLine& c) {
    c.artSheet = true;
    auto digit = [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; };
    const std::string& next = w.next();
    const bool pageGiven =
        !next.empty() && (digit(next[0]) || (next.size() > 1 && next[0] == '-' && digit(next[1])));
    if (!pageGiven) return "";
    const int pages = app::artSheetPageCount();
    uint64_t page = 0;
    if (!parseUnsigned(w.args[++w.i], page) || page >= uint64_t(pages))
        return "--art-sheet PAGE must be a page from 0 to " + std::to_string(pages - 1);
    c.artSheetPage = int(page);
    return "";
}

// An option with a value of its own kind (a number, a level, a choice); what is wrong with it, or "".
std::string readValuedOption(const std::string& a, Words& w, CommandLine& c) {
    std::string v;
    if (a == "--until") {
        uint64_t n = 0;
        // The level file's size is checked once it is read.
        if (!w.value(v) || !parseUnsigned(v, n) || n < 1 || n > 100000)
            return "--until needs a level number, e.g. --until 20";
        c.until = int(n);
    } else if (a == "--art-sheet") {
        return readArtSheetPage(w, c);
    } else if (a == "--seconds") {
        if (!w.value(v) || !parseNumber(v, kMaxSeconds, c.seconds))
            return "--seconds needs a number of seconds from 0 to 86400, e.g. --seconds 30";
    } else if (a == "--seed") {
        if (!w.value(v) || !parseUnsigned(v, c.seed))
            return "--seed needs a whole number from 0 to 18446744073709551615, e.g. --seed 7";
        c.seedGiven = true;
    } else if (a == "--data-dir") {
        if (!w.value(c.dataDir) || c.dataDir.empty()) return "--data-dir needs a directory";
        if (const std::string problem = dataDirProblem(c.dataDir); !problem.empty())
            return "--data-dir: " + problem;
    } else if (a == "--sound-report") {
        c.soundReport = true;
        if (w.hasNext() && w.next().rfind("--", 0) != 0) c.soundReportDir = w.args[++w.i];
        if (const std::string problem = c.soundReportDir.empty() ? "" : wavDirProblem(c.soundReportDir);
            !problem.empty())
            return "--sound-report: " + problem;
    } else if (a == "--level") {
        if (!w.value(v) || !parseLevel(v, c.level, c.subLevel))
            return "--level needs a level and sub-level like 3-2 (sub-level 1-3)";
    } else if (a == "--pace") {
        if (!w.value(v) || (v != "fast" && v != "casual")) return "--pace needs fast or casual";
        c.casualPace = v == "casual";
    } else if (a == "--seeds") {
        uint64_t n = 0;
        if (!w.value(v) || !parseUnsigned(v, n) || n < 1 || n > 100)
            return "--seeds needs a number of dice seeds from 1 to 100, e.g. --seeds 5";
        c.validationSeeds = int(n);
    } else if (a == "--upgrades") {
        if (!w.value(v) || (v != "expected" && v != "none")) return "--upgrades needs expected or none";
        c.expectedUpgrades = v == "expected";
        c.upgradesGiven = true;
    } else if (a == "--lang") {
        if (!w.value(v) || !engine::findLanguage(v))
            return "--lang needs a language code: " + languageCodes();
        c.language = engine::findLanguage(v)->code;
    } else {
        return "unknown option '" + a + "' (see --help)";
    }
    return "";
}

// Options that only work together; what is wrong with how they were given, or "".
std::string combinationProblem(const CommandLine& c) {
    if (!c.screenshot.empty() && !c.headless) return "--screenshot works with --headless";
    if (c.campaign && !c.bot) return "--campaign works with --bot";
    if (c.campaign && c.level > 0) return "--campaign starts from the main menu; leave out --level";
    if (c.until > 0 && !c.campaign) return "--until works with --bot --campaign";
    if ((c.validationSeeds > 1 || c.upgradesGiven) && !c.validateLevels)
        return "--seeds and --upgrades work with --validate-levels";
    return "";
}

} // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    auto fail = [](std::string msg) { return ParseResult{std::nullopt, std::move(msg)}; };
    std::set<std::string> given;
    Words w{args};
    for (; w.i < args.size(); ++w.i) {
        const std::string& a = args[w.i];
        // Two of one option would leave one of them unheard.
        if (a.rfind("--", 0) == 0 && !given.insert(a == "-h" ? "--help" : a).second)
            return fail(a + " is given twice; give it once");
        const auto flag =
            std::find_if(std::begin(kFlags), std::end(kFlags), [&](const Flag& f) { return a == f.name; });
        if (flag != std::end(kFlags)) {
            c.*(flag->field) = true;
            continue;
        }
        const auto word =
            std::find_if(std::begin(kWords), std::end(kWords), [&](const Word& x) { return a == x.name; });
        if (word != std::end(kWords)) {
            if (!w.value(c.*(word->field)) || (c.*(word->field)).empty()) return fail(word->missing);
            continue;
        }
        if (std::string problem = readValuedOption(a, w, c); !problem.empty()) return fail(problem);
    }
    if (std::string problem = combinationProblem(c); !problem.empty()) return fail(problem);
    // Relaxed mode is for a player who plays the campaign and buys its upgrades; the late levels are out of
    // reach without them by design, so the relaxed check owns them unless told otherwise.
    if (c.validateLevels && c.relaxed && !c.upgradesGiven) c.expectedUpgrades = true;
    return ParseResult{c, ""};
}
