#pragma once
// The third kitchen's ready items. Ice creams and pies come from their makers into holders, take their
// toppings there and are served from there; a juice waits in its holder and, once served, sets the juicer
// going again; the cup cake stand never leaves and serves a copy of itself.
//
//   ice cream / pie: template in the maker -> copy flying to a holder -> in the holder, taking toppings
//                    -> served (destroyed, holder freed) or thrown away by two quick unwanted taps
#include <string>

#include "kitchen/ReadyToServeItems.h"
#include "kitchen/tutorial/TutorialTarget.h"

class Item;
class Table3;
class Table3_ReadyToServeItemHolder;

// What an ice cream and a pie share: they wait in a holder for their toppings and are served from there,
// by a tap or, under auto serve, shortly after each topping.
class Table3ToppedItem : public ReadyToServeItems, public TutorialTarget {
  public:
    ENGINE_CLONEABLE(Table3ToppedItem)

    engine::Ref<Table3> table;
    engine::Ref<Table3_ReadyToServeItemHolder> readyToserveItemHolder;
    bool isTutorialPlayed = false;

    void onServingAction() override;
    // It stays tappable under auto serve: its toppings are still the player's to choose.
    void autoServePowerUpisActive() override;
    // The price is the holder's to set (it is the cup's worth); the look-up only names the dish.
    void findId() override;
    void serveOrder() override;
    void increaseDoubleTapCounter() override;
    void serveOrderAuto() override;

    bool isInHolder() const;
    engine::GameObject* tutorialTapTarget() override;

  private:
    engine::Routine serveAfterDelay();
};

class Table3_Ice_Cream : public Table3ToppedItem {
  public:
    ENGINE_CLONEABLE(Table3_Ice_Cream)

    bool isAdOnAdded = false;

    void onTap() override;
    void upgradeItem() override;

    void addAdon(Item* adOn);
    void playTutorial();
};

class Table3_Pie : public Table3ToppedItem {
  public:
    ENGINE_CLONEABLE(Table3_Pie)

    bool adon1Added = false;
    bool adon2Added = false;
    bool adon3Added = false;

    void onTap() override;
    void upgradeItem() override;

    bool canAddAdOn1() const { return !adon1Added; }
    bool canAddAdOn2() const { return !adon2Added; }
    bool canAddAdOn3() const { return !adon3Added; }
    void adAdon1(Item* adOn);
    void adAdon2(Item* adOn);
    void adAdon3(Item* adOn);
    void addAdon(Item* adOn);
    void playTutorial();
};

// The stand stays on the counter; each serving hands a copy of it to the customer.
class Table3_CupCake : public ReadyToServeItems, public TutorialTarget {
  public:
    ENGINE_CLONEABLE(Table3_CupCake)

    engine::Ref<Table3> table;
    engine::Ref<Table3_ReadyToServeItemHolder> readyToserveItemHolder;
    bool isTutorialPlayed = false;

    void onTap() override;
    void onServingAction() override;
    void autoServePowerUpisActive() override;
    void findId() override;
    void serveOrder() override;
    void increaseDoubleTapCounter() override;
    void upgradeItem() override;
    void serveOrderAuto() override;

    void playTutorial() {}
    engine::Routine serveCupCakeAuto();

    engine::GameObject* tutorialTapTarget() override;

  private:
    // Set on the copies a serving makes; the stand itself is the original.
    bool isServedCopy = false;
};

class Table3_Juice : public ReadyToServeItems, public TutorialTarget {
  public:
    ENGINE_CLONEABLE(Table3_Juice)

    engine::Ref<Table3> table;
    engine::Ref<Table3_ReadyToServeItemHolder> readyToserveItemHolder;

    void onTap() override;
    void onServingAction() override;
    void findId() override;
    void serveOrder() override;
    // Nobody wants it: it stays in its holder.
    void increaseDoubleTapCounter() override;
    void upgradeItem() override;

    bool isInHolder() const;
    engine::GameObject* tutorialTapTarget() override;
};
