#pragma once
// Whoever decides which waiting customer gets a tapped servable: the customer side implements it.
// A match sends the servable off; no match calls its increaseDoubleTapCounter().
#include <string>

#include "platform/Behaviour.h"

class OrderServingScript;

class ServingTarget : public engine::Behaviour {
  public:
    virtual void clickedOnItem(OrderServingScript* clickedItem) = 0;
    // Whether a customer at the counter would take a servable of that product now; nothing changes. A side
    // that cannot tell says no.
    virtual bool wouldTake(const std::string& /*productId*/) const { return false; }
    // Whether anyone at the counter is waiting to be served.
    virtual bool hasCustomerToServe() const { return false; }
};
