#pragma once
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/Animator.hpp"
#include "kitchen/KitchenPart.hpp"
#include "level/HandObject.hpp"

class Chef;

// What tells the two self-running pots apart.
struct SelfRunningPotKind {
  RECEIPE_ID timedBy = RECEIPE_ID::NONE;  // the recipe whose cooking time a portion takes
  INGREDIENTS_IDS food = INGREDIENTS_IDS::None;
  KitchenHelps helps;  // the helps that speed it up, and by how much
  const char* machineLevelParameter = "";
  const char* foodLevelParameter = "";
  // The cooking sound is only asked for while the instant-cook power-up is off.
  bool silentUnderInstantCook = false;
};

// A pot that cooks one portion after another by itself (from its set-up on,
// and again after each hand-over), never burns, and keeps a ready portion
// until the chef takes it. Its countdown runs at the end of each frame, in
// a routine started with the cooking.
class SelfRunningPot : public KitchenPart {
 public:
  void Init(bool _isLocked, int _upgradeLevel) override;
  // Lost while the pot is not at scale one (its previous punch still runs).
  void OnMouseDown() override;
  // The countdown runs in the routine, not here.
  void Update() override {}

  // One step of the pot, by its state.
  void UpdateMachine();
  dw::Routine setState();
  // Back to IDLE, and the next portion starts at the next end of frame.
  void ResetMachine() override;
  void setAnimator() override;

  const SelfRunningPotKind& Kind() const { return kind_; }
  // The food's upgrade level read at set-up.
  int FoodUpgradeLevel() const { return foodUpgradeLevel_; }

 protected:
  explicit SelfRunningPot(SelfRunningPotKind kind);
  SoundId CookingSound() const override { return SoundId::OVEN_COOKING_SOUND; }
  const KitchenHelps& Helps() const override { return kind_.helps; }
  // Whether a tap that passed the screen, lock and scale tests is still refused.
  virtual bool RefusesTap() { return false; }

 private:
  void StartPortion();
  void CookStep();
  void AskForCookingSound();

  SelfRunningPotKind kind_;
  int foodUpgradeLevel_ = 0;
};

// The ham cooker of area 2: lays its ham onto a bread the chef holds.
class HamMaker : public SelfRunningPot {
 public:
  HamMaker();
  void StartWorking(Chef& chef) override;
  void addToLeft(Chef& chef);
  void addToRight(Chef& chef);
  // Only a bread takes ham.
  bool IsValidReceipe(RECEIPE_ID recId) const { return recId == RECEIPE_ID::Bread; }
  int BreadHamUpgradeLevel() const { return FoodUpgradeLevel(); }

 private:
  bool Qualifies(const HandObject& hand) const;
};

// The bhaji cooker of area 3: hands its bhaji into a free hand; its time is
// that of the pav bhaji, which the pav tray then makes of it.
class R3_PavBhajiScript : public SelfRunningPot {
 public:
  // Configured: the two dish-ready animations.
  std::vector<dw::Ref<dw::Animator>> dishReadyAnimators;

  R3_PavBhajiScript();
  void StartWorking(Chef& chef) override;
  // The bhaji into the left hand, else the right; false when both are full.
  bool CheckHandConditions(Chef& chef);
  int R3_BhajiUpgradeLevel() const { return FoodUpgradeLevel(); }

 protected:
  bool RefusesTap() override;
  void PlayReadyEffect() override;
};

// One of up to three clam-soup bowls of area 2: cooks a soup when the chef
// comes to it empty, and hands the soup over when the chef comes back.
class ClampSoupBowl : public KitchenPart {
 public:
  int ClampSoupUpgradeLevel = 0;

  // Hidden while locked.
  void Init(bool _isLocked, int _upgradeLevel) override;
  void StartWorking(Chef& chef) override;
  void setAnimator() override;

 protected:
  const KitchenHelps& Helps() const override;

 private:
  void StartSoup();
};
