// The hub's cross-promotion members of MapScreen.
#include "core/SoundManager.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/CrossPromotion.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

bool Allowed() {
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return false;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  return true;
}

void Show(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

// The Ladlecove popup's game is neither present nor rewarded.
bool PromotedGameStillOffered() {
  GameData* game = GameData::Instance();
  if (VexelConstant::CROSS_PROMO_ID == 0) return !game->IsLadlecoveGamePresent && !game->IsLadlecoveGameRewarded();
  return !game->IsTillbrookGamePresent && !game->IsTillbrookGameRewarded();
}

}  // namespace

void MapScreen::updateCookingImage() {
  const bool paid = dw::PlayerPrefs::GetInt(crosspromo::kGrillmoorInstalled, 0) == 1;
  // A watch-video button only shows while a video can be watched (the hub's frame keeps to that).
  const bool video = GameData::loadedGameData && IsRewardedVideoAdAvailable();
  Show(Grillmoor_Gems, !paid);
  Show(WatchVideoButton, !paid && video);
  Show(WatchVideoButton2, paid && video);
}

void MapScreen::CheckForCrossPromotion() {
  if (!VexelConstant::IS_CROSS_PROMO_ENABLE || !CheckForLcCrossPromotion || !PromotedGameStillOffered()) return;
  CheckForLcCrossPromotion = false;
  if (GameManager* map = GameManager::Instance.get()) map->OpenLcAdsPopUpPanel();
  CustomAnalytics::Instance()->CrossPromoOpen();
}

void MapScreen::OnLcAdsPressed() {
  if (!Allowed()) return;
  if (GameManager* map = GameManager::Instance.get()) map->OpenLcAdsPopUpPanel();
  CustomAnalytics::Instance()->CrossPromoOpen();
}

void MapScreen::DowloadAnd_Get100Gems() {
  if (!Allowed()) return;
  // Stored first: the gems are paid at a later map entry, once the game is found installed.
  dw::PlayerPrefs::SetInt(crosspromo::kGrillmoorDownloading, 1);
  dw::PlayerPrefs::Save();
  if (crosspromo::OpenStorePage(crosspromo::kGrillmoor)) CustomAnalytics::Instance()->CrossPromoClicked();
}

void MapScreen::OnMoreGames() {
  if (!Allowed()) return;
  crosspromo::OpenStorePage("moreGames");
}
