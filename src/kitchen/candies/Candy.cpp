/*
 * Spends one candy per tap on the waiting customers, or leads to the purchase when the stock is
 * empty. Loading settles whether the button shows and hands out the first gift; the stock itself
 * lives in the economy service, from which the label is read again after a change.
 */
#include "kitchen/candies/Candy.h"

#include "kitchen/candies/CoolCandiesManager.h"
#include "platform/PreferenceStore.h"
#include "services/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

void Candy::loadCandies() {
    const bool shown = engine::prefs().getInt(GameConstants::levelNumber, 0) > shownAfterLevel;
    gameObject()->setActive(shown);
    // The first candies come with the button, so a player meets them with something to try.
    if (shown && engine::prefs().getInt(GameConstants::isCandiesGivenByDefault, 0) == 0) {
        // Lives to the end of the block, so the flag and the gift are both written while it is
        // open.
        engine::StoreTransaction gift;
        engine::prefs().setInt(GameConstants::isCandiesGivenByDefault, 1);
        engine::service<GameEconomy>().SET_GET_TOTAL_CANDIES_OF_GAME(firstGift);
    }
    updateCandies();
}

void Candy::updateCandies() {
    showStock(engine::service<GameEconomy>().SET_GET_TOTAL_CANDIES_OF_GAME());
}

void Candy::onTap() {
    CoolCandiesManager* manager = coolCandiesManager.get();
    GameEconomy& econ = engine::service<GameEconomy>();
    if (!manager) return;
    if (SoundManager* sound = SoundManager::_instance) sound->buttonSound();
    if (econ.SET_GET_TOTAL_CANDIES_OF_GAME() <= 0) {
        manager->buyCandies();
        return;
    }
    isCustomerWaiting = manager->isAnyCustomerWaiting();
    // With nobody waiting the tap ends before a candy is spent.
    if (!isCustomerWaiting) return;
    econ.SUBTRACT_TOTAL_CANDIES_OF_GAME(1);
    updateCandies();
    manager->giveCandyToCustomers(makeFlyingCopy());
}
