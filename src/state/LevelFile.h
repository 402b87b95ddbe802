#pragma once
// The level file "GameData": a JSON document of every level's targets, limits and customer orders.
//
//   root[0][level][sub - 1][0] is the sub-level object; root[0][0] is a placeholder so that entry N is
//   level N. The checker below is the only way a document reaches the game, so every later read can
//   trust the structure.
//
//   LevelFileCheck check = checkLevelFile("assets/GameData.json");
//   if (!check.ok()) { std::fprintf(stderr, "%s\n", check.error.c_str()); return 2; }
//   GameEconomy::preparsedLevelFile = check.document;
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

// A level file that passed the checker: its text and its parsed tree.
struct LevelDocument {
    std::string source; // file name used in messages
    std::string text;
    nlohmann::json tree;
};

struct LevelFileCheck {
    std::shared_ptr<const LevelDocument> document; // set when the document is sound
    // One line naming the file, the place and the fault, e.g.
    //   assets/GameData.json: level 3 sub-level 2: "Customer Time" must be an integer
    // Empty when the document is sound.
    std::string error;
    bool ok() const { return document != nullptr; }
};

// Reads, parses and checks the file at `path`. Never throws.
LevelFileCheck checkLevelFile(const std::string& path);

// Parses and checks `text`; `source` names it in the error line. Never throws.
LevelFileCheck checkLevelText(const std::string& text, const std::string& source);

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
