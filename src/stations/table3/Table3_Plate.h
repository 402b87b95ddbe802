#pragma once
// The third kitchen's plates. The kitchen's routing tells them apart by kind.
#include "kitchen/Plate.h"

class Table3_Plate : public Plate {
  public:
    ENGINE_CLONEABLE(Table3_Plate)
};

class Table3_EmpanadaPlate : public Table3_Plate {
  public:
    ENGINE_CLONEABLE(Table3_EmpanadaPlate)
};

class Table3_SoupPlate : public Table3_Plate {
  public:
    ENGINE_CLONEABLE(Table3_SoupPlate)
};
