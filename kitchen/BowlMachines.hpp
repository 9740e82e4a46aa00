#pragma once
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "kitchen/KitchenPart.hpp"

// How a bowl machine's bowl objects follow its bowl count.
enum class BowlLayout : int {
  Objects = 0,      // Bowl1 to Bowl3 (or Bottle1 to Bottle3), one per position
  ListEntries = 1,  // two positions shown through the bowl display list itself
  DoughnutPair = 2  // a single-bowl object, or a pair of two (the doughnut maker)
};

// What sets one bowl machine apart from the others.
struct BowlMachineKind {
  RECEIPE_ID dish = RECEIPE_ID::NONE;  // timed by the upgrade row and handed over
  int positions = 3;                   // bowl positions (entries of teaPotState)
  BowlLayout layout = BowlLayout::Objects;
  bool startsByItself = false;                         // bowl 0 starts at the first frame end, without a chef
  INGREDIENTS_IDS ingredient = INGREDIENTS_IDS::None;  // its upgrade level is shown; None: no level
  const char* bowlLevelParameter = nullptr;            // on each bowl's controller
  const char* machineLevelParameter = nullptr;         // the machine's upgrade level, on its controller
  const char* machineIngredientParameter = nullptr;  // the ingredient level, also on the machine's controller
  std::vector<HELP_ID> speedHelps;                   // helps during which cooking runs 8 times as fast
  std::vector<HELP_ID> stepHelps;                    // helps whose cooking step a ready bowl completes
};

// A machine that cooks one dish in a row of up to three bowls (or bottles)
// on one countdown shared between them: at most one bowl cooks at a time, a
// finished bowl waits READY until the chef takes it, and an emptied bowl
// cooks again when its turn comes. Each bowl is stepped at the end of every
// frame by its own routine while it cooks. Nothing burns; dishes are handed
// over at quality 100. The ready sound and punch come only from the
// animation event that calls PlayDishReadyAnimation.
// The machine's timer, its animation controller and the cooking sound are
// those of every kitchen part.
class BowlMachine : public KitchenPart {
 public:
  static constexpr float kHelpSpeedUp = 8;

  // Configured.
  std::vector<dw::Ref<dw::GameObject>> bowlObjectList;  // the bowl display list, position 0 first
  // The bowl objects shown by the bowl count (Bottle1 to Bottle3 in the
  // bottle machines; the doughnut maker's Bowl2 is its second pair bowl).
  dw::Ref<dw::GameObject> Bowl1, Bowl2, Bowl3;
  std::vector<dw::Ref<dw::Animator>> bowlAnimatorList;  // one per bowl position

  int machineCount = -1;                   // bowls in use; -1 until Init sets it
  std::vector<MACHINE_STATE> teaPotState;  // one per position, NONE until Init
  int ingredientUpgradeLevel = 0;          // the upgrade level of the kind's ingredient, read in Init
  int PlayIndex = -1;                      // the bowl that became READY last and has not played its effect

  const BowlMachineKind& kind() const { return kind_; }

  void Init(bool _isLocked, int _upgradeLevel) override;
  // Takes one READY bowl, or starts the first bowl.
  void StartWorking(Chef& chef) override;
  // Nothing steps during the frame: the bowls step at its end, in their routines.
  void Update() override {}
  // The machine's parameters.
  void setAnimator() override { SetMachineAnim(); }

  // Called by the art's animation event after a bowl has become READY.
  void PlayDishReadyAnimation();

  // One step of the bowl at index.
  void UpdateMachine(int index);
  // Starts the bowl's routine: it steps the bowl at this frame's end and at
  // every following frame end while the bowl cooks.
  void setState(int machineIndex);
  void startNextMachine();
  int getIndexIdleMachine() const;
  bool IsCookingSauce() const;
  bool IsMachineWorking() const;
  bool PickUp(Chef& chef);
  void SetStateToCooking();
  void SetStateToIdol();
  void setAnimator(int index);
  void SetMachineAnim();

  // The display entry and the controller of a bowl position.
  virtual dw::GameObject* getBowlObject(int index) const;
  virtual dw::Animator* getBowlAnimator(int index) const;

 protected:
  explicit BowlMachine(const BowlMachineKind& kind);
  // Shows the bowls of a Quantity and gives the bowl count (-1 for none).
  virtual int ShowBowls(int quantity);
  // The art's ready effect between the sound and the punch.
  virtual void OnDishReadyEffect(int) {}

  const KitchenHelps& Helps() const override { return helps_; }
  // A tap punches the bowls in use, not the body.
  TAP_FEEDBACK TapFeedback() const override { return TAP_FEEDBACK::PUNCH_SUB_OBJECTS; }
  std::vector<dw::Transform*> PunchedSubObjects() override;

 private:
  dw::Routine BowlRoutine(int index);
  const BowlMachineKind& kind_;
  KitchenHelps helps_;
};

class DoughnutMakerMachine : public BowlMachine {
 public:
  DoughnutMakerMachine();
  // Configured: the single bowl and the first of the pair (Bowl2 is the second).
  dw::Ref<dw::GameObject> Bowl1a, Bowl1b;

  // Position 0 is the single bowl (entry 0) with one bowl, the first of the
  // pair (entry 1) with two; position 1 is entry 2.
  dw::GameObject* getBowlObject(int index) const override;
  dw::Animator* getBowlAnimator(int index) const override;

 protected:
  int ShowBowls(int quantity) override;

 private:
  int EntryOf(int index) const;
};

class SodaFreezerMachine : public BowlMachine {
 public:
  SodaFreezerMachine();
};

class CustardMakerMachine : public BowlMachine {
 public:
  CustardMakerMachine();
  int custardUpgradeLevel() const { return ingredientUpgradeLevel; }
};

class R3_IdliMakerMachine : public BowlMachine {
 public:
  R3_IdliMakerMachine();
  // Configured: two more controllers per bowl position, told "DishReady".
  std::vector<dw::Ref<dw::Animator>> dishReadyAnimatorList1, dishReadyAnimatorList2;

 protected:
  void OnDishReadyEffect(int index) override;
};

class C5_MelonSodaMachine : public BowlMachine {
 public:
  C5_MelonSodaMachine();
};

class C5_CakeOvenMachine : public BowlMachine {
 public:
  C5_CakeOvenMachine();
};

class C5_Refrigerator : public BowlMachine {
 public:
  C5_Refrigerator();
};

class C6_BeerMachine : public BowlMachine {
 public:
  C6_BeerMachine();
};

class C7_JuiceMaker : public BowlMachine {
 public:
  C7_JuiceMaker();
};

class C8_WineMaker : public BowlMachine {
 public:
  C8_WineMaker();
};
