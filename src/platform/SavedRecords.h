#pragma once
// The browser keeps the preference store as records in its own database, one per key:
//   {"k": "<key>", "t": "i", "v": <integer>}   or   {"k": "<key>", "t": "s", "v": "<text>"}
// The page reads them all at start and hands them over as one JSON array. This reads that array as the
// desktop reads its SQLite table: integers beyond the int range are clamped, and anything not laid out as
// above (another program's data under our name, a half-written or mangled record) makes the whole save
// count as damaged, so it is kept aside and a fresh one started rather than read in part.
#include <map>
#include <string>
#include <variant>

namespace engine {

struct SavedRecords {
    std::map<std::string, std::variant<int, std::string>> values;
    bool damaged = false;
    std::string problem; // why it is damaged, for the log
};

SavedRecords readSavedRecords(const std::string& json);

// One record as the page stores it (the same layout readSavedRecords reads).
std::string savedRecord(const std::string& key, const std::variant<int, std::string>& value);

} // namespace engine
