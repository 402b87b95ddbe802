#pragma once
// Relays maker events to the level controller and passes the boosts to every maker.
#include <vector>

#include "platform/Behaviour.h"

class Table;
class Maker;

class MakerManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(MakerManager)

    engine::Ref<Table> table;
    std::vector<engine::Ref<Maker>> makers;

    virtual void upgradeMakers();
    virtual void stopGame();
    virtual void resumeGame();
    // A finished ready item goes to the holders.
    virtual void sendReadyToServeItemOnPosition(engine::GameObject* readytoServeItem);

    void activeInstantMaking();
    void autoServePowerUpisActive();
    void glassFilled();
    void lassiGlassFilled();
};
