#pragma once
// Lays out the counter of a kitchen scene: four standing places, the pool of eight characters with their
// order bubbles, patience bars, target icons and texts, and wires them to the scene's CustomerManager
// (and that to the Table). The kitchen scene builder calls it once, before the HUD is built on top.
//
//   auto* manager = hub->addComponent<Table1_CustomerManager>();
//   CustomerCounter counter = buildCustomerCounter(*root, *manager, table);   // sets table->customerManager
#include <vector>

#include "platform/GameObject.h"

class Table;
class Customer;
class CustomerManager;
class CustomerStayPosition;

struct CustomerCounter {
    engine::GameObject* root = nullptr;
    std::vector<CustomerStayPosition*> places;
    std::vector<Customer*> customers;
};

CustomerCounter buildCustomerCounter(engine::GameObject& parent, CustomerManager& manager, Table* table);
