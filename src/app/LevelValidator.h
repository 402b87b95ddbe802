#pragma once
// Plays every sub-level of a level file with the bot, in level order on one fresh in-memory save, as a
// player who moves on through the map would (no boosts armed; no upgrades, or the ones the level
// design expects a player to own by then), and reports for each whether the main target was reached and
// by what margin. With several dice seeds every seed plays the whole file on its own save, and a
// sub-level counts as reachable only when every seed clears it.
//
//   LevelValidation v;
//   v.seeds = 5;
//   v.upgrades = ValidationUpgrades::Expected;
//   v.onReport = [](const SubLevelReport& r) { std::puts(r.line().c_str()); };
//   int code = validateLevels(v);     // 0 when every sub-level was reachable on every seed
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/Bot.h"

struct SubLevelReport {
    int level = 0, subLevel = 0;
    // False when the sub-level could not be played at all (its kitchen is not built).
    bool played = false;
    // The run with the lowest margin (the only one on a single seed).
    Bot::Result result;
    double gameSeconds = 0; // how long the run took
    // The dice and the bot ran on this seed: `--bot --level N-S --seed <seed>` on a fresh save replays
    // the run exactly (without upgrades), since a direct start finds the store as the earlier levels left it.
    uint64_t seed = 0;
    // Every seed's run, in seed order, and the margin of each.
    std::vector<Bot::Result> runs;
    bool reachable() const;
    // Percent above (or below) the target of the lowest run; 0 for a zero target.
    int marginPercent() const;
    int medianMarginPercent() const;
    // One seed: "1-1 complete coins 60/36 (+67%) in 95 s"; several: "1-1 complete coins /36 on 5 seeds:
    // lowest 50 (+39%), median 60 (+67%)" ("failed on 2 of 5 seeds" when some fall short).
    std::string line() const;
};

enum class ValidationUpgrades {
    None,     // the store holds no upgrade
    Expected, // before each sub-level the store holds the steps the generator's purchase model expects
};

struct LevelValidation {
    std::string levelFile; // empty: the shipped one
    uint64_t seed = 1;     // the first of `seeds` consecutive seeds
    int seeds = 1;
    ValidationUpgrades upgrades = ValidationUpgrades::None;
    BotPace pace;
    bool relaxed = false; // relaxed mode on: more patience, a longer clock, the same targets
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

// The upgrade steps the level design expects a player to own when starting sub-level `level`-`subLevel`,
// as (stored key, step) pairs.
std::vector<std::pair<std::string, int>> expectedUpgradesAt(int level, int subLevel);
