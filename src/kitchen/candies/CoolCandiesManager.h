#pragma once
// The kitchen's cup-cake and candy buttons and the one place they reach the level controller through.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class Table;
class CoolCandies;

class CoolCandiesManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(CoolCandiesManager)

    engine::Ref<Table> table;
    std::vector<engine::Ref<CoolCandies>> coolCandies;

    void giveCandyToCustomers(engine::GameObject* candy);
    // The waiting customer with the least patience left; CustomerManager::kNoCustomer for none.
    int whichCustomerIsWaiting();
    bool isAnyCustomerWaiting();
    void giveCupCakeToCustomer(engine::GameObject* cupCake, int waitingCustomerNumber);
    void buyCandies();
    // Called when the kitchen is prepared for a run.
    void upgradeCandies();
    void updateCandies();
};
