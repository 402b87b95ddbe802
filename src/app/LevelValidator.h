#pragma once
// Plays every sub-level of a level file with the bot, in level order on one fresh in-memory save, as a
// player who moves on through the map would (no upgrades bought, no boosts armed), and reports for each
// whether the main target was reached and by what margin.
//
//   LevelValidation v;
//   v.onReport = [](const SubLevelReport& r) { std::puts(r.line().c_str()); };
//   int code = validateLevels(v);     // 0 when every sub-level was reachable
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/Bot.h"

struct SubLevelReport {
    int level = 0, subLevel = 0;
    // False when the sub-level could not be played at all (its kitchen is not built).
    bool played = false;
    Bot::Result result;
    double gameSeconds = 0; // how long the run took
    // The dice and the bot ran on this seed: `--bot --level N-S --seed <seed>` on a fresh save replays
    // the run exactly, since a direct start finds the store as the earlier levels left it.
    uint64_t seed = 0;
    bool reachable() const { return played && result.decided && result.complete; }
    // Percent above (or below) the target; 0 for a zero target.
    int marginPercent() const;
    // "1-1 complete coins 60/36 (+67%) in 95 s"
    std::string line() const;
};

struct LevelValidation {
    std::string levelFile; // empty: the shipped one
    uint64_t seed = 1;
    BotPace pace;
    double frameSeconds = 1.0 / 60.0;
    // Real (stepped) seconds one sub-level may take before it counts as not reachable.
    double limitSeconds = 30 * 60;
    // Levels outside this range are skipped (0: no bound).
    int firstLevel = 0, lastLevel = 0;
    std::function<void(const SubLevelReport&)> onReport;
    // Set on a usage error (a broken level file).
    std::string error;
    std::vector<SubLevelReport> reports;
};

// Runs the validation; returns 0 when every sub-level was reachable, 1 when some were not, 2 when the
// level file could not be used (with `error` set).
int validateLevels(LevelValidation& validation);
