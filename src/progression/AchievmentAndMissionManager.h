#pragma once
// The achievements page of the map: refreshes every entry from its counter, keeps claimed entries at the
// end of the list and lays the list out in that order.
#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"

class Achievment;
class UI;

class AchievmentAndMissionManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(AchievmentAndMissionManager)

    engine::Ref<UI> ui;
    std::vector<engine::Ref<engine::GameObject>> achievmentsAndMissions;
    std::vector<engine::Ref<engine::Image>> achievmentsAndMissionsImages;
    std::vector<std::string> whiteAndBlackSprites;
    std::vector<engine::Ref<Achievment>> achivemnets;
    // Where the entry at each list position stands (in its parent's space).
    std::vector<engine::Vec2> slots;

    void loadMissionsAndAchievments();
    void clickOnEnableMode(int number);
    void showReward();
    void pushDownCompletedAchiements();
    // Entries ready to claim.
    int claimableCount() const;
};
