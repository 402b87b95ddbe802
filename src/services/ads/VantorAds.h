#pragma once
// The advert facade the game calls: banners and interstitials. It lives on the long-lived advert object
// beside AdsManager, which owns the services. Every operation is safe to call at any time: with no advert
// object, or nothing loaded, it does nothing.
#include <string>

#include "platform/Behaviour.h"
#include "platform/Service.h"
#include "services/ads/AdsSettings.h"

class VantorAds : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(VantorAds)
    ~VantorAds() override;

    enum class BannerPosition {
        TopSmart = 0,
        BottomSmart = 1,
        TopLeft = 2,
        TopCcenter = 3,
        TopRight = 4,
        BottomLeft = 5,
        BottomRight = 6,
        BottomCenter = 7,
    };

    // The facade engine::service<VantorAds>() gives while none is installed: the default settings.
    static VantorAds& standIn();
    // The phone platform's ids, copied from `settings` when the first advert object wakes.
    static std::string app_id, banner_id, interstatial_id, rewarded_id, video_game_id;
    static bool IsChildDirected;

    AdsSettings settings; // set by the scene before the object is shown

    void awake() override;
    void onDestroy() override;

    static void ShowBanner(BannerPosition position);
    static void Hide_Banner();
    static void Show_Mediation_Interstatial();
    static void Show_Interstatial();
    static void Show_Rewarded_Video();
    static void Show_Mediation_Banner(BannerPosition position);
    static void Default_Hide_Banner();
    // Shows the video service's plain video when it is ready.
    static void Show_Video();
};
