#pragma once
// The level file "GameData": a JSON document of every level's targets, limits and customer orders.
//
//   root[0][level][sub - 1][0] is the sub-level object; root[0][0] is a placeholder so that entry N is
//   level N. The checker below is the only way a document reaches the game, so every later read can
//   trust the structure. Nothing outside this module indexes the tree: callers read levels through
//   LevelDocument's typed queries.
//
//   LevelFileCheck check = checkLevelFile("assets/GameData.json");
//   if (!check.ok()) { std::fprintf(stderr, "%s\n", check.error.c_str()); return 2; }
//   economyObject->addComponent<GameEconomy>(check.document);   // the economy plays these levels
//   SubLevelData first = check.document->subLevel(1, 1);   // first.gpNo, first.customers, ...
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One sub-level as the file gives it.
struct SubLevelData {
    int time = 0, dishes = 0, thumbsUp = 0, coins = 0, key = 0;
    int customerTime = 0, sideTargetNumber = 0;
    int gpNo = 0; // the kitchen: 0, 1, 2 for Tables 1, 2, 3
    std::vector<int> unlockItems;
    // Each customer's order ids, "Order 1" first.
    std::vector<std::vector<std::string>> customers;
};

// A level file that passed the checker: its text, its parsed tree and typed queries over it.
struct LevelDocument {
    std::string source; // file name used in messages
    std::string text;
    nlohmann::json tree;

    // Levels are numbered from 1; the placeholder entry 0 is not counted.
    int levelCount() const;
    // 0 for a level the file does not have.
    int subLevelCount(int level) const;
    // subLevel counted from 1.
    bool hasSubLevel(int level, int subLevel) const;
    // The sub-level must exist (hasSubLevel).
    SubLevelData subLevel(int level, int subLevel) const;
};

struct LevelFileCheck {
    std::shared_ptr<const LevelDocument> document; // set when the document is sound
    // One line naming the file, the place and the fault, e.g.
    //   assets/GameData.json: level 3 sub-level 2: "Customer Time" must be an integer
    // Empty when the document is sound.
    std::string error;
    bool ok() const { return document != nullptr; }
};

// What a level may name besides its shape: how many kitchens the game has ("GP_NO" 0 to kitchens - 1) and
// which order ids their customers may ask for. The default is the catalogue's three kitchens; the app
// hands over the rules of its kitchens' list.
struct LevelRules {
    int kitchens = 3;
    // Null: the catalogue's orders (ProductsGame::isKnownOrderId).
    std::function<bool(const std::string& id)> knowsOrder;
};

// Reads, parses and checks the file at `path`. Never throws.
LevelFileCheck checkLevelFile(const std::string& path, const LevelRules& rules = {});

// Parses and checks `text`; `source` names it in the error line. Never throws.
LevelFileCheck checkLevelText(const std::string& text, const std::string& source,
                              const LevelRules& rules = {});

// The members every sub-level object carries, all integers except the two arrays.
namespace LevelMembers {
inline constexpr const char* time = "Time";
inline constexpr const char* dishes = "Dishes";
inline constexpr const char* thumbsUp = "Thumbs Up";
inline constexpr const char* coins = "Coins";
inline constexpr const char* key = "Key";
inline constexpr const char* customerTime = "Customer Time";
inline constexpr const char* sideTargetNumber = "Side Target Number";
inline constexpr const char* gpNo = "GP_NO";
inline constexpr const char* unlockItems = "Unlock Items";
inline constexpr const char* customers = "Customers";
inline constexpr const char* orderPrefix = "Order "; // customer members: "Order 1" .. "Order k"
} // namespace LevelMembers
