#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "core/ZipUtil.hpp"
#include "economy/DailyTaskMenu.hpp"
#include "economy/RewardManager.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/platform/Files.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "map/MapFixture.hpp"
#include "map/PopupFixture.hpp"
#include "support/Doubles.hpp"
#include "support/PlatformDoubles.hpp"

namespace economytest {

using maptest::Journal;
using maptest::kDt;

// The daily tasks as shipped, with the file's writes cut short when told.
class RealTasks : public TaskDesigner {
 public:
  bool cutWrite = false;

 protected:
  bool WriteFile(const std::string& path, const std::string& bytes, std::string* error) override {
    if (!cutWrite) return TaskDesigner::WriteFile(path, bytes, error);
    dw::WriteOptions o;
    o.fault = [](dw::WriteStep s) { return s == dw::WriteStep::Write ? dw::WriteFaultAction::Crash : dw::WriteFaultAction::Continue; };
    return dw::WriteFileAtomic(path, bytes, error, o);
  }
};

// A save facade over a new game of the shipped sizes, with sub-levels opened by hand.
class TaskGame : public maptest::MapGame {
 public:
  int saves = 0;
  void Start() override {}
  // Opens a sub-level (and its level); `star` wins it.
  void Open(int area, int level, int sub, bool star = false) {
    auto& record = gameData.areas.at(static_cast<size_t>(area)).base();
    record.unlockedLevel = std::max(record.unlockedLevel, level + 1);
    auto& l = record.levelInfo.at(static_cast<size_t>(level));
    l.levelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
    Sub(area, level, sub).subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
    Sub(area, level, sub).starValue = star ? 1 : 0;
  }
  // Two area cards and area 1 past the level that unlocks the daily tasks.
  void TasksUnlocked() {
    cards = 2;
    for (int l = 0; l < 16; ++l) Open(1, l, 0, l < 15);
  }
};

// An engine with the real daily tasks and login bonus over a save double;
// the countdowns and analytics write down what they are told.
class EconomyFixture : public maptest::MapFixtureBase {
 protected:
  Journal journal;
  dw::Ref<TaskGame> game;
  dw::Ref<RealTasks> tasks;
  dw::Ref<maptest::Timers> timers;
  dw::Ref<maptest::Events> events;

  void ResetStatics() override {
    MapFixtureBase::ResetStatics();
    DailyTaskMenu::ResetStatics();
    GameHudEffect::ResetStatics();
  }

  void SetUp() override {
    StartEngine();
    StartModules();
    game = Keep<TaskGame>("GameData");
    game->NewAreas();
    GameData::dataPath = (dataDir() / GameData::kSaveFileName).string();
    GameData::loadedGameData = true;
    timers = Keep<maptest::Timers>("Timers");
    timers->journal = &journal;
    events = Keep<maptest::Events>("Analytics");
    events->journal = &journal;
    tasks = Keep<RealTasks>("TaskDesigner");
  }

  template <class T>
  T* Keep(const std::string& name) {
    T* t = Place<T>(name);
    engine().DontDestroyOnLoad(&t->gameObject());
    return t;
  }

  Task& T(int i) { return tasks->dailyTask.Tasks.at(static_cast<size_t>(i)); }
  std::string File() const { return TaskDesigner::dataPath; }
  std::string FileText() {
    auto bytes = dw::ReadFileBytes(File());
    return bytes ? ZipUtil::DecompressToString(*bytes) : "";
  }
  void WriteEncoded(const std::string& path, const std::string& json) {
    ASSERT_TRUE(dw::WriteFileAtomic(path, ZipUtil::CompressToString(json)));
  }
  // The daily tasks set up the way the map's first sight of their button does.
  void FirstTasks() {
    game->TasksUnlocked();
    tasks->Init();
  }
};

}  // namespace economytest
