#pragma once
// The first kitchen's holder manager: cakes go to cake holders like every ready item; the glasses stay in
// their holders and this manager queues their refills, one glass after another per pitcher.
#include "kitchen/ReadyToServeItemHolderManager.h"

class Table1;
class Table1_Glass;
class Table1_GlassHolder;

class Table1_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
  public:
    ENGINE_CLONEABLE(Table1_ReadyToServeItemHolderManager)

    engine::Ref<Table1> table;

    // The jug finished a glass: it moves on to the next unlocked empty juice glass, or goes back home.
    void glassFilled() override;
    // The same for the lassi pot and the lassi glasses.
    void lassiGlassFilled() override;
    void fillGlass(Table1_Glass* glass);

  private:
    template <class HolderKind> Table1_Glass* nextGlassToFill() const;
};
