#pragma once
// The screen controller of the "Levels Upgrades" scene: the target screen that tells what the chosen
// sub-level asks for before it starts, the small information dialogs the map opens when a level cannot
// be played, the parallax of the map's scenery, and the way back to the main menu.
//
// The target screen is rebuilt from the economy's current level every time it opens, and everything
// it may have moved or shown for an earlier level (key markers, the play button) is put back first.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "services/UI.h"

class ExclaimationAnimationHandler;
class LevelAndUpgradeManager;
class UpgradeWindows;

class UpgradesAndLevelUI : public UI {
  public:
    ENGINE_CLONEABLE(UpgradesAndLevelUI)

    engine::Ref<LevelAndUpgradeManager> levelAndUpgradeManager;

    // ---- the target screen ----
    engine::Ref<engine::GameObject> targetScreen;
    engine::Ref<engine::Text> notificationText;
    engine::Ref<engine::Image> targetImage;
    engine::Ref<engine::Text> targetText;
    std::array<engine::Ref<engine::GameObject>, 3> targetedIcons; // coins, dishes, thumbs up
    engine::Ref<engine::GameObject> timer;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> sideTarget;
    std::vector<engine::Ref<engine::GameObject>> sideTargetImages;  // by side-target number; 0 unused
    std::vector<engine::Ref<engine::GameObject>> levelCounterStars; // child "Inner" is the lit star
    std::vector<engine::Ref<engine::GameObject>> keysOnLevelTarget;
    engine::Ref<engine::Image> fillerOfLevelCounter;
    engine::Ref<engine::Text> textForLevelNumber;
    engine::Ref<engine::GameObject> captionForShowTarget;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> placeOfPlayButton;
    engine::Ref<engine::GameObject> upgradeButton;
    engine::Ref<ExclaimationAnimationHandler> exclaimationOfUpgradeButton;

    // ---- the upgrade windows, their buy dialog and out-of-currency dialog ----
    engine::Ref<UpgradeWindows> upgradeScreen;

    // ---- information dialogs ----
    engine::Ref<engine::GameObject> infoDialogue;
    engine::Ref<engine::Text> infoDialogueText;
    engine::Ref<engine::GameObject> getEnergyButton;
    engine::Ref<engine::GameObject> noJobAvaiableDialogue;
    // "More kitchens are coming": opened by itself once when the last level is done.
    engine::Ref<engine::GameObject> comingSoonDialogue;
    std::vector<engine::Ref<engine::Text>> newEateryText; // the key counters

    // ---- map parallax: the rear layers follow the map's value at these shares ----
    std::array<engine::Ref<engine::GameObject>, 3> scrollBars;
    std::array<float, 3> percentagesOfValues{0.95f, 0.35f, 0.2f};
    std::array<float, 3> layerRanges{0, 0, 0}; // canvas units each layer can move
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::Image> loadingFill;
    engine::Ref<engine::Text> loadingCaption, loadingPercent;

    // ---- the selected level, copied when the target screen is built ----
    int levelNumber = 0, subLevelNumber = 0;
    int targetLTime = 0, targetLDishes = 0, targetLThumbsUp = 0, targetLCoins = 0;
    int sideTargetNumber = 0, gamePlayNumber = 0;
    std::string targetTextForNotification, timerTextForNotification;

    // Remembers where the play button stands before any upgrade offer moves it.
    void awake() override;
    // The screen's first show: the coming-soon dialog when the last level is done.
    void start() override;
    void hideTargetScreen() override;
    void showTargetScreen() override;
    void commonDataOfTargetScreen();
    void clickOnPlayButtonOfTargetScreen();
    // The target screen's upgrade button: the window of the selected level's kitchen.
    void openUpgradeWindow();
    bool isAnyRecommendationAvailable();
    // The target screen comes back rebuilt (after the shop, say), so its boost counts are fresh.
    void showDialogue(engine::GameObject* dialogue) override;
    // Closing the target screen also ends any prompt pointing into it.
    void clickOnCrossOfDialogues(engine::GameObject* dialogue) override;

    void ShowWhyLevelCantOpen(int requiredKeys, int isLevel);
    void showEnergyLowMsg();
    void showNoJobAvailableDialogue();
    // The end of the map: at progress 40 a tap on its board shows the coming-soon dialog; at the last level
    // (80) the screen opens it by itself, once ever.
    void clickOnComingUpBoard();
    void showComingSoonOnceAtTheEnd();
    void clickOnOkbuttonOfFindJob();
    void clickOnGetEnergyButton();
    void clickOnCrossButtonOfDialogue(engine::GameObject* dialogue);
    // "Unlocks at Level N": the answer for anything that opens later in the game.
    void showUnlocksAtLevel(int levelNumber);
    // A tap on a closed gift box of the map: how many keys it opens with and how many are missing.
    void giftInformationsShow(int requiredKeys);
    // The numbers the gift's message showed last: keys still missing, keys held.
    int keysRequired = 0, currentKeys = 0;
    void updateKeys();

    void changesValueOfScroll(float value);
    void goToMainMenu();

  private:
    // The parts of the target screen commonDataOfTargetScreen fills, in order.
    void showSubLevelProgress();
    void showTargets();
    void showClock();
    void offerUpgrades();
    void showInformationDialogue(const std::string& text, bool offerEnergy);
    engine::Routine loadSceneRoutine(std::string name);
    engine::Vec2 playButtonHome_{};
    std::shared_ptr<engine::SceneLoad> loading_;
    bool leaving_ = false;
    // This build of the target screen asks the player to try the upgrade button.
    bool promptUpgrade_ = false;
};
