#pragma once
#include "engine/anim/Animator.hpp"
#include "level/Machine.hpp"

class RecipeHandler;

// The storage shelf: keeps one unburned dish aside and gives it back to a
// free hand (the left one first).
class StorageHandler : public Machine {
 public:
  static constexpr int EMPTY = 0;
  static constexpr int FILLED = 1;

  // Configured.
  dw::Ref<dw::Animator> storageAnimator;  // "StorageState": 0 empty, 1 filled
  dw::Ref<RecipeHandler> recipeHandler;    // the dish on the shelf

  int StorageState = EMPTY;

  // Stores the lock and level, shows the shelf only when unlocked, clears the dish view.
  void Init(bool _isLocked, int _upgradeLevel) override;
  void reset() override;
  // Takes down one visit and gives or takes a dish.
  void StartWorking(Chef& chef) override;
  void OnMouseDown() override;

  void AddToLeftHand(Chef& chef);
  void AddToRightHand(Chef& chef);
  // The shelf is filled at once; the dish leaves the hand at the end of the frame.
  dw::Routine GetFromLeftHand(Chef& chef);
  dw::Routine GetFromRightHand(Chef& chef);
  void setAnimator();

 private:
  dw::Routine Store(dw::Ref<Chef> chef, bool left);
  void Give(Chef& chef, bool left);
};
