#pragma once
// Owns the advert services and the adverts themselves: the one banner, the interstitial and the shared
// rewarded video. Service events may arrive on any thread; they only set flags here, which update() acts on.
//
// Wiring (the first scene, before the object is shown):
//   GameObject* ads = createObject("Ads Manager");
//   ads->setActive(false);
//   ads->addComponent<VantorAds>()->settings = settings;
//   auto* manager = ads->addComponent<AdsManager>();
//   manager->fullService = std::make_unique<engine::DemoFullAdService>();
//   manager->videoService = std::make_unique<engine::DemoVideoAdService>();
//   ads->setActive(true);
#include <atomic>
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Service.h"
#include "platform/ads/FullAdService.h"
#include "platform/ads/VideoAdService.h"

class AdsManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(AdsManager)
    AdsManager() = default;
    AdsManager(const AdsManager& other); // a copy owns no services
    ~AdsManager() override;

    // The manager engine::service<AdsManager>() gives while none is installed: no services, so nothing
    // to show.
    static AdsManager& standIn();
    static engine::BannerAd* bannerView;
    static engine::InterstitialAd* interstitial;
    static engine::RewardedVideoAd* rewardBasedVideo;
    std::string placementId = "video";

    // Either may be left empty: that service then never has anything to show.
    std::unique_ptr<engine::FullAdService> fullService;
    std::unique_ptr<engine::VideoAdService> videoService;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void Banner_Top_Smart();
    void Banner_Bottom_Smart();
    void Banner_Top_Left();
    void Banner_Top_Center();
    void Banner_Top_Right();
    void Banner_Bottom_Left();
    void Banner_Bottom_Center();
    void Banner_Bottom_Right();
    void Hide_Banner();
    void Banner_Default();
    void Load_Interstitial();
    void ShowMediationInterstatial();
    void Load_RewardBasedVideo();
    bool is_reward_loaded() const;

    // The full service's interstitial only: shown if loaded, the next one loaded a second later.
    void showInterstitialOnly();
    bool isVideoReady(const std::string& placement) const;

  private:
    struct Flags {
        std::atomic<bool> serviceStarted{false};
        std::atomic<bool> interstitialFailed{false};
    };
    void onServiceStarted();
    void replaceBanner(engine::BannerSize size, engine::BannerPlace place);
    void releaseStatics();

    std::unique_ptr<engine::BannerAd> banner_;
    std::unique_ptr<engine::InterstitialAd> interstitial_;
    std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
    double loadInterstitialAt_ = -1; // real-time deadline, -1 when none
    bool interstitialNeedsLoad_ = false;
    bool duplicate_ = false;
};
