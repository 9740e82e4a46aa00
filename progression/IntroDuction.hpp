#pragma once
#include "engine/Object.hpp"
#include "engine/ui/Graphic.hpp"

// The page of the first visit of the first room: the love bar so far, a
// welcome and a play button. However it closes, the room counts as
// introduced and its free tickets are given (DecorUIHandler::HidePage).
class IntroDuction : public dw::Component {
 public:
  dw::Ref<dw::Text> giftBarText, messegeText, PlayText;
  dw::Ref<dw::GameObject> startButton;

  // Sends the room-opened event, plays the popup sound and shows the page.
  static void openIntroDuction();

  void OnEnable() override;
  void StartPressed();
};
