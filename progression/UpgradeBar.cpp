/*
 * Sizes two progress bars and writes their label. Both bars go through Width with the same
 * maxWidth, so their lengths can be compared directly.
 */
#include "progression/UpgradeBar.hpp"

#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {
void SetWidth(const dw::Ref<dw::RectTransform>& bar, float width) {
  if (bar) bar->SetSizeWithCurrentAnchors(dw::RectTransform::Axis::Horizontal, width);
}
}  // namespace

// This replaces a maxWidth set earlier, so a different full width has to be set after Awake.
void UpgradeBar::Awake() { maxWidth = 130; }

float UpgradeBar::Width(float maxWidth, float current, float max) {
  // Written as a negation so that a NaN maximum also gives 0. Otherwise, 2 of 5 at a full width of
  // 130 gives 52; the result is not clamped, so callers keep current within max.
  if (!(max > 0)) return 0;
  return maxWidth * current / max;
}

void UpgradeBar::setCurrentUpgradeWidth(float current, float max) {
  SetWidth(currentUpgradeProgressBar, Width(maxWidth, current, max));
}

void UpgradeBar::setAfterUpgradeWidth(float current, float max) {
  SetWidth(afterUpgradeProgressBar, Width(maxWidth, current, max));
}

void UpgradeBar::setText(const std::string& text) { setText(text, StringConstant::getFont()); }

void UpgradeBar::setText(const std::string& text, const std::string& font) {
  if (!upgradeText) return;
  upgradeText->text(text);
  upgradeText->font(dw::Font(font));
}

void UpgradeBar::Reset() {
  SetWidth(currentUpgradeProgressBar, maxWidth);
  SetWidth(afterUpgradeProgressBar, maxWidth);
}

DISHWOLD_COMPONENT(UpgradeBar)
    .field("currentUpgradeProgressBar", &UpgradeBar::currentUpgradeProgressBar)
    .field("afterUpgradeProgressBar", &UpgradeBar::afterUpgradeProgressBar)
    .field("upgradeText", &UpgradeBar::upgradeText)
    .field("maxWidth", &UpgradeBar::maxWidth);
