// The level file's gate: with the upgrades the purchase model expects a player to own, the fast bot clears
// every sub-level on every one of five dice seeds; without any upgrade it still clears each restaurant's
// first five levels, which teach the kitchen. Late levels need not be winnable without upgrades.
#include <gtest/gtest.h>

#include <string>

#include "app/LevelValidator.h"

namespace {

struct GateCase {
    const char* name;
    int firstLevel, lastLevel;
    ValidationUpgrades upgrades;
};

class LevelGate : public testing::TestWithParam<GateCase> {};

TEST_P(LevelGate, EverySeedClearsEverySubLevel) {
    const GateCase& c = GetParam();
    LevelValidation v;
    v.levelFile = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
    v.firstLevel = c.firstLevel;
    v.lastLevel = c.lastLevel;
    v.seeds = 5;
    v.upgrades = c.upgrades;
    v.limitSeconds = 10 * 60;
    const int code = validateLevels(v);
    ASSERT_NE(code, 2) << v.error;
    ASSERT_EQ(v.reports.size(), size_t(3 * (c.lastLevel - c.firstLevel + 1)));
    for (const SubLevelReport& r : v.reports)
        EXPECT_TRUE(r.reachable()) << r.line();
}

// Split so the runs share the machine's cores.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelGate,
    testing::Values(GateCase{"Table1Upgraded", 1, 20, ValidationUpgrades::Expected},
                    GateCase{"Table2Upgraded", 21, 40, ValidationUpgrades::Expected},
                    GateCase{"Table3EarlyUpgraded", 41, 60, ValidationUpgrades::Expected},
                    GateCase{"Table3LateUpgraded", 61, 80, ValidationUpgrades::Expected},
                    GateCase{"Table1FirstFiveBare", 1, 5, ValidationUpgrades::None},
                    GateCase{"Table2FirstFiveBare", 21, 25, ValidationUpgrades::None},
                    GateCase{"Table3FirstFiveBare", 41, 45, ValidationUpgrades::None}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

} // namespace
