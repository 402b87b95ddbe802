#pragma once
#include <unordered_map>
// The kitchen scene's screen: the level HUD (coins and gems, clock or customer counter, target bar, combo
// circle, pause and advert buttons) and the in-level dialogs (pause, exit, the continuation offer, the second
// chance, rating, candies, the shop detour and the loading screen). Every open dialog pauses the game: the
// time scale drops to 0 once its pop has played, and each dialog button sets it back to 1 before acting.
//
// The level controller drives it:
//   ui->setTotalTarget(currentTask, target, sideTarget);
//   ui->setTargetIconAndTextForCustomerOrTime(0, 90);     // clock level of 90 s
//   ui->runClock();                                       // with the first customer
//   int shown = ui->adComboCoins(price);                  // per served dish
//   ui->showWarningDialogue();                            // a run ended short of its target
//   ui->completeLevel(); / ui->failLevel();
#include <functional>
#include <string>
#include <vector>

#include "services/UI.h"

class Table;
class TargetedScript;
class TimerOrCustomer;
class GameComplete;
class Combo;

class UiMAnager : public UI {
  public:
    ENGINE_CLONEABLE(UiMAnager)

    // ---- scene ----
    engine::Ref<Table> table;
    engine::Ref<engine::GameObject> pauseDialogue;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> rateDialogue;
    engine::Ref<engine::GameObject> warningDialogue;
    engine::Ref<engine::GameObject> secondChanceDialogue;
    engine::Ref<engine::GameObject> gamePlayUI;
    engine::Ref<engine::GameObject> buyDazllerDialogue;
    engine::Ref<TargetedScript> targetedScript;
    engine::Ref<TimerOrCustomer> timerOrCustomer;
    engine::Ref<GameComplete> gameComplete;
    engine::Ref<Combo> combo;
    engine::Ref<engine::Image> fillLoadingImage;
    // The word over the kitchen while the run waits for its result ("Well done!", "Time's up!").
    engine::Ref<engine::GameObject> levelEndBanner;
    engine::Ref<engine::Text> levelEndBannerText;
    int warningDialogueCounter = 0;
    engine::Ref<engine::Text> warningdialogueText;
    engine::Ref<engine::Text> warningHeading;
    engine::Ref<engine::Text> levelNumberOnPauseDialogue;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> secondChanceText;
    engine::Ref<engine::Text> totalNumberOfSecondChance;
    engine::Ref<engine::Text> totalNumberOfAvailableExtraCustomerOrSeconds;
    engine::Ref<engine::Image> imageOfAlertDialogue;
    engine::Ref<engine::Image> imageOfSecondChanceIcon;
    // Entry 0 clock, entry 1 customers.
    std::vector<std::string> iconOfAlertDialogue;
    // One per side target: angry, burn, bin.
    std::vector<std::string> iconOfSecondChanceDialogue;
    bool isWarningDialogueClicked = false; // a buy tap on the offer is being processed
    bool isEscapedPressed = false;         // a pause or exit dialog is open

    // ---- settings ----
    std::string storePageAddress;
    // Switches the shop to a page (a ShopPage: the in-level boost page, or gems); the scene wires it to the
    // shop. Unset: the shop has one page.
    std::function<void(int mode)> enableShopMode;

    // ---- from the level controller ----
    void setTotalTarget(int currentTask, int targetTotal, int sideTarget);
    void setTargetIconAndTextForCustomerOrTime(int iconNumber, int totalTarget);
    void descreaseCustomerCounter();
    void runClock();
    void stopTimer();
    void updateTargetedBar(int numberForUpdateBar);
    // Returns the combo count a customer shows (0: none).
    int adComboCoins(int coins);
    int getComboCoins() const;
    void disableTopUI();
    void enableTopUI();
    void showGemsAndCoins();
    void showWarningDialogue();
    // targetNumber is the side target - 1 (0 angry, 1 burnt, 2 thrown away).
    void showSecondChanceDialogue(int targetNumber);
    void callRateDialogue();
    // Stores the completed run's progress; completeLevel then shows it (and stores it if nobody did).
    void recordCompletion();
    void completeLevel();
    void failLevel();
    // Pops `text` over the kitchen and keeps it up until a dialog opens; nothing there takes taps.
    void showLevelEndBanner(const std::string& text);
    void hideLevelEndBanner();
    bool isLevelEndBannerShown() const;
    void loadScene(const std::string& sceneName);
    void buyCandies();

    // ---- from the clock ----
    void timeEndOfLevel();

    // ---- scene buttons ----
    void clickOnPauseButton();
    void clickOnContineuButton(engine::GameObject* dialogue);
    void clickOnExitButton();
    void clickOnYesEnergyButton();
    void clickOnBuyButtonOfWarningDialogue();
    void clickOnNoButtonOfWarningDialogues(engine::GameObject* warningDialogues);
    void clickOnBuyButtonOfSecondChanceDialogue();
    // Declining (or closing) the second chance ends the run: the side target stays broken.
    void clickOnNoButtonOfSecondChanceDialogue();
    void clickOnLikeButton();
    void clickOnDontLikeButton();
    void clickOnNotNow();
    void buyDazzler(int price);

    // ---- overrides of the screen base ----
    void clickOnCrossOfDialogues(engine::GameObject* dialogue) override;
    void openShopDialogue(engine::GameObject* lastOpenDialogue) override;
    void clickOnCrossButtonOfShop() override;
    void activePowerUp(int number) override;
    void showDialogue(engine::GameObject* dialogue) override;
    void hideTargetScreen() override;
    void showTargetScreen() override;

    // The kitchen's back key: the exit dialog, while the level is undecided and no pause or exit is open.
    // The top bar shows the player's stocks from the first frame, not the builder's zeros.
    void start() override;
    void update() override;

  private:
    engine::Routine loadSceneRoutine(std::string sceneName);
    engine::Routine tipsRoutine();
    void closeRateDialogue();
    void recordRateAnswer();
    // A dialog's button press: a small bounce (peak, back to 1) and then `done`.
    void bounceThen(engine::GameObject* dialogue, float peak, float seconds, std::function<void()> done);
    engine::RoutineId tipsRoutine_ = 0;
    // The running button bounce of each dialog (keys are only compared, never followed).
    std::unordered_map<const engine::GameObject*, engine::TweenHandle> bounces_;
};
