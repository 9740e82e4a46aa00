#pragma once
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "level/Machine.hpp"

class CircularProgressBar;
namespace dw {
class Animator;
}

// The area-0 waffle machine: one or two griddles that bake plain waffles by
// themselves. Whenever a griddle is free a refill routine plays the batter
// tray's tap animation and, at the end of the frame, starts the first free
// griddle. A baked waffle waits (it never burns) until the chef takes it.
class WaffleMachineScript : public Machine {
 public:
  static constexpr int kGriddles = 2;
  static constexpr float kHelpSpeedUp = 3;

  // Configured.
  dw::Ref<dw::GameObject> Grile1, Grile2;
  std::vector<dw::Ref<dw::Animator>> machineAnimator;  // one per griddle
  std::vector<dw::Ref<dw::GameObject>> progressBarObject;
  std::vector<dw::Ref<CircularProgressBar>> progressBar;

  int machineCount = -1;
  int waffleUpgradeLevel = 0;
  std::vector<MACHINE_STATE> teaPotState = std::vector<MACHINE_STATE>(kGriddles, MACHINE_STATE::NONE);
  std::vector<float> grileCurrentCookingTime = std::vector<float>(kGriddles, 0);
  std::vector<float> grileMaxCookingTime = std::vector<float>(kGriddles, 0);

  void Init(bool _isLocked, int _upgradeLevel) override;
  // Starts baking on a griddle; -1 (no griddle) does nothing.
  void StartCooking(int index) override;
  using Machine::StartCooking;
  void StartWorking(Chef& chef) override;
  void OnMouseDown() override;

  // The first free griddle in use, or -1.
  int GetAvailableMachineIndex() const;

  void UpdateMachine(int index);
  void setState(int index);
  void setAnimator(int index);
  bool PerFormPickUpAction(Chef& chef, int index);
  bool PickUp(Chef& chef);
  void SetProgressBarType(int index, int barType, float currentTime, float currentMaxTime);
  void PlayCookingSound();
  void StopCookingSound();

 private:
  dw::Routine StartWaffleCoopking();
  dw::Routine GriddleRoutine(int index);
  CircularProgressBar* Ring(int index) const;
  void ShowRing(int index, bool shown);
};

// The area-0 batter tray beside the waffle machine: a tray in name only. It
// cannot be tapped; it plays its tap animation when the machine starts a waffle.
class WaffleIngrdientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  // Configured.
  dw::Ref<dw::Animator> ClickedAnimator;
  dw::Vector3 vec{1, 1, 1};  // the tray's scale when it was made

  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
  void Awake() override;
  void Init(bool _isLocked, int _upgradeLevel) override;
  void StartWorking(Chef& chef) override;
  void ClickBatter();
};
