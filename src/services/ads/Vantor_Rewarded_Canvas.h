#pragma once
// Sits on a rewarded-video button. The button is live while a rewarded video is ready; a tap plays it; the
// requester's rewardOnRewardedVideo() is paid on the main loop, on the frame after the service reported the
// reward (never inside the service's event), and not at all for a skipped or failed video.
//
//   auto* canvas = videoButton->addComponent<Vantor_Rewarded_Canvas>();
//   canvas->shop = shop; // a component that is also a RewardedVideoRequester
#include <atomic>
#include <memory>
#include <string>

#include "platform/Components.h"
#include "platform/ads/FullAdService.h"
#include "platform/ads/VideoAdService.h"

class Vantor_Rewarded_Canvas : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(Vantor_Rewarded_Canvas)
    Vantor_Rewarded_Canvas() = default;
    Vantor_Rewarded_Canvas(const Vantor_Rewarded_Canvas& other); // same requester, its own reward state
    ~Vantor_Rewarded_Canvas() override;

    engine::RewardedVideoAd* rewardBasedVideo = nullptr;
    // The requester: the scene sets one; the first set one that is still there is paid.
    engine::Ref<engine::Component> gameComplete, shop, energyHandler;
    engine::Ref<engine::Button> myButton;
    std::string placementId = "rewardedVideo";

    void start() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

    void ShowAd();
    void RequestRewardBasedVideo();
    engine::Routine WaitForAd();
    void AdFinished(engine::VideoShowResult result);
    void HandleRewardBasedVideoRewarded(const engine::AdReward& reward);
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);

    bool hasPendingReward() const;
    bool isOffered() const { return offered_; }

  private:
    // Written by service events on any thread, read by update() on the main loop.
    struct Inbox {
        std::atomic<uint64_t> showTicket{0}; // the full-service show this button started, 0 when none
        std::atomic<bool> rewardFromFullService{false};
        std::atomic<bool> rewardFromVideoService{false};
        std::atomic<bool> loadFailed{false};
        void rewarded();
        void finished(engine::VideoShowResult result);
    };
    void subscribe();
    void unsubscribe();
    void payRequester();
    void scheduleRequest(double seconds);

    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    engine::RewardedVideoAd* subscribedTo_ = nullptr;
    engine::RewardedVideoAd::SubscriptionId subscription_ = 0;
    double requestAt_ = -1; // real-time deadline of the next load request, -1 when none
    engine::RoutineId waitRoutine_ = 0;
    bool started_ = false;
    bool offered_ = false;
    static std::atomic<uint64_t> lastShowTicket_;
};
