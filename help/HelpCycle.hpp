#pragma once
#include <exception>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Object.hpp"

// The cycle every tutorial driver runs (level, map, bonus level, decoration
// rooms): start a help from its table, draw one step at a time, advance on
// the expected press, event, prompt or timer, end with the driver's
// completion actions, and stand aside while something the player started is
// moving. A driver derives from it with its step record and fills in the
// hooks; its public operations call the Cycle... steps below.
//
// A step's timer is a delayed call that nothing cancels: a step advanced
// early still has its timer pending, which then advances whatever step is
// current when it fires, and every drawing of a step starts a timer of its
// own.
template <class Step, class Id = int>
class HelpCycle {
 public:
  virtual ~HelpCycle() = default;

  bool isShowingHelp = false;
  Id helpId = static_cast<Id>(-1);  // the id last asked for; -1 before any
  int stepCount = 0;  // steps of the running help advanced so far
  int MaxCount = 0;
  std::vector<Step> currentHelpSteps;  // the steps not yet done; the head is current
  bool stepActive = false;             // the current step has been drawn
  // The touch-to-continue prompt (the drivers that have one).
  bool TouchToContinuePressed = false;
  bool TouchToContinueAllowed = false;

 protected:
  // ---- hooks
  // First-time helps are switched on.
  virtual bool HelpsSwitchedOn() = 0;
  // A help runs (the level driver reads more into it).
  virtual bool HelpRunning() { return isShowingHelp; }
  // The index of the help in the driver's table (-1: none) and its steps.
  virtual int FindHelp(int id) = 0;
  virtual std::vector<Step> StepsAt(int index) = 0;
  // Before the id is taken (the bonus driver stores its flag here).
  virtual void BeforeHelpStarts(int) {}
  // After the steps are loaded, before the first is drawn.
  virtual void HelpStarted() {}
  // The driver's drawing rules for the head step; it may fill in the copy.
  virtual void DrawStep(Step& step) = 0;
  // Everything of the driver hidden, at the end of a help.
  virtual void HideEverything() = 0;
  // Flags, analytics and follow-up helps of the help that ended (helpId).
  virtual void HelpCompleted() = 0;
  // Something the player set off is moving; the overlay stands aside.
  virtual bool Suspended() = 0;
  virtual void HideForSuspension() = 0;
  // Delayed calls that are never cancelled.
  virtual void ScheduleAdvance(float seconds) = 0;
  virtual void ShowPrompt() {}
  // The map, bonus and room drivers log their steps and survive a drawing
  // that fails; the level driver does neither.
  virtual bool LogsSteps() const { return false; }

  // ---- the cycle
  void CycleCreate(int id) {
    if (!HelpsSwitchedOn() || HelpRunning()) return;
    BeforeHelpStarts(id);
    helpId = static_cast<Id>(id);
    stepCount = 0;
    currentHelpSteps.clear();
    const int index = FindHelp(id);
    if (LogsSteps()) dw::Log::Info("index ----" + std::to_string(index));
    if (index == -1) return;
    std::vector<Step> steps = StepsAt(index);
    // A help with no steps is no help: nothing shows and nothing can read an empty list.
    if (steps.empty()) return;
    currentHelpSteps = std::move(steps);
    MaxCount = static_cast<int>(currentHelpSteps.size());
    isShowingHelp = true;
    if (LogsSteps()) dw::Log::Info("IsShowingHelp ----True");
    HelpStarted();
    CycleGenerate();
    if (LogsSteps()) dw::Log::Info("GenerateStep Help Created----" + std::to_string(currentHelpSteps.size()));
  }

  void CycleGenerate() {
    if (!HelpRunning() || currentHelpSteps.empty()) return;
    TouchToContinuePressed = false;
    TouchToContinueAllowed = false;
    if (LogsSteps()) {
      try {
        DrawStep(currentHelpSteps.front());
      } catch (const std::exception& e) {
        // Drawn again on the next frame.
        dw::Log::Error(e.what());
        return;
      }
    } else {
      DrawStep(currentHelpSteps.front());
    }
    stepActive = true;
    if (currentHelpSteps.empty()) return;
    const float wait = currentHelpSteps.front().waitTime;
    if (wait != 0) ScheduleAdvance(wait);
  }

  void CycleIncrement() {
    if (!HelpRunning()) return;
    TouchToContinuePressed = false;
    if (!currentHelpSteps.empty()) currentHelpSteps.erase(currentHelpSteps.begin());
    stepCount += 1;
    if (stepCount >= MaxCount) {
      isShowingHelp = false;
      HideEverything();
      HelpCompleted();
    }
    CycleGenerate();
  }

  // Every frame of the driver's scene.
  void CycleFrame() {
    if (!HelpRunning()) return;
    if (Suspended()) {
      HideForSuspension();
      stepActive = false;
    } else if (!stepActive) {
      CycleGenerate();
    }
  }

  void CycleAllowTouch() {
    if (!HelpRunning() || TouchToContinuePressed) return;
    TouchToContinueAllowed = true;
    ShowPrompt();
  }

  void CycleTouch() {
    if (!HelpRunning() || TouchToContinuePressed || !TouchToContinueAllowed) return;
    TouchToContinuePressed = true;
    TouchToContinueAllowed = false;
    CycleIncrement();
  }

  // The current step; a step pointing at nothing when none is left.
  Step CycleStep() const { return currentHelpSteps.empty() ? Step{} : currentHelpSteps.front(); }
};

namespace help_cycle {
// First-time helps are switched on for the player.
bool HelpsOn();
// The sound of a help's OK button.
void PlayPressSound();
}  // namespace help_cycle

// The scene drivers of the bonus level and the decoration rooms: a component
// over the step table `Table` (its singleton's GetHelpStepsIndex and
// GetHelpSteps) that runs first-time helps only, draws nothing on its first
// frame, logs its steps, and stands aside while a valid press has set
// something moving (IsWalking) until ResetWalking; CLICK_ENABLE false
// refuses every press meanwhile.
template <class Step, class Id, class Table>
class SceneHelpDriver : public dw::Component, public HelpCycle<Step, Id> {
 public:
  bool LoadedRoomHelp = false;  // the driver has lived through its first frame
  bool IsWalking = false;
  bool CLICK_ENABLE = true;

  void Update() override {
    if (!LoadedRoomHelp) {
      LoadedRoomHelp = true;
      return;
    }
    try {
      this->CycleFrame();
    } catch (const std::exception& e) {
      this->stepActive = false;
      dw::Log::Error(e.what());
    }
  }

  bool IsShowingHelp() const { return this->isShowingHelp; }
  Id HelpId() const { return this->helpId; }
  int StepCount() const { return this->stepCount; }

  // Starts a help when first-time help is on and none shows.
  virtual void CreateHelp(Id id) { this->CycleCreate(static_cast<int>(id)); }
  virtual void GenerateStep() { this->CycleGenerate(); }
  // The next step; after the last the help ends.
  virtual void IncrementStep() { this->CycleIncrement(); }
  Step GetStep() const { return this->CycleStep(); }
  bool IsCrossEnable() const { return GetStep().crossEnable; }
  void OkPressed() {
    help_cycle::PlayPressSound();
    IncrementStep();
  }
  void ResetWalking() {
    IsWalking = false;
    CLICK_ENABLE = true;
  }

 protected:
  bool HelpsSwitchedOn() override { return help_cycle::HelpsOn(); }
  int FindHelp(int id) override { return Table::Instance()->GetHelpStepsIndex(static_cast<Id>(id)); }
  std::vector<Step> StepsAt(int index) override { return Table::Instance()->GetHelpSteps(index); }
  void HelpCompleted() override {}
  bool Suspended() override { return IsWalking; }
  void ScheduleAdvance(float seconds) override {
    this->Invoke([this] { IncrementStep(); }, seconds, "IncrementStep");
  }
  bool LogsSteps() const override { return true; }
};
