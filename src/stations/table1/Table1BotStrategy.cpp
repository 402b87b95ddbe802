// The bot's plan for the first kitchen: steak and tikka plates built add-on by add-on, juice and lassi
// glasses, the cake maker.
#include <algorithm>
#include <array>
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
#include "stations/shared/Table1_Cake.h"
#include "stations/shared/Table1_Glass.h"
#include "stations/shared/Table1_ReadyToServeItemHolder.h"
#include "stations/table1/Table1Module.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_CakeMaker.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_Stove.h"

using engine::GameObject;

namespace {

using C = GameConstants;

enum Kind { kSteak = 0, kTikka = 1, kJuice = 2, kCake = 3, kNone = -1 };

// What a dish needs, from the catalogue.
struct Recipe {
    int kind = kNone;
    std::vector<std::string> products;
};

Recipe recipeOf(const std::string& id) {
    Recipe r;
    auto list = engine::service<ProductsGame>().getIngridientsList(id, 0);
    if (!list) return r;
    r.products = *list;
    for (const std::string& p : r.products) {
        if (p == C::table1Steak) r.kind = kSteak;
        if (p == C::table1Tikka) r.kind = kTikka;
        if (p == C::table1Juice && r.kind == kNone) r.kind = kJuice;
        if (p == C::table1Cake && r.kind == kNone) r.kind = kCake;
    }
    return r;
}

// Add-ons in the order a player lays them, so that every step on the way is itself a dish: the bread
// first, then the salad, then the sauce.
const std::array<const std::string*, 3>& addOnOrder(int kind) {
    static const std::array<const std::string*, 3> steak{&C::table1Roti, &C::table1Cucumber,
                                                         &C::table1BrownSauce};
    static const std::array<const std::string*, 3> tikka{&C::table1Poori, &C::table1Tomato,
                                                         &C::table1RedSauce};
    return kind == kSteak ? steak : tikka;
}

// Whether the plate's slot for that add-on is still free, by the plates' own routing rules.
bool slotFree(const Table1_Plate& plate, const std::string& product) {
    if (product == C::table1Cucumber || product == C::table1Tomato) return plate.canAdOn1Added();
    if (product == C::table1BrownSauce || product == C::table1RedSauce) return plate.canAdOn2Added();
    return plate.canAdOn3Added();
}

// A plate is the dish it says it is.
int plateKind(const Plate* plate) {
    if (plate->nameOfItem == C::table1SteakPlate) return kSteak;
    if (plate->nameOfItem == C::table1TikkaPlate) return kTikka;
    return kNone;
}

// A stove answers what it cooks.
int stoveKind(const Stove* stove) {
    if (stove->cooksProduct(C::table1Steak)) return kSteak;
    if (stove->cooksProduct(C::table1Tikka)) return kTikka;
    return kNone;
}

struct PlateView {
    Table1_Plate* plate = nullptr;
    int kind = kNone;
    bool idle = false;
    int demand = -1; // the dish it is being made into
};

class Table1Strategy final : public BotStrategy {
  public:
    bool makes(const std::string& id) const override { return recipeOf(id).kind != kNone; }
    void readKitchen(BotLook& look) override;
    bool plan(BotLook& look) override;

  private:
    using PerKind = std::array<int, 2>; // steak, tikka

    // The steps of a plan, in order; each but the first chooses a tap and says so.
    void assignPlates(std::vector<BotLook::Demand>& demands);
    bool plateCookedFood(BotLook& look, const std::vector<CookingItem*>& cooked, const PerKind& freePlates);
    bool addNextAddOn(BotLook& look, PlateManager& plateManager, ItemManager& itemManager);
    bool cookForUncoveredDishes(BotLook& look, ItemManager& itemManager, const StoveCensus& census,
                                const PerKind& waiting);
    bool startCakeMaker(BotLook& look);
    bool throwAwayUnwantedPlate(BotLook& look, const PerKind& waiting, const PerKind& freePlates);

    PerKind freePlates() const;
    PerKind waitingDishes(const std::vector<BotLook::Demand>& demands) const;

    std::vector<Recipe> recipes_; // one per demand
    std::vector<PlateView> plates_;
    int lassiComing_ = 0, cakesComing_ = 0, freeCakeHolders_ = 0;
};

void Table1Strategy::readKitchen(BotLook& look) {
    Table& table = look.table;
    recipes_.clear();
    for (const BotLook::Demand& d : look.demands)
        recipes_.push_back(recipeOf(d.id));
    plates_.clear();
    if (PlateManager* plateManager = table.plateManager.get()) {
        for (const auto& ref : plateManager->plates) {
            auto* p = dynamic_cast<Table1_Plate*>(ref.get());
            if (!p || p->isLocked || !p->gameObject()->parent() ||
                !p->gameObject()->parent()->activeInHierarchy())
                continue;
            plates_.push_back({p, plateKind(p), idleServable(p) && p->isMainItemPlaced});
        }
    }
    for (const PlateView& v : plates_)
        if (v.idle && !v.plate->idOfProduct.empty()) look.ready.push_back({v.plate, v.plate->idOfProduct});
    lassiComing_ = cakesComing_ = freeCakeHolders_ = 0;
    if (auto* holders = table.readyToServeItemHolderManager.get()) {
        for (const auto& ref : holders->readyToServeHolder) {
            ReadyToServeItemHolder* h = ref.get();
            if (!h || h->isLocked || !botSees(h->gameObject())) continue;
            if (auto* gh = dynamic_cast<Table1_GlassHolder*>(h)) {
                Table1_Glass* glass = gh->heldGlass();
                if (!glass || !botSees(glass->gameObject()) || glass->isSentToCustomer) continue;
                const bool juice = dynamic_cast<Table1_Juice*>(glass) != nullptr;
                if (glass->isFilled && idleServable(glass))
                    look.ready.push_back({glass, juice ? "T1_D1" : "T1_C1"});
                else if (!juice && !glass->isFilled)
                    ++lassiComing_;
            } else if (dynamic_cast<Tabl1_CakeHolder*>(h)) {
                auto* cake = dynamic_cast<Table1_Cake*>(h->itemInHolder.get());
                if (h->isFree) ++freeCakeHolders_;
                if (cake && cake->isInHolder() && idleServable(cake))
                    look.ready.push_back({cake, "T1_C1"});
                else if (cake && !cake->isSentToCustomer)
                    ++cakesComing_;
            }
        }
    }
}

// Plates in the making: each takes the most urgent dish it can still become.
void Table1Strategy::assignPlates(std::vector<BotLook::Demand>& demands) {
    for (size_t i = 0; i < demands.size(); ++i) {
        BotLook::Demand& d = demands[i];
        const Recipe& recipe = recipes_[i];
        if (d.covered || (recipe.kind != kSteak && recipe.kind != kTikka)) continue;
        PlateView* best = nullptr;
        size_t bestFill = 0;
        for (PlateView& v : plates_) {
            if (!v.idle || v.demand >= 0 || v.kind != recipe.kind) continue;
            if (!canBecome(v.plate->orderNames, recipe.products)) continue;
            if (!best || v.plate->orderNames.size() > bestFill) {
                best = &v;
                bestFill = v.plate->orderNames.size();
            }
        }
        if (best) {
            best->demand = int(i);
            d.covered = true;
        }
    }
}

Table1Strategy::PerKind Table1Strategy::freePlates() const {
    PerKind free{0, 0};
    for (const PlateView& v : plates_) {
        if (v.kind == kNone) continue;
        if (!v.plate->isMainItemPlaced) ++free[v.kind];
    }
    return free;
}

// A cooked item goes to a free plate before it burns.
bool Table1Strategy::plateCookedFood(BotLook& look, const std::vector<CookingItem*>& cooked,
                                     const PerKind& freePlates) {
    for (CookingItem* food : cooked) {
        const int kind = food->nameOfItem == C::table1Steak ? kSteak : kTikka;
        if (freePlates[kind] > 0 && look.offer(food->gameObject())) return true;
    }
    return false;
}

Item* templateOf(ItemManager& itemManager, const std::string& product) {
    for (const auto& ref : itemManager.items) {
        Item* item = ref.get();
        if (item && item->nameOfItem == product) return item;
    }
    return nullptr;
}

// The next add-on of each plate in the making, when the plates' routing brings it there.
bool Table1Strategy::addNextAddOn(BotLook& look, PlateManager& plateManager, ItemManager& itemManager) {
    for (const PlateView& v : plates_) {
        if (v.demand < 0) continue;
        const Recipe& target = recipes_[size_t(v.demand)];
        for (const std::string* product : addOnOrder(v.kind)) {
            if (!contains(target.products, *product) || contains(v.plate->orderNames, *product)) continue;
            // The add-on lands on the first plate of its kind with that slot free.
            const Table1_Plate* receiver = nullptr;
            for (const auto& ref : plateManager.plates) {
                auto* p = dynamic_cast<Table1_Plate*>(ref.get());
                if (p && plateKind(p) == v.kind && slotFree(*p, *product)) {
                    receiver = p;
                    break;
                }
            }
            Item* item = templateOf(itemManager, *product);
            if (receiver == v.plate && item && item->isClickable && look.offer(item->gameObject()))
                return true;
            break;
        }
    }
    return false;
}

Table1Strategy::PerKind Table1Strategy::waitingDishes(const std::vector<BotLook::Demand>& demands) const {
    PerKind waiting{0, 0};
    for (size_t i = 0; i < demands.size(); ++i) {
        const int kind = recipes_[i].kind;
        if (!demands[i].covered && (kind == kSteak || kind == kTikka)) ++waiting[kind];
    }
    return waiting;
}

// Cook for the dishes no plate is making yet.
bool Table1Strategy::cookForUncoveredDishes(BotLook& look, ItemManager& itemManager,
                                            const StoveCensus& census, const PerKind& waiting) {
    const std::vector<BotLook::Demand>& demands = look.demands;
    for (size_t i = 0; i < demands.size(); ++i) {
        const int kind = recipes_[i].kind;
        if (demands[i].covered || (kind != kSteak && kind != kTikka)) continue;
        if (waiting[kind] <= census.pending[kind] || census.freeStoves[kind] == 0) continue;
        // Where a burn or a throw-away costs the level, nothing cooks that no plate will take in time.
        const int plateRoom = int(std::count_if(plates_.begin(), plates_.end(), [&](const PlateView& v) {
            return v.kind == kind && (!v.plate->isMainItemPlaced || v.demand >= 0);
        }));
        if (look.careAboutBurns && census.pending[kind] >= plateRoom) continue;
        Item* raw = templateOf(itemManager, kind == kSteak ? C::table1Steak : C::table1Tikka);
        if (raw && look.offer(raw->gameObject())) return true;
    }
    return false;
}

// The cake maker, for cake orders the lassi pot will not cover.
bool Table1Strategy::startCakeMaker(BotLook& look) {
    int cakeOrders = 0;
    for (size_t i = 0; i < look.demands.size(); ++i)
        if (!look.demands[i].covered && recipes_[i].kind == kCake) ++cakeOrders;
    if (cakeOrders <= lassiComing_ + cakesComing_ || freeCakeHolders_ <= 0 || !look.table.makerManager)
        return false;
    for (const auto& ref : look.table.makerManager->makers) {
        auto* maker = dynamic_cast<Table1_CakeMaker*>(ref.get());
        if (maker && !maker->isWorking && maker->isClickable && look.offer(maker->gameObject())) return true;
    }
    return false;
}

// A plate that no waiting customer can get is thrown away when a dish of its kind needs it.
bool Table1Strategy::throwAwayUnwantedPlate(BotLook& look, const PerKind& waiting,
                                            const PerKind& freePlates) {
    if (!look.mayThrowAway) return false;
    for (const PlateView& v : plates_) {
        if (!v.idle || v.demand >= 0 || v.kind == kNone) continue;
        const bool needed = waiting[v.kind] > 0 && freePlates[v.kind] == 0;
        if (!needed) continue;
        if (look.justServed(v.plate->gameObject())) continue;
        if (look.offerDoubleTap(v.plate->gameObject())) return true;
    }
    return false;
}

bool Table1Strategy::plan(BotLook& look) {
    Table& table = look.table;
    PlateManager* plateManager = table.plateManager.get();
    StoveManager* stoveManager = table.stoveManager.get();
    ItemManager* itemManager = table.itemManager.get();
    if (!plateManager || !stoveManager || !itemManager) return false;

    assignPlates(look.demands);
    const StoveCensus census = takeStoveCensus(*stoveManager, 2, stoveKind);
    const PerKind free = freePlates();
    if (plateCookedFood(look, census.cooked, free)) return true;
    if (addNextAddOn(look, *plateManager, *itemManager)) return true;
    const PerKind waiting = waitingDishes(look.demands);
    if (cookForUncoveredDishes(look, *itemManager, census, waiting)) return true;
    if (startCakeMaker(look)) return true;
    // Burnt food goes to the bin (a throw-away where that is forbidden stays).
    if (binBurntFood(look, census.burnt)) return true;
    return throwAwayUnwantedPlate(look, waiting, free);
}

} // namespace

std::unique_ptr<BotStrategy> makeTable1BotStrategy() {
    return std::make_unique<Table1Strategy>();
}
