#pragma once
#include "engine/Object.hpp"
#include "progression/UNLOCK_PRICE.hpp"

// The room page shown when tickets run short.
class NotEnoughTicket : public dw::Component {
 public:
  static inline UNLOCK_TYPE type = UNLOCK_TYPE::TICKETS;
  static void ResetStatics() { type = UNLOCK_TYPE::TICKETS; }

  // Stores the kind, plays the popup sound and shows the page.
  static void openNotEnoughTicket(UNLOCK_TYPE kind);
};
