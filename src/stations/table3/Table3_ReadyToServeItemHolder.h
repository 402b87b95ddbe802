#pragma once
// The third kitchen's holders, as far as the kitchen's routing needs them: what each keeps, the toppings
// their items take where they wait, and the chicken holder's places.
#include "kitchen/ReadyToServeItemHolder.h"

class Table3_Chicken;

class Table3_ReadyToServeItemHolder : public ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table3_ReadyToServeItemHolder)
};

class Table3_Ice_Cream_CupHolder : public Table3_ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table3_Ice_Cream_CupHolder)
    bool holds(const ReadyToServeItems& item) const override;
    bool takeTopping(Item* topping) override;
};

class Table3_JuiceHolder : public Table3_ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table3_JuiceHolder)
    bool holds(const ReadyToServeItems& item) const override;
};

class Table3_PieHolder : public Table3_ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table3_PieHolder)
    bool holds(const ReadyToServeItems& item) const override;
    // Cream goes into slot 1, mango into 2, strawberry into 3.
    bool takeTopping(Item* topping) override;
};

// Abstract until the third kitchen's stations give it its places.
class Table3_ChickenHolder : public Table3_ReadyToServeItemHolder {
  public:
    using ReadyToServeItemHolder::placeItemOnPosition;
    virtual bool isAnyPositionFree() = 0;
    virtual int getFreePosition() = 0;
    virtual void placeItemOnPosition(Table3_Chicken* item, int positionNumber) = 0;

    // Takes steamed chickens only, into its first free place.
    bool takeReadyItem(engine::GameObject* readyToServeItem) override;
};
