#pragma once
// The first kitchen's plates. The kitchen's routing tells them apart by kind.
#include "kitchen/Plate.h"

class Table1_Plate : public Plate {
  public:
    ENGINE_CLONEABLE(Table1_Plate)
};

class Table1_SteakPlate : public Table1_Plate {
  public:
    ENGINE_CLONEABLE(Table1_SteakPlate)
};

class Table1_TikkaPlate : public Table1_Plate {
  public:
    ENGINE_CLONEABLE(Table1_TikkaPlate)
};
