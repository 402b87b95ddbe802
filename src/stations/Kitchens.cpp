/*
 * Looks up a kitchen's fixed unlock and tutorial data by number.
 */
#include "stations/Kitchens.h"

#include "stations/table1/Table1Unlocks.h"
#include "stations/table2/Table2Unlocks.h"
#include "stations/table3/Table3Unlocks.h"

namespace {

// A row's position is its gpNumber, so reordering rows would give kitchens each other's unlocks.
const KitchenDesign kKitchens[] = {
    {kTable1UnlockNames, kTable1TutorialLevel, kTable1UnlockItemTutorialLevels},
    {kTable2UnlockNames, kTable2TutorialLevel, kTable2UnlockItemTutorialLevels},
    {kTable3UnlockNames, kTable3TutorialLevel, kTable3UnlockItemTutorialLevels},
};

} // namespace

const KitchenDesign* kitchenDesign(int gpNumber) {
    // With three rows, -1 and 3 both give null.
    if (gpNumber < 0 || gpNumber >= int(std::size(kKitchens))) return nullptr;
    return &kKitchens[gpNumber];
}
