/*
 * Rewrites the loaded save so that play stands at a given area and level. WinProgress first checks
 * both numbers against the level table and the save, then walks the areas from 0 upward and writes
 * the save once at the end. WinLevel's calls name no area, so each area must be made current on
 * LevelDesigner before its levels are won.
 */
#include "app/DevProgress.hpp"

#include <algorithm>

#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace dishwold {

namespace {
// Marks a level and its three sub-levels won in the current area. UnlockedLevel is a count, so
// winning level 4 raises it to at least 5, and the max keeps a save that is further on from
// dropping back. StarCount(1) names no sub-level, so the current level and sub-level are set
// before it.
void WinLevel(GameData& game, int level) {
  game.UnlockedLevel(std::max(game.UnlockedLevel(), level + 1));
  game.setLevelStatus(level, LEVEL_STATUS::UNLOCKED_PLAYED);
  game.UserCurrentLevel(level);
  for (int sub = 0; sub < 3; ++sub) {
    game.UserCurrentSubLevel(sub);
    game.SetSubLevelStatus(level, LEVEL_STATUS::UNLOCKED_PLAYED, sub);
    game.StarCount(1);
  }
}
}  // namespace

bool WinProgress(dw::Engine&, const std::array<int, 2>& progress, std::string& error) {
  const auto [area, level] = progress;
  const std::string name = "--progress " + std::to_string(area) + "," + std::to_string(level);
  if (!GameData::loadedGameData) {
    error = name + ": the saved game could not be read";
    return false;
  }
  GameData& game = *GameData::Instance();
  LevelDesigner& levels = *LevelDesigner::Instance();
  // The smaller of the two tables, so an accepted area is a valid index in both.
  const int areas = static_cast<int>(std::min(levels.areaData.size(), game.gameData.areas.size()));
  if (area < 0 || area >= areas) {
    error = name + ": the game has no area " + std::to_string(area) + " (areas are 0 to " + std::to_string(areas - 1) + ")";
    return false;
  }
  // Checked before anything is written: a refused value leaves the save as it was.
  const int kept = levels.AreaIndex();
  // Switched only while MaxLevels() answers for this area, then put back.
  levels.AreaIndex(area);
  const int count = std::min(static_cast<int>(levels.areaData[static_cast<size_t>(area)].levelData.size()),
                             game.MaxLevels());
  levels.AreaIndex(kept);
  if (level < 0 || level >= count) {
    error = name + ": area " + std::to_string(area) + " has levels 0 to " + std::to_string(count - 1);
    return false;
  }
  for (int a = 0; a <= area; ++a) {
    levels.AreaIndex(a);
    // Earlier areas are won whole: for 2,5 areas 0 and 1 run to their MaxLevels(), and area 2 wins
    // levels 0 to 4.
    const int last = a < area ? game.MaxLevels() : level;
    for (int l = 0; l < last; ++l) WinLevel(game, l);
    if (a == area) {
      // The level reached is open, with its first sub-level to play.
      game.UnlockedLevel(std::max(game.UnlockedLevel(), level + 1));
      // Only a locked entry is changed, so a level already played in this save keeps its status.
      if (game.GetLevelStatus(level) == LEVEL_STATUS::LOCKED) game.setLevelStatus(level, LEVEL_STATUS::UNLOCKED_NOT_PLAYED);
      if (game.GetSubLevelStatus(level, 0) == LEVEL_STATUS::LOCKED)
        game.SetSubLevelStatus(level, LEVEL_STATUS::UNLOCKED_NOT_PLAYED, 0);
      // Replaces the last won level and sub-level 2, which WinLevel leaves current.
      game.UserCurrentLevel(level);
      game.UserCurrentSubLevel(0);
    }
    // The cards of the areas reached have shown their unlock already.
    game.setAreaUnlockEffectShown(a);
  }
  game.saveData();
  dw::Log::Info(name + ": every sub-level before level " + std::to_string(level) + " of area " + std::to_string(area) +
                " is won; " + std::to_string(game.GetUnlockedAreaCardCount()) + " areas are open");
  return true;
}

}  // namespace dishwold
