#pragma once
// One boost icon of the target screen (or of the kitchen's pause panel). A tap arms or disarms the boost
// for the coming level, or, with an empty stock, opens the buy dialog; the first time the boost becomes
// available the dialog gives one away.
//
// The icon's object carries its picture and its Button; child 0 is the armed tick, child 1 the stock
// badge holding textForNumberOfBoosts.
//
//   locked --(progress reaches the unlock level)--> unlocked --tap, stock > 0--> armed (key = 1)
//   armed --tap--> unlocked (key = 0, stock unchanged)
//   armed --level starts--> in use (stock - 1, key = 0)
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"

struct BoostKind;
class BoostsManager;

class Boosts : public engine::Behaviour {
  public:
    engine::Ref<BoostsManager> boostsManager;
    engine::Ref<engine::GameObject> Recomended;
    std::string changeImage;
    engine::Ref<engine::Text> textForNumberOfBoosts;
    int priceOfBoost = 0;
    int boostNumber = 0;
    int numberOfBoostsAvailable = 0;
    bool unlocked = false;
    bool isBuy = false;
    bool isFirstTry = false;
    std::string textForStatemt;
    std::string unlockReqString;
    std::vector<std::string> recomendedLevels;

    // ---- overridable, in this order ----
    virtual void clickOnBoost();
    virtual void boostItem();
    virtual void unBoostItem();
    virtual void updateBoosts();
    // The boost runs in this level: the icon shows the tick and takes no more taps.
    virtual void boostItemUnderUse();

    void showRecomendIfNeeded(const std::string& levelText);

    const BoostKind& kind() const { return *kind_; }
    int stock() const;
    bool isArmed() const;

    void awake() override;

  protected:
    explicit Boosts(int powerUpNumber);

  private:
    engine::GameObject* part(int index) const;
    const BoostKind* kind_;
    // The level text of the last showRecomendIfNeeded.
    std::string recommendedFor_;
};

class NoAngryCustomerBoost : public Boosts {
  public:
    ENGINE_CLONEABLE(NoAngryCustomerBoost)
    NoAngryCustomerBoost() : Boosts(0) {}
};

class SaveBurnBoost : public Boosts {
  public:
    ENGINE_CLONEABLE(SaveBurnBoost)
    SaveBurnBoost() : Boosts(1) {}
};

class InstantCookBoost : public Boosts {
  public:
    ENGINE_CLONEABLE(InstantCookBoost)
    InstantCookBoost() : Boosts(2) {}
};

class DoubleCoinsBoost : public Boosts {
  public:
    ENGINE_CLONEABLE(DoubleCoinsBoost)
    DoubleCoinsBoost() : Boosts(3) {}
};

class AutoServeCustomerBoost : public Boosts {
  public:
    ENGINE_CLONEABLE(AutoServeCustomerBoost)
    AutoServeCustomerBoost() : Boosts(4) {}
};

// Adds the icon class of power-up `powerUpNumber` to `object`.
Boosts* addBoostIcon(engine::GameObject* object, int powerUpNumber);
