#pragma once
// The cup-cake oven of the map: it bakes one batch at a time on the wall clock, also while the game is
// closed. A ready batch waits behind its button; collecting it adds the batch to the stock and starts the
// next one. Gems buy a bigger batch (up to 15 times) or finish the batch that is baking at once.
//
//   idle (never started) --first visit--> baking --time--> ready --collect--> baking ...
//                                            \--instant delivery (gems)--> ready
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "progression/RealTimeCountdown.h"

class UI;

class CupCakeHandler : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(CupCakeHandler)
    CupCakeHandler();

    // ---- scene ----
    engine::Ref<UI> ui;
    engine::Ref<engine::GameObject> upgradeButton;
    engine::Ref<engine::GameObject> timerPart;
    engine::Ref<engine::GameObject> cupCakeAppear;
    // The picture copied for each cup-cake flying to the collection point.
    std::string cupCakeForCloning = "icon_cupcake";
    std::vector<engine::Ref<engine::Text>> textForMakerTimer;
    engine::Ref<engine::Text> cupCakeText;
    engine::Ref<engine::Image> maker;
    // The oven's look before it is unlocked for play.
    std::string makerSprite;
    std::string makerUnlockedSprite;
    engine::Ref<engine::GameObject> cupCakeForCollection;
    // Baking time of one batch, in minutes.
    int timer = 120;
    int priceOfUpgradeMaker = 20;
    int priceOfInstantDelivery = 8;

    static constexpr int firstGift = 10;
    static constexpr int maxDeliveryUpgrades = 15;
    static constexpr int deliveryUpgradeStep = 3;
    // Up to this many levels done the oven shows its locked look and offers no bigger batches (its cup-cakes
    // help in levels from level 12 on); it bakes all the same.
    static constexpr int lockedUpToLevel = 10;

    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    // The ready-batch button.
    void collectCupCakes();
    // Finishes the batch at once.
    void makeAppearCupCakes();

    bool isBaking() const { return countdown_.isRunning(); }
    bool isBatchReady() const;
    int remainingSeconds() const { return countdown_.remainingSeconds(); }
    // The target screen's offers. Each returns false and changes nothing when it is not on offer or the
    // gems are short (the caller then opens the shop).
    bool buyInstantDelivery();
    bool buyDeliveryUpgrade();
    // Bigger batches are on offer once the oven is unlocked, up to maxDeliveryUpgrades times.
    bool canUpgradeDelivery() const;
    // Up to lockedUpToLevel levels done: the locked look, no bigger batches.
    bool isLocked() const;

  private:
    void calculateTimer();
    void startCupCakeMaking();
    void cupCakeMakerValuesOnApllicationQuit();
    void showStock();
    void flyBatch(int count);

    RealTimeCountdown countdown_;
};
