#include "stations/Kitchens.h"

#include "stations/table1/Table1Module.h"
#include "stations/table2/Table2Module.h"
#include "stations/table3/Table3Module.h"

namespace {

// By kitchen number.
const KitchenDesign& (*const kKitchens[])() = {
    table1Kitchen,
    table2Kitchen,
    table3Kitchen,
};

} // namespace

const KitchenDesign* kitchenDesign(int gpNumber) {
    if (gpNumber < 0 || gpNumber >= kitchenCount()) return nullptr;
    return &kKitchens[gpNumber]();
}

int kitchenCount() {
    return int(std::size(kKitchens));
}
