#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/HelpCycle.hpp"
#include "help/HelpSteps.hpp"
#include "help/MAP_HELP_ID.hpp"
#include "help/MAP_HELP_POSTION_ID.hpp"

// The map's guided help and the gate every press of the map asks first (a
// true answer ignores the press). Its helps walk a new player through the
// upgrades, the boosters, the chef's outfits, the area cards, the daily
// tasks, the decoration rooms and the replay of a level; which one starts
// when is the chain of CheckForHelp, run every frame by the level list.
//
// A step is drawn over the map: the dark layer with one of its lenses (the
// general one, the level list's, the outfit button's, the area cards', the
// daily tasks' or the room button's), a hand beside it, and one of the two
// guide girls. A press the step expects passes the gate and advances the
// help; a press that opens another screen first hides the layer until that
// screen calls ResetWalking.
//
// The map scene's driver registers itself when it wakes; one made bare
// (outside the map scene, without its layer) answers the gate but never
// runs the chain.
class MapHelpGenerator : public Singleton<MapHelpGenerator>, public HelpCycle<MAP_HELP_STEPS, MAP_HELP_ID> {
 public:
  // Scene parts (any may be absent).
  dw::Ref<dw::GameObject> BlackAlpha;
  dw::Ref<dw::GameObject> Lence, HandObject;
  dw::Ref<dw::Animator> HandAnimator;
  dw::Ref<dw::GameObject> UILence, UIHandObject;
  dw::Ref<dw::Animator> UIHandAnimator;
  dw::Ref<dw::GameObject> AvatarLence, AvatarHandObject;
  dw::Ref<dw::Animator> AvatarHandAnimator;
  dw::Ref<dw::GameObject> CardLence, CardHandObject;
  dw::Ref<dw::Animator> CardHandAnimator;
  dw::Ref<dw::GameObject> DailyTaskLence, DailyTaskHandObject;
  dw::Ref<dw::Animator> DailyTaskHandAnimator;
  dw::Ref<dw::Text> DailyTaskMessage1, DailyTaskMessage2;
  dw::Ref<dw::GameObject> RoomLence, RoomLenceGirlObject, RoomHandObject;
  dw::Ref<dw::Animator> RoomHandAnimator;
  dw::Ref<dw::Text> RoomMessage1, RoomMessage2;
  dw::Ref<dw::GameObject> GirlObject;
  dw::Ref<dw::Text> Message;
  dw::Ref<dw::GameObject> ReplayGirlObject;
  dw::Ref<dw::Text> ReplayMessage;
  // The replay girl's text after the mitten's picture, which stands where
  // the message says "(image)".
  dw::Ref<dw::Text> ReplayMessageTail;
  // The controls the daily-task and room lenses stand over (object paths).
  std::string DailyTaskLenceTarget, RoomLenceTarget;

  bool LoadedMapHelp = false;  // the driver has lived through its first frame
  bool IsWalking = false;      // a valid press set something in motion; the layer stands aside
  int tempAreaIndex = 0;       // the area the current press or help refers to

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  bool IsShowingHelp() const { return isShowingHelp; }
  void IsShowingHelp(bool value) { isShowingHelp = value; }
  MAP_HELP_ID HelpId() const { return helpId; }
  void HelpId(MAP_HELP_ID value) { helpId = value; }
  int StepCount() const { return stepCount; }
  void StepCount(int value) { stepCount = value; }
  int TempAreaIndex() const { return tempAreaIndex; }
  void TempAreaIndex(int value) { tempAreaIndex = value; }

  // Starts that help when first-time help is on and none runs.
  virtual void CreateHelp(MAP_HELP_ID id);
  virtual void GenerateStep();
  virtual void IncrementStep();
  MAP_HELP_STEPS GetStep() const { return CycleStep(); }
  MAP_HELP_POSTION_ID GetStepID() const { return GetStep().Step_Id; }
  // The layer's OK button.
  void OkPressed();

  // The reward popups hold back while the upgrade help is due.
  virtual bool IsGoingToShowHelp();
  // Whether a press at that position must be ignored; a press the running
  // step expects is accepted and advances the help.
  virtual bool IsInValidPress(MAP_HELP_POSTION_ID positionId);
  // The screen a press opened has come up: the next step is drawn on it.
  virtual void ResetWalking();
  // The chain of first-time helps and once-a-run popups: at most one acts a frame.
  virtual void CheckForHelp();

 protected:
  bool HelpsSwitchedOn() override;
  int FindHelp(int id) override;
  std::vector<MAP_HELP_STEPS> StepsAt(int index) override;
  void DrawStep(MAP_HELP_STEPS& step) override;
  void HideEverything() override;
  void HelpCompleted() override;
  bool Suspended() override { return IsWalking; }
  void HideForSuspension() override { HideEverything(); }
  void ScheduleAdvance(float seconds) override;
  bool LogsSteps() const override { return true; }

 private:
  bool GateAnswer(MAP_HELP_POSTION_ID positionId);
  void Walk() { IsWalking = true; }
  void DrawLens(const dw::Ref<dw::GameObject>& lens, const dw::Ref<dw::GameObject>& hand,
                const dw::Ref<dw::Animator>& animator, MAP_HELP_STEPS& step, const std::string& sceneTarget);
  void HideLenses();
  void HideHands();
  void DrawGirls(const MAP_HELP_STEPS& step);
  void SetText(const dw::Ref<dw::Text>& text, const std::string& value);
  void StartScrolling();
  // Keeps the drawn lens and hand over the step's target while it moves
  // (a popup growing in, a list scrolling); hides them while it is not shown.
  void FollowTarget();
  dw::Ref<dw::GameObject> drawnLens_, drawnHand_;
  void StartRows();
  void MapRows();
  void Tail();
};
