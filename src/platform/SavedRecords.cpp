/*
 * Converts saved values to and from JSON records holding a key, a kind and a value. Reading is all
 * or nothing: the first bad record discards everything read so far and reports why. Writing
 * produces a single record, while reading expects an array of them.
 */
#include "platform/SavedRecords.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

SavedRecords readSavedRecords(const std::string& json) {
    SavedRecords out;
    // Clears the partial result so that a caller never sees half a save.
    auto damaged = [&](std::string why) {
        out.values.clear();
        out.damaged = true;
        out.problem = std::move(why);
        return out;
    };
    // With exceptions off, malformed text parses to a discarded value, which is not an array and
    // so fails the next check. An empty array passes and gives no values.
    const nlohmann::json records = nlohmann::json::parse(json, nullptr, false);
    if (!records.is_array()) return damaged("the records are not a list");
    for (const nlohmann::json& r : records) {
        // Size three plus the three names means exactly these fields and no extras.
        if (!r.is_object() || r.size() != 3 || !r.contains("k") || !r.contains("t") || !r.contains("v"))
            return damaged("a record is not laid out as ours");
        const nlohmann::json &k = r["k"], &t = r["t"], &v = r["v"];
        if (!k.is_string() || !t.is_string()) return damaged("a record has no key or kind");
        const std::string key = k.get<std::string>();
        if (out.values.count(key)) return damaged("the key \"" + key + "\" is stored twice");
        if (t == "i" && v.is_number_integer()) {
            // Compared as a double before narrowing, so 3000000000 becomes INT_MAX instead of
            // wrapping. The float branch below takes 3.0 but not 3.5.
            const double d = v.get<double>();
            out.values[key] = d >= double(INT_MAX) ? INT_MAX : d <= double(INT_MIN) ? INT_MIN : v.get<int>();
        } else if (t == "i" && v.is_number_float() && std::isfinite(v.get<double>()) &&
                   v.get<double>() == std::floor(v.get<double>())) {
            // Script numbers are doubles: a whole number may arrive written as one.
            out.values[key] = int(std::clamp(v.get<double>(), double(INT_MIN), double(INT_MAX)));
        } else if (t == "s" && v.is_string()) {
            out.values[key] = v.get<std::string>();
        } else {
            return damaged("the key \"" + key + "\" holds a value of the wrong kind");
        }
    }
    return out;
}

std::string savedRecord(const std::string& key, const std::variant<int, std::string>& value) {
    nlohmann::json r;
    r["k"] = key;
    // The kind tag follows the type held, and the reader relies on it to check the value.
    if (const int* i = std::get_if<int>(&value)) {
        r["t"] = "i";
        r["v"] = *i;
    } else {
        r["t"] = "s";
        r["v"] = std::get<std::string>(value);
    }
    // The page's strings are Unicode: a byte sequence that is not UTF-8 is stored with replacement characters.
    return r.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine
