/*
 * Chooses the daily tasks, counts their progress and keeps them in a compressed file with a
 * backup. Awake reads the design table into pools of task rows per area, level and sub-level. Init
 * then loads the saved tasks or chooses new ones, and Update chooses again when
 * DAILY_TASK_READY_TO_SET is raised. During a level IncrementObjectiveCount gathers a temporary
 * count, which SetDailyTaskCount merges into the stored count and saves. Awake has to come before
 * Init, because choosing tasks and checking a saved file both need the tables.
 */
#include "economy/TaskDesigner.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/Constant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "core/ZipUtil.hpp"
#include "data/GameData.hpp"
#include "data/SaveFiles.hpp"
#include "economy/DailyTaskMenu.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Preferences.hpp"
#include "map/GameManager.hpp"

namespace fs = std::filesystem;
using dw::Json;
using save_files::Move;

namespace {

constexpr int kAreas = 8;
// A task file is a few hundred bytes; anything far larger is not one of ours.
constexpr uint64_t kMaxFileBytes = uint64_t{1} << 20;

// A name's position is the number cast to TASK_ID: N_DISHES at index 2 becomes task kind 2. The
// order must follow the enum, and the loop in ReadRow and the range 0 to 11 in ParseTasks depend
// on there being twelve names.
const char* const kTaskNames[] = {"N_STARS",        "N_X3_COMBOS", "N_DISHES", "N_CUSTOMERS",
                                  "N_X4_COMBOS",    "N_X5_COMBOS", "N_RECIPES", "N_COINS",
                                  "N_TIMER_LEVELS", "N_HEARTS",    "N_EXTRA_TIPS", "N_BOOSTERS"};
// The position is again the id, here cast to POWERUP_ID; ParseTasks accepts the same 0 to 2.
const char* const kBoosterNames[] = {"NO_BURN", "TIP", "INSTANT_COOK"};

[[noreturn]] void Fail(const std::string& where, const std::string& message) {
  throw dw::ContentError(std::string(TaskDesigner::kTable) + ": " + where + ": " + message);
}

// The returned reference points into o, so the document must outlive it.
const Json& Member(const Json& o, const char* key, const std::string& where) {
  if (!o.is_object()) Fail(where, "expected an object, found " + o.dump());
  auto it = o.find(key);
  if (it == o.end()) Fail(where, std::string("missing member ") + key);
  return *it;
}

const Json& List(const Json& o, const char* key, const std::string& where) {
  const Json& v = Member(o, key, where);
  if (!v.is_array()) Fail(where + "." + key, "expected a list");
  return v;
}

// Refuses unknown members, so a misspelt key is reported instead of being passed over. The caller
// has already checked that o is an object.
void OnlyKeys(const Json& o, std::initializer_list<const char*> keys, const std::string& where) {
  std::set<std::string> known(keys.begin(), keys.end());
  for (const auto& [key, value] : o.items())
    if (!known.count(key)) Fail(where + "." + key, "no such member");
}

int WholeNumber(const Json& v, const std::string& where, int low, int high) {
  if (!v.is_number_integer()) Fail(where, "expected a whole number, found " + v.dump());
  // Compared as 64 bits before narrowing: 3000000000 is reported as out of range instead of
  // wrapping to a negative int. Both bounds are inclusive.
  const int64_t n = v.get<int64_t>();
  if (n < low || n > high) Fail(where, std::to_string(n) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
  return static_cast<int>(n);
}

// Turns one table row into a TASK_DATA or throws with the place of the fault. All six members must
// be present; a row without a recipe or booster says so with "None".
TASK_DATA ReadRow(const Json& row, const std::string& where) {
  if (!row.is_object()) Fail(where, "expected an object, found " + row.dump());
  OnlyKeys(row, {"TaskId", "N_Value", "RecipeId", "BoosterId", "IsProgressiveTask", "RewardValue"}, where);
  TASK_DATA r;
  const Json& kind = Member(row, "TaskId", where);
  int id = -1;
  if (kind.is_string())
    for (int i = 0; i < 12; ++i)
      if (kind.get<std::string>() == kTaskNames[i]) id = i;
  if (id < 0) Fail(where + ".TaskId", kind.dump() + " is not a task kind");
  r.TaskId = static_cast<TASK_ID>(id);
  // A goal starts at 1, because a task with a goal of 0 would count as completed before it was
  // played. The reward below may be 0.
  r.N_Value = WholeNumber(Member(row, "N_Value", where), where + ".N_Value", 1, 1000000);
  const Json& recipe = Member(row, "RecipeId", where);
  if (!recipe.is_string()) Fail(where + ".RecipeId", "expected a recipe name or \"None\"");
  if (recipe.get<std::string>() != "None") {
    r.RecipeId = design_ids::RecipeByName(recipe.get<std::string>());
    if (r.RecipeId == RECEIPE_ID::NONE) Fail(where + ".RecipeId", recipe.dump() + " is not a recipe");
  }
  const Json& booster = Member(row, "BoosterId", where);
  if (!booster.is_string()) Fail(where + ".BoosterId", "expected a booster name or \"None\"");
  if (booster.get<std::string>() != "None") {
    int b = -1;
    for (int i = 0; i < 3; ++i)
      if (booster.get<std::string>() == kBoosterNames[i]) b = i;
    if (b < 0) Fail(where + ".BoosterId", booster.dump() + " is not a booster of the level");
    r.BoosterId = static_cast<POWERUP_ID>(b);
  }
  // These two kinds count only events that match their recipe or booster, so without one the task
  // could never progress.
  if (r.TaskId == TASK_ID::N_RECIPES && r.RecipeId == RECEIPE_ID::NONE) Fail(where, "a recipe task names no recipe");
  if (r.TaskId == TASK_ID::N_BOOSTERS && r.BoosterId == POWERUP_ID::None) Fail(where, "a booster task names no booster");
  const Json& progressive = Member(row, "IsProgressiveTask", where);
  if (!progressive.is_boolean()) Fail(where + ".IsProgressiveTask", "expected true or false");
  r.IsProgressiveTask = progressive.get<bool>();
  r.RewardValue = WholeNumber(Member(row, "RewardValue", where), where + ".RewardValue", 0, 1000000);
  return r;
}

// ---- the task file

// A task object's numbers and flags, in the file's key order.
const char* const kIntKeys[] = {"areaId", "levelId", "subLevelId", "TaskId", "CurrentCount", "MaxCount", "RecipeId",
                                "BoosterId"};
// ParseTasks reads both key lists by position: v[3] is TaskId, v[5] is MaxCount and b[2] is
// IsRewardClaimed. Reordering a list means changing the indices there too.
const char* const kBoolKeys[] = {"IsProgressiveTask", "IsTaskCompleted", "IsRewardClaimed"};

// A missing key reads as 0 and succeeds; only a present value of the wrong type or beyond 32 bits
// fails. ParseTasks catches a missing goal later, as MaxCount must be at least 1.
bool ReadInt(const Json& o, const char* key, int& out, std::string* why) {
  auto it = o.find(key);
  if (it == o.end()) {
    out = 0;
    return true;
  }
  if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX) {
    *why = std::string(key) + " is not a whole number: " + it->dump();
    return false;
  }
  out = static_cast<int>(it->get<int64_t>());
  return true;
}

// Follows ReadInt: a missing key reads as false, and a value of another type fails.
bool ReadBool(const Json& o, const char* key, bool& out, std::string* why) {
  auto it = o.find(key);
  if (it == o.end()) {
    out = false;
    return true;
  }
  if (!it->is_boolean()) {
    *why = std::string(key) + " is not true or false: " + it->dump();
    return false;
  }
  out = it->get<bool>();
  return true;
}

}  // namespace

// ------------------------------------------------------------------ records

void Task::CheckTaskCompletion() {
  // The flag is only ever raised here, never withdrawn: 5 of 5 sets it, and a later change of the
  // counts leaves it set.
  if (!IsTaskCompleted && CurrentCount >= MaxCount) IsTaskCompleted = true;
}

// TempCurrentCount is not written, so the progress of a run that SetDailyTaskCount has not merged
// is not in the file. The enums are stored as numbers, so renumbering them would change the
// meaning of files already saved.
Json Task::getJsonObject() const {
  Json j = Json::object();
  j["areaId"] = areaId;
  j["levelId"] = levelId;
  j["subLevelId"] = subLevelId;
  j["TaskId"] = static_cast<int>(TaskId);
  j["CurrentCount"] = CurrentCount;
  j["MaxCount"] = MaxCount;
  j["RecipeId"] = static_cast<int>(RecipeId);
  j["BoosterId"] = static_cast<int>(BoosterId);
  j["IsProgressiveTask"] = IsProgressiveTask;
  j["IsTaskCompleted"] = IsTaskCompleted;
  j["IsRewardClaimed"] = IsRewardClaimed;
  j["RewardAmount"] = RewardAmount;
  return j;
}

Task* DailyTasks::getTask(int index) {
  // An index of -1 gives null, which getCurrentTask relies on when all tasks are completed.
  if (index < 0 || static_cast<size_t>(index) >= Tasks.size()) return nullptr;
  return &Tasks[static_cast<size_t>(index)];
}

// The first uncompleted task is the current one, so tasks are played in list order. The flag
// decides, not the counts: a task at 5 of 5 stays current until CheckTaskCompletion has run on it.
int DailyTasks::getCurrentTaskIndex() const {
  for (size_t i = 0; i < Tasks.size(); ++i)
    if (!Tasks[i].IsTaskCompleted) return static_cast<int>(i);
  return -1;
}

Task* DailyTasks::getCurrentTask() { return getTask(getCurrentTaskIndex()); }

std::string DailyTasks::getJsonObject() const {
  Json j = Json::object();
  j["IsGiftReceived"] = IsGiftReceived;
  Json list = Json::array();
  for (const Task& t : Tasks) list.push_back(t.getJsonObject());
  j["TaskList"] = list;
  return j.dump();
}

// ------------------------------------------------------------------ the table

TaskDesigner::Table TaskDesigner::Load(dw::Content& content) {
  // Each fault found below throws, so the caller gets a fully checked table or none.
  std::shared_ptr<const Json> file = content.ReadJson(kTable);
  const Json& top = *file;
  if (!top.is_object()) Fail("(top)", "expected an object");
  OnlyKeys(top, {"AreaTaskData", "AreaHardCodedLevel"}, "(top)");
  Table t;
  const Json& areas = List(top, "AreaTaskData", "(top)");
  if (areas.size() != kAreas) Fail("AreaTaskData", "expected 8 areas, found " + std::to_string(areas.size()));
  for (size_t a = 0; a < areas.size(); ++a) {
    const std::string wa = "AreaTaskData[" + std::to_string(a) + "]";
    AREA_TASK_DATA area;
    const Json& levels = List(areas[a], "LevelTaskData", wa);
    for (size_t l = 0; l < levels.size(); ++l) {
      const std::string wl = wa + ".LevelTaskData[" + std::to_string(l) + "]";
      const Json& subs = List(levels[l], "SubLevelTaskData", wl);
      // The choosing code loops over sub-levels 0 to 2, so there must be exactly three. A row list
      // may still be empty; Pool reports such a sub-level as having no tasks.
      if (subs.size() != 3) Fail(wl + ".SubLevelTaskData", "expected 3 sub-levels, found " + std::to_string(subs.size()));
      LEVEL_TASK_DATA level;
      for (size_t s = 0; s < 3; ++s) {
        const std::string ws = wl + ".SubLevelTaskData[" + std::to_string(s) + "]";
        const Json& rows = List(subs[s], "TaskDataList", ws);
        SUB_LEVEL_TASK_DATA sub;
        for (size_t r = 0; r < rows.size(); ++r)
          sub.TaskDataList.push_back(ReadRow(rows[r], ws + ".TaskDataList[" + std::to_string(r) + "]"));
        level.SubLevelTaskData.push_back(std::move(sub));
      }
      area.LevelTaskData.push_back(std::move(level));
    }
    t.pools.push_back(std::move(area));
  }
  const Json& fixed = List(top, "AreaHardCodedLevel", "(top)");
  if (fixed.size() != kAreas) Fail("AreaHardCodedLevel", "expected 8 areas, found " + std::to_string(fixed.size()));
  for (size_t a = 0; a < fixed.size(); ++a) {
    const std::string wa = "AreaHardCodedLevel[" + std::to_string(a) + "]";
    const Json& list = List(fixed[a], "HarcodedLevel", wa);
    HARDCODED_LEVEL_DATA d;
    const int levels = static_cast<int>(t.pools[a].LevelTaskData.size());
    for (size_t i = 0; i < list.size(); ++i) {
      // Fixed levels are numbered from 1, and the limit is the level count of the same area. The
      // max keeps the range valid for an area without levels.
      const int n = WholeNumber(list[i], wa + ".HarcodedLevel[" + std::to_string(i) + "]", 1, std::max(1, levels));
      // Equal numbers are refused too, so 3, 3 fails. DrawReplay takes the last open entry as the
      // end of its draw and needs the list in rising order.
      if (!d.HarcodedLevel.empty() && n <= d.HarcodedLevel.back())
        Fail(wa + ".HarcodedLevel[" + std::to_string(i) + "]", "the levels must rise");
      d.HarcodedLevel.push_back(n);
    }
    t.fixed.push_back(std::move(d));
  }
  // The fallback of every replay draw: area 0's first fixed level must have a pool.
  if (t.fixed[0].HarcodedLevel.empty()) Fail("AreaHardCodedLevel[0]", "area 0 needs a fixed level");
  const auto& first = t.pools[0].LevelTaskData;
  // Level numbers become indices by taking off 1: fixed level 5 is index 4. The size check below
  // is still needed, because number 1 passes the range check even in an area without levels.
  const int l0 = t.fixed[0].HarcodedLevel[0] - 1;
  if (static_cast<size_t>(l0) >= first.size() || first[static_cast<size_t>(l0)].SubLevelTaskData[0].TaskDataList.empty())
    Fail("AreaHardCodedLevel[0]", "sub-level A of area 0's first fixed level needs a pool");
  return t;
}

// A missing or faulty table leaves both lists empty, and Pool then finds nothing for any
// sub-level. Load fills a local table that is moved in only when it is complete, so half a table
// is never used.
void TaskDesigner::Awake() {
  dataPath = (engine().dataDir() / kFileName).string();
  AreaTaskData.clear();
  AreaHardCodedLevel.clear();
  dw::Content& content = engine().content();
  if (!content.Exists(kTable)) {
    dw::Log::Warning(std::string("Daily tasks not loaded: no ") + kTable);
    return;
  }
  try {
    Table t = Load(content);
    AreaTaskData = std::move(t.pools);
    AreaHardCodedLevel = std::move(t.fixed);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Daily tasks not loaded: ") + e.what());
  }
}

// All three indices count from 0. Null stands for an index out of range and for an empty pool
// alike, so a caller that gets a pool may take its first row without checking the size.
const std::vector<TASK_DATA>* TaskDesigner::Pool(int area, int level, int subLevel) const {
  if (area < 0 || static_cast<size_t>(area) >= AreaTaskData.size()) return nullptr;
  const auto& levels = AreaTaskData[static_cast<size_t>(area)].LevelTaskData;
  if (level < 0 || static_cast<size_t>(level) >= levels.size()) return nullptr;
  const auto& subs = levels[static_cast<size_t>(level)].SubLevelTaskData;
  if (subLevel < 0 || static_cast<size_t>(subLevel) >= subs.size()) return nullptr;
  const auto& pool = subs[static_cast<size_t>(subLevel)].TaskDataList;
  return pool.empty() ? nullptr : &pool;
}

const std::vector<int>& TaskDesigner::FixedLevels(int area) const {
  // Static, because the function returns a reference that must stay valid after the call.
  static const std::vector<int> kNone;
  if (area < 0 || static_cast<size_t>(area) >= AreaHardCodedLevel.size()) return kNone;
  return AreaHardCodedLevel[static_cast<size_t>(area)].HarcodedLevel;
}

// ------------------------------------------------------------------ choosing

bool TaskDesigner::IsSameLevel(int count, int area, int level, int subLevel) {
  // Only the first count tasks are compared: the slots behind them may still hold the tasks of the
  // previous choice.
  for (int i = 0; i < count && static_cast<size_t>(i) < dailyTask.Tasks.size(); ++i) {
    const Task& t = dailyTask.Tasks[static_cast<size_t>(i)];
    if (t.areaId == area && t.levelId == level && t.subLevelId == subLevel) return true;
  }
  return false;
}

bool TaskDesigner::IsPinkLevel(int area) { return DailyTaskEnable && GameData::Instance()->IsAllLevelCompleted(area); }

// An area whose levels are all completed gives a random row, other areas the first one. The pool
// must not be empty, which a result of Pool guarantees.
const TASK_DATA& TaskDesigner::PickRow(const std::vector<TASK_DATA>& pool, int area) {
  if (IsPinkLevel(area)) return pool[static_cast<size_t>(dw::Random::Range(0, static_cast<int>(pool.size())))];
  return pool.front();
}

void TaskDesigner::Fill(Task& task, const TASK_DATA& row, int area, int level, int subLevel) {
  // Starting from a blank task clears the counts and flags that the slot's previous task left
  // behind.
  task = Task{};
  task.TaskId = row.TaskId;
  task.MaxCount = row.N_Value;
  task.RecipeId = row.RecipeId;
  task.BoosterId = row.BoosterId;
  task.IsProgressiveTask = row.IsProgressiveTask;
  task.RewardAmount = row.RewardValue;
  task.areaId = area;
  task.levelId = level;
  task.subLevelId = subLevel;
}

// Fills the slots in order of area, level and sub-level with open sub-levels that have no star yet
// and own a task pool. Whatever is left comes from replays: with two such sub-levels n ends at 2,
// and SelectRandomLevel fills the third slot.
void TaskDesigner::SetDailyTask() {
  Constant::PlayingDailyTaskLevel = false;
  dailyTask.IsGiftReceived = false;
  if (dailyTask.Tasks.size() != static_cast<size_t>(MaxDailyTasks)) dailyTask.Tasks.assign(static_cast<size_t>(MaxDailyTasks), Task{});
  GameData* game = GameData::Instance();
  int n = 0;
  const int cards = game->GetUnlockedAreaCardCount();
  for (int a = 0; a < cards && n < MaxDailyTasks; ++a) {
    const int levels = static_cast<size_t>(a) < game->maxLevels.size() ? game->maxLevels[static_cast<size_t>(a)] : 0;
    for (int l = 0; l < levels && n < MaxDailyTasks; ++l) {
      if (game->GetLevelStatus(a, l) == LEVEL_STATUS::LOCKED) continue;
      for (int s = 0; s < 3 && n < MaxDailyTasks; ++s) {
        if (game->GetSubLevelStatus(a, l, s) == LEVEL_STATUS::LOCKED || game->GetSubLevelStarCount(a, l, s) != 0) continue;
        const std::vector<TASK_DATA>* pool = Pool(a, l, s);
        if (!pool || IsSameLevel(n, a, l, s)) continue;
        Fill(dailyTask.Tasks[static_cast<size_t>(n)], PickRow(*pool, a), a, l, s);
        ++n;
      }
    }
  }
  if (n < MaxDailyTasks) SelectRandomLevel(n);
  // A task panel that is already open would keep showing the old tasks, so its texts are refreshed
  // at once.
  if (GameManager* map = GameManager::Instance.get())
    if (map->DailyTaskPanel && map->DailyTaskPanel->activeInHierarchy())
      if (DailyTaskMenu* menu = DailyTaskMenu::Instance.get()) menu->setTaskText();
  // Marks in the preferences that tasks have been chosen once; the counting and menu checks below
  // do nothing before that.
  if (!SetTaskFirstTime) {
    SetTaskFirstTime = true;
    dw::PlayerPrefs::SetString("SetTaskFirstTime", "True");
    dw::PlayerPrefs::Save();
  }
}

// Makes one random try and returns false when it hits nothing playable, so that the caller can
// draw again. The outputs are valid only on true.
bool TaskDesigner::DrawReplay(int& area, int& level, int& subLevel) {
  GameData* game = GameData::Instance();
  // Leaves out the last unlocked card when there are more than two: 5 cards give top 3 and a draw
  // from areas 0 to 3. With 2 cards or fewer it is area 0.
  const int top = game->GetUnlockedAreaCardCount() - 2;
  area = top > 0 ? dw::Random::Range(0, top + 1) : 0;
  const std::vector<int>& list = FixedLevels(area);
  int k = -1;
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (game->GetLevelStatus(area, list[static_cast<size_t>(i)] - 1) != LEVEL_STATUS::LOCKED) k = i;
  if (k < 0) return false;
  // Draws among the entries up to the last open one: for the list 2, 5, 9 with 9 locked, k is 1
  // and the level index is 1 or 4.
  level = list[static_cast<size_t>(dw::Random::Range(0, k + 1))] - 1;
  // m ends one past the last open sub-level, so with A and B open it is 2 and the draw gives 0 or
  // 1.
  int m = 0;
  for (int s = 0; s < 3; ++s)
    if (game->GetSubLevelStatus(area, level, s) != LEVEL_STATUS::LOCKED) m = s + 1;
  subLevel = m > 0 ? dw::Random::Range(0, m) : 0;
  return Pool(area, level, subLevel) != nullptr;
}

void TaskDesigner::SelectRandomLevel(int filled) {
  if (filled > MaxDailyTasks - 1) return;
  GameData* game = GameData::Instance();
  for (int n = filled; n < MaxDailyTasks; ++n) {
    int a = 0, l = 0, s = 0;
    bool found = false;
    // The number of draws is limited, so a save in which no draw can succeed does not hang the
    // game.
    for (int draw = 0; draw < kMaxDraws && !found; ++draw) found = DrawReplay(a, l, s);
    if (!found) {
      // Bounded: the first open fixed-level sub-level with a pool.
      const int cards = game->GetUnlockedAreaCardCount();
      // Area 0 is searched even when no area card is unlocked.
      for (int area = 0; area < std::max(1, cards) && !found; ++area)
        for (int number : FixedLevels(area)) {
          if (found) break;
          const int level = number - 1;
          if (game->GetLevelStatus(area, level) == LEVEL_STATUS::LOCKED) continue;
          for (int sub = 0; sub < 3 && !found; ++sub)
            if (game->GetSubLevelStatus(area, level, sub) != LEVEL_STATUS::LOCKED && Pool(area, level, sub)) {
              a = area, l = level, s = sub;
              found = true;
            }
        }
      if (!found) {
        dw::Log::Error("Daily tasks: no open fixed level has a task pool; task " + std::to_string(n) + " stays empty");
        // Blanks the slot so that the previous task does not linger in it.
        dailyTask.Tasks[static_cast<size_t>(n)] = Task{};
        continue;
      }
      dw::Log::Warning("Daily tasks: no replay drawn in " + std::to_string(kMaxDraws) + " draws; the first fixed level is taken");
    }
    // Pool cannot be null here: found is set only where the same three indices gave a pool.
    Fill(dailyTask.Tasks[static_cast<size_t>(n)], PickRow(*Pool(a, l, s), a), a, l, s);
  }
}

// ------------------------------------------------------------------ life

void TaskDesigner::Init() {
  if (!DailyTaskEnable || !GameData::Instance()->IsDailyTaskUnlocked()) return;
  dailyTask.Tasks.assign(static_cast<size_t>(MaxDailyTasks), Task{});
  if (loadData())
    dw::Log::Info("Loded Daily Task Data " + dailyTask.getJsonObject());
  else
    SetDailyTask();
  // Saving also matters after a load: when the tasks came from the backup, this puts a readable
  // main file in place again.
  saveData();
  // Set last, because Update and IsTaskAvailable do nothing until the list has been filled.
  TasksInited = true;
}

void TaskDesigner::Update() {
  // The early return leaves DAILY_TASK_READY_TO_SET standing, so a change that falls due before
  // the game data is loaded is made up for later. The flag is cleared once the new tasks have been
  // saved.
  if (!DailyTaskEnable || !VexelConstant::DAILY_TASK_READY_TO_SET || !TasksInited || !GameData::loadedGameData) return;
  SetDailyTask();
  saveData();
  VexelConstant::DAILY_TASK_READY_TO_SET = false;
  TimerRewardsEngine::Instance()->rewardClaimed(TimerRewardsEngine::DAILY_TASK);
}

Task& TaskDesigner::getCurrentTask() {
  if (Task* t = dailyTask.getCurrentTask()) return *t;
  // With no current task the caller gets a blank one. It is wiped at the next such call, so
  // nothing written to it lasts.
  scratch_ = Task{};
  return scratch_;
}

// ------------------------------------------------------------------ progress

void TaskDesigner::IncrementObjectiveCount(TASK_ID taskId, RECEIPE_ID RecId, POWERUP_ID PowerUpId, int tip) {
  // An event counts only while a daily-task level is played and only for the current task's kind.
  // It goes into the temporary count; the stored count waits for SetDailyTaskCount.
  if (!DailyTaskEnable || !SetTaskFirstTime || !Constant::PlayingDailyTaskLevel) return;
  Task* t = dailyTask.getCurrentTask();
  if (!t || t->TaskId != taskId) return;
  if (t->TempCurrentCount >= t->MaxCount) return;
  int64_t add = 0;
  switch (taskId) {
    case TASK_ID::N_RECIPES:
      add = RecId != RECEIPE_ID::NONE && RecId == t->RecipeId ? 1 : 0;
      break;
    case TASK_ID::N_COINS:
    case TASK_ID::N_EXTRA_TIPS:
      // For coins and extra tips the amount itself counts, and a negative amount adds nothing.
      add = std::max(tip, 0);
      break;
    case TASK_ID::N_BOOSTERS:
      add = PowerUpId != POWERUP_ID::None && PowerUpId == t->BoosterId ? 1 : 0;
      break;
    default:
      add = static_cast<int>(taskId) >= 0 && static_cast<int>(taskId) <= 11 ? 1 : 0;
      break;
  }
  // Added in 64 bits and capped at the goal: 95 of 100 plus a tip of 20 gives 100, and a huge tip
  // cannot overflow.
  t->TempCurrentCount = static_cast<int>(std::min<int64_t>(t->TempCurrentCount + add, t->MaxCount));
}

void TaskDesigner::SetDailyTaskCount() {
  if (!DailyTaskEnable || !SetTaskFirstTime || !Constant::PlayingDailyTaskLevel) return;
  Task* t = dailyTask.getCurrentTask();
  if (!t) return;
  // A progressive task adds up its runs, another keeps its best one: with 4 stored and 3 in this
  // run, the first becomes 7 and the second stays 4. Call this once per run, since the temporary
  // count is left as it is and would be added again.
  const int64_t sum = t->IsProgressiveTask ? int64_t{t->CurrentCount} + t->TempCurrentCount
                                           : std::max(t->CurrentCount, t->TempCurrentCount);
  t->CurrentCount = static_cast<int>(std::min<int64_t>(sum, t->MaxCount));
  saveData();
}

// True when a completed task's reward is unclaimed, or when all three are completed and the gift
// is still to be received. It also brings the completion flags up to date. A list that is too
// short ends in the catch and gives false.
bool TaskDesigner::IsAutoOpenTaskMenu() {
  if (!SetTaskFirstTime || dailyTask.IsGiftReceived) return false;
  bool unclaimed = false;
  try {
    if (dailyTask.Tasks.size() < 3) throw std::out_of_range("no tasks set up");
    int completed = 0;
    for (int i = 0; i < 3; ++i) {
      Task& t = dailyTask.Tasks.at(static_cast<size_t>(i));
      t.CheckTaskCompletion();
      if (t.IsTaskCompleted) {
        ++completed;
        if (!t.IsRewardClaimed) unclaimed = true;
      }
    }
    return unclaimed || completed == 3;
  } catch (const std::exception& e) {
    dw::Log::Once(dw::LogLevel::Info, "tasks auto open", std::string(" Caught Exception ") + e.what());
    return unclaimed;
  }
}

// Says whether a task is left to play, and updates the completion flags on the way as
// IsAutoOpenTaskMenu does.
bool TaskDesigner::IsTaskAvailable() {
  if (!DailyTaskEnable || !TasksInited || !GameData::loadedGameData || !SetTaskFirstTime || dailyTask.IsGiftReceived)
    return false;
  int completed = 0;
  for (Task& t : dailyTask.Tasks) {
    t.CheckTaskCompletion();
    completed += t.IsTaskCompleted;
  }
  return completed < 3;
}

// ------------------------------------------------------------------ the file

bool TaskDesigner::WriteFile(const std::string& path, const std::string& bytes, std::string* error) {
  return dw::WriteFileAtomic(path, bytes, error);
}

void TaskDesigner::saveData() {
  if (!GameData::AllowDataSaving) return;
  if (dataPath.empty()) dataPath = (engine().dataDir() / kFileName).string();
  try {
    const std::string text = dailyTask.getJsonObject();
    dw::Log::Info("Saved Data " + text);
    // Encoding comes before the old file is moved, so an exception here leaves the saved file
    // where it was.
    const std::string encoded = ZipUtil::CompressToString(text);
    // The file in place is the last good one: it becomes the backup, so a
    // write cut short still leaves a file to load.
    std::string error;
    std::error_code ec;
    if (fs::exists(dataPath, ec)) {
      std::string backupError;
      if (!Move(dataPath, dataPath + kBackupSuffix, &backupError)) dw::Log::Error("Caught Exception :" + backupError);
    }
    if (!WriteFile(dataPath, encoded, &error)) dw::Log::Error("Daily tasks not saved: " + error);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Daily tasks not saved: ") + e.what());
  }
}

// Everything is read into scratch and moved to out only when the whole text has passed. After a
// failure out is unchanged, and why names the reason, with the task's number where one is at
// fault.
bool TaskDesigner::ParseTasks(const std::string& text, DailyTasks& out, std::string* why) const {
  // The last argument turns exceptions off; broken text comes back as a discarded value.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *why = "not a JSON object";
    return false;
  }
  DailyTasks scratch;
  if (!ReadBool(j, "IsGiftReceived", scratch.IsGiftReceived, why)) return false;
  auto list = j.find("TaskList");
  // More entries than needed are accepted, and those after the first MaxDailyTasks are ignored.
  if (list == j.end() || !list->is_array() || list->size() < static_cast<size_t>(MaxDailyTasks)) {
    *why = "TaskList does not hold three tasks";
    return false;
  }
  for (int i = 0; i < MaxDailyTasks; ++i) {
    const Json& o = (*list)[static_cast<size_t>(i)];
    const std::string at = "task " + std::to_string(i) + ": ";
    if (!o.is_object()) {
      *why = at + "not an object";
      return false;
    }
    int v[8];
    for (int k = 0; k < 8; ++k)
      if (!ReadInt(o, kIntKeys[k], v[k], why)) return (*why = at + *why), false;
    bool b[3];
    for (int k = 0; k < 3; ++k)
      if (!ReadBool(o, kBoolKeys[k], b[k], why)) return (*why = at + *why), false;
    int reward = 0;
    if (!ReadInt(o, "RewardAmount", reward, why)) return (*why = at + *why), false;
    Task t;
    t.areaId = v[0], t.levelId = v[1], t.subLevelId = v[2];
    t.CurrentCount = v[4], t.MaxCount = v[5];
    t.IsProgressiveTask = b[0], t.IsTaskCompleted = b[1], t.IsRewardClaimed = b[2];
    t.RewardAmount = reward;
    if (v[3] < 0 || v[3] > 11) return (*why = at + "TaskId " + std::to_string(v[3]) + " is not a task kind"), false;
    t.TaskId = static_cast<TASK_ID>(v[3]);
    // The place must exist in the loaded tables, with all indices from 0. Without tables every
    // area fails, so they must be loaded before a file is read.
    if (t.areaId < 0 || static_cast<size_t>(t.areaId) >= AreaTaskData.size() || t.levelId < 0 ||
        static_cast<size_t>(t.levelId) >= AreaTaskData[static_cast<size_t>(t.areaId)].LevelTaskData.size() ||
        t.subLevelId < 0 || t.subLevelId > 2)
      return (*why = at + "sub-level " + std::to_string(t.areaId) + "/" + std::to_string(t.levelId) + "/" +
                     std::to_string(t.subLevelId) + " is not in the tables"),
             false;
    if (v[6] < -1 || v[6] >= design_ids::kRecipeCount) return (*why = at + "RecipeId " + std::to_string(v[6]) + " is not a recipe"), false;
    if (v[7] < -1 || v[7] > 2) return (*why = at + "BoosterId " + std::to_string(v[7]) + " is not a booster"), false;
    t.RecipeId = static_cast<RECEIPE_ID>(v[6]);
    t.BoosterId = static_cast<POWERUP_ID>(v[7]);
    if (t.TaskId == TASK_ID::N_RECIPES && t.RecipeId == RECEIPE_ID::NONE) return (*why = at + "a recipe task without its recipe"), false;
    if (t.TaskId == TASK_ID::N_BOOSTERS && t.BoosterId == POWERUP_ID::None) return (*why = at + "a booster task without its booster"), false;
    // SetDailyTaskCount caps the count at the goal, so 5 of 5 passes and 6 of 5 marks a damaged
    // file.
    if (t.MaxCount < 1 || t.CurrentCount < 0 || t.CurrentCount > t.MaxCount)
      return (*why = at + "counts " + std::to_string(t.CurrentCount) + " of " + std::to_string(t.MaxCount) + " are out of range"), false;
    scratch.Tasks.push_back(t);
  }
  out = std::move(scratch);
  return true;
}

bool TaskDesigner::ReadFile(const std::string& path, std::string* why) {
  const std::optional<std::string> text = save_files::ReadCompressed(path, kMaxFileBytes, "task file", why);
  return text && ParseTasks(*text, dailyTask, why);
}

// Tries the main file, then the backup; false tells Init to choose new tasks.
bool TaskDesigner::loadData() {
  if (dataPath.empty()) dataPath = (engine().dataDir() / kFileName).string();
  const std::string backup = dataPath + kBackupSuffix;
  std::error_code ec;
  const bool haveFile = fs::exists(dataPath, ec);
  const bool haveBackup = fs::exists(backup, ec);
  if (!haveFile && !haveBackup) return false;
  std::string why;
  if (haveFile) {
    if (ReadFile(dataPath, &why)) return true;
    std::string error;
    // Moved out of the way because the next saveData turns whatever lies at dataPath into the
    // backup, and a damaged file would then replace a good one.
    if (Move(dataPath, dataPath + kDamagedSuffix, &error))
      dw::Log::Error("Daily-task file " + dataPath + " cannot be read (" + why + "); set aside as " + dataPath + kDamagedSuffix);
    else
      dw::Log::Error("Daily-task file " + dataPath + " cannot be read (" + why + ") nor set aside: " + error);
  }
  // A backup without a main file is what remains when a save stops between its move and its write.
  if (haveBackup) {
    if (ReadFile(backup, &why)) {
      dw::Log::Warning("Daily tasks restored from the backup " + backup);
      return true;
    }
    std::string error;
    if (!Move(backup, backup + kDamagedSuffix, &error)) dw::Log::Error(error);
    dw::Log::Error("Daily-task backup " + backup + " cannot be read either (" + why + ")");
  }
  dw::Log::Error("No readable daily-task file: new tasks are chosen");
  return false;
}

void TaskDesigner::DeleteData() {
  // The path is built anew, so this also works before Awake has run. The files set aside as
  // damaged go as well, while the tasks in memory stay.
  dataPath = (engine().dataDir() / kFileName).string();
  for (const std::string& path : {dataPath, dataPath + kBackupSuffix, dataPath + kDamagedSuffix,
                                  dataPath + kBackupSuffix + kDamagedSuffix}) {
    std::error_code ec;
    // Removing a file that does not exist is no error, so a message is logged only for a real
    // failure.
    fs::remove(path, ec);
    if (ec) dw::Log::Error("Cannot delete " + path + ": " + ec.message());
  }
}

DISHWOLD_COMPONENT(TaskDesigner);
