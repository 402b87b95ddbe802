/*
 * Plays a kitchen level by looking at it at intervals and tapping at most one object per update.
 * update keeps the clock, look decides what matters now, and handleDialogs goes before
 * planKitchen, which serves ready dishes and then asks the kitchen's strategy for the next step. A
 * chosen object travels back in an Action, and update makes the tap. The result is read when the
 * complete or failed dialog shows, after which the bot does nothing more. playLevelWithBot drives
 * the loop: the app steps first, then the bot looks.
 */
#include "app/Bot.h"

#include <algorithm>
#include <vector>

#include "app/GameApp.h"
#include "kitchen/ItemManager.h"
#include "kitchen/OrderServingScript.h"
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
#include "stations/Kitchens.h"

using engine::GameObject;

namespace {

// Side targets the bot must respect.
constexpr int kSideNoBurn = 2;
// Stricter than it sounds: planKitchen makes the bot watch for burns under this target too.
constexpr int kSideNoThrowAway = 3;
// A dialog's buttons are tapped once its pop (up to 1.2 and back, 0.2-0.3 s each way) has settled.
constexpr double kDialogSettleSeconds = 0.8;
// A dialog that is still open this long after its button was tapped gets the tap again.
constexpr double kDialogRetrySeconds = 2.0;

} // namespace

// Target is printed in the unit of the task, so the number after it compares with coins, dishes or
// thumbs accordingly.
std::string Bot::Result::line() const {
    std::string s = "level " + std::to_string(level) + "-" + std::to_string(subLevel) + ": ";
    s += decided ? (complete ? "complete" : "failed") : "undecided";
    s += " coins=" + std::to_string(coins) + " dishes=" + std::to_string(dishes) +
         " thumbs=" + std::to_string(thumbs);
    s += " target=" + std::string(taskName()) + " " + std::to_string(target);
    return s;
}

// The seed fixes the sequence of pauses, so runs with the same seed and pace draw the same delays.
Bot::Bot(uint64_t seed, BotPace pace) : dice_(seed), pace_(pace) {}

double Bot::reaction() {
    return std::uniform_real_distribution<double>(pace_.reactionMin, pace_.reactionMax)(dice_);
}

// The object must not be null; update checks that before it calls.
void Bot::tap(engine::Engine& engine, GameObject* object) {
    engine.tap(object->worldPosition());
    ++taps_;
}

void Bot::update(engine::Engine& engine) {
    if (result_.decided) return;
    const double now = engine.realtime();
    // A negative secondTapAt_ means no second tap is due. The pair is cleared before the checks,
    // so an object that has gone or is covered by now loses its tap instead of being retried
    // later.
    if (secondTapAt_ >= 0 && now >= secondTapAt_) {
        GameObject* o = secondTapOn_.get();
        secondTapAt_ = -1;
        secondTapOn_ = nullptr;
        if (botSees(o) && tapReaches(engine, o->worldPosition(), o)) tap(engine, o);
        nextLookAt_ = now + reaction();
        return;
    }
    // While a second tap is pending no new look is taken, because another tap in between would
    // break up the pair.
    if (secondTapAt_ >= 0 || now < nextLookAt_) return;
    Action action;
    // look can return true with no object: a dialog is open but not ready for a tap. That counts
    // as nothing to do, and the next look follows after the short look interval, not a reaction
    // pause.
    if (!look(engine, action) || !action.object) {
        nextLookAt_ = now + pace_.lookSeconds;
        return;
    }
    tap(engine, action.object);
    if (action.doubleTap) {
        secondTapOn_ = action.object;
        // A first tap at 10.00 gets its second between 10.12 and 10.20; update then draws a fresh
        // pause from that second tap.
        secondTapAt_ = now + std::uniform_real_distribution<double>(0.12, 0.2)(dice_);
    }
    nextLookAt_ = now + reaction();
}

// Borrows readResult to copy the numbers and then takes the decision back, so finished() stays
// false. Without a table the result keeps its defaults.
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
    // The table counts sub-levels from 0, the result from 1.
    result_.subLevel = table.subLevelNumber + 1;
    result_.coins = table.currentCoins;
    result_.dishes = table.serveDishes;
    result_.thumbs = table.thumbsUp;
    result_.task = table.currentTask;
    int reached = table.currentCoins;
    result_.target = table.targetLCoins;
    table.mainTargetProgress(reached, result_.target);
}

// True means this look is settled, with or without something to tap. Dialogs come before the
// timeScale check because they have to be answered while time stands still.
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
        if (botSees(results->levelCompleteDialogue.get())) {
            // Returning false is enough here: readResult has set decided, and look stops on that
            // before it plans anything.
            readResult(table, true);
            return false;
        }
        if (botSees(results->levelFailDialogue.get())) {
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
    // The first visible entry in list order is handled and the rest wait, so the order of the
    // table is a priority.
    for (const auto& [dialog, buttonName] : dialogs) {
        if (!botSees(dialog)) continue;
        const double now = engine.realtime();
        // The wait starts anew when a different dialog comes up, since that one has its own pop to
        // finish.
        if (dialogSeen_.get() != dialog) {
            dialogSeen_ = dialog;
            dialogSeenAt_ = now;
        }
        if (now - dialogSeenAt_ < kDialogSettleSeconds) return true;
        GameObject* button = buttonName ? dialog->findDeep(buttonName) : nullptr;
        // Dialogs without a decline button are closed with their cross.
        if (!button) button = dialog->findDeep("CloseButton");
        if (!button) {
            // With several button children the last one wins, as the loop does not stop at a
            // match.
            for (const auto& child : dialog->children())
                if (child->getComponent<engine::Button>()) button = child.get();
        }
        // Seen at 5.0, a dialog is tapped from 5.8 on; the stamp then moves to 7.8, so a repeat
        // comes at 8.6 at the earliest. If the button is not reachable the stamp stays and the
        // next look tries again.
        if (button && tapReaches(engine, button->worldPosition(), button)) {
            action.object = button;
            // The button bounces before it acts; a further tap would start the bounce again.
            dialogSeenAt_ = now + kDialogRetrySeconds;
        }
        // Returned even without a tap, which keeps the bot from playing the kitchen underneath an
        // open dialog.
        return true;
    }
    dialogSeen_ = nullptr;
    return false;
}

bool Bot::planKitchen(engine::Engine& engine, Table& table, Action& action) {
    CustomerManager* customers = table.customers();
    if (!customers || !table.plateManager || !table.stoveManager || !table.itemManager) return false;
    // The strategy is kept between looks and replaced when the table's kitchen number changes. A
    // kitchen without one leaves the pointer null, and the bot then makes no kitchen taps.
    if (!strategy_ || strategyKitchen_ != table.gpNumber) {
        const KitchenDesign* kitchen = kitchenDesign(table.gpNumber);
        strategy_ = kitchen && kitchen->makeBotStrategy ? kitchen->makeBotStrategy() : nullptr;
        strategyKitchen_ = table.gpNumber;
    }
    if (!strategy_) return false;
    const double now = engine.realtime();

    // While a tutorial step points at something, the tap on it comes first.
    const TutorialBackdrop* hole = nullptr;
    if (const Tutorial& tutorial = engine::service<Tutorial>(); botSees(tutorial.bgForTutorial.get()))
        hole = tutorial.bgForTutorial->getComponent<TutorialBackdrop>();
    BotLook look(engine, table, now, hole);
    look.mayThrowAway = table.sideTarget != kSideNoThrowAway;
    look.careAboutBurns = table.sideTarget == kSideNoBurn || !look.mayThrowAway;
    look.lastServed = lastServed_.get();
    look.lastServedAt = lastServedAt_;

    // ---- what the customers want, most impatient first ----
    for (const auto& ref : customers->customerOnTableList) {
        // Each unserved item of an order becomes its own demand carrying its customer's time, so a
        // customer with two dishes appears twice.
        Customer* c = ref.get();
        if (!c || !c->canBeServed()) continue;
        for (const std::string& id : c->orderID)
            if (id != Customer::kOrderServed && strategy_->makes(id))
                look.demands.push_back({id, c->timeOfCustomer});
    }
    // Smallest remaining time first. The sort is stable, so equal times keep the customers' list
    // order and the choice does not flicker between looks.
    std::stable_sort(
        look.demands.begin(), look.demands.end(),
        [](const BotLook::Demand& a, const BotLook::Demand& b) { return a.patience < b.patience; });

    strategy_->readKitchen(look);

    // ---- 1. serve whatever a waiting customer ordered ----
    for (BotLook::Demand& d : look.demands) {
        // One ready dish covers one demand. With two orders for the same id and one dish ready,
        // the first is covered and the dish leaves the list, so the second stays open for the
        // strategy. The break must follow the erase, which invalidates the iterator.
        for (auto it = look.ready.begin(); it != look.ready.end(); ++it) {
            if (it->id != d.id) continue;
            GameObject* o = it->servable->gameObject();
            d.covered = true;
            if (!look.justServed(o) && look.offer(o)) {
                lastServed_ = o;
                lastServedAt_ = now;
                action.object = o;
                return true;
            }
            look.ready.erase(it);
            break;
        }
    }

    // ---- 2. and on: the kitchen's own plan ----
    if (strategy_->plan(look)) {
        // plan leaves its choice in look; doubleTap makes update schedule the second tap.
        action.object = look.chosen;
        action.doubleTap = look.doubleTap;
        return true;
    }
    // A tutorial step that points somewhere the plan did not go: the plan's first reachable tap after all.
    if (!look.fallbacks.empty()) {
        action.object = look.fallbacks.front();
        return true;
    }
    return false;
}

// The limit is measured on the engine's realtime from the call. A quit request also ends the run
// with false, and in both cases the result is filled in but left undecided.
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
