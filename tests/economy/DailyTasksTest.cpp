/*
 * Checks how the daily tasks are chosen, counted, committed, reset and stored, without opening a
 * menu. Init() fills the three tasks from the pools of the sub-levels, IncrementObjectiveCount()
 * adds to TempCurrentCount during a level, and SetDailyTaskCount() merges that into CurrentCount
 * and saves it. Completion is marked later, by a separate check. Counting and committing both
 * depend on the static flag Constant::PlayingDailyTaskLevel. The tests edit pools and tasks in
 * place before they call the code they check.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EconomyFixture.hpp"
#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"

namespace economytest {
namespace {

namespace fs = std::filesystem;

class DailyTasksTest : public EconomyFixture {
 protected:
  struct At {
    int a, l, s;
  };
  static bool Same(const Task& t, At w) { return t.areaId == w.a && t.levelId == w.l && t.subLevelId == w.s; }
  // A task set by hand as the current one, counting in a level started from the menu.
  Task& Current(TASK_ID kind, int max, bool progressive = false) {
    // T(0) has to exist already, so FirstTasks() comes first. Both counts go back to 0 below, so
    // that one case does not start from the result of the last.
    Task& t = T(0);
    t.TaskId = kind;
    t.MaxCount = max;
    t.IsProgressiveTask = progressive;
    t.RecipeId = RECEIPE_ID::POTATO_CHIPS;
    t.BoosterId = POWERUP_ID::TIP;
    t.CurrentCount = t.TempCurrentCount = 0;
    t.IsTaskCompleted = false;
    Constant::PlayingDailyTaskLevel = true;
    return t;
  }
};

TEST_F(DailyTasksTest, TheFirstThreeOpenUnstarredSubLevelsWithAPoolComeFirstInOrder) {
  // Opens area 1 up to level index 15 and stars the first fifteen levels, which leaves 1/15/0 for
  // the search to find there.
  game->TasksUnlocked();
  game->Open(0, 0, 0, true);
  game->Open(0, 0, 1);
  game->Open(0, 0, 2);
  game->Open(0, 1, 0);
  // 0-2-B has no pool: skipped.
  tasks->AreaTaskData[0].LevelTaskData[0].SubLevelTaskData[1].TaskDataList.clear();
  // The search goes by area, level and sub-level: 0/0/0 has a star and 0/0/1 no pool, so 0/0/2 is
  // first, then 0/1/0, then 1/15/0 in the next area.
  tasks->Init();
  ASSERT_EQ(tasks->dailyTask.Tasks.size(), 3u);
  EXPECT_TRUE(Same(T(0), {0, 0, 2}));
  EXPECT_TRUE(Same(T(1), {0, 1, 0}));
  // Area 1 has its level 16-A open and unstarred.
  EXPECT_TRUE(Same(T(2), {1, 15, 0}));
  // Outside a complete area the pool's first row is taken.
  const TASK_DATA& first = tasks->AreaTaskData[0].LevelTaskData[0].SubLevelTaskData[2].TaskDataList.front();
  EXPECT_EQ(T(0).TaskId, first.TaskId);
  EXPECT_EQ(T(0).MaxCount, first.N_Value);
  EXPECT_TRUE(TaskDesigner::SetTaskFirstTime);
  EXPECT_EQ(dw::PlayerPrefs::GetString("SetTaskFirstTime"), "True");
  EXPECT_TRUE(fs::exists(File()));
  EXPECT_TRUE(tasks->TasksInited);
}

TEST_F(DailyTasksTest, OnlyAPinkAreaDrawsARandomRow) {
  game->TasksUnlocked();
  EXPECT_FALSE(tasks->IsPinkLevel(0));
  game->WinArea(0);
  EXPECT_TRUE(tasks->IsPinkLevel(0));
  // The switch overrides a won area. It is static, so it is set back before the draws below.
  TaskDesigner::DailyTaskEnable = false;
  EXPECT_FALSE(tasks->IsPinkLevel(0));
  TaskDesigner::DailyTaskEnable = true;
  // Replays of a won area 0: over many draws more than its first rows come up.
  std::set<int> kinds;
  // 30 rounds of three tasks give 90 draws. One task whose kind differs from its pool's first row
  // is enough; always taking the front row would leave kinds empty.
  for (int i = 0; i < 30; ++i) {
    tasks->dailyTask.Tasks.assign(3, Task{});
    tasks->SelectRandomLevel(0);
    for (int k = 0; k < 3; ++k) {
      const Task& t = T(k);
      EXPECT_EQ(t.areaId, 0);
      const auto& pool = *tasks->Pool(t.areaId, t.levelId, t.subLevelId);
      if (t.TaskId != pool.front().TaskId) kinds.insert(static_cast<int>(t.TaskId));
    }
  }
  EXPECT_FALSE(kinds.empty());
}

TEST_F(DailyTasksTest, OpenUnstarredSubLevelsWithEmptyPoolsGiveThreeReplaysOfFixedLevels) {
  game->TasksUnlocked();
  game->Open(0, 3, 0, true);
  // Area 1's open unstarred sub-level has no pool.
  tasks->AreaTaskData[1].LevelTaskData[15].SubLevelTaskData[0].TaskDataList.clear();
  tasks->AreaTaskData[0].LevelTaskData[0].SubLevelTaskData[0].TaskDataList.clear();
  // Open and without a star, so the search looks at it, but its pool was just emptied and the
  // replays have to step in.
  game->Open(0, 0, 0);
  tasks->Init();
  for (int i = 0; i < 3; ++i) {
    const Task& t = T(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(t.areaId, 0);  // with two cards only area 0 is drawn
    const auto& fixed = tasks->FixedLevels(0);
    EXPECT_NE(std::find(fixed.begin(), fixed.end(), t.levelId + 1), fixed.end());
    EXPECT_NE(tasks->Pool(t.areaId, t.levelId, t.subLevelId), nullptr);
    EXPECT_NE(game->GetSubLevelStatus(t.areaId, t.levelId, t.subLevelId), LEVEL_STATUS::LOCKED);
  }
}

TEST_F(DailyTasksTest, ReplaysEndWhenNoDrawFindsAPool) {
  game->TasksUnlocked();
  // Every fixed level of area 0 is open but only 4-A has a pool: draws mostly miss, the search ends.
  for (int n : tasks->FixedLevels(0))
    for (int s = 0; s < 3; ++s) {
      // n - 1 turns the level number into an index, so number 4 is LevelTaskData[3] below. The
      // sub-level is opened first, so that only its empty pool rules it out.
      game->Open(0, n - 1, s, true);
      tasks->AreaTaskData[0].LevelTaskData[static_cast<size_t>(n - 1)].SubLevelTaskData[static_cast<size_t>(s)].TaskDataList.clear();
    }
  tasks->AreaTaskData[0].LevelTaskData[3].SubLevelTaskData[2].TaskDataList.push_back(
      TASK_DATA{TASK_ID::N_DISHES, 5, RECEIPE_ID::NONE, POWERUP_ID::None, false, 10});
  tasks->dailyTask.Tasks.assign(3, Task{});
  tasks->SelectRandomLevel(0);
  // With one pool left all three tasks land on 0/3/2: a repeat is accepted and no slot stays
  // blank.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Same(T(i), {0, 3, 2})) << i;
  // With no pool at all the tasks stay empty and nothing hangs.
  for (auto& area : tasks->AreaTaskData)
    for (auto& level : area.LevelTaskData)
      for (auto& sub : level.SubLevelTaskData) sub.TaskDataList.clear();
  // The tasks are not blanked before this call. Task 2 still pointed to 0/3/2, so reading NONE
  // shows that a failed search clears the slot.
  tasks->SelectRandomLevel(1);
  EXPECT_EQ(T(2).TaskId, TASK_ID::NONE);
}

TEST_F(DailyTasksTest, CountsOnlyTheCurrentTasksKindWithMatchingIdsUpToItsTarget) {
  FirstTasks();
  struct Case {
    const char* name;
    TASK_ID kind;
    TASK_ID reported;
    RECEIPE_ID recipe;
    POWERUP_ID booster;
    int amount, times, expected;
  };
  // The task asks for POTATO_CHIPS or TIP, set in Current(), with a target of 40. A dish counts 1
  // per report even with amount 0, so 3 reports give 3. Coins and tips count by amount: 3 x 50 =
  // 150 stops at 40, and 2 x 7 = 14 stays below it.
  const Case cases[] = {
      {"a dish", TASK_ID::N_DISHES, TASK_ID::N_DISHES, RECEIPE_ID::NONE, POWERUP_ID::None, 0, 3, 3},
      {"another kind", TASK_ID::N_DISHES, TASK_ID::N_CUSTOMERS, RECEIPE_ID::NONE, POWERUP_ID::None, 0, 3, 0},
      {"the recipe", TASK_ID::N_RECIPES, TASK_ID::N_RECIPES, RECEIPE_ID::POTATO_CHIPS, POWERUP_ID::None, 0, 2, 2},
      {"another recipe", TASK_ID::N_RECIPES, TASK_ID::N_RECIPES, RECEIPE_ID::WAFFLE, POWERUP_ID::None, 0, 2, 0},
      {"the booster", TASK_ID::N_BOOSTERS, TASK_ID::N_BOOSTERS, RECEIPE_ID::NONE, POWERUP_ID::TIP, 0, 1, 1},
      {"another booster", TASK_ID::N_BOOSTERS, TASK_ID::N_BOOSTERS, RECEIPE_ID::NONE, POWERUP_ID::NO_BURN, 0, 1, 0},
      {"coins capped", TASK_ID::N_COINS, TASK_ID::N_COINS, RECEIPE_ID::NONE, POWERUP_ID::None, 50, 3, 40},
      {"tips add up", TASK_ID::N_EXTRA_TIPS, TASK_ID::N_EXTRA_TIPS, RECEIPE_ID::NONE, POWERUP_ID::None, 7, 2, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Current(c.kind, 40);
    for (int i = 0; i < c.times; ++i) tasks->IncrementObjectiveCount(c.reported, c.recipe, c.booster, c.amount);
    EXPECT_EQ(T(0).TempCurrentCount, c.expected);
  }
  // Outside a level started from the menu nothing counts.
  Current(TASK_ID::N_DISHES, 40);
  Constant::PlayingDailyTaskLevel = false;
  tasks->IncrementObjectiveCount(TASK_ID::N_DISHES, RECEIPE_ID::NONE, POWERUP_ID::None, 0);
  EXPECT_EQ(T(0).TempCurrentCount, 0);
  // Only the current task counts: task 1's kind counts for nobody while task 0 is open.
  Current(TASK_ID::N_DISHES, 40);
  // Task 1 now matches the report in kind, so its count stays 0 only because task 0 is still open.
  T(1).TaskId = TASK_ID::N_CUSTOMERS;
  tasks->IncrementObjectiveCount(TASK_ID::N_CUSTOMERS, RECEIPE_ID::NONE, POWERUP_ID::None, 0);
  EXPECT_EQ(T(1).TempCurrentCount, 0);
}

TEST_F(DailyTasksTest, ACommitKeepsTheBestLevelOrAddsUpWhenProgressive) {
  FirstTasks();
  for (bool progressive : {false, true}) {
    SCOPED_TRACE(progressive);
    Current(TASK_ID::N_DISHES, 30, progressive);
    // Two levels of 20 and 25 are committed one after the other. A plain task keeps the better
    // one, 25. A progressive one adds them to 45 and stops at the target of 30.
    for (int won : {20, 25}) {
      T(0).TempCurrentCount = won;
      tasks->SetDailyTaskCount();
    }
    EXPECT_EQ(T(0).CurrentCount, progressive ? 30 : 25);
    EXPECT_FALSE(T(0).IsTaskCompleted);  // set by the next completion check
  }
  // The commit is written at once.
  EXPECT_NE(FileText().find("\"CurrentCount\":30"), std::string::npos);
  // No commit outside a daily-task level.
  Current(TASK_ID::N_DISHES, 30);
  Constant::PlayingDailyTaskLevel = false;
  T(0).TempCurrentCount = 10;
  tasks->SetDailyTaskCount();
  EXPECT_EQ(T(0).CurrentCount, 0);
}

TEST_F(DailyTasksTest, TheCountdownResetsTheTasksWritesThemAndStopsTheRunningLevelCounting) {
  FirstTasks();
  T(0).CurrentCount = T(0).MaxCount;
  T(0).IsTaskCompleted = true;
  tasks->dailyTask.IsGiftReceived = true;
  Constant::PlayingDailyTaskLevel = true;
  VexelConstant::DAILY_TASK_READY_TO_SET = true;
  journal.clear();
  Step(kDt);
  EXPECT_FALSE(VexelConstant::DAILY_TASK_READY_TO_SET);
  EXPECT_FALSE(Constant::PlayingDailyTaskLevel);
  EXPECT_FALSE(tasks->dailyTask.IsGiftReceived);
  EXPECT_EQ(T(0).CurrentCount, 0);
  EXPECT_FALSE(T(0).IsTaskCompleted);
  EXPECT_EQ(journal, (Journal{"claimed 1"}));
  EXPECT_NE(FileText().find("\"IsGiftReceived\":false"), std::string::npos);
  // The level still running counts no more.
  tasks->IncrementObjectiveCount(T(0).TaskId, RECEIPE_ID::NONE, POWERUP_ID::None, 1);
  EXPECT_EQ(T(0).TempCurrentCount, 0);
}

TEST_F(DailyTasksTest, AvailableAndAutoOpenFollowTheCompletedTasksAndTheGift) {
  EXPECT_FALSE(tasks->IsTaskAvailable());
  EXPECT_FALSE(tasks->IsAutoOpenTaskMenu());  // nothing set up: no crash, no
  FirstTasks();
  EXPECT_TRUE(tasks->IsTaskAvailable());
  EXPECT_FALSE(tasks->IsAutoOpenTaskMenu());
  T(0).CurrentCount = T(0).MaxCount;  // reached: completed by the check
  // This query also changes state: it marks a task whose count has reached its target as
  // completed. The next line relies on that.
  EXPECT_TRUE(tasks->IsAutoOpenTaskMenu());
  EXPECT_TRUE(T(0).IsTaskCompleted);
  for (int i = 0; i < 3; ++i) {
    T(i).CurrentCount = T(i).MaxCount;
    T(i).IsRewardClaimed = true;
  }
  // With all three claimed there is nothing left to play, but the menu still wants to open for the
  // gift. Once that is received, both answers are no.
  EXPECT_FALSE(tasks->IsTaskAvailable());
  EXPECT_TRUE(tasks->IsAutoOpenTaskMenu());
  tasks->dailyTask.IsGiftReceived = true;
  EXPECT_FALSE(tasks->IsTaskAvailable());
  EXPECT_FALSE(tasks->IsAutoOpenTaskMenu());
}

TEST_F(DailyTasksTest, TheFileKeepsItsKeyOrderAndReadsBack) {
  FirstTasks();
  T(1).CurrentCount = 2;
  T(1).MaxCount = 5;
  T(1).IsRewardClaimed = true;
  tasks->saveData();
  const std::string text = FileText();
  const char* keys[] = {"\"IsGiftReceived\"", "\"TaskList\"", "\"areaId\"", "\"levelId\"", "\"subLevelId\"",
                        "\"TaskId\"", "\"CurrentCount\"", "\"MaxCount\"", "\"RecipeId\"", "\"BoosterId\"",
                        "\"IsProgressiveTask\"", "\"IsTaskCompleted\"", "\"IsRewardClaimed\"", "\"RewardAmount\""};
  // Each search starts where the last key was found, so the keys have to follow one another. The
  // quotes are part of the keys: "levelId" does not match inside "subLevelId".
  size_t at = 0;
  for (const char* k : keys) {
    const size_t found = text.find(k, at);
    ASSERT_NE(found, std::string::npos) << k;
    at = found;
  }
  EXPECT_EQ(text.find("TempCurrentCount"), std::string::npos);
  const std::string saved = tasks->dailyTask.getJsonObject();
  tasks->dailyTask.Tasks.assign(3, Task{});
  ASSERT_TRUE(tasks->loadData());
  EXPECT_EQ(tasks->dailyTask.getJsonObject(), saved);
}

TEST_F(DailyTasksTest, ABadFileIsSetAsideAndTheStartUpGoesOnWithTheBackupOrNewTasks) {
  FirstTasks();
  const std::string good = tasks->dailyTask.getJsonObject();
  tasks->saveData();  // the first file becomes the backup
  ASSERT_TRUE(fs::exists(File() + ".bak"));
  // Builds one task of kind 2 with a target of 5. fields goes in last, so a second TaskId given
  // there takes the place of the first.
  auto task = [](const std::string& fields, int area = 0, int count = 1) {
    return "{\"areaId\":" + std::to_string(area) + ",\"levelId\":0,\"subLevelId\":0,\"TaskId\":2,\"CurrentCount\":" +
           std::to_string(count) + ",\"MaxCount\":5," + fields + "}";
  };
  // Puts the task to be judged first and two good ones after it, so the list has its three entries
  // and only t0 can be the reason for a refusal.
  auto file = [&](const std::string& t0) { return "{\"IsGiftReceived\":false,\"TaskList\":[" + t0 + "," + task("\"RecipeId\":-1") + "," + task("\"RecipeId\":-1") + "]}"; };
  struct Case {
    const char* name;
    std::string bytes;  // written as they stand
  };
  // The cases go inward: bytes that do not decode, text that is no JSON, a list of two, then
  // single values out of range or of the wrong type. The count is 9 against a target of 5.
  const Case cases[] = {
      {"not the codec", "not base64 at all"},
      {"truncated", ZipUtil::CompressToString(good).substr(0, 20)},
      {"not JSON", ZipUtil::CompressToString("{\"IsGiftReceived\":")},
      {"two tasks", ZipUtil::CompressToString("{\"TaskList\":[" + task("\"RecipeId\":-1") + "," + task("\"RecipeId\":-1") + "]}")},
      {"task kind 12", ZipUtil::CompressToString(file(task("\"TaskId\":12")))},
      {"area 9", ZipUtil::CompressToString(file(task("\"RecipeId\":-1", 9)))},
      {"count above target", ZipUtil::CompressToString(file(task("\"RecipeId\":-1", 0, 9)))},
      {"a flag as text", ZipUtil::CompressToString(file(task("\"IsTaskCompleted\":\"yes\"")))},
      {"recipe 500", ZipUtil::CompressToString(file(task("\"RecipeId\":500")))},
      {"booster 7", ZipUtil::CompressToString(file(task("\"BoosterId\":7")))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The backup is put back for each case, so no case depends on what loading did to it in the
    // one before.
    WriteEncoded(File() + ".bak", good);
    ASSERT_TRUE(dw::WriteFileAtomic(File(), c.bytes));
    tasks->dailyTask.Tasks.assign(3, Task{});
    ASSERT_TRUE(tasks->loadData());
    EXPECT_EQ(tasks->dailyTask.getJsonObject(), good);
    EXPECT_TRUE(fs::exists(File() + ".bad"));
    // Otherwise the next case would find this one's file and pass without setting its own aside.
    fs::remove(File() + ".bad");
  }
  // Neither readable: new tasks are chosen and written, and the start goes on.
  ASSERT_TRUE(dw::WriteFileAtomic(File(), "garbage"));
  ASSERT_TRUE(dw::WriteFileAtomic(File() + ".bak", "garbage"));
  tasks->Init();
  EXPECT_TRUE(tasks->TasksInited);
  EXPECT_NE(T(0).TaskId, TASK_ID::NONE);
  EXPECT_NE(FileText().find("TaskList"), std::string::npos);
  // A missing key reads as 0 or false.
  WriteEncoded(File(), "{\"TaskList\":[" + task("\"RecipeId\":-1") + "," + task("\"RecipeId\":-1") + "," + task("\"RecipeId\":-1") + "]}");
  ASSERT_TRUE(tasks->loadData());
  EXPECT_FALSE(tasks->dailyTask.IsGiftReceived);
  EXPECT_EQ(T(2).RewardAmount, 0);
  EXPECT_EQ(T(2).BoosterId, static_cast<POWERUP_ID>(0));
}

TEST_F(DailyTasksTest, ACutWriteLeavesTheLastFileAndDeletingRemovesTheBackupToo) {
  FirstTasks();
  const std::string before = tasks->dailyTask.getJsonObject();
  tasks->cutWrite = true;
  // This change has to be lost: memory now differs from the file, so the comparison with before
  // holds only if the old content was kept.
  T(0).CurrentCount = 1;
  tasks->saveData();
  tasks->cutWrite = false;
  tasks->dailyTask.Tasks.assign(3, Task{});
  ASSERT_TRUE(tasks->loadData());
  EXPECT_EQ(tasks->dailyTask.getJsonObject(), before);
  tasks->saveData();
  ASSERT_TRUE(fs::exists(File()));
  ASSERT_TRUE(fs::exists(File() + ".bak"));
  tasks->DeleteData();
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_FALSE(fs::exists(File() + ".bak"));
}

TEST_F(DailyTasksTest, WhileSavingIsOffNothingIsWritten) {
  game->TasksUnlocked();
  GameData::AllowDataSaving = false;
  // In other tests the same call leaves a file behind, so the switch alone makes the difference.
  tasks->Init();
  EXPECT_FALSE(fs::exists(File()));
}

}  // namespace
}  // namespace economytest
