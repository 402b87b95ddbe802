#pragma once
// The first kitchen's plates: a steak plate (steak; lettuce, brown sauce, roti) and a tikka plate (tikka;
// tomato, red sauce, poori). Breads take a third add-on slot.
#include "kitchen/Plate.h"

class Table1_PlateManager;

class Table1_Plate : public Plate {
  public:
    ENGINE_CLONEABLE(Table1_Plate)

    engine::Ref<Table1_PlateManager> plateManager;
    bool isAdOn3Added = false;

    void findId() override;
    void serveOrder() override;
    void increaseDoubleTapCounter() override;
    void placeMainItemInPlate(CookingItem* item) override;
    // The add-on lies at its own place on the plate rather than all on the centre.
    void commonThings(Item* item) override;

    virtual void adAdOn3(Item* item);
    virtual bool canAdOn3Added() const { return isMainItemPlaced && !isAdOn3Added && !isLeavingCounter(); }

  protected:
    // The refresh both plates share: bought or not by the stored count under `unlockKey`.
    void applyPurchase(const std::string& unlockKey, const std::string& plateName);
    // The tap both plates share: the plate prompt goes away while its flag is 1, then the base tap.
    void tapWithPrompt(const std::string& promptFlag);
    // Moves the first content that is a `Kind` to the bottom or the top of the plate.
    template <class Kind> void moveContent(bool toTop);
};

class Table1_SteakPlate : public Table1_Plate {
  public:
    ENGINE_CLONEABLE(Table1_SteakPlate)
    bool takeCookedItem(CookingItem* item, PlateManager& manager) override;
    bool takeAdOn(Item* item, PlateManager& manager) override;

    void onTap() override;
    void upgradeItems() override;
    void scalePlate(Item* item) override;
    void doFreePlates() override;
};

class Table1_TikkaPlate : public Table1_Plate {
  public:
    ENGINE_CLONEABLE(Table1_TikkaPlate)
    bool takeCookedItem(CookingItem* item, PlateManager& manager) override;
    bool takeAdOn(Item* item, PlateManager& manager) override;

    void onTap() override;
    void upgradeItems() override;
    void scalePlate(Item* item) override;
    void doFreePlates() override;
};
