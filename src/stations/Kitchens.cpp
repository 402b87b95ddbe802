#include "stations/Kitchens.h"

#include "stations/table1/Table1Unlocks.h"

namespace {

const KitchenDesign kKitchens[] = {
    {kTable1UnlockNames, kTable1TutorialLevel, kTable1UnlockItemTutorialLevels},
};

} // namespace

const KitchenDesign* kitchenDesign(int gpNumber) {
    if (gpNumber < 0 || gpNumber >= int(std::size(kKitchens))) return nullptr;
    return &kKitchens[gpNumber];
}
