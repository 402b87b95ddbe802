/*
 * Runs two optional advert services from the game loop. start() configures and starts them, their
 * callbacks raise atomic flags, and update() turns those flags into loads. The manager owns the
 * current banner and interstitial, while the static pointers expose them to other code and are
 * cleared when the installed manager goes. Reloads after a show and retries after a failure share
 * one deadline, loadInterstitialAt_. A manager that finds another one installed marks itself as a
 * duplicate and leaves start() and update() at once.
 */
#include "services/ads/AdsManager.h"

#include "platform/Engine.h"
#include "platform/Service.h"
#include "services/ads/VantorAds.h"

using engine::BannerPlace;
using engine::BannerSize;

// Borrowed pointers, not to be deleted: the first two follow banner_ and interstitial_, and the
// third belongs to fullService.
engine::BannerAd* AdsManager::bannerView = nullptr;
engine::InterstitialAd* AdsManager::interstitial = nullptr;
engine::RewardedVideoAd* AdsManager::rewardBasedVideo = nullptr;

namespace {
// Both are in seconds: the first counts from a show, the second from the update that sees a failed
// load.
constexpr double kInterstitialReloadDelay = 1;
constexpr double kInterstitialRetryDelay = 5;
} // namespace

// The copy also gets Flags of its own from the member initialiser, so events meant for the
// original do not reach it.
AdsManager::AdsManager(const AdsManager& other) : Behaviour(other), placementId(other.placementId) {}

AdsManager::~AdsManager() {
    // The destructor body runs before the members are destroyed, so the installed manager's static
    // pointers are null before its adverts are freed.
    releaseStatics();
}

AdsManager& AdsManager::standIn() {
    // Never deleted, so the reference stays valid even for calls made while the program shuts
    // down.
    static AdsManager* const manager = new AdsManager();
    return *manager;
}

void AdsManager::releaseStatics() {
    // A duplicate must not clear the pointers of the manager in use. The test also makes the
    // second call harmless when onDestroy and the destructor both come here.
    if (engine::Service<AdsManager>::installed() != this) return;
    bannerView = nullptr;
    interstitial = nullptr;
    rewardBasedVideo = nullptr;
    engine::releaseService(this);
}

void AdsManager::awake() {
    duplicate_ = !engine::adoptService(this);
}

// In start, not awake: VantorAds on the same object has copied the ids by then, whatever the component order.
void AdsManager::start() {
    if (duplicate_) return;
    if (fullService) {
        engine::FullAdServiceOptions options;
        options.pauseGameWhileShowing = true;
        options.childDirected = VantorAds::IsChildDirected;
        options.testDevices = engine::service<VantorAds>().settings.testDevices;
        fullService->configure(options);
        // The callback holds the shared flags instead of `this`, so an event that arrives late,
        // after the manager is gone, still writes to live memory.
        fullService->start(VantorAds::app_id, [flags = flags_] { flags->serviceStarted = true; });
    }
    if (videoService) videoService->initialize(VantorAds::video_game_id, /*testMode=*/false);
}

void AdsManager::update() {
    if (duplicate_ || !fullService) return;
    // exchange reads and clears in one step, so an event raised by another thread at that moment
    // is kept for the next update and not lost.
    if (flags_->serviceStarted.exchange(false)) onServiceStarted();
    if (flags_->interstitialFailed.exchange(false)) {
        // Offline, a retry loop would only spin: wait for the next show instead.
        if (fullService->hasNetwork()) {
            // A deadline already set is kept. With none set, a failure seen at 100 s is retried at
            // 105 s.
            if (loadInterstitialAt_ < 0)
                loadInterstitialAt_ = engine::Time::realtime() + kInterstitialRetryDelay;
        } else {
            interstitialNeedsLoad_ = true;
        }
    }
    if (loadInterstitialAt_ >= 0 && engine::Time::realtime() >= loadInterstitialAt_) {
        // Cleared before the load so that the deadline fires once; a failure of this load can then
        // set a new one.
        loadInterstitialAt_ = -1;
        Load_Interstitial();
    }
}

void AdsManager::onDestroy() {
    releaseStatics();
}

void AdsManager::onServiceStarted() {
    Load_Interstitial();
    // Until this line rewardBasedVideo is null, so is_reward_loaded gives false and
    // Load_RewardBasedVideo does nothing.
    rewardBasedVideo = &fullService->rewardedVideo();
    Banner_Default();
}

// ---------------------------------------------------------------- banners

void AdsManager::replaceBanner(BannerSize size, BannerPlace place) {
    if (!fullService) return;
    if (banner_) {
        // Size and place are given at creation, so a change needs a new banner. The old one is
        // hidden and freed first, which keeps two from being up together.
        banner_->hide();
        banner_.reset();
        bannerView = nullptr;
    }
    banner_ = fullService->createBanner(VantorAds::banner_id, size, place);
    bannerView = banner_.get();
    banner_->load();
}

void AdsManager::Banner_Top_Smart() {
    replaceBanner(BannerSize::Adaptive, BannerPlace::Top);
}
void AdsManager::Banner_Bottom_Smart() {
    replaceBanner(BannerSize::Adaptive, BannerPlace::Bottom);
}
void AdsManager::Banner_Top_Left() {
    replaceBanner(BannerSize::Standard, BannerPlace::TopLeft);
}
void AdsManager::Banner_Top_Center() {
    replaceBanner(BannerSize::Standard, BannerPlace::TopCenter);
}
void AdsManager::Banner_Top_Right() {
    replaceBanner(BannerSize::Standard, BannerPlace::TopRight);
}
void AdsManager::Banner_Bottom_Left() {
    replaceBanner(BannerSize::Standard, BannerPlace::BottomLeft);
}
void AdsManager::Banner_Bottom_Center() {
    replaceBanner(BannerSize::Standard, BannerPlace::BottomCenter);
}
void AdsManager::Banner_Bottom_Right() {
    replaceBanner(BannerSize::Standard, BannerPlace::BottomRight);
}

void AdsManager::Hide_Banner() {
    // The hidden banner stays owned here until the next replaceBanner call frees it.
    if (banner_) banner_->hide();
}

void AdsManager::Banner_Default() {
    replaceBanner(BannerSize::Standard, BannerPlace::TopLeft);
    if (banner_) banner_->hide();
}

// ---------------------------------------------------------------- interstitials

void AdsManager::Load_Interstitial() {
    if (!fullService) return;
    interstitialNeedsLoad_ = false;
    interstitial_ = fullService->createInterstitial(VantorAds::interstatial_id);
    interstitial = interstitial_.get();
    engine::AdEventHandlers handlers;
    // Handlers are set before load() so that a failure reported at once is not missed. Only a flag
    // is raised here; the retry is left to update().
    handlers.failedToLoad = [flags = flags_](const std::string&) { flags->interstitialFailed = true; };
    interstitial_->setHandlers(std::move(handlers));
    interstitial_->load();
}

void AdsManager::showInterstitialOnly() {
    if (interstitial_ && interstitial_->isLoaded()) {
        interstitial_->show();
        loadInterstitialAt_ = engine::Time::realtime() + kInterstitialReloadDelay;
        return;
    }
    // A load that failed offline is tried again now.
    if (interstitialNeedsLoad_ && loadInterstitialAt_ < 0) Load_Interstitial();
}

void AdsManager::ShowMediationInterstatial() {
    // Taken before the call below, which may use up the interstitial. Asking afterwards could
    // start the video on top of an interstitial just shown.
    const bool interstitialLoaded = interstitial_ && interstitial_->isLoaded();
    showInterstitialOnly();
    if (!interstitialLoaded && isVideoReady(placementId)) videoService->show(placementId, {});
}

bool AdsManager::isVideoReady(const std::string& placement) const {
    return videoService && videoService->isReady(placement);
}

// ---------------------------------------------------------------- rewarded video

void AdsManager::Load_RewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->load(VantorAds::rewarded_id, VantorAds::IsChildDirected);
}

bool AdsManager::is_reward_loaded() const {
    return rewardBasedVideo && rewardBasedVideo->isLoaded();
}
