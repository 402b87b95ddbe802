// A busy frame of the second kitchen: four customers waiting at the counter, all nine stoves cooking
// (octopus, lobster, pasta), the juice jug pouring and the vegetable cup maker chopping.
#include "BusyKitchen.h"

#include "app/GameApp.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/table2/Table2.h"
#include "stations/table2/Table2Unlocks.h"
#include "stations/table2/Table2_Jug.h"
#include "stations/table2/Table2_Vegi_CupMaker.h"

namespace {

class BusyKitchen2 {
  public:
    // Level 30-2 with every Table 2 object unlocked and bought, slow stoves, jug and cup maker and patient
    // customers, so the busy state lasts a minute of game time.
    bool build(std::string& error) {
        if (!busy_kitchen::startLevel<Table2>(app, 30, 2, error)) return false;
        engine::Engine& e = app->engine();
        engine::PreferenceStore& store = engine::prefs();
        for (const char* name : kTable2UnlockNames)
            store.setInt(GameConstants::unlockItemKey(name), 1);
        for (const std::string* key :
             {&GameConstants::unlockTable2OctopusStoves, &GameConstants::unlockTable2LobsterStoves,
              &GameConstants::unlockTable2CornStoves, &GameConstants::unlockTable2OctopusPlates,
              &GameConstants::unlockTable2LobsterPlates, &GameConstants::upgradeTable2Jug,
              &GameConstants::upgradeTable2VegiCupMaker})
            store.setInt(*key, 2);
        GameEconomy& economy = engine::service<GameEconomy>();
        economy.TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE(60);
        economy.TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE(60);
        economy.TIMER_OF_COOKING_TABLE_2_CORN_STOVE(60);
        economy.TIMER_OF_TABLE_2_JUG(60);
        economy.TIMER_OF_TABLE_2_VEGI_CUP_MAKER(60);
        economy.targetCustomerTime = 600;
        table = e.findComponent<Table2>();

        // The countdown, then the four opening customers (3, 8, 15 and 24 s) walk in.
        busy_kitchen::runFrames(*app, 60 * 32);
        // Nine taps fill the nine stoves (the octopus is rolled out first), one starts the cup maker.
        for (const char* raw : {"T2_Octopus", "T2_Lobster", "Pasta Basket"})
            if (!busy_kitchen::tapShelf(*app, raw, 3, 80, error)) return false;
        if (!busy_kitchen::tapShelf(*app, "T2_CupMaker", 1, 30, error)) return false;
        if (!busy()) {
            error = "the kitchen did not get busy";
            return false;
        }
        return true;
    }

    bool busy() const {
        Table2* t = table.get();
        auto* maker = app->engine().findComponent<Table2_Vegi_CupMaker>();
        if (!t || !t->tableJug || !maker) return false;
        return busy_kitchen::waitingCustomers(*t) == 4 && busy_kitchen::cookingStoves(*t) == 9 &&
               t->tableJug->isWorking && maker->isWorking;
    }

    std::unique_ptr<GameApp> app;
    engine::Ref<Table2> table;
};

void BM_Kitchen2BusyUpdate(benchmark::State& state) {
    busy_kitchen::measureUpdate<BusyKitchen2>(state);
}
BENCHMARK(BM_Kitchen2BusyUpdate)->Unit(benchmark::kMicrosecond);

void BM_Kitchen2BusyDrawList(benchmark::State& state) {
    busy_kitchen::measureDrawList<BusyKitchen2>(state);
}
BENCHMARK(BM_Kitchen2BusyDrawList)->Unit(benchmark::kMicrosecond);

void BM_Kitchen2BusyRender(benchmark::State& state) {
    busy_kitchen::measureRender<BusyKitchen2>(state);
}
BENCHMARK(BM_Kitchen2BusyRender)->Unit(benchmark::kMicrosecond);

} // namespace
