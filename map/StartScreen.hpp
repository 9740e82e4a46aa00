#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The content of the level start popup: which level and sub-level starts,
// its objective and its energy cost. The start button is the controller's
// (GameManager.Button_TargetPanel_Start).
class StartScreen : public dw::Component {
 public:
  static inline dw::Ref<StartScreen> Instance;
  static void ResetStatics() { Instance.reset(); }

  // Configured fields.
  dw::Ref<dw::Text> levelText, targetText, StartText, SupplyValueText, TargetTagText;

  void Awake() override;
  // Shown: the first sub-level of the level without a star is chosen.
  void OnEnable() override;
  // Selects sub-level s and shows its objective; nothing for a won
  // sub-level, nor for a locked one other than A.
  void setInfo(int s);
};
