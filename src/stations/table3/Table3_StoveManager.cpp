#include "stations/table3/Table3_StoveManager.h"

#include "kitchen/KitchenSound.h"
#include "platform/Engine.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_Stove.h"

// Stoves in order, the first that takes the item decides: a free fryer for an empanada, an empty soup
// stove for a mixture, a soup ready for an add-in for a corn, tomato or chicken. Nothing goes to a fish
// fryer.
void Table3_StoveManager::placeItemOnStove(CookingItem* item) {
    if (!item) return;
    for (auto& ref : stoves) {
        Stove* stove = ref.get();
        if (!stove || stove->isLocked || !stove->cooks(*item)) continue;
        if (auto* soupStove = dynamic_cast<Table3_SoupStove*>(stove);
            soupStove && soupStove->canAdOnAdded()) {
            playKitchenSound(&SoundManager::itemTapSound);
            soupStove->addAdonInSoup(item);
            return;
        }
        if (!stove->isFree) continue;
        playKitchenSound(&SoundManager::itemTapSound);
        stove->getItem(item);
        return;
    }
    if (!dynamic_cast<Table3_Chicken*>(item)) engine::destroy(item->gameObject());
}
