#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The loading panel's tip: one of StringConstant's tips, chosen and shown
// by the panel's animation.
class Loading : public dw::Component {
 public:
  // Configured field.
  dw::Ref<dw::Text> TipMsg;

  void OnEnable() override;

  // Animation events of the panel.
  void SetTipIndex();
  void ShowTip();
  void HideTip();
  void PlaySound();

 private:
  void WriteTip();
};
