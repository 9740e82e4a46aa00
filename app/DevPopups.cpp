#include "app/DevPopups.hpp"

#include <algorithm>

#include "bonus/BonusUIManager.hpp"
#include "core/Constant.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/GameRewardDesigner.hpp"
#include "economy/CharcterShopManager.hpp"
#include "economy/FortuneWheel.hpp"
#include "economy/RewardManager.hpp"
#include "economy/SpinRewardDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "help/MapHelpGenerator.hpp"
#include "level_ui/UIManager.hpp"
#include "map/EnergyScreen.hpp"
#include "map/GameManager.hpp"
#include "engine/JsonRead.hpp"
#include "engine/platform/Files.hpp"
#include "online/FaceBookLoginPopUpScript.hpp"
#include "online/HttpRequest.hpp"
#include "online/GiftsRecievedData.hpp"
#include "online/InviteAcceptedPopUpHandler.hpp"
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

// The lost level's offer, as its opening routine leaves it (no level
// opens it in play: every level counts as bought).
void OpenWinnerSet() {
  UIManager& level = Level();
  dw::GameObject* offer = level.WinnerSet.get();
  if (!offer) return;
  offer->SetActive(true);
  if (dw::Transform* content = offer->transform().GetChild(0)) content->gameObject().SetActive(true);
  if (dw::Transform* box = offer->transform().GetChild(1)) box->localScale({1, 1, 1});
  level.WinnerSetPopOpen = true;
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

// The map's first-time chain offers the cross-promotion once per run: taken
// as offered, so it does not cover the popup being looked at.
void ClearTheWay() {
  VexelConstant::GrillmoorPopOpen = true;
  if (Map().GrillmoorPopOpen) Map().CloseGrillmoorAdsPopUpPanel();
}

void ShowSampleReward() {
  ClearTheWay();
  GameRewardDesigner& rewards = *GameRewardDesigner::Instance();
  rewards.GenericRewardsList = {GAME_REWARD_TYPE::COINS, GAME_REWARD_TYPE::GEMS, GAME_REWARD_TYPE::BOOSTER};
  rewards.SetGenericCoins(150);
  rewards.SetGenericGems(5);
  rewards.SetGenericBoostersId(POWERUP_ID::INSTANT_COOK, 1);
  // Marked paid: nothing is credited.
  rewards.CreatePaidGenericPopUp(0, "");
}

void ShowSampleSpinReward() {
  ClearTheWay();
  SpinRewardDesigner& rewards = *SpinRewardDesigner::Instance();
  rewards.GenericRewardsList = {GAME_REWARD_TYPE::COINS};
  rewards.SetGenericCoins(100);
  rewards.CreateFortunePopUp(0.1f, "", FortuneWheel::Instance, false);
}

// A popup whose opener does nothing: its panel shown as an open routine would
// leave it, which runs its when-shown set-up.
dw::GameObject* ShowPanelDirectly(const dw::Ref<dw::GameObject>& panel) {
  dw::GameObject* p = panel.get();
  if (!p) return nullptr;
  if (dw::Transform* frame = p->transform().GetChild(1)) frame->localScale({1, 1, 1});
  if (dw::Transform* content = p->transform().GetChild(0)) content->gameObject().SetActive(true);
  p->SetActive(true);
  return p;
}

// The invitation popup of a friend who accepted: a sample gift.
void OpenInviteAccepted() {
  dw::GameObject* p = ShowPanelDirectly(Map().InvitePanel);
  Map().InvitePanelOpen = p != nullptr;
  InviteAcceptedPopUpHandler* handler = p ? p->GetComponentInChildren<InviteAcceptedPopUpHandler>(true) : nullptr;
  if (!handler) return;
  GiftsRecievedData gift;
  gift.userID = 2001;
  gift.fbId = "100000000002001";
  gift.userName = "Sample Friend";
  gift.avtar = AVTAR_ID::AVTAR_FB;
  gift.giftId = 2;
  gift.giftAutoId = 1;
  handler->SetData(gift);
}

std::filesystem::path& SocialFixtureFile() {
  static std::filesystem::path file;
  return file;
}

// The fixture's two replies go through the backend client's own reply handling,
// as if the friends and the gifts had been asked for.
void FillSocialFixture() {
  const std::filesystem::path& file = SocialFixtureFile();
  if (file.empty()) return;
  const std::string name = "--social-fixture " + file.string();
  std::string error;
  std::optional<std::string> text = dw::ReadFileBytes(file, &error, 4u << 20);
  dw::Json doc;
  if (!text || !dw::json::TryParse(*text, doc, error) || !doc.is_object()) {
    dw::Log::Error(name + ": not a JSON object: " + error);
    return;
  }
  dw::GameObject* holder = dw::Engine::Current().CreateGameObject("(social fixture)");
  HttpRequest* replies = holder->AddComponent<HttpRequest>();
  const struct {
    const char* member;
    VEXEL_HTTP_STATE kind;
  } parts[] = {{"friends", VEXEL_HTTP_STATE::GET_FRIENDS}, {"gifts", VEXEL_HTTP_STATE::RECIEVE_GIFTS_BACKGROUND}};
  for (const auto& part : parts) {
    if (!doc.contains(part.member)) {
      dw::Log::Warning(name + ": no \"" + part.member + "\" reply");
      continue;
    }
    replies->responce(doc[part.member].dump(), part.kind, nullptr);
  }
  dw::Engine::Current().Destroy(holder);
}

// The gifts screen, shown directly with its set-up, then filled by the fixture.
void OpenSocial() {
  Map().SocialPanelOpen = ShowPanelDirectly(Map().SocialPanel) != nullptr;
  FillSocialFixture();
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
      // The sale offers' panels, filled whatever the offer state.
      {"starter", PopupScene::Map, [] { Map().OpenStarterPackPanel(); }},
      {"limited", PopupScene::Map, [] { Map().OpenGrandPackPanel(); }},
      {"mega", PopupScene::Map, [] { Map().OpenMegaPackPanel(); }},
      {"avatar", PopupScene::Map, [] { Map().OpenMinisPackPanel(); }},
      {"winner_set", PopupScene::Level, OpenWinnerSet},
      {"settings", PopupScene::Map, [] { Map().OpenSettingPanel(); }},
      {"about", PopupScene::Map, [] { Map().OpenAboutPoup(); }},
      // The wheel through its opener, in the look the save stands in.
      {"wheel", PopupScene::Map,
       [] {
         ClearTheWay();
         Map().OpenSpinWheelPopUpPanel();
       }},
      // The daily bonus of login day 3, and its congratulation with the single amount.
      {"daily-bonus", PopupScene::Map,
       [] {
         ClearTheWay();
         RewardManager::Instance()->showRewardMenu(3);
       }},
      {"congratulation", PopupScene::Map,
       [] {
         ClearTheWay();
         RewardManager::Instance()->presentDay = 3;
         Map().OpenCongratiuationPanel(false);
       }},
      // A sample generic reward, shown without a grant.
      {"reward", PopupScene::Map, ShowSampleReward},
      // A sample wheel reward (its OK credits it, as a wheel's would).
      {"spin-reward", PopupScene::Map, ShowSampleSpinReward},
      // The social popups that nothing opens, shown directly with their set-up.
      {"fb-login", PopupScene::Map, [] { Map().FacebookLoginPanelOpen = ShowPanelDirectly(Map().FacebookLoginPanel) != nullptr; }},
      {"fb-continue", PopupScene::Map,
       [] { Map().FacebookContinuePanelOpen = ShowPanelDirectly(Map().FacebookContinuePanel) != nullptr; }},
      {"invite-accepted", PopupScene::Map, OpenInviteAccepted},
      // The gifts screen, with the friends and gifts of --social-fixture.
      {"social", PopupScene::Map, OpenSocial},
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

void SetSocialFixture(const std::filesystem::path& file) { SocialFixtureFile() = file; }

bool CloseStartPopup() {
  GameManager* map = GameManager::Instance.get();
  if (!map || !map->MapEntered()) return false;
  dw::GameObject* panel = map->FaceBookPanel.get();
  if (!panel || !panel->activeSelf()) return true;
  map->CloseFacebookPopUpPanel();
  if (panel->activeSelf()) {
    // A help that refuses the press would keep it: the developer run closes it anyway.
    panel->SetActive(false);
    map->FaceBookPopOpen = false;
  }
  dw::Log::Info("The start popup is closed first, as Play closes it");
  return true;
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
