#pragma once
#include <utility>
#include <vector>

#include "data/DesignIds.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "kitchen/KitchenPart.hpp"

// How Init shows a stove and its lock mark (the scene's list of lock marks).
struct StoveLook {
  int area = -1;                // the look applies only in this area; -1: in every area
  bool hideWhenLocked = false;  // the stove itself is hidden while locked
  int lockMarkBase = -1;        // lock mark machineId - base shown exactly while locked; -1: none
  int hiddenLockMark = -1;      // a lock mark always hidden; -1: none
};

// What sets one stove class apart from the others.
struct StoveTable {
  // The recipe each recipe type cooks (a standard and a premium look, or the
  // deep fryer's portion sizes).
  std::vector<std::pair<MACHINE_RECEIPE_TYPE, RECEIPE_ID>> recipes;
  MACHINE_IDS megaStove = MACHINE_IDS::NONE;
  bool readsSuperStoveFlag = true;
  KitchenHelps helps;
  TAP_FEEDBACK feedback = TAP_FEEDBACK::PUNCH_PART;
  StoveLook look;
};

// A stove cooks one dish at a time on a timer, holds it ready, and burns it
// when the chef does not come in time. Started by its tray (or pre-assembler);
// the chef's visit with a free hand takes a ready or burned dish.
class Stove : public KitchenPart {
 public:
  // Lock, level and the never-burning decision are fixed here for the level.
  void Init(bool _isLocked, int _upgradeLevel) override;

 protected:
  virtual const StoveTable& Table() const = 0;
  RECEIPE_ID RecipeFor(MACHINE_RECEIPE_TYPE type) const override;
  MACHINE_IDS MegaStoveKind() const override { return Table().megaStove; }
  bool ReadsSuperStoveFlag() const override { return Table().readsSuperStoveFlag; }
  const KitchenHelps& Helps() const override { return Table().helps; }
  TAP_FEEDBACK TapFeedback() const override { return Table().feedback; }
  // Extras a class shows or hides with the lock (called in the look's area).
  virtual void ShowLockLook(bool) {}

 private:
  void ApplyLook();
};

// Area 0: the potato-chip fryers, fed by the potato tray.
class ChipFryerScript : public Stove {
 public:
  dw::Ref<dw::ParticleSystem> ReadyDishEffect;
  dw::Ref<dw::SpriteRenderer> FryerSprite;

  void Init(bool _isLocked, int _upgradeLevel) override;
  static const StoveTable& Rules();

 protected:
  const StoveTable& Table() const override { return Rules(); }
  void PlayReadyEffect() override;
  void StopReadyEffect() override;
};

// Area 1: the pizza ovens, fed by the pizza base trays.
class OvenScript : public Stove {
 public:
  dw::Ref<dw::GameObject> OvenFire;
  static const StoveTable& Rules();

 protected:
  const StoveTable& Table() const override { return Rules(); }
  void ShowLockLook(bool locked) override;
};

// Area 2: the grills, fed by the fish and lobster trays.
class GrillScript : public Stove {
 public:
  static const StoveTable& Rules();

 protected:
  const StoveTable& Table() const override { return Rules(); }
};

// Area 3: the deep-fryer slots, fed by the samosa and wada pre-assemblers
// with the portion size they assembled.
class R3_DeepFryerScript : public Stove {
 public:
  dw::Ref<dw::Animator> DishReadyAnimator1;
  dw::Ref<dw::Animator> DishReadyAnimator2;
  static const StoveTable& Rules();

 protected:
  const StoveTable& Table() const override { return Rules(); }
  void PlayReadyEffect() override;
};

// Area 4: the fish and the noodle fryers; one class tells the kind by machineType.
class C5_FryerScript : public Stove {
 public:
  static const StoveTable& FishRules();
  static const StoveTable& NoodleRules();
  void setAnimator() override;

 protected:
  const StoveTable& Table() const override;
};

// Area 5: the burger, hot-dog and fried-chicken stoves. The chef starts an
// idle unit himself, takes a ready dish off the heat on one visit and into a
// hand on the next.
struct SelfStartingStoveFood {
  INGREDIENTS_IDS food = INGREDIENTS_IDS::None;  // whose upgrade level picks the look
  MACHINE_RECEIPE_TYPE standard = MACHINE_RECEIPE_TYPE::NONE;  // the premium look is the next value
  const char* levelParameter = "";  // the animation parameter of that level
};

class C6_SelfStartingStove : public Stove {
 public:
  int foodUpgradeLevel = 0;  // read in Init

  void Init(bool _isLocked, int _upgradeLevel) override;
  void StartWorking(Chef& chef) override;
  void setAnimator() override;
  // Off the heat: no countdown runs, the quality stays where burning left it.
  void ResetMachineToPick();

 protected:
  virtual const SelfStartingStoveFood& Food() const = 0;
};

class C6_BurgerMachineScript : public C6_SelfStartingStove {
 public:
  static const StoveTable& Rules();
  int BurgerUpgradeLevel() const { return foodUpgradeLevel; }

 protected:
  const StoveTable& Table() const override { return Rules(); }
  const SelfStartingStoveFood& Food() const override;
};

class C6_HotDogMachineScript : public C6_SelfStartingStove {
 public:
  static const StoveTable& Rules();
  int HotdogUpgradeLevel() const { return foodUpgradeLevel; }

 protected:
  const StoveTable& Table() const override { return Rules(); }
  const SelfStartingStoveFood& Food() const override;
};

class C6_FriedChickenMachineScript : public C6_SelfStartingStove {
 public:
  static const StoveTable& Rules();
  int FriedChickenUpgradeLevel() const { return foodUpgradeLevel; }

 protected:
  const StoveTable& Table() const override { return Rules(); }
  const SelfStartingStoveFood& Food() const override;
};

// Area 6: the taco stoves, fed by the taco shell tray; a ready taco goes
// into the taco packer's storage, never into a hand.
class C7_TackoMakerScript : public Stove {
 public:
  static const StoveTable& Rules();
  void StartWorking(Chef& chef) override;

 protected:
  const StoveTable& Table() const override { return Rules(); }
};

// Area 6: the churros stoves, fed by the churros dough tray.
class C7_ChurosMakerScript : public Stove {
 public:
  static const StoveTable& Rules();

 protected:
  const StoveTable& Table() const override { return Rules(); }
};

// Area 7: the duck fryers, started by the chef with a free hand.
class C8_ChickenFryerScript : public Stove {
 public:
  static const StoveTable& Rules();
  void StartWorking(Chef& chef) override;

 protected:
  const StoveTable& Table() const override { return Rules(); }
};
