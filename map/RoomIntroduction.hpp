#pragma once
#include "engine/Object.hpp"
#include "engine/ui/Graphic.hpp"

// The map popup that introduces the decoration rooms; its start button
// hands over to the map's room help.
class RoomIntroduction : public dw::Component {
 public:
  dw::Ref<dw::Text> tittleText, messegeText, StartText;
  dw::Ref<dw::GameObject> startButton;

  void OnEnable() override;
  void StartPressed();
};
