#include "stations/table2/Table2_Plate.h"

#include "kitchen/PlateManager.h"
#include "state/GameConstants.h"
#include "stations/table2/Table2_AdOns.h"
#include "stations/table2/Table2_CookingItem.h"

namespace {

template <class Kind> bool is(const Item* item) {
    return dynamic_cast<const Kind*>(item) != nullptr;
}

} // namespace

bool Table2_OctopusPlate::takeCookedItem(CookingItem* item, PlateManager& manager) {
    if (!is<Table2_Octopus>(item) || !takesMainItem()) return false;
    manager.sendPlacementPrompt({{21, "T2_A1", &GameConstants::table2OctopusToturial}, {23, "T2_A2"}, {25, "T2_A3"}});
    placeMainItemInPlate(item);
    return true;
}

bool Table2_OctopusPlate::takeAdOn(Item* item, PlateManager& manager) {
    if (is<Table2_Salad_Onion>(item) && canAdOn2Added()) {
        manager.sendPlacementPrompt({{25, "T2_A3"}});
        adAdOn2(item);
        return true;
    }
    if (is<Table2_Mince>(item) && isMincePlacebale()) {
        manager.sendPlacementPrompt({{21, "T2_A1"}, {23, "T2_A2"}, {25, "T2_A3"}});
        adMinceInPlate(item);
        return true;
    }
    return false;
}

bool Table2_OctopusPlate::takePieceFromTray(Item* piece, PlateManager& manager) {
    auto* cucumber = dynamic_cast<Table2_Salad_Cucumber*>(piece);
    if (!cucumber || !canAdOn1Added()) return false;
    manager.sendPlacementPrompt({{23, "T2_A2"}, {25, "T2_A3"}});
    adAdOn1(piece);
    cucumber->doFreePLate();
    return true;
}

bool Table2_LobsterPlate::takeCookedItem(CookingItem* item, PlateManager& manager) {
    using C = GameConstants;
    if (is<Table2_Lobster>(item) && takesMainItem()) {
        manager.sendPlacementPrompt(
            {{21, "T2_B1", &C::table2LobsterToturial}, {24, "T2_B2", &C::table2LobsterToturial}, {27, "T2_B3"}});
        placeMainItemInPlate(item);
        return true;
    }
    if (is<Table2_Pasta>(item) && canAdOn1Added()) {
        manager.sendPlacementPrompt({{27, "T2_B3"}});
        adAdOn1(item);
        return true;
    }
    return false;
}

bool Table2_LobsterPlate::takeAdOn(Item* item, PlateManager& manager) {
    if (!is<Table2_Sauce_White>(item) || !canAdOn2Added()) return false;
    manager.sendPlacementPrompt({{24, "T2_B2"}, {27, "T2_B3"}});
    adAdOn2(item);
    return true;
}

bool Table2_Cucumber_Plate::takePieceOnTray(Item* piece, PlateManager& /*manager*/) {
    auto* cucumber = dynamic_cast<Table2_Salad_Cucumber*>(piece);
    if (!cucumber) return false;
    for (int place = 0; place < int(isfree.size()); ++place) {
        if (!isfree[place]) continue;
        placeCucumberInPlate(cucumber, place);
        return true;
    }
    return false;
}
