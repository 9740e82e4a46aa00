#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "progression/UpGradeScreenId.hpp"

namespace dw {
class RectTransform;
class Text;
}  // namespace dw

// The progress label of a kind button of the upgrades screen: how much of
// the current area's machine (or food) upgrading is done, as a bar and a
// percentage rounded up.
class LabelProgressBar : public dw::Component {
 public:
  // Configured fields.
  UpGradeScreenId screenId = UpGradeScreenId::None;
  dw::Ref<dw::RectTransform> currentUpgradeProgressBar;
  dw::Ref<dw::Text> percentageText;
  dw::Ref<dw::GameObject> recommended;
  float maxWidth = 252;

  void Awake() override;
  void Update() override;

  // The bar at maxWidth x current / max and the rounded-up percentage; a
  // maximum of 0 or less draws an empty bar and "0%".
  void setUpgradeWidth(float current, float max);
  void setText(const std::string& text);

  // Upgrade steps done and possible in the current area for a kind.
  struct Steps {
    int current = 0;
    int max = 0;
  };
  static Steps CountSteps(UpGradeScreenId kind);
  static std::string Percentage(float current, float max);
};
