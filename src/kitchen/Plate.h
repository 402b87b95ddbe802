#pragma once
// A plate: one cooked main item and up to two add-ons (Table 1: three); it stands for the dish its contents
// make and pays the sum of their prices.
#include <string>

#include "kitchen/OrderServingScript.h"
#include "kitchen/tutorial/TutorialTarget.h"

class Item;
class CookingItem;
class PlateManager;

class Plate : public OrderServingScript, public TutorialTarget {
  public:
    ENGINE_CLONEABLE(Plate)

    // Auto serve offers a plate this long after its last addition.
    static constexpr double kAutoServeDelaySeconds = 0.5;

    engine::Ref<engine::GameObject> originalPosition;
    engine::Ref<engine::GameObject> positionOfItems;
    // Holds the plate's contents.
    engine::Ref<engine::GameObject> parentOfItems;
    std::string nameOfItem;
    bool isAdOn1Added = false;
    bool isAdOn2Added = false;
    bool isMainItemPlaced = false;
    bool isLocked = false;
    bool isUpgraded = false;
    int unlockedNumber = 0;

    void onServingAction() override { doFreePlates(); }
    void autoServePowerUpisActive() override { isAutoServeOn = true; }

    virtual void upgradeItems() {}
    // Each kind of plate answers for itself whether it takes what the plate manager offers and, when it
    // does, places it (sending the placement's tutorial prompt through `manager` first).
    virtual bool takeCookedItem(CookingItem* /*item*/, PlateManager& /*manager*/) { return false; }
    virtual bool takeAdOn(Item* /*item*/, PlateManager& /*manager*/) { return false; }
    // For add-ons cut into pieces first: a fresh piece onto a tray, and a piece from a tray onto a plate.
    virtual bool takePieceOnTray(Item* /*piece*/, PlateManager& /*manager*/) { return false; }
    virtual bool takePieceFromTray(Item* /*piece*/, PlateManager& /*manager*/) { return false; }
    // Unlocked and still without its main item.
    bool takesMainItem() const { return !isMainItemPlaced && !isLocked; }
    // A plate with its dish on it, still on the counter.
    engine::GameObject* tutorialTapTarget() override {
        return isMainItemPlaced && !isLocked && !isLeavingCounter() ? gameObject() : nullptr;
    }
    virtual void placeMainItemInPlate(CookingItem* /*item*/) {}
    virtual void scalePlate(Item* item);
    virtual bool canAdOn1Added() const { return isMainItemPlaced && !isAdOn1Added && !isLeavingCounter(); }
    virtual bool canAdOn2Added() const { return isMainItemPlaced && !isAdOn2Added && !isLeavingCounter(); }
    // On its way to a customer or to the bin: nothing more goes onto it.
    bool isLeavingCounter() const { return isSentToCustomer || isBinned; }
    virtual void adAdOn1(Item* item);
    virtual void adAdOn2(Item* item);
    virtual void commonThings(Item* item);
    virtual void doFreePlates();
    // Schedules an automatic offer when auto serve is on (a newer schedule replaces an older one).
    virtual void serveAutoITem();
    virtual engine::Routine servePlateAuto();

    void serveReadyItems() { serveAutoITem(); }

  protected:
    // What every kitchen's placeMainItemInPlate does: the item leaves its stove and lies on the plate with
    // its plated look, then the plate bounces and recomputes its id and price.
    void putMainItemOnPlate(CookingItem* item);
    // A cooked item leaves its stove and lies among the plate's contents with its plated look, taking no
    // taps; the main item and a cooked add-on (Table 2's pasta) arrive this way.
    void layCookedItemOnPlate(CookingItem* item);
    // What every kitchen's serveOrder does: offer the plate, but only once its main item is on it.
    void offerPlate(PlateManager& plateManager);
    // What every kitchen's increaseDoubleTapCounter does: a second unmatched offer inside the window sends
    // the plate to the bin and reports the throw-away.
    void throwAwayOnQuickSecondOffer(PlateManager& plateManager);
};
