#pragma once
// The first kitchen's plate manager; its plates carry their own add-on rules (the breads as a third slot).
#include "kitchen/PlateManager.h"

class Table1_PlateManager : public PlateManager {
  public:
    ENGINE_CLONEABLE(Table1_PlateManager)
};
