#pragma once
#include <vector>

#include "engine/Registry.hpp"
#include "level/Machine.hpp"

// Throws one held dish away per visit, for 2 level coins (none when the
// latest tap came during a help), and marks a level that forbids waste.
class Dustbin : public Machine {
 public:
  // Configured: the floating value template and where it shows, by area.
  dw::Template ValueObject;
  std::vector<dw::Vector3> ValueObjectPosition;
  bool deductValue = true;

  // Stores the lock and level; shown only when unlocked.
  void Init(bool _isLocked, int _upgradeLevel) override;
  // Takes down one visit and throws the dish the rule picks.
  void StartWorking(Chef& chef) override;
  // The dustbin's own tap.
  void OnMouseDown() override;

  void ThrowLeft(Chef& chef);
  void ThrowRight(Chef& chef);
  void DeductCoin(int value);
};
