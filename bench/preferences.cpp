// Saving and loading the key-value preferences with many keys: both must stay
// linear in the number of keys (a store grown by a long game, or a planted
// file, is read and written at every start).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/Preferences.hpp"

namespace {

std::filesystem::path File() {
  return std::filesystem::temp_directory_path() / ("dishwold-bench-prefs-" + std::to_string(::getpid()) + ".json");
}

dw::Preferences Filled(int keys) {
  dw::Preferences prefs(File());
  for (int i = 0; i < keys; ++i) prefs.SetString("REWARD_TIME_SERVER_key " + std::to_string(i), std::to_string(i));
  return prefs;
}

void BM_PreferencesSave(benchmark::State& state) {
  dw::Preferences prefs = Filled(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(prefs.Save());
  state.SetComplexityN(state.range(0));
  std::filesystem::remove(File());
}
BENCHMARK(BM_PreferencesSave)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMillisecond);

void BM_PreferencesLoad(benchmark::State& state) {
  Filled(static_cast<int>(state.range(0))).Save();
  dw::Preferences prefs(File());
  for (auto _ : state) prefs.Load();
  state.SetComplexityN(state.range(0));
  std::filesystem::remove(File());
}
BENCHMARK(BM_PreferencesLoad)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
