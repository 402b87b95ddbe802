// A busy frame of the third kitchen, the one with the most stations: four customers waiting, the fryer
// frying, three soup stoves cooking, the steamer, the ice cream maker and the pie oven at work.
#include "BusyKitchen.h"

#include <vector>

#include "app/GameApp.h"
#include "kitchen/Maker.h"
#include "kitchen/MakerManager.h"
#include "kitchen/Stove.h"
#include "kitchen/StoveManager.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3Unlocks.h"

namespace {

class BusyKitchen3 {
  public:
    // Level 78-2 with every Table 3 object unlocked and bought, slow stations and patient customers, so the
    // busy state lasts a minute of game time.
    bool build(std::string& error) {
        if (!busy_kitchen::startLevel<Table3>(app, 78, 2, error)) return false;
        engine::Engine& e = app->engine();
        engine::PreferenceStore& store = engine::prefs();
        for (const char* name : kTable3UnlockNames)
            store.setInt(GameConstants::unlockItemKey(name), 1);
        for (const std::string* key :
             {&GameConstants::unlockTable3EmpanadaFryers, &GameConstants::unlockTable3EmpanadaPlates,
              &GameConstants::unlockTable3SoupStoves, &GameConstants::unlockTable3SoupPlates,
              &GameConstants::upgradeTable3ChickenSteamer, &GameConstants::upgradeTable3IceCreamMaker,
              &GameConstants::upgradeTable3PieMaker, &GameConstants::upgradeTable3JuicerMachine})
            store.setInt(*key, 2);
        GameEconomy& economy = engine::service<GameEconomy>();
        economy.TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER(60);
        economy.TIMER_OF_COOKING_TABLE_3_SOUP_STOVE(60);
        economy.TIMER_OF_TABLE_3_CHICKEN_STEAMER(60);
        economy.TIMER_OF_TABLE_3_ICE_CREAM_MAKER(60);
        economy.TIMER_OF_TABLE_3_PIE_MAKER(60);
        economy.TIMER_OF_TABLE_3_JUICER(60);
        economy.targetCustomerTime = 600;
        table = e.findComponent<Table3>();

        // The countdown, then the four opening customers (3, 8, 15 and 24 s) walk in.
        busy_kitchen::runFrames(*app, 60 * 32);
        // A player's taps: the fryer, the three soup stoves, the steamer, the ice cream maker and the oven.
        // Where each is drawn is read first: a copy on a stove keeps the name of its shelf item.
        std::vector<engine::Vec2> taps;
        for (const char* name : {"T3_Empanada", "Soup Mixture Pot", "Soup Mixture Pot", "Soup Mixture Pot",
                                 "Chicken Steamer", "Ice Cream Machine", "Pie Oven"}) {
            engine::GameObject* item = e.find(name);
            if (!item) {
                error = std::string("no ") + name + " in the kitchen";
                return false;
            }
            taps.push_back(item->worldPosition());
        }
        for (engine::Vec2 at : taps) {
            e.tap(at);
            busy_kitchen::runFrames(*app, 15);
        }
        busy_kitchen::runFrames(*app, 30);
        if (!busy()) {
            error = "the kitchen did not get busy";
            return false;
        }
        return true;
    }

    bool busy() const {
        Table3* t = table.get();
        if (!t || !t->stoveManager || !t->makerManager) return false;
        // A stove counts as cooking while something not yet done is on it.
        int cooking = 0;
        for (const auto& s : t->stoveManager->stoves)
            if (s && s->itemOnStove && !s->hasDoneCook) ++cooking;
        int working = 0;
        for (const auto& m : t->makerManager->makers)
            if (m && m->isWorking) ++working;
        // The juicer starts by itself and rests once its glasses are full; the other three work.
        return busy_kitchen::waitingCustomers(*t) == 4 && cooking == 4 && working >= 3;
    }

    std::unique_ptr<GameApp> app;
    engine::Ref<Table3> table;
};

void BM_Kitchen3BusyUpdate(benchmark::State& state) {
    busy_kitchen::measureUpdate<BusyKitchen3>(state);
}
BENCHMARK(BM_Kitchen3BusyUpdate)->Unit(benchmark::kMicrosecond);

void BM_Kitchen3BusyDrawList(benchmark::State& state) {
    busy_kitchen::measureDrawList<BusyKitchen3>(state);
}
BENCHMARK(BM_Kitchen3BusyDrawList)->Unit(benchmark::kMicrosecond);

void BM_Kitchen3BusyRender(benchmark::State& state) {
    busy_kitchen::measureRender<BusyKitchen3>(state);
}
BENCHMARK(BM_Kitchen3BusyRender)->Unit(benchmark::kMicrosecond);

} // namespace
