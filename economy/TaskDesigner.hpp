#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "data/Ids.hpp"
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

// One daily task.
struct DailyTask {
  // Progress counted during the running level, not yet committed; never saved.
  int TempCurrentCount = 0;
};

// The fixed levels of an area's daily tasks, counted from 1.
struct HARDCODED_LEVEL_DATA {
  std::vector<int> HarcodedLevel;
};

// The three tasks of the day.
struct DailyTasks {
  // The special gift for all three tasks has been granted.
  bool IsGiftReceived = false;
};

// The daily tasks.
class TaskDesigner : public Singleton<TaskDesigner> {
 public:
  static inline bool DailyTaskEnable = true;
  static inline bool SetTaskFirstTime = false;
  static void ResetStatics() {
    DailyTaskEnable = true;
    SetTaskFirstTime = false;
  }

  DailyTasks dailyTask;
  // Configured: by area.
  std::vector<HARDCODED_LEVEL_DATA> AreaHardCodedLevel;

  // The task being played now.
  DailyTask& getCurrentTask() { return currentTask_; }

  // Sets the daily tasks up (or loads them) once they are unlocked.
  virtual void Init();
  // Progress of the current task; callers pass -1 for ids and 0 for an amount they do not give.
  virtual void IncrementObjectiveCount(TASK_ID taskId, RECEIPE_ID RecId, POWERUP_ID PowerUpId, int tip);
  // Commits the progress counted during the level to the current task.
  virtual void SetDailyTaskCount();
  // A task of the day is open to be played or collected (the hub's mark).
  virtual bool IsTaskAvailable();
  // Whether the map opens the daily-task menu by itself.
  virtual bool IsAutoOpenTaskMenu();

 private:
  DailyTask currentTask_;
};
