/*
 * Passes what the buttons ask for on to the table, and passes refreshes back to the buttons. The
 * table is looked up on each call and may be gone: the queries then answer that nobody waits, and
 * a purchase does nothing.
 */
#include "kitchen/candies/CoolCandiesManager.h"

#include "kitchen/Table.h"
#include "kitchen/candies/CoolCandies.h"
#include "kitchen/customers/CustomerManager.h"
#include "platform/Engine.h"

void CoolCandiesManager::giveCandyToCustomers(engine::GameObject* candy) {
    if (Table* t = table.get())
        t->giveCandyToCustomers(candy);
    else
        engine::destroy(candy);
}

int CoolCandiesManager::whichCustomerIsWaiting() {
    Table* t = table.get();
    return t ? t->whichCustomerIsWaiting() : CustomerManager::kNoCustomer;
}

bool CoolCandiesManager::isAnyCustomerWaiting() {
    Table* t = table.get();
    return t && t->isAnyCustomerWaiting();
}

void CoolCandiesManager::giveCupCakeToCustomer(engine::GameObject* cupCake, int waitingCustomerNumber) {
    if (Table* t = table.get())
        t->giveCupCakeToCustomer(cupCake, waitingCustomerNumber);
    else
        engine::destroy(cupCake);
}

void CoolCandiesManager::buyCandies() {
    if (Table* t = table.get()) t->buyCandies();
}

// Runs loadCandies of the buttons, which decides visibility and may hand out the first candies.
void CoolCandiesManager::upgradeCandies() {
    for (auto& c : coolCandies)
        if (CoolCandies* button = c.get()) button->loadCandies();
}

void CoolCandiesManager::updateCandies() {
    for (auto& c : coolCandies)
        if (CoolCandies* button = c.get()) button->updateCandies();
}
