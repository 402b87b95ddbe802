#pragma once
// The second kitchen's holder manager: cups go to cup holders like every ready item; the juice glasses stay
// in their holders and this manager queues their refills, one glass after another.
#include "kitchen/ReadyToServeItemHolderManager.h"

class Table2;
class Table2_Juice;

class Table2_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
  public:
    ENGINE_CLONEABLE(Table2_ReadyToServeItemHolderManager)

    engine::Ref<Table2> table;

    // The jug finished a glass: it moves on to the next unlocked empty juice glass, or goes back home.
    void glassFilled() override;
    void fillGlass(Table2_Juice* glass);
};
