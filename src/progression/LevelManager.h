#pragma once
// The level map: every level of the level file as a stone on a long scrolling path. It rebuilds every
// stone from the store, scrolls to the stone that matters, and after a won level lets the coins and gems
// of the run fly from the stone to the counters of the top bar.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/ScrollView.h"

class Level;
class LevelAndUpgradeManager;

class LevelManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(LevelManager)

    std::vector<engine::Ref<Level>> level;                     // all stones, in level order
    std::vector<engine::Ref<engine::ScrollView>> scrollValueBar; // one per world
    engine::Ref<engine::GameObject> KeyWheelSpinner;
    engine::Ref<engine::GameObject> Parent_SpinWheel;
    std::vector<engine::Ref<engine::GameObject>> coinsForAnimation;
    std::vector<engine::Ref<engine::GameObject>> gemsForAnimation;
    engine::Ref<engine::GameObject> coinsForAnimationPos; // children: the coins' start places
    engine::Ref<engine::GameObject> gemsForAnimationPos;
    engine::Ref<engine::GameObject> coinsTarget; // the counters the fly-in ends at
    engine::Ref<engine::GameObject> gemsTarget;
    engine::Ref<LevelAndUpgradeManager> manager;
    int levelsDone = 0;

    // Refreshes every stone, plays the fly-in after a win, reopens the target screen of a replay.
    void playAnimationsOfLevel();
    // Jumps the current world's scroll bar to the stone of `levelNumber`.
    void changeScrollValue(int levelNumber);
    // Glides the current world's scroll bar to `value`.
    void changeValueOfScroll(float value);
    engine::ScrollView* currentScroll() const;
    Level* stone(int levelNumber) const;

    // From a won level's return until its last coin and gem have reached the counters.
    bool isFlyInPlaying() const;

    // Shows the key spinner for the level last tapped.
    void showKeySpinner();

    // ---- forwarders to the scene's hub ----
    void showTargetScreen();
    void showNoJobAvailableDialogue();
    void showEnergyLowMsg();
    void ShowWhyLevelCantOpen(int requiredKeys, int isLevel);

    // Tuning of the fly-in.
    static constexpr float kFlyInDelay = 1.0f;
    static constexpr float kIconMinSeconds = 0.3f, kIconMaxSeconds = 0.6f;
    // The scroll glide: a whole strip takes this long.
    static constexpr float kScrollUnitsPerSecond = 1.0f;

  private:
    engine::Routine setPosAnimationOfCoinsAndGems(int levelNumber);
    engine::Routine flyIcons(std::vector<engine::Ref<engine::GameObject>> icons,
                             engine::Ref<engine::GameObject> target);
    bool flyInStarting_ = false;
};
