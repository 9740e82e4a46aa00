// One save of a late-game record (every area played to its end) from the
// record to "Dishwold.json", and one load of it back; goal under 5 ms each.
// The serialisation alone is measured beside them, to tell it from the disk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/ZipUtil.hpp"
#include "data/GameData.hpp"
#include "data/SaveText.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace {

namespace fs = std::filesystem;

// A headless engine on a scratch data folder, with one started GameData of
// the shipped configuration whose record is filled as after a long game:
// every level of every area played and won.
class LateGame {
 public:
  LateGame() {
    folder_ = fs::temp_directory_path() /
              ("dishwold-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(folder_);
    // Every save logs the whole record; the benchmark measures the save, not the log.
    dw::Log::SetSink([](dw::LogLevel, std::string_view) {});
    dw::EngineConfig config;
    config.dataDir = folder_;
    engine_ = std::make_unique<dw::Engine>(std::move(config));
    data_ = engine_->CreateGameObject("GameData")->AddComponent<GameData>();
    engine_->Frame(1.0 / 60);
    Fill(data_->gameData);
    data_->saveData();
  }
  ~LateGame() {
    engine_.reset();
    dw::Log::Reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  GameData& data() { return *data_; }

 private:
  static void Fill(GAME_DATA& g) {
    g.AddCoins(2'345'678);
    g.AddGems(4321);
    g.AddTickets(77);
    g.RichestChefCoins = 98'765'432;
    g.PlayedlevelCount = 11;
    g.WatchedVideoCount = 140;
    for (AreaRecord& record : g.areas) {
      AREA_LEVEL_DATA& area = record.base();
      area.unlockedLevel = static_cast<int>(area.levelInfo.size());
      area.userCurrentLevel = area.unlockedLevel - 1;
      area.CustomerPatience = 4;
      area.ExtraTip = 3;
      for (LEVEL_INFO& level : area.levelInfo) {
        level.levelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
        level.userCurrentSubLevel = 2;
        int n = 0;
        for (SUB_LEVEL_INFO& sub : level.subLevelInfo) {
          sub.subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
          sub.starValue = 1;
          sub.coinsEarned = 350 + 17 * n;
          sub.levelPlayedCount = 2 + n++;
        }
      }
      for (int r = 0; r < 18; ++r) area.usedRecipeIds.push_back(static_cast<RECEIPE_ID>(record.recordArea() * 18 + r));
    }
    for (int room = 0; room < static_cast<int>(g.roomDecorData.size()); ++room) {
      dw::Json items = dw::Json::array();
      for (int i = 0; i < 40; ++i)
        items.push_back({{"ItemId", i}, {"Variation", i % 4}, {"Purchased", true}, {"Placed", i % 3 != 0}});
      g.setRoomDecorData(room, {{"LoveBar", 87}, {"Items", items}});
      g.SetRoomDataRewarded(room, true);
    }
  }

  fs::path folder_;
  std::unique_ptr<dw::Engine> engine_;
  GameData* data_ = nullptr;
};

LateGame& Game() {
  static LateGame game;
  return game;
}

void BM_SaveToFile(benchmark::State& state) {
  GameData& data = Game().data();
  for (auto _ : state) data.saveData();
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State& state) {
  GameData& data = Game().data();
  for (auto _ : state) benchmark::DoNotOptimize(data.loadData());
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

// The text of the record written straight, against building its document and
// dumping that, as the cloud upload does.
void BM_SaveText(benchmark::State& state) {
  const GAME_DATA& record = Game().data().gameData;
  for (auto _ : state) benchmark::DoNotOptimize(SaveText(record));
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond);

void BM_DocumentText(benchmark::State& state) {
  const GAME_DATA& record = Game().data().gameData;
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = record.getJsonObject().dump();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
  state.counters["file_bytes"] = static_cast<double>(ZipUtil::CompressToString(SaveText(record)).size());
}
BENCHMARK(BM_DocumentText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
