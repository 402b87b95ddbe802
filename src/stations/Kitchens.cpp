/*
 * Keeps one numbered list of kitchens: a fixed table of the game's own, followed by designs
 * registered at run time. Lookup, count and the level file's rules all read that list. Added
 * designs are held by pointer, so each must outlive its registration.
 */
#include "stations/Kitchens.h"

#include <algorithm>

#include "state/ProductsGame.h"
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

constexpr int kOwnKitchens = int(std::size(kKitchens));

// Kitchens added after the game's own, in the order they were added.
std::vector<const KitchenDesign*>& addedKitchens() {
    static std::vector<const KitchenDesign*> added;
    return added;
}

} // namespace

const KitchenDesign* kitchenDesign(int gpNumber) {
    if (gpNumber < 0 || gpNumber >= kitchenCount()) return nullptr;
    if (gpNumber < kOwnKitchens) return &kKitchens[gpNumber]();
    return addedKitchens()[size_t(gpNumber - kOwnKitchens)];
}

int kitchenCount() {
    return kOwnKitchens + int(addedKitchens().size());
}

LevelRules kitchenLevelRules() {
    LevelRules rules;
    // The count is fixed when the rules are made, while knowsOrder looks the list up on each call.
    rules.kitchens = kitchenCount();
    rules.knowsOrder = [](const std::string& id) {
        // Order ids name their kitchen: "T1_..." is kitchen 0.
        const KitchenDesign* kitchen = id.size() > 1 ? kitchenDesign(id[1] - '1') : nullptr;
        if (!kitchen) return false;
        return kitchen->servesOrder ? kitchen->servesOrder(id) : ProductsGame::isKnownOrderId(id);
    };
    return rules;
}

// The number is read before the push, so it is the one the design lands on: with three own
// kitchens the first added one gets 3.
AddedKitchen::AddedKitchen(const KitchenDesign& design) : design_(&design), gpNumber_(kitchenCount()) {
    addedKitchens().push_back(design_);
}

AddedKitchen::~AddedKitchen() {
    auto& added = addedKitchens();
    added.erase(std::remove(added.begin(), added.end(), design_), added.end());
}
