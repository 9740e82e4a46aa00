/*
 * Shows the three daily tasks with their progress, pays for the finished ones and picks the level
 * a task is played on. OnEnable fills the rows through setTaskText; Update then refreshes timer
 * and balances and runs GrantRewards, which pays, saves and redraws the rows if something changed.
 * OnTaskSelection takes the task's own sub-level or a replay drawn by ReplayFor, sets it in
 * LevelDesigner and opens the target panel. Progress and claim flags live in TaskDesigner's tasks;
 * the panel only reads and updates them there.
 */
#include "economy/DailyTaskMenu.hpp"

#include <algorithm>

#include "core/Constant.hpp"
#include "core/HorizontalProgressBar.hpp"
#include "core/LocalizationManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "level/RecipeHandler.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"
#include "online/LoadAssetBundle.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

// The special gift needs this many finished tasks. The "/3" text and the 3.0f of the gift bar in
// setTaskText are written out separately and have to change together with it.
constexpr int kRows = 3;
// Tasks in areas from here up to 7 need their archive on the device before OnTaskSelection lets
// them start.
constexpr int kFirstDownloadedArea = 5;

// An index outside the list gives null, which Show, Write, ChildOf and HideChildren accept. A
// panel with fewer configured parts than rows therefore just skips those parts.
template <class T>
T* At(const std::vector<dw::Ref<T>>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

void Write(dw::Text* t, const std::string& text) {
  if (!t) return;
  t->text(text);
  t->font(dw::Font(StringConstant::getFont()));
}

void Show(dw::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// A null parent gives null again, so lookups can be nested without a check at each step.
dw::GameObject* ChildOf(dw::GameObject* o, int i) {
  if (!o || i < 0 || i >= o->transform().childCount()) return nullptr;
  return &o->transform().GetChild(i)->gameObject();
}

void HideChildren(dw::GameObject* o) {
  if (!o) return;
  for (int i = 0; i < o->transform().childCount(); ++i) o->transform().GetChild(i)->gameObject().SetActive(false);
}

std::string ReplaceXX(std::string text, int n) {
  const std::string value = std::to_string(n);
  // The search goes on behind the inserted number, so "XX of XX" with 12 becomes "12 of 12". A
  // text without the mark comes back unchanged.
  for (size_t at = text.find("XX"); at != std::string::npos; at = text.find("XX", at + value.size()))
    text.replace(at, 2, value);
  return text;
}

std::string Join(std::initializer_list<std::string> parts) {
  std::string out;
  // The space goes in only once something has been written: "12" and "times" give "12 times", with
  // no blank in front.
  for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}

// The cast drops the fraction, so a balance of 12.9 is shown as 12.
std::string Number(double v) { return std::to_string(static_cast<long long>(v)); }

bool Unlocked(LEVEL_STATUS s) { return s != LEVEL_STATUS::LOCKED; }

// The highest open sub-level count of a level, as the replay rules draw from it.
int OpenSubLevels(GameData* game, int area, int level) {
  // The result is the last open index plus one, which suits it as the upper bound of a draw: with
  // sub-levels 0 and 1 open it is 2, and 0 means none is open.
  int m = 0;
  for (int s = 0; s < 3; ++s)
    if (Unlocked(game->GetSubLevelStatus(area, level, s))) m = s + 1;
  return m;
}

}  // namespace

void DailyTaskMenu::Awake() { Instance = this; }

void DailyTaskMenu::OnEnable() {
  Instance = this;
  Show(DebugButton.get(), GameData::isDebugOn);
  Write(Tittle.get(), StringConstant::Daily_Task);
  Write(ResetInText.get(), StringConstant::Reset_In);
  Write(SpecialGiftText.get(), StringConstant::Special_Gift);
  // Written here as well as in Update, because Update returns early while daily tasks are disabled
  // and would leave the text unset.
  if (ResetInTimerText) ResetInTimerText->text(TimerRewardsEngine::Instance()->getCurrentTimeText(TimerRewardsEngine::DAILY_TASK));
  setTaskText();
}

// Builds the sentence in one of two ways, so a new task id needs a case in both switches; without
// one its text is empty.
std::string DailyTaskMenu::ObjectiveText(const Task& t) {
  const int n = t.MaxCount;
  const std::string N = std::to_string(n);
  using S = StringConstant;
  // Hindi has its own word order, mostly with the verb last, so the sentence is joined from single
  // pieces. The other languages put the number into one whole phrase. For 5 customers the pieces
  // are "5", customers and Serve1.
  if (LocalizationManager::Language() == "Hindi") {
    switch (t.TaskId) {
      case TASK_ID::N_STARS: return Join({S::Earn1, N, S::number_of_stars});
      case TASK_ID::N_X3_COMBOS: return Join({N, S::times, S::Make_x3_combos});
      case TASK_ID::N_DISHES: return Join({N, S::dishes, S::Serve1});
      case TASK_ID::N_CUSTOMERS: return Join({N, S::customers, S::Serve1});
      case TASK_ID::N_X4_COMBOS: return Join({N, S::times, S::Make_x4_combos});
      case TASK_ID::N_X5_COMBOS: return Join({N, S::times, S::Make_x5_combos});
      case TASK_ID::N_RECIPES: return Join({N, ReceipeDeseigner::Instance()->GetReceipeTittle(t.RecipeId), S::Serve1});
      case TASK_ID::N_COINS: return Join({N, S::number_of_coins, S::Earn1});
      case TASK_ID::N_TIMER_LEVELS: return Join({N, n == 1 ? S::timer_level : S::timer_levels, S::Play1});
      case TASK_ID::N_HEARTS: return Join({N, S::number_of_hearts, S::Earn1});
      case TASK_ID::N_EXTRA_TIPS: return Join({N, S::number_of_extra_tips, S::Earn1});
      case TASK_ID::N_BOOSTERS:
        return Join({DecorativeAndPowerUpManager::Instance()->getPowerUpTittle(t.BoosterId), S::booster, N, S::times,
                     S::Use1});
      default: return "";
    }
  }
  switch (t.TaskId) {
    case TASK_ID::N_STARS: return ReplaceXX(S::Earn_XX_number_of_stars, n);
    case TASK_ID::N_X3_COMBOS: return ReplaceXX(S::Make_x3_combos_XX_times, n);
    case TASK_ID::N_DISHES: return ReplaceXX(S::Serve_XX_dishes, n);
    case TASK_ID::N_CUSTOMERS: return ReplaceXX(S::Serve_XX_customers, n);
    case TASK_ID::N_X4_COMBOS: return ReplaceXX(S::Make_x4_combos_XX_times, n);
    case TASK_ID::N_X5_COMBOS: return ReplaceXX(S::Make_x5_combos_XX_times, n);
    case TASK_ID::N_RECIPES:
      return ReceipeDeseigner::Instance()->GetReceipeTittle(t.RecipeId) + " : " + ReplaceXX(S::Serve_this_receipe_XX_times, n);
    case TASK_ID::N_COINS: return ReplaceXX(S::Earn_XX_number_of_coins, n);
    case TASK_ID::N_TIMER_LEVELS: return ReplaceXX(n == 1 ? S::Play_XX_timer_level : S::Play_XX_timer_levels, n);
    case TASK_ID::N_HEARTS: return ReplaceXX(S::Earn_XX_number_of_hearts, n);
    case TASK_ID::N_EXTRA_TIPS: return ReplaceXX(S::Earn_XX_number_of_extra_tips, n);
    case TASK_ID::N_BOOSTERS:
      return DecorativeAndPowerUpManager::Instance()->getPowerUpTittle(t.BoosterId) + " : " +
             ReplaceXX(S::Use_this_booster_XX_times, n);
    default: return "";
  }
}

void DailyTaskMenu::setTaskText() {
  DailyTasks& tasks = TaskDesigner::Instance()->getTasks();
  int completed = 0;
  // Before the tasks unlock none were chosen: the rows stay hidden rather than
  // showing the panel's blank rows.
  if (tasks.getTaskList().empty()) {
    for (int i = 0; i < kRows; ++i) {
      dw::GameObject* row = At(Rows, i);
      Show(ChildOf(row, 0), false);
      Show(ChildOf(row, 1), false);
    }
  }
  for (int i = 0; i < kRows && !tasks.getTaskList().empty(); ++i) {
    // A missing task ends the loop: the rows after it keep what they showed, and the gift bar
    // below still gets the count reached so far.
    try {
      Task* t = tasks.getTask(i);
      if (!t) throw std::out_of_range("no task " + std::to_string(i));
      // Has to come before the reads of IsTaskCompleted below, so that the row is drawn from the
      // state after the check.
      t->CheckTaskCompletion();
      dw::GameObject* row = At(Rows, i);
      // Child 0 is the open look of the row and child 1 the locked one. Both go off first, so a
      // row that has changed its state cannot show the two at once.
      Show(ChildOf(row, 0), false);
      Show(ChildOf(row, 1), false);
      Show(At(ProgressiveMarker, i), t->IsProgressiveTask);
      Write(At(ProgressiveText, i), StringConstant::Progressive);
      Show(At(DoneMarker, i), t->IsTaskCompleted);
      Show(At(PlayMarker, i), !t->IsTaskCompleted);
      if (t->IsTaskCompleted) ++completed;
      // Finished tasks and the current one are open, the others locked. With task 0 finished and
      // the current index at 1, rows 0 and 1 are open and row 2 asks for the previous task.
      if (t->IsTaskCompleted || tasks.getCurrentTaskIndex() == i) {
        dw::GameObject* open = ChildOf(row, 0);
        Show(open, true);
        setActiveTaskText(i);
        // Entry 0 of TaskColor tints a task still to do, entry 1 a finished one. If the list is
        // too short the image keeps its colour.
        const size_t tint = t->IsTaskCompleted ? 1 : 0;
        if (open && tint < TaskColor.size())
          if (auto* image = open->GetComponent<dw::Image>()) image->color(TaskColor[tint]);
      } else {
        Show(ChildOf(row, 1), true);
        Write(At(LockedTittleText, i), StringConstant::Locked1);
        Write(At(LockedMsgText, i), StringConstant::Complete_the_previous_task);
      }
    } catch (const std::exception& e) {
      dw::Log::Error(std::string("Caught Exception :") + e.what());
      break;
    }
  }
  if (SpecialGiftProgressBarText) SpecialGiftProgressBarText->text(std::to_string(completed) + "/3");
  if (SpecialGiftProgressBar) SpecialGiftProgressBar->setCurrentWidth(static_cast<float>(completed), 3.0f, 240.0f);
}

// Errors are caught and logged in here, so a failure in one row's details does not end the loop of
// setTaskText, and the following rows are still drawn.
void DailyTaskMenu::setActiveTaskText(int index) {
  try {
    Task* t = TaskDesigner::Instance()->getTasks().getTask(index);
    if (!t) throw std::out_of_range("no task " + std::to_string(index));
    dw::GameObject* icons = At(Icons, index);
    HideChildren(icons);
    // The value of the task id is the child index, so the icons have to stand in the order of
    // TASK_ID. An id without a child shows no icon.
    dw::GameObject* icon = ChildOf(icons, static_cast<int>(t->TaskId));
    Show(icon, true);
    // The floor of 1 keeps a target of 0 from reaching the bar as its full value; the text below
    // still shows the real MaxCount.
    if (HorizontalProgressBar* bar = At(TaskObjectiveProgressBar, index))
      bar->setCurrentWidth(static_cast<float>(t->CurrentCount), static_cast<float>(std::max(1, t->MaxCount)), 300.0f);
    if (dw::Text* text = At(TaskObjectiveBarText, index))
      text->text(std::to_string(t->CurrentCount) + "/" + std::to_string(t->MaxCount));
    Write(At(TaskObjectiveText, index), ObjectiveText(*t));
    if (t->TaskId == TASK_ID::N_RECIPES) {
      // A recipe icon has one child per area, and the handler inside the chosen one is given the
      // recipe to show. Booster icons work the same way one level down, with BoosterId as the
      // child index.
      HideChildren(icon);
      dw::GameObject* dish = ChildOf(icon, t->areaId);
      Show(dish, true);
      if (dish)
        if (auto* view = dish->GetComponentInChildren<DailyTaskRecipeHandler>(true)) view->SetRecObject(t->RecipeId, t->areaId);
    } else if (t->TaskId == TASK_ID::N_BOOSTERS) {
      HideChildren(icon);
      Show(ChildOf(icon, static_cast<int>(t->BoosterId)), true);
    }
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

void DailyTaskMenu::Update() {
  // While the feature is disabled nothing is refreshed and nothing is paid from here.
  if (!TaskDesigner::DailyTaskEnable) return;
  if (ResetInTimerText) ResetInTimerText->text(TimerRewardsEngine::Instance()->getCurrentTimeText(TimerRewardsEngine::DAILY_TASK));
  GameData* game = GameData::Instance();
  if (GemValueText) GemValueText->text(Number(game->GEM()));
  if (CoinValueText) CoinValueText->text(Number(game->COIN()));
  if (EnergyValueText) EnergyValueText->text(Number(game->ENERGY()));
  // Runs each frame, so a task marked finished while the panel was being filled is paid at the
  // next update without a press. The claim flags keep the repeated calls from paying twice.
  GrantRewards();
}

void DailyTaskMenu::GrantRewards() {
  TaskDesigner* designer = TaskDesigner::Instance();
  DailyTasks& tasks = designer->getTasks();
  // Once the gift is received there is nothing left to pay in this set, and while
  // DAILY_TASK_READY_TO_SET is up the present tasks are left alone.
  if (tasks.IsGiftReceived || VexelConstant::DAILY_TASK_READY_TO_SET) return;
  try {
    GameData* game = GameData::Instance();
    // Guards the save and the redraw at the end, so frames in which nothing was paid write no
    // file.
    bool changed = false;
    int completed = 0;
    for (int i = 0; i < kRows; ++i) {
      Task* t = tasks.getTask(i);
      if (!t || !t->IsTaskCompleted) continue;
      // Counted before the claim check, so tasks paid earlier still count towards the gift. With
      // two paid before and the third finished now, completed reaches 3 and the gift follows in
      // the same call.
      ++completed;
      if (t->IsRewardClaimed) continue;
      // Range leaves out its upper bound, as the index draws in ReplayFor rely on, so a task pays
      // 8 to 10 gems.
      const int gems = dw::Random::Range(8, 11);
      // Credited and saved before the task file says claimed; the flight only shows it.
      game->AddGems(gems);
      game->saveData();
      if (GameHudEffect* flights = GameHudEffect::Insatnce.get()) {
        dw::GameObject* row = At(Rows, i);
        flights->ShowEffect(row ? &row->transform() : &transform(), EFFECT_TYPE::GEMS, gems, DIR_TYPE::Y_DIR);
      }
      CustomAnalytics::Instance()->logSourceEvent(CustomAnalytics::Gems_Key, gems, "DailyTask");
      t->IsRewardClaimed = true;
      changed = true;
    }
    if (completed == kRows) {
      CreateSpecialGift();
      // Makes the next call return at its top; without it the three finished tasks would bring a
      // new gift each frame.
      tasks.IsGiftReceived = true;
      CustomAnalytics::Instance()->DailyTaskAllTaskComplete();
      changed = true;
    }
    if (changed) {
      // One save covers the claim flags and the gift flag together, and the redraw follows it.
      designer->saveData();
      setTaskText();
    }
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

// The gift is 50 to 100 coins plus one extra: a booster, one energy or 1 to 3 gems. Each part is
// handled twice, once in the reward designer for the popup and once as a credit to the player, and
// the two amounts have to agree.
void DailyTaskMenu::CreateSpecialGift() {
  GameRewardDesigner* rewards = Singleton<GameRewardDesigner>::Instance();
  GameData* game = GameData::Instance();
  CustomAnalytics* events = CustomAnalytics::Instance();
  // The list is shared through the singleton, so entries left from an earlier reward would
  // otherwise be listed with this gift.
  rewards->GenericRewardsList.clear();
  rewards->GenericRewardsList.push_back(GAME_REWARD_TYPE::COINS);
  const int coins = dw::Random::Range(50, 101);
  rewards->SetGenericCoins(coins);
  game->AddCoins(coins);
  events->logSourceEvent(CustomAnalytics::Coins_Key, coins, "DailyTask");
  // The draw covers 0 to 99, of which 34 values leave 0 and 33 each leave 1 and 2. Gems therefore
  // come up at 34 percent, energy and a booster at 33 percent each.
  const int r = dw::Random::Range(0, 100) % 3;
  if (r == 2) {
    rewards->GenericRewardsList.push_back(GAME_REWARD_TYPE::BOOSTER);
    const auto booster = static_cast<POWERUP_ID>(dw::Random::Range(0, 100) % 3);
    rewards->SetGenericBoostersId(booster, 1);
    DecorativeAndPowerUpManager::Instance()->AddPowerUpCount(booster, 1);
  } else if (r == 1) {
    rewards->GenericRewardsList.push_back(GAME_REWARD_TYPE::ENERGY);
    rewards->GenericEnergyCount(1);
    game->AddEnergy(1);
  } else {
    rewards->GenericRewardsList.push_back(GAME_REWARD_TYPE::GEMS);
    const int gems = dw::Random::Range(1, 4);
    rewards->SetGenericGems(gems);
    game->AddGems(gems);
    events->logSourceEvent(CustomAnalytics::Gems_Key, gems, "DailyTask");
  }
  // The gift is the player's from here: saved now, the popup only shows it.
  game->saveData();
  rewards->CreatePaidGenericPopUp(1.0f, StringConstant::You_have_sucessfully_completed_all_tasks);
}

// ------------------------------------------------------------------ choosing the level

bool DailyTaskMenu::ReplayFor(const Task& t, int& area, int& level, int& subLevel) {
  GameData* game = GameData::Instance();
  TaskDesigner* designer = TaskDesigner::Instance();
  // With 5 unlocked cards top is 3 and the draw covers areas 0 to 3; with 2 or fewer it stays at
  // area 0.
  const int top = game->GetUnlockedAreaCardCount() - 2;
  auto drawnArea = [&] { return top > 0 ? dw::Random::Range(0, top + 1) : 0; };
  // A recipe task starts in its own area; the other kinds start in a drawn one.
  area = t.TaskId == TASK_ID::N_RECIPES ? t.areaId : drawnArea();
  // The bound is needed because the search starts over after area 0: with no open level in reach
  // it would otherwise not end.
  for (int attempt = 0; attempt < TaskDesigner::kMaxDraws; ++attempt) {
    const std::vector<int>& list = designer->FixedLevels(area);
    // The listed levels count from 1 and the status calls from 0, hence the -1 here and below:
    // entry 12 is level index 11.
    auto open = [&](size_t i) { return Unlocked(game->GetLevelStatus(area, list[i] - 1)); };
    if (t.TaskId == TASK_ID::N_TIMER_LEVELS) {
      // Collects the open timer sub-levels of the whole area first and draws once among them, so
      // each has the same chance whichever level it belongs to.
      std::vector<std::pair<int, int>> found;
      for (size_t i = 0; i < list.size(); ++i) {
        if (!open(i)) continue;
        for (int s = 0; s < 3; ++s)
          if (Unlocked(game->GetSubLevelStatus(area, list[i] - 1, s)) &&
              LevelDesigner::Instance()->IsTimerLevel(area, list[i] - 1, s))
            found.emplace_back(list[i] - 1, s);
      }
      if (!found.empty()) {
        auto pick = found[static_cast<size_t>(dw::Random::Range(0, static_cast<int>(found.size())))];
        level = pick.first;
        subLevel = pick.second;
        return true;
      }
    } else {
      // First list position allowed for the draw. For a recipe it is the first level at or above
      // the one that unlocks it: with levels 4, 9, 15, 22 and an unlock level of 6, p is 1. Other
      // tasks start at 0.
      size_t p = 0;
      if (t.TaskId == TASK_ID::N_RECIPES) {
        const float u = ReceipeDeseigner::Instance()->getRecipeUnlockedLevel(t.RecipeId);
        for (size_t i = 0; i < list.size(); ++i)
          if (static_cast<float>(list[i]) >= u) {
            p = i;
            break;
          }
      }
      // Last open position from p on, or -1 when there is none. In the same example with 15 as the
      // last open level, k is 2, so 9 or 15 is drawn and level becomes 8 or 14.
      int k = -1;
      for (size_t i = p; i < list.size(); ++i)
        if (open(i)) k = static_cast<int>(i);
      if (k >= 0) {
        level = list[static_cast<size_t>(dw::Random::Range(static_cast<int>(p), k + 1))] - 1;
        const int m = OpenSubLevels(game, area, level);
        // With two sub-levels open this draws 0 or 1; with none it falls back to 0.
        subLevel = m > 0 ? dw::Random::Range(0, m) : 0;
        return true;
      }
    }
    // Nothing in this area: one area down, and from area 0 a fresh start.
    if (area > 0) --area;
    else area = t.TaskId == TASK_ID::N_RECIPES ? t.areaId : drawnArea();
  }
  // On failure level and subLevel have not been written and area is merely the last one tried, so
  // the caller must not use them.
  return false;
}

void DailyTaskMenu::OnTaskSelection(int taskIndex) {
  Task* t = TaskDesigner::Instance()->getTasks().getTask(taskIndex);
  GameManager* map = GameManager::Instance.get();
  if (!t || !map) return;
  if (t->areaId >= kFirstDownloadedArea && t->areaId <= 7) {
    // A press during a running download is ignored.
    if (LoadAssetBundle::DownLoadingAssetBundle) return;
    const int archive = t->areaId - VexelConstant::ServerStartAreaIndex;
    if (!LoadAssetBundle::Instance()->IsAssetBundleAvailable(archive)) {
      // Either panel ends this press. After a download the player has to choose the task again.
      if (map->IsNetWorkAvailable())
        map->OpenDownloadPanel(archive);
      else
        map->OpenAlertPanel(StringConstant::Notice, StringConstant::Check_NetWork, StringConstant::getFont(), false);
      return;
    }
  }
  GameData* game = GameData::Instance();
  int area = t->areaId, level = t->levelId, sub = t->subLevelId;
  // A progressive task is played on its own sub-level only while that is open and has no stars
  // yet; otherwise a replay is drawn. Tasks of the other sort keep their own level in any case.
  if (t->IsProgressiveTask && (!Unlocked(game->GetSubLevelStatus(t->areaId, t->levelId, t->subLevelId)) ||
                               game->GetSubLevelStarCount(t->areaId, t->levelId, t->subLevelId) != 0)) {
    // Separate variables, so that a failed draw leaves the task's own level in place for the
    // fallback.
    int a = 0, l = 0, s = 0;
    if (ReplayFor(*t, a, l, s)) {
      area = a, level = l, sub = s;
    } else {
      dw::Log::Warning("Daily task: no replay found; the task's own sub-level is played");
    }
  }
  LevelDesigner* levels = LevelDesigner::Instance();
  // The area comes first: level and sub-level are set within it, and the background below is
  // chosen from the area index read back from LevelDesigner.
  levels->loadArea(area);
  levels->LevelIndex(level);
  levels->SubLevelIndex(sub);
  MapScreen::Instance()->setBgImage(levels->AreaIndex());
  map->CloseDailyTaskPanel();
  // Raised before the target panel opens, so that it is already set for code run by that opening.
  Constant::CameFromDailyTaskScreen = true;
  map->OpenTargetPanel();
}

void DailyTaskMenu::OnClosePressed() {
  if (GameManager* map = GameManager::Instance.get()) map->CloseDailyTaskPanel();
}

// GrantRewards has already saved the gems when their flight starts, so the payment does not depend
// on this call.
void DailyTaskMenu::EffectOver() { GameData::Instance()->saveData(); }

// Finishes the current task on each press and pays it the normal way through GrantRewards. Once
// the gift has been received, a press only raises DAILY_TASK_READY_TO_SET, which also stops
// further payment.
void DailyTaskMenu::OnDebugPressed() {
  if (!GameData::isDebugOn || !TaskDesigner::DailyTaskEnable) return;
  TaskDesigner* designer = TaskDesigner::Instance();
  DailyTasks& tasks = designer->getTasks();
  if (tasks.IsGiftReceived) {
    VexelConstant::DAILY_TASK_READY_TO_SET = true;
    return;
  }
  if (Task* t = tasks.getCurrentTask()) {
    // The count is raised along with the flag, so that the bar and its text show a full task, such
    // as 5/5, and not a finished one with partial progress.
    t->CurrentCount = t->MaxCount;
    t->IsTaskCompleted = true;
  }
  GrantRewards();
  // GrantRewards saves only when it has paid something, so the forced progress is saved here in
  // any case.
  designer->saveData();
  setTaskText();
}

// The quoted names are how fields and button methods are found from outside the code, so their
// spelling, "Tittle" included, has to stay in step with whatever refers to them.
DISHWOLD_COMPONENT(DailyTaskMenu)
    .field("Tittle", &DailyTaskMenu::Tittle)
    .field("ResetInText", &DailyTaskMenu::ResetInText)
    .field("ResetInTimerText", &DailyTaskMenu::ResetInTimerText)
    .field("SpecialGiftText", &DailyTaskMenu::SpecialGiftText)
    .field("SpecialGiftProgressBarText", &DailyTaskMenu::SpecialGiftProgressBarText)
    .field("GemValueText", &DailyTaskMenu::GemValueText)
    .field("CoinValueText", &DailyTaskMenu::CoinValueText)
    .field("EnergyValueText", &DailyTaskMenu::EnergyValueText)
    .field("SpecialGiftProgressBar", &DailyTaskMenu::SpecialGiftProgressBar)
    .field("Rows", &DailyTaskMenu::Rows)
    .field("TaskObjectiveText", &DailyTaskMenu::TaskObjectiveText)
    .field("TaskObjectiveBarText", &DailyTaskMenu::TaskObjectiveBarText)
    .field("LockedTittleText", &DailyTaskMenu::LockedTittleText)
    .field("LockedMsgText", &DailyTaskMenu::LockedMsgText)
    .field("ProgressiveText", &DailyTaskMenu::ProgressiveText)
    .field("TaskObjectiveProgressBar", &DailyTaskMenu::TaskObjectiveProgressBar)
    .field("Icons", &DailyTaskMenu::Icons)
    .field("PlayMarker", &DailyTaskMenu::PlayMarker)
    .field("DoneMarker", &DailyTaskMenu::DoneMarker)
    .field("ProgressiveMarker", &DailyTaskMenu::ProgressiveMarker)
    .field("TaskColor", &DailyTaskMenu::TaskColor)
    .field("DebugButton", &DailyTaskMenu::DebugButton)
    .method("OnTaskSelection", &DailyTaskMenu::OnTaskSelection)
    .method("OnClosePressed", &DailyTaskMenu::OnClosePressed)
    .method("OnDebugPressed", &DailyTaskMenu::OnDebugPressed);
