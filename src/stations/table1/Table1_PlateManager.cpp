/*
 * Finds a plate for a new add-on by walking the plates in list order and giving the item to the
 * first one whose type and free slot fit. Steak plates take lettuce, roti and brown sauce; tikka
 * plates take tomato, poori and red sauce. An add-on that fits nowhere is destroyed.
 */
#include "stations/table1/Table1_PlateManager.h"

#include "platform/Engine.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_Plate.h"

namespace {

template <class Kind> bool is(Item* item) {
    return dynamic_cast<Kind*>(item) != nullptr;
}

} // namespace

void Table1_PlateManager::adAdOn(Item* item) {
    if (!item) return;
    for (auto& ref : plates) {
        auto* plate = dynamic_cast<Table1_Plate*>(ref.get());
        // Empty references and plates of another kind are passed over.
        if (!plate) continue;
        if (dynamic_cast<Table1_SteakPlate*>(plate)) {
            if (is<Table1_Salad_Lettuce>(item) && plate->canAdOn1Added()) {
                sendPlacementPrompt({{3, "T1_A2"}, {5, "T1_A3"}});
                plate->adAdOn1(item);
                // Returning here matters: going on could place the same item twice or reach the
                // destroy call at the end.
                return;
            }
            if (is<Table1_Roti>(item) && plate->canAdOn3Added()) {
                sendPlacementPrompt({{3, "T1_A2"}, {5, "T1_A3"}, {9, "T1_A4"}});
                plate->adAdOn3(item);
                return;
            }
            if (is<Table1_Sauce_Brown>(item) && plate->canAdOn2Added()) {
                sendPlacementPrompt({{5, "T1_A3"}, {9, "T1_A4"}});
                plate->adAdOn2(item);
                return;
            }
        } else if (dynamic_cast<Table1_TikkaPlate*>(plate)) {
            if (is<Table1_Salad_Tomato>(item) && plate->canAdOn1Added()) {
                sendPlacementPrompt({{4, "T1_B2"}, {7, "T1_B3"}});
                plate->adAdOn1(item);
                return;
            }
            if (is<Table1_Poori>(item) && plate->canAdOn3Added()) {
                sendPlacementPrompt({{4, "T1_B2"}, {7, "T1_B3"}, {10, "T1_B4"}});
                plate->adAdOn3(item);
                return;
            }
            if (is<Table1_Sauce_Red>(item) && plate->canAdOn2Added()) {
                sendPlacementPrompt({{7, "T1_B3"}, {10, "T1_B4"}});
                plate->adAdOn2(item);
                return;
            }
        }
    }
    // If the only steak plate already holds a roti, another roti passes every test unplaced and is
    // removed here, so no stray copy stays in the scene.
    engine::destroy(item->gameObject());
}
