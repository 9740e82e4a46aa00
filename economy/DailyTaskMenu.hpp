#pragma once
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "level_ui/IEffectListner.hpp"

namespace dw {
class Text;
}
class HorizontalProgressBar;
struct Task;

// The map's daily-task popup: the three tasks as rows, the reset countdown,
// the gift bar and the balances. While shown it grants the gems of every
// completed task and, with all three done, the special gift; a row's play
// button opens the level to play for the current task.
class DailyTaskMenu : public dw::Component, public IEffectListner {
 public:
  static inline dw::Ref<DailyTaskMenu> Instance;
  static void ResetStatics() { Instance.reset(); }

  // Configured fields.
  dw::Ref<dw::Text> Tittle, ResetInText, ResetInTimerText, SpecialGiftText, SpecialGiftProgressBarText, GemValueText,
      CoinValueText, EnergyValueText;
  dw::Ref<HorizontalProgressBar> SpecialGiftProgressBar;
  // Per row, in task order: the root (child 0 the open panel, child 1 the locked one).
  std::vector<dw::Ref<dw::GameObject>> Rows;
  std::vector<dw::Ref<dw::Text>> TaskObjectiveText, TaskObjectiveBarText, LockedTittleText, LockedMsgText, ProgressiveText;
  std::vector<dw::Ref<HorizontalProgressBar>> TaskObjectiveProgressBar;
  // One child per task kind; the recipe kind's child has one per area, the booster kind's one per booster.
  std::vector<dw::Ref<dw::GameObject>> Icons;
  std::vector<dw::Ref<dw::GameObject>> PlayMarker, DoneMarker, ProgressiveMarker;
  // 0 tints the current task's open panel, 1 a completed one's.
  std::vector<dw::Color> TaskColor;
  dw::Ref<dw::GameObject> DebugButton;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void setTaskText();
  void setActiveTaskText(int index);
  // The objective line of a task, in the current language.
  static std::string ObjectiveText(const Task& t);
  // Builds, credits and announces the special gift.
  virtual void CreateSpecialGift();
  virtual void OnTaskSelection(int taskIndex);
  void OnClosePressed();
  void OnDebugPressed();
  void EffectOver() override;

  // The frame step's grants, also run by the debug button.
  void GrantRewards();

 private:
  // The level a progressive task's replay rule picks; false when no rule finds one.
  bool ReplayFor(const Task& t, int& area, int& level, int& subLevel);
};
