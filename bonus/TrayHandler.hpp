#pragma once
#include <vector>

#include "data/RECEIPE_ID.hpp"
#include "engine/Object.hpp"

// The bonus level's tray: up to three dishes, served as a whole to the
// customer whose order it equals.
class TrayHandler : public dw::Component {
 public:
  std::vector<RECEIPE_ID> RecipeList;  // the dishes on the tray
  bool WaitServing = false;            // a serving from this tray is being handed out

  // One dish equal to RecID leaves the tray.
  virtual void RemoveFromlist(RECEIPE_ID RecID);
  // Empties the tray.
  virtual void DeleteAll();
  void CancelWaitServing() { WaitServing = false; }
};
