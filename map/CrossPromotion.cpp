/*
 * Runs two popups for other games: one only leads to a store page, the other also pays coins once
 * its game is found on the device. CROSS_PROMO_ID chooses that game, and the picture, store page,
 * install check and reward flag must all follow the same choice. Pressing install pays nothing by
 * itself; LadlecovePopUp::Update watches for the game, pays, and has GameManager close the popup.
 */
#include "map/CrossPromotion.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/ui/Graphic.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "map/StorePages.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace crosspromo {

// Any id other than 0 means Tillbrook, the same split the popup uses below.
const char* PromotedGame() { return VexelConstant::CROSS_PROMO_ID == 0 ? kLadlecove : kTillbrook; }

std::string PackageOf(const std::string& game) {
  return dw::Engine::Current().Module<dw::PlatformModule>().settings().GetString(
      StorePages::PromotedKey(game, "PackageId"));
}

// A game with no package id in the settings counts as not installed, and the device is not asked.
bool Installed(const std::string& game) {
  const std::string package = PackageOf(game);
  return !package.empty() && VexelConstant::CheckPackageGameIsPresent(package);
}

bool OpenStorePage(const std::string& game) { return StorePages::OpenInStoreApp(game); }

}  // namespace crosspromo

namespace {
void ButtonSound() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }
}  // namespace

void GrillmoorPopup::OnEnable() {
  instance = this;
  SetMapText(InstallText, StringConstant::CrossPromoInstall, StringConstant::getFont());
}

void GrillmoorPopup::OnInstallPressed() {
  ButtonSound();
  crosspromo::OpenStorePage(crosspromo::kGrillmoor);
}

void GrillmoorPopup::OnClosePressed() {
  ButtonSound();
  if (GameManager* map = GameManager::Instance.get()) map->CloseGrillmoorAdsPopUpPanel();
}

void LadlecovePopUp::OnEnable() {
  instance = this;
  const size_t picture = VexelConstant::CROSS_PROMO_ID == 0 ? 0 : 1;
  // With too few pictures in the list the image keeps the one it has.
  if (AdImage && picture < AdSprite.size()) AdImage->sprite(AdSprite[picture]);
  const std::string font = StringConstant::getFont();
  SetMapText(InstallText, StringConstant::CrossPromoInstall, font);
  SetMapText(MessageText, StringConstant::CrossPromoRewardMsg, font);
}

void LadlecovePopUp::Update() {
  GameData* game = GameData::Instance();
  // The flags below mean nothing until the save is loaded; paying earlier could reward a player
  // twice.
  if (!GameData::loadedGameData) return;
  const bool ladlecove = VexelConstant::CROSS_PROMO_ID == 0;
  const bool present = ladlecove ? game->IsLadlecoveGamePresent : game->IsTillbrookGamePresent;
  const bool rewarded = ladlecove ? game->IsLadlecoveGameRewarded() : game->IsTillbrookGameRewarded();
  // Either flag rules out the reward. Testing them first also spares the device query on every
  // frame once the matter is settled.
  if (present || rewarded) return;
  if (!crosspromo::Installed(crosspromo::PromotedGame())) return;
  // Credited before the flag is saved with it, in one save: the flight only shows the coins.
  game->AddCoins(kReward);
  if (ladlecove)
    game->SaveLadlecoveInfo(true);
  else
    game->SaveTillbrookInfo(true);
  // Without the effect object the coins are still paid; only the flight is left out.
  if (GameHudEffect* flights = GameHudEffect::Insatnce.get())
    flights->ShowEffect(&transform(), EFFECT_TYPE::COINS, kReward, DIR_TYPE::Y_DIR);
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  analytics->logSourceEvent(CustomAnalytics::Coins_Key, kReward, ladlecove ? "ladlecoveAd" : "TillbrookAd");
  analytics->CrossPromoInstalled();
  if (GameManager* map = GameManager::Instance.get()) map->CloseLcAdsPopUpPanel();
}

void LadlecovePopUp::OnInstallPressed() {
  ButtonSound();
  // A click is counted only when the store page did open.
  if (crosspromo::OpenStorePage(crosspromo::PromotedGame())) CustomAnalytics::Instance()->CrossPromoClicked();
}

// Closing forfeits nothing: the check in Update resumes when the popup is shown again.
void LadlecovePopUp::OnClosePressed() {
  ButtonSound();
  if (GameManager* map = GameManager::Instance.get()) map->CloseLcAdsPopUpPanel();
}

DISHWOLD_COMPONENT(GrillmoorPopup)
    .field("InstallText", &GrillmoorPopup::InstallText)
    .method("OnInstallPressed", &GrillmoorPopup::OnInstallPressed)
    .method("OnClosePressed", &GrillmoorPopup::OnClosePressed);

DISHWOLD_COMPONENT(LadlecovePopUp)
    .field("AdImage", &LadlecovePopUp::AdImage)
    .field("AdSprite", &LadlecovePopUp::AdSprite)
    .field("InstallText", &LadlecovePopUp::InstallText)
    .field("MessageText", &LadlecovePopUp::MessageText)
    .method("OnInstallPressed", &LadlecovePopUp::OnInstallPressed)
    .method("OnClosePressed", &LadlecovePopUp::OnClosePressed);
