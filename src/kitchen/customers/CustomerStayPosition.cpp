/*
 * Marks a place taken or free, changing isOccupied and customerHoldingSpace together so they
 * agree.
 */
#include "kitchen/customers/CustomerStayPosition.h"

#include "kitchen/customers/Customer.h"

void CustomerStayPosition::take(Customer* customer) {
    isOccupied = true;
    customerHoldingSpace = customer;
}

void CustomerStayPosition::release() {
    isOccupied = false;
    customerHoldingSpace = nullptr;
}
