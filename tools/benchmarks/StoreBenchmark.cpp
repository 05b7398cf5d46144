// A save of the key-value store as the game makes one after a round: 30 changed keys, ints and
// texts, written in one synced transaction to a file in the temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/storage/KeyValueStore.h"

namespace {

void StoreSaveOf30Keys(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "pikora-bench-XXXXXX").string();
    ::mkdtemp(folder.data());
    {
        pk::KeyValueStore store(folder + "/store.db");
        int round = 0;
        for (auto _ : state) {
            ++round;
            for (int key = 0; key < 15; ++key) store.SetInt("count." + std::to_string(key), round);
            for (int key = 0; key < 15; ++key)
                store.SetText("text." + std::to_string(key), "round " + std::to_string(round));
            benchmark::DoNotOptimize(store.Save());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(StoreSaveOf30Keys)->Unit(benchmark::kMillisecond);

}  // namespace
