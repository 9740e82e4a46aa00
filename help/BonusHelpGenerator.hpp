#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "help/BONUS_HELP_ID.hpp"
#include "help/HelpSteps.hpp"

// The bonus level's tutorial driver and input gate: the introduction on the
// first customer of the first run, and the trash help. Each help runs once
// per installation; starting it stores its flag.
class BonusHelpGenerator : public dw::Component {
 public:
  static inline dw::Ref<BonusHelpGenerator> _instance;
  static BonusHelpGenerator* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  bool isShowingHelp = false;
  BONUS_HELP_ID helpId = BONUS_HELP_ID::NONE;
  int stepCount = 0;
  int MaxCount = 0;
  std::vector<BONUS_HELP_STEPS> currentHelpSteps;
  bool CLICK_ENABLE = true;

  void Awake() override;
  void OnDestroy() override;

  bool IsShowingHelp() const { return isShowingHelp; }
  BONUS_HELP_ID HelpId() const { return helpId; }
  int StepCount() const { return stepCount; }
  // Starts a help: with first-time help on and none showing, stores its flag
  // and runs its steps from the step table (none when the table lacks it).
  virtual void CreateHelp(BONUS_HELP_ID id);
  // The next step; after the last the help ends.
  virtual void IncrementStep();
  BONUS_HELP_STEPS GetStep() const;
  BONUS_HELP_POSTION_ID GetStepID() const { return GetStep().Step_Id; }
  // The gate of the recipe buttons, the trash button and the home button: true = ignore the press.
  virtual bool IsInValidPress(BONUS_HELP_POSTION_ID PosId);
};

// The bonus help is showing (false without a driver in the scene).
bool BonusHelpShowing();
