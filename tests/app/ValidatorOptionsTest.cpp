// The validator's own options: how many dice seeds, and which upgrades the store holds (by default none,
// in relaxed mode the expected ones).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

TEST(CommandLine, TheValidatorTakesSeedsAndUpgradesAndNothingElseDoes) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        int seeds;
        bool expected;
    };
    const Case cases[] = {
        {{"--validate-levels", "--seeds", "5", "--upgrades", "expected"}, true, 5, true},
        {{"--validate-levels", "--upgrades", "none"}, true, 1, false},
        {{"--validate-levels"}, true, 1, false},
        // Relaxed play is checked with the upgrades a player has bought by then, unless told otherwise.
        {{"--validate-levels", "--relaxed", "--pace", "casual"}, true, 1, true},
        {{"--validate-levels", "--relaxed", "--upgrades", "none"}, true, 1, false},
        {{"--validate-levels", "--seeds", "0"}, false, 0, false},
        {{"--validate-levels", "--seeds", "101"}, false, 0, false},
        {{"--validate-levels", "--seeds"}, false, 0, false},
        {{"--validate-levels", "--upgrades", "all"}, false, 0, false},
        {{"--seeds", "5"}, false, 0, false}, // the seeds and upgrades belong to the validator
        {{"--bot", "--level", "3-2", "--upgrades", "none"}, false, 0, false},
    };
    for (const Case& c : cases) {
        ParseResult r = parseCommandLine(c.args);
        ASSERT_EQ(r.options.has_value(), c.ok) << c.args.back();
        if (!c.ok) {
            EXPECT_FALSE(r.error.empty());
            continue;
        }
        EXPECT_EQ(r.options->validationSeeds, c.seeds);
        EXPECT_EQ(r.options->expectedUpgrades, c.expected);
    }
}
