#pragma once
// The second kitchen's plates and cucumber tray. The octopus plate takes an octopus, then mince (its own
// slot), a cucumber piece from the tray (slot 1) and onion (slot 2); the lobster plate takes a lobster, then
// cooked pasta (slot 1) and white sauce (slot 2). Without mince an octopus plate is no dish at all.
#include <string>
#include <vector>

#include "kitchen/Plate.h"

class Item;
class Table2_PlateManager;
class Table2_Salad_Cucumber;

class Table2_Plate : public Plate {
  public:
    ENGINE_CLONEABLE(Table2_Plate)

    engine::Ref<Table2_PlateManager> plateManager;

    void findId() override;
    void serveOrder() override;
    void increaseDoubleTapCounter() override;
    void placeMainItemInPlate(CookingItem* item) override;
    // Add-ons lie at their own offset from the plate's centre.
    void commonThings(Item* item) override;

  protected:
    // The refresh both plates share: bought or not by the stored count under `unlockKey`.
    void applyPurchase(const std::string& unlockKey, const std::string& plateName);
    // The tap both plates share: the plate prompt goes away while its flag is 1, then the base tap.
    void tapWithPrompt(const std::string& promptFlag);
    // Moves every content that is a `Kind` to the bottom or the top of the plate.
    template <class Kind> void moveContents(bool toTop);
};

class Table2_OctopusPlate : public Table2_Plate {
  public:
    ENGINE_CLONEABLE(Table2_OctopusPlate)

    bool isMincePlaced = false;

    void onTap() override;
    void upgradeItems() override;
    void scalePlate(Item* item) override;
    // A cucumber piece from the tray: it lies on the plate with its plated look and takes no taps.
    void adAdOn1(Item* item) override;
    // A recycled plate is empty again: its mince slot too, or it would never take mince again.
    void doFreePlates() override;
    virtual void adMinceInPlate(Item* mince);
    virtual bool isMincePlacebale() const {
        return isMainItemPlaced && !isMincePlaced && !isLeavingCounter();
    }

    bool takeCookedItem(CookingItem* item, PlateManager& manager) override;
    bool takeAdOn(Item* item, PlateManager& manager) override;
    bool takePieceFromTray(Item* piece, PlateManager& manager) override;
};

class Table2_LobsterPlate : public Table2_Plate {
  public:
    ENGINE_CLONEABLE(Table2_LobsterPlate)

    void onTap() override;
    void upgradeItems() override;
    void scalePlate(Item* item) override;
    // Cooked pasta from its corn stove: it leaves the stove and lies on the plate.
    void adAdOn1(Item* item) override;

    bool takeCookedItem(CookingItem* item, PlateManager& manager) override;
    bool takeAdOn(Item* item, PlateManager& manager) override;
};

// The cucumber tray: cut pieces wait on its places, one per place, until a tap sends them to a plate. It
// is no dish and takes no taps itself. It is in the kitchen only when a level's unlock switched it on by its
// own name: being "unlocked by default" does not count for it.
class Table2_Cucumber_Plate : public Table2_Plate {
  public:
    ENGINE_CLONEABLE(Table2_Cucumber_Plate)

    // One transform per tray place.
    std::vector<engine::Ref<engine::GameObject>> positions;
    // One entry per tray place: true while the place holds no piece.
    std::vector<bool> isfree;
    // The tray's tutorial id was sent.
    bool isCalled = false;

    void DoActiveItems() override;
    void upgradeItems() override;
    void onTap() override {}
    virtual void placeCucumberInPlate(Table2_Salad_Cucumber* cucumber, int placeNumber);
    void freeTray(int placeNumber);

    bool takePieceOnTray(Item* piece, PlateManager& manager) override;
    // A piece waiting on the tray.
    engine::GameObject* tutorialTapTarget() override;
};
