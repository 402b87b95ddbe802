#include "stations/table3/Table3_Plate.h"

#include "kitchen/PlateManager.h"
#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_CookingItem.h"

namespace {

template <class Kind> bool is(const Item* item) {
    return dynamic_cast<const Kind*>(item) != nullptr;
}

} // namespace

bool Table3_EmpanadaPlate::takeCookedItem(CookingItem* item, PlateManager& manager) {
    if (!is<Table3_Empanada>(item)) return false;
    manager.placeEmpanadaInPlate(item);
    return true;
}

bool Table3_EmpanadaPlate::takeAdOn(Item* item, PlateManager& manager) {
    if (is<Table3_Green_Sauce>(item) && canAdOn1Added()) {
        manager.sendPlacementPrompt({{48, "T3_A2"}, {55, "T3_A3"}});
        adAdOn1(item);
        return true;
    }
    if (is<Table3_Red_Sauce>(item) && canAdOn2Added()) {
        manager.sendPlacementPrompt({{55, "T3_A3"}});
        adAdOn2(item);
        return true;
    }
    return false;
}

bool Table3_SoupPlate::takeCookedItem(CookingItem* item, PlateManager& manager) {
    if (!is<Table3_Soup>(item) || !takesMainItem()) return false;
    manager.sendPlacementPrompt({{43, "T3_B1"}, {53, "T3_B2"}, {63, "T3_B3"}});
    placeMainItemInPlate(item);
    return true;
}
