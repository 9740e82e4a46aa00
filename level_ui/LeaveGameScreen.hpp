#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Graphic.hpp"

// The question whether to leave the level for the map.
class LeaveGameScreen : public dw::Component {
 public:
  // Configured.
  dw::Ref<dw::Text> Tittle;
  dw::Ref<dw::Text> Message;
  dw::Ref<dw::Text> Cancel;
  dw::Ref<dw::Text> Ok;

  // The texts are written in the current language each time it is shown.
  void OnEnable() override;
};
