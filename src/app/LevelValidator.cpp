#include "app/LevelValidator.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "app/GameApp.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "stations/Kitchens.h"

namespace {

struct SubLevel {
    int level, subLevel, gp;
};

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
    if (!GameEconomy::instance) return false;
    GameEconomy::instance->initializeData(s.level, s.subLevel);
    engine::prefs().setInt(GameConstants::selectedLevelNumber, s.level);
    engine::prefs().setInt(GameConstants::selectedSubLevelNumber, s.subLevel);
    app.rollDice(seed);
    return true;
}

// Three seeds per level, so a sub-level keeps its seed whatever range is validated.
uint64_t seedOf(const SubLevel& s, uint64_t base) {
    return base + uint64_t(3 * (s.level - 1) + s.subLevel - 1);
}

} // namespace

int SubLevelReport::marginPercent() const {
    if (result.target <= 0) return 0;
    return int(std::lround(100.0 * (result.reached() - result.target) / result.target));
}

std::string SubLevelReport::line() const {
    std::string s = std::to_string(level) + "-" + std::to_string(subLevel) + " ";
    if (!played) return s + "not played (its kitchen is not built)";
    s += !result.decided ? "undecided" : result.complete ? "complete" : "failed";
    s += " " + std::string(result.taskName()) + " " + std::to_string(result.reached()) + "/" +
         std::to_string(result.target);
    const int m = marginPercent();
    s += " (" + std::string(m >= 0 ? "+" : "") + std::to_string(m) + "%)";
    s += " in " + std::to_string(int(std::lround(gameSeconds))) + " s";
    return s;
}

int validateLevels(LevelValidation& v) {
    v.reports.clear();
    // The first sub-level starts the app; each later one is a fresh load of its kitchen scene.
    GameApp app;
    GameSettings settings;
    settings.levelFile = v.levelFile;
    settings.memoryStore = true;
    settings.seed = v.seed;
    settings.seedGiven = true;
    std::shared_ptr<const LevelDocument> levels;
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
        settings.seed = seedOf(all.front(), v.seed);
    }
    if (!app.start(settings, v.error)) return 2;
    const std::vector<SubLevel> all = subLevelsOf(*levels, v.firstLevel, v.lastLevel);

    bool allReachable = true;
    for (size_t i = 0; i < all.size(); ++i) {
        const SubLevel& s = all[i];
        SubLevelReport report;
        report.level = s.level;
        report.subLevel = s.subLevel;
        const uint64_t seed = seedOf(s, v.seed);
        report.seed = seed;
        report.played = i == 0 || loadSubLevel(app, s, seed, v.frameSeconds);
        if (report.played) {
            Bot bot(seed, v.pace);
            const double startedAt = app.engine().realtime();
            playLevelWithBot(app, bot, v.frameSeconds, v.limitSeconds);
            report.gameSeconds = app.engine().realtime() - startedAt;
            report.result = bot.result();
        }
        allReachable = allReachable && report.reachable();
        v.reports.push_back(report);
        if (v.onReport) v.onReport(report);
    }
    return allReachable ? 0 : 1;
}
