#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/ui/Controls.hpp"

// Hands the press of the button on its object to an operation of the map's
// controller, by name, with an optional argument. Panels are templates of
// their own, so their buttons cannot name the controller's object.
//   {"type": "GameManagerButton", "fields": {"method": "OnMapPlayPressed", "arg": 2}}
class GameManagerButton : public dw::Component {
 public:
  // Configured fields.
  std::string method;
  dw::UiArg arg;

  void Awake() override;
  // Calls the operation on the map's controller; false when there is none to call.
  bool Press();
};
