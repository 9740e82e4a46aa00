#pragma once
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/StateMachineBehaviour.hpp"
#include "help/HELP_ID.hpp"
#include "kitchen/KitchenPart.hpp"

// What sets one pot machine apart from the other.
struct PotMachineKind {
  RECEIPE_ID drink = RECEIPE_ID::NONE;
  int pots = 2;                                        // entries of the per-pot arrays
  INGREDIENTS_IDS ingredient = INGREDIENTS_IDS::None;  // its upgrade level is shown by the pots
  HELP_ID speedHelp = HELP_ID::NONE;                   // the help during which pots fill 4 times as fast
  bool rings = false;                                  // a progress ring per pot
  const char* machineLevelParameter = "";
  const char* ingredientLevelParameter = "";
};

// A drink machine whose pots fill by themselves from the level start: every
// pot fills for a fixed time, waits full until the chef takes its drink and
// starts filling again the moment it is emptied. Each filling pot is stepped
// at the end of every frame by its own routine. Drinks never burn and are
// handed over at quality 100, one per visit.
class PotMachine : public Machine {
 public:
  static constexpr float kHelpSpeedUp = 4;

  // Configured (per pot).
  std::vector<dw::Ref<dw::GameObject>> progressBarObject;  // the rings (coconut machine only)
  std::vector<dw::Ref<CircularProgressBar>> progressBar;
  std::vector<dw::Ref<dw::GameObject>> MachineObjectList;  // bounce on a tap
  std::vector<dw::Ref<dw::GameObject>> cupObjectList;      // bounce when their pot is full
  dw::Ref<dw::GameObject> Ketali1, Ketali2, Ketali3;
  std::vector<dw::Ref<dw::Animator>> potAnimatorList;  // one per pot

  std::vector<bool> IsEmpty;  // false while a full drink waits in the pot
  int machineCount = -1;
  int ingredientUpgradeLevel = 0;  // the drink's ingredient, shown by the pot animation
  std::vector<float> coconutCurrentCookingTime, coconutMaxCookingTime;
  std::vector<MACHINE_STATE> teaPotState;

  const PotMachineKind& kind() const { return kind_; }

  void Init(bool _isLocked, int _upgradeLevel) override;
  void StartWorking(Chef& chef) override;
  void OnMouseDown() override;

  void UpdateMachine(int index);
  void setState(int index);
  void InitRecipe(int index);
  void setAnimator(int index);
  bool PickUp(Chef& chef);
  void PlayCookingSound();
  void StopCookingSound();

 protected:
  explicit PotMachine(const PotMachineKind& kind);
  // Shows the pots of a Quantity and gives the pot count (-1 for none).
  virtual int ShowPots(int quantity) = 0;
  // Whether the tap bounces the pot object at index.
  virtual bool BouncesOnTap(int index, const dw::GameObject& object) const = 0;
  CircularProgressBar* Ring(int index) const;
  dw::GameObject* RingObject(int index) const;

 private:
  dw::Routine PotRoutine(int index);
  const PotMachineKind& kind_;
};

class CoconutMachine : public PotMachine {
 public:
  CoconutMachine();
  int CoconutUpgradeLevel() const { return ingredientUpgradeLevel; }

  void Init(bool _isLocked, int _upgradeLevel) override;

 protected:
  int ShowPots(int quantity) override;
  bool BouncesOnTap(int index, const dw::GameObject& object) const override;
};

class ChocoJuicerMachine : public PotMachine {
 public:
  ChocoJuicerMachine();
  int JuiceUpgradeLevel() const { return ingredientUpgradeLevel; }
  // Configured: the rest scales of the three pot objects.
  dw::Vector3 machine1Vector{0.9f, 0.9f, 0.9f};
  dw::Vector3 machine2Vector{0.8f, 0.8f, 0.8f};
  dw::Vector3 machine3Vector{1, 1, 1};

 protected:
  int ShowPots(int quantity) override;
  bool BouncesOnTap(int index, const dw::GameObject& object) const override;
};

// A cup of the area-3 juicer.
enum class TEAPOT_STATE : int {
  NONE = -1,
  IDLE = 0,
  START_FEELING = 1,
  FEELING = 2,
  STOP_FEELING = 3,
  READY = 4
};

// The area-3 juicer: one jug fills up to three cups one after another. The
// cups' animation tells it when pouring starts (its start clip is left) and
// when the stop clip is over, through R3_JuicerBehaviour and
// R3_JuicerDownBehaviour; the pouring time runs only in between. The one
// pouring time is the part's cooking time; the pouring sound is its cooking sound.
class R3_JuicerMachine : public KitchenPart {
 public:
  static constexpr float kHelpSpeedUp = 4;
  static constexpr int kCups = 3;

  // The first juicer made; the animation callbacks reach it here.
  static inline dw::Ref<R3_JuicerMachine> Instance;
  static void ResetStatics() { Instance.reset(); }

  // Configured (per cup).
  std::vector<dw::Ref<dw::GameObject>> cupObjectList;  // bounce on a tap and when filled
  std::vector<dw::Ref<dw::GameObject>> fullCupList;    // shown while a drink waits
  dw::Ref<dw::GameObject> Ketali1, Ketali2, Ketali3;
  std::vector<dw::Ref<dw::GameObject>> TeaPot;  // the jug at each cup; entry 0 is also the jug at rest
  std::vector<dw::Ref<dw::Animator>> ketaliAnimator;

  std::vector<bool> IsEmpty = std::vector<bool>(kCups, true);  // false from the pour's end until taken
  int machineCount = -1;
  int R3_JuiceUpgradeLevel = 0;
  std::vector<TEAPOT_STATE> teaPotState = std::vector<TEAPOT_STATE>(kCups, TEAPOT_STATE::NONE);
  int MachineWorkingId = -1;  // the cup being worked on, or worked on last

  R3_JuicerMachine();
  void Awake() override;
  void Init(bool _isLocked, int _upgradeLevel) override;
  // Takes up to two drinks: one whose stop clip still plays, then a full cup.
  void StartWorking(Chef& chef) override;
  void OnMouseDown() override;
  // The cups step at the end of the frame, in their routines.
  void Update() override {}

  // What the animation callbacks report of the working cup: FEELING (pouring
  // starts) or READY (the stop clip is over); other states change nothing.
  void WorkingState(TEAPOT_STATE state);

  // The jug is pouring, or about to, or finishing.
  bool IsBusy() const;
  void UpdateMachine(int index);
  void setState(int index);
  void setAnimator(int index);
  bool PickUp(Chef& chef);

 protected:
  const KitchenHelps& Helps() const override { return helps_; }
  SoundId CookingSound() const override { return SoundId::TEA_FEELING_SOUND; }

 private:
  dw::Routine CupRoutine(int index);
  dw::Routine StartNextCup();
  void ShowFullCup(int index, bool shown);
  dw::GameObject* Jug(int index) const;
  KitchenHelps helps_;
};

// On the juicer's start-pouring state: leaving it starts the pouring time.
class R3_JuicerBehaviour : public dw::StateMachineBehaviour {
 public:
  void OnStateExit(dw::Animator& animator, const dw::AnimatorStateInfo& state) override;
};

// On the juicer's stop-pouring state: leaving it makes the cup full (or empty).
class R3_JuicerDownBehaviour : public dw::StateMachineBehaviour {
 public:
  void OnStateExit(dw::Animator& animator, const dw::AnimatorStateInfo& state) override;
};
