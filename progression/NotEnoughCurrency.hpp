#pragma once
#include "engine/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "progression/UNLOCK_PRICE.hpp"

// The room page that says which currency is short.
class NotEnoughCurrency : public dw::Component {
 public:
  static inline UNLOCK_TYPE type = UNLOCK_TYPE::FREE;
  static void ResetStatics() { type = UNLOCK_TYPE::FREE; }

  dw::Ref<dw::Text> messegeText;

  // Stores the kind, plays the popup sound and shows the page.
  static void openNotEnoughCurrency(UNLOCK_TYPE kind);
  // The message with the currency's name in place of every "XX".
  static std::string Message(UNLOCK_TYPE kind);

  void OnEnable() override;
  void backPressed();
};
