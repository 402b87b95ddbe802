#pragma once
// The full advertising service: banners by size and place, interstitials and one shared rewarded video.
//
// Threading: every event handler below may be called on ANY thread, including a service thread, and at any
// time after the call that caused it. Handlers should only record what happened (an atomic flag, a queue)
// and let the main loop act on it. All the operations themselves are called on the main loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class BannerSize { Adaptive, Standard }; // full-width adaptive strip, or the standard fixed size

enum class BannerPlace { Top, Bottom, TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

struct AdReward {
    std::string type;
    int amount = 0;
};

// Events of a banner or an interstitial.
struct AdEventHandlers {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

// One banner; it shows itself when its load completes, unless it was hidden meanwhile.
class BannerAd {
  public:
    virtual ~BannerAd() = default; // removes the banner from the screen
    virtual void setHandlers(AdEventHandlers handlers) = 0;
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isLoaded() const = 0;
    virtual bool isShowing() const = 0;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default; // a placeholder already on screen stays until the player closes it
    virtual void setHandlers(AdEventHandlers handlers) = 0;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    // Covers the screen until the player closes it; does nothing unless loaded. Consumes the load.
    virtual void show() = 0;
};

struct RewardedVideoHandlers {
    std::function<void()> loaded;
    std::function<void()> opening;
    std::function<void()> started;
    std::function<void(const AdReward& reward)> rewarded; // the player watched to the end
    std::function<void()> closed;
    std::function<void()> leftApplication;
    std::function<void(const std::string& message)> failedToLoad;
};

// The service's one rewarded video, shared by every button that offers it.
class RewardedVideoAd {
  public:
    using SubscriptionId = uint64_t;
    virtual ~RewardedVideoAd() = default;
    virtual SubscriptionId subscribe(RewardedVideoHandlers handlers) = 0;
    // No new event reaches the handlers after this returns, but one already being delivered on another thread
    // may still finish: handlers should hold shared state, never a raw pointer to their subscriber.
    virtual void unsubscribe(SubscriptionId id) = 0;
    // Ignored while a load is under way or a video is already loaded.
    virtual void load(const std::string& unitId, bool childDirected) = 0;
    virtual bool isLoaded() const = 0;
    // Plays the loaded video; does nothing unless loaded. Consumes the load.
    virtual void show() = 0;
};

struct FullAdServiceOptions {
    bool pauseGameWhileShowing = true;
    bool childDirected = true;
    std::vector<std::string> testDevices;
};

class FullAdService {
  public:
    virtual ~FullAdService() = default;
    virtual void configure(const FullAdServiceOptions& options) = 0;
    // `onStarted` may be called on any thread.
    virtual void start(const std::string& appId, std::function<void()> onStarted) = 0;
    virtual std::unique_ptr<BannerAd> createBanner(const std::string& unitId, BannerSize size,
                                                   BannerPlace place) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
    virtual RewardedVideoAd& rewardedVideo() = 0;
    // Whether a failed load is worth retrying now.
    virtual bool hasNetwork() const = 0;
};

} // namespace engine
