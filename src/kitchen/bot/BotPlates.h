#pragma once
// What the kitchen strategies share about dishes and plates: an order's recipe and kind, whether a plate
// can still become a dish, one look at the stoves (what cooks, what is done, what burnt, how many are
// free), and the counts and throw-aways of the plated dishes, by the strategy's own kinds.
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "kitchen/bot/BotKitchen.h"

class CookingItem;
class Stove;
class StoveManager;

// What a dish needs, from the catalogue, and the strategy's own kind for it (-1 when none).
struct BotRecipe {
    int kind = -1;
    std::vector<std::string> products;
};
// A product that tells a dish's kind: a main one decides it, a side one only a dish without a main.
struct KindMark {
    const std::string* product;
    int kind;
    bool main;
};
// The recipe of order `id` of kitchen `kitchenIndex` (0 for the first), its kind read from `marks` product
// by product.
BotRecipe botRecipeOf(const std::string& id, int kitchenIndex, std::initializer_list<KindMark> marks);

bool contains(const std::vector<std::string>& list, const std::string& value);
// Every content is part of the dish: the plate can still become it.
bool canBecome(const std::vector<std::string>& contents, const std::vector<std::string>& products);

struct StoveCensus {
    std::vector<int> pending, freeStoves; // per kind
    std::vector<CookingItem*> cooked, burnt;
};
// `kindOf` gives a stove's kind (0 to kinds-1) or -1 for a stove the strategy does not use.
StoveCensus takeStoveCensus(StoveManager& stoves, int kinds, const std::function<int(const Stove*)>& kindOf);

// Burnt food goes to the bin, where throwing away is allowed.
bool binBurntFood(BotLook& look, const std::vector<CookingItem*>& burnt);

// The two plated kinds a kitchen's strategy numbers 0 and 1, counted.
using PlatedCounts = std::array<int, 2>;

// The demands no plate is making yet, per plated kind; `recipes` holds one recipe per demand.
PlatedCounts waitingPlatedDishes(const std::vector<BotLook::Demand>& demands,
                                 const std::vector<BotRecipe>& recipes);

// A strategy's view of its plates: `View` has `plate` (with isMainItemPlaced), `kind` (a plated kind or
// -1), `idle` (standing ready for a tap) and `demand` (the demand it is being made into, or -1).
template <class View> PlatedCounts freePlates(const std::vector<View>& plates) {
    PlatedCounts free{0, 0};
    for (const View& v : plates)
        if (v.kind >= 0 && !v.plate->isMainItemPlaced) ++free[size_t(v.kind)];
    return free;
}

// The plates of `kind` that can still take a cooked item: empty ones and those being made into a dish.
template <class View> int plateRoom(const std::vector<View>& plates, int kind) {
    return int(std::count_if(plates.begin(), plates.end(), [kind](const View& v) {
        return v.kind == kind && (!v.plate->isMainItemPlaced || v.demand >= 0);
    }));
}

// A plate that no waiting customer can get is thrown away when a dish of its kind needs its place.
template <class View>
bool throwAwayUnwantedPlate(BotLook& look, const std::vector<View>& plates, const PlatedCounts& waiting,
                            const PlatedCounts& freePlates) {
    if (!look.mayThrowAway) return false;
    for (const View& v : plates) {
        if (!v.idle || v.demand >= 0 || v.kind < 0) continue;
        if (waiting[size_t(v.kind)] == 0 || freePlates[size_t(v.kind)] > 0) continue;
        if (look.justServed(v.plate->gameObject())) continue;
        if (look.offerDoubleTap(v.plate->gameObject())) return true;
    }
    return false;
}
