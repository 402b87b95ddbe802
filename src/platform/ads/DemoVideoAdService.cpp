/*
 * Each placement name goes from preparing to ready on a timed worker task; a show takes it out of
 * ready and starts the cycle again. One mutex guards both sets, because the worker changes them
 * while callers read them. The frequency cap is asked outside that lock and applies to everything
 * but the rewarded placement.
 */
#include "platform/ads/DemoVideoAdService.h"

#include <mutex>
#include <set>

#include "platform/ads/AdFrequencyCap.h"
#include "platform/ads/AdWorker.h"
#include "platform/ads/DemoAdScreen.h"

namespace engine {

struct DemoVideoAdService::State {
    mutable std::mutex mutex;
    std::set<std::string> ready, preparing;
};

DemoVideoAdService::DemoVideoAdService(DemoAdTiming timing)
    : timing_(timing), state_(std::make_shared<State>()), worker_(std::make_unique<AdWorker>()) {}

DemoVideoAdService::~DemoVideoAdService() = default;

void DemoVideoAdService::initialize(const std::string&, bool) {
    prepare("video");
    prepare(kRewardedPlacement);
}

void DemoVideoAdService::prepare(const std::string& placement) {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // Inserting into preparing doubles as the test for a load under way, so repeated calls
        // post one task.
        if (state_->ready.count(placement) || !state_->preparing.insert(placement).second) return;
    }
    // The task holds its own reference to the state and never touches this object.
    worker_->post(timing_.loadSeconds, [state = state_, placement] {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->preparing.erase(placement);
        state->ready.insert(placement);
    });
}

bool DemoVideoAdService::capped(const std::string& placement) const {
    return placement != kRewardedPlacement && cap_ && !cap_->allows();
}

bool DemoVideoAdService::isReady(const std::string& placement) const {
    if (capped(placement)) return false;
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->ready.count(placement) > 0;
}

void DemoVideoAdService::show(const std::string& placement, std::function<void(VideoShowResult)> onFinished) {
    bool wasReady = false;
    if (capped(placement)) {
        if (onFinished) onFinished(VideoShowResult::Failed);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        wasReady = state_->ready.erase(placement) > 0;
    }
    if (!wasReady || findDemoAdScreen()) {
        // A screen already up refuses the show without costing the load, so the placement goes
        // back. The lock ends before the callback, which may call isReady and would deadlock on
        // this mutex.
        if (wasReady) {
            std::lock_guard<std::mutex> lock(state_->mutex);
            state_->ready.insert(placement);
        }
        if (onFinished) onFinished(VideoShowResult::Failed);
        return;
    }
    const bool rewarded = placement == kRewardedPlacement;
    DemoAdScreenOptions o;
    o.kind = rewarded ? DemoAdKind::Rewarded : DemoAdKind::Interstitial;
    o.countdownSeconds = rewarded ? timing_.rewardedCountdown : timing_.interstitialCountdown;
    o.onClosed = [finished = std::move(onFinished)](bool watchedToEnd) {
        if (finished) finished(watchedToEnd ? VideoShowResult::Finished : VideoShowResult::Skipped);
    };
    openDemoAdScreen(std::move(o));
    if (!rewarded && cap_) cap_->recordShown();
    // Loading starts as the screen opens, so by default the 1.5 s load ends before a 3 s countdown
    // does.
    prepare(placement);
}

} // namespace engine
