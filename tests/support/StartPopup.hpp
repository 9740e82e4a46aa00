#pragma once
#include "map/GameManager.hpp"

namespace dwtest {

// The map's start popup shows as the map scene starts; tests of the map
// behind it close it as its Play button does on a save past the first level.
// True when it was shown.
inline bool CloseStartPopup() {
  GameManager* map = GameManager::Instance.get();
  if (!map || !map->FaceBookPanel || !map->FaceBookPanel->activeSelf()) return false;
  map->CloseFacebookPopUpPanel();
  return true;
}

}  // namespace dwtest
