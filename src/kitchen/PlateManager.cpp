#include "kitchen/PlateManager.h"

#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/Table.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table2/Table2_AdOns.h"
#include "stations/table2/Table2_CookingItem.h"
#include "stations/table2/Table2_Plate.h"
#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_Plate.h"

namespace {

template <class Kind, class T> Kind* as(T* object) {
    return dynamic_cast<Kind*>(object);
}

bool takesMainItem(const Plate& plate) {
    return !plate.isMainItemPlaced && !plate.isLocked;
}

} // namespace

void PlateManager::sendPlacementPrompt(std::initializer_list<PlacementPrompt> prompts) const {
    const int level = table->levelNumber;
    for (const PlacementPrompt& prompt : prompts) {
        if (prompt.level != level) continue;
        if (prompt.onlyWhileFlag && engine::prefs().getInt(*prompt.onlyWhileFlag, 0) != 1) continue;
        table->sendIDForTutorial(prompt.id);
        return;
    }
}

void PlateManager::clickedOnPlate(Plate* plateClicked) {
    table->clickedOnItemForServing(plateClicked);
}

void PlateManager::upgradePlates() {
    for (auto& plate : plates)
        if (plate) plate->upgradeItems();
}

void PlateManager::placeCookingItemInPlate(CookingItem* item) {
    using C = GameConstants;
    for (auto& ref : plates) {
        Plate* plate = ref.get();
        if (!plate) continue;
        if (as<Table1_SteakPlate>(plate) && as<Table1_Steak>(item) && takesMainItem(*plate)) {
            sendPlacementPrompt(
                {{1, "T1_A1", &C::table1SteakToturial}, {3, "T1_A2"}, {5, "T1_A3"}, {9, "T1_A4"}});
            plate->placeMainItemInPlate(item);
            return;
        }
        if (as<Table1_TikkaPlate>(plate) && as<Table1_Tikka>(item) && takesMainItem(*plate)) {
            sendPlacementPrompt(
                {{1, "T1_B1", &C::table1TikkaToturial}, {4, "T1_B2"}, {7, "T1_B3"}, {10, "T1_B4"}});
            plate->placeMainItemInPlate(item);
            return;
        }
        if (as<Table2_OctopusPlate>(plate) && as<Table2_Octopus>(item) && takesMainItem(*plate)) {
            sendPlacementPrompt({{21, "T2_A1", &C::table2OctopusToturial}, {23, "T2_A2"}, {25, "T2_A3"}});
            plate->placeMainItemInPlate(item);
            return;
        }
        if (as<Table2_LobsterPlate>(plate) && as<Table2_Lobster>(item) && takesMainItem(*plate)) {
            sendPlacementPrompt({{21, "T2_B1", &C::table2LobsterToturial},
                                 {24, "T2_B2", &C::table2LobsterToturial},
                                 {27, "T2_B3"}});
            plate->placeMainItemInPlate(item);
            return;
        }
        if (as<Table2_LobsterPlate>(plate) && as<Table2_Pasta>(item) && plate->canAdOn1Added()) {
            sendPlacementPrompt({{27, "T2_B3"}});
            plate->adAdOn1(item);
            return;
        }
        if (as<Table3_EmpanadaPlate>(plate) && as<Table3_Empanada>(item)) {
            placeEmpanadaInPlate(item);
            return;
        }
        if (as<Table3_SoupPlate>(plate) && as<Table3_Soup>(item) && takesMainItem(*plate)) {
            sendPlacementPrompt({{43, "T3_B1"}, {53, "T3_B2"}, {63, "T3_B3"}});
            plate->placeMainItemInPlate(item);
            return;
        }
    }
}

void PlateManager::adAdOn(Item* item) {
    for (auto& ref : plates) {
        Plate* plate = ref.get();
        if (!plate) continue;
        if (as<Table1_SteakPlate>(plate)) {
            if (as<Table1_Salad_Lettuce>(item) && plate->canAdOn1Added()) {
                sendPlacementPrompt({{3, "T1_A2"}, {5, "T1_A3"}});
                plate->adAdOn1(item);
                return;
            }
            if (as<Table1_Sauce_Brown>(item) && plate->canAdOn2Added()) {
                sendPlacementPrompt({{5, "T1_A3"}});
                plate->adAdOn2(item);
                return;
            }
        }
        if (as<Table1_TikkaPlate>(plate)) {
            if (as<Table1_Salad_Tomato>(item) && plate->canAdOn1Added()) {
                sendPlacementPrompt({{4, "T1_B2"}, {7, "T1_B3"}});
                plate->adAdOn1(item);
                return;
            }
            if (as<Table1_Sauce_Red>(item) && plate->canAdOn2Added()) {
                sendPlacementPrompt({{7, "T1_B3"}});
                plate->adAdOn2(item);
                return;
            }
        }
        if (auto* octopusPlate = as<Table2_OctopusPlate>(plate)) {
            if (as<Table2_Salad_Onion>(item) && plate->canAdOn2Added()) {
                sendPlacementPrompt({{25, "T2_A3"}});
                plate->adAdOn2(item);
                return;
            }
            if (as<Table2_Mince>(item) && octopusPlate->isMincePlacebale()) {
                sendPlacementPrompt({{21, "T2_A1"}, {23, "T2_A2"}, {25, "T2_A3"}});
                octopusPlate->adMinceInPlate(item);
                return;
            }
        }
        if (as<Table2_LobsterPlate>(plate) && as<Table2_Sauce_White>(item) && plate->canAdOn2Added()) {
            sendPlacementPrompt({{24, "T2_B2"}, {27, "T2_B3"}});
            plate->adAdOn2(item);
            return;
        }
        if (as<Table3_EmpanadaPlate>(plate)) {
            if (as<Table3_Green_Sauce>(item) && plate->canAdOn1Added()) {
                sendPlacementPrompt({{48, "T3_A2"}, {55, "T3_A3"}});
                plate->adAdOn1(item);
                return;
            }
            if (as<Table3_Red_Sauce>(item) && plate->canAdOn2Added()) {
                sendPlacementPrompt({{55, "T3_A3"}});
                plate->adAdOn2(item);
                return;
            }
        }
    }
    engine::destroy(item->gameObject());
}

void PlateManager::placeCucumberInCucumberPlate(Table2_Salad_Cucumber* cucumber) {
    for (auto& ref : plates) {
        auto* tray = as<Table2_Cucumber_Plate>(ref.get());
        if (!tray) continue;
        for (int place = 0; place < int(tray->isfree.size()); ++place) {
            if (!tray->isfree[place]) continue;
            tray->placeCucumberInPlate(cucumber, place);
            return;
        }
    }
    engine::destroy(cucumber->gameObject());
}

void PlateManager::placeCucumberInPlate(Item* item) {
    auto* cucumber = as<Table2_Salad_Cucumber>(item);
    if (!cucumber) return;
    for (auto& ref : plates) {
        Plate* plate = ref.get();
        if (!as<Table2_OctopusPlate>(plate) || !plate->canAdOn1Added()) continue;
        sendPlacementPrompt({{23, "T2_A2"}, {25, "T2_A3"}});
        plate->adAdOn1(item);
        cucumber->doFreePLate();
        return;
    }
}

void PlateManager::itemIsInBin(int number) {
    table->setSideTargetStatus(number);
}

void PlateManager::doFreePlates() {
    for (auto& plate : plates)
        if (plate) plate->doFreePlates();
}

void PlateManager::autoServePowerUpisActive() {
    for (auto& plate : plates)
        if (plate) plate->autoServePowerUpisActive();
}

void PlateManager::serveReadyItems() {
    for (auto& plate : plates)
        if (plate) plate->serveAutoITem();
}

void PlateManager::trashItem(engine::GameObject* item) {
    table->trashItem(item);
}
