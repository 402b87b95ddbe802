// The bot's plan for the first kitchen: steak and tikka plates built add-on by add-on, juice and lassi
// glasses, the cake maker.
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

using Recipe = BotRecipe;

Recipe recipeOf(const std::string& id) {
    return botRecipeOf(id, 0,
                       {{&C::table1Steak, kSteak, true},
                        {&C::table1Tikka, kTikka, true},
                        {&C::table1Juice, kJuice, false},
                        {&C::table1Cake, kCake, false}});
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
    using PerKind = PlatedCounts; // steak, tikka

    // The steps of a plan, in order; each but the first chooses a tap and says so.
    void assignPlates(std::vector<BotLook::Demand>& demands);
    bool plateCookedFood(BotLook& look, const std::vector<CookingItem*>& cooked, const PerKind& freePlates);
    bool addNextAddOn(BotLook& look, PlateManager& plateManager, ItemManager& itemManager);
    bool cookForUncoveredDishes(BotLook& look, ItemManager& itemManager, const StoveCensus& census,
                                const PerKind& waiting);
    bool startCakeMaker(BotLook& look);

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

// Cook for the dishes no plate is making yet.
bool Table1Strategy::cookForUncoveredDishes(BotLook& look, ItemManager& itemManager,
                                            const StoveCensus& census, const PerKind& waiting) {
    const std::vector<BotLook::Demand>& demands = look.demands;
    for (size_t i = 0; i < demands.size(); ++i) {
        const int kind = recipes_[i].kind;
        if (demands[i].covered || (kind != kSteak && kind != kTikka)) continue;
        if (waiting[kind] <= census.pending[kind] || census.freeStoves[kind] == 0) continue;
        // Where a burn or a throw-away costs the level, nothing cooks that no plate will take in time.
        if (look.careAboutBurns && census.pending[kind] >= plateRoom(plates_, kind)) continue;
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

bool Table1Strategy::plan(BotLook& look) {
    Table& table = look.table;
    PlateManager* plateManager = table.plateManager.get();
    StoveManager* stoveManager = table.stoveManager.get();
    ItemManager* itemManager = table.itemManager.get();
    if (!plateManager || !stoveManager || !itemManager) return false;

    assignPlates(look.demands);
    const StoveCensus census = takeStoveCensus(*stoveManager, 2, stoveKind);
    const PerKind free = freePlates(plates_);
    if (plateCookedFood(look, census.cooked, free)) return true;
    if (addNextAddOn(look, *plateManager, *itemManager)) return true;
    const PerKind waiting = waitingPlatedDishes(look.demands, recipes_);
    if (cookForUncoveredDishes(look, *itemManager, census, waiting)) return true;
    if (startCakeMaker(look)) return true;
    // Burnt food goes to the bin (a throw-away where that is forbidden stays).
    if (binBurntFood(look, census.burnt)) return true;
    return throwAwayUnwantedPlate(look, plates_, waiting, free);
}

} // namespace

std::unique_ptr<BotStrategy> makeTable1BotStrategy() {
    return std::make_unique<Table1Strategy>();
}
