#pragma once
// Whoever decides which waiting customer gets a tapped servable: the customer side implements it.
// A match sends the servable off; no match calls its increaseDoubleTapCounter().
#include "platform/Behaviour.h"

class OrderServingScript;

class ServingTarget : public engine::Behaviour {
  public:
    virtual void clickedOnItem(OrderServingScript* clickedItem) = 0;
};
