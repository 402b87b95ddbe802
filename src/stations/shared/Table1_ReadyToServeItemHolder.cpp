/*
 * Ties cakes and drink glasses to the holders they rest in. Placing an item first stores the
 * holder in it and then runs the shared placing code, so the item already knows its holder by
 * then. Glass holders ask their subclass for the glass and the upgrade key, which lets one set of
 * methods serve juice and lassi alike. Refill requests go on to the holder manager and are dropped
 * when none is set.
 */
#include "stations/shared/Table1_ReadyToServeItemHolder.h"

#include "kitchen/TutorialPrompts.h"
#include "state/GameConstants.h"
#include "stations/UpgradeSteps.h"
#include "stations/shared/Table1_Cake.h"
#include "stations/shared/Table1_Glass.h"
#include "stations/shared/Table1_ReadyToServeItemHolderManager.h"

void Table1_ReadyToServeItemHolder::fillGlass(Table1_Glass* glass) {
    if (auto* manager = readyToServeItemHolderManager.get()) manager->fillGlass(glass);
}

engine::GameObject* Table1_ReadyToServeItemHolder::restingPlace() const {
    if (positionOfItem.size() > 1 && positionOfItem[1]) return positionOfItem[1].get();
    return gameObject();
}

// ---- cake holder ----

bool Tabl1_CakeHolder::holds(const ReadyToServeItems& item) const {
    return dynamic_cast<const Table1_Cake*>(&item) != nullptr;
}

void Tabl1_CakeHolder::placeItemOnPosition(ReadyToServeItems* item) {
    if (auto* cake = dynamic_cast<Table1_Cake*>(item)) cake->readyToserveItemHolder = this;
    ReadyToServeItemHolder::placeItemOnPosition(item);
    sendTutorialPrompt("T1_C1_Click");
}

void Tabl1_CakeHolder::upgradeHolders() {
    if (holderIsBought(*this, GameConstants::upgradeTable1CakeMaker)) ReadyToServeItemHolder::upgradeHolders();
}

// ---- glass holders ----

void Table1_GlassHolder::placeItemOnPosition(ReadyToServeItems* item) {
    if (auto* glass = dynamic_cast<Table1_Glass*>(item)) glass->readyToserveItemHolder = this;
    ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table1_GlassHolder::autoServePowerUpisActive() {
    if (Table1_Glass* glass = heldGlass()) glass->autoServePowerUpisActive();
    ReadyToServeItemHolder::autoServePowerUpisActive();
}

void Table1_GlassHolder::serveItemInHolders() {
    Table1_Glass* glass = heldGlass();
    if (isAutoServeOn && glass && glass->isFilled && glass->gameObject()->activeInHierarchy()) glass->serveOrderAuto();
    // The shared pass is skipped while the holder's item is the glass itself, because the line
    // above has already decided about it. It is skipped as well when there is neither item nor
    // glass.
    if (itemInHolder.get() != glass) ReadyToServeItemHolder::serveItemInHolders();
}

void Table1_GlassHolder::upgradeHolders() {
    // The stored step is compared with the holder's own number: at step 1 a holder numbered 2
    // stays locked and hidden, and its glass is not upgraded; at step 2 it appears.
    if (storedUpgradeStep(upgradeKey()) < unlockNumber) {
        isLocked = true;
        gameObject()->setActive(false);
        return;
    }
    gameObject()->setActive(true);
    if (Table1_Glass* glass = heldGlass()) glass->upgradeItem();
    ReadyToServeItemHolder::upgradeHolders();
}

Table1_Glass* Table1_SoupHolder::heldGlass() const {
    return glass.get();
}

const std::string& Table1_SoupHolder::upgradeKey() const {
    return GameConstants::upgradeTable1JuicerMachine;
}

Table1_Glass* Table1_LassiHolder::heldGlass() const {
    return glass.get();
}

const std::string& Table1_LassiHolder::upgradeKey() const {
    return GameConstants::upgradeTable1CakeMaker;
}
