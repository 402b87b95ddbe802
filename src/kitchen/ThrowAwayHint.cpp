/*
 * Keeps a running count of seconds for each ready servable that no waiting customer would take,
 * and shows the hint at the one with the longest count. Time builds up over frames, each look adds
 * it to the counts, and the saved flag ends the work for good.
 */
#include "kitchen/ThrowAwayHint.h"

#include "kitchen/OrderServingScript.h"
#include "kitchen/ServingTarget.h"
#include "kitchen/tutorial/Tutorial.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"

void ThrowAwayHint::update() {
    if (engine::prefs().getInt(kShownKey, 0) != 0) return;
    engine::Engine& e = engine::Engine::get();
    const ServingTarget* customers = e.findComponent<ServingTarget>();
    // The hint speaks through the scene's own tutorial; a kitchen without one gets none.
    Tutorial* tutorial = engine::Service<Tutorial>::installed();
    if (!customers || !tutorial) return;
    // A look four times a second is plenty for an eight-second wait.
    sinceLook_ += engine::Time::deltaTime();
    if (sinceLook_ < kLookSeconds) return;
    // The time really passed is added, not the nominal interval: frames of 0.1 s trigger a look at
    // 0.3, so each count grows by 0.3.
    const double step = sinceLook_;
    sinceLook_ = 0;
    // With nobody to serve, all counts restart from zero.
    if (!customers->hasCustomerToServe()) {
        unmatched_.clear();
        return;
    }
    // Rebuilding the map drops servables that are gone, no longer ready or wanted again, so their
    // count starts over.
    std::unordered_map<const void*, double> still;
    OrderServingScript* longest = nullptr;
    double longestSeconds = 0;
    for (OrderServingScript* s : e.sceneRoot().getComponentsInChildren<OrderServingScript>()) {
        if (!s->isReadyToServe() || customers->wouldTake(s->idOfProduct)) continue;
        auto was = unmatched_.find(s);
        const double seconds = (was == unmatched_.end() ? 0 : was->second) + step;
        still[s] = seconds;
        if (seconds > longestSeconds) {
            longestSeconds = seconds;
            longest = s;
        }
    }
    unmatched_ = std::move(still);
    // Counts keep growing during a tutorial step, so the hint may follow at the first look after
    // it.
    if (!longest || longestSeconds < kUnmatchedSeconds || tutorial->isShowingStep()) return;
    engine::prefs().setInt(kShownKey, 1);
    tutorial->hintAt(longest->gameObject(), kText);
}
