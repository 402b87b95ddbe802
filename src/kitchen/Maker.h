#pragma once
// A maker (cake maker, pitcher, juicer, cup maker, ice cream and pie makers, steamer): on tap it works for
// its making time and hands the ready items it made to the holders.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class MakerManager;
class ReadyToServeItems;

class Maker : public engine::Behaviour, public engine::TapHandler {
  public:
    ENGINE_CLONEABLE(Maker)

    engine::Ref<MakerManager> makerManager;
    // The template of what it makes.
    engine::Ref<ReadyToServeItems> readyToServeItem;
    engine::Ref<engine::GameObject> timer;
    engine::Ref<engine::GameObject> unlockParticles;
    std::vector<std::string> upgradeImage;
    bool isWorking = false;
    bool isClickable = true;
    bool isLocked = false;
    bool instantMaking = false;
    bool byDefaultUnlock = false;
    int copiesToMake = 1;
    int unlockNumber = 0;
    int timeToMake = 0;

    void onTap() override {}
    virtual void startMaker() {}
    virtual void autoServePowerUpisActive();
    virtual void upgradeItem() {}
    virtual void stopGame() {}
    virtual void resumeGame() {}
    virtual void DoActiveItems();

    // The tap of every concrete maker: when clickable and idle, the tap sound and startMaker().
    void followMakerTapContract();
    // The making cycle every concrete startMaker runs: nothing while working; otherwise the prompt goes away,
    // the making takes `instantSeconds` under the instant boost or `makingSeconds` otherwise, the timer ring
    // fills meanwhile, and at the end copiesToMake copies of the template go to the holders.
    void runMakingCycle(int makingSeconds, int instantSeconds);

    engine::GameObject* timerRing() const;

  private:
    void finishMaking();
};
