/*
 * Runs the map's main screen: it shows the background and decorations of one area, keeps the hub's
 * buttons in step with the game's state, and turns button presses into panels or scene loads on
 * GameManager. Awake notes the screen states, Start does the one-time set-up, and Update polls
 * through Frame once the game data has loaded. An area request passes through ShownArea, which may
 * replace it before a background is shown. Downloaded pictures come in one area at a time, each
 * finished area starting the next. Much of the state is shared through statics of VexelConstant,
 * Constant and TaskDesigner.
 */
#include "map/MapScreen.hpp"

#include <exception>
#include <string>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/CrossPromotion.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/GooglePlayGamesServices.hpp"
#include "online/LoadAssetBundle.hpp"
#include "progression/BgDecorationManager.hpp"
#include "progression/DecorUtils.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
// Length of one half of the pulse, a growth or a shrink, so a full cycle of the task mark takes
// one second.
constexpr float kPulseSeconds = 0.5f;
// The pulse swings the mark between these two scales and leaves it at the smaller one when it
// ends.
constexpr float kPulseUp = 0.66f;
constexpr float kPulseDown = 0.58f;
constexpr float kSpinDelay = 0.1f;
// The comparison is strict: 4 points still lead straight into the room, 5 open the card panel.
constexpr int kRoomCardsAfterGiftPoints = 4;

using Position = MAP_HELP_POSTION_ID;

// Frame calls this many times a frame, so SetActive runs only on a real change. The test uses the
// object's own flag, not its parents', and an empty reference is ignored.
void SetShown(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}
// Unlike SetShown's test this one also needs the parents active, so an object switched on under a
// hidden group counts as not shown.
bool Shown(const dw::Ref<dw::GameObject>& o) { return o && o->activeInHierarchy(); }
GameManager* Map() { return GameManager::Instance.get(); }

// The gate, then the button sound and the button's event; false when the press is ignored.
bool Press(Position position, const char* button = nullptr) {
  // The gate comes first so that a press the help refuses leaves neither a sound nor an event
  // behind.
  if (MapHelpGenerator::Instance()->IsInValidPress(position)) return false;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (button) CustomAnalytics::Instance()->MainMenuButtonClick(button);
  return true;
}

// Does nothing when there is no GameManager, so a caller need not test for the map first.
void Alert(const std::string& title, const std::string& message) {
  if (GameManager* map = Map()) map->OpenAlertPanel(title, message, StringConstant::getFont(), false);
}

// Replaces each occurrence of from, which must not be empty: an empty string is found at every
// position and the loop would never end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains from is not
  // replaced again. With "0" to "15", "a0b0" becomes "a15b0", the search goes on at 3, finds the
  // second 0 at 4 and gives "a15b15".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
}  // namespace

// ------------------------------------------------------------------ backgrounds

bool MapScreen::ResetImages(int areaIndex) {
  // Areas 6 and 7 have no translated texts: they are shown in English.
  if (areaIndex > 5)
    StringConstant::BackUpFont();
  else
    StringConstant::ResetFont();
  // Only areas from ServerStartAreaIndex up to, but not including, MaxAreaOpen depend on a
  // download; others are accepted at once. The font has been switched by now even if the answer
  // turns out false.
  if (areaIndex < VexelConstant::ServerStartAreaIndex || areaIndex >= VexelConstant::MaxAreaOpen) return true;
  // While a download is running the whole downloaded range is refused, even an area whose bundle
  // is already there.
  if (LoadAssetBundle::DownLoadingAssetBundle) return false;
  return LoadAssetBundle::Instance()->IsAssetBundleAvailable(areaIndex - VexelConstant::ServerStartAreaIndex);
}

// An index outside the list counts as not loaded, so callers may ask about an area before checking
// its range.
bool MapScreen::AreaImagesLoaded(int areaIndex) const {
  return areaIndex >= 0 && areaIndex < static_cast<int>(areaImagesLoaded_.size()) &&
         areaImagesLoaded_[static_cast<size_t>(areaIndex)];
}

// Starts loading the pictures of one of the three downloaded areas; other areas and areas already
// loaded are ignored. Areas are counted from 0 on the map but bundles from the first downloaded
// area, so with a start of 5, area 6 would be bundle 1.
void MapScreen::loadResortAsset(int areaIndex) {
  const int first = VexelConstant::ServerStartAreaIndex;
  if (areaIndex < first || areaIndex > first + 2 || AreaImagesLoaded(areaIndex)) return;
  // Started on the long-lived loader, so that leaving the map never leaves a load half done.
  LoadAssetBundle* bundles = LoadAssetBundle::Instance();
  // The coroutine belongs to the loader, not to this component.
  bundles->StartCoroutine(bundles->loadAsset(areaIndex - first));
}

// Puts the sprites for one image id into the area's configured images. Several entries may share
// an id and an entry may list several images, so the scan does not stop at the first match.
void MapScreen::LoadMapImages(int areaIndex, int imageId) {
  const int first = VexelConstant::ServerStartAreaIndex;
  if (areaIndex < first || areaIndex > first + 2) return;
  if (areaIndex < static_cast<int>(AreaBundleSpriteDataList.size()))
    for (const BUNDLE_IMAGE_DATA& data : AreaBundleSpriteDataList[static_cast<size_t>(areaIndex)].SpriteData) {
      if (data.ImageId != imageId) continue;
      for (const dw::Ref<dw::Image>& image : data.Images) {
        // The callback captures its own copy of the reference, so it does not depend on the loop
        // variable still existing when it is called.
        dw::Ref<dw::Image> target = image;
        LoadAssetBundle::Instance()->LoadSprite(areaIndex - first, imageId, data.ImageName,
                                                [target](const dw::Sprite& sprite) {
                                                  // A picture the set lacks leaves the shipped one.
                                                  if (target && sprite) target->sprite(sprite);
                                                });
      }
    }
  // Id 0 stands for the end of an area here: calls with other ids only place sprites, while this
  // one marks the area loaded and moves on to the next.
  if (imageId != 0) return;
  areaImagesLoaded_[static_cast<size_t>(areaIndex)] = true;
  // Looks forward only and skips areas without a bundle. If bundles 0 and 2 are available, the end
  // of 0 passes over 1 and starts 2.
  for (int next = areaIndex + 1; next <= first + 2; ++next)
    if (!AreaImagesLoaded(next) && LoadAssetBundle::Instance()->IsAssetBundleAvailable(next - first)) {
      // Returning after one start keeps the loads in sequence; that area's own id 0 call carries
      // the chain on.
      loadResortAsset(next);
      return;
    }
}

// Gives the area that can really be shown. A refused area is replaced through LevelDesigner and
// tested again, which also sets the font to suit the replacement. Callers must go on with the
// returned index, not the one they passed.
int MapScreen::ShownArea(int areaIndex) {
  while (!ResetImages(areaIndex)) {
    LevelDesigner* levels = LevelDesigner::Instance();
    levels->AreaIndex(0);
    // The selection moves with the area, or it would still point at a level of the refused one. It
    // is one below the unlocked level: 7 unlocked selects 6.
    GameData::SelectionLevel = GameData::Instance()->UnlockedLevel() - 1;
    areaIndex = levels->AreaIndex();
  }
  return areaIndex;
}

// Switches on the one background whose position equals the area and the others off; an index
// outside the list hides them all.
void MapScreen::ShowBackground(int areaIndex) {
  for (size_t i = 0; i < BgList.size(); ++i)
    if (dw::GameObject* bg = BgList[i].get()) bg->SetActive(static_cast<int>(i) == areaIndex);
}

// Has the area's decorations check their status, passing force on to each. An area without a
// decoration list is simply left alone.
void MapScreen::CheckDecorations(int areaIndex, bool force) {
  if (areaIndex < 0 || static_cast<size_t>(areaIndex) >= BgDecorativeList.size()) return;
  dw::GameObject* list = BgDecorativeList[static_cast<size_t>(areaIndex)].get();
  if (!list) return;
  for (BgDecorationManager* decoration : list->GetComponentsInChildren<BgDecorationManager>(true))
    decoration->CheckStatus(force);
}

// Works on LevelDesigner's current area, so that must already be the area whose decoration was
// bought.
void MapScreen::PlayDecorativeEffect(DecorativeId id) {
  const int area = LevelDesigner::Instance()->AreaIndex();
  if (area < 0 || static_cast<size_t>(area) >= BgDecorativeList.size()) return;
  dw::GameObject* list = BgDecorativeList[static_cast<size_t>(area)].get();
  if (!list) return;
  for (int i = 0; i < list->transform().childCount(); ++i) {
    dw::GameObject& child = list->transform().GetChild(i)->gameObject();
    BgDecorationManager* decoration = child.GetComponent<BgDecorationManager>();
    // A true answer means the decoration took the id. It is then switched on and the walk ends, so
    // later children are not asked.
    if (decoration && decoration->SetPlayPurchaseEffect(id)) {
      child.SetActive(true);
      return;
    }
  }
}

// Background, decorations and level list all use the index ShownArea returned, so they agree even
// when the requested area was replaced.
void MapScreen::setBgImage(int areaIndex) {
  areaIndex = ShownArea(areaIndex);
  ShowBackground(areaIndex);
  CheckDecorations(areaIndex, false);
  if (GameManager* map = Map()) map->OnMapPlayPressedWithOutSound(areaIndex);
}

// Changes the background without checking decorations or opening the level list. ShownArea may
// still change the font, the current area and the selected level.
void MapScreen::setAreaImage(int areaIndex) { ShowBackground(ShownArea(areaIndex)); }

// ------------------------------------------------------------------ load and frame

// The controller's entry may open the level list (and so move the screen
// state on) before this hub starts: the state is taken as the scene wakes.
void MapScreen::Awake() {
  entryState_ = Constant::CurrentState();
  entryPrevousState_ = Constant::PrevousState();
}

// Re-arms the task mark's pulse. Frame clears the flag when it starts PulseTaskMark, so one
// showing of the hub starts one routine rather than one per frame.
void MapScreen::OnEnable() { CheckTaskButtonAnim = true; }

void MapScreen::SetLabels() {
  const std::string font = StringConstant::getFont();
  SetMapText(FREE, StringConstant::FREE, font);
  SetMapText(Tasks, StringConstant::Tasks, font);
  SetMapText(Decor, StringConstant::Decor, font);
  SetMapText(Home, StringConstant::Home, font);
}

// The steps share one try block: an exception is logged and skips the steps after it, the picture
// loading at the end included.
void MapScreen::Start() {
  try {
    SetShown(AndroidGpsButton, true);
    SetShown(IosGpsButton, false);
    SetLabels();
    if (entryState_ == Constant::LOGO_STATE) {
      // The state moves on only if it is still the logo state, so that a level list opened between
      // Awake and Start is not overwritten. The update check below goes by the entry state alone.
      if (Constant::CurrentState() == Constant::LOGO_STATE) Constant::CurrentState(Constant::MAP_SCREEN);
      if (VexelConstant::CheckForForceUpdate())
        if (GameManager* map = Map()) map->OpenForceUpdatePanel();
    }
    SetShown(SaleButton, false);
    Check_Pack_completion();
    updateCookingImage();
    // Offers the promoted game after the player has left a level through the leave popup, unless
    // it is installed or the offer is already marked as showing.
    if (entryPrevousState_ == Constant::LEAVE_LEVEL_POPUP_SCREEN && Map() && !isShowing) {
      if (!crosspromo::Installed(crosspromo::kGrillmoor)) {
        isShowing = true;
        VexelConstant::GrillmoorPopOpen = true;
        Map()->OpenGrillmoorAdsPopUpPanel();
      }
    }
    // The downloaded areas' pictures, one area after the other.
    for (int area = VexelConstant::ServerStartAreaIndex; area < VexelConstant::ServerStartAreaIndex + 3; ++area)
      if (LoadAssetBundle::Instance()->IsAssetBundleAvailable(area - VexelConstant::ServerStartAreaIndex)) {
        // Only the first available area is started here; LoadMapImages continues with the later
        // ones.
        loadResortAsset(area);
        break;
      }
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

// Nothing is polled before the game data is loaded. An exception costs the rest of this frame's
// work, and the next frame starts again from the top.
void MapScreen::Update() {
  if (!GameData::loadedGameData) return;
  try {
    Frame();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

void MapScreen::Frame() {
  if (StringConstant::LangChanged) {
    SetLabels();
    // Cleared after the labels are written, so if writing them throws, the next frame tries again.
    StringConstant::LangChanged = false;
  }
  GameData* game = GameData::Instance();

  if (VexelConstant::IsBonusLevelUnlocked()) {
    SetShown(BonusGroup, true);
    // Once bonus levels are unlocked exactly one of the two entries is on: the daily one while a
    // free run is available, the golden one otherwise.
    SetShown(DailyBonus, VexelConstant::FREE_BONUS_LEVEL_AVAILABLE);
    SetShown(GoldenBonus, !VexelConstant::FREE_BONUS_LEVEL_AVAILABLE);
  } else {
    SetShown(BonusGroup, false);
  }

  const bool tasksUnlocked = game->IsDailyTaskUnlocked();
  SetShown(TaskEntry, tasksUnlocked);
  SetShown(RoomButton, game->GetUnlockedAreaCardCount() >= 2 && game->GetAreaUnlockedLevel(1) > 1 &&
                           VexelConstant::IS_ROOM_AB_AVAILABLE);

  if (TaskDesigner::DailyTaskEnable) {
    // Entered only while the button is still off, so the lock is removed and the timer and tasks
    // are set up on that change rather than each frame.
    if (DailyTaskButton && !DailyTaskButton->activeSelf() && tasksUnlocked) {
      SetShown(TaskLock, false);
      SetShown(DailyTaskButton, true);
      if (!TaskDesigner::SetTaskFirstTime) {
        TimerRewardsEngine::Instance()->initRewardTimer(TimerRewardsEngine::DAILY_TASK);
        TaskDesigner::Instance()->Init();
      }
    }
    // A separate test rather than an else, so a button switched on just above gets its caution
    // mark in the same frame.
    if (DailyTaskButton && DailyTaskButton->activeSelf()) {
      // The mark must be set before the pulse starts, because PulseTaskMark ends at its first test
      // if the mark is hidden.
      SetShown(DailyTaskCaution, TaskDesigner::Instance()->IsTaskAvailable());
      if (CheckTaskButtonAnim) {
        CheckTaskButtonAnim = false;
        StartCoroutine(PulseTaskMark());
      }
    }
  }

  const bool video = IsRewardedVideoAdAvailable();
  // The stored install flag decides which video button is used. The other is forced off, and the
  // promoted game's gem offer shows only while the flag is not 1.
  if (dw::PlayerPrefs::GetInt(crosspromo::kGrillmoorInstalled, 0) == 1) {
    SetShown(WatchVideoButton2, video);
    SetShown(WatchVideoButton, false);
    SetShown(Grillmoor_Gems, false);
  } else {
    SetShown(WatchVideoButton, video);
    SetShown(WatchVideoButton2, false);
    SetShown(Grillmoor_Gems, true);
  }

  // The sale waits, its first set-up included, while a free bonus run, the
  // spin help or the room popup is still to come.
  const int state = Constant::CurrentState();
  if ((state == Constant::MAP_SCREEN || state == Constant::LEVEL_SCREEN) && !IsGoingToBonusLevel() &&
      !IsGoingToShowSpinHelp() && !IsGoingToShowRoomHelp())
    CheckSaleUpdate();

  SetShown(TrigerAdIcon, AdMobSdkManager::Instance()->IsTrigerAdLoaded());
  // Asking for the text completes a countdown whose time has run out.
  if (!VexelConstant::FREE_SPIN_AVAILABLE) TimerRewardsEngine::Instance()->getCurrentTimeText(TimerRewardsEngine::SPIN_WHEEL_TIME);
  // Runs after the countdown has been asked, so a spin that becomes free in this frame shows its
  // picture at once.
  setSpinWheel();
  VexelConstant::IsRoomAvailable = VexelConstant::CheckRoomAvailable();
  if (!VexelConstant::FREE_BONUS_LEVEL_AVAILABLE)
    TimerRewardsEngine::Instance()->getCurrentTimeText(TimerRewardsEngine::BONUS_LEVEL_TIME);

  // Once the analytics SDK is ready and the attribution data has come.
  CustomAnalytics::SendConversionEventOnce();
}

// ------------------------------------------------------------------ looks

void MapScreen::EnableButtonLayout() { SetShown(ButtonLayout, true); }
void MapScreen::DisableButtonLayout() { SetShown(ButtonLayout, false); }

void MapScreen::setSpinWheel() {
  if (!SpinWheel || SpinWheel->transform().childCount() == 0) return;
  // Sprite 0 is the free spin and 1 the other state. If the list is too short, the wheel, child 0
  // of SpinWheel, keeps its picture.
  const size_t index = VexelConstant::FREE_SPIN_AVAILABLE ? 0 : 1;
  if (index >= SpinWheelSprites.size()) return;
  if (auto* wheel = SpinWheel->transform().GetChild(0)->gameObject().GetComponent<dw::Image>())
    wheel->sprite(SpinWheelSprites[index]);
}

// Repaints the task button only while it is visible; the wheel's picture is refreshed in either
// case.
void MapScreen::CheckPinkButton() {
  if (TaskDesigner::DailyTaskEnable && Shown(DailyTaskButton)) {
    if (auto* bg = DailyTaskButton->GetComponent<dw::Image>()) bg->sprite(PinkBg);
    if (DailyTaskButton->transform().childCount() > 0)
      if (auto* icon = DailyTaskButton->transform().GetChild(0)->gameObject().GetComponent<dw::Image>())
        icon->sprite(PinkIcon);
  }
  setSpinWheel();
}

void MapScreen::RotateWheel() {
  VexelConstant::ContinuesPlayedLevelCount = 0;
  // The remainder picks animation 0, 1 or 2; a draw of 50, for example, gives 2.
  if (SponsorAd) SponsorAd->SetInteger("AnimId", dw::Random::Range(0, 100) % 3);
  StartCoroutine(Spin());
}

// Turns the wheel's child, not the button itself, after a short delay. The angle grows by speed
// times frame time, so the speed does not depend on the frame rate.
dw::Routine MapScreen::Spin() {
  setSpinWheel();
  co_await dw::Seconds(kSpinDelay);
  float timer = 0;
  while (true) {
    const float dt = dw::Time::deltaTime();
    // Time counts even when there is no wheel to turn, so the routine still ends.
    timer += dt;
    if (SpinWheel && SpinWheel->transform().childCount() > 0) {
      dw::Transform& wheel = *SpinWheel->transform().GetChild(0);
      dw::Vector3 angles = wheel.localEulerAngles();
      angles.z += kSpinDegreesPerSecond * dt;
      wheel.localEulerAngles(angles);
    }
    // Tested after the turn, so the last frame counts in full and the spin can run over
    // kSpinSeconds by part of a frame.
    if (timer >= kSpinSeconds) break;
    co_await dw::NextFrame();
  }
}

// The mark is tested before each growth only; the pulse ends at the first
// test that finds it hidden, until the hub is shown again.
dw::Routine MapScreen::PulseTaskMark() {
  // A mark hidden in mid-cycle is noticed only here, up to a second later.
  while (Shown(DailyTaskCaution)) {
    dw::Tweens::Get().Scale(DailyTaskCaution->transform(), kPulseUp, kPulseSeconds);
    co_await dw::Seconds(kPulseSeconds);
    // The reference is tested again because the object may have gone during the wait.
    if (DailyTaskCaution) dw::Tweens::Get().Scale(DailyTaskCaution->transform(), kPulseDown, kPulseSeconds);
    co_await dw::Seconds(kPulseSeconds);
  }
}

// ------------------------------------------------------------------ queries and hooks

void MapScreen::CheckSettingPanelOpened() {}
void MapScreen::SetGiftCount() {}
// The promoted game's picture comes with the cross-promotion.

bool MapScreen::IsRewardedVideoAdAvailable() {
  // A country count of -1 lifts the cap; otherwise the current count must be above 0. So -1 with 0
  // passes, while 3 with 0 does not.
  const bool underCap =
      VexelConstant::CountryWiseRewardedVideoCount == -1 || VexelConstant::CurrentRewardedVideoCount > 0;
  return underCap && AdMobSdkManager::Instance()->IsRewardedAdAvailable();
}

bool MapScreen::IsGoingToBonusLevel() {
  return VexelConstant::IsBonusLevelUnlocked() && VexelConstant::FREE_BONUS_LEVEL_AVAILABLE;
}

// True while the free spin is available but has not been opened, once the player is far enough:
// with one area card, unlocked level 6 qualifies and 5 does not; with two cards the level no
// longer matters.
bool MapScreen::IsGoingToShowSpinHelp() {
  if (VexelConstant::FREE_SPIN_OPENED || !VexelConstant::FREE_SPIN_AVAILABLE) return false;
  GameData* game = GameData::Instance();
  return game->UnlockedLevel() > 5 || game->GetUnlockedAreaCardCount() > 1;
}

// Both room helps must already be completed for this to be true, besides an unlocked room and the
// required tickets. It holds the sale back in Frame until the room has been opened.
bool MapScreen::IsGoingToShowRoomHelp() {
  if (VexelConstant::IS_ROOM_OPENED || !VexelConstant::IS_ROOM_AB_AVAILABLE) return false;
  GameData* game = GameData::Instance();
  return game->IsRoomGenericHelpCompleted() && game->IsRoomHelpCompleted() && game->IsDecorRoomUnlocked() &&
         game->GetRequiredTicketIsAvailable();
}

// Does not pass the help gate and plays the button sound itself. The golden flag is set before the
// scene load starts, and the load runs on GameManager.
void MapScreen::LoadBonusGamePlay(bool fromIap) {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  VexelConstant::IS_GOLDEN_SERVE = fromIap;
  CustomAnalytics::Instance()->DailyServe_Started();
  if (GameManager* map = Map()) map->StartCoroutine(map->loadBonusScene());
}

// ------------------------------------------------------------------ buttons

void MapScreen::OnWatchVideo() {
  if (!Press(Position::HELP_POS_NONE, "Watch Video")) return;
  if (GameManager* map = Map()) map->OpenWatchVideoPopUpPanel();
}

void MapScreen::OnTaskButtonPressed() {
  if (!Press(Position::HELP_POS_DAILY_TASK, "Daily Task")) return;
  GameData* game = GameData::Instance();
  if (game->IsDailyTaskUnlocked()) {
    if (GameManager* map = Map()) map->OpenDailyTaskPanel();
    CustomAnalytics::Instance()->DailyTaskOnceOpened();
    return;
  }
  // Each "0" in the text is replaced, so these texts may contain that digit only as the
  // placeholder. With more than one area card the player reads 15 in the second text, otherwise 2
  // in the first.
  const std::string message = game->GetUnlockedAreaCardCount() > 1
                                  ? ReplaceAll(StringConstant::Unlocks_in_loc2, "0", "15")
                                  : ReplaceAll(StringConstant::Unlocks_in_loc1, "0", "2");
  Alert(StringConstant::Daily_Task, message);
}

// Gives only the gate and the sound; the result is not needed as nothing follows.
void MapScreen::OnTaskButton() { Press(Position::HELP_POS_NONE); }

void MapScreen::OnSpinPressed() {
  if (!Press(Position::HELP_POS_NONE, "Spin Wheel")) return;
  if (GameManager* map = Map()) map->OpenSpinWheelPopUpPanel();
}

void MapScreen::OnDecorationPressed() {
  if (!Press(Position::HELP_POS_NONE, "Decorative")) return;
  if (GameManager* map = Map()) map->OpenDecorativeListPanel();
}

void MapScreen::OnTriggerAdsPressed() {
  if (!Press(Position::HELP_POS_NONE, "Triger Ad")) return;
  AdMobSdkManager::Instance()->ShowTrigerAd("MapScreenTrigered");
}

void MapScreen::OnRoomPressed() {
  if (!Press(Position::HELP_POS_DECOR_ROOM, "Room")) return;
  GameManager* map = Map();
  if (!map) return;
  GameData* game = GameData::Instance();
  if (!game->IsDecorRoomUnlocked()) {
    map->OpenRoomUnlockPanel();
    return;
  }
  // Data that is not a JSON object leads directly into room 0. The type is tested first, so the
  // gift points are counted only on an object.
  const dw::Json room = game->GetRoomDecorData(0);
  if (room.is_object() && DecorUtils::GetTotalGiftPoints(room) > kRoomCardsAfterGiftPoints)
    map->OpenRoomCardPanel();
  else
    map->StartCoroutine(map->loadLivingRoomScene(0));
}

// Does the gate and sound by hand instead of naming the button to Press, so that a press before
// bonus levels are unlocked is heard but sends no event.
void MapScreen::OnDailyServePressed() {
  if (MapHelpGenerator::Instance()->IsInValidPress(Position::HELP_POS_NONE)) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (!VexelConstant::IsBonusLevelUnlocked()) return;
  CustomAnalytics::Instance()->MainMenuButtonClick("Daily Serve");
  if (GameManager* map = Map()) map->OpenBonusPanel();
}

void MapScreen::OnFriendsPressed() {
  if (!Press(Position::HELP_POS_NONE, "Friends")) return;
  GameManager* map = Map();
  if (!map) return;
  // The network is tested before the login, so an offline player gets the notice whether logged in
  // or not; the button's event has been sent by then.
  if (!map->IsNetWorkAvailable()) {
    Alert(StringConstant::Notice, StringConstant::Check_NetWork);
    return;
  }
  if (FacebookLoginScript::IsFBLogin()) map->OpenSocialPopUpPanel();
  else map->OpenFacebookLoginPopUpPanel();
}

void MapScreen::OnGPSButton() {
  if (!Press(Position::HELP_POS_NONE)) return;
  GooglePlayGamesServices* service = GooglePlayGamesServices::Instance();
  if (service->IsSignIn()) {
    if (GameManager* map = Map()) map->OpenGpsPanel();
  } else {
    // This press only starts the sign-in; the panel opens on a later press, once the service
    // reports the player signed in.
    service->SignIn();
  }
}

void MapScreen::OnQuit() {
  if (!Press(Position::HELP_POS_NONE)) return;
  if (GameManager* map = Map()) map->OpenQuitPanel();
}

// Registers fields and methods under text names. The strings are separate from the C++ names, so
// renaming a member does not change its string, and anything that looks a member up by name
// depends on the string.
DISHWOLD_COMPONENT(MapScreen)
    .field("BgList", &MapScreen::BgList)
    .field("BgDecorativeList", &MapScreen::BgDecorativeList)
    .field("AreaBundleSpriteDataList", &MapScreen::AreaBundleSpriteDataList)
    .field("BonusGroup", &MapScreen::BonusGroup)
    .field("DailyBonus", &MapScreen::DailyBonus)
    .field("GoldenBonus", &MapScreen::GoldenBonus)
    .field("ButtonLayout", &MapScreen::ButtonLayout)
    .field("TaskEntry", &MapScreen::TaskEntry)
    .field("RoomButton", &MapScreen::RoomButton)
    .field("TrigerAdIcon", &MapScreen::TrigerAdIcon)
    .field("FREE", &MapScreen::FREE)
    .field("Tasks", &MapScreen::Tasks)
    .field("Decor", &MapScreen::Decor)
    .field("Home", &MapScreen::Home)
    .field("WatchVideoButton", &MapScreen::WatchVideoButton)
    .field("WatchVideoButton2", &MapScreen::WatchVideoButton2)
    .field("Grillmoor_Gems", &MapScreen::Grillmoor_Gems)
    .field("SaleButton", &MapScreen::SaleButton)
    .field("SaleText", &MapScreen::SaleText)
    .field("AndroidGpsButton", &MapScreen::AndroidGpsButton)
    .field("IosGpsButton", &MapScreen::IosGpsButton)
    .field("SpinWheel", &MapScreen::SpinWheel)
    .field("SpinWheelSprites", &MapScreen::SpinWheelSprites)
    .field("SponsorAd", &MapScreen::SponsorAd)
    .field("DailyTaskButton", &MapScreen::DailyTaskButton)
    .field("PinkBg", &MapScreen::PinkBg)
    .field("PinkIcon", &MapScreen::PinkIcon)
    .field("NormalBg", &MapScreen::NormalBg)
    .field("NormalIcon", &MapScreen::NormalIcon)
    .field("TaskLock", &MapScreen::TaskLock)
    .field("DailyTaskCaution", &MapScreen::DailyTaskCaution)
    .method("RotateWheel", &MapScreen::RotateWheel)
    .method("LoadBonusGamePlay", &MapScreen::LoadBonusGamePlay)
    .method("OnWatchVideo", &MapScreen::OnWatchVideo)
    .method("OnTaskButtonPressed", &MapScreen::OnTaskButtonPressed)
    .method("OnTaskButton", &MapScreen::OnTaskButton)
    .method("OnSpinPressed", &MapScreen::OnSpinPressed)
    .method("OnDecorationPressed", &MapScreen::OnDecorationPressed)
    .method("OnTriggerAdsPressed", &MapScreen::OnTriggerAdsPressed)
    .method("OnRoomPressed", &MapScreen::OnRoomPressed)
    .method("OnDailyServePressed", &MapScreen::OnDailyServePressed)
    .method("OnFriendsPressed", &MapScreen::OnFriendsPressed)
    .method("OnGPSButton", &MapScreen::OnGPSButton)
    .method("OnQuit", &MapScreen::OnQuit)
    .method("OnLcAdsPressed", &MapScreen::OnLcAdsPressed)
    .method("DowloadAnd_Get100Gems", &MapScreen::DowloadAnd_Get100Gems)
    .method("OnMoreGames", &MapScreen::OnMoreGames)
    .method("SaleClick", &MapScreen::SaleClick);
