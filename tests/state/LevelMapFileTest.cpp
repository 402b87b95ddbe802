// The level map file: the shipped one fits the shipped levels; a damaged one is refused with its place.
#include <gtest/gtest.h>

#include <string>

#include "state/LevelFile.h"
#include "state/LevelMapFile.h"

namespace {

// Builds one stone as JSON text. Extra members are appended last, and the JSON library keeps the
// last of two members with the same name, so passing a second "Scroll" overrides the 0.5 written
// before it. X starts at 300 and grows by 170 per level: level 2 sits at 470.
std::string stone(int level, const std::string& extra = "") {
    return "{\"Level\": " + std::to_string(level) +
           ", \"World\": 0, \"X\": " + std::to_string(300 + 170 * (level - 1)) +
           ", \"Y\": 400, \"Scroll\": 0.5, \"Required Keys\": 0, \"Slot Keys\": 0, \"Auto Key\": 0, "
           "\"Recommended Boosts\": [-1, -1, -1]" +
           extra + "}";
}

// Wraps comma-separated stones in a map 2000 wide, which leaves room for the few stones used here.
std::string mapOf(const std::string& stones) { return "{\"Map Width\": 2000, \"Levels\": [" + stones + "]}"; }

} // namespace

// The level file is checked first because the map checker needs its level count to compare with.
TEST(LevelMapFile, TheShippedMapHasAStoneForEveryShippedLevel) {
    LevelFileCheck levels = checkLevelFile(std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json");
    ASSERT_TRUE(levels.ok()) << levels.error;
    const int count = levels.document->levelCount();
    LevelMapCheck check = checkLevelMapFile(std::string(SPICE_SOURCE_DIR) + "/assets/LevelMap.json", count);
    ASSERT_TRUE(check.ok()) << check.error;
    EXPECT_EQ(int(check.map->stones.size()), count);
    // The first and last stones pin the two ends of the scroll range. Both values are exact in a
    // float, so plain equality works.
    EXPECT_EQ(check.map->stones.front().scroll, 0.0f);
    EXPECT_EQ(check.map->stones.back().scroll, 1.0f);
}

TEST(LevelMapFile, ADamagedMapNamesItsPlace) {
    const std::string good = stone(1) + "," + stone(2);
    struct Case {
        std::string text;
        // The level count handed to the checker, which may differ from the number of stones in the
        // text: the same two stones fail for three levels under EveryLevel and pass under
        // AsFarAsItGoes.
        int levels;
        MapCoverage coverage;
        const char* error; // empty: accepted
    };
    // A place such as "level 2" comes from the stone's position in the list, which is how the
    // second stone can be reported for carrying "Level" 3.
    const Case cases[] = {
        {mapOf(good), 2, MapCoverage::EveryLevel, ""},
        {mapOf(good), 3, MapCoverage::EveryLevel, "m: has 2 stones for 3 levels"},
        {mapOf(good), 3, MapCoverage::AsFarAsItGoes, ""},  // a longer tool file takes the stones there are
        {"{", 2, MapCoverage::EveryLevel, "m: not valid JSON"},
        {mapOf(stone(1) + "," + stone(3)), 2, MapCoverage::EveryLevel, "m: level 2: \"Level\" is 3"},
        {mapOf(stone(1) + "," + stone(2, ", \"Scroll\": 1.5")), 2, MapCoverage::EveryLevel,
         "m: level 2: \"Scroll\" must lie in 0..1"},
        {mapOf(stone(1, ", \"Recommended Boosts\": [7, -1, -1]")), 1, MapCoverage::EveryLevel,
         "m: level 1: a recommended boost must be -1 or a boost number 0 to 4"},
        {"{\"Levels\": []}", 1, MapCoverage::EveryLevel, "m: map: \"Map Width\" must be a number"},
    };
    for (const Case& c : cases) {
        LevelMapCheck check = checkLevelMapText(c.text, "m", c.levels, c.coverage);
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(check.ok()) << check.error;
        } else {
            EXPECT_FALSE(check.ok()) << c.error;
            // Matches the start only, so the checker may add detail after it, as with the parser's
            // message for broken JSON.
            EXPECT_EQ(check.error.rfind(c.error, 0), 0u) << check.error;
        }
    }
}
