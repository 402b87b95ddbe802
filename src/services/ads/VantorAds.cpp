#include "services/ads/VantorAds.h"

#include "platform/Service.h"
#include "services/ads/AdsManager.h"

std::string VantorAds::app_id, VantorAds::banner_id, VantorAds::interstatial_id, VantorAds::rewarded_id,
    VantorAds::video_game_id;
bool VantorAds::IsChildDirected = true;

VantorAds::~VantorAds() {
    engine::releaseService(this);
}

void VantorAds::awake() {
    // A later instance stops here, so the ids of the first one stay in force.
    if (!engine::adoptService(this)) return;
    const AdsPlatformIds& ids = settings.phone();
    app_id = ids.app_id;
    banner_id = ids.banner_id;
    interstatial_id = ids.interstatial_id;
    rewarded_id = ids.rewarded_id;
    video_game_id = ids.video_game_id;
    IsChildDirected = settings.IsChildDirected;
}

void VantorAds::onDestroy() {
    engine::releaseService(this);
}

VantorAds& VantorAds::standIn() {
    static VantorAds* const ads = new VantorAds();
    return *ads;
}

void VantorAds::ShowBanner(BannerPosition position) {
    AdsManager& m = engine::service<AdsManager>();
    // Comes before the switch, so a position that matches no case leaves no banner showing.
    Hide_Banner();
    switch (position) {
    case BannerPosition::TopSmart:
        m.Banner_Top_Smart();
        break;
    case BannerPosition::BottomSmart:
        m.Banner_Bottom_Smart();
        break;
    case BannerPosition::TopLeft:
        m.Banner_Top_Left();
        break;
    case BannerPosition::TopCcenter:
        m.Banner_Top_Center();
        break;
    case BannerPosition::TopRight:
        m.Banner_Top_Right();
        break;
    case BannerPosition::BottomLeft:
        m.Banner_Bottom_Left();
        break;
    case BannerPosition::BottomRight:
        m.Banner_Bottom_Right();
        break;
    case BannerPosition::BottomCenter:
        m.Banner_Bottom_Center();
        break;
    }
}

void VantorAds::Hide_Banner() {
    engine::service<AdsManager>().Hide_Banner();
}

void VantorAds::Show_Mediation_Interstatial() {
    engine::service<AdsManager>().ShowMediationInterstatial();
}

void VantorAds::Show_Interstatial() {
    engine::service<AdsManager>().showInterstitialOnly();
}

void VantorAds::Show_Rewarded_Video() {
    AdsManager& m = engine::service<AdsManager>();
    // A true result also proves that rewardBasedVideo is not null, which the next line relies on.
    if (!m.is_reward_loaded()) return;
    AdsManager::rewardBasedVideo->show();
    // Asks for the next video straight away, so that a later call can find one loaded.
    m.Load_RewardBasedVideo();
}

// The position is ignored: this only hides the current banner.
void VantorAds::Show_Mediation_Banner(BannerPosition) {
    Hide_Banner();
}

void VantorAds::Default_Hide_Banner() {
    Hide_Banner();
}

void VantorAds::Show_Video() {
    AdsManager& m = engine::service<AdsManager>();
    // isVideoReady is false without a video service, so videoService can be used here without a
    // test of its own.
    if (m.isVideoReady(m.placementId)) m.videoService->show(m.placementId, {});
}
