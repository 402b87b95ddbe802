#pragma once
// Energy: lives that let the player start a level from the map. A failed or abandoned level costs one
// unit; missing units come back one per `energyRefillTimer` minutes of real time, also while the game is
// closed; the energy dialog shows the countdown to full, refills every missing unit for gems, or gives
// one unit for a watched video.
//
//            energy drops below the maximum              countdown reaches 0, or a gem refill
//   full  ------------------------------------>  refilling  --------------------------------->  full
//   (run flags 0)     run start instant stored    (run flags 1; countdown ticks on real time)
//
// A refill run remembers its start instant and how many units it has already handed out
// ("LifeRestoreStatus", by the countdown or by the restore after a closed game), so that no unit is
// granted twice. The countdown survives closes as a saved instant plus the seconds that were left.
//
//   if (!energy->canPlay()) { energy->showLowEnergy(); return; }   // a map stone tapped with no energy
#include <cstdint>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Service.h"
#include "services/ads/RewardedVideoRequester.h"

class UI;

class EnergyHandler : public engine::Behaviour, public RewardedVideoRequester {
  public:
    ENGINE_CLONEABLE(EnergyHandler)

    // ---- scene values ----
    int energyBuyAndAdd = 5;    // the maximum, also the first-run gift
    int energyRefillTimer = 10; // minutes per unit
    // Gems per missing unit. A full refill from empty (25) costs what the cheapest boost does, and one
    // level's gems (2 + 3 + 5) buy back the two units a failure and a retry cost: paying feels fair,
    // while waiting stays the free way.
    int gemsPerEnergy = 5;

    engine::Ref<UI> ui;
    engine::Ref<engine::GameObject> energyBuyDialogue, buyButtonOfBuyEnergy, watchVideoButton;
    // The low-energy message a stone tap shows when no unit is left; its button opens the energy dialog.
    engine::Ref<engine::GameObject> lowEnergyDialogue;
    engine::Ref<engine::Image> energyForShowOnBar;
    engine::Ref<engine::Text> textForEnergy;
    // The top bar's short form of the countdown ("FULL" or "m:ss").
    engine::Ref<engine::Text> textForBarTimer;
    engine::Ref<engine::Text> energyBuyInfo, textForEnergyRefillTimer, fullEnergyText;

    // ---- run time ----
    int minForCountDown = 0, secForCountDown = 0;
    int minDiffForAddingEnergytime = 0;
    int64_t currentMiliSeconds = 0, storedMiliSeconds = 0, diffMiliSecondsForAddingEnergy = 0;
    int priceOfEnerygies = 0;

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    void clickOnBuyEnergyDialogue();
    void clickOnBuyEnergyButton();
    void clickOnCrossOfDialogues(engine::GameObject* dialogue);
    void rewardOnRewardedVideo() override;
    void showEnergy();
    void addLives(int energies);

    void calculateEnergy();
    void calculateTimerForRefillEnergy();
    void coomonthingsOnEnergyTimerUp();
    void energyISFull();
    void saveEnergyValuesOnApllicationQuit();

    // ---- for the map ----
    // Whether a level may start. Asked before this handler's first frame (a map that replays a level
    // as it opens), it hands out the first-run gift and the units earned while away first.
    bool canPlay();
    void showLowEnergy();
    // The low-energy dialog's button: from the message to the energy dialog.
    void clickOnGetEnergy();

    bool isCountdownRunning() const { return isRoutineRunning(countdown_); }
    int energy() const;

  private:
    // The first-run gift and the restore, once, on the first frame or the first question before it.
    void prepare();
    engine::Routine counterStartForRefillEnergy();
    void restartCountdown();
    void refreshDialogue();
    void showTimerText(const std::string& text);
    void refreshBarTimer();
    void raiseToFull();
    void popOpen(engine::GameObject* dialogue);

    engine::RoutineId countdown_ = 0;
    // A pay button acts once per opening of its dialog; the next opening arms it again.
    bool buyArmed_ = false;
    bool dialogueWasShown_ = false;
    bool prepared_ = false;
};
