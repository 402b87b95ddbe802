#pragma once
// The third kitchen's add-ons and toppings. The kitchen's routing tells them apart by kind.
#include "kitchen/AdOns.h"

class Table3_AdOns : public AdOns {
  public:
    ENGINE_CLONEABLE(Table3_AdOns)
};

class Table3_Green_Sauce : public Table3_AdOns {
  public:
    ENGINE_CLONEABLE(Table3_Green_Sauce)
};

class Table3_Red_Sauce : public Table3_AdOns {
  public:
    ENGINE_CLONEABLE(Table3_Red_Sauce)
};

// Toppings of an ice cream in its holder.
class Table3_IceCreamAdon : public Table3_AdOns {
  public:
    ENGINE_CLONEABLE(Table3_IceCreamAdon)
};

// Toppings of a pie in its holder: cream goes into slot 1, mango into 2, strawberry into 3.
class Table3_PieAdon : public Table3_AdOns {
  public:
    ENGINE_CLONEABLE(Table3_PieAdon)
};

class Table3_Cream : public Table3_PieAdon {
  public:
    ENGINE_CLONEABLE(Table3_Cream)
};

class Table3_PieMango : public Table3_PieAdon {
  public:
    ENGINE_CLONEABLE(Table3_PieMango)
};

class Table3_PieStrawberry : public Table3_PieAdon {
  public:
    ENGINE_CLONEABLE(Table3_PieStrawberry)
};
