#include "app/Bot.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/GameApp.h"
#include "kitchen/ItemManager.h"
#include "kitchen/MakerManager.h"
#include "kitchen/PlateManager.h"
#include "kitchen/StoveManager.h"
#include "kitchen/Table.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/customers/CustomerManager.h"
#include "kitchen/hud/UiMAnager.h"
#include "kitchen/results/GameComplete.h"
#include "kitchen/tutorial/Tutorial.h"
#include "kitchen/tutorial/TutorialBackdrop.h"
#include "platform/Components.h"
#include "state/GameConstants.h"
#include "state/ProductsGame.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_Cake.h"
#include "stations/table1/Table1_CakeMaker.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_Glass.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_ReadyToServeItemHolder.h"
#include "stations/table1/Table1_ReadyToServeItemHolderManager.h"
#include "stations/table1/Table1_Stove.h"

using engine::GameObject;

namespace {

using C = GameConstants;

// Side targets the bot must respect.
constexpr int kSideNoBurn = 2;
constexpr int kSideNoThrowAway = 3;
// A dialog's buttons are tapped once its pop (up to 1.2 and back, 0.2-0.3 s each way) has settled.
constexpr double kDialogSettleSeconds = 0.8;
// A dialog that is still open this long after its button was tapped gets the tap again.
constexpr double kDialogRetrySeconds = 2.0;

enum Kind { kSteak = 0, kTikka = 1, kJuice = 2, kCake = 3, kNone = -1 };

// What a dish needs, from the catalogue.
struct Recipe {
    int kind = kNone;
    std::vector<std::string> products;
};

Recipe recipeOf(const std::string& id) {
    Recipe r;
    if (!ProductsGame::instance) return r;
    auto list = ProductsGame::instance->getIngridientsList(id, 0);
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

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Every content is part of the recipe: the plate can still become that dish.
bool canBecome(const std::vector<std::string>& contents, const Recipe& recipe) {
    for (const std::string& c : contents)
        if (!contains(recipe.products, c)) return false;
    return true;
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

int plateKind(const Plate* plate) {
    if (dynamic_cast<const Table1_SteakPlate*>(plate)) return kSteak;
    if (dynamic_cast<const Table1_TikkaPlate*>(plate)) return kTikka;
    return kNone;
}

int stoveKind(const Stove* stove) {
    if (dynamic_cast<const Table1_SteakStove*>(stove)) return kSteak;
    if (dynamic_cast<const Table1_TikkaStove*>(stove)) return kTikka;
    return kNone;
}

bool shown(const GameObject* o) {
    return o && o->activeInHierarchy() && !o->isDestroyed();
}

bool catchesTaps(const GameObject* o) {
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    return image && image->tapTarget;
}

// A servable standing still at its place, ready for a tap.
bool idleServable(const OrderServingScript* s) {
    if (!s) return false;
    const GameObject* o = s->gameObject();
    return shown(o) && !s->isSentToCustomer && s->isClickable && catchesTaps(o);
}

struct Demand {
    std::string id;
    Recipe recipe;
    float patience = 0;
    bool covered = false;
};

struct PlateView {
    Table1_Plate* plate = nullptr;
    int kind = kNone;
    bool idle = false;
    int demand = -1; // the dish it is being made into
};

} // namespace

std::string Bot::Result::line() const {
    std::string s = "level " + std::to_string(level) + "-" + std::to_string(subLevel) + ": ";
    s += decided ? (complete ? "complete" : "failed") : "undecided";
    s += " coins=" + std::to_string(coins) + " dishes=" + std::to_string(dishes) +
         " thumbs=" + std::to_string(thumbs);
    s += " target=" + std::string(taskName()) + " " + std::to_string(target);
    return s;
}

bool tapReaches(const engine::Engine& engine, engine::Vec2 point, const GameObject* target) {
    for (GameObject* o = engine.hitTest(point); o; o = o->parent()) {
        for (int i = 0; i < o->componentCount(); ++i) {
            engine::Component* c = o->componentAt(i);
            if (!c->enabled || !dynamic_cast<engine::TapHandler*>(c)) continue;
            if (auto* b = dynamic_cast<engine::Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
            return o == target;
        }
    }
    return false;
}

Bot::Bot(uint64_t seed) : dice_(seed) {}

double Bot::reaction() {
    return std::uniform_real_distribution<double>(kReactionMin, kReactionMax)(dice_);
}

void Bot::tap(engine::Engine& engine, GameObject* object) {
    engine.tap(object->worldPosition());
    ++taps_;
}

void Bot::update(engine::Engine& engine) {
    if (result_.decided) return;
    const double now = engine.realtime();
    if (secondTapAt_ >= 0 && now >= secondTapAt_) {
        GameObject* o = secondTapOn_.get();
        secondTapAt_ = -1;
        secondTapOn_ = nullptr;
        if (shown(o) && tapReaches(engine, o->worldPosition(), o)) tap(engine, o);
        nextLookAt_ = now + reaction();
        return;
    }
    if (secondTapAt_ >= 0 || now < nextLookAt_) return;
    Action action;
    if (!look(engine, action) || !action.object) {
        nextLookAt_ = now + kLookSeconds;
        return;
    }
    tap(engine, action.object);
    if (action.doubleTap) {
        secondTapOn_ = action.object;
        secondTapAt_ = now + std::uniform_real_distribution<double>(0.12, 0.2)(dice_);
    }
    nextLookAt_ = now + reaction();
}

void Bot::giveUp(engine::Engine& engine) {
    if (result_.decided) return;
    if (!table_) table_ = engine.findComponent<Table>();
    if (Table* table = table_.get()) readResult(*table, false);
    result_.decided = false;
}

void Bot::readResult(Table& table, bool complete) {
    result_.decided = true;
    result_.complete = complete;
    result_.level = table.levelNumber;
    result_.subLevel = table.subLevelNumber + 1;
    result_.coins = table.currentCoins;
    result_.dishes = table.serveDishes;
    result_.thumbs = table.thumbsUp;
    result_.task = table.currentTask;
    result_.target = table.currentTask == 1   ? table.targetLDishes
                     : table.currentTask == 2 ? table.targetLThumbsUp
                                              : table.targetLCoins;
}

bool Bot::look(engine::Engine& engine, Action& action) {
    if (!table_) table_ = engine.findComponent<Table>();
    Table* table = table_.get();
    if (!table || !table->gameObject()->activeInHierarchy()) return false;
    if (handleDialogs(engine, *table, action)) return true;
    if (result_.decided || table->isGameCompleted) return false;
    // Nothing is played while the time is stopped (a dialog is opening, the countdown is up).
    if (engine.timeScale <= 0) return false;
    return planKitchen(engine, *table, action);
}

bool Bot::handleDialogs(engine::Engine& engine, Table& table, Action& action) {
    UiMAnager* ui = table.uiManager.get();
    if (!ui) return false;
    if (GameComplete* results = ui->gameComplete.get()) {
        if (shown(results->levelCompleteDialogue.get())) {
            readResult(table, true);
            return false;
        }
        if (shown(results->levelFailDialogue.get())) {
            readResult(table, false);
            return false;
        }
    }
    // Each open dialog and the button that declines it (or carries on, for the pause dialogs).
    const std::pair<GameObject*, const char*> dialogs[] = {
        {ui->warningDialogue.get(), "NoButton"},  {ui->secondChanceDialogue.get(), "GiveUpButton"},
        {ui->rateDialogue.get(), "NotNowButton"}, {ui->pauseDialogue.get(), "ContinueButton"},
        {ui->exitDialogue.get(), "StayButton"},   {ui->buyDazllerDialogue.get(), nullptr},
        {ui->shopDialogue.get(), nullptr},
    };
    for (const auto& [dialog, buttonName] : dialogs) {
        if (!shown(dialog)) continue;
        const double now = engine.realtime();
        if (dialogSeen_.get() != dialog) {
            dialogSeen_ = dialog;
            dialogSeenAt_ = now;
        }
        if (now - dialogSeenAt_ < kDialogSettleSeconds) return true;
        GameObject* button = buttonName ? dialog->findDeep(buttonName) : nullptr;
        // Dialogs without a decline button are closed with their cross.
        if (!button) button = dialog->findDeep("CloseButton");
        if (!button) {
            for (const auto& child : dialog->children())
                if (child->getComponent<engine::Button>()) button = child.get();
        }
        if (button && tapReaches(engine, button->worldPosition(), button)) {
            action.object = button;
            // The button bounces before it acts; a further tap would start the bounce again.
            dialogSeenAt_ = now + kDialogRetrySeconds;
        }
        return true;
    }
    dialogSeen_ = nullptr;
    return false;
}

bool Bot::planKitchen(engine::Engine& engine, Table& table, Action& action) {
    CustomerManager* customers = table.customers();
    PlateManager* plateManager = table.plateManager.get();
    StoveManager* stoveManager = table.stoveManager.get();
    ItemManager* itemManager = table.itemManager.get();
    if (!customers || !plateManager || !stoveManager || !itemManager) return false;
    const double now = engine.realtime();
    const bool mayThrowAway = table.sideTarget != kSideNoThrowAway;
    const bool careAboutBurns = table.sideTarget == kSideNoBurn || !mayThrowAway;

    auto reachable = [&](GameObject* o) { return shown(o) && tapReaches(engine, o->worldPosition(), o); };
    // While a tutorial step points at something, the tap on it comes first.
    const TutorialBackdrop* hole = nullptr;
    if (Tutorial* tutorial = Tutorial::instance; tutorial && shown(tutorial->bgForTutorial.get()))
        hole = tutorial->bgForTutorial->getComponent<TutorialBackdrop>();
    std::vector<GameObject*> candidates;
    auto offer = [&](GameObject* o) {
        if (!reachable(o)) return false;
        if (!hole || hole->hole().width() <= 0) {
            action.object = o;
            return true;
        }
        const engine::Vec2 p = o->worldPosition();
        const CanvasRect& r = hole->hole();
        if (p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom) {
            action.object = o;
            return true;
        }
        candidates.push_back(o);
        return false;
    };

    // ---- what the customers want, most impatient first ----
    std::vector<Demand> demands;
    for (const auto& ref : customers->customerOnTableList) {
        Customer* c = ref.get();
        if (!c || !c->canBeServed()) continue;
        for (const std::string& id : c->orderID) {
            if (id == Customer::kOrderServed) continue;
            Demand d{id, recipeOf(id), c->timeOfCustomer};
            if (d.recipe.kind != kNone) demands.push_back(std::move(d));
        }
    }
    std::stable_sort(demands.begin(), demands.end(),
                     [](const Demand& a, const Demand& b) { return a.patience < b.patience; });

    // ---- the kitchen ----
    std::vector<PlateView> plates;
    for (const auto& ref : plateManager->plates) {
        auto* p = dynamic_cast<Table1_Plate*>(ref.get());
        if (!p || p->isLocked || !p->gameObject()->parent() ||
            !p->gameObject()->parent()->activeInHierarchy())
            continue;
        plates.push_back({p, plateKind(p), idleServable(p) && p->isMainItemPlaced});
    }
    struct Ready {
        OrderServingScript* servable;
        std::string id;
    };
    std::vector<Ready> ready;
    for (const PlateView& v : plates)
        if (v.idle && !v.plate->idOfProduct.empty()) ready.push_back({v.plate, v.plate->idOfProduct});
    int lassiComing = 0, cakesComing = 0, freeCakeHolders = 0;
    if (auto* holders = table.readyToServeItemHolderManager.get()) {
        for (const auto& ref : holders->readyToServeHolder) {
            ReadyToServeItemHolder* h = ref.get();
            if (!h || h->isLocked || !shown(h->gameObject())) continue;
            if (auto* gh = dynamic_cast<Table1_GlassHolder*>(h)) {
                Table1_Glass* glass = gh->heldGlass();
                if (!glass || !shown(glass->gameObject()) || glass->isSentToCustomer) continue;
                const bool juice = dynamic_cast<Table1_Juice*>(glass) != nullptr;
                if (glass->isFilled && idleServable(glass))
                    ready.push_back({glass, juice ? "T1_D1" : "T1_C1"});
                else if (!juice && !glass->isFilled)
                    ++lassiComing;
            } else if (dynamic_cast<Tabl1_CakeHolder*>(h)) {
                auto* cake = dynamic_cast<Table1_Cake*>(h->itemInHolder.get());
                if (h->isFree) ++freeCakeHolders;
                if (cake && cake->isInHolder() && idleServable(cake))
                    ready.push_back({cake, "T1_C1"});
                else if (cake && !cake->isSentToCustomer)
                    ++cakesComing;
            }
        }
    }

    // ---- 1. serve whatever a waiting customer ordered ----
    for (Demand& d : demands) {
        for (auto it = ready.begin(); it != ready.end(); ++it) {
            if (it->id != d.id) continue;
            GameObject* o = it->servable->gameObject();
            d.covered = true;
            const bool justOffered = lastServed_.get() == o && now - lastServedAt_ < 0.7;
            if (!justOffered && offer(o)) {
                lastServed_ = o;
                lastServedAt_ = now;
                return true;
            }
            ready.erase(it);
            break;
        }
    }

    // ---- plates in the making: each takes the most urgent dish it can still become ----
    for (size_t i = 0; i < demands.size(); ++i) {
        Demand& d = demands[i];
        if (d.covered || (d.recipe.kind != kSteak && d.recipe.kind != kTikka)) continue;
        PlateView* best = nullptr;
        size_t bestFill = 0;
        for (PlateView& v : plates) {
            if (!v.idle || v.demand >= 0 || v.kind != d.recipe.kind) continue;
            if (!canBecome(v.plate->orderNames, d.recipe)) continue;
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

    // ---- the stoves ----
    std::array<int, 2> pending{0, 0}, freeStoves{0, 0}, freePlates{0, 0};
    std::vector<CookingItem*> cooked, burnt;
    for (const auto& ref : stoveManager->stoves) {
        Stove* s = ref.get();
        const int kind = stoveKind(s);
        if (kind == kNone || s->isLocked || !shown(s->gameObject())) continue;
        if (s->isFree) {
            ++freeStoves[kind];
            continue;
        }
        GameObject* item = s->itemOnStove.get();
        auto* food = item ? item->getComponent<CookingItem>() : nullptr;
        if (!food) continue;
        if (food->isBurnt) {
            burnt.push_back(food);
            continue;
        }
        ++pending[kind];
        if (food->isCooked) cooked.push_back(food);
    }
    for (const PlateView& v : plates) {
        if (v.kind == kNone) continue;
        if (!v.plate->isMainItemPlaced) ++freePlates[v.kind];
    }

    // ---- 2. a cooked item goes to a free plate before it burns ----
    for (CookingItem* food : cooked) {
        const int kind = dynamic_cast<Table1_Steak*>(food) ? kSteak : kTikka;
        if (freePlates[kind] > 0 && offer(food->gameObject())) return true;
    }

    // ---- 3. the next add-on of each plate in the making, when the plates' routing brings it there ----
    auto templateOf = [&](const std::string& product) -> Item* {
        for (const auto& ref : itemManager->items) {
            Item* item = ref.get();
            if (item && item->nameOfItem == product) return item;
        }
        return nullptr;
    };
    for (const PlateView& v : plates) {
        if (v.demand < 0) continue;
        const Recipe& target = demands[size_t(v.demand)].recipe;
        for (const std::string* product : addOnOrder(v.kind)) {
            if (!contains(target.products, *product) || contains(v.plate->orderNames, *product)) continue;
            // The add-on lands on the first plate of its kind with that slot free.
            const Table1_Plate* receiver = nullptr;
            for (const auto& ref : plateManager->plates) {
                auto* p = dynamic_cast<Table1_Plate*>(ref.get());
                if (p && plateKind(p) == v.kind && slotFree(*p, *product)) {
                    receiver = p;
                    break;
                }
            }
            Item* item = templateOf(*product);
            if (receiver == v.plate && item && item->isClickable && offer(item->gameObject())) return true;
            break;
        }
    }

    // ---- 4. cook for the dishes no plate is making yet ----
    std::array<int, 2> waiting{0, 0};
    for (const Demand& d : demands)
        if (!d.covered && (d.recipe.kind == kSteak || d.recipe.kind == kTikka)) ++waiting[d.recipe.kind];
    for (const Demand& d : demands) {
        if (d.covered || (d.recipe.kind != kSteak && d.recipe.kind != kTikka)) continue;
        const int kind = d.recipe.kind;
        if (waiting[kind] <= pending[kind] || freeStoves[kind] == 0) continue;
        // Where a burn or a throw-away costs the level, nothing cooks that no plate will take in time.
        const int plateRoom = int(std::count_if(plates.begin(), plates.end(), [&](const PlateView& v) {
            return v.kind == kind && (!v.plate->isMainItemPlaced || v.demand >= 0);
        }));
        if (careAboutBurns && pending[kind] >= plateRoom) continue;
        Item* raw = templateOf(kind == kSteak ? C::table1Steak : C::table1Tikka);
        if (raw && offer(raw->gameObject())) return true;
    }

    // ---- 5. the cake maker, for cake orders the lassi pot will not cover ----
    int cakeOrders = 0;
    for (const Demand& d : demands)
        if (!d.covered && d.recipe.kind == kCake) ++cakeOrders;
    if (cakeOrders > lassiComing + cakesComing && freeCakeHolders > 0 && table.makerManager) {
        for (const auto& ref : table.makerManager->makers) {
            auto* maker = dynamic_cast<Table1_CakeMaker*>(ref.get());
            if (maker && !maker->isWorking && maker->isClickable && offer(maker->gameObject())) return true;
        }
    }

    // ---- 6. burnt food goes to the bin (a throw-away where that is forbidden stays) ----
    if (mayThrowAway)
        for (CookingItem* food : burnt)
            if (offer(food->gameObject())) return true;

    // ---- 7. a plate that no waiting customer can get is thrown away when a dish of its kind needs it ----
    if (mayThrowAway) {
        for (const PlateView& v : plates) {
            if (!v.idle || v.demand >= 0 || v.kind == kNone) continue;
            const bool needed = waiting[v.kind] > 0 && freePlates[v.kind] == 0;
            if (!needed) continue;
            if (lastServed_.get() == v.plate->gameObject() && now - lastServedAt_ < 0.7) continue;
            if (reachable(v.plate->gameObject())) {
                action.object = v.plate->gameObject();
                action.doubleTap = true;
                return true;
            }
        }
    }

    // A tutorial step that points somewhere the plan did not go: the plan's first reachable tap after all.
    if (!candidates.empty()) {
        action.object = candidates.front();
        return true;
    }
    return false;
}

bool playLevelWithBot(GameApp& app, Bot& bot, double frameSeconds, double limitSeconds) {
    engine::Engine& e = app.engine();
    const double endAt = e.realtime() + limitSeconds;
    while (!bot.finished()) {
        if (e.realtime() >= endAt || e.quitRequested()) {
            bot.giveUp(e);
            return false;
        }
        app.step(frameSeconds);
        bot.update(e);
    }
    return true;
}
