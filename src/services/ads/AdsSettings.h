#pragma once
// The advert settings of the long-lived advert object: public application and ad unit ids per platform, the
// video service's game id, the child-directed flag and the test devices. Defaults are our local demo ids;
// a build for a real service reads its ids from a config file instead of carrying them in code.
#include <string>
#include <vector>

struct AdsPlatformIds {
    std::string app_id;
    std::string banner_id;
    std::string interstatial_id;
    std::string rewarded_id;
    std::string video_game_id;
};

struct AdsSettings {
    AdsPlatformIds android{"spice-street-demo-app-android", "spice-street-demo-banner-android",
                           "spice-street-demo-interstitial-android", "spice-street-demo-rewarded-android",
                           "spice-street-demo-video-android"};
    AdsPlatformIds ios{"spice-street-demo-app-ios", "spice-street-demo-banner-ios",
                       "spice-street-demo-interstitial-ios", "spice-street-demo-rewarded-ios",
                       "spice-street-demo-video-ios"};
    bool phoneIsIos = false; // which platform's ids this build uses
    bool IsChildDirected = true;
    std::vector<std::string> testDevices;

    const AdsPlatformIds& phone() const { return phoneIsIos ? ios : android; }
};

// Reads settings from JSON text, for example
//   {"platform": "ios", "childDirected": false, "testDevices": ["abc"],
//    "android": {"app_id": "...", "banner_id": "...", "interstatial_id": "...", "rewarded_id": "...",
//                "video_game_id": "..."}, "ios": {...}}
// Members left out keep their defaults. On broken JSON or a member of the wrong type, returns false with a
// one-line `error` and leaves `out` unchanged.
bool parseAdsSettings(const std::string& jsonText, AdsSettings& out, std::string* error = nullptr);

// As parseAdsSettings, from a file; a missing file is an error too.
bool loadAdsSettingsFile(const std::string& path, AdsSettings& out, std::string* error = nullptr);
