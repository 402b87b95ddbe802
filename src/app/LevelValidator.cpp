#include "app/LevelValidator.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>

#include "app/ExpectedUpgrades.h"
#include "app/GameApp.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "stations/Kitchens.h"
#include "upgrades/UpgradeRows.h"

namespace {

struct SubLevel {
    int level, subLevel, gp;
};

// A bound of 0 or less is open: first 3 with last 0 keeps level 3 and everything after it. Levels
// and sub-levels count from 1.
std::vector<SubLevel> subLevelsOf(const LevelDocument& document, int first, int last) {
    std::vector<SubLevel> out;
    for (int level = 1; level <= document.levelCount(); ++level) {
        if ((first > 0 && level < first) || (last > 0 && level > last)) continue;
        for (int sub = 1; sub <= document.subLevelCount(level); ++sub)
            out.push_back({level, sub, document.subLevel(level, sub).gpNo});
    }
    return out;
}

// Loads the kitchen of a sub-level into the running app and gives the economy that sub-level, the way the
// map does before the countdown ends. False when the kitchen is not built.
bool loadSubLevel(GameApp& app, const SubLevel& s, uint64_t seed, double frameSeconds) {
    engine::Engine& e = app.engine();
    const KitchenDesign* kitchen = kitchenDesign(s.gp);
    if (!kitchen) return false;
    std::shared_ptr<engine::SceneLoad> load = e.loadSceneAsync(kitchen->sceneName);
    if (!load) return false;
    while (!load->isDone)
        app.step(frameSeconds);
    if (!engine::Service<GameEconomy>::installed()) return false;
    engine::service<GameEconomy>().initializeData(s.level, s.subLevel);
    engine::prefs().setInt(GameConstants::selectedLevelNumber, s.level);
    engine::prefs().setInt(GameConstants::selectedSubLevelNumber, s.subLevel);
    app.rollDice(seed);
    return true;
}

// Three seeds per level, so a sub-level keeps its seed whatever range is validated.
uint64_t seedOf(const SubLevel& s, uint64_t base) {
    // With base 1, 1-1 gets seed 1, 1-3 gets 3 and 2-1 gets 4.
    return base + uint64_t(3 * (s.level - 1) + s.subLevel - 1);
}

// Brings the store up to the steps the design expects a player to own at `s`, each step with its effect
// on the economy as a purchase has it; true when anything was added.
bool ownExpectedUpgrades(const SubLevel& s) {
    if (!engine::Service<GameEconomy>::installed()) return false;
    GameEconomy& economy = engine::service<GameEconomy>();
    bool added = false;
    for (const auto& owned : expectedUpgradesAt(s.level, s.subLevel)) {
        // Named copies: a lambda may not capture a structured binding in every compiler the game meets.
        const std::string key = owned.first;
        const int step = owned.second;
        const auto& rows = upgradeRows();
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const UpgradeRow& r) { return r.key == key; });
        if (row == rows.end()) continue;
        for (int have = engine::prefs().getInt(key, 0); have < step; ++have) {
            engine::prefs().setInt(key, have + 1);
            row->applyStep(economy);
            added = true;
        }
    }
    return added;
}

int marginOf(const Bot::Result& r) {
    if (r.target <= 0) return 0;
    return int(std::lround(100.0 * (r.reached() - r.target) / r.target));
}

bool cleared(const Bot::Result& r) {
    return r.decided && r.complete;
}

// A run that fell short is worse than any that cleared; among equals the lower margin is.
bool worse(const Bot::Result& a, const Bot::Result& b) {
    if (cleared(a) != cleared(b)) return !cleared(a);
    return marginOf(a) < marginOf(b);
}

std::vector<int> sortedMargins(const std::vector<Bot::Result>& runs) {
    std::vector<int> margins;
    for (const Bot::Result& r : runs)
        margins.push_back(marginOf(r));
    std::sort(margins.begin(), margins.end());
    return margins;
}

// "+67%" or "-5%"; built by appending, which also keeps GCC's -Wrestrict quiet.
std::string signedPercent(int m) {
    std::string s = m >= 0 ? "+" : "";
    s += std::to_string(m);
    s += '%';
    return s;
}

// "60 (+67%)"
std::string reachedAndMargin(const Bot::Result& r) {
    std::string s = std::to_string(r.reached());
    s += " (";
    s += signedPercent(marginOf(r));
    s += ')';
    return s;
}

} // namespace

std::vector<std::pair<std::string, int>> expectedUpgradesAt(int level, int subLevel) {
    std::map<std::string, int> owned;
    for (const ExpectedUpgrade& u : kExpectedUpgrades)
        if (u.level < level || (u.level == level && u.subLevel <= subLevel))
            owned[u.key] = std::max(owned[u.key], u.step);
    return {owned.begin(), owned.end()};
}

bool SubLevelReport::reachable() const {
    if (!played || runs.empty()) return false;
    return std::all_of(runs.begin(), runs.end(), cleared);
}

int SubLevelReport::marginPercent() const {
    return marginOf(result);
}

int SubLevelReport::medianMarginPercent() const {
    const std::vector<int> margins = sortedMargins(runs);
    return margins.empty() ? 0 : margins[margins.size() / 2];
}

std::string SubLevelReport::line() const {
    std::string s = std::to_string(level) + "-" + std::to_string(subLevel) + " ";
    if (!played) return s + "not played (its kitchen is not built)";
    const int seeds = int(runs.size());
    if (seeds <= 1) {
        s += !result.decided ? "undecided" : result.complete ? "complete" : "failed";
        s += " ";
        s += result.taskName();
        s += ' ';
        s += std::to_string(result.reached());
        s += '/';
        s += std::to_string(result.target);
        s += " (";
        s += signedPercent(marginPercent());
        s += ") in " + std::to_string(int(std::lround(gameSeconds))) + " s";
        return s;
    }
    const int fellShort =
        int(std::count_if(runs.begin(), runs.end(), [](const Bot::Result& r) { return !cleared(r); }));
    if (fellShort == 0)
        s += "complete";
    else
        s += "failed on " + std::to_string(fellShort) + " of " + std::to_string(seeds) + " seeds";
    s += " ";
    s += result.taskName();
    s += " /" + std::to_string(result.target) + " on " + std::to_string(seeds) + " seeds: lowest ";
    s += reachedAndMargin(result);
    std::vector<Bot::Result> byMargin = runs;
    std::sort(byMargin.begin(), byMargin.end(),
              [](const Bot::Result& a, const Bot::Result& b) { return marginOf(a) < marginOf(b); });
    s += ", median ";
    s += reachedAndMargin(byMargin[byMargin.size() / 2]);
    return s;
}

namespace {

// One seed's pass over every sub-level on its own fresh save; 2 on a usage error.
int playPass(LevelValidation& v, uint64_t baseSeed, const std::function<void(SubLevelReport&&)>& deliver) {
    // The first sub-level starts the app; each later one is a fresh load of its kitchen scene.
    GameApp app;
    GameSettings settings;
    settings.levelFile = v.levelFile;
    settings.memoryStore = true;
    settings.seed = baseSeed;
    settings.seedGiven = true;
    std::shared_ptr<const LevelDocument> levels;
    settings.relaxed = v.relaxed;
    {
        const std::string path = levelFilePath(v.levelFile, v.error);
        if (path.empty()) return 2;
        LevelFileCheck check = checkLevelFile(path, kitchenLevelRules());
        if (!check.ok()) {
            v.error = check.error;
            return 2;
        }
        levels = check.document;
        const std::vector<SubLevel> all = subLevelsOf(*levels, v.firstLevel, v.lastLevel);
        if (all.empty()) {
            v.error = path + ": has no levels to validate";
            return 2;
        }
        settings.level = all.front().level;
        settings.subLevel = all.front().subLevel;
        settings.seed = seedOf(all.front(), baseSeed);
    }
    if (!app.start(settings, v.error)) return 2;
    const std::vector<SubLevel> all = subLevelsOf(*levels, v.firstLevel, v.lastLevel);

    for (size_t i = 0; i < all.size(); ++i) {
        const SubLevel& s = all[i];
        SubLevelReport report;
        report.level = s.level;
        report.subLevel = s.subLevel;
        const uint64_t seed = seedOf(s, baseSeed);
        report.seed = seed;
        // The kitchen counts its stoves and plates when it loads: the upgrades go in before, and the first
        // kitchen, started before its economy existed, is loaded again with them.
        const bool expected = v.upgrades == ValidationUpgrades::Expected;
        for (int frame = 0; expected && i == 0 && !engine::Service<GameEconomy>::installed() && frame < 600;
             ++frame)
            app.step(v.frameSeconds);
        if (expected) ownExpectedUpgrades(s);
        report.played = (i == 0 && !expected) || loadSubLevel(app, s, seed, v.frameSeconds);
        if (report.played) {
            Bot bot(seed, v.pace);
            const double startedAt = app.engine().realtime();
            playLevelWithBot(app, bot, v.frameSeconds, v.limitSeconds);
            report.gameSeconds = app.engine().realtime() - startedAt;
            report.result = bot.result();
            report.runs = {report.result};
        }
        deliver(std::move(report));
    }
    return 0;
}

} // namespace

int validateLevels(LevelValidation& v) {
    v.reports.clear();
    const int seeds = std::max(1, v.seeds);
    for (int pass = 0; pass < seeds; ++pass) {
        size_t index = 0;
        const int code = playPass(v, v.seed + uint64_t(pass), [&](SubLevelReport&& r) {
            if (pass == 0) {
                v.reports.push_back(std::move(r));
            } else if (index < v.reports.size()) {
                SubLevelReport& merged = v.reports[index];
                merged.played = merged.played && r.played;
                if (r.played) {
                    merged.runs.push_back(r.result);
                    if (worse(r.result, merged.result)) {
                        merged.result = r.result;
                        merged.seed = r.seed;
                        merged.gameSeconds = r.gameSeconds;
                    }
                }
            }
            if (pass == seeds - 1 && v.onReport && index < v.reports.size()) v.onReport(v.reports[index]);
            ++index;
        });
        if (code == 2) return 2;
    }
    const bool allReachable = std::all_of(v.reports.begin(), v.reports.end(),
                                          [](const SubLevelReport& r) { return r.reachable(); });
    return allReachable ? 0 : 1;
}
