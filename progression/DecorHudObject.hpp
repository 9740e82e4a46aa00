#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "progression/UNLOCK_PRICE.hpp"

// One currency entry of a room's heads-up display: icon and balance.
class DecorHudObject : public dw::Component {
 public:
  dw::Ref<dw::Image> icon;
  dw::Ref<dw::Text> currencyText;
  UNLOCK_TYPE type = UNLOCK_TYPE::TICKETS;

  // The icon's sprite, the text, and the room's font on the text.
  void setData(const dw::Sprite& sprite, const std::string& text);
};
