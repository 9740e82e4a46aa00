#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class RectTransform;
class Text;
}  // namespace dw

// Two bars of one value: its current share of a maximum and its share after
// the next step, with a label (the food price line of the upgrades screen
// and the decorative menus).
class UpgradeBar : public dw::Component {
 public:
  // Configured fields.
  dw::Ref<dw::RectTransform> currentUpgradeProgressBar;
  dw::Ref<dw::RectTransform> afterUpgradeProgressBar;
  dw::Ref<dw::Text> upgradeText;
  // The width of a full bar; callers may set their own.
  float maxWidth = 130;

  void Awake() override;

  // maxWidth x current / max; a maximum of 0 or less draws no bar.
  void setCurrentUpgradeWidth(float current, float max);
  void setAfterUpgradeWidth(float current, float max);
  // The label in the current language's font, or in the given one.
  void setText(const std::string& text);
  void setText(const std::string& text, const std::string& font);
  void setMaxWidth(float width) { maxWidth = width; }
  // Both bars full.
  void Reset();

  // The width a bar takes for a value.
  static float Width(float maxWidth, float current, float max);
};
