#include "platform/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdlib.h>
#include <string>

#include "app/Bot.h"
#include "app/GameApp.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

// A store file in its own temporary directory, removed when the benchmark ends.
class TemporaryStore {
  public:
    TemporaryStore() {
        char pattern[] = "/tmp/spice-store-bench-XXXXXX";
        directory_ = mkdtemp(pattern) ? pattern : "/tmp";
        store_ = engine::openSqliteStore(directory_ + "/prefs.db").store;
    }
    ~TemporaryStore() {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    engine::PreferenceStore& store() { return *store_; }

  private:
    std::string directory_;
    std::unique_ptr<engine::PreferenceStore> store_;
};

// One committed, synced write: the cost the game pays whenever it records progress.
void BM_StoreSetInt(benchmark::State& state) {
    TemporaryStore temporary;
    int value = 0;
    for (auto _ : state)
        temporary.store().setInt("TotalCoins", ++value);
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreGetInt(benchmark::State& state) {
    TemporaryStore temporary;
    for (int i = 0; i < 300; ++i)
        temporary.store().setInt("UPGRADE_TABLE_" + std::to_string(i) + "_", i);
    for (auto _ : state)
        benchmark::DoNotOptimize(temporary.store().getInt("UPGRADE_TABLE_150_"));
}
BENCHMARK(BM_StoreGetInt);

// What saving costs over one level run on a fresh save: the bot starts the game at level 2-1 and plays it
// to its result. Reports the synced commits and the time spent writing the file per run.
void BM_StoreLevelRun(benchmark::State& state) {
    double commits = 0, seconds = 0;
    for (auto _ : state) {
        char pattern[] = "/tmp/spice-store-run-XXXXXX";
        const std::string directory = mkdtemp(pattern) ? pattern : "/tmp";
        {
            GameApp app;
            GameSettings settings;
            settings.levelFile = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
            settings.dataDir = directory;
            settings.seedGiven = true;
            settings.level = 2;
            settings.subLevel = 1;
            std::string error;
            if (!app.start(settings, error)) {
                state.SkipWithError(error.c_str());
                break;
            }
            Bot bot(1);
            if (!playLevelWithBot(app, bot, 1.0 / 60.0, 10 * 60) || !bot.result().complete) {
                state.SkipWithError("the bot did not complete level 2-1");
                break;
            }
            const auto* store = dynamic_cast<const engine::SqlitePreferenceStore*>(&engine::prefs());
            if (!store) {
                state.SkipWithError("the save did not open on disk");
                break;
            }
            commits += store->writeCost().syncedCommits;
            seconds += store->writeCost().seconds;
        }
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
    state.counters["synced_commits"] = benchmark::Counter(commits, benchmark::Counter::kAvgIterations);
    state.counters["store_ms"] = benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StoreLevelRun)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
