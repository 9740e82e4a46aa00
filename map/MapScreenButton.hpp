#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/ui/Controls.hpp"

// Hands the press of the button on its object to an operation of the map's
// hub, by name, with an optional argument. The hub's buttons are a template
// of their own, so they cannot name the hub's object.
//   {"type": "MapScreenButton", "fields": {"method": "OnSpinPressed"}}
class MapScreenButton : public dw::Component {
 public:
  // Configured fields.
  std::string method;
  dw::UiArg arg;

  void Awake() override;
  // Calls the operation on the hub; false when there is none to call.
  bool Press();
};
