#pragma once
// The daily spin wheel of the map. A free spin comes once a day; further spins cost gems. Eight equal
// prizes; the first prize ever claimed brings a gem bonus on top.
//
//   ready --Spin--> spinning --5 s--> stopping --1 s--> claiming --collect--> closing --1.5 s--> cooling down
//     ^        (paid spins start here too: cooling down --Spin, gems--> spinning)                     |
//     +-------------------------------------- the cooldown ran out ----------------------------------+
//
// A spin stores its prize the moment it is drawn and clears it when collected, so closing the game while
// the wheel turns or the claim dialog is open keeps the prize: the next visit opens the claim again. The
// collect button answers once per spin. The cooldown counts real time, also while the game is closed.
//
// When it opens by itself: only at the start of a visit of the map (or when the game comes back from the
// background), when a free spin is ready, no prize is owed, and the player has finished a level. It waits
// until the screen has been at rest for `popUpRestSeconds` (the coin fly-in after a win plays first), and
// gives up for this visit as soon as something else takes the screen: a stone tap (key spin, target
// screen, an explanation), any dialog, a press or drag. A spin that comes ready later in a visit only
// shows on the Daily Spin button's badge.
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Tween.h"
#include "progression/RealTimeCountdown.h"

class UI;

class SpinWheel : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(SpinWheel)
    SpinWheel();

    enum class State { Ready, Spinning, Stopping, Claiming, Closing, CoolingDown };

    // ---- scene ----
    std::vector<std::string> prize_Sprites;
    // The amount each prize shows in the claim dialog.
    std::vector<int> rewards;
    // The name each prize shows in the claim dialog.
    std::vector<std::string> prizeNames;
    engine::Ref<engine::Text> prizeNameText;
    // Entry 0 eases the turn; it must end at 1 so the wheel stops where it is headed.
    std::vector<engine::Ease> animationCurves{engine::Ease::OutCubic};
    engine::Ref<engine::GameObject> wheel;
    engine::Ref<engine::GameObject> ClaimingPanel;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> numberOfRewards;
    engine::Ref<engine::GameObject> coins_anim_obj;
    engine::Ref<engine::GameObject> first_time_reward_obj;
    engine::Ref<engine::Button> spinButton;
    // What the spin button offers: a free spin or the gem price.
    engine::Ref<engine::Text> spinButtonText;
    // The gem beside the price, shown for paid spins only.
    engine::Ref<engine::GameObject> spinPriceIcon;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Text> textForMakerTimer;
    int priceOFSpinWheel = 10;
    // Cooldown in minutes.
    int timer = 24 * 60;
    engine::Ref<UI> ui;
    engine::Ref<engine::GameObject> spinWheelDialogue;
    // The screen the wheel sits on tells whether something else holds it (a dialog, the key spinner, the
    // target screen, a press) and whether it is playing something the player should see first (the coin
    // fly-in). Unset: never.
    std::function<bool()> isScreenTaken;
    std::function<bool()> isScreenAnimating;

    // ---- run time ----
    int anglePerItem = 45;
    int itemNumber = 0;
    int randomTime = 1;
    bool canSpin = false;

    // What each prize adds to the stock, in prize order.
    static const std::vector<int> prizeAmounts;
    static constexpr int firstClaimBonusGems = 300;
    static constexpr float turnSeconds = 5;
    static constexpr float stopPauseSeconds = 1;
    static constexpr float closeDelaySeconds = 1.5f;
    // The wheel opens by itself once the player has finished a level: a new player's first visit to the map
    // belongs to the first level (the button's badge still tells of the free spin).
    static constexpr int popsUpFromLevelsDone = 1;
    static constexpr float popUpRestSeconds = 1.5f;
    // The prize drawn and not yet collected, plus one (0: none).
    static inline const std::string pendingPrizeKey = "spinWheelPendingPrize";

    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    void Spin();
    void AssignItemToUser();

    State state() const { return state_; }
    // The wheel will still open by itself in this visit once the screen is at rest.
    bool isWaitingToPopUp() const { return popUpPending_; }
    const RealTimeCountdown& cooldown() const { return cooldown_; }
    // The wheel's angle at the end of a turn that started at `start` and lands on `prize`.
    float targetAngle(int prize) const;
    // Adds prize `index` to the stock.
    static void addPrize(int index);

  private:
    void calculateTimer();
    void makeReadySpinWheel();
    void startSpinWheelTimer();
    void spinWheelValuesOnApllicationQuit();
    void openReawdDialogueForClaim();
    void turnWheel(float delta);
    void refreshSpinButton();
    void openDialogue(engine::GameObject* dialogue);
    void closeDialogue(engine::GameObject* dialogue);
    void beginVisit();
    void popUpWhenAtRest(float delta);

    RealTimeCountdown cooldown_;
    State state_ = State::CoolingDown;
    float stateSeconds_ = 0;
    float turnFrom_ = 0, turnTo_ = 0;
    bool popUpPending_ = false;
    float restSeconds_ = 0;
};
