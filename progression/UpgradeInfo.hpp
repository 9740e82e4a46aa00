#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// A stat line of the upgrades screen: the current and the next value, or at
// the top level the one value there is.
class UpgradeInfo : public dw::Component {
 public:
  // Configured fields.
  dw::Ref<dw::GameObject> NonUpgradedObject;  // the current and next values
  dw::Ref<dw::GameObject> UpgradedObject;     // the top value
  dw::Ref<dw::Text> currentText;
  dw::Ref<dw::Text> upgradeText;
  dw::Ref<dw::Text> maxText;

  void setText(const std::string& current, const std::string& next);
  void setMaxText(const std::string& current);
};
