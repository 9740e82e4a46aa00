#pragma once
#include <vector>

#include "data/AREA_LEVEL_DATA.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Animator;
class Image;
class Text;
}  // namespace dw

// One level button of the level list: the level's number or its lock, its
// three sub-levels (locked, open, won, or with a mitten to win), its selected
// look, the pink look of the daily tasks' levels once the area is complete,
// the one-time unlock, and the start of a just-won mitten's flight. Its press
// opens the level's start popup (GameManager.OpenTargetLevelPanel reads the
// pressed button).
class SubLevelData : public dw::Component {
 public:
  // Configured fields.
  dw::Ref<dw::GameObject> Shine;        // shown once the level has unlocked
  dw::Ref<dw::Image> selBg, UnSelBg;    // selected and unselected backgrounds
  dw::Ref<dw::GameObject> SelEffect;    // around the selected button
  dw::Ref<dw::Animator> levelAnimator;  // its bool "IsSelected" follows isSelected
  std::vector<dw::Ref<dw::Image>> Sublevels;  // one mark per sub-level A, B, C
  std::vector<dw::Sprite> LockSublevels, UnLockSublevels, WinSublevels, PinkWinSublevels;
  dw::Sprite PinkselBg, PinkUnSelBg;
  std::vector<dw::Ref<dw::GameObject>> Keys;  // mitten marks, indexed like Sublevels
  // The number; its first child holds one marker per sub-level, shown on an
  // open sub-level that is neither won nor holds a mitten.
  dw::Ref<dw::Text> levelText;
  dw::Ref<dw::GameObject> levelLockObject;
  dw::Ref<dw::GameObject> SublevelObject;  // the group of the three marks

  // The level's index in its area, from 0 (set when the list makes the button).
  int levelNumber = 0;
  // The level's status as read when the button was shown.
  LEVEL_STATUS levelStatus = LEVEL_STATUS::LOCKED;
  bool unlocked = false;    // the unlock has started since the button was shown
  bool isSelected = false;  // the button shows the selected look

  void OnEnable() override;
  void Update() override;

  // Draws the button from the saved progress of the current area.
  void Refresh();
  // Scrolls the list to this button when it is the given level; true then.
  bool ShowLevel(int AreaId, int unlocklevel);
  // Draws the three sub-level marks and the pink backgrounds.
  void SetLevelData();
  bool IsPinkLevel();

  dw::Routine UnlockLevel();
  dw::Routine SelectLevel();
  dw::Routine UnSelectLevel();
  // Starts the flight of the mitten just won on this level.
  dw::Routine KeyCheck();

 private:
  // Whether the per-frame work runs in the current screen state.
  static bool Updating();
  void ShowBackground(bool selected);
  void ShowNumber();
};
