#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "data/Ids.hpp"
#include "engine/Content.hpp"
#include "engine/Json.hpp"
#include "progression/POWERUP_ID.hpp"

// The kinds of daily task.
enum class TASK_ID : int {
  NONE = -1,
  N_STARS = 0,
  N_X3_COMBOS = 1,
  N_DISHES = 2,
  N_CUSTOMERS = 3,
  N_X4_COMBOS = 4,
  N_X5_COMBOS = 5,
  N_RECIPES = 6,
  N_COINS = 7,
  N_TIMER_LEVELS = 8,
  N_HEARTS = 9,
  N_EXTRA_TIPS = 10,
  N_BOOSTERS = 11,
};

// One pool row: what a task chosen for its sub-level asks.
struct TASK_DATA {
  TASK_ID TaskId = TASK_ID::NONE;
  int N_Value = 0;
  RECEIPE_ID RecipeId = RECEIPE_ID::NONE;
  POWERUP_ID BoosterId = POWERUP_ID::None;
  bool IsProgressiveTask = false;
  int RewardValue = 0;
};
struct SUB_LEVEL_TASK_DATA {
  std::vector<TASK_DATA> TaskDataList;
};
struct LEVEL_TASK_DATA {
  std::vector<SUB_LEVEL_TASK_DATA> SubLevelTaskData;
};
struct AREA_TASK_DATA {
  std::vector<LEVEL_TASK_DATA> LevelTaskData;
};

// The fixed levels of an area's daily tasks, counted from 1.
struct HARDCODED_LEVEL_DATA {
  std::vector<int> HarcodedLevel;
};

// One daily task.
struct Task {
  int areaId = 0, levelId = 0, subLevelId = 0;
  TASK_ID TaskId = TASK_ID::NONE;
  int CurrentCount = 0;
  int MaxCount = 0;
  RECEIPE_ID RecipeId = RECEIPE_ID::NONE;
  POWERUP_ID BoosterId = POWERUP_ID::None;
  bool IsProgressiveTask = false;
  bool IsTaskCompleted = false;
  bool IsRewardClaimed = false;
  int RewardAmount = 0;
  // Progress counted during the running level, not yet committed; never saved.
  int TempCurrentCount = 0;

  // Marks the task completed once its count has reached its target.
  void CheckTaskCompletion();
  dw::Json getJsonObject() const;
};

// The three tasks of the day.
struct DailyTasks {
  std::vector<Task> Tasks;
  // The special gift for all three tasks has been granted.
  bool IsGiftReceived = false;

  Task* getTask(int index);
  // The first task not completed; -1 when all are.
  int getCurrentTaskIndex() const;
  Task* getCurrentTask();
  std::vector<Task>& getTaskList() { return Tasks; }
  // The daily-task file's JSON, keys in their fixed order.
  std::string getJsonObject() const;
};

// The daily tasks: their design pools, the three tasks of the day, their
// progress and the daily-task file.
class TaskDesigner : public Singleton<TaskDesigner> {
 public:
  static constexpr const char* kTable = "tables/dailyTasks.json";
  static constexpr const char* kFileName = "DishwoldDailyTask.json";
  static constexpr const char* kBackupSuffix = ".bak";
  static constexpr const char* kDamagedSuffix = ".bad";
  // Draws a replay may take before the fixed fallback.
  static constexpr int kMaxDraws = 100;

  static inline bool DailyTaskEnable = true;
  static inline bool SetTaskFirstTime = false;
  static inline std::string dataPath;
  static void ResetStatics() {
    DailyTaskEnable = true;
    SetTaskFirstTime = false;
    dataPath.clear();
  }

  // Configured with the content (tables/dailyTasks.json).
  std::vector<AREA_TASK_DATA> AreaTaskData;
  std::vector<HARDCODED_LEVEL_DATA> AreaHardCodedLevel;

  int MaxDailyTasks = 3;
  DailyTasks dailyTask;
  bool TasksInited = false;

  // Reads the pool table. Throws dw::ContentError naming the file and the
  // entry of a row that breaks the table's rules.
  struct Table {
    std::vector<AREA_TASK_DATA> pools;
    std::vector<HARDCODED_LEVEL_DATA> fixed;
  };
  static Table Load(dw::Content& content);

  void Awake() override;
  // The reset by the daily-task countdown.
  void Update() override;

  // The task being played now; a scratch task when all three are completed.
  Task& getCurrentTask();
  DailyTasks& getTasks() { return dailyTask; }

  // Sets the daily tasks up (or loads them) once they are unlocked.
  virtual void Init();
  virtual void SetDailyTask();
  // Fills the tasks from `filled` up to the last with replays of fixed levels.
  void SelectRandomLevel(int filled);
  bool IsSameLevel(int count, int area, int level, int subLevel);
  bool IsPinkLevel(int area);
  // Progress of the current task; callers pass -1 for ids and 0 for an amount they do not give.
  virtual void IncrementObjectiveCount(TASK_ID taskId, RECEIPE_ID RecId, POWERUP_ID PowerUpId, int tip);
  // Commits the progress counted during the level to the current task.
  virtual void SetDailyTaskCount();
  // A task of the day is open to be played or collected (the hub's mark).
  virtual bool IsTaskAvailable();
  // Whether the map opens the daily-task menu by itself.
  virtual bool IsAutoOpenTaskMenu();
  // Writes the daily-task file (the last good one kept as its backup).
  virtual void saveData();
  // Reads the daily-task file (or its backup); false when there is none that
  // can be read. An unreadable one is set aside.
  bool loadData();
  // Deletes the daily-task file and its backups (account deletion).
  void DeleteData();

  // The pool of a sub-level; nullptr when the table has none.
  const std::vector<TASK_DATA>* Pool(int area, int level, int subLevel) const;
  // The fixed levels of an area (1-based); empty when none.
  const std::vector<int>& FixedLevels(int area) const;

  // Reads the file's JSON into `out` when every field is of its type and in
  // range; false (with `why`) otherwise, leaving `out` as it was.
  bool ParseTasks(const std::string& text, DailyTasks& out, std::string* why) const;

 protected:
  // Replaces the file's whole content; overridable so a test can cut a write short.
  virtual bool WriteFile(const std::string& path, const std::string& bytes, std::string* error);

 private:
  void Fill(Task& task, const TASK_DATA& row, int area, int level, int subLevel);
  const TASK_DATA& PickRow(const std::vector<TASK_DATA>& pool, int area);
  // One replay drawn as the choosing rule draws it; false when the draw finds nothing.
  bool DrawReplay(int& area, int& level, int& subLevel);
  bool ReadFile(const std::string& path, std::string* why);
  Task scratch_;
};
