#include "platform/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdlib.h>
#include <string>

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

} // namespace
