#pragma once
// The second kitchen's add-ons. The kitchen's routing tells them apart by kind; the cucumber piece also
// frees its tray place once a plate took it.
#include "kitchen/AdOns.h"

class Table2_AdOns : public AdOns {
  public:
    ENGINE_CLONEABLE(Table2_AdOns)
};

class Table2_Mince : public Table2_AdOns {
  public:
    ENGINE_CLONEABLE(Table2_Mince)
};

class Table2_Salad_Onion : public Table2_AdOns {
  public:
    ENGINE_CLONEABLE(Table2_Salad_Onion)
};

class Table2_Sauce_White : public Table2_AdOns {
  public:
    ENGINE_CLONEABLE(Table2_Sauce_White)
};

// Abstract until the second kitchen's stations give it its tray behaviour.
class Table2_Salad_Cucumber : public Table2_AdOns {
  public:
    virtual void doFreePLate() = 0;
};
