/*
 * Draws one button of the level list from the saved progress and keeps it in step with that
 * progress frame by frame. Refresh reads the level's status and draws the number or lock and the
 * marks; Update then compares the button's state with GameData and starts a routine for an unlock
 * or a change of selection. Those routines switch the background first and redraw the marks after
 * the end of the frame. A won key arrives through static fields of GameRewardDesigner: Update
 * matches area and level, and KeyCheck claims the key and passes it to GameManager for its flight.
 */
#include "map/SubLevelData.hpp"

#include <exception>
#include <stdexcept>

#include "core/Constant.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/SpinRewardDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "map/GameManager.hpp"
#include "map/LevelManager.hpp"
#include "map/PanelParts.hpp"

namespace {
using panel_parts::SetShown;
// An index past the end gives null, so a list shorter than Sublevels leaves the later marks with
// the picture they have.
const dw::Sprite* At(const std::vector<dw::Sprite>& list, size_t i) { return i < list.size() ? &list[i] : nullptr; }
void LogCaught(const std::exception& e) { dw::Log::Error(std::string("Caught Exception :") + e.what()); }

// Clears the flying-key flag when the key check ends before it hands the key
// to its flight (its page hidden, the map left): nothing else would clear it,
// and every press of the list would stay refused.
struct KeyHandOver {
  // Set just before the flight starts; from then on the destructor leaves the flag alone.
  bool handedOver = false;
  ~KeyHandOver() {
    if (!handedOver) GameRewardDesigner::TransitingKey = false;
  }
};
}  // namespace

// Other screens get no per-frame work, except in debug mode while the settings panel is open. The
// check for loaded data comes first because Update reads GameData right after it.
bool SubLevelData::Updating() {
  if (!GameData::loadedGameData) return false;
  const int state = Constant::CurrentState();
  if (state == Constant::LEVEL_SCREEN || state == Constant::START_SCREEN) return true;
  const GameManager* map = GameManager::Instance.get();
  return GameData::isDebugOn && map && map->SettingPanelOpen;
}

void SubLevelData::OnEnable() { Refresh(); }

// Does nothing until the game data is loaded. It leaves an isSelected that is already true as it
// is; if another level has become current, Update takes the selected look away.
void SubLevelData::Refresh() {
  if (!GameData::loadedGameData) return;
  try {
    // Levels count from 0 inside and from 1 on screen: index 0 shows "1".
    if (levelText) levelText->text(std::to_string(levelNumber + 1));
    GameData* game = GameData::Instance();
    levelStatus = game->GetLevelStatus(levelNumber);
    const bool locked = levelStatus == LEVEL_STATUS::LOCKED;
    if (levelText) levelText->gameObject().SetActive(!locked);
    SetShown(levelLockObject, locked);
    SetShown(SublevelObject, !locked);
    SetLevelData();
    // Lets Update start the unlock again if the status just read is GOING_TO_UNLOCKED.
    unlocked = false;
    // The flag is set before the routine starts, so Update does not start a second SelectLevel for
    // the same change.
    if (!isSelected && levelNumber == game->UserCurrentLevel()) {
      isSelected = true;
      StartCoroutine(SelectLevel());
    }
  } catch (const std::exception& e) {
    LogCaught(e);
  }
}

// All three must hold: daily tasks on, every level of the current area completed, and this level
// among the hard-coded ones. An exception counts as not pink.
bool SubLevelData::IsPinkLevel() {
  try {
    GameData* game = GameData::Instance();
    return TaskDesigner::DailyTaskEnable && game->IsAllLevelCompleted(LevelDesigner::Instance()->AreaIndex()) &&
           game->IsHardCodedLevel(levelNumber);
  } catch (const std::exception& e) {
    LogCaught(e);
    return false;
  }
}

// Works from the levelStatus field, not from a fresh read, so callers must set that field first,
// as Refresh and UnlockLevel do.
void SubLevelData::SetLevelData() {
  try {
    GameData* game = GameData::Instance();
    LevelDesigner* levels = LevelDesigner::Instance();
    const bool pink = IsPinkLevel();
    if (pink) {
      // Only the background now in use turns pink; the other gets its turn in the redraw that
      // follows a change of selection.
      if (isSelected) {
        if (selBg && PinkselBg) selBg->sprite(PinkselBg);
      } else if (UnSelBg && PinkUnSelBg) {
        UnSelBg->sprite(PinkUnSelBg);
      }
    }
    // The markers hang under the number, so hiding the number of a locked level hides them too.
    dw::GameObject* markers = nullptr;
    if (levelText && levelText->transform().childCount() > 0)
      markers = &levelText->transform().GetChild(0)->gameObject();
    auto marker = [markers](size_t i) -> dw::GameObject* {
      if (!markers || static_cast<int>(i) >= markers->transform().childCount()) return nullptr;
      return &markers->transform().GetChild(static_cast<int>(i))->gameObject();
    };
    auto key = [this](size_t i) -> dw::GameObject* { return i < Keys.size() ? Keys[i].get() : nullptr; };
    const bool levelLocked = levelStatus == LEVEL_STATUS::LOCKED;
    for (size_t i = 0; i < Sublevels.size(); ++i) {
      dw::Image* mark = Sublevels[i].get();
      if (!mark) continue;
      mark->gameObject().SetActive(true);
      const int sub = static_cast<int>(i);
      const bool keyed = levels->IsKeyPresent(levelNumber, sub);
      const dw::Sprite* look = nullptr;
      // The cases are tried in order: locked, won, key to win, plain open. A locked level locks
      // its sub-levels whatever their own status. For example, sub-level 1 of an open level, with
      // 0 stars and a key, gets UnLockSublevels[1] with its key shown and its marker hidden.
      if (levelLocked || game->GetSubLevelStatus(levelNumber, sub) == LEVEL_STATUS::LOCKED) {
        look = At(LockSublevels, i);
        SetShown(key(i), keyed);
        SetShown(marker(i), false);
      } else if (game->GetSubLevelStarCount(levelNumber, sub) != 0) {
        look = pink ? At(PinkWinSublevels, i) : At(WinSublevels, i);
        SetShown(key(i), false);
        SetShown(marker(i), false);
      } else if (keyed) {
        look = At(UnLockSublevels, i);
        SetShown(key(i), true);
        SetShown(marker(i), false);
      } else {
        look = At(UnLockSublevels, i);
        SetShown(marker(i), true);
      }
      // A missing or empty sprite keeps the mark's current picture.
      if (look && *look) mark->sprite(*look);
    }
  } catch (const std::exception& e) {
    LogCaught(e);
  }
}

bool SubLevelData::ShowLevel(int AreaId, int unlocklevel) {
  if (unlocklevel != levelNumber) return false;
  try {
    auto* rect = gameObject().GetComponent<dw::RectTransform>();
    // Caught just below, so a missing rectangle ends as a log line and false.
    if (!rect) throw std::runtime_error("the level button " + gameObject().path() + " has no rectangle");
    LevelManager::instance->setItemTobeVisibleInPanel(*rect, AreaId);
    return true;
  } catch (const std::exception& e) {
    LogCaught(e);
    return false;
  }
}

// Starts at most one unlock or selection change per frame, the unlock first, and then looks for a
// key waiting on this level.
void SubLevelData::Update() {
  if (!Updating()) return;
  const int selected = GameData::Instance()->UserCurrentLevel();
  const GameManager* map = GameManager::Instance.get();
  const dw::GameObject* list = map ? map->GetLevelUPObject() : nullptr;
  // The list itself, not its content that grows in.
  const bool listAtRest = list && list->transform().localScale() == dw::Vector3{1, 1, 1};
  // levelStatus stays GOING_TO_UNLOCKED until UnlockLevel resumes after its wait, so the unlocked
  // flag is what prevents a second start.
  if (!unlocked && levelStatus == LEVEL_STATUS::GOING_TO_UNLOCKED && listAtRest) {
    unlocked = true;
    // UnlockLevel then draws the selected background itself, and no separate SelectLevel follows
    // on the next frame.
    if (!isSelected && levelNumber == selected) isSelected = true;
    StartCoroutine(UnlockLevel());
  } else if (isSelected && levelNumber != selected) {
    isSelected = false;
    StartCoroutine(UnSelectLevel());
  } else if (!isSelected && levelNumber == selected) {
    isSelected = true;
    StartCoroutine(SelectLevel());
  }

  // The key waits while a reward popup or decoration panel is up; TransitKey stays set, so a later
  // frame tries again.
  if (SpinRewardDesigner::createPopUp || SpinRewardDesigner::PopUpOpened || GameRewardDesigner::createPopUp ||
      GameRewardDesigner::PopUpOpened)
    return;
  if (GameManager::DecorativePanelOpen || GameManager::DecorativeListPanelOpen || !GameRewardDesigner::TransitKey)
    return;
  // Both must match, since each area has a level with the same index.
  if (LevelDesigner::Instance()->AreaIndex() == GameRewardDesigner::areaIndex &&
      levelNumber == GameRewardDesigner::levelIndex)
    StartCoroutine(KeyCheck());
}

// The argument picks the background while the animator gets isSelected, so callers update that
// flag before starting the routine.
void SubLevelData::ShowBackground(bool selected) {
  if (UnSelBg) UnSelBg->gameObject().SetActive(!selected);
  if (selBg) selBg->gameObject().SetActive(selected);
  SetShown(SelEffect, selected);
  if (levelAnimator) levelAnimator->SetBool("IsSelected", isSelected);
}

// Brings back the number that Refresh hides on a locked level.
void SubLevelData::ShowNumber() {
  if (levelText) levelText->gameObject().SetActive(true);
}

// The new status goes to GameData before SetLevelData runs, because that method reads the
// sub-level statuses from there.
dw::Routine SubLevelData::UnlockLevel() {
  ShowBackground(isSelected);
  co_await dw::EndOfFrame();
  levelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
  GameData::Instance()->setLevelStatus(levelNumber, levelStatus);
  ShowNumber();
  SetLevelData();
  SetShown(Shine, true);
}

dw::Routine SubLevelData::SelectLevel() {
  ShowBackground(true);
  co_await dw::EndOfFrame();
  ShowNumber();
  SetLevelData();
}

dw::Routine SubLevelData::UnSelectLevel() {
  ShowBackground(false);
  co_await dw::EndOfFrame();
  ShowNumber();
  SetLevelData();
}

// Acts only on the sub-level named by subLevelIndex, and only if it is open, has stars and holds a
// key. Otherwise TransitKey stays set and Update starts the check again.
dw::Routine SubLevelData::KeyCheck() {
  GameData* game = GameData::Instance();
  LevelDesigner* levels = LevelDesigner::Instance();
  for (size_t i = 0; i < Sublevels.size(); ++i) {
    const int sub = static_cast<int>(i);
    if (sub != GameRewardDesigner::subLevelIndex) continue;
    const bool open = game->GetSubLevelStatus(levelNumber, sub) != LEVEL_STATUS::LOCKED ||
                      levelStatus != LEVEL_STATUS::LOCKED;
    if (!open || game->GetSubLevelStarCount(levelNumber, sub) == 0 || !levels->IsKeyPresent(levelNumber, sub)) continue;
    // No other button starts a flight for this key.
    GameRewardDesigner::TransitKey = false;
    // Lives in the routine's own frame, so it is also destroyed when the routine is dropped during
    // the wait below.
    KeyHandOver handOver;
    if (LevelManager* list = LevelManager::instance.get()) list->ShowCurrentLevel();
    co_await dw::Seconds(0.5f);
    // Looked up after the wait, since the map may have gone in that half second.
    GameManager* map = GameManager::Instance.get();
    if (!map) co_return;
    // Read after the list has had time to move, so the flight starts where the key is now. Without
    // a key mark it starts from the button itself.
    const dw::Vector3 from = i < Keys.size() && Keys[i] ? Keys[i]->transform().position() : transform().position();
    // Must come before the routine ends, or the destructor would clear the flag while the key is
    // in flight.
    handOver.handedOver = true;
    StartCoroutine(map->TransitKey(from, true));
  }
}

// levelNumber, levelStatus, unlocked and isSelected are not registered: they are run-time state,
// not configuration.
DISHWOLD_COMPONENT(SubLevelData)
    .field("Shine", &SubLevelData::Shine)
    .field("selBg", &SubLevelData::selBg)
    .field("UnSelBg", &SubLevelData::UnSelBg)
    .field("SelEffect", &SubLevelData::SelEffect)
    .field("levelAnimator", &SubLevelData::levelAnimator)
    .field("Sublevels", &SubLevelData::Sublevels)
    .field("LockSublevels", &SubLevelData::LockSublevels)
    .field("UnLockSublevels", &SubLevelData::UnLockSublevels)
    .field("WinSublevels", &SubLevelData::WinSublevels)
    .field("PinkWinSublevels", &SubLevelData::PinkWinSublevels)
    .field("PinkselBg", &SubLevelData::PinkselBg)
    .field("PinkUnSelBg", &SubLevelData::PinkUnSelBg)
    .field("Keys", &SubLevelData::Keys)
    .field("levelText", &SubLevelData::levelText)
    .field("levelLockObject", &SubLevelData::levelLockObject)
    .field("SublevelObject", &SubLevelData::SublevelObject)
    .method("UnlockLevel", &SubLevelData::UnlockLevel)
    .method("SelectLevel", &SubLevelData::SelectLevel)
    .method("UnSelectLevel", &SubLevelData::UnSelectLevel)
    .method("KeyCheck", &SubLevelData::KeyCheck);
