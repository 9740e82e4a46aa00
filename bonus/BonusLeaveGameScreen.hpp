#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Graphic.hpp"

// The leave pop-up of a bonus run: leaving pays nothing and the run is lost.
class BonusLeaveGameScreen : public dw::Component {
 public:
  dw::Ref<dw::Text> Tittle, Message, Cancel, Ok;

  void OnEnable() override;
  void LeaveLevelYesPressed();
  void LeaveLevelNoPressed();
};
