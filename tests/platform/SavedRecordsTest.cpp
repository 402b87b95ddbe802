/*
 * Feeds JSON text to readSavedRecords and checks both outcomes: a well-formed list yields typed
 * values under their keys, while one bad record marks the whole save as damaged and leaves the map
 * empty. The last test closes the circle by building a list from savedRecord output and reading it
 * back. Each test looks at the damaged flag before it trusts the values.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/SavedRecords.h"

using engine::readSavedRecords;
using engine::savedRecord;
using engine::SavedRecords;

TEST(SavedRecords, ReadsOurRecordsAsTheDesktopReadsItsTable) {
    const SavedRecords r = readSavedRecords(R"([
        {"k": "LevelNumber", "t": "i", "v": 7},
        {"k": "Name", "t": "s", "v": "Chef \"Ana\"\n"},
        {"k": "Huge", "t": "i", "v": 1000000000000},
        {"k": "Tiny", "t": "i", "v": -1000000000000},
        {"k": "Whole", "t": "i", "v": 5.0},
        {"k": "", "t": "s", "v": ""}
    ])");
    // Stops the test here on a damaged result, because the map would then be empty and the at()
    // calls below would throw instead of giving a readable failure.
    ASSERT_FALSE(r.damaged) << r.problem;
    EXPECT_EQ(std::get<int>(r.values.at("LevelNumber")), 7);
    EXPECT_EQ(std::get<std::string>(r.values.at("Name")), "Chef \"Ana\"\n");
    // Integers outside the range of int are clamped to the nearest limit, not wrapped and not
    // rejected: 1000000000000 becomes INT_MAX and its negative becomes INT_MIN.
    EXPECT_EQ(std::get<int>(r.values.at("Huge")), INT_MAX);
    EXPECT_EQ(std::get<int>(r.values.at("Tiny")), INT_MIN);
    // A number written as 5.0 has no fractional part, so it counts as an integer; 1.5 in the next
    // test does not.
    EXPECT_EQ(std::get<int>(r.values.at("Whole")), 5);
    EXPECT_EQ(std::get<std::string>(r.values.at("")), "");
    EXPECT_TRUE(readSavedRecords("[]").values.empty());
    EXPECT_FALSE(readSavedRecords("[]").damaged);
}

TEST(SavedRecords, AnythingNotLaidOutAsOursMakesTheWholeSaveDamaged) {
    const struct {
        const char* what;
        const char* json;
    } cases[] = {
        {"not JSON", "{not json"},
        {"not a list", R"({"k": "a", "t": "i", "v": 1})"},
        {"a record that is not an object", R"([{"k": "a", "t": "i", "v": 1}, 3])"},
        {"no value", R"([{"k": "a", "t": "i"}])"},
        {"a field more", R"([{"k": "a", "t": "i", "v": 1, "x": 2}])"},
        {"a key that is not text", R"([{"k": 4, "t": "i", "v": 1}])"},
        {"an unknown kind", R"([{"k": "a", "t": "b", "v": true}])"},
        {"text under the integer kind", R"([{"k": "a", "t": "i", "v": "12"}])"},
        {"a fraction under the integer kind", R"([{"k": "a", "t": "i", "v": 1.5}])"},
        {"a number under the text kind", R"([{"k": "a", "t": "s", "v": 12}])"},
        {"a key stored twice", R"([{"k": "a", "t": "i", "v": 1}, {"k": "a", "t": "s", "v": "x"}])"},
    };
    for (const auto& c : cases) {
        const SavedRecords r = readSavedRecords(c.json);
        EXPECT_TRUE(r.damaged) << c.what;
        EXPECT_FALSE(r.problem.empty()) << c.what;
        // Never read in part: a damaged save starts empty (the page keeps the records aside).
        EXPECT_TRUE(r.values.empty()) << c.what;
    }
}

TEST(SavedRecords, WhatIsWrittenReadsBackTheSame) {
    const std::variant<int, std::string> values[] = {0, -17, INT_MAX, INT_MIN, std::string("plain"),
                                                     std::string("quote \" backslash \\ tab \t caf\xc3\xa9"),
                                                     std::string("")};
    // savedRecord returns a single object, so the brackets and commas of the list are added here.
    std::string json = "[";
    int n = 0;
    for (const auto& v : values) {
        if (n) json += ',';
        json += savedRecord("key" + std::to_string(n++), v);
    }
    json += "]";
    const SavedRecords r = readSavedRecords(json);
    ASSERT_FALSE(r.damaged) << r.problem;
    // Comparing whole variants checks the stored type as well as the value.
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(r.values.at("key" + std::to_string(i)), values[i]) << i;
}
