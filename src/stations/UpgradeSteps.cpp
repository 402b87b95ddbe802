/*
 * Turns stored upgrade steps into item looks and holder locks.
 */
#include "stations/UpgradeSteps.h"

#include "kitchen/ReadyToServeItemHolder.h"

#include "kitchen/Item.h"
#include "kitchen/KitchenVisuals.h"

#include <algorithm>

#include "platform/PreferenceStore.h"

int storedUpgradeStep(const std::string& key) {
    return engine::prefs().getInt(key, 0);
}

const std::string& lookAtLevel(const std::vector<std::string>& looks, int level) {
    // The function returns a reference, so the empty result must outlive the call.
    static const std::string none;
    if (looks.empty()) return none;
    // With two looks, step 2 gives entry 1 and step -1 gives entry 0.
    return looks[std::clamp(level, 0, int(looks.size()) - 1)];
}

void applyStoredUpgrade(Item& item, const std::string& key, int price, const std::string& name) {
    item.upgradeNumber = storedUpgradeStep(key);
    setSpriteNative(item.gameObject(), lookAtLevel(item.itemUpgradeRaw, item.upgradeNumber));
    item.itemInPlateImage = lookAtLevel(item.itemUpgradeInPlate, item.upgradeNumber);
    item.priceOfItem = price;
    item.nameOfItem = name;
}

bool holderIsBought(ReadyToServeItemHolder& holder, const std::string& makerKey) {
    // A bought holder is left as it is: this neither clears isLocked nor activates the object, so
    // that stays with the caller.
    if (storedUpgradeStep(makerKey) >= holder.unlockNumber) return true;
    holder.isLocked = true;
    holder.gameObject()->setActive(false);
    return false;
}
