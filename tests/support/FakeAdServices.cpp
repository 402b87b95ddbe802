/*
 * Stands in for the ad services in tests: the banners and interstitials handed to the game hold no
 * ad, but write what is asked of them into records the service also keeps. A test can therefore
 * still read the counts and flags after the game has dropped the ad object. Loads, starts and
 * videos do not finish by themselves; the test calls the complete, fail and finish methods to move
 * the state on and run the game's callbacks.
 */
#include "support/FakeAdServices.h"

namespace engine {

namespace {

class FakeBannerAd final : public BannerAd {
  public:
    explicit FakeBannerAd(std::shared_ptr<FakeBannerRecord> r) : record_(std::move(r)) {}
    // The record outlives the ad in the service's list, so this flag is how completeBannerLoads()
    // knows to pass over a destroyed banner.
    ~FakeBannerAd() override { record_->alive = false; }
    void setHandlers(AdEventHandlers) override {}
    void load() override { ++record_->loads; }
    void show() override { record_->visible = true; }
    void hide() override { record_->visible = false; }
    bool isLoaded() const override { return record_->loaded; }
    bool isShowing() const override { return record_->onScreen(); }

  private:
    std::shared_ptr<FakeBannerRecord> record_;
};

class FakeInterstitialAd final : public InterstitialAd {
  public:
    explicit FakeInterstitialAd(std::shared_ptr<FakeInterstitialRecord> r) : record_(std::move(r)) {}
    void setHandlers(AdEventHandlers h) override {
        std::lock_guard<std::mutex> lock(record_->mutex);
        record_->handlers = std::move(h);
    }
    void load() override { ++record_->loads; }
    bool isLoaded() const override { return record_->loaded; }
    void show() override {
        // One load pays for one show: after a single completed load, two calls leave `shows` at 1.
        if (!record_->loaded) return;
        record_->loaded = false;
        ++record_->shows;
    }

  private:
    std::shared_ptr<FakeInterstitialRecord> record_;
};

} // namespace

// Returns a copy so that the caller runs handlers with the mutex released; a handler may then call
// setHandlers(), which takes the same lock.
AdEventHandlers FakeInterstitialRecord::copyHandlers() {
    std::lock_guard<std::mutex> lock(mutex);
    return handlers;
}

// ---------------------------------------------------------------- rewarded

RewardedVideoAd::SubscriptionId FakeRewardedVideo::subscribe(RewardedVideoHandlers h) {
    return subscribers_.add(std::move(h));
}

void FakeRewardedVideo::unsubscribe(SubscriptionId id) {
    subscribers_.remove(id);
}

void FakeRewardedVideo::load(const std::string& unitId, bool childDirected) {
    // Repeats are dropped while a load is pending or a video waits, so load, load, completeLoad,
    // load counts as 1.
    if (loading_ || loaded_) return;
    loading_ = true;
    ++loads_;
    lastChildDirected_ = childDirected;
    std::lock_guard<std::mutex> lock(mutex_);
    lastUnitId_ = unitId;
}

std::string FakeRewardedVideo::lastUnitId() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastUnitId_;
}

void FakeRewardedVideo::show() {
    if (!loaded_) return;
    loaded_ = false;
    ++shows_;
}

void FakeRewardedVideo::completeLoad() {
    // The flags change before subscribers hear of it, so a handler that calls show() straight away
    // finds the video loaded.
    loading_ = false;
    loaded_ = true;
    subscribers_.each([](const RewardedVideoHandlers& h) {
        if (h.loaded) h.loaded();
    });
}

void FakeRewardedVideo::failLoad(const std::string& message) {
    // Cleared first, so a handler that retries with load() is not turned away as a repeat.
    loading_ = false;
    subscribers_.each([&](const RewardedVideoHandlers& h) {
        if (h.failedToLoad) h.failedToLoad(message);
    });
}

// Separate from close(), so a test can close a video without granting anything, as when a player
// skips it.
void FakeRewardedVideo::reward() {
    const AdReward r{"reward", 1};
    subscribers_.each([&](const RewardedVideoHandlers& h) {
        if (h.rewarded) h.rewarded(r);
    });
}

void FakeRewardedVideo::close() {
    subscribers_.each([](const RewardedVideoHandlers& h) {
        if (h.closed) h.closed();
    });
}

// ---------------------------------------------------------------- full service

void FakeFullAdService::configure(const FullAdServiceOptions& o) {
    options = o;
    ++configureCalls;
}

void FakeFullAdService::start(const std::string& id, std::function<void()> onStarted) {
    appId = id;
    ++startCalls;
    // Held until finishStart(), which lets a test look at the game while the service is still
    // starting.
    onStarted_ = std::move(onStarted);
}

void FakeFullAdService::finishStart() {
    if (onStarted_) onStarted_();
}

std::unique_ptr<BannerAd> FakeFullAdService::createBanner(const std::string& unitId, BannerSize size,
                                                          BannerPlace place) {
    auto r = std::make_shared<FakeBannerRecord>();
    r->unitId = unitId;
    r->size = size;
    r->place = place;
    banners.push_back(r);
    return std::make_unique<FakeBannerAd>(r);
}

std::unique_ptr<InterstitialAd> FakeFullAdService::createInterstitial(const std::string& unitId) {
    auto r = std::make_shared<FakeInterstitialRecord>();
    r->unitId = unitId;
    interstitials.push_back(r);
    return std::make_unique<FakeInterstitialAd>(r);
}

void FakeFullAdService::completeInterstitialLoad() {
    // Acts on the interstitial created last; with none created there is nothing to complete.
    if (interstitials.empty()) return;
    auto& r = *interstitials.back();
    r.loaded = true;
    if (auto h = r.copyHandlers(); h.loaded) h.loaded();
}

void FakeFullAdService::failInterstitialLoad() {
    if (interstitials.empty()) return;
    if (auto h = interstitials.back()->copyHandlers(); h.failedToLoad) h.failedToLoad("no fill");
}

void FakeFullAdService::completeBannerLoads() {
    // A banner that never asked to load stays unloaded.
    for (auto& b : banners)
        if (b->alive && b->loads > 0) b->loaded = true;
}

// The pointers are borrowed from `banners` and stay valid only while their records do.
std::vector<FakeBannerRecord*> FakeFullAdService::onScreenBanners() const {
    std::vector<FakeBannerRecord*> out;
    for (const auto& b : banners)
        if (b->onScreen()) out.push_back(b.get());
    return out;
}

// ---------------------------------------------------------------- video service

void FakeVideoAdService::initialize(const std::string& id, bool test) {
    gameId = id;
    testMode = test;
    ++initializeCalls;
}

bool FakeVideoAdService::isReady(const std::string& placement) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_.count(placement) > 0;
}

void FakeVideoAdService::show(const std::string& placement, std::function<void(VideoShowResult)> onFinished) {
    std::lock_guard<std::mutex> lock(mutex_);
    shown.push_back(placement);
    // Showing uses up the placement's readiness; setReady() must grant it again.
    ready_.erase(placement);
    pending_ = std::move(onFinished);
}

void FakeVideoAdService::setReady(const std::string& placement, bool ready) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ready)
        ready_.insert(placement);
    else
        ready_.erase(placement);
}

void FakeVideoAdService::finish(VideoShowResult result) {
    std::function<void(VideoShowResult)> f;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taken out under the lock but called after it is released, since the callback may call
        // show() or isReady(), which lock the same mutex. Emptying `pending_` makes a second
        // finish() do nothing.
        f = std::move(pending_);
        pending_ = nullptr;
    }
    if (f) f(result);
}

} // namespace engine
