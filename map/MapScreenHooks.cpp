// The hub's hooks that the level list and the key flight call: the redraw
// shows the area as setBgImage does and forces every background's
// decorations to refresh.
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"

void MapScreen::ResetGame(int areaIndex) {
  areaIndex = ShownArea(areaIndex);
  ShowBackground(areaIndex);
  // Every area's decorations, each against the current area's list.
  for (size_t area = 0; area < BgDecorativeList.size(); ++area) CheckDecorations(static_cast<int>(area), true);
  if (GameManager* map = GameManager::Instance.get()) map->OnMapPlayPressedWithOutSound(areaIndex);
}
