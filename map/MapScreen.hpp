#pragma once
#include <array>
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/RenderTypes.hpp"
#include "progression/DecorativeId.hpp"
#include "progression/FoodUpgradeManager.hpp"

namespace dw {
class Animator;
class Image;
class Text;
}  // namespace dw

// The map hub: the area backgrounds behind the level list and the layer of
// buttons over them (bonus level, daily tasks, decoration room, fortune
// wheel, videos, advertisements, decoratives, friends, games service, quit,
// sale). Every frame it brings the buttons' visibility and looks in line
// with the game; each press asks the map help's gate and then hands on to
// one operation of the map's controller. A new one comes with every load of
// the map scene.
class MapScreen : public Singleton<MapScreen> {
 public:
  // The cross-promotion popup of the hub's start has opened in this run.
  static inline bool isShowing = false;
  static void ResetStatics() {
    isShowing = false;
    Singleton<MapScreen>::ResetStatics();
  }

  static constexpr float kSpinSeconds = 2.5f;
  static constexpr float kSpinDegreesPerSecond = 360.0f;

  // Configured: one background per area 0 to 7.
  std::vector<dw::Ref<dw::GameObject>> BgList;
  // Configured: per area the object whose children carry its background decorations.
  std::vector<dw::Ref<dw::GameObject>> BgDecorativeList;
  // Configured: the hub.
  dw::Ref<dw::GameObject> BonusGroup, DailyBonus, GoldenBonus;  // the bonus button and its free and premium faces
  dw::Ref<dw::GameObject> ButtonLayout;  // the bar of the hub's buttons
  dw::Ref<dw::GameObject> TaskEntry;     // shown while the daily tasks are unlocked
  dw::Ref<dw::GameObject> RoomButton;
  dw::Ref<dw::GameObject> TrigerAdIcon;
  dw::Ref<dw::Text> FREE, Tasks, Decor, Home;  // button labels
  // The watch-video button beside the gems offer, and alone.
  dw::Ref<dw::GameObject> WatchVideoButton, WatchVideoButton2;
  dw::Ref<dw::GameObject> Grillmoor_Gems;  // the other cooking game's gems offer
  dw::Ref<dw::GameObject> SaleButton;
  dw::Ref<dw::Text> SaleText;
  dw::Ref<dw::GameObject> AndroidGpsButton, IosGpsButton;
  dw::Ref<dw::GameObject> SpinWheel;       // its first child is the wheel picture
  std::vector<dw::Sprite> SpinWheelSprites;  // 0: a free spin is there; 1: it is not
  dw::Ref<dw::Animator> SponsorAd;         // the sponsor button's animation ("AnimId" 0 to 2)
  dw::Ref<dw::GameObject> DailyTaskButton;  // its first child is the icon
  dw::Sprite PinkBg, PinkIcon, NormalBg, NormalIcon;
  dw::Ref<dw::GameObject> TaskLock;  // the daily-task button's locked look
  dw::Ref<dw::GameObject> DailyTaskCaution;
  // Configured, by area (only 5 to 7 are read): the map's pictures that
  // come from a downloaded area's picture sets, by set and sprite name.
  std::vector<AREA_BUNDLE_DATA> AreaBundleSpriteDataList;

  // Run time.
  bool CheckTaskButtonAnim = false;  // the mark's pulse is still to be started
  bool LanguageChanged = false;      // set by the language picker, cleared by the settings panel

  void Awake() override;
  void OnEnable() override;
  // The first map entry after the splash leaves the logo state.
  void Start() override;
  void Update() override;

  // Shows an area's background and opens its level list; a downloaded area
  // that cannot be shown yet falls back to area 0.
  virtual void setBgImage(int areaIndex);
  // The same background choice, opening nothing.
  virtual void setAreaImage(int areaIndex);
  // Whether an area's background can be shown now; areas 6 and 7 switch
  // the texts to English, the others bring the player's language back.
  bool ResetImages(int areaIndex);

  void EnableButtonLayout();
  void DisableButtonLayout();
  // The closing step of most map popups: the wheel button spins and the sponsor changes.
  virtual void RotateWheel();
  virtual void CheckPinkButton();
  void setSpinWheel();
  bool IsPinkLevel() const { return true; }
  // Hooks of every map panel opener and of arriving gifts; they do nothing.
  virtual void CheckSettingPanelOpened();
  virtual void SetGiftCount();
  bool IsRewardedVideoAdAvailable();
  bool IsGoingToBonusLevel();
  bool IsGoingToShowSpinHelp();
  bool IsGoingToShowRoomHelp();
  // A bonus run: premium (fromIap) or the free one.
  void LoadBonusGamePlay(bool fromIap);

  // The timed sale offers (map/MapScreenSale.cpp). One offer at a time:
  // the starter offer once, then after every end a 4-hour wait and the next
  // of the rotation. Every frame while the map or its level list is shown.
  virtual void CheckSaleUpdate();
  // An open offer whose countdown ran out ends (or one marked bought).
  virtual void Check_Pack_completion();
  // Once a run, from the map's first-time chain: the offers whose countdown
  // runs show their popups, else the offer rotation goes on.
  virtual void CheckSaleOnGameStart();
  virtual void openAvatarPack();
  virtual void openLimitedPack();
  virtual void openMegaPack();
  // End an offer (expiry or purchase) and start the wait. An offer that is
  // no longer open is left alone, so a second call changes nothing.
  virtual void starterPackTimeCompleted();
  virtual void AvatarPackTimeCompleted();
  virtual void LimitedPackTimeCompleted();
  virtual void MegaPackTimeCompleted();
  // The wait is over: the next offer of the rotation opens.
  virtual void WaitTimeCompleted();
  // Ends unlimited-supply period 1 to 4.
  virtual void UnlimitrdSupplyTimeCompleted(int period);
  void saveStarterPack_Available();
  void saveAllStarterPackComplete();
  // The sale button: the panel of the offer opened last.
  void SaleClick();
  // Whether one of the dresses of the avatar offer is owned.
  static bool IsAvatarPackDressOwned();
  // The cross-promotion: the gems offer or the second watch-video button on
  // the hub, the Ladlecove popup's automatic opening (pending while
  // CheckForLcCrossPromotion is set) and its hub button, the gems offer's
  // press and the maker's other games.
  bool CheckForLcCrossPromotion = false;
  virtual void updateCookingImage();
  void CheckForCrossPromotion();
  void OnLcAdsPressed();
  void DowloadAnd_Get100Gems();
  void OnMoreGames();
  void DisableLcAd() {}

  // The hub's buttons.
  void OnWatchVideo();
  void OnTaskButtonPressed();
  void OnTaskButton();
  void OnSpinPressed();
  void OnDecorationPressed();
  void OnTriggerAdsPressed();
  void OnRoomPressed();
  void OnDailyServePressed();
  void OnFriendsPressed();
  void OnGPSButton();
  void OnQuit();
  // Loads a downloaded area's pictures (areas 5 to 7) unless they are loaded.
  virtual void loadResortAsset(int areaIndex);
  // Puts the pictures of an area's loaded set in place; once its map set is
  // in, the area counts loaded and the next available area's pictures load.
  virtual void LoadMapImages(int areaIndex, int imageId);
  bool AreaImagesLoaded(int areaIndex) const;

  // The same as setBgImage, redrawing the area's decorations.
  virtual void ResetGame(int areaIndex);
  // The starter offer, decided once when area 0's unlocked level reaches 9.
  virtual void OpenNewStarterPack();
  // A decorative was bought: its decoration of the current area plays its
  // purchase effect at its next refresh.
  virtual void PlayDecorativeEffect(DecorativeId id);

 private:
  // The area the background choice lands on (area 0 for one that cannot be shown).
  int ShownArea(int areaIndex);
  void ShowBackground(int areaIndex);
  // Refreshes the look of an area's background decorations.
  void CheckDecorations(int areaIndex, bool force);
  void SetLabels();
  void Frame();
  dw::Routine Spin();
  dw::Routine PulseTaskMark();

  // The screen state and the one before it as the map scene was entered.
  std::array<bool, 8> areaImagesLoaded_{};
  int entryState_ = 0;
  int entryPrevousState_ = 0;
};
