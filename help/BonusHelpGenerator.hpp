#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/BONUS_HELP_ID.hpp"
#include "help/BonusHelpDeiseigner.hpp"
#include "help/HelpCycle.hpp"
#include "help/HelpSteps.hpp"

// The bonus level's tutorial driver and input gate: the introduction on the
// first customer of the first run (the two recipes of the order, then the
// tray and the touch-to-continue prompt), and the trash help the first time
// the tray is filled wrongly. Each help runs once per installation: starting
// it stores its flag, also when the table lacks it.
class BonusHelpGenerator : public SceneHelpDriver<BONUS_HELP_STEPS, BONUS_HELP_ID, BonusHelpDeiseigner> {
 public:
  static inline dw::Ref<BonusHelpGenerator> _instance;
  static BonusHelpGenerator* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  // Scene parts (any may be absent).
  dw::Ref<dw::GameObject> BlackAlpha, Lence, HandObject;
  dw::Ref<dw::Animator> HandAnimator;
  dw::Ref<dw::GameObject> Recipe1Lence, Recipe1HandObject, Recipe2Lence, Recipe2HandObject, Recipe3Lence,
      Recipe3HandObject;
  dw::Ref<dw::Animator> Recipe1HandAnimator, Recipe2HandAnimator, Recipe3HandAnimator;
  dw::Ref<dw::GameObject> DeleteLence, DeleteHandObject;
  dw::Ref<dw::Animator> DeleteHandAnimator;
  dw::Ref<dw::GameObject> GirlObject;
  dw::Ref<dw::Text> Message;
  dw::Ref<dw::Text> TTCMsg;
  dw::Ref<dw::GameObject> TochToContinueObject;
  // The controls the recipe and trash lenses stand over (object paths).
  std::string Recipe1LenceTarget, Recipe2LenceTarget, Recipe3LenceTarget, DeleteLenceTarget;

  void Awake() override;
  void OnDestroy() override;

  using SceneHelpDriver::HelpId;
  using SceneHelpDriver::IsShowingHelp;
  using SceneHelpDriver::StepCount;
  void IsShowingHelp(bool value) { isShowingHelp = value; }
  void HelpId(BONUS_HELP_ID value) { helpId = value; }
  void StepCount(int value) { stepCount = value; }

  BONUS_HELP_POSTION_ID GetStepID() const { return GetStep().Step_Id; }
  void AllowTouchToContinue();
  void TouchToContinue();
  void DeActivateLence();
  void DeActivateHandObject();
  // The gate of the recipe buttons, the trash button and the home button: true = ignore the press.
  virtual bool IsInValidPress(BONUS_HELP_POSTION_ID PosId);

 protected:
  // CreateHelp stores the help's flag here, before its steps are looked up
  // (also when the table then lacks the help).
  void BeforeHelpStarts(int id) override;
  void DrawStep(BONUS_HELP_STEPS& step) override;
  void HideEverything() override;
  void HideForSuspension() override;
  void ShowPrompt() override;

 private:
  void SetText(const dw::Ref<dw::Text>& text, const std::string& value, const std::string& font);
  void ShowGirl(const std::string& message);
};

// The bonus help is showing (false without a driver in the scene).
bool BonusHelpShowing();
