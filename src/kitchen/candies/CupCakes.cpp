/*
 * Spends one cup-cake per tap on a single customer. The customer is picked first and remembered by
 * number, then the stock is lowered and the label redrawn, and last the flying picture goes to the
 * manager together with that number.
 */
#include "kitchen/candies/CupCakes.h"

#include "kitchen/candies/CoolCandiesManager.h"
#include "kitchen/customers/CustomerManager.h"
#include "platform/PreferenceStore.h"
#include "services/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

void CupCakes::loadCandies() {
    gameObject()->setActive(engine::prefs().getInt(GameConstants::levelNumber, 0) > shownAfterLevel);
    showStock(engine::service<GameEconomy>().SET_GET_TOTAL_CUPCAKE_OF_GAME());
}

void CupCakes::onTap() {
    CoolCandiesManager* manager = coolCandiesManager.get();
    GameEconomy& econ = engine::service<GameEconomy>();
    if (!manager) return;
    if (SoundManager* sound = SoundManager::_instance) sound->buttonSound();
    waitingCustomerNumber = manager->whichCustomerIsWaiting();
    isCustomerWaiting = waitingCustomerNumber != CustomerManager::kNoCustomer;
    // Nothing is spent unless both a customer and a cup-cake are there.
    if (!isCustomerWaiting || econ.SET_GET_TOTAL_CUPCAKE_OF_GAME() <= 0) return;
    econ.SUBTRACT_TOTAL_CUPCAKE_OF_GAME(1);
    showStock(econ.SET_GET_TOTAL_CUPCAKE_OF_GAME());
    manager->giveCupCakeToCustomer(makeFlyingCopy(), waitingCustomerNumber);
}
