#pragma once
// The third kitchen's plates; each answers what it takes.
#include "kitchen/Plate.h"

class Table3_Plate : public Plate {
  public:
    ENGINE_CLONEABLE(Table3_Plate)
};

class Table3_EmpanadaPlate : public Table3_Plate {
  public:
    ENGINE_CLONEABLE(Table3_EmpanadaPlate)

    // Empanadas are laid out by the plate manager, which knows the kitchen's several empanada plates.
    bool takeCookedItem(CookingItem* item, PlateManager& manager) override;
    bool takeAdOn(Item* item, PlateManager& manager) override;
};

class Table3_SoupPlate : public Table3_Plate {
  public:
    ENGINE_CLONEABLE(Table3_SoupPlate)

    bool takeCookedItem(CookingItem* item, PlateManager& manager) override;
};
