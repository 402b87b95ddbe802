#pragma once
// The second kitchen's stoves; each answers which raw item it cooks.
#include "kitchen/Stove.h"
#include "stations/table2/Table2_CookingItem.h"

class Table2_Stove : public Stove {
  public:
    ENGINE_CLONEABLE(Table2_Stove)
};

class Table2_OctopusStove : public Table2_Stove {
  public:
    ENGINE_CLONEABLE(Table2_OctopusStove)
    bool cooks(const CookingItem& item) const override { return dynamic_cast<const Table2_Octopus*>(&item); }
};

class Table2_LobsterStove : public Table2_Stove {
  public:
    ENGINE_CLONEABLE(Table2_LobsterStove)
    bool cooks(const CookingItem& item) const override { return dynamic_cast<const Table2_Lobster*>(&item); }
};

class Table2_CornStove : public Table2_Stove {
  public:
    ENGINE_CLONEABLE(Table2_CornStove)
    bool cooks(const CookingItem& item) const override { return dynamic_cast<const Table2_Pasta*>(&item); }
};
