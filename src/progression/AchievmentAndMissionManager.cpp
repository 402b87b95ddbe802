/*
 * Refreshes the entries, then reorders and places them. The order matters, because the sorting
 * reads the isClaimed flag that each entry's refresh has just loaded.
 */
#include "progression/AchievmentAndMissionManager.h"

#include <algorithm>

#include "progression/Achievment.h"
#include "services/SoundManager.h"
#include "services/UI.h"

void AchievmentAndMissionManager::loadMissionsAndAchievments() {
    for (auto& a : achivemnets)
        if (Achievment* entry = a.get()) entry->updateAchievments();
    pushDownCompletedAchiements();
}

void AchievmentAndMissionManager::clickOnEnableMode(int number) {
    if (SoundManager* s = SoundManager::_instance) s->buttonSound();
    for (int i = 0; i < int(achievmentsAndMissions.size()); ++i) {
        // A number outside the list selects nothing, so every page is hidden.
        const bool selected = i == number;
        if (i < int(achievmentsAndMissionsImages.size()) && achievmentsAndMissionsImages[i] &&
            whiteAndBlackSprites.size() >= 2)
            achievmentsAndMissionsImages[i]->sprite = whiteAndBlackSprites[selected ? 0 : 1];
        if (engine::GameObject* page = achievmentsAndMissions[i].get()) page->setActive(selected);
    }
    loadMissionsAndAchievments();
}

void AchievmentAndMissionManager::showReward() {
    if (UI* screen = ui.get()) {
        screen->showCoins();
        screen->showGems();
    }
}

void AchievmentAndMissionManager::pushDownCompletedAchiements() {
    // Stable, so each group keeps its order: A (claimed), B, C becomes B, C, A. Empty references
    // stay with the unclaimed ones and still use up a slot.
    std::stable_partition(achivemnets.begin(), achivemnets.end(),
                          [](const engine::Ref<Achievment>& a) { return !(a && a->isClaimed); });
    for (size_t i = 0; i < achivemnets.size() && i < slots.size(); ++i)
        if (Achievment* entry = achivemnets[i].get()) entry->gameObject()->localPosition = slots[i];
}

// Counts from the entries' fields as last refreshed; it does not read the store.
int AchievmentAndMissionManager::claimableCount() const {
    int n = 0;
    for (const auto& a : achivemnets)
        if (a && !a->isClaimed && a->isComplete()) ++n;
    return n;
}
