#pragma once
// One entry of the achievements page: its counter's progress as a bar and a label, its reward, and a claim
// button while it is complete and not yet claimed. The claim is stored before the reward is paid, so a
// reward is never paid twice, whatever happens between the two writes.
//
//   in progress --counter reaches total--> complete (claim button) --claim--> claimed (final, listed last)
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"

class AchievmentAndMissionManager;

class Achievment : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(Achievment)

    // ---- scene ----
    engine::Ref<AchievmentAndMissionManager> achievmentAnMissionManager;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Text> nameOfAcievmentOrMission;
    engine::Ref<engine::Text> discription;
    engine::Ref<engine::Text> statusText;
    // Gems, coins.
    std::vector<engine::Ref<engine::Text>> gemsAndCoindReward;
    engine::Ref<engine::Image> filler;
    // Claimed entries show the mark instead of their reward.
    engine::Ref<engine::GameObject> claimedMark;
    engine::Ref<engine::GameObject> rewardGroup;
    // The achievement name (also its counter key) and its description.
    std::vector<std::string> nameAndDiscription;
    int gemsReward = 0;
    int coinsReward = 0;
    float total = 1;

    // ---- run time ----
    bool isClaimed = false;
    float currentStatus = 0;

    const std::string& name() const;
    // The bar's fill: 0 to 1; a total of 0 or less counts as complete.
    float progress() const;
    bool isComplete() const { return progress() >= 1; }

    void updateAchievments();
    void clickOnClaimButton();

    // Numbers in their shortest decimal form: 50, 12.5.
    static std::string shortNumber(float value);
};
