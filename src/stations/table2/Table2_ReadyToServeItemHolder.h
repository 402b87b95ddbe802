#pragma once
// The second kitchen's holders: cup holders keep one vegetable cup until it is served; juice holders keep
// their glass for good and ask for it to be refilled.
#include "kitchen/ReadyToServeItemHolder.h"
#include "stations/shared/Table1_ReadyToServeItemHolder.h"

class Table2_ReadyToServeItemHolderManager;

class Table2_ReadyToServeItemHolder : public ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table2_ReadyToServeItemHolder)

    engine::Ref<Table2_ReadyToServeItemHolderManager> readyToServeItemHolderManager;
};

class Table2_Vegi_CupHolder : public Table2_ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table2_Vegi_CupHolder)

    bool holds(const ReadyToServeItems& item) const override;
    void placeItemOnPosition(ReadyToServeItems* item) override;
    void upgradeHolders() override;
};

// A juice glass holder: the first kitchen's juice holder, shown once the jug's step reaches it, whose glass
// is refilled through this kitchen's holder manager.
class Table2_JuiceHolder : public Table1_SoupHolder {
  public:
    ENGINE_CLONEABLE(Table2_JuiceHolder)

    engine::Ref<Table2_ReadyToServeItemHolderManager> table2HolderManager;

    void fillGlass(Table1_Glass* glass) override;

  protected:
    const std::string& upgradeKey() const override;
};
