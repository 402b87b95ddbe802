#pragma once
// The first kitchen's cake: the cake maker's template; its copies wait in cake holders until served.
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/tutorial/TutorialTarget.h"

class Table;
class ReadyToServeItemHolder;

class Table1_Cake : public ReadyToServeItems, public TutorialTarget {
  public:
    ENGINE_CLONEABLE(Table1_Cake)

    // The level controller it is served through and the holder it waits in (any kitchen's).
    engine::Ref<Table> table;
    engine::Ref<ReadyToServeItemHolder> readyToserveItemHolder;

    void onTap() override;
    void onServingAction() override;
    void findId() override;
    void serveOrder() override;
    void upgradeItem() override;

    // Settled in its holder (not still flying there).
    bool isInHolder() const;
    // A cake waiting in its holder.
    engine::GameObject* tutorialTapTarget() override;
};
