#pragma once
// The third kitchen's ready items, as far as the kitchen's routing needs them: their kinds and the
// toppings an ice cream or a pie takes in its holder.
#include "kitchen/ReadyToServeItems.h"

class Item;

// Abstract until the third kitchen's stations give it its topping.
class Table3_Ice_Cream : public ReadyToServeItems {
  public:
    bool isAdOnAdded = false;
    virtual void addAdon(Item* adOn) = 0;
};

// Abstract until the third kitchen's stations give it its three topping slots.
class Table3_Pie : public ReadyToServeItems {
  public:
    virtual bool canAddAdOn1() = 0;
    virtual bool canAddAdOn2() = 0;
    virtual bool canAddAdOn3() = 0;
    virtual void adAdon1(Item* adOn) = 0;
    virtual void adAdon2(Item* adOn) = 0;
    virtual void adAdon3(Item* adOn) = 0;
};

class Table3_Juice : public ReadyToServeItems {
  public:
    ENGINE_CLONEABLE(Table3_Juice)
};
