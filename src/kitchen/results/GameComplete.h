#pragma once
// The result of a level run. Complete: pays the gem reward, records the sub-level and the level's key for
// the map, counts the run's coins up on screen and offers a rewarded video that pays them twice more.
// Failed: shows the reached and required target and takes one energy. Both lead back to the map.
//
//   gameComplete->recordCompletion();      // with the run's coins, in the controller's StoreTransaction
//   gameComplete->levelCompleted();        // then (perhaps after the rating dialog) the dialog
//   gameComplete->levelFailed();
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Effects.h"
#include "services/ads/RewardedVideoRequester.h"

class Table;
class UI;

class GameComplete : public engine::Behaviour, public RewardedVideoRequester {
  public:
    ENGINE_CLONEABLE(GameComplete)

    engine::Ref<Table> table;
    engine::Ref<engine::GameObject> levelCompleteDialogue;
    engine::Ref<engine::GameObject> levelFailDialogue;
    // Offered over the failed dialog once, after the same sub-level failed three times in a row.
    engine::Ref<engine::GameObject> relaxedOffer;
    // Entry 0 coins, 1 gems, 2 keys, 3 combo.
    std::vector<engine::Ref<engine::GameObject>> combinationOfReward;
    // The complete dialog's buttons; entry 1 is the rewarded-video button.
    std::vector<engine::Ref<engine::GameObject>> nextButtons;
    int randomGemsToAdd = 0;
    engine::Ref<engine::Image> targetImageOnLevelFail;
    std::vector<std::string> targetImageSprite; // by main target kind
    std::vector<std::string> sideTargetSprite;  // by side target number
    engine::Ref<engine::Image> sideTarget;
    // Entry 0 on the complete dialog, entry 1 on the failed dialog.
    std::vector<engine::Ref<engine::Text>> levelText;
    // The reached value, and "/" + the required value.
    std::vector<engine::Ref<engine::Text>> targetTextForLevelFail;
    engine::Ref<engine::Text> earnedCoinsOnLevelFail;
    engine::Ref<engine::Text> keyText, gemsText, totalCoinsText, comboText;
    std::vector<engine::Ref<engine::ParticleEffect>> starsParticles;
    // The three stars of the complete dialog, left to right: lit up to the sub-level just completed.
    std::vector<engine::Ref<engine::Image>> earnedStars;
    engine::Ref<engine::GameObject> nextButtonPos;
    // The screen whose coin and gem counters show the rewards (the kitchen HUD).
    engine::Ref<UI> screen;

    // Stores what a completed run earns (the gem reward, the sub-level and the key for the map), once per
    // run; levelCompleted does it too when nobody did before.
    void recordCompletion();
    void levelCompleted();
    void levelFailed();
    // Paid by the video button's canvas on the main loop, once per watched video.
    void rewardOnRewardedVideo() override;

    void clickOnReplay();
    void clickOnHome();
    void clickOnNext();
    void openFacebookPage();

  private:
    engine::Routine rewardCount();
    engine::Routine videoCount(int reward);
    engine::Routine countUp(engine::GameObject* row, int total);
    void levelEndAdvert();
    void popIn(engine::GameObject* dialogue, bool pauseAfter);
    void refreshCounters();
    bool resultShown_ = false;
    bool resultRecorded_ = false;
};
