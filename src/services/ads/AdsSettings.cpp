/*
 * Reads advert settings from JSON text or from a file. parseAdsSettings changes a copy of the
 * caller's settings and moves it back only when every check has passed, so members left out keep
 * the values the caller passed in. The helpers return false and describe the problem in a string,
 * which goes to the caller's optional error. loadAdsSettingsFile reads the whole file, hands over
 * the text and adds the path to the message.
 */
#include "services/ads/AdsSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Always returns false, so a caller can report and leave in one statement. A null `error` drops
// the message.
bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// A missing key counts as success and leaves `out` alone, but a JSON null is present and not text,
// so it is an error.
bool readText(const json& object, const char* key, std::string& out, std::string& problem) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) {
        problem = std::string("\"") + key + "\" must be text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool readPlatform(const json& root, const char* name, AdsPlatformIds& ids, std::string& problem) {
    auto it = root.find(name);
    if (it == root.end()) return true;
    if (!it->is_object()) {
        problem = std::string("\"") + name + "\" must be an object";
        return false;
    }
    // Stops at the first bad member, when earlier ids may already be written. That does no harm
    // because `ids` belongs to the working copy in parseAdsSettings.
    return readText(*it, "app_id", ids.app_id, problem) &&
           readText(*it, "banner_id", ids.banner_id, problem) &&
           readText(*it, "interstatial_id", ids.interstatial_id, problem) &&
           readText(*it, "rewarded_id", ids.rewarded_id, problem) &&
           readText(*it, "video_game_id", ids.video_game_id, problem);
}

} // namespace

bool parseAdsSettings(const std::string& jsonText, AdsSettings& out, std::string* error) {
    // With exceptions off, broken text, and empty text too, gives a discarded value that the next
    // line tests.
    const json root = json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return fail(error, "advert settings: not valid JSON");
    if (!root.is_object()) return fail(error, "advert settings: the top level must be an object");

    // Starting from the caller's values means {"ios": {"app_id": "x"}} changes that one id and
    // nothing else.
    AdsSettings s = out;
    std::string problem;
    if (!readPlatform(root, "android", s.android, problem) || !readPlatform(root, "ios", s.ios, problem))
        return fail(error, "advert settings: " + problem);
    if (auto it = root.find("platform"); it != root.end()) {
        if (!it->is_string() || (*it != "android" && *it != "ios"))
            return fail(error, "advert settings: \"platform\" must be \"android\" or \"ios\"");
        // An explicit "android" also sets the flag back to false if the caller passed it in as
        // true.
        s.phoneIsIos = *it == "ios";
    }
    if (auto it = root.find("childDirected"); it != root.end()) {
        if (!it->is_boolean()) return fail(error, "advert settings: \"childDirected\" must be true or false");
        s.IsChildDirected = it->get<bool>();
    }
    if (auto it = root.find("testDevices"); it != root.end()) {
        if (!it->is_array()) return fail(error, "advert settings: \"testDevices\" must be a list of texts");
        // A given list replaces the old one instead of adding to it, so an empty list removes all
        // test devices.
        s.testDevices.clear();
        for (const auto& d : *it) {
            if (!d.is_string())
                return fail(error, "advert settings: \"testDevices\" must be a list of texts");
            s.testDevices.push_back(d.get<std::string>());
        }
    }
    out = std::move(s);
    return true;
}

bool loadAdsSettingsFile(const std::string& path, AdsSettings& out, std::string* error) {
    std::ifstream in(path);
    if (!in) return fail(error, "advert settings: cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    // A local string is used because `error` may be null and the path still has to be added, as in
    // "advert settings: not valid JSON (ads.json)".
    std::string problem;
    if (!parseAdsSettings(text.str(), out, &problem)) return fail(error, problem + " (" + path + ")");
    return true;
}
