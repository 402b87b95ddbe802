// The level file: what initializeData makes of a sub-level, and the one-line reports of broken files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"

namespace {

using nlohmann::json;
using Orders = std::vector<std::vector<std::string>>;

// Level 1-1 has a coin target and a two-order customer; level 3-2 plays Table 2 with a dishes target and a
// customer of ten orders written out of order (member names sort "Order 10" before "Order 2").
const char* const kLevels = R"([[
  [],
  [
    [{"Time": 0, "Dishes": 0, "Thumbs Up": 0, "Coins": 150, "Key": 0, "Customer Time": 40,
      "Side Target Number": 1, "GP_NO": 0, "Unlock Items": [2, 5],
      "Customers": [{"Order 1": "T1_A1", "Order 2": "T1_B2"}, {"Order 1": "T1_D1"}]}],
    [{"Time": 60, "Dishes": 0, "Thumbs Up": 0, "Coins": 40, "Key": 1, "Customer Time": 40,
      "Side Target Number": 0, "GP_NO": 0, "Unlock Items": [], "Customers": [{"Order 1": "T1_A1"}]}]
  ],
  [
    [{"Time": 0, "Dishes": 0, "Thumbs Up": 4, "Coins": 0, "Key": 0, "Customer Time": 40,
      "Side Target Number": 0, "GP_NO": 0, "Unlock Items": [], "Customers": [{"Order 1": "T1_C1"}]}]
  ],
  [
    [{"Time": 0, "Dishes": 0, "Thumbs Up": 0, "Coins": 10, "Key": 0, "Customer Time": 40,
      "Side Target Number": 0, "GP_NO": 1, "Unlock Items": [1], "Customers": [{"Order 1": "T2_D1"}]}],
    [{"Time": 90, "Dishes": 6, "Thumbs Up": 0, "Coins": 0, "Key": 1, "Customer Time": 30,
      "Side Target Number": 2, "GP_NO": 1, "Unlock Items": [],
      "Customers": [{"Order 1": "T2_A1"},
                    {"Order 10": "T2_D1", "Order 9": "T2_C1", "Order 8": "T2_B3", "Order 7": "T2_B2",
                     "Order 6": "T2_B1", "Order 5": "T2_A3", "Order 4": "T2_A2", "Order 3": "T2_A1",
                     "Order 2": "T2_C1", "Order 1": "T2_B1"}]}]
  ]
]])";

// Runs initializeData on the small document above. The checked JSON is handed to the economy as a
// constructor argument, so these tests don't depend on the contents of the shipped level file.
struct InitializeDataTest : ::testing::Test {
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    std::unique_ptr<engine::Engine> e;
    GameEconomy* econ = nullptr;

    void SetUp() override {
        engine::setPrefs(store.get());
        // The text goes through the checker first, so a slip in kLevels shows up as its one-line
        // report. A failed assertion here makes the test framework skip the test body, which would
        // otherwise use a null econ.
        LevelFileCheck check = checkLevelText(kLevels, "levels.json");
        ASSERT_TRUE(check.ok()) << check.error;
        e = std::make_unique<engine::Engine>();
        econ = engine::createObject("Economy")->addComponent<GameEconomy>(check.document);
    }
    void TearDown() override {
        // The engine, and the economy with it, is destroyed while the preference store is still
        // installed.
        e.reset();
        engine::setPrefs(nullptr);
    }
};

// Nothing calls initializeData here: creating the economy is enough to load level 1-1.
TEST_F(InitializeDataTest, CreationFillsLevelOneOne) {
    EXPECT_EQ(econ->levelNumber, 1);
    EXPECT_EQ(econ->subLevelNumber, 0);
    // The document says 150 coins for this sub-level, and the field holds 300, twice that number.
    EXPECT_EQ(econ->targetCoins, 300);
    EXPECT_EQ(econ->targetTime, 0);
    EXPECT_EQ(econ->targetCustomerTime, 40);
    EXPECT_EQ(econ->sideTarget, 1);
    EXPECT_EQ(econ->unlockItemNumbers, (std::vector<int>{2, 5}));
    // Each customer becomes one inner list, in file order, with its orders inside. The total below
    // counts customers, so it is 2 although they place three orders between them.
    EXPECT_EQ(econ->levelDataList, (Orders{{"T1_A1", "T1_B2"}, {"T1_D1"}}));
    EXPECT_EQ(econ->totalCustomerOfLevel, 2);
}

// Starts from the level 1-1 data loaded at creation, so leftovers would show: targetCoins has to
// drop from 300 to 0 and the unlock items 2 and 5 have to disappear.
TEST_F(InitializeDataTest, ALaterSubLevelReplacesEveryField) {
    ASSERT_TRUE(econ->initializeData(3, 2));
    EXPECT_EQ(econ->levelNumber, 3);
    // The call counts sub-levels from 1 and the field from 0, so asking for sub-level 2 stores 1.
    EXPECT_EQ(econ->subLevelNumber, 1);
    EXPECT_EQ(econ->targetTime, 90);
    EXPECT_EQ(econ->targetDishes, 6);
    EXPECT_EQ(econ->targetCoins, 0);
    EXPECT_EQ(econ->targetCustomerTime, 30);
    EXPECT_EQ(econ->sideTarget, 2);
    EXPECT_EQ(econ->gpNumber, 1);
    EXPECT_TRUE(econ->unlockItemNumbers.empty());
    // Orders follow their number, not the text order of their names. Sorted as text, "Order 10"
    // would come right after "Order 1" and put T2_D1 second; it belongs at the end, as the tenth
    // order.
    EXPECT_EQ(econ->levelDataList, (Orders{{"T2_A1"},
                                           {"T2_B1", "T2_C1", "T2_A1", "T2_A2", "T2_A3", "T2_B1", "T2_B2",
                                            "T2_B3", "T2_C1", "T2_D1"}}));
    EXPECT_EQ(econ->totalCustomerOfLevel, 2);
}

TEST_F(InitializeDataTest, ASubLevelTheFileDoesNotHoldLeavesNothingBehind) {
    // The four pairs are a level past the last, a sub-level past level 1's two, the placeholder at
    // entry 0, and a sub-level below the first.
    for (auto [level, sub] : {std::pair{4, 1}, {1, 3}, {0, 1}, {2, 0}}) {
        // Level 1-1 is loaded again before each pair, so there are real orders, unlock items and
        // coins that the failed call has to clear.
        econ->initializeData(1, 1);
        EXPECT_FALSE(econ->initializeData(level, sub)) << level << "-" << sub;
        // The requested level number is kept even though the call fails; only the data of the
        // level is emptied.
        EXPECT_EQ(econ->levelNumber, level);
        EXPECT_TRUE(econ->levelDataList.empty());
        EXPECT_TRUE(econ->unlockItemNumbers.empty());
        EXPECT_EQ(econ->targetCoins, 0);
        EXPECT_EQ(econ->totalCustomerOfLevel, 0);
    }
    // The level list has four entries, but the placeholder at entry 0 isn't counted as a level.
    EXPECT_EQ(econ->levelCount(), 3);
    EXPECT_EQ(econ->subLevelCount(3), 2);
}

// ---------------------------------------------------------------- the checker

json validDocument() {
    // The smallest kind of sub-level that passes, used as the starting point for breaking. Coins
    // is the only target above 0, so zeroing it leaves none, and the orders are all of Table 1 to
    // agree with "GP_NO" 0. The second customer has two orders, which lets a case open a gap in
    // the numbering.
    const json subLevel = json::parse(R"({"Time": 0, "Dishes": 0, "Thumbs Up": 0, "Coins": 20, "Key": 0,
        "Customer Time": 40, "Side Target Number": 0, "GP_NO": 0, "Unlock Items": [0],
        "Customers": [{"Order 1": "T1_A1"}, {"Order 1": "T1_A2", "Order 2": "T1_B1"}]})");
    // The root array holds the level list as its element 0. In that list entry 0 is an empty
    // placeholder, level 1 has one sub-level and level 2 has two. Each sub-level is itself an
    // array with the object as its element 0.
    return json::array({json::array({json::array(), json::array({json::array({subLevel})}),
                                     json::array({json::array({subLevel}), json::array({subLevel})})})});
}

// The sub-level object of level 2, sub-level 2.
json& level2Sub2(json& d) {
    // Read from the left: the level list, entry 2 for level 2 since the placeholder takes entry 0,
    // index 1 for the second sub-level, and the object inside its wrapping array. The reference
    // points into d, so edits through it change the document.
    return d[0][2][1][0];
}

// One way to spoil a valid document: a label for failure messages, the edit, and the complete
// report expected for it.
struct BrokenCase {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* error;
};

// Levels, sub-levels and customers are counted from 1 in the reports, but "Unlock Items" positions
// from 0. Some edits work indirectly. Writing to Customers[2] makes the JSON library append a
// third customer to the two that exist. Erasing "Order 1" leaves a customer whose single member is
// "Order 2", so the gap is reported as an unexpected member. Erasing entry 0 of the level list
// moves level 1 into the placeholder's position, where a non-empty array isn't accepted.
const BrokenCase kBroken[] = {
    {"missing member", [](json& d) { level2Sub2(d).erase("Customer Time"); },
     "levels.json: level 2 sub-level 2: \"Customer Time\" is missing"},
    {"text for an integer", [](json& d) { level2Sub2(d)["Customer Time"] = "40"; },
     "levels.json: level 2 sub-level 2: \"Customer Time\" must be an integer"},
    {"fraction for an integer", [](json& d) { level2Sub2(d)["Time"] = 1.5; },
     "levels.json: level 2 sub-level 2: \"Time\" must be an integer"},
    {"integer beyond 32 bits", [](json& d) { level2Sub2(d)["Coins"] = 5000000000LL; },
     "levels.json: level 2 sub-level 2: \"Coins\" must be an integer"},
    {"kitchen out of range", [](json& d) { level2Sub2(d)["GP_NO"] = 3; },
     "levels.json: level 2 sub-level 2: \"GP_NO\" must be 0 to 2, not 3"},
    {"side target out of range", [](json& d) { level2Sub2(d)["Side Target Number"] = -1; },
     "levels.json: level 2 sub-level 2: \"Side Target Number\" must be 0 to 3, not -1"},
    {"no target", [](json& d) { level2Sub2(d)["Coins"] = 0; },
     "levels.json: level 2 sub-level 2: no target: one of \"Coins\", \"Dishes\" and \"Thumbs Up\" must be "
     "above 0"},
    {"unlock items not an array", [](json& d) { level2Sub2(d)["Unlock Items"] = 3; },
     "levels.json: level 2 sub-level 2: \"Unlock Items\" must be an array of integers"},
    {"unlock item not an integer",
     [](json& d) {
         // Element 0 is valid, so the report has to find and name position 1, where the digit is
         // text and not a number.
         level2Sub2(d)["Unlock Items"] = json::array({0, "1"});
     },
     "levels.json: level 2 sub-level 2: \"Unlock Items\"[1] must be an integer 0 or more"},
    {"no customers", [](json& d) { level2Sub2(d)["Customers"] = json::array(); },
     "levels.json: level 2 sub-level 2: \"Customers\" is empty: a sub-level needs at least one customer"},
    {"extra customer member", [](json& d) { level2Sub2(d)["Customers"][1]["Note"] = "vip"; },
     "levels.json: level 2 sub-level 2: customer 2: unexpected member \"Note\" (a customer with 3 members "
     "holds "
     "\"Order 1\" to \"Order 3\")"},
    {"gap in the order numbers", [](json& d) { level2Sub2(d)["Customers"][1].erase("Order 1"); },
     "levels.json: level 2 sub-level 2: customer 2: unexpected member \"Order 2\" (a customer with one "
     "member "
     "holds only \"Order 1\")"},
    {"order not a string", [](json& d) { level2Sub2(d)["Customers"][0]["Order 1"] = 11; },
     "levels.json: level 2 sub-level 2: customer 1: \"Order 1\" must be a string"},
    {"order id malformed", [](json& d) { level2Sub2(d)["Customers"][1]["Order 2"] = "T1B1"; },
     "levels.json: level 2 sub-level 2: customer 2: \"Order 2\" is \"T1B1\", not an order id like \"T1_A1\""},
    {"order of another kitchen", [](json& d) { level2Sub2(d)["Customers"][0]["Order 1"] = "T2_A1"; },
     "levels.json: level 2 sub-level 2: customer 1: \"Order 1\" is \"T2_A1\", an order of Table 2, but "
     "\"GP_NO\" 0 plays Table 1"},
    {"order the kitchen does not serve", [](json& d) { level2Sub2(d)["Customers"][2]["Order 1"] = "T1_ZZZZ999"; },
     "levels.json: level 2 sub-level 2: customer 3: \"Order 1\" is \"T1_ZZZZ999\", which Table 1 does not serve"},
    {"garbage ordered", [](json& d) { level2Sub2(d)["Customers"][0]["Order 1"] = "Garbage"; },
     "levels.json: level 2 sub-level 2: customer 1: \"Order 1\" is \"Garbage\", which no dish can match"},
    {"sub-level without its object", [](json& d) { d[0][2][1] = json::array({json::array()}); },
     "levels.json: level 2 sub-level 2: must be an array whose element 0 is an object"},
    {"four sub-levels",
     [](json& d) {
         // Level 2 already has two sub-levels; two more copies of the first make four, one above
         // the limit of three.
         for (int i = 0; i < 2; ++i)
             d[0][2].push_back(d[0][2][0]);
     },
     "levels.json: level 2: must be an array of 1 to 3 sub-levels"},
    {"level entry 0 missing", [](json& d) { d[0].erase(0); },
     "levels.json: level list: entry 0 must be the placeholder [] or null so that entry N is level N (is "
     "entry "
     "0 missing?)"},
    {"no levels at all", [](json& d) { d[0] = json::array(); },
     "levels.json: the level list is empty: it needs entry 0 (a placeholder) and level 1"},
    {"root not an array",
     [](json& d) {
         // The whole former document becomes a member of an object, so the root is no longer an
         // array.
         d = json::object({{"levels", d}});
     },
     "levels.json: the root must be an array"},
};

// The baseline for the broken cases: the unedited document passes, so a failure there comes from
// the edit alone.
TEST(LevelFileCheckTest, TheShapeItWasWrittenForPasses) {
    const LevelFileCheck check = checkLevelText(validDocument().dump(), "levels.json");
    EXPECT_TRUE(check.ok()) << check.error;
    EXPECT_EQ(check.error, "");
}

TEST(LevelFileCheckTest, EachBrokenDocumentGetsOneLineNamingTheFileAndThePlace) {
    for (const auto& c : kBroken) {
        // A fresh document for each case, since the edits change it in place and would otherwise
        // pile up.
        json d = validDocument();
        c.breakIt(d);
        const LevelFileCheck check = checkLevelText(d.dump(), "levels.json");
        EXPECT_FALSE(check.ok()) << c.what;
        // The whole text is compared, so rewording a message in the checker means changing its row
        // in the table too.
        EXPECT_EQ(check.error, c.error) << c.what;
    }
}

TEST(LevelFileCheckTest, TextThatIsNotJsonNamesTheByte) {
    // The mistake is the comma before the closing brace. Counting from 1, that brace is the 20th
    // byte, and with a single line of text it is column 20 as well.
    const LevelFileCheck check = checkLevelText("[[[], [[{\"Time\": 0,}]]]]", "levels.json");
    EXPECT_FALSE(check.ok());
    // rfind with position 0 can match only at the start, so this tests a prefix. What follows in
    // the message is left open, apart from the ban on line breaks below.
    EXPECT_EQ(
        check.error.rfind("levels.json: not valid JSON at byte 20: parse error at line 1, column 20", 0), 0u)
        << check.error;
    EXPECT_EQ(check.error.find('\n'), std::string::npos);
    // Empty text isn't valid JSON, so it is refused and not taken for a file without levels.
    EXPECT_FALSE(checkLevelText("", "levels.json").ok());
}

// A scratch directory for files the checker reads.
struct ScratchDirectory {
    std::string path;
    ScratchDirectory() {
        // A writable array rather than a pointer to a literal, because mkdtemp replaces the six X
        // characters in place.
        char pattern[] = "/tmp/spice-levels-XXXXXX";
        path = mkdtemp(pattern) ? pattern : "/tmp";
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

TEST(LevelFileCheckTest, FilesAreNamedInEveryReport) {
    ScratchDirectory dir;
    const std::string broken = dir.path + "/GameData.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the checker opens the file.
    std::ofstream(broken) << "[[[], [[{\"Time\": 0}]]]]";

    EXPECT_EQ(checkLevelFile(dir.path + "/absent.json").error,
              dir.path + "/absent.json: level file not found");
    // A directory exists but can't be read as a level file, so it gets a report of its own,
    // different from the one for an absent path.
    EXPECT_EQ(checkLevelFile(dir.path).error, dir.path + ": is not a file");
    // The object has "Time" and lacks all the other members; only the first one missed, "Dishes",
    // is reported, which keeps the report to one line.
    EXPECT_EQ(checkLevelFile(broken).error, broken + ": level 1 sub-level 1: \"Dishes\" is missing");
}

// Puts the real game data through the same checks, so an edit to the level file that breaks a rule
// fails here with the level and sub-level named.
TEST(LevelFileCheckTest, TheShippedLevelFileIsSound) {
    const LevelFileCheck check = checkLevelFile(std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json");
    EXPECT_TRUE(check.ok()) << check.error;
}

} // namespace
