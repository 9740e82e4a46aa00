#pragma once
#include <vector>

#include "data/AREA_LEVEL_DATA.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Image;
class Text;
}

// One level button of the level list: the level's number or its lock, and
// the look of its three sub-levels. Its press opens the level's start popup
// (GameManager.OpenTargetLevelPanel reads the pressed button).
class SubLevelData : public dw::Component {
 public:
  // Configured fields.
  std::vector<dw::Ref<dw::Image>> Sublevels;  // one mark per sub-level A, B, C
  std::vector<dw::Sprite> LockSublevels, UnLockSublevels, WinSublevels;
  dw::Ref<dw::Text> levelText;
  dw::Ref<dw::GameObject> levelLockObject;
  dw::Ref<dw::GameObject> SublevelObject;

  // The level's index in its area, from 0 (set when the list makes the button).
  int levelNumber = 0;
  // The level's status as read when the button was shown.
  LEVEL_STATUS levelStatus = LEVEL_STATUS::LOCKED;

  void OnEnable() override;
  // Draws the button from the saved progress of the current area.
  void Refresh();
  // Draws the three sub-level marks.
  void SetLevelData();
};
