#pragma once
#include <vector>

#include "data/DesignIds.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "help/HELP_ID.hpp"
#include "level/ALL_MACHINE_IDS.hpp"
#include "level/Machine.hpp"

// One step of a level tutorial.
struct HELP_STEPS {
  HELP_POSTION_ID Step_Id = HELP_POSTION_ID::HELP_POS_NONE;
};

// The tutorials of a level, and the gate every tappable element of the level
// asks before acting (a true answer of an IsInValid... test ignores the tap).
// The one driver of the gameplay scene is kept in _instance as it wakes.
// This driver holds no step tables yet: a tutorial asked for has no steps, so
// none runs and no tap is refused for one.
class HelpGenerator : public dw::Component {
 public:
  static inline dw::Ref<HelpGenerator> _instance;
  static HelpGenerator* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  int helpId = -1;  // the running tutorial's HELP_ID, -1 when none
  std::vector<HELP_STEPS> helpSteps;  // the running tutorial's steps not yet done
  int stepCount = 0;                  // steps done

  void Awake() override;

  // A tutorial runs.
  virtual bool IsShowingHelp();
  // The current step; a step pointing at nothing when no step is left.
  virtual HELP_STEPS GetStep();
  // Completes the current step while a help shows; after the last one the help ends.
  virtual void IncrementStep();
  // Starts a tutorial with its steps unless one runs; one without steps is over at once.
  virtual void CreateHelp(HELP_ID id);
  // Whether a tap on a customer must be ignored.
  virtual bool IsInValidCustomerPress();
  // Whether a tap on the recipe-book button must be ignored; the recipe-book
  // step lets it through and is done by it.
  virtual bool IsInRecipeBookPress();
  // Whether a tap on a kitchen part (its kind and unit) must be ignored.
  virtual bool IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId);
  // The same for a tapped sub-part of it.
  virtual bool IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId, CLICKED_IDS clickId);

 protected:
  // The steps of a tutorial; none are known here.
  virtual std::vector<HELP_STEPS> StepsOf(HELP_ID id);
};
