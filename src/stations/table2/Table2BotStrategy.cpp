// The bot's plan for the second kitchen: octopus plates (mince, a cucumber piece from the tray, onion) and
// lobster plates (white sauce, pasta from its corn stove), the coconut-juice glasses and the cup maker.
#include <algorithm>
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
#include "stations/table2/Table2Module.h"
#include "stations/table2/Table2_AdOns.h"
#include "stations/table2/Table2_CookingItem.h"
#include "stations/table2/Table2_Plate.h"
#include "stations/table2/Table2_ReadyToServeItemHolder.h"
#include "stations/table2/Table2_Stove.h"
#include "stations/table2/Table2_VegiCup.h"
#include "stations/table2/Table2_Vegi_CupMaker.h"

using engine::GameObject;

namespace {

using C = GameConstants;

// Plated kinds index the stove counts; the pasta has stoves of its own.
enum Kind { kOctopus = 0, kLobster = 1, kPasta = 2, kJuice = 3, kCup = 4, kNone = -1 };

using Recipe = BotRecipe;

Recipe recipeOf(const std::string& id) {
    return botRecipeOf(id, 1,
                       {{&C::table2Octopus, kOctopus, true},
                        {&C::table2Lobster, kLobster, true},
                        {&C::table2Juice, kJuice, false},
                        {&C::table2VegiCup, kCup, false}});
}

// The parts in the order they go on. Octopus plates go dish by dish (mince, cucumber, onion). A lobster
// plate meant for the full dish takes its pasta before the sauce: lobster and sauce alone are a smaller
// dish that another customer might take, and the pasta cooked for that plate would then burn on its stove.
const std::vector<const std::string*>& partsInOrder(int kind) {
    static const std::vector<const std::string*> octopus{&C::table2Mince, &C::table2Cucumber,
                                                         &C::table2Onion};
    static const std::vector<const std::string*> lobster{&C::table2Pasta, &C::table2SauceWhite};
    return kind == kOctopus ? octopus : lobster;
}

// Whether the plate's place for that part is free, by the plates' own routing rules.
bool placeFree(const Plate& plate, const std::string& product) {
    if (product == C::table2Mince) {
        auto* octopus = dynamic_cast<const Table2_OctopusPlate*>(&plate);
        return octopus && octopus->isMincePlacebale();
    }
    if (product == C::table2Cucumber || product == C::table2Pasta) return plate.canAdOn1Added();
    return plate.canAdOn2Added();
}

// A plate is the dish it says it is.
int plateKind(const Plate* plate) {
    if (plate->nameOfItem == C::table2OcopusPlate) return kOctopus;
    if (plate->nameOfItem == C::table2LobsterPlate) return kLobster;
    return kNone;
}

// A stove answers what it cooks.
int stoveKind(const Stove* stove) {
    if (stove->cooksProduct(C::table2Octopus)) return kOctopus;
    if (stove->cooksProduct(C::table2Lobster)) return kLobster;
    if (stove->cooksProduct(C::table2Pasta)) return kPasta;
    return kNone;
}

struct PlateView {
    Table2_Plate* plate = nullptr;
    int kind = kNone;
    bool idle = false;  // standing ready for a tap
    bool inUse = false; // holds its main item and stays on the counter, tappable or not: a tutorial step
                        // may hold the numbered plate still while it is being filled
    int demand = -1;    // the dish it is being made into
};

class Table2Strategy final : public BotStrategy {
  public:
    bool makes(const std::string& id) const override { return recipeOf(id).kind != kNone; }
    void readKitchen(BotLook& look) override;
    bool plan(BotLook& look) override;

  private:
    using PerKind = PlatedCounts; // octopus, lobster

    bool tapRaw(BotLook& look, const std::string& product);
    Item* templateOf(BotLook& look, const std::string& product) const;

    // The steps of a plan, in order; each but the first chooses a tap and says so.
    void assignPlates(std::vector<BotLook::Demand>& demands, StoveManager& stoveManager);
    bool plateCookedFood(BotLook& look, const std::vector<CookingItem*>& cooked, const PerKind& freePlates);
    // Also counts the pastas the plates in the making want now.
    bool addNextPart(BotLook& look, PlateManager& plateManager, const std::vector<CookingItem*>& cooked,
                     int& pastasWanted);
    bool prepareAhead(BotLook& look, const StoveCensus& census, int pastasWanted);
    bool cookForUncoveredDishes(BotLook& look, const StoveCensus& census, const PerKind& waiting);
    bool startCupMaker(BotLook& look);

    std::vector<Recipe> recipes_; // one per demand
    std::vector<PlateView> plates_;
    std::vector<Table2_Salad_Cucumber*> pieces_; // waiting on the tray
    int cupsComing_ = 0, freeCupHolders_ = 0;
};

Item* Table2Strategy::templateOf(BotLook& look, const std::string& product) const {
    ItemManager* items = look.table.itemManager.get();
    if (!items) return nullptr;
    for (const auto& ref : items->items) {
        Item* item = ref.get();
        if (item && item->nameOfItem == product && botSees(item->gameObject())) return item;
    }
    return nullptr;
}

void Table2Strategy::readKitchen(BotLook& look) {
    Table& table = look.table;
    recipes_.clear();
    for (const BotLook::Demand& d : look.demands)
        recipes_.push_back(recipeOf(d.id));
    plates_.clear();
    pieces_.clear();
    if (PlateManager* plateManager = table.plateManager.get()) {
        for (const auto& ref : plateManager->plates) {
            if (auto* tray = dynamic_cast<Table2_Cucumber_Plate*>(ref.get())) {
                GameObject* contents = tray->parentOfItems.get();
                if (!contents || !botSees(tray->gameObject())) continue;
                for (const auto& child : contents->children())
                    if (auto* piece = child->getComponent<Table2_Salad_Cucumber>();
                        piece && botSees(child.get()))
                        pieces_.push_back(piece);
                continue;
            }
            auto* p = dynamic_cast<Table2_Plate*>(ref.get());
            if (!p || p->isLocked || !p->gameObject()->parent() ||
                !p->gameObject()->parent()->activeInHierarchy())
                continue;
            const bool inUse = botSees(p->gameObject()) && p->isMainItemPlaced && !p->isLeavingCounter();
            plates_.push_back({p, plateKind(p), idleServable(p) && p->isMainItemPlaced, inUse});
        }
    }
    for (const PlateView& v : plates_)
        if (v.idle && !v.plate->idOfProduct.empty()) look.ready.push_back({v.plate, v.plate->idOfProduct});
    cupsComing_ = freeCupHolders_ = 0;
    if (auto* holders = table.readyToServeItemHolderManager.get()) {
        for (const auto& ref : holders->readyToServeHolder) {
            ReadyToServeItemHolder* h = ref.get();
            if (!h || h->isLocked || !botSees(h->gameObject())) continue;
            if (auto* juiceHolder = dynamic_cast<Table2_JuiceHolder*>(h)) {
                Table1_Glass* glass = juiceHolder->heldGlass();
                if (glass && botSees(glass->gameObject()) && !glass->isSentToCustomer && glass->isFilled &&
                    idleServable(glass))
                    look.ready.push_back({glass, "T2_D1"});
            } else if (dynamic_cast<Table2_Vegi_CupHolder*>(h)) {
                auto* cup = dynamic_cast<Table2_VegiCup*>(h->itemInHolder.get());
                if (h->isFree) ++freeCupHolders_;
                if (cup && cup->isInHolder() && idleServable(cup))
                    look.ready.push_back({cup, "T2_C1"});
                else if (cup && !cup->isSentToCustomer)
                    ++cupsComing_;
            }
        }
    }
}

bool Table2Strategy::tapRaw(BotLook& look, const std::string& product) {
    Item* raw = templateOf(look, product);
    if (!raw || !raw->isClickable) return false;
    if (auto* octopus = dynamic_cast<Table2_Octopus*>(raw); octopus && octopus->isWorking) return false;
    return look.offer(raw->gameObject());
}

// Plates in the making: each takes the most urgent dish it can still become; pasta on its way keeps
// lobster plates for the dishes that need it, or it would burn on its stove.
void Table2Strategy::assignPlates(std::vector<BotLook::Demand>& demands, StoveManager& stoveManager) {
    int pastaOnTheWay = 0;
    for (const auto& ref : stoveManager.stoves)
        if (Stove* s = ref.get(); s && stoveKind(s) == kPasta && !s->isFree) ++pastaOnTheWay;
    auto assign = [&](bool pastaFirst) {
        for (size_t i = 0; i < demands.size(); ++i) {
            BotLook::Demand& d = demands[i];
            const Recipe& recipe = recipes_[i];
            if (d.covered || (recipe.kind != kOctopus && recipe.kind != kLobster)) continue;
            if (pastaFirst && (pastaOnTheWay <= 0 || !contains(recipe.products, C::table2Pasta))) continue;
            PlateView* best = nullptr;
            for (PlateView& v : plates_) {
                if (!v.inUse || v.demand >= 0 || v.kind != recipe.kind ||
                    !canBecome(v.plate->orderNames, recipe.products))
                    continue;
                if (!best || v.plate->orderNames.size() > best->plate->orderNames.size()) best = &v;
            }
            if (!best) continue;
            best->demand = int(i);
            d.covered = true;
            if (pastaFirst && !contains(best->plate->orderNames, C::table2Pasta)) --pastaOnTheWay;
        }
    };
    assign(true);
    assign(false);
}

// A cooked octopus or lobster goes to a free plate before it burns.
bool Table2Strategy::plateCookedFood(BotLook& look, const std::vector<CookingItem*>& cooked,
                                     const PerKind& freePlates) {
    for (CookingItem* food : cooked) {
        if (food->nameOfItem == C::table2Pasta) continue;
        const int kind = food->nameOfItem == C::table2Octopus ? kOctopus : kLobster;
        if (freePlates[size_t(kind)] > 0 && look.offer(food->gameObject())) return true;
    }
    return false;
}

// The next part of each plate in the making, when the plates' routing brings it there.
bool Table2Strategy::addNextPart(BotLook& look, PlateManager& plateManager,
                                 const std::vector<CookingItem*>& cooked, int& pastasWanted) {
    for (const PlateView& v : plates_) {
        if (v.demand < 0) continue;
        const Recipe& target = recipes_[size_t(v.demand)];
        for (const std::string* product : partsInOrder(v.kind)) {
            if (!contains(target.products, *product) || contains(v.plate->orderNames, *product)) continue;
            const Plate* receiver = nullptr;
            for (const auto& ref : plateManager.plates) {
                Plate* p = ref.get();
                if (p && plateKind(p) == v.kind && placeFree(*p, *product)) {
                    receiver = p;
                    break;
                }
            }
            if (receiver != v.plate) break;
            if (*product == C::table2Cucumber) {
                if (!pieces_.empty() && look.offer(pieces_.front()->gameObject())) return true;
            } else if (*product == C::table2Pasta) {
                ++pastasWanted;
                for (CookingItem* food : cooked)
                    if (food->nameOfItem == C::table2Pasta && look.offer(food->gameObject())) return true;
            } else {
                Item* item = templateOf(look, *product);
                if (item && item->isClickable && look.offer(item->gameObject())) return true;
            }
            break;
        }
    }
    return false;
}

// Cut and cook ahead for the parts the dishes will need.
bool Table2Strategy::prepareAhead(BotLook& look, const StoveCensus& census, int pastasWanted) {
    const std::vector<BotLook::Demand>& demands = look.demands;
    int cucumberDishes = 0, pastaDishes = 0;
    for (size_t i = 0; i < demands.size(); ++i) {
        if (contains(recipes_[i].products, C::table2Cucumber)) ++cucumberDishes;
        if (contains(recipes_[i].products, C::table2Pasta)) ++pastaDishes;
    }
    if (auto* cucumber = dynamic_cast<Table2_Salad_Cucumber*>(templateOf(look, C::table2Cucumber))) {
        if (cucumberDishes > int(pieces_.size()) && !cucumber->isWorking && pieces_.size() == 0 &&
            look.offer(cucumber->gameObject()))
            return true;
    }
    const int pastaMissing = std::max(pastasWanted, pastaDishes) - census.pending[kPasta];
    return pastaMissing > 0 && census.freeStoves[kPasta] > 0 &&
           (!look.careAboutBurns || pastasWanted > census.pending[kPasta]) && tapRaw(look, C::table2Pasta);
}

// Cook for the dishes no plate is making yet.
bool Table2Strategy::cookForUncoveredDishes(BotLook& look, const StoveCensus& census,
                                            const PerKind& waiting) {
    const std::vector<BotLook::Demand>& demands = look.demands;
    for (size_t i = 0; i < demands.size(); ++i) {
        const int kind = recipes_[i].kind;
        if (demands[i].covered || (kind != kOctopus && kind != kLobster)) continue;
        if (waiting[size_t(kind)] <= census.pending[size_t(kind)] || census.freeStoves[size_t(kind)] == 0)
            continue;
        if (look.careAboutBurns && census.pending[size_t(kind)] >= plateRoom(plates_, kind)) continue;
        if (tapRaw(look, kind == kOctopus ? C::table2Octopus : C::table2Lobster)) return true;
    }
    return false;
}

// The cup maker, for cup orders the holders will not cover.
bool Table2Strategy::startCupMaker(BotLook& look) {
    int cupOrders = 0;
    for (size_t i = 0; i < look.demands.size(); ++i)
        if (!look.demands[i].covered && recipes_[i].kind == kCup) ++cupOrders;
    if (cupOrders <= cupsComing_ || freeCupHolders_ <= 0 || !look.table.makerManager) return false;
    for (const auto& ref : look.table.makerManager->makers) {
        auto* maker = dynamic_cast<Table2_Vegi_CupMaker*>(ref.get());
        if (maker && !maker->isWorking && maker->isClickable && botSees(maker->gameObject()) &&
            look.offer(maker->gameObject()))
            return true;
    }
    return false;
}

bool Table2Strategy::plan(BotLook& look) {
    Table& table = look.table;
    PlateManager* plateManager = table.plateManager.get();
    StoveManager* stoveManager = table.stoveManager.get();
    if (!plateManager || !stoveManager || !table.itemManager) return false;

    assignPlates(look.demands, *stoveManager);
    StoveCensus census = takeStoveCensus(*stoveManager, 3, stoveKind);
    if (auto* octopus = dynamic_cast<Table2_Octopus*>(templateOf(look, C::table2Octopus));
        octopus && octopus->isWorking)
        ++census.pending[kOctopus];
    const PerKind free = freePlates(plates_);

    if (plateCookedFood(look, census.cooked, free)) return true;
    int pastasWanted = 0;
    if (addNextPart(look, *plateManager, census.cooked, pastasWanted)) return true;
    if (prepareAhead(look, census, pastasWanted)) return true;
    const PerKind waiting = waitingPlatedDishes(look.demands, recipes_);
    if (cookForUncoveredDishes(look, census, waiting)) return true;
    if (startCupMaker(look)) return true;
    // Burnt food goes to the bin (a throw-away where that is forbidden stays).
    if (binBurntFood(look, census.burnt)) return true;
    return throwAwayUnwantedPlate(look, plates_, waiting, free);
}

} // namespace

std::unique_ptr<BotStrategy> makeTable2BotStrategy() {
    return std::make_unique<Table2Strategy>();
}
