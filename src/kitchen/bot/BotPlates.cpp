/*
 * Turns the kitchen's state into the figures a bot strategy decides by: a recipe with its kind,
 * the unmet demands per kind, and one pass over the stoves. The functions keep no state of their
 * own; what ties them together is the strategy's kind number, which serves as an array index. The
 * census hands out plain pointers to food, so its lists must be used before those objects go away.
 */
#include "kitchen/bot/BotPlates.h"

#include <algorithm>

#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"
#include "kitchen/StoveManager.h"
#include "kitchen/bot/BotKitchen.h"
#include "state/ProductsGame.h"

BotRecipe botRecipeOf(const std::string& id, int kitchenIndex, std::initializer_list<KindMark> marks) {
    BotRecipe r;
    auto list = engine::service<ProductsGame>().getIngridientsList(id, kitchenIndex);
    if (!list) return r;
    r.products = *list;
    // Products A, B with a side mark A (kind 0) and a main mark B (kind 1) give 0, then 1. In the
    // order B, A the side mark finds a kind already set and leaves it.
    for (const std::string& p : r.products)
        for (const KindMark& mark : marks)
            if (p == *mark.product && (mark.main || r.kind < 0)) r.kind = mark.kind;
    return r;
}

PlatedCounts waitingPlatedDishes(const std::vector<BotLook::Demand>& demands,
                                 const std::vector<BotRecipe>& recipes) {
    PlatedCounts waiting{0, 0};
    for (size_t i = 0; i < demands.size(); ++i) {
        const int kind = recipes[i].kind;
        if (!demands[i].covered && (kind == 0 || kind == 1)) ++waiting[size_t(kind)];
    }
    return waiting;
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool canBecome(const std::vector<std::string>& contents, const std::vector<std::string>& products) {
    // An empty plate passes, and repeats are not counted.
    for (const std::string& c : contents)
        if (!contains(products, c)) return false;
    return true;
}

StoveCensus takeStoveCensus(StoveManager& stoves, int kinds, const std::function<int(const Stove*)>& kindOf) {
    StoveCensus census;
    census.pending.assign(size_t(kinds), 0);
    census.freeStoves.assign(size_t(kinds), 0);
    for (const auto& ref : stoves.stoves) {
        Stove* s = ref.get();
        const int kind = s ? kindOf(s) : -1;
        // The kind test must come first: a null stove has kind -1 and is skipped before it is
        // dereferenced.
        if (kind < 0 || s->isLocked || !botSees(s->gameObject())) continue;
        if (s->isFree) {
            ++census.freeStoves[size_t(kind)];
            continue;
        }
        engine::GameObject* item = s->itemOnStove.get();
        auto* food = item ? item->getComponent<CookingItem>() : nullptr;
        if (!food) continue;
        if (food->isBurnt) {
            census.burnt.push_back(food);
            continue;
        }
        // Cooked food counts as pending too; burnt food does not.
        ++census.pending[size_t(kind)];
        if (food->isCooked) census.cooked.push_back(food);
    }
    return census;
}

bool binBurntFood(BotLook& look, const std::vector<CookingItem*>& burnt) {
    if (!look.mayThrowAway) return false;
    for (CookingItem* food : burnt)
        if (look.offer(food->gameObject())) return true;
    return false;
}
