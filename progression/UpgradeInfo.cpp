/*
 * Shows a stat line in one of two forms by switching between two groups of objects. Each call
 * turns one group on and the other off, so the same line can change form in either direction;
 * unset references are skipped.
 */
#include "progression/UpgradeInfo.hpp"

#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"

namespace {
void Write(const dw::Ref<dw::Text>& t, const std::string& value) {
  if (!t) return;
  t->text(value);
  // The font is set with each write, so new text follows the font in use at that moment.
  t->font(dw::Font(StringConstant::getFont()));
}
void SetShown(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void UpgradeInfo::setText(const std::string& current, const std::string& next) {
  SetShown(NonUpgradedObject, true);
  SetShown(UpgradedObject, false);
  Write(currentText, current);
  Write(upgradeText, next);
}

void UpgradeInfo::setMaxText(const std::string& current) {
  SetShown(NonUpgradedObject, false);
  SetShown(UpgradedObject, true);
  Write(maxText, current);
}

DISHWOLD_COMPONENT(UpgradeInfo)
    .field("NonUpgradedObject", &UpgradeInfo::NonUpgradedObject)
    .field("UpgradedObject", &UpgradeInfo::UpgradedObject)
    .field("currentText", &UpgradeInfo::currentText)
    .field("upgradeText", &UpgradeInfo::upgradeText)
    .field("maxText", &UpgradeInfo::maxText);
