/*
 * Checks an area, level and sub-level against the level table and the save, makes them current,
 * then starts the gameplay scene. Areas 0 to 4 load by build index; later ones go through a
 * coroutine on the bundle manager, which downloads the area when it is not available. OpenLevel
 * returns true before that coroutine ends, so a failed download shows only in the log.
 */
#include "app/DevLevel.hpp"

#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "online/LoadAssetBundle.hpp"

namespace dishwold {

std::string AreaScenePath(dw::Engine& engine, int area) {
  // The build index is the area plus 2, so area 4 is scene 6; OpenLevel loads with the same
  // offset.
  if (area >= 0 && area <= 4) return engine.ScenePath(area + 2).value_or("");
  return "";
}

namespace {
// A downloaded area is entered as the game enters it: downloaded and
// unpacked first when it is not on the device, then from its scene archive.
dw::Routine EnterDownloadedArea(LoadAssetBundle& bundles, int index) {
  if (!bundles.IsAssetBundleAvailable(index)) {
    bundles.DownloadAsssetBundleZip(index);
    while (LoadAssetBundle::DownLoadingAssetBundle) co_await dw::NextFrame();
  }
  // Asked again because the wait above ends when the download flag clears, which does not tell
  // whether the bundle arrived.
  if (!bundles.IsAssetBundleAvailable(index)) {
    dw::Log::Error("--level: area " + std::to_string(index + 5) + " could not be downloaded from " +
                   bundles.Server1Path[static_cast<size_t>(index)]);
    co_return;
  }
  co_await bundles.loadResortScene(index);
}
}  // namespace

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
  // An empty path refuses only areas 0 to 4; for later ones it is the normal answer, as they load
  // from a bundle.
  if (scene.empty() && area <= 4) {
    error = "--level " + name + ": no gameplay scene for area " + std::to_string(area);
    return false;
  }
  levels.AreaIndex(area);
  levels.LevelIndex(levelIndex);
  levels.SubLevelIndex(subLevel);
  // The setters report nothing, so the values are read back to learn whether they were kept.
  if (levels.LevelIndex() != levelIndex || levels.SubLevelIndex() != subLevel) {
    error = "--level " + name + ": the saved game has no such level in area " + std::to_string(area);
    return false;
  }
  if (area <= 4) {
    engine.LoadScene(area + 2);
  } else {
    LoadAssetBundle* bundles = LoadAssetBundle::Instance();
    // Bundle indexes count from area 5, so area 6 is index 1.
    bundles->StartCoroutine(EnterDownloadedArea(*bundles, area - 5));
  }
  return true;
}

}  // namespace dishwold
