#pragma once
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/RenderTypes.hpp"
#include "help/MAP_HELP_POSTION_ID.hpp"
#include "progression/UpGradeScreenId.hpp"

namespace dw {
class Animator;
}
class GiftsRecievedData;

// The map scene's controller: its panels and popups with their open flags,
// the entry into the map (after the splash, a level or a room) and the way
// it routes, the back key, and the road from an area press through the level
// list and the start popup to the loaded level, room or bonus level.
//
// Its routines run on the controller itself, so they end only with the map
// scene; several runs of one routine may be under way at once (an entry
// opens the level list and the routing may open it again a frame later).
class GameManager : public dw::Component {
 public:
  // The controller of the loaded map; empty outside the map scene.
  static inline dw::Ref<GameManager> Instance;
  // The restaurant decorative panel and its list are open (read by the
  // reward designers from any scene; cleared when a map scene starts).
  static inline bool DecorativePanelOpen = false;
  static inline bool DecorativeListPanelOpen = false;
  static void ResetStatics() {
    Instance.reset();
    DecorativePanelOpen = false;
    DecorativeListPanelOpen = false;
  }

  // The main panels, by index in AllPanel.
  enum Panel : int {
    SHOP = 0,
    LEVEL_LIST = 1,
    UPGRADE = 2,
    SUPPLIES = 3,
    DAILY_BONUS = 4,
    CONGRATULATION = 5,
    GAME_LOADING = 6,
    MAP_LOADING = 7,
    GAMES_SERVICE = 8,
    QUIT = 9,
    PANEL_COUNT = 10,
  };

  // --- configured, in the order the map's description gives them
  dw::Ref<dw::Animator> loadingGame;  // curtain over the map while a level, room or bonus scene loads
  dw::Ref<dw::Animator> loadingMap;   // curtain lifted when the map is entered from a level or room
  dw::MaterialRef GrayMaterial;       // the grey look other screens give locked items
  // One root per popup: child 0 its content, child 1 the frame that grows in.
  dw::Ref<dw::GameObject> GameRewardPanel;  // reward popup of levels, gifts and decoratives
  dw::Ref<dw::GameObject> SpinRewardPanel;  // the wheel's reward popup
  dw::Ref<dw::GameObject> AlertPanel, LanguagePanel, ForceUpdatePanel;
  dw::Ref<dw::GameObject> AvatarAlertPanel;  // the two-message alert
  dw::Ref<dw::GameObject> DownloadPanel, HintPanel, GemsWatchVideoPanel, WatchVideoPanel;
  dw::Ref<dw::GameObject> lcAdsPanel, GrillmoorAdsPanel;  // cross-promotion of the maker's two other games
  dw::Ref<dw::GameObject> FaceBookPanel;                  // the start (login) popup
  dw::Ref<dw::GameObject> CharcterShopPanel, StarterPackPanel, MinisPackPanel, GrandPackPanel, MegaPackPanel;
  dw::Ref<dw::GameObject> ShopPanel;  // the gem, coin and booster shop
  dw::Ref<dw::GameObject> DecorativeListPanel, DecorativePanel, SettingPanel;
  dw::Ref<dw::GameObject> CardPanel;  // the area cards
  dw::Ref<dw::GameObject> AvatarConfirmationPanel;
  dw::Ref<dw::GameObject> GlowsHelpPanel;  // the mittens help
  dw::Ref<dw::GameObject> SupplyGiftPanel, DailyTaskPanel;
  dw::Ref<dw::GameObject> SpinWheelPanel;  // the fortune wheel; shown while active
  dw::Ref<dw::GameObject> FacebookLoginPanel, FacebookContinuePanel, SocialPanel, InvitePanel;
  dw::Ref<dw::GameObject> RoomIntroPanel, RoomUnlockPanel, RoomCardPanel, BonusPanel;
  std::vector<dw::Ref<dw::GameObject>> AllPanel;  // the ten main panels of the Panel enumeration
  dw::Ref<dw::GameObject> ExtraRewardPanel;
  dw::Ref<dw::GameObject> TargetPanel;  // the level start popup; its content is the StartScreen
  dw::Ref<dw::GameObject> StartButton;  // the start popup's start button; its child 0 is where the icon lands
  dw::Ref<dw::GameObject> EnergyIcon;   // the supplies icon that flies to the start button
  dw::Ref<dw::GameObject> AboutPanel;

  // --- run time
  dw::Vector3 startPosOfSupplies{0, 0, 0};  // EnergyIcon's world position before its flight
  bool PlayingStarted = false;              // a level start is under way
  // One flag per popup, true while it is open.
  bool EnergyPopOpen = false, CharcterShopPopOpen = false, ShopPopOpen = false, QuitPopOpen = false;
  bool DailyBonusPopOpen = false, CongratulationPopOpen = false, GPSPopOpen = false, ExtraRewardPopOpen = false;
  bool AlertPopOpen = false, ForceUpdatePopOpen = false, AvatarAlertPopUpOpen = false, LanguagePopOpen = false;
  bool DownloadPopOpen = false, HintPopOpen = false, GemsWatchVideoPopUpOpen = false, WatchVideoPopUpOpen = false;
  bool LadlecovePopOpen = false, GrillmoorPopOpen = false, FaceBookPopOpen = false, StarterPackOpen = false;
  bool GrandPackOpen = false, MegaPackOpen = false, AvatarPackOpen = false, SettingPanelOpen = false;
  bool CardPanelOpen = false, AvatarConfirmationPanelOpen = false, CoinInfoPopUpOpen = false;
  bool GlowsHelpPanelOpen = false, SupplyGiftOpen = false, DailyTaskOpen = false, SpinWheelOpen = false;
  // The social popups open nothing, so these four stay false.
  bool FacebookLoginPanelOpen = false, FacebookContinuePanelOpen = false, SocialPanelOpen = false;
  bool InvitePanelOpen = false;
  bool RoomIntroPanelOpen = false, RoomUnlockOpen = false, RoomCardPanelOpen = false, BonusPanelOpen = false;
  bool AboutPanelPanelOpen = false;

  void Awake() override;
  void Start() override;

  // --- entry into the map
  void OpenMap();
  void StartFtue();
  dw::Routine WaitToload();
  dw::Routine ShowMap();
  // The entry has routed (its last step has run) since the scene started.
  bool MapEntered() const { return entered_; }

  // --- the back key outside a running level
  virtual void OnBackPressed();

  // --- the level flow
  // The login popup's play button: the very first level loads at once.
  virtual void StartFirstLevel();
  // The one-time gems for installing the maker's other cooking game.
  virtual void Add_GEMS_Grillmoor_Installed();
  // A press on an area: its level list, its download, or why it is closed.
  virtual void OnMapPlayPressed(int area);
  virtual void OnMapPlayPressedWithOutSound(int area);
  dw::Routine OpenLevel(int areaIndex);
  dw::Routine CloseLevel();
  // A downloaded area whose archive is on the device.
  virtual void OpenAreaLevelMenu(int area);
  void OpenArea(int areaIndex);
  void SetAreaBackGroung(int areaIndex);
  void AreaPurchaseSucess(int areaIndex);
  // A level button: the start popup of its level.
  virtual void OpenTargetLevelPanel();
  dw::Routine OpenTargetLevel();
  dw::Routine OpenNextLevel(int level);
  dw::Routine OpenObjectiveScreen();
  // The start popup of the level already selected.
  virtual void OpenTargetPanel();
  // The level list, then the start popup of the selected level.
  dw::Routine OpenStartScreen();
  virtual void CloseLevelPanel();
  virtual void CloseTargetLevelPanel();
  dw::Routine CloseTargetLevel();
  // The start popup's start button: the level's energy, then the start animation.
  virtual void Button_TargetPanel_Start();
  dw::Routine loadAreaScene();
  // The checks before a level and the load of its scene.
  virtual void OpenGamePlay();
  dw::Routine loadLivingRoomScene(int roomIndex);
  dw::Routine loadBonusScene();
  // Outfits worn on trial or once: taken back as the level starts.
  virtual void CheckAvatarConditions();
  // The easy-level rule against the level started last.
  virtual void CheckLevelDifficulty();
  virtual void ShowMapAd();
  virtual void GoogleSignIn();
  void CloseAllPanel();
  void CloseAllPanelExceptLevel();

  // --- queries
  dw::GameObject* GetLevelUPObject() const { return PanelAt(LEVEL_LIST); }
  dw::GameObject* GetEnergyScreen() const { return PanelAt(SUPPLIES); }
  dw::GameObject* PanelAt(int index) const;
  bool IsPopUpOpen() const;
  bool AnyPopUpOpen() const;
  bool ISAllowClick() const;
  virtual bool IsNetWorkAvailable();

  // --- the economy panels' openers and closers (the shop, the upgrade
  // screen, the supplies panel and the daily-bonus chain), and the openers of
  // the two alerts and the download popup.
  // shopNumber: 1 gems, 2 coins, 3 boosters.
  virtual void OpenShopPanel(int shopNumber);
  virtual void CloseShopPanel();
  // The upgrades screen, with the kind last chosen in the current area.
  virtual void OpenFoodUpgradePanel();
  virtual void CloseFoodUpgradePanel();
  virtual void OpenGetEnergyPanel();
  virtual void CloseGetEnergyPanel();
  virtual void OpenDailyBounsPanel();
  virtual void CloseDailyBounsPanel();
  virtual void OpenExtraRewardPanel();
  virtual void CloseExtraRewardPanel();
  virtual void OpenCongratiuationPanel(bool doubleReward);
  virtual void CloseCongratiuationPanel();
  virtual void OpenDownloadPanel(int AreaIndex);
  virtual void OpenAlertPanel(const std::string& title, const std::string& message, const std::string& font,
                              bool showAd);
  virtual void OpenAvatarAlertPanel(const std::string& title, const std::string& message1, const std::string& message2,
                                    const std::string& font, bool showAd);
  // The routines of the shop, the upgrade screen and the supplies panel,
  // which their openers and closers start.
  dw::Routine OpenShop(int shopNumber);
  dw::Routine CloseShop();
  dw::Routine OpenFoodUpgrade(UpGradeScreenId ScreenId);
  dw::Routine CloseFoodUpgrade();
  dw::Routine OpenGetEnergy();
  dw::Routine CloseGetEnergy();
  // The daily reward's watch-video button.
  virtual void WatchRewardedVideo();
  // A free spin of the wheel can be offered now.
  virtual bool ISFreeSpinAvailable();

  // --- the map's popups: one template, a row per popup (GameManagerPopups.cpp).
  // Each open asks the map help's gate, plays the button sound, starts the
  // popup's routine and sets its flag; each close asks the gate, plays the
  // sound, starts the take-away routine and, for most, turns the hub's wheel.
  virtual void OpenGpsPanel();
  virtual void CloseGpsPanel();
  virtual void OpenQuitPanel();
  virtual void CloseQuitPanel();
  virtual void CloseAlertPanel();
  virtual void CloseAvatarAlertPanel();
  virtual void OpenLanguagePanel();
  virtual void CloseLanguagePanel();
  virtual void OpenForceUpdatePanel();
  virtual void CloseForceUpdatePanel();
  virtual void CloseDownloadPanel();
  virtual void OpenSettingPanel();
  virtual void CloseSettingPanel();
  virtual void OpenAboutPoup();
  virtual void closeAboutPoup();
  // kind 0: play an earlier unfinished level?; kind 1: a notice.
  virtual void OpenHintPanel(int PopUpId);
  virtual void CloseHintPanel();
  // type 0 and 1: a message with Ok; 2: with a find button.
  virtual void OpenGlovesHelpPopUpPanel(int type);
  virtual void CloseGlovesHelpPopUpPanel();
  virtual void OpenCardPanel();
  virtual void CloseCardPanel();
  virtual void OpenWatchVideoPopUpPanel();
  virtual void CloseWatchVideoPopUpPanel();
  virtual void OpenGemsWatchVideoPopUpPanel();
  virtual void CloseGemsWatchVideoPopUpPanel();
  virtual void OpenSupplyGiftPanel();
  virtual void CloseSupplyGiftPanel();
  virtual void OpenDailyTaskPanel();
  virtual void CloseDailyTaskPanel();
  virtual void OpenSpinWheelPopUpPanel();
  virtual void CloseSpinWheelPopUpPanel();
  virtual void OpenBonusPanel();
  virtual void CloseBonusPanel();
  // showEvent: the press of the outfit-shop button, reported to analytics.
  virtual void OpenCharcterShopPanel(bool showEvent);
  virtual void CloseCharcterShopPanel();
  virtual void OpenAvatarConfirmationPanel(int type, int id);
  virtual void CloseAvatarConfirmationPanel();
  virtual void OpenStarterPackPanel();
  virtual void CloseStarterPackPanel();
  virtual void OpenMinisPackPanel();
  virtual void CloseMinisPackPanel();
  virtual void OpenGrandPackPanel();
  virtual void CloseGrandPackPanel();
  virtual void OpenMegaPackPanel();
  virtual void CloseMegaPackPanel();
  virtual void OpenDecorativeListPanel();
  virtual void CloseDecorativeListPanel();
  virtual void OpenDecorativePanel(int decorativeId);
  virtual void CloseDecorativePanel();
  virtual void OpenRoomIntroPanel();
  virtual void CloseRoomIntroPanel();
  // The room tutorial's own close, which no tutorial step refuses.
  virtual void CloseRoomFTUEPanel();
  virtual void OpenRoomUnlockPanel();
  virtual void CloseRoomUnlockPanel();
  virtual void OpenRoomCardPanel();
  virtual void CloseRoomCardPanel();
  virtual void OpenLcAdsPopUpPanel();
  virtual void CloseLcAdsPopUpPanel();
  virtual void OpenGrillmoorAdsPopUpPanel();
  virtual void CloseGrillmoorAdsPopUpPanel();
  virtual void OpenFacebookPopUpPanel();
  virtual void CloseFacebookPopUpPanel();
  // The social popups: their openers show nothing (what they would show is
  // not settled); the continue and invite popups can still be closed.
  virtual void OpenFacebookLoginPopUpPanel();
  virtual void CloseFacebookLoginPopUpPanel();
  virtual void OpenFacebookContinuePopUpPanel();
  virtual void CloseFacebookContinuePopUpPanel();
  virtual void OpenSocialPopUpPanel();
  virtual void CloseSocialPopUpPanel();
  virtual void OpenInvitePopupPanel(const GiftsRecievedData& data);
  virtual void CloseInvitePopUpPanel();

  // The open routines of the alert, the two-message alert and the download
  // popup, which their openers start; the arguments reach the popups as given.
  dw::Routine OpenAlertMenu(std::string title, std::string message, std::string font, bool showAd);
  dw::Routine OpenAvatarAlertMenu(std::string title, std::string message1, std::string message2, std::string font,
                                  bool showAd);
  dw::Routine OpenDownloadMenu(int AreaIndex);

  // --- the won key: started on the level button that holds the key's mark,
  // it flies the key into the list's counter and then opens what is due.
  dw::Routine TransitKey(dw::Vector3 StartPosition, bool move);

 protected:
  // The map help's gate: true when the press must be ignored.
  static bool Refused(MAP_HELP_POSTION_ID position);
  static void PlayButtonSound();

 private:
  // The popup template and its rows (GameManagerPopups.cpp).
  friend struct PopupTemplate;

  // One step of the back key's order: what it tests and what it does.
  struct BackKeyRow {
    bool (*test)(GameManager&);
    void (*act)(GameManager&);
  };
  static const std::vector<BackKeyRow>& BackKeyRows();

  void HideAllPanels();
  // The curtain lifted over the area's picture after a room or a level.
  dw::Routine LiftMapCurtain();
  // Where the player came from decides what opens (prev: the state left).
  void Route(int prev);
  void FirstEntry();
  // Whether the build has a scene at that index; logs the one it lacks.
  bool HasScene(int buildIndex, const std::string& what) const;

  bool entered_ = false;
};
