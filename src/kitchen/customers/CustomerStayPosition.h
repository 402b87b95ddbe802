#pragma once
// One standing place at the counter: who stands there and how long the walks to and from it take.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class CustomerManager;
class Customer;

class CustomerStayPosition : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(CustomerStayPosition)

    engine::Ref<CustomerManager> customerManager;
    engine::Ref<Customer> customerHoldingSpace;
    bool isOccupied = false;
    // Seconds of the walk from the entry point to here, and from here to the exit point.
    float timeToReachPosition = 1;
    float timeToOutPosition = 1;

    void take(Customer* customer);
    void release();
};
