#pragma once
#include "engine/Object.hpp"
#include "engine/ui/Graphic.hpp"

// The page of a finished room: the full love bar and the home button that
// takes the room reward and the way back to the map.
class RoomComplete : public dw::Component {
 public:
  dw::Ref<dw::Text> giftBarText, messegeText1, messegeText2, HomeText;
  dw::Ref<dw::GameObject> startButton;

  // Nothing once the room's reward was given; otherwise the win and popup
  // sounds and the page.
  static void openRoomComplete();
  // "Stay tuned!" in rooms 0 and 1, "Other rooms are coming soon..." from room 2 on.
  static std::string SecondMessage(int roomId);

  void OnEnable() override;
  void StartPressed();
};
