#pragma once
#include "engine/Object.hpp"
#include "engine/ui/Graphic.hpp"

// The map popup that says where the decoration rooms open.
class RoomUnlock : public dw::Component {
 public:
  dw::Ref<dw::Text> tittleText, messegeText, OkText;
  dw::Ref<dw::GameObject> startButton;

  void OnEnable() override;
  void OkPressed();
};
