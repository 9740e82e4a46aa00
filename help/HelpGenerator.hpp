#pragma once
#include <vector>

#include "data/DesignIds.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "level/ALL_MACHINE_IDS.hpp"
#include "level/Machine.hpp"

// The tutorials of a level that the level code names.
enum class HELP_ID : int {
  NONE = -1,
  HELP_COCONUT_WATER_ID = 0,
  HELP_POTATO_CHIPS_ID = 1,
  HELP_POTATO_CHIPS_RED_SAUCE_ID = 2,
  HELP_WAFFLE_WITH_HONEY_ID = 5,
  HELP_STORAGE_ID = 7,
  HELP_DUSTBIN_ID = 8,
  HELP_TIMER_ID = 9,
  HELP_HEART_ID = 10,
  HELP_LOLIPOP_ID = 11,
  HELP_Hot_chocolate_ID = 13,
  HELP_Veg_pizza_ID = 14,
};

// What a tutorial step waits for, as far as the level code asks.
enum class HELP_POSTION_ID : int { HELP_POS_NONE = 0, HELP_POS_CUSTOMER_CLICK = 8 };

// One step of a tutorial.
struct HELP_STEPS {
  HELP_POSTION_ID Step_Id = HELP_POSTION_ID::HELP_POS_NONE;
};

// The tutorials of a level, and the gate every tappable element of the level
// asks before acting (a true answer of an IsInValid... test ignores the tap).
// The one driver of the gameplay scene is kept in _instance as it wakes.
// A tutorial runs through its steps; this driver holds no step tables, so a
// tutorial asked for has no steps and none runs, and no tap is refused.
class HelpGenerator : public dw::Component {
 public:
  static inline dw::Ref<HelpGenerator> _instance;
  static HelpGenerator* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  int helpId = -1;    // the running tutorial's HELP_ID, -1 when none
  int stepCount = 0;  // steps of it done
  std::vector<HELP_STEPS> steps;  // the running tutorial's remaining steps

  void Awake() override;

  // A tutorial runs.
  virtual bool IsShowingHelp();
  // The current step: the first remaining one (an empty step when none).
  virtual HELP_STEPS GetStep();
  // Drops the current step and counts it; the tutorial ends after its last.
  virtual void IncrementStep();
  // Starts a tutorial with its steps unless one runs; one without steps is over at once.
  virtual void CreateHelp(HELP_ID id);
  // Whether a tap on a customer must be ignored.
  virtual bool IsInValidCustomerPress();
  // Whether a tap on a kitchen part (its kind and unit) must be ignored.
  virtual bool IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId);
  // The same for a tapped sub-part of it.
  virtual bool IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId, CLICKED_IDS clickId);

 protected:
  // The steps of a tutorial; none are known here.
  virtual std::vector<HELP_STEPS> StepsOf(HELP_ID id);
};
