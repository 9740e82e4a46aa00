// GameManager: from a press on an area to a loaded level, room or bonus level.

#include <exception>
#include <stdexcept>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/EventSystem.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/CrossPromotion.hpp"
#include "map/GameManager.hpp"
#include "map/LevelManager.hpp"
#include "map/MapScreen.hpp"
#include "map/PanelParts.hpp"
#include "map/SubLevelData.hpp"
#include "map/Toaster.hpp"
#include "online/LoadAssetBundle.hpp"
#include "online/LocalNotificationManager.hpp"
#include "progression/DecorCurrencyManager.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/AnalyticsData.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
using panel_parts::SetShown;
using panel_parts::Child;
using panel_parts::PopupSound;
// loadBonusScene asks HasScene about this number before it shows anything, and hands the same
// number to LoadScene at the end.
constexpr int kBonusScene = 10;
// Rooms are numbered from 0, so loadLivingRoomScene accepts 0, 1 and 2 and turns away -1 or 3.
constexpr int kRoomCount = 3;


// The level of the level button just pressed (the interface's current selection).
int PressedLevel() {
  // The selected object may be a child of the level button, so the component is looked for upwards
  // through its parents. The result holds only while that button is still the selection.
  dw::GameObject* selected = dw::EventSystem::currentSelectedGameObject();
  SubLevelData* button = selected ? selected->GetComponentInParent<SubLevelData>() : nullptr;
  // A missing selection and a selection outside any level button end the same way;
  // OpenTargetLevelPanel catches this and logs it.
  if (!button) throw std::runtime_error("the press came from no level button");
  return button->levelNumber;
}
}  // namespace

// ------------------------------------------------------------------ first level and cross-promotion

void GameManager::StartFirstLevel() {
  GameData* game = GameData::Instance();
  // Every part must hold: no forced update on screen, the FTUE flag set, one area card and
  // unlocked level 1 in area 0. With unlocked level 2 the player gets the ordinary map arrival
  // below instead.
  if (!ForceUpdatePopOpen && game->FTUE && game->GetUnlockedAreaCardCount() == 1 && game->GetUnlockedLevel(0) == 1) {
    // The very first level: no start popup, no energy, none of the pre-level checks.
    LevelDesigner::Instance()->loadArea(0);
    // The selection counts from 0 while unlocked levels count from 1, so unlocked level 1 is
    // selection 0.
    GameData::SelectionLevel = 0;
    LoadAssetBundle::Instance()->LoadGamePLay(0);
    return;
  }
  // This is the ordinary popup close: it asks the help gate, then plays its sounds and turns the
  // wheel whether or not the popup was showing.
  CloseFacebookPopUpPanel();
  AdMobSdkManager::Instance()->ShowInterstitialAd("MAP_SCREEN");
  Add_GEMS_Grillmoor_Installed();
}

// Two stored flags decide the payment: downloading 1 with installed 0 means the gems are still
// owed. Once installed is 1, later calls skip the payment and only refresh the map picture.
void GameManager::Add_GEMS_Grillmoor_Installed() {
  using namespace crosspromo;
  if (Installed(kGrillmoor)) {
    const int downloading = dw::PlayerPrefs::GetInt(kGrillmoorDownloading, 0);
    const int installed = dw::PlayerPrefs::GetInt(kGrillmoorInstalled, 0);
    GameData* game = GameData::Instance();
    CustomAnalytics* analytics = CustomAnalytics::Instance();
    // The game data and the analytics are checked before the flag is written, so if either is
    // absent the payment stays owed for a later call.
    if (downloading == 1 && installed == 0 && game && analytics) {
      // Stored first: the gems are paid once per installation.
      dw::PlayerPrefs::SetInt(kGrillmoorInstalled, 1);
      dw::PlayerPrefs::Save();
      game->AddGems(100);
      std::string text = StringConstant::XX_gems_rewarded;
      // Only the first XX is replaced, and a text without that mark is shown as it is.
      if (size_t at = text.find("XX"); at != std::string::npos) text.replace(at, 2, "100");
      Toaster::Instance()->ShowToastMessage(text);
      // The installed flag went to the preferences; the new gem total belongs to the game data and
      // needs this save of its own.
      game->saveData();
      analytics->DownloadGame_Get100Gems();
    }
  }
  MapScreen::Instance()->updateCookingImage();
}

// ------------------------------------------------------------------ areas

void GameManager::OnMapPlayPressed(int area) {
  // The area is handed over before the gate is asked, so it is set even when the press is then
  // refused.
  MapHelpGenerator::Instance()->tempAreaIndex = area;
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_PLAY)) return;
  PlayButtonSound();
  MapScreen::Instance()->CheckSettingPanelOpened();
  LevelDesigner* levels = LevelDesigner::Instance();
  GameData* game = GameData::Instance();
  // Area 0 opens without asking whether it is unlocked.
  if (area == 0) {
    levels->loadArea(0);
    StartCoroutine(OpenLevel(0));
    return;
  }
  if (game->IsAreaUnlocked(area)) {
    // Areas below the server start index need no archive, so their level list opens directly.
    if (area < VexelConstant::ServerStartAreaIndex) {
      levels->loadArea(area);
      StartCoroutine(OpenLevel(area));
      return;
    }
    if (area >= 5 && area <= 7) {
      // While a download runs, the press goes no further: no second download panel and no alert.
      if (LoadAssetBundle::DownLoadingAssetBundle) return;
      // Archives count from 0 at the first server area. If the start index were 5, area 6 would be
      // archive 1.
      const int archive = area - VexelConstant::ServerStartAreaIndex;
      if (LoadAssetBundle::Instance()->IsAssetBundleAvailable(archive))
        OpenAreaLevelMenu(area);
      else if (IsNetWorkAvailable())
        OpenDownloadPanel(archive);
      else
        OpenAlertPanel(StringConstant::Notice, StringConstant::Check_NetWork, StringConstant::getFont(), false);
      return;
    }
  }
  // MaxAreaOpen is a count and area an index, hence the minus 1: with a count of 8 the last index
  // that gets this message is 7.
  if (area <= VexelConstant::MaxAreaOpen - 1) {
    OpenAvatarAlertPanel(StringConstant::Location,
                         StringConstant::Please_earn_all_glowes_in_previous_location_to_unlock_this_location, "",
                         StringConstant::getFont(), false);
    return;
  }
  // Reached for areas at or past MaxAreaOpen. The player is told they are coming only after
  // collecting at least MaxAreaOpen cards; before that the press ends without a message.
  if (game->GetUnlockedAreaCardCount() >= VexelConstant::MaxAreaOpen)
    OpenAlertPanel(StringConstant::Location, StringConstant::Coming_Soon, StringConstant::getFont(), false);
}

// Neither the help gate nor the lock nor the archive is checked here, so the caller must already
// know that the area can be opened.
void GameManager::OnMapPlayPressedWithOutSound(int area) {
  MapScreen::Instance()->CheckSettingPanelOpened();
  LevelDesigner::Instance()->loadArea(area);
  StartCoroutine(OpenLevel(area));
}

// Selects the area without opening the level list. The selection is the area's newest unlocked
// level counted from 0: unlocked level 4 gives 3.
void GameManager::OpenAreaLevelMenu(int area) {
  LevelDesigner::Instance()->AreaIndex(area);
  GameData::SelectionLevel = GameData::Instance()->GetUnlockedLevel(area) - 1;
  MapScreen::Instance()->setBgImage(area);
  // Closing plays sounds and turns the wheel even for a hidden panel, so it is asked for only when
  // the card panel is really on screen.
  if (CardPanel && CardPanel->activeInHierarchy()) CloseCardPanel();
}

// Server areas take the full path of a map press, with its lock and archive checks. The others
// only change the background and close the card panel.
void GameManager::OpenArea(int areaIndex) {
  if (areaIndex >= VexelConstant::ServerStartAreaIndex) {
    OnMapPlayPressed(areaIndex);
    return;
  }
  SetAreaBackGroung(areaIndex);
  CloseCardPanel();
}

// UnlockedLevel is given no area, unlike GetUnlockedLevel in OpenAreaLevelMenu, so the current
// area is set before it is asked.
void GameManager::SetAreaBackGroung(int areaIndex) {
  LevelDesigner::Instance()->AreaIndex(areaIndex);
  GameData::SelectionLevel = GameData::Instance()->UnlockedLevel() - 1;
  MapScreen::Instance()->setBgImage(areaIndex);
}

// Takes the promotion panel away by hand instead of through CloseLcAdsPopUpPanel, so the help gate
// cannot hold back the result of a purchase.
void GameManager::AreaPurchaseSucess(int areaIndex) {
  SetShown(Child(lcAdsPanel.get(), 0), false);
  PopupSound();
  SetShown(lcAdsPanel.get(), false);
  // The popup's own close routine does not run here, so its flag has to be cleared in this place.
  LadlecovePopOpen = false;
  // The purchase is recorded before the area loads and its list opens.
  GameData::Instance()->PurchaseArea(areaIndex);
  LevelDesigner::Instance()->loadArea(areaIndex);
  StartCoroutine(OpenLevel(areaIndex));
}

// ------------------------------------------------------------------ level list

dw::Routine GameManager::OpenLevel(int areaIndex) {
  // The level list's panel grows first and its entries are opened only after the growth is over.
  Constant::CurrentState(Constant::LEVEL_SCREEN);
  CloseAllPanel();
  // A list left open from another area is closed before the panel shows again.
  if (LevelManager* list = LevelManager::instance.get()) list->CloselevelPanel();
  dw::GameObject* panel = PanelAt(LEVEL_LIST);
  SetShown(panel, true);
  if (dw::GameObject* content = Child(panel, 0))
    dw::Tweens::Get().Scale(content->transform(), 0.95f, 0.2f).SetLink(*this);
  PopupSound();
  // As long as the growth above; change the two times together.
  co_await dw::Seconds(0.2f);
  // The list is asked for again because it may have gone during the wait.
  if (LevelManager* list = LevelManager::instance.get()) list->OpenlevelPanel(areaIndex);
}

void GameManager::CloseLevelPanel() {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  PlayButtonSound();
  // The state changes at once, while the panel still needs 0.1 s to shrink away.
  Constant::CurrentState(Constant::MAP_SCREEN);
  StartCoroutine(CloseLevel());
}

// Leaves the content at scale 0, which is where the next opening's growth starts.
dw::Routine GameManager::CloseLevel() {
  if (LevelManager* list = LevelManager::instance.get()) list->CloselevelPanel();
  if (dw::GameObject* content = Child(PanelAt(LEVEL_LIST), 0))
    dw::Tweens::Get().Scale(content->transform(), 0.0f, 0.1f).SetLink(*this);
  PopupSound();
  // The panel may be hidden only after the shrink has run its 0.1 s, or the movement would be cut
  // off.
  co_await dw::Seconds(0.1f);
  SetShown(PanelAt(LEVEL_LIST), false);
}

// ------------------------------------------------------------------ start popup

void GameManager::OpenTargetLevelPanel() {
  // ISAllowClick is asked only when the gate lets the press through.
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_LEVEL) || !ISAllowClick()) return;
  PlayButtonSound();
  try {
    const int level = PressedLevel();
    GameData* game = GameData::Instance();
    // The alert comes only when sub-levels 0, 1 and 2 all have stars. Counts of 3, 2 and 0 still
    // open the start popup, because one sub-level is left to earn.
    if (game->GetSubLevelStarCount(level, 0) != 0 && game->GetSubLevelStarCount(level, 1) != 0 &&
        game->GetSubLevelStarCount(level, 2) != 0) {
      OpenAlertPanel(StringConstant::Notice, StringConstant::Level_Alert, StringConstant::getFont(), false);
      return;
    }
    // A press on a locked level ends here with nothing but the button sound.
    if (game->GetLevelStatus(level) != LEVEL_STATUS::LOCKED) StartCoroutine(OpenTargetLevel());
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

namespace {
// The start popup grows in, then its content shows.
dw::Routine ShowStartPopup(GameManager& map) {
  // The shared last part of the four routines below. It shows whatever level LevelDesigner holds,
  // so the level must be set before it is called.
  dw::GameObject* panel = map.TargetPanel.get();
  SetShown(panel, true);
  panel_parts::ScaleFrame(panel, 1.0f, 0.2f, &map);
  PopupSound();
  co_await dw::Seconds(0.2f);
  // The panel is fetched again, since it may have gone during the growth.
  SetShown(Child(map.TargetPanel.get(), 0), true);
  MapHelpGenerator::Instance()->ResetWalking();
}
}  // namespace

dw::Routine GameManager::OpenTargetLevel() {
  // Read before any wait, because a later press could move the selection to another button.
  const int level = PressedLevel();
  Constant::CurrentState(Constant::START_SCREEN);
  LevelDesigner::Instance()->LevelIndex(level);
  co_await ShowStartPopup(*this);
}

// Takes the level from its caller, so it works without a pressed level button.
dw::Routine GameManager::OpenNextLevel(int level) {
  Constant::CurrentState(Constant::START_SCREEN);
  LevelDesigner::Instance()->LevelIndex(level);
  co_await ShowStartPopup(*this);
}

// Changes neither area nor level: the popup opens for the level already chosen.
dw::Routine GameManager::OpenObjectiveScreen() {
  Constant::CurrentState(Constant::START_SCREEN);
  co_await ShowStartPopup(*this);
}

void GameManager::OpenTargetPanel() { StartCoroutine(OpenObjectiveScreen()); }

// Rebuilds the level list first and then lays the start popup over it, so closing the popup leaves
// the list of the current area on screen.
dw::Routine GameManager::OpenStartScreen() {
  Constant::CurrentState(Constant::LEVEL_SCREEN);
  CloseAllPanel();
  dw::GameObject* panel = PanelAt(LEVEL_LIST);
  SetShown(panel, true);
  if (dw::GameObject* content = Child(panel, 0))
    dw::Tweens::Get().Scale(content->transform(), 0.95f, 0.1f).SetLink(*this);
  PopupSound();
  co_await dw::Seconds(0.1f);
  if (LevelManager* list = LevelManager::instance.get()) list->OpenlevelPanel(LevelDesigner::Instance()->AreaIndex());
  // The level state set at the top holds only while the list opens; from here the start popup is
  // the current screen.
  Constant::CurrentState(Constant::START_SCREEN);
  co_await ShowStartPopup(*this);
}

void GameManager::CloseTargetLevelPanel() {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  PlayButtonSound();
  StartCoroutine(CloseTargetLevel());
  MapScreen::Instance()->RotateWheel();
}

// There is no wait in this routine: the popup goes at once, and only the energy icon's return
// takes 0.1 s.
dw::Routine GameManager::CloseTargetLevel() {
  SetShown(Child(TargetPanel.get(), 0), false);
  PopupSound();
  if (dw::GameObject* icon = EnergyIcon.get()) {
    icon->SetActive(false);
    // Back to where it stood before its flight, in the world as it was stored.
    dw::Tweens::Get().Move(icon->transform(), startPosOfSupplies, 0.1f).SetLink(*this);
  }
  SetShown(TargetPanel.get(), false);
  Constant::CurrentState(Constant::LEVEL_SCREEN);
  // Asked after the state is back on the level list.
  LevelManager::checkRecommendation();
  co_return;
}

// ------------------------------------------------------------------ starting a level

void GameManager::Button_TargetPanel_Start() {
  // PlayingStarted blocks a second press during the icon's flight, which would otherwise take the
  // energy twice.
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_START) || PlayingStarted) return;
  PlayButtonSound();
  GameData* game = GameData::Instance();
  auto countPlayed = [game] {
    // The count stops at 11: 10 becomes 11, and 11 is left alone.
    if (game->PlayedLevelCount() <= 10) game->PlayedLevelCount(game->PlayedLevelCount() + 1);
  };
  // Unlimited supply takes no energy, so the refill timer and the notification are left untouched.
  if (game->IsUnlimitedSupplyAvailable()) {
    SoundManager::Instance()->PlaySound(SoundId::COIN_COLLECT_SOUND);
    PlayingStarted = true;
    countPlayed();
  } else {
    if (game->ENERGY() < game->EnergyToPlayLevel()) {
      // PlayingStarted is still false on this way out, so the player can press again after getting
      // energy.
      game->NotEnoughEnergy();
      return;
    }
    SoundManager::Instance()->PlaySound(SoundId::COIN_COLLECT_SOUND);
    // Must be read before the energy is taken. The timer call below is for a bar that was full
    // until this press; one already below full skips it.
    const bool wasFull = game->IsEnergyFull();
    PlayingStarted = true;
    game->SubEnergy(game->EnergyToPlayLevel());
    countPlayed();
    if (wasFull) TimerRewardsEngine::Instance()->rewardClaimed(0);
    if (!game->IsEnergyFull()) {
      LocalNotificationManager* notices = LocalNotificationManager::Instance();
      // Id 1 is cancelled and registered again, so the notification follows the newest remaining
      // time instead of adding to an older one.
      notices->CancelNotification(1);
      // The remaining time divided by 1000, with the fraction dropped: 90500 gives a delay of 90.
      const int delay = static_cast<int>(TimerRewardsEngine::getSupplyFullRemainingTime() / 1000);
      notices->RegisterLocalNotification(
          delay, LocalNotificationManager::getMessegeForNotification(LocalNotificationType::SUPPLIES_FULL, ""),
          LocalNotificationManager::getTitleForNotification(LocalNotificationType::SUPPLIES_FULL), 1);
    }
  }
  StartCoroutine(loadAreaScene());
}

dw::Routine GameManager::loadAreaScene() {
  if (dw::GameObject* icon = EnergyIcon.get()) {
    icon->SetActive(true);
    // Kept before the flight starts, because CloseTargetLevel sends the icon back to this place.
    startPosOfSupplies = icon->transform().position();
    if (dw::GameObject* landing = Child(StartButton.get(), 0))
      dw::Tweens::Get().Move(icon->transform(), landing->transform().position(), 1.0f).SetLink(*this);
  }
  // Matches the flight's length, and is waited out even when there is no icon to fly.
  co_await dw::Seconds(1.0f);
  SetShown(PanelAt(GAME_LOADING), true);
  // The loading panel gets to the end of its first frame before its animator is triggered.
  co_await dw::EndOfFrame();
  if (loadingGame) loadingGame->SetTrigger("OpenGame");
  // Gives the opening animation its time before the map is left.
  co_await dw::Seconds(GameData::OpeningTime);
  SetShown(EnergyIcon.get(), false);
  OpenGamePlay();
}

// The last step on the map: power-ups, worn items and the level's status are settled before the
// gameplay scene is asked for.
void GameManager::OpenGamePlay() {
  DecorativeAndPowerUpManager::Instance()->CheckPowerUps();
  CheckAvatarConditions();
  GameData::Instance()->SubLevelStatus(LEVEL_STATUS::UNLOCKED_PLAYED);
  CheckLevelDifficulty();
  LevelDesigner* levels = LevelDesigner::Instance();
  // The designer counts from 0 and the telemetry from 1: area 0, level 2, sub-level 1 are stored
  // as 1, 3 and 2.
  AnalyticsData::lastAreaIndex = levels->AreaIndex() + 1;
  AnalyticsData::lastLevelIndex = levels->LevelIndex() + 1;
  AnalyticsData::lastSubLevelIndex = levels->SubLevelIndex() + 1;
  // Saves the three values together, so it must come after the last of them.
  AnalyticsData::SaveAreaLevel();
  dw::Log::Info("Starting area " + std::to_string(levels->AreaIndex()) + ", level " +
                std::to_string(levels->LevelIndex() + 1) + ", sub-level " + std::to_string(levels->SubLevelIndex()));
  LoadAssetBundle::Instance()->LoadGamePLay(levels->AreaIndex());
}

namespace {
// One slot: counts a trial use and takes off an item whose use is over.
// True when the slot must go back to nothing worn. An id without a card
// (a save from another content version) leaves the slot alone.
template <class Card>
bool UseUp(Card* card) {
  if (!card || !card->Purchased()) return false;
  bool reset = false;
  // A trial use is counted and the card is given back. Once the trial is completed this part is
  // skipped, and an item bought for good stays worn.
  if (card->FirstpurchaseType != AVATAR_PURCHASE_TYPE::NONE && !card->FirstTimeUssageCompleted()) {
    card->FirstTimeUsedCount += 1;
    card->Purchased(false);
    reset = true;
  }
  // A one-time item is given back after this level whatever its trial says; when both cases apply,
  // the slot is still reset once.
  if (card->usageType == AVATAR_USAGE_TYPE::ONE_TIME) {
    card->Purchased(false);
    reset = true;
  }
  return reset;
}
}  // namespace

// Nothing is saved here: the level's result saves.
void GameManager::CheckAvatarConditions() {
  // Each worn card is used up by its own slot, and only the slots for which UseUp returns true
  // change.
  GAME_DATA& data = GameData::Instance()->gameData;
  GAME_DATA::AvatarData& cards = data.avatardata;
  if (UseUp(cards.getCard(data.DressId))) data.DressId = DressIdType::DEFAULT;
  if (UseUp(cards.getCard(data.HairId))) data.HairId = HairIdType::DEFAULT;
  // NONE means an empty slot, so no card is looked up for it. Dress and hair fall back to a
  // default item instead.
  if (data.HatId != HatIdType::NONE && UseUp(cards.getCard(data.HatId))) data.HatId = HatIdType::NONE;
  if (data.GoggleId != GoggleIdType::NONE && UseUp(cards.getCard(data.GoggleId))) data.GoggleId = GoggleIdType::NONE;
}

void GameManager::CheckLevelDifficulty() {
  AnalyticsData::CheckEasyLevel(*LevelDesigner::Instance());
}

// ------------------------------------------------------------------ rooms and the bonus level

dw::Routine GameManager::loadLivingRoomScene(int roomIndex) {
  const int scene = VexelConstant::LIVING_ROOM_1 + roomIndex;
  // The scene number above is only arithmetic; nothing uses it until the index has passed this
  // check.
  if (roomIndex < 0 || roomIndex >= kRoomCount) {
    dw::Log::Warning("There is no decoration room " + std::to_string(roomIndex) + "; the map stays");
    co_return;
  }
  // Asked before the state changes and the loading panel shows, so a scene that is not there
  // leaves the map as it was.
  if (!HasScene(scene, "decoration room " + std::to_string(roomIndex))) co_return;
  Constant::CurrentState(Constant::LIVING_DECOR_ROOM);
  SetShown(PanelAt(GAME_LOADING), true);
  co_await dw::EndOfFrame();
  if (loadingGame) loadingGame->SetTrigger("OpenGame");
  co_await dw::Seconds(GameData::OpeningTime);
  // The room reaches the wallet and its saved state only through what it is handed here.
  DecorManager::initListner(GameData::decorCurrencyManager, GameData::Instance()->GetRoomDecorData(roomIndex));
  engine().LoadScene(scene);
}

dw::Routine GameManager::loadBonusScene() {
  if (!HasScene(kBonusScene, "the bonus level")) co_return;
  Constant::CurrentState(Constant::BONUS_GAMEPLAY);
  // Set before the scene loads, so the flag is already up when the bonus level starts.
  VexelConstant::IsBonusLevel = true;
  SetShown(PanelAt(GAME_LOADING), true);
  co_await dw::EndOfFrame();
  if (loadingGame) loadingGame->SetTrigger("OpenGame");
  co_await dw::Seconds(GameData::OpeningTime);
  engine().LoadScene(kBonusScene);
}
