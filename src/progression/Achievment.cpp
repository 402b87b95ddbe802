/*
 * Shows one achievement from its stored counter and pays its reward. updateAchievments() reads the
 * claim flag and the counter again before it sets the widgets, and each widget may be missing.
 * clickOnClaimButton() starts with that refresh, so it decides on stored values, then records and
 * pays in one transaction.
 */
#include "progression/Achievment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/PreferenceStore.h"
#include "progression/AchievmentAndMissionManager.h"
#include "services/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace {
// name() returns a reference, so its empty fallback must outlive the call.
const std::string kNoName;
}

const std::string& Achievment::name() const {
    return nameAndDiscription.empty() ? kNoName : nameAndDiscription[0];
}

float Achievment::progress() const {
    // This also keeps the division below from a zero total. With a total of 50, a counter of 12
    // gives 0.24 and one of 60 is clamped to 1.
    if (total <= 0) return 1;
    return std::clamp(currentStatus / total, 0.0f, 1.0f);
}

std::string Achievment::shortNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

void Achievment::updateAchievments() {
    // Only the exact text "True" means claimed; a missing key does not.
    isClaimed = engine::prefs().getString(GameConstants::claimedKey(name()), "") == "True";
    if (engine::Text* t = nameOfAcievmentOrMission.get()) t->text = name();
    if (engine::Text* t = discription.get())
        t->text = nameAndDiscription.size() > 1 ? nameAndDiscription[1] : "";
    currentStatus = float(engine::prefs().getInt(name(), 0));
    if (gemsAndCoindReward.size() > 0 && gemsAndCoindReward[0])
        gemsAndCoindReward[0]->text = std::to_string(gemsReward);
    if (gemsAndCoindReward.size() > 1 && gemsAndCoindReward[1])
        gemsAndCoindReward[1]->text = std::to_string(coinsReward);
    // Must follow the reading of currentStatus, which progress() uses.
    const bool complete = isComplete();
    if (engine::Button* claim = claimButton.get()) claim->gameObject()->setActive(complete && !isClaimed);
    if (engine::GameObject* mark = claimedMark.get()) mark->setActive(isClaimed);
    if (engine::GameObject* reward = rewardGroup.get()) reward->setActive(!isClaimed);
    if (engine::Text* t = statusText.get()) {
        // A counter past its goal shows the goal: 63 of 50 reads 50/50, while 12 of 50 reads
        // 12/50. A total of 0 or less reads 0/0.
        const float shown = total <= 0 ? 0 : complete ? total : currentStatus;
        t->text = shortNumber(std::max(0.0f, shown)) + "/" + shortNumber(std::max(0.0f, total));
    }
    if (engine::Image* bar = filler.get()) bar->fillAmount = progress();
}

void Achievment::clickOnClaimButton() {
    updateAchievments();
    if (isClaimed || !isComplete()) return;
    if (SoundManager* s = SoundManager::_instance) s->buttonSound();
    if (engine::Button* claim = claimButton.get()) claim->gameObject()->setActive(false);
    {
        // The record first, so even a write that lands alone can never pay twice.
        engine::StoreTransaction claim;
        engine::prefs().setString(GameConstants::claimedKey(name()), "True");
        GameEconomy& econ = engine::service<GameEconomy>();
        econ.SET_GET_TOTAL_COINS_OF_GAME(coinsReward);
        econ.SET_GET_TOTAL_GEMS_OF_GAME(gemsReward);
    }
    if (SoundManager* s = SoundManager::_instance) s->coinsAddSound();
    // The manager refreshes its whole list and moves claimed entries back; without one, this entry
    // refreshes only itself.
    if (AchievmentAndMissionManager* manager = achievmentAnMissionManager.get()) {
        manager->showReward();
        manager->loadMissionsAndAchievments();
    } else {
        updateAchievments();
    }
}
