#pragma once
// The first kitchen's stoves. The kitchen's routing tells them apart by kind.
#include "kitchen/Stove.h"

class Table1_Stove : public Stove {
  public:
    ENGINE_CLONEABLE(Table1_Stove)
};

class Table1_SteakStove : public Table1_Stove {
  public:
    ENGINE_CLONEABLE(Table1_SteakStove)
};

class Table1_TikkaStove : public Table1_Stove {
  public:
    ENGINE_CLONEABLE(Table1_TikkaStove)
};
