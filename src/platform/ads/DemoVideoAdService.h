#pragma once
// Our own local video-only advertising service: every placement becomes ready a short real-time delay after
// start-up and after each show (flagged from a background thread). "rewardedVideo" shows the rewarded
// placeholder (skippable, rewarded at the end of the countdown); any other placement the interstitial one.
// The completion result is delivered on the main loop, from the placeholder's close button.
#include <memory>
#include <string>

#include "platform/ads/DemoAdService.h"
#include "platform/ads/VideoAdService.h"

namespace engine {

class DemoVideoAdService final : public VideoAdService {
  public:
    explicit DemoVideoAdService(DemoAdTiming timing = {});
    ~DemoVideoAdService() override;

    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement, std::function<void(VideoShowResult)> onFinished) override;
    // Plain videos are ready only when the cap allows (none set: always); rewarded ones always.
    void setFrequencyCap(std::shared_ptr<AdFrequencyCap> cap) { cap_ = std::move(cap); }

    static constexpr const char* kRewardedPlacement = "rewardedVideo";

  private:
    struct State;
    void prepare(const std::string& placement);
    bool capped(const std::string& placement) const;
    DemoAdTiming timing_;
    std::shared_ptr<AdFrequencyCap> cap_;
    std::shared_ptr<State> state_;
    std::unique_ptr<AdWorker> worker_; // after state_: joined before the state goes
};

} // namespace engine
