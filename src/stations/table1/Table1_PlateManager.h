#pragma once
// The first kitchen's plate manager: its add-on rules add the breads as each plate's third slot.
#include "kitchen/PlateManager.h"

class Table1_PlateManager : public PlateManager {
  public:
    ENGINE_CLONEABLE(Table1_PlateManager)

    // The first Table 1 plate, in order, that has its main item and a free slot for this add-on takes it;
    // with none the copy is destroyed at once (no sound, no penalty).
    void adAdOn(Item* item) override;
};
