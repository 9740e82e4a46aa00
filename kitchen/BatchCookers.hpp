#pragma once
#include <array>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"
#include "kitchen/KitchenPart.hpp"

// One batch cooker: its kind, the dish it cooks, where its slot count comes
// from, the food level shown on its slots, its animation parameter names and
// the tutorial helps that change its clocks.
struct BatchCookerTable {
  MACHINE_IDS kind;
  RECEIPE_ID recipe;
  bool slotsFromStoveRow;             // the stove row's StoveQuantity, else the row's Quantity
  INGREDIENTS_IDS shownIngredient;    // the food whose level the slots show; None for none
  const char* machineLevelParameter;  // beside "MachineState" on the machine; nullptr for none
  const char* slotSecondParameter;    // beside "MachineState" on each slot
  KitchenHelps helps;
};

// A cooker of one to three portions on one shared timer, worked through two
// tap areas: the machine part starts a batch in every empty slot, the dish
// part hands one finished portion to the chef. The grill and the sushi
// maker differ only in their table; the oven also burns the waiting batch.
class BatchCooker : public KitchenPart {
 public:
  explicit BatchCooker(const BatchCookerTable& table) : table_(table) {}

  // Configured (besides the timer, its object and the machine's animation):
  // the slot displays and the slots' animations by slot index.
  dw::Ref<dw::GameObject> Bowl1, Bowl2, Bowl3;
  std::vector<dw::Ref<dw::Animator>> slotAnimators;

  int machineCount = -1;  // slots in use, 1 to 3; -1 until Init finds some
  std::array<MACHINE_STATE, 3> teaPotState{MACHINE_STATE::NONE, MACHINE_STATE::NONE, MACHINE_STATE::NONE};
  int sushiUpgradeLevel = 0;  // the food level shown on the slots

  const BatchCookerTable& table() const { return table_; }

  void Init(bool _isLocked, int _upgradeLevel) override;
  // Every tap of these parts carries a click id: a plain visit only takes its marker down.
  void StartWorking(Chef& chef) override { Machine::StartWorking(chef); }
  void StartWorkingWithClickID(Chef& chef, CLICKED_IDS clickId) override;
  void OnMousePressed(CLICKED_IDS clickId) override;
  void Update() override;

  // Idle with at least one empty slot in use.
  bool IsMachineIdle() const;
  void startCookingDish();
  // Grill and sushi maker: the cooked batch moves into its slots.
  virtual void SetDishReady();
  // A portion into the chef's free hand; false with both hands full.
  bool PickUp(Chef& chef, int quality);
  // The machine's parameters.
  void setAnimator() override { SetMachineAnim(); }
  // One slot's parameters.
  virtual void setAnimator(int index);
  void SetStateToIdol();
  void SetStateToCooking();
  void SetMachineAnim();

 protected:
  const KitchenHelps& Helps() const override { return table_.helps; }
  TAP_FEEDBACK TapFeedback() const override { return TAP_FEEDBACK::NONE; }
  // A machine-part visit of the chef.
  virtual void MachinePartVisited();
  // The first frame that finds the cooking time used up.
  virtual void CookingDone();
  // Whether a slot holds a portion the dish part hands over, and at which quality.
  virtual bool HoldsPortion(MACHINE_STATE slot) const { return slot == MACHINE_STATE::READY; }
  virtual int PortionQuality(MACHINE_STATE) const { return 100; }
  // The batch leaves the machine: its slots become `portions`.
  void MoveBatchToSlots(MACHINE_STATE portions);
  void CookingStep();

 private:
  const BatchCookerTable& table_;
};

class C5_GrileMakerScript : public BatchCooker {
 public:
  static const BatchCookerTable Table;
  static inline dw::Ref<C5_GrileMakerScript> Instance;
  static void ResetStatics() { Instance.reset(); }
  C5_GrileMakerScript() : BatchCooker(Table) {}
  void Awake() override { Instance = this; }
};

class C5_SushiMaker : public BatchCooker {
 public:
  static const BatchCookerTable Table;
  static inline dw::Ref<C5_SushiMaker> Instance;
  static void ResetStatics() { Instance.reset(); }
  C5_SushiMaker() : BatchCooker(Table) {}
  void Awake() override { Instance = this; }
};

// The ratatouille oven: the cooked batch waits inside and burns unless the
// machine part is tapped to take it out.
class C8_OvenMachine : public BatchCooker {
 public:
  static const BatchCookerTable Table;
  static inline dw::Ref<C8_OvenMachine> Instance;
  static void ResetStatics() { Instance.reset(); }
  C8_OvenMachine() : BatchCooker(Table) {}
  void Awake() override { Instance = this; }

  void Init(bool _isLocked, int _upgradeLevel) override;
  void Update() override;
  // Take the batch out: in time (portions of quality 100) or burned (0).
  void SetDishReady() override;
  void SetDishBurned();
  void setAnimator(int index) override;
  void setAnimator(int index, int quality);
  using BatchCooker::setAnimator;

 protected:
  void MachinePartVisited() override;
  void CookingDone() override;
  bool HoldsPortion(MACHINE_STATE slot) const override {
    return slot == MACHINE_STATE::READY || slot == MACHINE_STATE::BURNED;
  }
  int PortionQuality(MACHINE_STATE slot) const override { return slot == MACHINE_STATE::BURNED ? 0 : 100; }
  // The oven never looks at a bought mega stove.
  MACHINE_IDS MegaStoveKind() const override { return MACHINE_IDS::NONE; }

 private:
  void BurningStep();
  void TakeOut(MACHINE_STATE portions);
};
