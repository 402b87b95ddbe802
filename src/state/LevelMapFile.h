#pragma once
// The level map file "LevelMap": one stone per level of the level file, written by tools/levelgen beside
// it. Each stone says where it sits on the map strip, the scroll value that brings it into view, the
// keys that open it and the boost its target screen recommends.
//
//   LevelMapCheck check = checkLevelMapFile("assets/LevelMap.json", economy.levelCount());
//   if (!check.ok()) { std::fprintf(stderr, "%s\n", check.error.c_str()); return 2; }
//   LevelMapFile::loaded = check.map;
#include <array>
#include <memory>
#include <string>
#include <vector>

struct MapStone {
    int level = 0;
    int world = 0; // the kitchen that plays the level, 0 to 2
    float x = 0, y = 0; // the stone's place on the strip: x from the strip's left end, y on the canvas
    float scroll = 0; // 0 (left end) to 1 (right end)
    int requiredKeys = 0;
    int slotKeys = 0; // denominator of the stone's key counter; 0: the stone has none
    bool autoKey = false;
    std::array<int, 3> recommendedBoosts{-1, -1, -1}; // per sub-level; -1 none
};

struct LevelMapData {
    float mapWidth = 1280;
    std::vector<MapStone> stones; // stone i is level i + 1
};

struct LevelMapCheck {
    std::shared_ptr<const LevelMapData> map; // set when the file is sound
    // One line naming the file, the place and the fault; empty when sound.
    std::string error;
    bool ok() const { return map != nullptr; }
};

// Reads and checks the map of a level file with `levelCount` levels. Never throws. The shipped level
// file must have a stone for every level; another level file (a tool's, a test's) takes the stones the
// map has for its first levels, and its later levels are only reached with --level.
enum class MapCoverage { EveryLevel, AsFarAsItGoes };
LevelMapCheck checkLevelMapFile(const std::string& path, int levelCount, MapCoverage coverage = MapCoverage::EveryLevel);
LevelMapCheck checkLevelMapText(const std::string& text, const std::string& source, int levelCount,
                                MapCoverage coverage = MapCoverage::EveryLevel);

struct LevelMapFile {
    // Where the map scene reads the map when nobody checked one at start-up.
    static inline std::string filePath = "assets/LevelMap.json";
    // The map the app checked at start-up; the map scene reads it.
    static inline std::shared_ptr<const LevelMapData> loaded;
};
