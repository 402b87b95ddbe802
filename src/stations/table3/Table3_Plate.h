#pragma once
// The third kitchen's plates: the empanada plate (one empanada, green and red sauce) and the soup bowl (one
// finished soup, whose add-in names the dish).
#include <string>
#include <vector>

#include "kitchen/Plate.h"

class Table3_PlateManager;

class Table3_Plate : public Plate {
  public:
    ENGINE_CLONEABLE(Table3_Plate)

    engine::Ref<Table3_PlateManager> plateManager;

    void findId() override;
    void serveOrder() override;
    void increaseDoubleTapCounter() override;
    void placeMainItemInPlate(CookingItem* item) override;

  protected:
    // The plate prompt goes away while its flag is 1, then the base tap.
    void tapWithPrompt(const std::string& promptFlag);
};

class Table3_EmpanadaPlate : public Table3_Plate {
  public:
    ENGINE_CLONEABLE(Table3_EmpanadaPlate)

    // Empanadas are laid out by the plate manager, which knows the kitchen's several empanada plates.
    bool takeCookedItem(CookingItem* item, PlateManager& manager) override;
    bool takeAdOn(Item* item, PlateManager& manager) override;

    void onTap() override;
    void upgradeItems() override;
    void scalePlate(Item* item) override;
};

class Table3_SoupPlate : public Table3_Plate {
  public:
    ENGINE_CLONEABLE(Table3_SoupPlate)

    std::vector<std::string> plateImages;

    bool takeCookedItem(CookingItem* item, PlateManager& manager) override;

    void onTap() override;
    void upgradeItems() override;
    void placeMainItemInPlate(CookingItem* item) override;
    void scalePlate(Item* item) override;
};
