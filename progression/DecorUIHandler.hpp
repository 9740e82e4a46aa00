#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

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
// every room class that a page or panel is open.
class DecorUIHandler : public Singleton<DecorUIHandler> {
  static inline DecorUIHandlerState s_;
  static inline dw::Ref<DecorUIHandler> current_;

 public:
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

  DECOR_UI currentPage = DECOR_UI::None;
  std::vector<dw::Ref<dw::GameObject>> pages;  // each named as its page
  dw::Ref<dw::GameObject> buttons;
  dw::Ref<dw::GameObject> BackButton;
  dw::Ref<dw::GameObject> checkButton;
  dw::Ref<dw::GameObject> checkButtonCross;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowPage(DECOR_UI page, DECOR_UI_SUB_ITEM sub);
  void HidePage(DECOR_UI page);
  // Closes whatever page or panel is open (the back key, the shop buttons).
  void disableUI(bool cancel);
  // The same for a press outside the interface, unless the tutorial holds it.
  void DeActivateUI(bool cancel);
  // The back button and key: closes a page or panel, leaves check mode, or
  // leaves the room.
  void BackPressed();
  // Leaving: the room is saved, then the map loads after the curtain time.
  // openLevel sends the player from the map to a level's start screen.
  dw::Routine CloseCurtain(bool openLevel);

 private:
  void CloseAll();
  bool closing_ = false;
};
