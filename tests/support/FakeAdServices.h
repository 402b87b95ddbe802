#pragma once
// Advert services that tests drive by hand: they record every call, and each event is fired only when a
// test asks, from whatever thread the test calls on (which is the point: the game must cope with events
// from a service thread).
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/AdSubscribers.h"
#include "platform/ads/FullAdService.h"
#include "platform/ads/VideoAdService.h"

namespace engine {

struct FakeBannerRecord {
    std::string unitId;
    BannerSize size = BannerSize::Standard;
    BannerPlace place = BannerPlace::TopLeft;
    int loads = 0;
    bool loaded = false;
    bool visible = true; // shown once loaded unless hidden
    bool alive = true;   // false once the game dropped it
    bool onScreen() const { return alive && loaded && visible; }
};

struct FakeInterstitialRecord {
    std::string unitId;
    int loads = 0;
    int shows = 0;
    std::atomic<bool> loaded{false};
    std::mutex mutex;
    AdEventHandlers handlers;
    AdEventHandlers copyHandlers();
};

class FakeRewardedVideo final : public RewardedVideoAd {
  public:
    SubscriptionId subscribe(RewardedVideoHandlers handlers) override;
    void unsubscribe(SubscriptionId id) override;
    void load(const std::string& unitId, bool childDirected) override;
    bool isLoaded() const override { return loaded_; }
    void show() override;

    // Test controls; any thread.
    void completeLoad();
    void failLoad(const std::string& message = "no fill");
    void reward(); // the player watched to the end
    void close();

    int loads() const { return loads_; }
    int shows() const { return shows_; }
    bool lastChildDirected() const { return lastChildDirected_; }
    std::string lastUnitId() const;
    size_t subscriberCount() const { return subscribers_.size(); }

  private:
    AdSubscribers<RewardedVideoHandlers> subscribers_;
    std::atomic<bool> loaded_{false}, loading_{false}, lastChildDirected_{false};
    std::atomic<int> loads_{0}, shows_{0};
    mutable std::mutex mutex_;
    std::string lastUnitId_;
};

class FakeFullAdService final : public FullAdService {
  public:
    void configure(const FullAdServiceOptions& o) override;
    void start(const std::string& appId, std::function<void()> onStarted) override;
    std::unique_ptr<BannerAd> createBanner(const std::string& unitId, BannerSize size,
                                           BannerPlace place) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    RewardedVideoAd& rewardedVideo() override { return rewarded; }
    bool hasNetwork() const override { return network; }

    // Test controls; any thread.
    void finishStart();
    void completeInterstitialLoad(); // the newest interstitial
    void failInterstitialLoad();
    void completeBannerLoads();

    std::vector<std::shared_ptr<FakeBannerRecord>> banners;
    std::vector<std::shared_ptr<FakeInterstitialRecord>> interstitials;
    FakeRewardedVideo rewarded;
    FullAdServiceOptions options;
    int configureCalls = 0, startCalls = 0;
    std::string appId;
    std::atomic<bool> network{true};

    std::vector<FakeBannerRecord*> onScreenBanners() const;

  private:
    std::function<void()> onStarted_;
};

class FakeVideoAdService final : public VideoAdService {
  public:
    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement, std::function<void(VideoShowResult)> onFinished) override;

    // Test controls; any thread.
    void setReady(const std::string& placement, bool ready);
    void finish(VideoShowResult result); // ends the last video shown

    std::string gameId;
    bool testMode = true;
    int initializeCalls = 0;
    std::vector<std::string> shown;

  private:
    mutable std::mutex mutex_;
    std::set<std::string> ready_;
    std::function<void(VideoShowResult)> pending_;
};

} // namespace engine
