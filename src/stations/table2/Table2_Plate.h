#pragma once
// The second kitchen's plates and cucumber tray, as far as the kitchen's routing needs them: what each
// takes, the octopus plate's mince slot and the tray's free places.
#include <vector>

#include "kitchen/Plate.h"

class Item;
class Table2_Salad_Cucumber;

class Table2_Plate : public Plate {
  public:
    ENGINE_CLONEABLE(Table2_Plate)
};

// Abstract until the second kitchen's stations give it its mince slot.
class Table2_OctopusPlate : public Table2_Plate {
  public:
    virtual bool isMincePlacebale() = 0;
    virtual void adMinceInPlate(Item* mince) = 0;

    bool takeCookedItem(CookingItem* item, PlateManager& manager) override;
    bool takeAdOn(Item* item, PlateManager& manager) override;
    bool takePieceFromTray(Item* piece, PlateManager& manager) override;
};

class Table2_LobsterPlate : public Table2_Plate {
  public:
    ENGINE_CLONEABLE(Table2_LobsterPlate)

    bool takeCookedItem(CookingItem* item, PlateManager& manager) override;
    bool takeAdOn(Item* item, PlateManager& manager) override;
};

// Abstract until the second kitchen's stations give it its tray behaviour.
class Table2_Cucumber_Plate : public Table2_Plate {
  public:
    // One entry per tray place: true while the place holds no piece.
    std::vector<bool> isfree;
    virtual void placeCucumberInPlate(Table2_Salad_Cucumber* cucumber, int placeNumber) = 0;

    bool takePieceOnTray(Item* piece, PlateManager& manager) override;
};
