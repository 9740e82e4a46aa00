#pragma once
#include "engine/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "progression/UNLOCK_PRICE.hpp"

// The room page shown when tickets run short: it can send the player to the
// map to earn them by winning levels.
class NotEnoughTicket : public dw::Component {
 public:
  static inline UNLOCK_TYPE type = UNLOCK_TYPE::TICKETS;
  static void ResetStatics() { type = UNLOCK_TYPE::TICKETS; }

  dw::Ref<dw::Text> TittleText, messegeText, EarnText;

  // Stores the kind, plays the popup sound and shows the page.
  static void openNotEnoughTicket(UNLOCK_TYPE kind);

  void OnEnable() override;
  // Closes the page.
  void backPressed();
  // Leaves the room for the map, which opens a level's start screen.
  void StartPressed();
};
