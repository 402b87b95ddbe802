#pragma once
// The second kitchen's stoves. The kitchen's routing tells them apart by kind.
#include "kitchen/Stove.h"

class Table2_Stove : public Stove {
  public:
    ENGINE_CLONEABLE(Table2_Stove)
};

class Table2_OctopusStove : public Table2_Stove {
  public:
    ENGINE_CLONEABLE(Table2_OctopusStove)
};

class Table2_LobsterStove : public Table2_Stove {
  public:
    ENGINE_CLONEABLE(Table2_LobsterStove)
};

class Table2_CornStove : public Table2_Stove {
  public:
    ENGINE_CLONEABLE(Table2_CornStove)
};
