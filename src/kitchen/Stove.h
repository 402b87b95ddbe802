#pragma once
// A stove, fryer or soup pot: takes a raw copy, cooks it for the kitchen's cooking time and then, unless
// the level or a boost prevents it, lets it burn after the burning time.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "kitchen/tutorial/TutorialTarget.h"

class CookingItem;
class StoveManager;

class Stove : public engine::Behaviour, public TutorialTarget {
  public:
    ENGINE_CLONEABLE(Stove)

    engine::Ref<engine::GameObject> itemOnStove;
    // The circular timer over the stove: child 0 is the filling ring, child 1 a further layer.
    engine::Ref<engine::GameObject> timer;
    engine::Ref<engine::GameObject> lockOfStove;
    // [0] cooking steam, [1] burning smoke, [2] the burnt warning mark.
    std::vector<engine::Ref<engine::GameObject>> smoke;
    engine::Ref<engine::GameObject> unlockParticles;
    engine::Ref<engine::GameObject> positionOfItem;
    // Timer looks: [0] while cooking, [1] while burning.
    std::vector<std::string> counterImages, counterChildImages;
    bool isLocked = true;
    bool byDefaultUnlock = false;
    bool hasDoneCook = false;
    bool isFree = true;
    bool noBurnMode = false;
    bool isInstantCook = false;
    bool isTutorialLevel = false;
    int unlockedNumber = 0;
    float timeOfStoveForCook = 0;
    float timeOfStoveForBurn = 0;
    float scaleOfItem = 1;

    // Each kind of stove answers for itself which raw items it cooks, by the item or by its product id (the
    // level bot asks that way).
    virtual bool cooks(const CookingItem& /*item*/) const { return false; }
    virtual bool cooksProduct(const std::string& /*product*/) const { return false; }
    // The cooked food on it, ready to go to a plate.
    engine::GameObject* tutorialTapTarget() override;
    virtual void getItem(CookingItem* /*item*/) {}
    virtual void disableSmoke();
    virtual void setTimes() {}
    virtual void upgradeItems() {}
    virtual void stopGame();
    virtual void resumeGame();
    virtual void playTutorial() {}
    virtual void DoActiveItems();
    virtual void foodBurnt();
    virtual void doFreeStoves();

    // The cooking and burning cycle every concrete getItem runs after playing its own cooking sound:
    // times from setTimes(), the item on the stove, steam, the cooked layer fading in, then the burn
    // countdown unless the level is a tutorial or the no-burn boost is on. Burns go to `stoveManager`.
    void runCookingCycle(CookingItem* item, StoveManager* stoveManager);

    engine::GameObject* timerRing() const;

  protected:
    // Stoves whose timer has more layers give them the look of the phase here (0 cooking, 1 burning).
    virtual void onTimerLook(int /*phase*/) {}
    // First thing when the item on the stove is done, before the tutorial and the burn countdown.
    virtual void onCooked(CookingItem* /*item*/) {}

  private:
    void setTimerLook(int phase);
    void startCooking(CookingItem* item, StoveManager* stoveManager);
    void cooked(CookingItem* item, StoveManager* stoveManager);
    void burnt(CookingItem* item, StoveManager* stoveManager);
    std::vector<engine::GameObject*> cycleTargets() const;
};
