#include "map/MapScreen.hpp"

#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "online/LoadAssetBundle.hpp"

void MapScreen::Start() {
  if (Constant::CurrentState() == Constant::LOGO_STATE) Constant::CurrentState(Constant::MAP_SCREEN);
}

bool MapScreen::ResetImages(int areaIndex) {
  if (areaIndex < VexelConstant::ServerStartAreaIndex || areaIndex >= VexelConstant::MaxAreaOpen) return true;
  if (LoadAssetBundle::DownLoadingAssetBundle) return false;
  return LoadAssetBundle::Instance()->IsAssetBundleAvailable(areaIndex - VexelConstant::ServerStartAreaIndex);
}

int MapScreen::ShownArea(int areaIndex) {
  while (!ResetImages(areaIndex)) {
    LevelDesigner* levels = LevelDesigner::Instance();
    levels->AreaIndex(0);
    GameData::SelectionLevel = GameData::Instance()->UnlockedLevel() - 1;
    areaIndex = levels->AreaIndex();
  }
  return areaIndex;
}

void MapScreen::ShowBackground(int areaIndex) {
  for (size_t i = 0; i < BgList.size(); ++i)
    if (dw::GameObject* bg = BgList[i].get()) bg->SetActive(static_cast<int>(i) == areaIndex);
}

void MapScreen::setBgImage(int areaIndex) {
  areaIndex = ShownArea(areaIndex);
  ShowBackground(areaIndex);
  if (GameManager* map = GameManager::Instance.get()) map->OnMapPlayPressedWithOutSound(areaIndex);
}

void MapScreen::setAreaImage(int areaIndex) { ShowBackground(ShownArea(areaIndex)); }

void MapScreen::CheckSettingPanelOpened() {}
void MapScreen::CheckPinkButton() {}
void MapScreen::updateCookingImage() {}
void MapScreen::RotateWheel() {}

DISHWOLD_COMPONENT(MapScreen).field("BgList", &MapScreen::BgList);
