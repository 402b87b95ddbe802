#pragma once
// The second kitchen's holders; each answers which ready item it keeps.
#include "kitchen/ReadyToServeItemHolder.h"
#include "stations/table2/Table2_VegiCup.h"

class Table2_ReadyToServeItemHolder : public ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table2_ReadyToServeItemHolder)
};

class Table2_Vegi_CupHolder : public Table2_ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table2_Vegi_CupHolder)
    bool holds(const ReadyToServeItems& item) const override { return dynamic_cast<const Table2_VegiCup*>(&item); }
};
