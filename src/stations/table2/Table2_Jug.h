#pragma once
// The second kitchen's juice jug as its level controller sees it. Until the kitchen's drink station is
// built this jug does nothing when asked; the controller calls it all the same, so what the kitchen does
// never depends on whether a file happens to exist.
#include "platform/Behaviour.h"

class Table2_Jug : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(Table2_Jug)

    virtual void upgradeItem() {}
    virtual void jugFillGlass(engine::GameObject* /*glass*/) {}
    virtual void placeJugOnOriginalPlace() {}
};
