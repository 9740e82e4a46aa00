#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "progression/POWERUP_ID.hpp"

namespace dw {
class Animator;
}

// The pages that cover a room, and the tabs of its shop page.
enum class DECOR_UI : int {
  None = -1,
  NotEnoughCurrency = 0,
  MessegePopup = 1,
  NotEnoughTickets = 2,
  IntroDuction = 3,
  RoomShopPopup = 4,
  RoomComplete = 5,
};
enum class DECOR_UI_SUB_ITEM : int { None = -1, GEM = 0, COIN = 1, BOOSTER = 2 };

// The page's object name ("RoomShopPopup"); empty for None.
std::string DecorUiName(DECOR_UI page);

struct DecorUIHandlerState {
  bool isUiActive = false;  // a page or an item panel is open; kept from one visit to the next
};

// The interface around a room: its pages and the UI-active flag that tells
// every room class that a page or panel is open, the back and check-mode
// buttons, the curtains that open and close the room, its first visit and
// its reward.
class DecorUIHandler : public Singleton<DecorUIHandler> {
  static inline DecorUIHandlerState s_;
  static inline dw::Ref<DecorUIHandler> current_;

 public:
  // What a finished room gives.
  static constexpr int kRewardCoins = 1500;
  static constexpr int kRewardGems = 10;
  // What the first visit of the first room gives.
  static constexpr int kFirstVisitTickets = 2;

  static inline bool& isUiActive = s_.isUiActive;
  static void ResetStatics() {
    s_ = DecorUIHandlerState{};
    current_.reset();
  }
  // The handler of the loaded room; nullptr outside a room (never makes one).
  static DecorUIHandler* Current() { return current_.get(); }

  static bool IsUIActive() { return isUiActive; }
  static void IsUIActive(bool value);
  // The room's own buttons show exactly while no page or panel is open.
  static void handleButtons();

  // --- configured
  dw::Ref<dw::GameObject> closingCurtain;  // shown when the room closes
  dw::Ref<dw::GameObject> openingCurtain;  // shown when the room opens
  dw::Ref<dw::Animator> loadingGame;       // the closing curtain's animation (trigger "OpenGame")
  dw::Ref<dw::Animator> loadingMap;        // the opening curtain's animation (trigger "OpenGame")
  std::vector<dw::Ref<dw::GameObject>> pages;  // each named as its page; the shop page fifth
  dw::Ref<dw::GameObject> buttons;
  dw::Ref<dw::GameObject> BackButton;
  dw::Ref<dw::GameObject> checkButton;
  dw::Ref<dw::GameObject> checkButtonCross;  // shown on the check-mode button in check mode

  DECOR_UI currentPage = DECOR_UI::None;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void handleCheckButton();
  // The check-mode button.
  void toogleCheckMOde();
  void ShowPage(DECOR_UI page, DECOR_UI_SUB_ITEM sub);
  // The room shop's page opens on the tab asked for.
  void OpenShopTab(DECOR_UI_SUB_ITEM sub);
  // Hides a page; the introduction page also gives the first visit's tickets.
  void HidePage(DECOR_UI page);
  // Closes whatever page or panel is open (the back key, the shop buttons);
  // on the room-complete page it gives the room reward instead.
  void disableUI(bool cancel);
  // The same for a press outside the interface, unless the tutorial holds it.
  void DeActivateUI(bool cancel);
  // The back button and key: closes a page or panel, leaves check mode, or
  // leaves the room.
  void BackPressed();
  // The room reward: credited and saved with the room's rewarded flag, shown
  // on the map as already paid, then the room closes.
  void GiveRoomReward();
  // The booster of the reward for a draw from 0 to 99: no burn, tip or instant cook.
  static POWERUP_ID RewardBooster(int draw);
  // The first visit's ticket icon has landed on the display.
  void AddFreeTickets();

  // The opening curtain lifts; a full bar then starts the end animation.
  dw::Routine OpenCurtain();
  // Leaving: the room is saved, then the map loads after the curtain time.
  // OpenLevel sends the player from the map to a level's start screen.
  dw::Routine CloseCurtain(bool OpenLevel);
  // Starts the closing routine once.
  void LeaveRoom(bool openLevel);
  bool IsClosing() const { return closing_; }

 private:
  void CloseAll(bool cancel);
  // The first visit of the first room: marked, credited and saved at once.
  void GrantFirstVisit();
  int RoomId() const;
  bool closing_ = false;
};
