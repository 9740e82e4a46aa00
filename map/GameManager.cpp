/*
 * Controls entry to the map, the back key and the questions about open popups. Start waits for the
 * save, then ShowMap hides the panels, lifts the curtain when coming from the room or a level,
 * sets up the area and calls Route. Route opens the level list, the start screen or the
 * first-entry rewards, judging by the previous state and by flags in Constant, and clears the flag
 * it acts on so that the next entry doesn't repeat it. The back key walks an ordered table in
 * which the first matching row takes the press.
 */
#include "map/GameManager.hpp"

#include <exception>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/AvatarDataManager.hpp"
#include "economy/FortuneWheel.hpp"
#include "economy/Congratulations.hpp"
#include "economy/RewardManager.hpp"
#include "economy/SpinRewardDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameHud.hpp"
#include "map/MapScreen.hpp"
#include "online/AboutUs.hpp"
#include "online/GooglePlayGamesServices.hpp"
#include "online/LoadAssetBundle.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "progression/DecorativeListMenu.hpp"
#include "telemetry/AdMobSdkManager.hpp"

namespace {
// Accepts null, so callers can pass on the result of PanelAt or an unset field without testing it.
void SetShown(dw::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
// A panel counts as shown only when its parents are active as well.
bool Shown(const dw::Ref<dw::GameObject>& o) { return o && o->activeInHierarchy(); }
}  // namespace

void GameManager::Awake() {
  // The controller already registered keeps its place; a second one doesn't replace it.
  if (!Instance) Instance = this;
  // A new map starts with every popup closed.
  DecorativePanelOpen = false;
  // Both flags are static and outlive the component, so a new map has to clear them itself.
  DecorativeListPanelOpen = false;
  // Panels are addressed by position, so a list of the wrong length is reported. An empty list
  // passes without a message, and PanelAt's range check covers both cases.
  if (!AllPanel.empty() && AllPanel.size() != PANEL_COUNT)
    dw::Log::Error("GameManager on " + gameObject().path() + " has " + std::to_string(AllPanel.size()) +
                   " panels in AllPanel; it needs " + std::to_string(PANEL_COUNT));
}

void GameManager::Start() {
  if (EnergyIcon) startPosOfSupplies = EnergyIcon->transform().position();
  StartCoroutine(WaitToload());
}

// Both entries take the same path as Start, including the wait for the save.
void GameManager::OpenMap() { StartCoroutine(WaitToload()); }
void GameManager::StartFtue() { StartCoroutine(WaitToload()); }

// Gives null for an index outside the list and for an unset entry alike.
dw::GameObject* GameManager::PanelAt(int index) const {
  if (index < 0 || index >= static_cast<int>(AllPanel.size())) return nullptr;
  return AllPanel[static_cast<size_t>(index)].get();
}

void GameManager::HideAllPanels() {
  for (const auto& panel : AllPanel) SetShown(panel.get(), false);
}

// True means the map help blocks this press and the caller should drop it.
bool GameManager::Refused(MAP_HELP_POSTION_ID position) { return MapHelpGenerator::Instance()->IsInValidPress(position); }

void GameManager::PlayButtonSound() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }

// ------------------------------------------------------------------ entry

dw::Routine GameManager::WaitToload() {
  // Tested before the first wait, so a map entered with the save loaded
  // routes in its first frame.
  while (!GameData::loadedGameData) co_await dw::EndOfFrame();
  // Started as a routine of its own and not awaited, so this one ends here while the map is still
  // being set up.
  StartCoroutine(ShowMap());
}

// Covers the map with the loading panel and plays its opening animation. The caller hides the
// panel afterwards, so it must await this routine to the end.
dw::Routine GameManager::LiftMapCurtain() {
  SetShown(FaceBookPanel.get(), false);
  SetShown(PanelAt(MAP_LOADING), true);
  MapScreen::Instance()->setAreaImage(LevelDesigner::Instance()->AreaIndex());
  // Gives the panel and its area picture one frame before the animation is triggered.
  co_await dw::EndOfFrame();
  if (loadingMap) loadingMap->SetTrigger("OpenGame");
  // Holds the caller back for the closing time, so the panel isn't hidden in the middle of the
  // animation.
  co_await dw::Seconds(GameData::ClosingTime);
}

dw::Routine GameManager::ShowMap() {
  // Taken now: opening the level list below moves the previous state on.
  const int prev = Constant::PrevousState();
  // Reset on each entry, before any wait lets other code run.
  PlayingStarted = false;
  HideAllPanels();
  LevelDesigner* levels = LevelDesigner::Instance();
  if (Constant::FromLivingRoom) {
    co_await LiftMapCurtain();
    Constant::FromLivingRoom = false;
  } else if (Constant::FromIngame) {
    // Done before the curtain moves the routine into its waits, while AreaIndex still names the
    // area just played.
    LoadAssetBundle::Instance()->UnLoadAsset(levels->AreaIndex());
    co_await LiftMapCurtain();
  }
  // Also runs when no curtain was lifted, so every way in continues with the loading panel off.
  SetShown(PanelAt(MAP_LOADING), false);
  DecorativeAndPowerUpManager::Instance()->ResetStatusChecked();
  GameData* game = GameData::Instance();
  if (Constant::FromLogo) {
    // The first entry selects the furthest progress. Counts become zero-based indices: 3 unlocked
    // areas select index 2, and unlocked level 8 selects 7.
    levels->AreaIndex(game->GetUnlockedAreaCardCount() - 1);
    GameData::SelectionLevel = game->UnlockedLevel() - 1;
  }
  // Has to come after the selection above, or the first entry would show the picture of the area
  // chosen before.
  MapScreen::Instance()->setBgImage(levels->AreaIndex());
  co_await dw::EndOfFrame();

  const GAME_DATA& record = game->gameData;
  if (AvatarDataManager* avatar = AvatarDataManager::Instance.get())
    avatar->ChangeDress(record.DressId, record.HairId, record.HatId, record.GoggleId);
  if (GameHud* hud = GameHud::instance.get()) hud->ResetImages();
  // Must come before Route, which may clear OnResultClosePressed and with it the reason for the
  // hint.
  if (Constant::OnResultClosePressed && game->IsHintPopUpAvailable()) {
    // The hint opens with 1 only while daily tasks are enabled and unlocked and today's gift is
    // still to be received; if one of these fails it opens with 0.
    const bool taskGift = TaskDesigner::DailyTaskEnable && game->IsDailyTaskUnlocked() &&
                          !TaskDesigner::Instance()->dailyTask.IsGiftReceived;
    OpenHintPanel(taskGift ? 1 : 0);
  }
  Route(prev);
  // Route clears this flag only in its result-screen branch. Clearing it here as well keeps an
  // unused one from opening the hint on the next entry.
  Constant::OnResultClosePressed = false;
  // Set last, once the hint and the routing are done.
  entered_ = true;
}

// The branches are tried in order and at most one runs: result screen, pause or leaving a level,
// first entry, then a level asked for from the living room. If none applies, the plain map stays.
void GameManager::Route(int prev) {
  const int area = LevelDesigner::Instance()->AreaIndex();
  auto list = [&] { OnMapPlayPressedWithOutSound(area); };
  auto startScreen = [&] { StartCoroutine(OpenStartScreen()); };
  // Next opens the level list and retry the start screen. Each flag is cleared before the action,
  // so the following visit doesn't replay it.
  if (prev == Constant::RESULT_SCREEN) {
    if (Constant::OnResultNextPressed) {
      Constant::OnResultNextPressed = false;
      list();
    } else if (Constant::OnResultRetryPressed) {
      Constant::OnResultRetryPressed = false;
      startScreen();
    } else if (Constant::OnResultClosePressed) {
      Constant::OnResultClosePressed = false;
      // Closing the result leads back to the level list only in area 0 at level index 1; elsewhere
      // the player stays on the map.
      if (area == 0 && LevelDesigner::Instance()->LevelIndex() == 1) list();
      else ShowMapAd();
    }
  } else if (prev == Constant::PAUSE_SCREEN || prev == Constant::LEAVE_LEVEL_POPUP_SCREEN ||
             Constant::OnPauseReplayPressed) {
    // Home leads to the level list. Anything else that reaches this branch, a replay included,
    // goes to the start screen.
    if (Constant::OnHomePressed) {
      Constant::OnHomePressed = false;
      list();
    } else {
      Constant::OnPauseReplayPressed = false;
      startScreen();
    }
  } else if (Constant::FromLogo) {
    FirstEntry();
  } else if (Constant::FromLivingRoomOpenLevel) {
    Constant::FromLivingRoomOpenLevel = false;
    startScreen();
  }
}

void GameManager::FirstEntry() {
  RewardManager* rewards = RewardManager::Instance();
  // rewardDay is read below, so the check has to come first; a value of -1 opens no reward menu.
  rewards->checkReward(true);
  // Cleared so that later entries keep the player's chosen area instead of jumping back to the
  // furthest one.
  Constant::FromLogo = false;
  // Day 1 waits for the first upgrade; it never opens from here.
  if (rewards->rewardDay != -1 && rewards->rewardDay != 1) rewards->showRewardMenu(rewards->rewardDay);
  if (AdMobSdkManager::AdEnable()) GoogleSignIn();
}

// ------------------------------------------------------------------ back key

const std::vector<GameManager::BackKeyRow>& GameManager::BackKeyRows() {
  using G = GameManager;
  // A row with this action swallows the key: its popup stays open and no later row is tried. The
  // table is built once, and its order is the priority. With both the language and the settings
  // panel open, the press goes to language, whose row comes first.
  auto nothing = [](G&) {};
  static const std::vector<BackKeyRow> rows = {
      {[](G& g) { return g.ForceUpdatePopOpen; }, nothing},
      // The room scene has its own handler; on the map this state only lasts
      // while the room's curtain closes, and the key waits for the room.
      {[](G&) { return Constant::CurrentState() == Constant::LIVING_DECOR_ROOM; }, nothing},
      // The about panel answers the key itself.
      {[](G& g) { return g.AboutPanelPanelOpen; },
       [](G&) {
         if (AboutUs* about = AboutUs::Instance.get()) about->OnBackPressed(false);
       }},
      {[](G& g) { return g.BonusPanelOpen; }, [](G& g) { g.CloseBonusPanel(); }},
      {[](G& g) { return g.RoomIntroPanelOpen; }, nothing},
      {[](G& g) { return g.RoomUnlockOpen; }, [](G& g) { g.CloseRoomUnlockPanel(); }},
      {[](G& g) { return g.RoomCardPanelOpen; }, [](G& g) { g.CloseRoomCardPanel(); }},
      {[](G& g) { return g.FaceBookPopOpen || Shown(g.FaceBookPanel); }, nothing},
      {[](G& g) { return g.StarterPackOpen; }, [](G& g) { g.CloseStarterPackPanel(); }},
      {[](G& g) { return g.AvatarPackOpen; }, [](G& g) { g.CloseMinisPackPanel(); }},
      {[](G& g) { return g.GrandPackOpen; }, [](G& g) { g.CloseGrandPackPanel(); }},
      {[](G& g) { return g.MegaPackOpen; }, [](G& g) { g.CloseMegaPackPanel(); }},
      {[](G&) { return SpinRewardDesigner::PopUpOpened; }, nothing},
      {[](G& g) { return g.SpinWheelOpen; },
       [](G&) {
         // The wheel is asked to close itself. If none is registered the key is still used up.
         if (FortuneWheel* wheel = FortuneWheel::Instance.get()) wheel->CloseWheel();
       }},
      {[](G& g) { return g.GrillmoorPopOpen; }, [](G& g) { g.CloseGrillmoorAdsPopUpPanel(); }},
      {[](G& g) { return g.GlowsHelpPanelOpen; }, nothing},
      {[](G& g) { return g.SupplyGiftOpen; }, nothing},
      {[](G& g) { return g.DownloadPopOpen; }, nothing},
      {[](G& g) { return g.DailyTaskOpen; }, [](G& g) { g.CloseDailyTaskPanel(); }},
      {[](G& g) { return g.AvatarAlertPopUpOpen; }, [](G& g) { g.CloseAvatarAlertPanel(); }},
      {[](G& g) { return g.HintPopOpen; }, nothing},
      {[](G&) { return GameRewardDesigner::PopUpOpened; }, nothing},
      {[](G& g) { return g.ShopPopOpen; }, [](G& g) { g.CloseShopPanel(); }},
      {[](G& g) { return g.GemsWatchVideoPopUpOpen; }, [](G& g) { g.CloseGemsWatchVideoPopUpPanel(); }},
      {[](G&) { return DecorativePanelOpen; }, [](G& g) { g.CloseDecorativePanel(); }},
      {[](G&) { return DecorativeListPanelOpen; },
       [](G&) {
         // Leaves closing to the list's own handler, as with the wheel above.
         if (DecorativeListMenu* list = DecorativeListMenu::instance.get()) list->closePressed();
       }},
      {[](G& g) { return g.AvatarConfirmationPanelOpen; }, [](G& g) { g.CloseAvatarConfirmationPanel(); }},
      {[](G& g) { return g.LanguagePopOpen; }, [](G& g) { g.CloseLanguagePanel(); }},
      {[](G& g) { return g.SettingPanelOpen; }, [](G& g) { g.CloseSettingPanel(); }},
      {[](G& g) { return g.CardPanelOpen; }, [](G& g) { g.CloseCardPanel(); }},
      {[](G& g) { return g.WatchVideoPopUpOpen; }, [](G& g) { g.CloseWatchVideoPopUpPanel(); }},
      {[](G& g) { return g.LadlecovePopOpen; }, nothing},
      {[](G& g) { return g.AlertPopOpen; }, [](G& g) { g.CloseAlertPanel(); }},
      {[](G& g) { return g.EnergyPopOpen; }, [](G& g) { g.CloseGetEnergyPanel(); }},
      {[](G& g) { return g.DailyBonusPopOpen; },
       [](G& g) {
         // Back counts as declining the extra video, so the congratulation opens with false, just
         // as ExtraRewardScreen's decline button does it.
         g.OpenCongratiuationPanel(false);
         g.CloseDailyBounsPanel();
       }},
      {[](G& g) { return g.ExtraRewardPopOpen; },
       [](G& g) {
         g.OpenCongratiuationPanel(false);
         g.CloseExtraRewardPanel();
         // Cleared here directly, so the next press can't match this row again.
         g.ExtraRewardPopOpen = false;
       }},
      {[](G& g) { return g.CongratulationPopOpen; },
       [](G&) {
         // The key takes the same way out as the popup's own OkPressed.
         if (Congratulations* popup = Congratulations::Instance.get()) popup->OkPressed();
       }},
      {[](G& g) { return g.CharcterShopPopOpen; }, [](G& g) { g.CloseCharcterShopPanel(); }},
      {[](G& g) { return g.QuitPopOpen; }, [](G& g) { g.CloseQuitPanel(); }},
      {[](G& g) { return g.GPSPopOpen; }, [](G& g) { g.CloseGpsPanel(); }},
      {[](G&) { return true; },
       [](G& g) {
         // This last row matches every time, so the screen decides only when no popup above took
         // the key. The upgrade and start screens close, the level list and the map offer to quit,
         // and other states ignore the press.
         switch (Constant::CurrentState()) {
           case Constant::UPGRADE_SCREEN:
             g.CloseFoodUpgradePanel();
             break;
           case Constant::START_SCREEN:
             g.CloseTargetLevelPanel();
             break;
           case Constant::LEVEL_SCREEN:
           case Constant::MAP_SCREEN:
             g.OpenQuitPanel();
             break;
           default:
             break;
         }
       }},
  };
  return rows;
}

void GameManager::OnBackPressed() {
  // An exception from a test or an action is logged and costs only this key press; it doesn't
  // reach the caller.
  try {
    for (const BackKeyRow& row : BackKeyRows()) {
      if (!row.test(*this)) continue;
      row.act(*this);
      // One press does one thing, so stacked popups need one press each.
      return;
    }
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

// ------------------------------------------------------------------ queries

void GameManager::CloseAllPanel() {
  // CurrentLevelPlayed becomes true for any status other than the two unplayed ones. The
  // high-score mark is dropped at the same time, so the coming level starts without the last one's
  // result.
  const LEVEL_STATUS status = GameData::Instance()->SubLevelStatus();
  Constant::CurrentLevelPlayed =
      status != LEVEL_STATUS::UNLOCKED_NOT_PLAYED && status != LEVEL_STATUS::GOING_TO_UNLOCKED;
  Constant::CurrentLevelHighScore = false;
  HideAllPanels();
}

void GameManager::CloseAllPanelExceptLevel() {
  // The loop follows the list's real length, so a short list is handled too, and the level list
  // keeps whatever state it has.
  for (int i = 0; i < static_cast<int>(AllPanel.size()); ++i)
    if (i != LEVEL_LIST) SetShown(PanelAt(i), false);
}

// Looks at four reward and alert popups only; AnyPopUpOpen is the broad test.
bool GameManager::IsPopUpOpen() const {
  return DailyBonusPopOpen || ExtraRewardPopOpen || CongratulationPopOpen || AlertPopOpen;
}

bool GameManager::AnyPopUpOpen() const {
  // A new popup flag has to be added to this list as well as to the back key's rows. The popups
  // tracked by GameRewardDesigner and SpinRewardDesigner are not counted here; ISAllowClick tests
  // those.
  const bool flags[] = {
      EnergyPopOpen,        CharcterShopPopOpen,     ShopPopOpen,          QuitPopOpen,
      DailyBonusPopOpen,    CongratulationPopOpen,   GPSPopOpen,           ExtraRewardPopOpen,
      AlertPopOpen,         ForceUpdatePopOpen,      AboutPanelPanelOpen,  AvatarAlertPopUpOpen,
      LanguagePopOpen,      DownloadPopOpen,         HintPopOpen,          GemsWatchVideoPopUpOpen,
      WatchVideoPopUpOpen,  LadlecovePopOpen,        GrillmoorPopOpen,     FaceBookPopOpen,
      StarterPackOpen,      GrandPackOpen,           MegaPackOpen,         AvatarPackOpen,
      DecorativeListPanelOpen, DecorativePanelOpen,  SettingPanelOpen,     CardPanelOpen,
      AvatarConfirmationPanelOpen, CoinInfoPopUpOpen, GlowsHelpPanelOpen,  SupplyGiftOpen,
      DailyTaskOpen,        SpinWheelOpen,           FacebookLoginPanelOpen, FacebookContinuePanelOpen,
      SocialPanelOpen,      InvitePanelOpen,         RoomIntroPanelOpen,   RoomUnlockOpen,
      RoomCardPanelOpen,    BonusPanelOpen,
  };
  for (bool open : flags)
    if (open) return true;
  // This panel counts as open whenever it is visible, even if its flag isn't set.
  return Shown(FaceBookPanel);
}

bool GameManager::ISAllowClick() const {
  // A popup that is only requested blocks clicks just like one already open, which covers the time
  // between the request and its appearance.
  if (GameRewardDesigner::createPopUp || GameRewardDesigner::PopUpOpened) return false;
  if (SpinRewardDesigner::createPopUp || SpinRewardDesigner::PopUpOpened) return false;
  if (DecorativePanelOpen || DecorativeListPanelOpen) return false;
  // Clicks also wait while a key transit is due or under way.
  return !GameRewardDesigner::TransitKey && !GameRewardDesigner::TransitingKey;
}

bool GameManager::IsNetWorkAvailable() {
  return engine().Module<dw::PlatformModule>().device().IsNetworkReachable();
}

void GameManager::ShowMapAd() {}

void GameManager::GoogleSignIn() {
  GooglePlayGamesServices* service = GooglePlayGamesServices::Instance();
  // Asks for a sign-in only when the player isn't signed in yet.
  if (!service->IsSignIn()) service->SignIn();
}

// Lets a caller test for a scene before leaving the map. If the build has none at that index, a
// warning names it and the result is false, so the map can stay.
bool GameManager::HasScene(int buildIndex, const std::string& what) const {
  if (engine().ScenePath(buildIndex)) return true;
  dw::Log::Warning("This build has no scene " + std::to_string(buildIndex) + " (" + what + "); the map stays");
  return false;
}

// ------------------------------------------------------------------ registration

DISHWOLD_COMPONENT(GameManager)
    .field("loadingGame", &GameManager::loadingGame)
    .field("loadingMap", &GameManager::loadingMap)
    .field("GrayMaterial", &GameManager::GrayMaterial)
    .field("GameRewardPanel", &GameManager::GameRewardPanel)
    .field("SpinRewardPanel", &GameManager::SpinRewardPanel)
    .field("AlertPanel", &GameManager::AlertPanel)
    .field("LanguagePanel", &GameManager::LanguagePanel)
    .field("ForceUpdatePanel", &GameManager::ForceUpdatePanel)
    .field("AvatarAlertPanel", &GameManager::AvatarAlertPanel)
    .field("DownloadPanel", &GameManager::DownloadPanel)
    .field("HintPanel", &GameManager::HintPanel)
    .field("GemsWatchVideoPanel", &GameManager::GemsWatchVideoPanel)
    .field("WatchVideoPanel", &GameManager::WatchVideoPanel)
    .field("lcAdsPanel", &GameManager::lcAdsPanel)
    .field("GrillmoorAdsPanel", &GameManager::GrillmoorAdsPanel)
    .field("FaceBookPanel", &GameManager::FaceBookPanel)
    .field("CharcterShopPanel", &GameManager::CharcterShopPanel)
    .field("ShopPanel", &GameManager::ShopPanel)
    .field("StarterPackPanel", &GameManager::StarterPackPanel)
    .field("MinisPackPanel", &GameManager::MinisPackPanel)
    .field("GrandPackPanel", &GameManager::GrandPackPanel)
    .field("MegaPackPanel", &GameManager::MegaPackPanel)
    .field("DecorativeListPanel", &GameManager::DecorativeListPanel)
    .field("DecorativePanel", &GameManager::DecorativePanel)
    .field("SettingPanel", &GameManager::SettingPanel)
    .field("CardPanel", &GameManager::CardPanel)
    .field("AvatarConfirmationPanel", &GameManager::AvatarConfirmationPanel)
    .field("GlowsHelpPanel", &GameManager::GlowsHelpPanel)
    .field("SupplyGiftPanel", &GameManager::SupplyGiftPanel)
    .field("DailyTaskPanel", &GameManager::DailyTaskPanel)
    .field("SpinWheelPanel", &GameManager::SpinWheelPanel)
    .field("FacebookLoginPanel", &GameManager::FacebookLoginPanel)
    .field("FacebookContinuePanel", &GameManager::FacebookContinuePanel)
    .field("SocialPanel", &GameManager::SocialPanel)
    .field("InvitePanel", &GameManager::InvitePanel)
    .field("RoomIntroPanel", &GameManager::RoomIntroPanel)
    .field("RoomUnlockPanel", &GameManager::RoomUnlockPanel)
    .field("RoomCardPanel", &GameManager::RoomCardPanel)
    .field("BonusPanel", &GameManager::BonusPanel)
    .field("AllPanel", &GameManager::AllPanel)
    .field("ExtraRewardPanel", &GameManager::ExtraRewardPanel)
    .field("TargetPanel", &GameManager::TargetPanel)
    .field("StartButton", &GameManager::StartButton)
    .field("EnergyIcon", &GameManager::EnergyIcon)
    .field("AboutPanel", &GameManager::AboutPanel)
    // The map's buttons call these by name.
    .method("OnMapPlayPressed", &GameManager::OnMapPlayPressed)
    .method("OpenTargetLevelPanel", &GameManager::OpenTargetLevelPanel)
    .method("OpenTargetPanel", &GameManager::OpenTargetPanel)
    .method("CloseLevelPanel", &GameManager::CloseLevelPanel)
    .method("CloseTargetLevelPanel", &GameManager::CloseTargetLevelPanel)
    .method("Button_TargetPanel_Start", &GameManager::Button_TargetPanel_Start)
    .method("StartFirstLevel", &GameManager::StartFirstLevel)
    .method("OpenShopPanel", &GameManager::OpenShopPanel)
    .method("CloseShopPanel", &GameManager::CloseShopPanel)
    .method("OpenGetEnergyPanel", &GameManager::OpenGetEnergyPanel)
    .method("OpenFoodUpgradePanel", &GameManager::OpenFoodUpgradePanel)
    .method("OpenQuitPanel", &GameManager::OpenQuitPanel)
    .method("loadLivingRoomScene", &GameManager::loadLivingRoomScene)
    .method("loadBonusScene", &GameManager::loadBonusScene);
