#pragma once
// The first kitchen's add-ons. The kitchen's routing tells them apart by kind.
#include "kitchen/AdOns.h"

class Table1_AdOns : public AdOns {
  public:
    ENGINE_CLONEABLE(Table1_AdOns)
};

class Table1_Roti : public Table1_AdOns {
  public:
    ENGINE_CLONEABLE(Table1_Roti)
};

class Table1_Poori : public Table1_AdOns {
  public:
    ENGINE_CLONEABLE(Table1_Poori)
};

class Table1_Salad_Lettuce : public Table1_AdOns {
  public:
    ENGINE_CLONEABLE(Table1_Salad_Lettuce)
};

class Table1_Salad_Tomato : public Table1_AdOns {
  public:
    ENGINE_CLONEABLE(Table1_Salad_Tomato)
};

class Table1_Sauce_Brown : public Table1_AdOns {
  public:
    ENGINE_CLONEABLE(Table1_Sauce_Brown)
};

class Table1_Sauce_Red : public Table1_AdOns {
  public:
    ENGINE_CLONEABLE(Table1_Sauce_Red)
};
