#pragma once
#include <string>
#include <vector>

#include "data/DesignIds.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/HELP_ID.hpp"
#include "help/HelpCycle.hpp"
#include "help/HelpSteps.hpp"
#include "level/ALL_MACHINE_IDS.hpp"
#include "level/Machine.hpp"

// The tutorials of a kitchen level and the gate every tap of the level asks
// first (a true answer of a gate ignores the tap).
//
// A help starts when the level begins (the area's trigger for its level), when
// a customer of the heart or lollipop level arrives, or after another help
// (its follow-up). Its steps come from HelpDeiseigner; each is drawn over the
// level: the dark layer with a lens over the part to press, a hand pointing
// at it, the guide girl with a message, the skip button and the
// touch-to-continue prompt, or one of the three lenses over the timer, the
// recipe book and the lollipop button. A step advances on the press it asks
// for (inside the gate), on the level's events (a customer's arrival, a dish
// getting ready, a delivery), on the prompt, or on its own timer. While the
// chef walks the help stands aside and comes back as it was.
//
// The one driver of the gameplay scene is kept in _instance as it wakes.
class HelpGenerator : public dw::Component, public HelpCycle<HELP_STEPS> {
 public:
  static inline dw::Ref<HelpGenerator> _instance;
  static HelpGenerator* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  // Scene parts (any may be absent).
  dw::Ref<dw::GameObject> TimerLence, RecipeLence, LolliPopLence;
  dw::Ref<dw::GameObject> SkipButton;
  dw::Ref<dw::Animator> RecipeHandAnimator, TimerHandAnimator, LolliPopHandAnimator;
  std::vector<dw::MaterialRef> Materials;  // 0 the dark layer's, 1 the lenses', put on at the lens steps
  dw::Ref<dw::GameObject> BlackAlpha;
  dw::Ref<dw::GameObject> CircularObject;
  dw::Ref<dw::GameObject> HandObject;
  dw::Ref<dw::Animator> HandAnimator;
  dw::Ref<dw::GameObject> GirlObject;
  dw::Ref<dw::GameObject> TochToContinueObject;
  dw::Ref<dw::Text> Message;
  dw::Ref<dw::Text> RecipeHelpMsg, TimerHelpMsg, LolliPopHelpMsg;
  dw::Ref<dw::Animator> GirlAnimator;
  dw::Ref<dw::Text> SkipMsg;
  dw::Ref<dw::Text> TTCMsg;
  // The help's own screen layer; switched off at the lens steps so the
  // heads-up control under the lens takes the press.
  dw::Ref<dw::GraphicRaycaster> HelpRaycaster;
  // The heads-up controls the three lenses stand over (object paths).
  std::string TimerLenceTarget, RecipeLenceTarget, LolliPopLenceTarget;

  bool IsDustBinHelpOver = true;  // false exactly while the dustbin help runs

  void Awake() override;
  void Start() override;
  void Update() override;

  // A help runs; on the first area's third level, sub-level A, also while the
  // dustbin help is not over.
  virtual bool IsShowingHelp();
  void IsShowingHelp(bool value) { isShowingHelp = value; }
  HELP_ID HelpId() const { return static_cast<HELP_ID>(helpId); }
  void HelpId(HELP_ID value) { helpId = static_cast<int>(value); }
  int StepCount() const { return stepCount; }
  void StepCount(int value) { stepCount = value; }

  // Starts the help unless first-time help is off or a help runs; an id the
  // area's table lacks (or gives no steps) shows nothing but is kept as helpId.
  virtual void CreateHelp(HELP_ID id);
  virtual void GenerateStep();
  // Finishes the current step and draws the next one, or ends the help.
  virtual void IncrementStep();
  // A copy of the current step; a step pointing at nothing when none is left.
  virtual HELP_STEPS GetStep();
  HELP_POSTION_ID GetStepID() { return GetStep().Step_Id; }
  void AllowTouchToContinue();
  void TouchToContinue();
  // The skip button: the help ends without its completion actions.
  void SkipTutorial();

  // Once per level, when the objective screen has closed: the level's
  // first-time help, unless a help runs.
  virtual void CheckForReciepeHelp();
  // The triggers of areas 0 to 7.
  void CheckResort1Help();
  void CheckResort2Help();
  void CheckResort3Help();
  void CheckResort4Help();
  void CheckResort5Help();
  void CheckResort6Help();
  void CheckResort7Help();
  void CheckResort8Help();

  // The help that teaches a recipe; NONE for a recipe without one.
  static HELP_ID getHelpIdForRecId(RECEIPE_ID recId);

  // The gates. A press the running step expects is accepted and advances the help.
  virtual bool IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId);
  virtual bool IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId, CLICKED_IDS clickId);
  virtual bool IsInValidCustomerPress();
  virtual bool IsInRecipeBookPress();
  virtual bool IsInValidLolliPopPress();

  // Where a step's target stands now, as a lens rectangle of the help layer
  // and the hand's point beside it; false when the level has no such object.
  bool ResolveTarget(HELP_STEPS& step);

 protected:
  bool HelpsSwitchedOn() override;
  bool HelpRunning() override { return IsShowingHelp(); }
  int FindHelp(int id) override;
  std::vector<HELP_STEPS> StepsAt(int index) override;
  void HelpStarted() override;
  void DrawStep(HELP_STEPS& step) override;
  void HideEverything() override;
  void HelpCompleted() override;
  bool Suspended() override;
  void HideForSuspension() override;
  void ScheduleAdvance(float seconds) override;
  void ShowPrompt() override;

 private:
  void DrawSpecialLens(const dw::Ref<dw::GameObject>& lens, const dw::Ref<dw::Text>& text, const std::string& message,
                       const dw::Ref<dw::Animator>& hand, HAND_ID handId, bool prompt);
  void PlaceLens(const HELP_STEPS& step);
  void PlaceHand(const HELP_STEPS& step);
  void PlaceSpecialLenses();
  void ShowSkip();
  void SetMessage(const dw::Ref<dw::Text>& text, const std::string& value);
  void PromptLater();
  void StartRecipeHelp(int level, RECEIPE_ID recipe, bool analytics = false);
  void ShowSpecialLenses(bool shown);
  void ApplyMaterials();
  bool HeartLock(bool whileItsHelpRuns);
  bool LolliPopLock(bool whileItsHelpRuns);
  bool ShopOpen();
};
