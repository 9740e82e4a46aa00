#include "app/DevLevel.hpp"

#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"

namespace dishwold {

std::string AreaScenePath(dw::Engine& engine, int area) {
  if (area >= 0 && area <= 4) return engine.ScenePath(area + 2).value_or("");
  if (area >= 5 && area <= 7) {
    auto files = engine.content().ListFiles("areas/" + std::to_string(area), ".json");
    return files.empty() ? "" : files.front();
  }
  return "";
}

bool OpenLevel(dw::Engine& engine, const std::array<int, 3>& level, std::string& error) {
  const auto [area, levelIndex, subLevel] = level;
  const std::string name = std::to_string(area) + "," + std::to_string(levelIndex) + "," + std::to_string(subLevel);
  LevelDesigner& levels = *LevelDesigner::Instance();
  if (area < 0 || static_cast<size_t>(area) >= levels.areaData.size()) {
    error = "--level " + name + ": the level table has no area " + std::to_string(area);
    return false;
  }
  const size_t count = levels.areaData[static_cast<size_t>(area)].levelData.size();
  if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= count) {
    error = "--level " + name + ": area " + std::to_string(area) + " has levels 0 to " + std::to_string(count - 1);
    return false;
  }
  if (subLevel < 0 || subLevel > 2) {
    error = "--level " + name + ": sub-levels are 0 to 2";
    return false;
  }
  const std::string scene = AreaScenePath(engine, area);
  if (scene.empty()) {
    error = "--level " + name + ": no gameplay scene for area " + std::to_string(area);
    return false;
  }
  levels.AreaIndex(area);
  levels.LevelIndex(levelIndex);
  levels.SubLevelIndex(subLevel);
  if (levels.LevelIndex() != levelIndex || levels.SubLevelIndex() != subLevel) {
    error = "--level " + name + ": the saved game has no such level in area " + std::to_string(area);
    return false;
  }
  if (area <= 4)
    engine.LoadScene(area + 2);
  else
    engine.LoadSceneFile(scene);
  return true;
}

}  // namespace dishwold
