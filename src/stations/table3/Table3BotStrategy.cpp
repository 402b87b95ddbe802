// The bot's plan for the third kitchen: empanada plates with their sauces, two-stage soups with the
// steamer's chickens, ice creams and pies topped in their holders, the juicer's glasses and the cup cake
// stand.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "kitchen/ItemManager.h"
#include "kitchen/MakerManager.h"
#include "kitchen/PlateManager.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/StoveManager.h"
#include "kitchen/Table.h"
#include "kitchen/bot/BotKitchen.h"
#include "kitchen/bot/BotPlates.h"
#include "state/GameConstants.h"
#include "state/ProductsGame.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3Module.h"
#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_Makers.h"
#include "stations/table3/Table3_Plate.h"
#include "stations/table3/Table3_ReadyItems.h"
#include "stations/table3/Table3_ReadyToServeItemHolder.h"
#include "stations/table3/Table3_Stove.h"

using engine::GameObject;

namespace {

using C = GameConstants;

// The dish families by the order id's group letter.
enum Kind { kEmpanada = 0, kSoup = 1, kIceCream = 2, kPie = 3, kJuice = 4, kNone = -1 };

using Recipe = BotRecipe;

// The fourth character picks the kind, so an id starting with T3_B gives kSoup. An id that is too
// short, lacks the prefix or has no ingredient list returns a Recipe with its default kind and no
// products; an unknown letter keeps its products but sets no kind either.
Recipe recipeOf(const std::string& id) {
    Recipe r;
    if (id.size() < 4 || id.rfind("T3_", 0) != 0) return r;
    auto list = engine::service<ProductsGame>().getIngridientsList(id, 2);
    if (!list) return r;
    r.products = *list;
    switch (id[3]) {
    case 'A':
        r.kind = kEmpanada;
        break;
    case 'B':
        r.kind = kSoup;
        break;
    case 'C':
        r.kind = kIceCream;
        break;
    case 'D':
        r.kind = kPie;
        break;
    case 'E':
        r.kind = kJuice;
        break;
    default:
        break;
    }
    return r;
}

// Something being made into a dish: a plate on the counter, or an ice cream or pie in its holder.
struct Work {
    // Points into the scene without owning anything; it is good only for the look that
    // readKitchen() was given.
    OrderServingScript* item = nullptr;
    int kind = kNone;
    // Work that is not idle is neither matched to an order, topped nor thrown away.
    bool idle = false;
    // Index into both look.demands and recipes_ of the order this item is meant for; -1 while no
    // order has claimed it.
    int demand = -1;
};

// What the add-in of a soup on its stove names, if it has one yet.
std::string addInOf(const CookingItem& soup) {
    // The first child with a TappingItems component counts as the add-in; an empty result means
    // the mixture is still plain.
    for (const auto& child : soup.gameObject()->children())
        if (auto* addIn = child->getComponent<TappingItems>()) return addIn->nameOfItem;
    return {};
}

// readKitchen() rebuilds the members from the scene, and plan() then pairs items with orders and
// looks for one tap to offer. plan() has to follow readKitchen() on the same look, because
// recipes_ is indexed in step with look.demands.
class Table3Strategy final : public BotStrategy {
  public:
    bool makes(const std::string& id) const override { return recipeOf(id).kind != kNone; }
    void readKitchen(BotLook& look) override;
    bool plan(BotLook& look) override;

  private:
    bool planEmpanadas(BotLook& look);
    bool planSoups(BotLook& look);
    bool planToppings(BotLook& look);
    bool planMakers(BotLook& look);
    bool planThrowAways(BotLook& look);
    Item* shelf(BotLook& look, const std::string& product) const;
    int uncovered(const BotLook& look, int kind) const;

    std::vector<Recipe> recipes_; // one per demand
    std::vector<Work> work_;
    std::vector<Table3_Chicken*> chickens_;
    // Places that are unlocked, visible and empty in this look.
    int freeEmpanadaPlates_ = 0, freeBowls_ = 0, freeCups_ = 0, freePieHolders_ = 0;
    // planMakers() compares the ice cream and pie counts with the open orders, so that what is
    // already on its way is not made twice.
    int iceCreamsComing_ = 0, piesComing_ = 0, chickensComing_ = 0;
};

// plan() marks orders as covered while it pairs them, so inside the planning steps this counts the
// orders that still have no item of their own.
int Table3Strategy::uncovered(const BotLook& look, int kind) const {
    int n = 0;
    for (size_t i = 0; i < look.demands.size(); ++i)
        if (!look.demands[i].covered && recipes_[i].kind == kind) ++n;
    return n;
}

// Gives the first item of that name that is clickable and visible, or null. Callers take null to
// mean that the product cannot be tapped at the moment and offer nothing for it.
Item* Table3Strategy::shelf(BotLook& look, const std::string& product) const {
    ItemManager* items = look.table.itemManager.get();
    if (!items) return nullptr;
    for (const auto& ref : items->items) {
        Item* item = ref.get();
        if (item && item->nameOfItem == product && item->isClickable && botSees(item->gameObject()))
            return item;
    }
    return nullptr;
}

// Starts from empty lists and zero counts on each call, so no pointer or number from an earlier
// look survives. A place is sorted as free, as work in progress or as awaiting its item.
void Table3Strategy::readKitchen(BotLook& look) {
    Table& table = look.table;
    recipes_.clear();
    for (const BotLook::Demand& d : look.demands)
        recipes_.push_back(recipeOf(d.id));
    work_.clear();
    chickens_.clear();
    freeEmpanadaPlates_ = freeBowls_ = freeCups_ = freePieHolders_ = 0;
    iceCreamsComing_ = piesComing_ = chickensComing_ = 0;

    if (PlateManager* plates = table.plateManager.get()) {
        for (const auto& ref : plates->plates) {
            auto* p = dynamic_cast<Table3_Plate*>(ref.get());
            if (!p || p->isLocked || !botSees(p->gameObject())) continue;
            const bool empanada = dynamic_cast<Table3_EmpanadaPlate*>(p) != nullptr;
            if (!p->isMainItemPlaced) {
                // A Table3_Plate that is not an empanada plate is counted as a soup bowl.
                ++(empanada ? freeEmpanadaPlates_ : freeBowls_);
                continue;
            }
            const bool idle = idleServable(p);
            work_.push_back({p, empanada ? kEmpanada : kSoup, idle});
            // An idle plate can stand in both lists: as work it may still take a topping, while as
            // ready it can be served as the dish it already is.
            if (idle && !p->idOfProduct.empty()) look.ready.push_back({p, p->idOfProduct});
        }
    }
    if (auto* holders = table.readyToServeItemHolderManager.get()) {
        for (const auto& ref : holders->readyToServeHolder) {
            ReadyToServeItemHolder* h = ref.get();
            if (!h || h->isLocked || !botSees(h->gameObject())) continue;
            // The tray is left out of the free and coming counts; its chickens are gathered from
            // the scene further down.
            if (auto* tray = dynamic_cast<Table3_ChickenHolder*>(h)) {
                (void)tray;
                continue;
            }
            const bool cup = dynamic_cast<Table3_Ice_Cream_CupHolder*>(h) != nullptr;
            const bool pieHolder = dynamic_cast<Table3_PieHolder*>(h) != nullptr;
            auto* held = h->itemInHolder.get();
            if (h->isFree) {
                if (cup) ++freeCups_;
                if (pieHolder) ++freePieHolders_;
                continue;
            }
            if (!held) {
                // On its way in.
                if (cup) ++iceCreamsComing_;
                if (pieHolder) ++piesComing_;
                continue;
            }
            if (held->isSentToCustomer || !botSees(held->gameObject())) continue;
            const bool idle = idleServable(held);
            // What lies in other holders, such as a glass of juice, can only be served and is not
            // tracked as work.
            if (cup || pieHolder) work_.push_back({held, cup ? kIceCream : kPie, idle});
            if (idle && !held->idOfProduct.empty()) look.ready.push_back({held, held->idOfProduct});
        }
    }
    // Only visible chickens linked to a tray count, which is the number planSoups() compares with
    // the chicken orders.
    for (auto* chicken : look.engine.sceneRoot().getComponentsInChildren<Table3_Chicken>())
        if (chicken->table3_ChickenHolder && botSees(chicken->gameObject()) &&
            !chicken->gameObject()->isDestroyed())
            chickens_.push_back(chicken);
    // The stand belongs to no plate or holder, so the loops above miss it; while idle it is
    // offered as dish T3_D1.
    if (auto* t3 = dynamic_cast<Table3*>(&table))
        if (Table3_CupCake* stand = t3->cupCake.get(); stand && idleServable(stand))
            look.ready.push_back({stand, "T3_D1"});
}

bool Table3Strategy::plan(BotLook& look) {
    // Each item in the making takes the most urgent dish it can still become.
    for (size_t i = 0; i < look.demands.size(); ++i) {
        BotLook::Demand& d = look.demands[i];
        const Recipe& recipe = recipes_[i];
        if (d.covered || recipe.kind == kNone) continue;
        Work* best = nullptr;
        for (Work& w : work_) {
            // An item serves one order at most: once its demand is set, later orders pass it by.
            if (!w.idle || w.demand >= 0 || w.kind != recipe.kind) continue;
            if (!canBecome(w.item->orderNames, recipe.products)) continue;
            // The fitting item with the most parts wins. For an order of three products, a plate
            // that already holds two beats one that holds one, and on a tie the earlier item
            // stays.
            if (!best || w.item->orderNames.size() > best->item->orderNames.size()) best = &w;
        }
        if (best) {
            best->demand = int(i);
            // Covering the order keeps uncovered() and the steps below from starting a second item
            // for it.
            d.covered = true;
        }
    }
    // The chain stops at the first step that offers a tap, so its order is the priority: cooking
    // first, then toppings and makers, and the bin last.
    return planEmpanadas(look) || planSoups(look) || planToppings(look) || planMakers(look) ||
           planThrowAways(look);
}

// Clears finished or burnt food from a fryer before thinking of new food, and returns true as soon
// as one tap has been offered.
bool Table3Strategy::planEmpanadas(BotLook& look) {
    StoveManager* stoves = look.table.stoveManager.get();
    if (!stoves) return false;
    for (const auto& ref : stoves->stoves) {
        auto* fryer = dynamic_cast<Table3_EmpanadaFryer*>(ref.get());
        if (!fryer || !botSees(fryer->gameObject())) continue;
        GameObject* body = fryer->itemOnStove.get();
        auto* food = body ? body->getComponent<CookingItem>() : nullptr;
        // Burnt is tested before cooked, so food with both flags set goes to the bin and not onto
        // a plate.
        if (food && food->isBurnt) {
            if (look.mayThrowAway && look.offer(body)) return true;
            continue;
        }
        if (food && food->isCooked) {
            if (freeEmpanadaPlates_ > 0 && look.offer(body)) return true;
            continue;
        }
        // A fryer can be taken with no food found on it; another raw empanada is then held back.
        if (food || !fryer->isFree) continue;
        // One frying fills up to the fryer's level + 1 plates: fry while a dish waits for a plate.
        const int waiting = uncovered(look, kEmpanada);
        // Both conditions are needed: with two orders waiting but no free plate, the cooked food
        // would have nowhere to go.
        if (waiting > 0 && freeEmpanadaPlates_ > 0)
            if (Item* raw = shelf(look, C::table3Empanada); raw && look.offer(raw->gameObject())) return true;
    }
    return false;
}

// The list `wanted` is worked down stove by stove: a mixture that has its add-in, or cannot take
// one yet, strikes off an entry. What remains decides the next add-in, the steamer and the fresh
// mixtures, so the stove loop has to come first.
bool Table3Strategy::planSoups(BotLook& look) {
    StoveManager* stoves = look.table.stoveManager.get();
    if (!stoves) return false;
    // The soups on the stoves: finished ones go to a bowl, the add-in each mixture gets is the one the
    // most urgent soup order without a soup needs.
    std::vector<std::string> wanted; // add-in product of each uncovered soup demand, most urgent first
    for (size_t i = 0; i < look.demands.size(); ++i)
        if (!look.demands[i].covered && recipes_[i].kind == kSoup)
            for (const std::string& p : recipes_[i].products)
                if (p != C::table3SoupPlate) wanted.push_back(p);
    std::vector<Table3_SoupStove*> ready, empty;
    for (const auto& ref : stoves->stoves) {
        auto* stove = dynamic_cast<Table3_SoupStove*>(ref.get());
        if (!stove || stove->isLocked || !botSees(stove->gameObject())) continue;
        GameObject* body = stove->itemOnStove.get();
        auto* soup = body ? body->getComponent<CookingItem>() : nullptr;
        if (!soup) {
            empty.push_back(stove);
            continue;
        }
        if (soup->isCooked) {
            // Without a free bowl a cooked soup stays on the stove and still counts for its order
            // below.
            if (freeBowls_ > 0 && look.offer(body)) return true;
        }
        const std::string addIn = addInOf(*soup);
        if (!addIn.empty()) {
            // Strikes off one entry only: with two corn orders and one corn soup on the stoves,
            // one corn is still wanted.
            if (auto it = std::find(wanted.begin(), wanted.end(), addIn); it != wanted.end())
                wanted.erase(it);
            continue;
        }
        if (stove->canAdOnAdded())
            ready.push_back(stove);
        else if (!wanted.empty())
            wanted.erase(wanted.begin()); // this mixture is taken for the next order
    }
    // An add-in for a mixture that is ready: the chicken from the tray, corn or tomato from the shelf.
    if (!ready.empty() && !wanted.empty()) {
        // Only the most urgent add-in is tried; if it cannot be tapped, a later one does not take
        // its mixture.
        const std::string& addIn = wanted.front();
        if (addIn == C::table3Chicken) {
            for (Table3_Chicken* chicken : chickens_)
                if (look.offer(chicken->gameObject())) return true;
        } else if (Item* raw = shelf(look, addIn); raw && look.offer(raw->gameObject())) {
            return true;
        }
    }
    // The steamer runs while chicken soups wait for more chickens than the tray holds.
    const int chickenOrders = int(std::count(wanted.begin(), wanted.end(), C::table3Chicken));
    // Two chicken orders against one chicken on the tray start the steamer; one against one does
    // not.
    if (chickenOrders > int(chickens_.size()) && look.table.makerManager)
        for (const auto& ref : look.table.makerManager->makers)
            if (auto* steamer = dynamic_cast<Table3_Steamer*>(ref.get()); steamer && !steamer->isWorking &&
                                                                          botSees(steamer->gameObject()) &&
                                                                          look.offer(steamer->gameObject()))
                return true;
    // A fresh mixture for each soup order still without one, while a bowl will be there for it.
    const int mixturesNeeded = int(wanted.size()) - int(ready.size());
    // Each ready mixture will take one wanted add-in, so three wanted with one ready leaves two to
    // start. One is tapped per call.
    if (mixturesNeeded > 0 && !empty.empty() && freeBowls_ > 0)
        if (Item* mixture = shelf(look, C::table3Soup); mixture && look.offer(mixture->gameObject()))
            return true;
    return false;
}

// Tries one product for each paired item, the first one its recipe lists that it still lacks. The
// breaks keep to that order, so a missing topping is not replaced by a later one.
bool Table3Strategy::planToppings(BotLook& look) {
    PlateManager* plates = look.table.plateManager.get();
    auto* holders = look.table.readyToServeItemHolderManager.get();
    for (const Work& w : work_) {
        if (w.demand < 0 || !w.idle) continue;
        const Recipe& target = recipes_[size_t(w.demand)];
        for (const std::string& product : target.products) {
            if (contains(w.item->orderNames, product)) continue;
            Item* topping = shelf(look, product);
            if (!topping) break;
            // The topping lands on the first item that can take it: only tap it when that is this one.
            const OrderServingScript* receiver = nullptr;
            // Soups get their add-ins on the stove, so for them the receiver stays null and
            // nothing is offered.
            if (w.kind == kEmpanada && plates) {
                for (const auto& ref : plates->plates) {
                    auto* p = dynamic_cast<Table3_EmpanadaPlate*>(ref.get());
                    if (!p) continue;
                    // Green sauce is tested as the first add-on, and any other product as the
                    // second.
                    const bool fits =
                        product == C::table3GreenSauce ? p->canAdOn1Added() : p->canAdOn2Added();
                    if (fits) {
                        receiver = p;
                        break;
                    }
                }
            } else if ((w.kind == kIceCream || w.kind == kPie) && holders) {
                for (const auto& ref : holders->readyToServeHolder) {
                    ReadyToServeItemHolder* h = ref.get();
                    if (!h || h->isLocked) continue;
                    auto* held = h->itemInHolder.get();
                    // Something on its way to a customer or the bin cannot be the receiver.
                    if (!held || held->isSentToCustomer || held->isBinned) continue;
                    if (auto* ice = dynamic_cast<Table3_Ice_Cream*>(held); ice && w.kind == kIceCream) {
                        // An ice cream takes a single topping, so one that has it is passed over.
                        if (!ice->isAdOnAdded) {
                            receiver = ice;
                            break;
                        }
                    } else if (auto* pie = dynamic_cast<Table3_Pie*>(held); pie && w.kind == kPie) {
                        const bool fits = product == C::table3Cream      ? pie->canAddAdOn1()
                                          : product == C::table3PieMango ? pie->canAddAdOn2()
                                                                         : pie->canAddAdOn3();
                        if (fits) {
                            receiver = pie;
                            break;
                        }
                    }
                }
            }
            // If plates 0 and 1 can both take the sauce, the receiver is plate 0. Work on plate 1
            // then offers nothing, since the tap would top the wrong dish.
            if (receiver == w.item && look.offer(topping->gameObject())) return true;
            break;
        }
    }
    return false;
}

bool Table3Strategy::planMakers(BotLook& look) {
    MakerManager* makers = look.table.makerManager.get();
    if (!makers) return false;
    int iceCreamOrders = uncovered(look, kIceCream);
    // Orders for T3_D1 are left to the stand when it exists and is visible, and count for the oven
    // otherwise.
    int pieOrders = 0;
    for (size_t i = 0; i < look.demands.size(); ++i)
        // The stand serves a plain pie at any tap; only topped pies need the oven.
        if (!look.demands[i].covered && recipes_[i].kind == kPie &&
            (look.demands[i].id != "T3_D1" || !dynamic_cast<Table3*>(&look.table) ||
             !static_cast<Table3&>(look.table).cupCake ||
             !botSees(static_cast<Table3&>(look.table).cupCake->gameObject())))
            ++pieOrders;
    for (const auto& ref : makers->makers) {
        Maker* m = ref.get();
        if (!m || m->isWorking || !m->isClickable || !botSees(m->gameObject())) continue;
        // Two orders with one ice cream coming start the machine, one order with one coming does
        // not. A free cup is required as well, so that the result has a place.
        if (dynamic_cast<Table3_Ice_Cream_Maker*>(m) && iceCreamOrders > iceCreamsComing_ && freeCups_ > 0 &&
            look.offer(m->gameObject()))
            return true;
        if (dynamic_cast<Table3_Pie_Maker*>(m) && pieOrders > piesComing_ && freePieHolders_ > 0 &&
            look.offer(m->gameObject()))
            return true;
    }
    return false;
}

// Where a plate or a holder is needed and holds something no waiting customer can get, it goes to the bin.
bool Table3Strategy::planThrowAways(BotLook& look) {
    // Does nothing unless the look permits throwing away.
    if (!look.mayThrowAway) return false;
    for (const Work& w : work_) {
        if (!w.idle || w.demand >= 0 || w.kind == kSoup) continue;
        // With one pie order open and no free pie holder, an unclaimed pie is in the way; with a
        // holder free it may stay.
        const bool needed =
            uncovered(look, w.kind) > 0 &&
            ((w.kind == kEmpanada && freeEmpanadaPlates_ == 0) || (w.kind == kIceCream && freeCups_ == 0) ||
             (w.kind == kPie && freePieHolders_ == 0));
        if (!needed || look.justServed(w.item->gameObject())) continue;
        // Binning is asked for as a double tap, unlike the single taps offered by the other steps.
        if (look.offerDoubleTap(w.item->gameObject())) return true;
    }
    return false;
}

} // namespace

// The strategy class is local to this source, so callers own and use it through the BotStrategy
// interface.
std::unique_ptr<BotStrategy> makeTable3BotStrategy() {
    return std::make_unique<Table3Strategy>();
}
