/*
 * Turns the JSON text of the level map into a LevelMapData or into a single error line. The file
 * entry point only reads the bytes and passes them to the text entry point, which parses them,
 * checks the root and reads one stone per level. The helpers report a problem by throwing a Fault,
 * which is caught here and prefixed with the source name. The map is handed over only after the
 * last stone has passed, so a caller gets a complete map or an error.
 */
#include "state/LevelMapFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

struct Fault {
    std::string what;
};

// Accepts only a number written as an integer: 3 passes, while 3.0, "3", true or a missing member
// throws a Fault.
int integer(const json& o, const char* member, const std::string& place) {
    auto it = o.find(member);
    if (it == o.end() || !it->is_number_integer())
        throw Fault{place + ": \"" + member + "\" must be an integer"};
    return it->get<int>();
}

float number(const json& o, const char* member, const std::string& place) {
    auto it = o.find(member);
    if (it == o.end() || !it->is_number()) throw Fault{place + ": \"" + member + "\" must be a number"};
    return it->get<float>();
}

MapStone readStone(const json& s, int level, float width) {
    const std::string place = "level " + std::to_string(level);
    if (!s.is_object()) throw Fault{place + ": must be an object"};
    MapStone stone;
    stone.level = integer(s, "Level", place);
    // Stones must stand in level order, so that stone i is level i + 1. An entry at index 4 whose
    // "Level" is 4 fails with: level 5: "Level" is 4.
    if (stone.level != level) throw Fault{place + ": \"Level\" is " + std::to_string(stone.level)};
    stone.world = integer(s, "World", place);
    stone.x = number(s, "X", place);
    stone.y = number(s, "Y", place);
    stone.scroll = number(s, "Scroll", place);
    stone.requiredKeys = integer(s, "Required Keys", place);
    stone.slotKeys = integer(s, "Slot Keys", place);
    stone.autoKey = integer(s, "Auto Key", place) != 0;
    if (stone.world < 0 || stone.world > 2) throw Fault{place + ": \"World\" must be 0, 1 or 2"};
    if (stone.x < 0 || stone.x > width) throw Fault{place + ": \"X\" lies outside the map"};
    if (stone.scroll < 0 || stone.scroll > 1) throw Fault{place + ": \"Scroll\" must lie in 0..1"};
    if (stone.requiredKeys < 0 || stone.slotKeys < 0) throw Fault{place + ": keys must not be negative"};
    auto boosts = s.find("Recommended Boosts");
    if (boosts == s.end() || !boosts->is_array() || boosts->size() != 3)
        throw Fault{place + ": \"Recommended Boosts\" must list one boost per sub-level"};
    for (size_t i = 0; i < 3; ++i) {
        // The type test comes first because get<int>() on a string would throw the library's own
        // exception, which the Fault handler does not catch.
        if (!(*boosts)[i].is_number_integer() || (*boosts)[i].get<int>() < -1 || (*boosts)[i].get<int>() > 4)
            throw Fault{place + ": a recommended boost must be -1 or a boost number 0 to 4"};
        stone.recommendedBoosts[i] = (*boosts)[i].get<int>();
    }
    return stone;
}

} // namespace

LevelMapCheck checkLevelMapText(const std::string& text, const std::string& source, int levelCount,
                                MapCoverage coverage) {
    LevelMapCheck result;
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        result.error = source + ": not valid JSON";
        return result;
    }
    try {
        if (!root.is_object()) throw Fault{"must be an object"};
        auto map = std::make_shared<LevelMapData>();
        map->mapWidth = number(root, "Map Width", "map");
        auto levels = root.find("Levels");
        if (levels == root.end() || !levels->is_array()) throw Fault{"\"Levels\" must be an array"};
        // With 50 levels and 30 stones, AsFarAsItGoes lowers the count to 30 and succeeds;
        // EveryLevel keeps 50 and fails the next check.
        if (coverage == MapCoverage::AsFarAsItGoes) levelCount = std::min(levelCount, int(levels->size()));
        if (int(levels->size()) < levelCount)
            throw Fault{"has " + std::to_string(levels->size()) + " stones for " + std::to_string(levelCount) +
                        " levels; run tools/levelgen/generate.py"};
        // A shorter level file (a test's, say) uses the first stones.
        for (int i = 0; i < levelCount; ++i) map->stones.push_back(readStone((*levels)[size_t(i)], i + 1, map->mapWidth));
        result.map = std::move(map);
    } catch (const Fault& f) {
        result.error = source + ": " + f.what;
    }
    return result;
}

LevelMapCheck checkLevelMapFile(const std::string& path, int levelCount, MapCoverage coverage) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LevelMapCheck r;
        r.error = path + ": level map file not found";
        return r;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which the parser then reports as not valid JSON.
    text << in.rdbuf();
    return checkLevelMapText(text.str(), path, levelCount, coverage);
}
