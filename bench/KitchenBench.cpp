// A busy frame of the first kitchen: four customers waiting at the counter, all six stoves cooking and the
// juice jug pouring. The frame's update (one engine step), its drawing into a draw list, and the offscreen
// renderer drawing that list are measured apart.
#include "BusyKitchen.h"

#include "app/GameApp.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/shared/Table1_Jug.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1Unlocks.h"

namespace {

class BusyKitchen {
  public:
    // Level 2-2 with every Table 1 object unlocked and bought, slow stoves and jug and patient customers,
    // so the busy state lasts a minute of game time.
    bool build(std::string& error) {
        if (!busy_kitchen::startLevel<Table1>(app, 2, 2, error)) return false;
        engine::Engine& e = app->engine();
        engine::PreferenceStore& store = engine::prefs();
        for (const char* name : kTable1UnlockNames)
            store.setInt(GameConstants::unlockItemKey(name), 1);
        for (const std::string* key :
             {&GameConstants::unlockTable1SteakStoves, &GameConstants::unlockTable1TikkaStoves,
              &GameConstants::unlockTable1SteakPlates, &GameConstants::unlockTable1TikkaPlates,
              &GameConstants::upgradeTable1JuicerMachine})
            store.setInt(*key, 2);
        GameEconomy& economy = engine::service<GameEconomy>();
        economy.TIMER_OF_COOKING_TABLE_1_PATTY_STOVE(60);
        economy.TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE(60);
        economy.TIMER_OF_TABLE_1_JUICER_MACHINE(60);
        economy.targetCustomerTime = 600;
        table = e.findComponent<Table1>();

        // The countdown, then the four opening customers (3, 8, 15 and 24 s) walk in.
        busy_kitchen::runFrames(*app, 60 * 32);
        // Six taps fill the six stoves, as a player fills them.
        for (const char* raw : {"T1_Steak", "T1_Tikka"})
            if (!busy_kitchen::tapShelf(*app, raw, 3, 15, error)) return false;
        busy_kitchen::runFrames(*app, 30);
        if (!busy()) {
            error = "the kitchen did not get busy";
            return false;
        }
        return true;
    }

    bool busy() const {
        Table1* t = table.get();
        if (!t || !t->tableJug) return false;
        return busy_kitchen::waitingCustomers(*t) == 4 && busy_kitchen::cookingStoves(*t) == 6 &&
               t->tableJug->isWorking;
    }

    std::unique_ptr<GameApp> app;
    engine::Ref<Table1> table;
};

void BM_KitchenBusyUpdate(benchmark::State& state) {
    busy_kitchen::measureUpdate<BusyKitchen>(state);
}
BENCHMARK(BM_KitchenBusyUpdate)->Unit(benchmark::kMicrosecond);

void BM_KitchenBusyDrawList(benchmark::State& state) {
    busy_kitchen::measureDrawList<BusyKitchen>(state);
}
BENCHMARK(BM_KitchenBusyDrawList)->Unit(benchmark::kMicrosecond);

void BM_KitchenBusyRender(benchmark::State& state) {
    busy_kitchen::measureRender<BusyKitchen>(state);
}
BENCHMARK(BM_KitchenBusyRender)->Unit(benchmark::kMicrosecond);

} // namespace
