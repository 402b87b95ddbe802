#include "services/ads/Vantor_Rewarded_Canvas.h"

#include "platform/Engine.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedVideoRequester.h"
#include "services/ads/VantorAds.h"

namespace {
constexpr double kRequestAfterReward = 2;
constexpr double kRetryAfterFailedLoad = 2;
constexpr float kUnavailableOpacity = 0.6f;
} // namespace

std::atomic<uint64_t> Vantor_Rewarded_Canvas::lastShowTicket_{0};

// ---------------------------------------------------------------- inbox (any thread)

void Vantor_Rewarded_Canvas::Inbox::rewarded() {
    // The shared video reports to every button; only the one that started this show is paid, and once.
    uint64_t mine = showTicket.load();
    if (mine != 0 && mine == lastShowTicket_.load() && showTicket.compare_exchange_strong(mine, 0))
        rewardFromFullService = true;
}

void Vantor_Rewarded_Canvas::Inbox::finished(engine::VideoShowResult result) {
    if (result == engine::VideoShowResult::Finished) rewardFromVideoService = true;
}

// ---------------------------------------------------------------- main loop

Vantor_Rewarded_Canvas::Vantor_Rewarded_Canvas(const Vantor_Rewarded_Canvas& other)
    : Behaviour(other), gameComplete(other.gameComplete), shop(other.shop),
      energyHandler(other.energyHandler), myButton(other.myButton), placementId(other.placementId) {}

Vantor_Rewarded_Canvas::~Vantor_Rewarded_Canvas() {
    unsubscribe();
}

void Vantor_Rewarded_Canvas::start() {
    started_ = true;
    rewardBasedVideo = AdsManager::rewardBasedVideo;
    if (rewardBasedVideo) {
        subscribe();
        RequestRewardBasedVideo();
    }
    if (!myButton) myButton = gameObject()->getComponent<engine::Button>();
    if (myButton)
        myButton->addListener([self = engine::Ref<Vantor_Rewarded_Canvas>(this)] {
            if (self) self->ShowAd();
        });
}

// Hiding stops nothing that matters, but a load that failed meanwhile is asked for again on the next show.
void Vantor_Rewarded_Canvas::onEnable() {
    if (started_ && rewardBasedVideo && !rewardBasedVideo->isLoaded()) RequestRewardBasedVideo();
}

void Vantor_Rewarded_Canvas::update() {
    // The shared video arrives once the service has started; a new advert object brings a new one.
    if (rewardBasedVideo != AdsManager::rewardBasedVideo) {
        if (subscribedTo_ != AdsManager::rewardBasedVideo) {
            subscribedTo_ = nullptr; // its service is gone with the old advert object
            subscription_ = 0;
        }
        rewardBasedVideo = AdsManager::rewardBasedVideo;
    }
    if (rewardBasedVideo && !subscribedTo_) {
        subscribe();
        RequestRewardBasedVideo();
    }

    AdsManager& manager = engine::service<AdsManager>();
    offered_ = (rewardBasedVideo && rewardBasedVideo->isLoaded()) || manager.isVideoReady(placementId);
    if (auto* image = gameObject()->getComponent<engine::Image>()) {
        image->color = engine::Color{};
        image->setAlpha(offered_ ? 1.0f : kUnavailableOpacity);
    }
    if (myButton) myButton->interactable = offered_;

    // Rewards reported since the last frame are paid here, on the main loop.
    if (inbox_->rewardFromFullService.exchange(false)) {
        payRequester();
        scheduleRequest(kRequestAfterReward);
    }
    if (inbox_->rewardFromVideoService.exchange(false)) payRequester();

    if (inbox_->loadFailed.exchange(false) && manager.fullService && manager.fullService->hasNetwork())
        scheduleRequest(kRetryAfterFailedLoad);
    if (requestAt_ >= 0 && engine::Time::realtime() >= requestAt_) {
        requestAt_ = -1;
        RequestRewardBasedVideo();
    }
}

void Vantor_Rewarded_Canvas::onDestroy() {
    unsubscribe();
}

void Vantor_Rewarded_Canvas::ShowAd() {
    if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
        inbox_->showTicket = ++lastShowTicket_;
        rewardBasedVideo->show();
        return;
    }
    // One wait at a time: a second tap must not queue a second video.
    if (engine::service<AdsManager>().isVideoReady(placementId) && !isRoutineRunning(waitRoutine_))
        waitRoutine_ = startRoutine(WaitForAd());
}

void Vantor_Rewarded_Canvas::RequestRewardBasedVideo() {
    // Rewarded requests are always tagged child-directed.
    if (rewardBasedVideo) rewardBasedVideo->load(VantorAds::rewarded_id, /*childDirected=*/true);
}

engine::Routine Vantor_Rewarded_Canvas::WaitForAd() {
    for (;;) {
        AdsManager& manager = engine::service<AdsManager>();
        if (!manager.videoService) co_return;
        if (manager.videoService->isReady(placementId)) {
            manager.videoService->show(placementId,
                                       [inbox = inbox_](engine::VideoShowResult r) { inbox->finished(r); });
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void Vantor_Rewarded_Canvas::AdFinished(engine::VideoShowResult result) {
    inbox_->finished(result);
}

void Vantor_Rewarded_Canvas::HandleRewardBasedVideoRewarded(const engine::AdReward&) {
    inbox_->rewarded();
}

void Vantor_Rewarded_Canvas::HandleRewardBasedVideoFailedToLoad(const std::string&) {
    inbox_->loadFailed = true;
}

bool Vantor_Rewarded_Canvas::hasPendingReward() const {
    return inbox_->rewardFromFullService || inbox_->rewardFromVideoService;
}

void Vantor_Rewarded_Canvas::subscribe() {
    engine::RewardedVideoHandlers h;
    h.rewarded = [inbox = inbox_](const engine::AdReward&) { inbox->rewarded(); };
    h.failedToLoad = [inbox = inbox_](const std::string&) { inbox->loadFailed = true; };
    subscription_ = rewardBasedVideo->subscribe(std::move(h));
    subscribedTo_ = rewardBasedVideo;
}

void Vantor_Rewarded_Canvas::unsubscribe() {
    // Only while the advert object that owns the video is still there.
    if (subscribedTo_ && subscribedTo_ == AdsManager::rewardBasedVideo)
        subscribedTo_->unsubscribe(subscription_);
    subscribedTo_ = nullptr;
    subscription_ = 0;
}

void Vantor_Rewarded_Canvas::payRequester() {
    for (const engine::Ref<engine::Component>* requester : {&gameComplete, &shop, &energyHandler}) {
        auto* r = dynamic_cast<RewardedVideoRequester*>(requester->get());
        if (!r) continue;
        r->rewardOnRewardedVideo();
        return;
    }
}

void Vantor_Rewarded_Canvas::scheduleRequest(double seconds) {
    const double at = engine::Time::realtime() + seconds;
    if (requestAt_ < 0 || at < requestAt_) requestAt_ = at;
}
