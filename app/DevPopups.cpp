#include "app/DevPopups.hpp"

#include <algorithm>

#include "bonus/BonusUIManager.hpp"
#include "core/Constant.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/CharcterShopManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "help/MapHelpGenerator.hpp"
#include "level_ui/UIManager.hpp"
#include "map/EnergyScreen.hpp"
#include "map/GameManager.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "telemetry/AdMobSdkManager.hpp"

namespace dishwold {

namespace {
GameManager& Map() { return *GameManager::Instance.get(); }
UIManager& Level() { return *UIManager::Instance(); }

// A room popup through its open operation; while the map's popup routines
// leave that operation without effect, the panel is shown as its routine
// would leave it (content shown, frame at full size), so it can be looked at.
void OpenRoomPopup(void (GameManager::*open)(), const dw::Ref<dw::GameObject>& panel) {
  (Map().*open)();
  dw::GameObject* p = panel.get();
  if (!p || p->activeSelf()) return;
  dw::Log::Info("--popup: the map's open routine did not show " + p->name() + "; shown as it would leave it");
  p->SetActive(true);
  if (dw::Transform* frame = p->transform().GetChild(1)) frame->localScale({1, 1, 1});
  if (dw::Transform* content = p->transform().GetChild(0)) content->gameObject().SetActive(true);
}

void OpenOutfitShop() {
  Map().OpenCharcterShopPanel(false);
  if (Map().CharcterShopPopOpen) return;
  dw::GameObject* p = Map().CharcterShopPanel.get();
  if (!p) return;
  dw::Log::Info("--popup outfits: the outfit shop is still locked on this save; shown as its opener would show it");
  if (Map().AvatarAlertPopUpOpen) Map().CloseAvatarAlertPanel();
  p->SetActive(true);
  if (dw::Transform* frame = p->transform().GetChild(1)) frame->localScale({1, 1, 1});
  if (dw::Transform* content = p->transform().GetChild(0)) content->gameObject().SetActive(true);
  Map().CharcterShopPopOpen = true;
  if (CharcterShopManager* shop = p->GetComponentInChildren<CharcterShopManager>(true)) {
    shop->ResetPopUp();
    shop->OpenCharcterPanelWithoutSound();
  }
}

// The purchase popup of the current area's new decorative (the first
// unlocked, unbought one), or of its first decorative when none is new.
void OpenNewDecorative() {
  DecorativeAndPowerUpManager& decoratives = *DecorativeAndPowerUpManager::Instance();
  const int area = LevelDesigner::Instance()->AreaIndex();
  if (area < 0 || static_cast<size_t>(area) >= decoratives.AreaDecoratives.size() ||
      decoratives.AreaDecoratives[static_cast<size_t>(area)].decoratives.empty()) {
    dw::Log::Warning("--popup decorative-buy: area " + std::to_string(area) + " has no decoratives");
    return;
  }
  const auto& rows = decoratives.AreaDecoratives[static_cast<size_t>(area)].decoratives;
  DecorativeId id = rows.front().decorativeId;
  for (const DECORATIVE_DATA& row : rows)
    if (decoratives.IsNewDecorative(row.decorativeId)) {
      id = row.decorativeId;
      break;
    }
  if (!decoratives.IsNewDecorative(id))
    dw::Log::Info("--popup decorative-buy: no decorative of area " + std::to_string(area) + " is new; showing " +
                  DecorativeAndPowerUpManager::DecorativeName(id));
  Map().OpenDecorativePanel(static_cast<int>(id));
}

void SpendSomeEnergy() {
  GameData* game = GameData::Instance();
  game->SubEnergy(std::min(game->ENERGY(), 7.0));
}
}  // namespace

const std::vector<DevPopup>& DevPopups() {
  static const std::vector<DevPopup> popups = {
      {"level_list", PopupScene::Map, [] { Map().StartCoroutine(Map().OpenLevel(LevelDesigner::Instance()->AreaIndex())); }},
      {"start_screen", PopupScene::Map, [] { Map().OpenTargetPanel(); }},
      {"quit", PopupScene::Map, [] { Map().OpenQuitPanel(); }},
      // The alert's routine, as its opener runs it, with the strip of games.
      {"alert", PopupScene::Map,
       [] {
         Map().StartCoroutine(
             Map().OpenAlertMenu(StringConstant::Notice, StringConstant::Check_NetWork, StringConstant::getFont(), true));
         Map().AlertPopOpen = true;
       }},
      {"free-reward", PopupScene::Map, [] { Map().OpenWatchVideoPopUpPanel(); }},
      {"language", PopupScene::Map, [] { Map().OpenLanguagePanel(); }},
      {"hint", PopupScene::Map, [] { Map().OpenHintPanel(0); }},
      {"hint_tasks", PopupScene::Map, [] { Map().OpenHintPanel(1); }},
      {"mittens", PopupScene::Map, [] { Map().OpenGlovesHelpPopUpPanel(0); }},
      {"download", PopupScene::Map, [] { Map().OpenDownloadPanel(0); }},
      {"mittens_find", PopupScene::Map, [] { Map().OpenGlovesHelpPopUpPanel(2); }},
      {"grillmoor", PopupScene::Map, [] { Map().OpenGrillmoorAdsPopUpPanel(); }},
      {"ladlecove", PopupScene::Map, [] { Map().OpenLcAdsPopUpPanel(); }},
      {"recipe_book", PopupScene::Level, [] { Level().OpenRecipeBook(); }},
      {"leave_level", PopupScene::Level, [] { Level().OnPauseHomePressed(); }},
      {"level_shop", PopupScene::Level, [] { Level().OpenShopPanel(1); }},
      // The map's shop on a tab; in a level, the level's shop on that tab.
      {"shop-gems", PopupScene::Either, [] { GameManager::Instance ? Map().OpenShopPanel(1) : Level().OpenShopPanel(1); }},
      {"shop-coins", PopupScene::Either, [] { GameManager::Instance ? Map().OpenShopPanel(2) : Level().OpenShopPanel(2); }},
      {"shop-boosters", PopupScene::Either, [] { GameManager::Instance ? Map().OpenShopPanel(3) : Level().OpenShopPanel(3); }},
      {"upgrades", PopupScene::Either, [] { GameManager::Instance ? Map().OpenFoodUpgradePanel() : Level().OpenFoodUpgradePanel(); }},
      {"card_strip", PopupScene::Map, [] { Map().OpenCardPanel(); }},
      {"room_list", PopupScene::Map, [] { OpenRoomPopup(&GameManager::OpenRoomCardPanel, Map().RoomCardPanel); }},
      {"rooms_locked", PopupScene::Map,
       [] { OpenRoomPopup(&GameManager::OpenRoomUnlockPanel, Map().RoomUnlockPanel); }},
      {"room_intro", PopupScene::Map, [] { OpenRoomPopup(&GameManager::OpenRoomIntroPanel, Map().RoomIntroPanel); }},
      // The supplies panel refuses to open on a full bar: a few units go first.
      {"supplies", PopupScene::Map,
       [] {
         SpendSomeEnergy();
         Map().OpenGetEnergyPanel();
       }},
      {"level_supplies", PopupScene::Level,
       [] {
         SpendSomeEnergy();
         Level().OpenGetEnergyPanel();
       }},
      {"supply_gift", PopupScene::Map, [] { Map().OpenSupplyGiftPanel(); }},
      {"bonus", PopupScene::Map, [] { Map().OpenBonusPanel(); }},
      {"decoratives", PopupScene::Map, [] { Map().OpenDecorativeListPanel(); }},
      {"decorative-buy", PopupScene::Map, OpenNewDecorative},
      {"daily-tasks", PopupScene::Map, [] { Map().OpenDailyTaskPanel(); }},
      // A bonus run (--bonus) ending with 200 earned, or its leave pop-up.
      {"bonus_result", PopupScene::Bonus,
       [] {
         Constant::CurrentLevelTarget = 200;
         BonusUIManager::Instance()->OnGameOver(false);
       }},
      {"bonus_leave", PopupScene::Bonus, [] { BonusUIManager::Instance()->HomeButtonPressed(); }},
      // The second level's help on the level list, as the first won key starts it (with --progress 0,1).
      {"second_level_help", PopupScene::Map,
       [] { MapHelpGenerator::Instance()->CreateHelp(MAP_HELP_ID::HELP_GAME_SECOND_LEVEL_HELP); }},
      // The supplies panel's video, pressed as a player would once it shows
      // (a video must have loaded), and an interstitial shown at once.
      {"ad_video", PopupScene::Map,
       [] {
         SpendSomeEnergy();
         Map().OpenGetEnergyPanel();
         if (EnergyScreen* screen = dw::Engine::Current().FindObjectOfType<EnergyScreen>(true)) screen->OnWatchVideoForEnergy();
       }},
      {"ad_interstitial", PopupScene::Either, [] { AdMobSdkManager::Instance()->TryAdMobAd("Developer"); }},
      // The outfit shop through its opener; on a save that has not unlocked it, shown as the opener would.
      {"outfits", PopupScene::Map, [] { OpenOutfitShop(); }},
      {"outfit-confirm", PopupScene::Map, [] { Map().OpenAvatarConfirmationPanel(0, 1); }},
  };
  return popups;
}

const DevPopup* FindDevPopup(const std::string& name) {
  for (const DevPopup& p : DevPopups())
    if (name == p.name) return &p;
  return nullptr;
}

std::string DevPopupNames() {
  std::string names;
  for (const DevPopup& p : DevPopups()) names += (names.empty() ? "" : ", ") + std::string(p.name);
  return names;
}

bool DevPopupReady(const DevPopup& popup, dw::Engine& engine) {
  GameManager* map = GameManager::Instance.get();
  const bool mapReady = map && map->MapEntered();
  const bool levelReady = engine.FindObjectOfType<UIManager>() && Constant::CurrentState() == Constant::GAMEPLAY;
  switch (popup.scene) {
    case PopupScene::Map:
      return mapReady;
    case PopupScene::Level:
      return levelReady;
    case PopupScene::Bonus:
      return engine.FindObjectOfType<BonusUIManager>() && Constant::CurrentState() == Constant::GAMEPLAY;
    default:
      return mapReady || levelReady;
  }
}

}  // namespace dishwold
