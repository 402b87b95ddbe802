#pragma once
// Our own local full advertising service: no network. Adverts "load" after a short real-time delay on a
// background thread (so their events arrive off the main loop, as a real service's do), interstitials and
// rewarded videos show the full-screen placeholder, and banners are a strip at the asked place.
#include <memory>

#include "platform/Math.h"
#include "platform/ads/FullAdService.h"

namespace engine {

class AdFrequencyCap;
class AdWorker;

struct DemoAdTiming {
    double loadSeconds = 1.5;
    double interstitialCountdown = 3;
    double rewardedCountdown = 5;
};

class DemoFullAdService final : public FullAdService {
  public:
    explicit DemoFullAdService(DemoAdTiming timing = {});
    ~DemoFullAdService() override;

    void configure(const FullAdServiceOptions& options) override;
    void start(const std::string& appId, std::function<void()> onStarted) override;
    std::unique_ptr<BannerAd> createBanner(const std::string& unitId, BannerSize size,
                                           BannerPlace place) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    RewardedVideoAd& rewardedVideo() override;
    bool hasNetwork() const override { return true; }
    // Interstitials fill only when the cap allows (none set: always).
    void setFrequencyCap(std::shared_ptr<AdFrequencyCap> cap);

    struct Box {
        Vec2 centre, size;
    };
    // The canvas box a banner of that size and place takes.
    static Box bannerBox(BannerSize size, BannerPlace place);

    struct Shared; // what the service's adverts share with it (worker thread, timing)

  private:
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<RewardedVideoAd> rewarded_;
};

} // namespace engine
