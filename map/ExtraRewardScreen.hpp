#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// After the daily bonus: a video for an extra reward, or the single reward.
class ExtraRewardScreen : public dw::Component {
 public:
  // Configured fields.
  dw::Ref<dw::Text> Tittle, Message, WatchText;

  void OnEnable() override;
  // The decline button: the congratulation with the single reward.
  void OpenCongratulationPanel();
};
