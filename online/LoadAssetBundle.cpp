#include "online/LoadAssetBundle.hpp"

#include "telemetry/CustomAnalytics.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "progression/FoodUpgradeManager.hpp"

bool LoadAssetBundle::IsArchiveOpen(int) const { return false; }

// No archive is downloaded here yet, so none is on the device.
bool LoadAssetBundle::IsAssetBundleAvailable(int) { return false; }

void LoadAssetBundle::DownloadAsssetBundleZip(int) {
  DownLoadingAssetBundle = false;
  progressValue = 0;
  GameManager* map = GameManager::Instance.get();
  if (!map) return;
  map->OpenAlertPanel(StringConstant::Notice, StringConstant::Check_NetWork, StringConstant::getFont(), false);
  map->CloseDownloadPanel();
}

// No scene archive is ever loaded (see LoadGamePLay), so there is none to release.
void LoadAssetBundle::UnLoadAsset(int) {}

// No archive is open (see IsArchiveOpen), so there is never a set to load.
dw::Routine LoadAssetBundle::LoadDailyTaskSpritesFromBundle(int, std::string, int) { co_return; }

dw::Routine LoadAssetBundle::LoadSpritesFromBundle(int index, std::string spriteAtlasName, int imageId) {
  if (!IsArchiveOpen(index)) co_return;
  co_await LoadDailyTaskSpritesFromBundle(index, spriteAtlasName, imageId);
  const PictureSetRequest* set = LoadedSet(index, imageId);
  if (!set || set->setName != spriteAtlasName) co_return;
  if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get()) screen->LoadAreaImages(imageId);
}

const PictureSetRequest* LoadAssetBundle::LoadedSet(int index, int imageId) const {
  if (index < 0 || static_cast<size_t>(index) >= SpriteRequestList.size()) return nullptr;
  if (imageId < 0 || imageId >= static_cast<int>(SpriteRequest{}.assetBundleRequest.size())) return nullptr;
  const auto& request = SpriteRequestList[static_cast<size_t>(index)].assetBundleRequest[static_cast<size_t>(imageId)];
  return request && request->isDone ? request.get() : nullptr;
}

void LoadAssetBundle::LoadSprite(int index, int imageId, const std::string& spriteName,
                                 const std::function<void(const dw::Sprite&)>& onLoadAction) {
  if (!onLoadAction) return;
  if (const PictureSetRequest* set = LoadedSet(index, imageId))
    for (const auto& s : set->sprites)
      if (s.name == spriteName) {
        onLoadAction(s);
        return;
      }
  onLoadAction(dw::Sprite());
}

// No archive is open, so no controller is found.
void LoadAssetBundle::LoadAnimator(int, const std::string&, const std::function<void(const std::string&)>&) {}

void LoadAssetBundle::LoadGamePLay(int area) {
  // Reported before the start is counted: a sub-level's first start reports once.
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  analytics->LocationStarted(area);
  LevelDesigner* levels = LevelDesigner::Instance();
  analytics->LevelStarted(area, levels->LevelIndex(), levels->SubLevelIndex());
  GameData::Instance()->IncrementLevelPlayedCount();
  VexelConstant::IsBonusLevel = false;
  constexpr int kBuiltInAreas = 5;  // scenes 2 to 6
  if (area >= 0 && area < kBuiltInAreas) {
    dw::Engine::Current().LoadScene(LevelDesigner::CAFE_1_INDEX + area);
    return;
  }
  // A downloaded area's scene comes from its archive, and no archive is open
  // here: the player goes back to the map rather than into an empty scene.
  dw::Log::Error("The gameplay scene of area " + std::to_string(area) + " is not available");
  dw::Engine::Current().LoadScene(LevelDesigner::MAP_SCENE_INDEX);
}

DISHWOLD_COMPONENT(LoadAssetBundle);
