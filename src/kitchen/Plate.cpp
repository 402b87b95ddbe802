/*
 * Builds a dish on a plate, offers it and clears the plate for the next one. The main item and the
 * add-ons end in scalePlate, which adds name and price, calls findId and schedules the automatic
 * offer. doFreePlates resets that state and hides the plate until a short tween brings it back.
 */
#include "kitchen/Plate.h"

#include "kitchen/CookingItem.h"
#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/PlateManager.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Tween.h"
#include "state/GameEconomy.h"

void Plate::scalePlate(Item* item) {
    playKitchenSound(&SoundManager::placePlateSound);
    orderNames.push_back(item->nameOfItem);
    squashOnAddition(parentOfItems.get());
    priceOfServingItem += item->priceOfItem;
    // Runs after the name and price are added, so the id can be worked out from the dish as it now
    // stands.
    findId();
    serveAutoITem();
}

void Plate::adAdOn1(Item* item) {
    isAdOn1Added = true;
    commonThings(item);
}

void Plate::adAdOn2(Item* item) {
    isAdOn2Added = true;
    commonThings(item);
}

void Plate::commonThings(Item* item) {
    playKitchenSound(&SoundManager::itemTapSound);
    engine::GameObject* object = item->gameObject();
    if (auto* contents = parentOfItems.get()) object->setParent(contents, true);
    moveToPlace(object, positionOfItems.get());
    object->localScale = engine::Vec3::one(1);
    scalePlate(item);
}

void Plate::putMainItemOnPlate(CookingItem* item) {
    playKitchenSound(&SoundManager::itemTapSound);
    // A main item adds two names, the plate's own here and the item's in scalePlate, whereas an
    // add-on adds only one.
    orderNames.push_back(nameOfItem);
    // Must be set before scalePlate, whose automatic offer is refused while no main item is
    // placed.
    isMainItemPlaced = true;
    layCookedItemOnPlate(item);
    if (parentOfItems) item->gameObject()->setSiblingIndex(1);
    scalePlate(item);
}

void Plate::layCookedItemOnPlate(CookingItem* item) {
    item->doFreeStove();
    engine::GameObject* object = item->gameObject();
    engine::GameObject* layer = item->cookedLayer();
    moveToPlace(object, positionOfItems.get());
    if (auto* image = imageOf(object)) image->tapTarget = false;
    // The plated look must not catch taps either, or a tap on the plate would reach the item instead.
    if (auto* image = imageOf(layer)) image->tapTarget = false;
    setSpriteNative(layer, item->itemInPlateImage);
    if (auto* contents = parentOfItems.get()) object->setParent(contents, true);
    // Set after the change of parent, so the scale of 1 is relative to the plate's contents.
    object->localScale = engine::Vec3::one(1);
    setFlames(object, false);
}

void Plate::offerPlate(PlateManager& plateManager) {
    if (isMainItemPlaced) plateManager.clickedOnPlate(this);
}

void Plate::throwAwayOnQuickSecondOffer(PlateManager& plateManager) {
    if (!countUnmatchedOffer()) {
        refuseTap(gameObject()); // nobody waits for this dish; a second quick tap bins it
        return;
    }
    // Marks the plate as binned before it is handed over, so isLeavingCounter already refuses
    // add-ons on the way.
    prepareForBin();
    plateManager.trashItem(gameObject());
    plateManager.itemIsInBin(GameEconomy::binStatusNumber);
}

void Plate::doFreePlates() {
    idOfProduct.clear();
    orderNames.clear();
    isAdOn1Added = false;
    isAdOn2Added = false;
    isMainItemPlaced = false;
    // Both routines are stopped so that nothing timed for the old dish can act on the next one.
    stopDoubleTapWindow();
    if (autoServeRoutine) stopRoutine(autoServeRoutine);
    autoServeRoutine = 0;
    priceOfServingItem = 0;
    doubleTap = 0;
    engine::GameObject* self = gameObject();
    self->setActive(false);
    moveToPlace(self, originalPosition.get());
    isSentToCustomer = false;
    isBinned = false;
    if (auto* contents = parentOfItems.get())
        for (const auto& child : contents->children())
            engine::destroy(child.get());
    engine::Ref<Plate> plate(this);
    // The tween also serves as the delay: the plate stays hidden for 0.3 seconds, then returns at
    // scale 1 and catches taps again, which prepareForBin had switched off.
    engine::tween::scaleTo(self, 1, 0.3f).onComplete([plate] {
        if (!plate) return;
        plate->gameObject()->setActive(true);
        if (auto* image = imageOf(plate->gameObject())) image->tapTarget = true;
    });
}

void Plate::serveAutoITem() {
    if (!isAutoServeOn || !isMainItemPlaced || !gameObject()->activeInHierarchy()) return;
    // Each addition starts the wait afresh: with a main item at 0 and an add-on at 0.3 seconds,
    // the offer comes at 0.8 instead of 0.5.
    if (autoServeRoutine) stopRoutine(autoServeRoutine);
    autoServeRoutine = startRoutine(servePlateAuto());
}

engine::Routine Plate::servePlateAuto() {
    co_await engine::wait(kAutoServeDelaySeconds);
    // Cleared before serving, so if the serving leads to doFreePlates, that call does not try to
    // stop the routine it is running in.
    autoServeRoutine = 0;
    serveOrder();
}
