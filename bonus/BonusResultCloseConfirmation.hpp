#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Graphic.hpp"

// Asked when the player closes the result's premium offer: the map, or the premium run after all.
class BonusResultCloseConfirmation : public dw::Component {
 public:
  dw::Ref<dw::GameObject> IAPButton;  // pulses while shown
  dw::Ref<dw::Text> IAPText;          // its price

  void OnEnable() override;
  void Onclose();
  void OnIap();

 private:
  bool pulsing_ = false;
};
