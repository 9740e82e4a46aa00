#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "data/DesignIds.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level_ui/IHudLevelSource.hpp"

class PlayAnimationManager;
class ResultScreen;

// The heads-up display of a running level: the target bar and its count-up,
// the combo, the clock or the customers still to come, the rule marks, the
// closing banner, the objective panel with its booster reveal and the
// recipe-book, pause and lollipop buttons. It stores nothing: what it shows
// comes from Constant's level counters, the level's customer manager, the
// level's design row and the wallet. The bonus level uses it too.
class HudMenu : public Singleton<HudMenu> {
 public:
  // --- configured: target bar
  dw::Ref<dw::RectTransform> progressbar;  // the fill; its width shows progress
  dw::Ref<dw::RectTransform> whitebar;     // the bar's frame
  dw::Ref<dw::Text> coinText;
  std::vector<dw::Ref<dw::GameObject>> TargetIconObjects;  // by LEVEL_TARGET_TYPE
  dw::Ref<dw::GameObject> CoinTarget;  // where reward icons fly to
  dw::Ref<dw::ParticleSystem> CoinEffect;
  // --- combo
  dw::Ref<dw::Text> comboText;
  dw::Ref<dw::Image> comboBarImage;  // fill amount: the combo time left
  // --- clock or customers
  dw::Ref<dw::GameObject> TimerObject;
  dw::Ref<dw::Text> TimerText;
  dw::Ref<dw::GameObject> CustomerObject;
  dw::Ref<dw::Text> customerText;
  std::vector<dw::Color> TextColor;  // the clock's colours, the first its normal one
  // --- rule marks
  dw::Ref<dw::GameObject> DontBurn, DontWaste;
  // --- objective panel
  dw::Ref<dw::RectTransform> ObjectivePanel;  // slides in and out
  dw::Ref<dw::GameObject> ObjectivePanelBlackScreen;
  dw::Ref<dw::RectTransform> Presenter;  // the figure beside the panel
  dw::Ref<dw::GameObject> ObjectiveDontBurn, ObjectiveDontWaste;
  dw::Ref<dw::Text> DontBurnText, DontTrowText;
  dw::Ref<dw::Image> TargetGoalIcon;
  std::vector<dw::Sprite> TargetGoalIcons;  // coin, heart, dish
  dw::Ref<dw::Text> TargetGoalText;
  dw::Ref<dw::GameObject> TimerGoalObject;
  dw::Ref<dw::Text> TimerGoalText;
  dw::Ref<dw::GameObject> CustomerGoalObject;
  dw::Ref<dw::Text> customerGoalText;
  // --- booster reveal
  dw::Ref<dw::RectTransform> PowerUpInstantCook, PowerUpDontBurn, PowerUpExtraTip;
  std::vector<dw::Ref<dw::RectTransform>> OnePowerUpTargetPos;    // two points
  std::vector<dw::Ref<dw::RectTransform>> TwoPowerUpTargetPos;    // two points
  std::vector<dw::Ref<dw::RectTransform>> ThreePowerUpTargetPos;  // three points
  // --- buttons
  dw::Ref<dw::GameObject> RecBookObject;
  dw::Ref<dw::GameObject> ReciepeBookButtonPosition;  // the recipe book grows from here
  dw::Ref<dw::GameObject> PausePanel;                 // the pause button group
  dw::Ref<dw::GameObject> PauseListPanel;             // the pause menu (found when not set)
  dw::Ref<dw::GameObject> LolliPopTarget;             // the lollipop button; lollipops fly from it
  dw::Ref<dw::GameObject> GrayLolliPop;
  dw::Ref<dw::Text> LolliPopCountText;
  // --- banner
  dw::Ref<dw::GameObject> ClosedBaner;
  dw::Ref<dw::Text> ClosedText;
  dw::Ref<dw::GameObject> HudBar;  // the strip that carries the bar
  // --- result (the level's result screen when not set)
  dw::Ref<ResultScreen> resultScreen;

  // --- run time
  dw::Rect maxRect;  // the fill's full rectangle, read at reset
  float BarWidth = 0;
  int maxtarget = 0;
  int currentLevelTargetValue = 0;  // the value shown
  int currentCustomerCount = 0;
  int count = 0;  // the clock colour step's place in TextColor
  bool changeColor = false;
  bool IsLolliPopUsed = false;

  void Update() override;

  // Prepares the display for a normal level and zeroes the level counters;
  // runs after the customers are loaded.
  virtual void ResetHud();
  // The same for the bonus level; saveWidth: the first load (a restart keeps
  // the full bar width read then).
  virtual void ResetBonusHud(bool saveWidth);
  // Opens the objective panel and plays it; play starts at its end.
  virtual void ShowObjective();
  // Starts the bonus level without the objective panel.
  virtual void AvoidObjetiveScreen(bool IspremiumLevel);
  // The clock's last seconds: starts its colour steps unless they run.
  virtual void ChangeColor();
  virtual void ShowClosedBaner(bool IsTimeBase);
  // A coin icon reached the counter.
  virtual void playCoinEffct();
  virtual void HideDetails();
  virtual void HideButtons();
  virtual void ShowButtons();
  // Shows the pause menu and presses pause at the end of the frame.
  virtual void InitPausePanel();
  virtual void onLollipopClicked();
  // The display's pause and recipe-book buttons, handed to the pause menu.
  virtual void PauseButtonPressed();
  virtual void RecipeBookPressed();

  // Clock text: whole seconds, the remainder of a minute rounded half to even; "0" below zero.
  static std::string GetTime(float time);
  int getBoosterCount();
  void SetLolliPopUpInfo();
  // The fill's width for a shown value (0 when the target is 0).
  void setCurrentWidth(float value);
  void setReduceWidth(float value);

  // The level this display reads, or nullptr when the scene has none.
  IHudLevelSource* Level();

 private:
  dw::Routine ObjectiveRoutine();
  dw::Routine BoosterReveal();
  dw::Routine PauseRoutine();
  PlayAnimationManager* PauseMenu();
  void ColorStep();
  void WriteTargetText(bool bonus);
  // The lollipop exists from the first area's eighth level on, and in every other area.
  static bool LollipopAllowed();
  static void Show(const dw::Ref<dw::GameObject>& o, bool on);

  dw::Ref<dw::Component> levelSource_;
};
