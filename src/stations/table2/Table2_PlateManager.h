#pragma once
// The second kitchen's plate manager; its plates carry their own rules (the mince slot, the pasta, the
// cucumber pieces from the tray).
#include "kitchen/PlateManager.h"

class Table2_PlateManager : public PlateManager {
  public:
    ENGINE_CLONEABLE(Table2_PlateManager)
};
