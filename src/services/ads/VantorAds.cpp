#include "services/ads/VantorAds.h"

#include "platform/Singleton.h"
#include "services/ads/AdsManager.h"

VantorAds* VantorAds::instance = nullptr;
std::string VantorAds::app_id, VantorAds::banner_id, VantorAds::interstatial_id, VantorAds::rewarded_id,
    VantorAds::video_game_id;
bool VantorAds::IsChildDirected = true;

VantorAds::~VantorAds() {
    engine::releaseSingleton(instance, this);
}

void VantorAds::awake() {
    if (!engine::adoptSingleton(instance, this)) return;
    const AdsPlatformIds& ids = settings.phone();
    app_id = ids.app_id;
    banner_id = ids.banner_id;
    interstatial_id = ids.interstatial_id;
    rewarded_id = ids.rewarded_id;
    video_game_id = ids.video_game_id;
    IsChildDirected = settings.IsChildDirected;
}

void VantorAds::onDestroy() {
    engine::releaseSingleton(instance, this);
}

void VantorAds::ShowBanner(BannerPosition position) {
    AdsManager* m = AdsManager::instance;
    if (!m) return;
    Hide_Banner();
    switch (position) {
    case BannerPosition::TopSmart:
        m->Banner_Top_Smart();
        break;
    case BannerPosition::BottomSmart:
        m->Banner_Bottom_Smart();
        break;
    case BannerPosition::TopLeft:
        m->Banner_Top_Left();
        break;
    case BannerPosition::TopCcenter:
        m->Banner_Top_Center();
        break;
    case BannerPosition::TopRight:
        m->Banner_Top_Right();
        break;
    case BannerPosition::BottomLeft:
        m->Banner_Bottom_Left();
        break;
    case BannerPosition::BottomRight:
        m->Banner_Bottom_Right();
        break;
    case BannerPosition::BottomCenter:
        m->Banner_Bottom_Center();
        break;
    }
}

void VantorAds::Hide_Banner() {
    if (AdsManager::instance) AdsManager::instance->Hide_Banner();
}

void VantorAds::Show_Mediation_Interstatial() {
    if (AdsManager::instance) AdsManager::instance->ShowMediationInterstatial();
}

void VantorAds::Show_Interstatial() {
    if (AdsManager::instance) AdsManager::instance->showInterstitialOnly();
}

void VantorAds::Show_Rewarded_Video() {
    AdsManager* m = AdsManager::instance;
    if (!m || !m->is_reward_loaded()) return;
    AdsManager::rewardBasedVideo->show();
    m->Load_RewardBasedVideo();
}

void VantorAds::Show_Mediation_Banner(BannerPosition) {
    Hide_Banner();
}

void VantorAds::Default_Hide_Banner() {
    Hide_Banner();
}

void VantorAds::Show_Video() {
    AdsManager* m = AdsManager::instance;
    if (m && m->isVideoReady(m->placementId)) m->videoService->show(m->placementId, {});
}
