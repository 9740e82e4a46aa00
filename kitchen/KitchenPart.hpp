#pragma once
#include <initializer_list>
#include <vector>

#include "core/CircularProgressBar.hpp"
#include "core/SoundId.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"
#include "help/HELP_ID.hpp"
#include "level/Machine.hpp"

// The tutorials that change a part's clocks, and by how much.
struct KitchenHelps {
  // While one of these shows, cooking runs `speedUpFactor` times as fast.
  std::vector<HELP_ID> speedUp;
  float speedUpFactor = 1;
  // While one of these shows, the burn countdown stands still.
  std::vector<HELP_ID> burnFreeze;
  // While one of these shows, the burn countdown runs `burnFasterFactor` times as fast.
  std::vector<HELP_ID> burnFaster;
  float burnFasterFactor = 1;
  // A dish becoming ready during one of these completes the cooking step.
  std::vector<HELP_ID> ready;
  // A dish burning during one of these completes the cooking step.
  std::vector<HELP_ID> burned;

  // The helps from..to, both included.
  static std::vector<HELP_ID> Range(HELP_ID from, HELP_ID to);
  static std::vector<HELP_ID> List(std::initializer_list<int> ids);
};

// How a part answers an accepted tap, besides its click sound.
enum class TAP_FEEDBACK : int {
  PUNCH_PART = 0,         // the part's scale punched, when it stands at scale one
  PUNCH_SUB_OBJECTS = 1,  // the same punch on each of PunchedSubObjects at scale one
  CLICK_TRIGGER = 2,      // trigger "Clicked" on ClickAnimator
  INGREDIENT_CLICK = 3,   // IngredientClicked with the click id
  NONE = 4,               // nothing to see
};

// The rules every kitchen part shares, between Machine and the parts: the
// tap gate, the cooking and burning countdowns with the circular timer and
// the flame, becoming ready, the quality of a burning dish, the hand-over,
// the shared cooking sound and the never-burning decision. A part picks what
// it needs: the default Update runs both countdowns, StartWorking hands a
// ready or burned dish over, and the hooks below carry each class's values.
class KitchenPart : public Machine {
 public:
  // Scene references (any may be absent).
  dw::Ref<dw::GameObject> BurnFlameObject;    // shown when the dish is about to burn
  dw::Ref<dw::GameObject> progressBarObject;  // carries the circular timer
  dw::Ref<CircularProgressBar> progressBar;
  dw::Ref<dw::Animator> machineAnimator;
  bool isSuperStove = false;  // never burns; decided in Init

  bool IsSuperStove() const { return isSuperStove; }
  void IsSuperStove(bool value) { isSuperStove = value; }

  // Bar types of SetProgressBarType.
  static constexpr int GREEN_BAR = CircularProgressBar::GREEN;
  static constexpr int RED_BAR = CircularProgressBar::RED;

  void reset() override;
  // Hands a ready or burned dish to a free hand; otherwise nothing.
  void StartWorking(Chef& chef) override;
  // Starts the countdown of a recipe type; with IDLE only hides the flame and the timer.
  void StartCooking(MACHINE_STATE _machineState, MACHINE_RECEIPE_TYPE _recipeType) override;
  using Machine::StartCooking;
  // A tap on the part's own collider.
  void OnMouseDown() override;
  // Outside GAMEPLAY nothing moves; cooking, then burning unless a super stove.
  void Update() override;

  // Writes "MachineState" and "RecipeType"; parts with other parameters override it.
  virtual void setAnimator();
  // Resets the circular timer to a colour, hides the flame unless red, then fills it.
  void SetProgressBarType(int barType, float currentTime, float currentMaxTime);
  // The cooking sound is one source shared by every part: ask for it only when silent.
  void PlayCookingSound();
  void StopCookingSound();
  // The dish into the left hand, else the right; false when both are full.
  // A hand-over puts the part back to IDLE.
  bool CheckHandConditions(Chef& chef);
  // Back to IDLE: the ready effect and the sound stop, the timer and flame hide.
  virtual void ResetMachine();

  // The never-burning decision: the area's bought mega stove of the part's
  // kind, else the sub-level's super-stove flag (for parts that read it),
  // else the no-burn booster.
  bool DecideSuperStove();

  // One frame of the cooking countdown (START_COOKING): the frame that uses
  // the time up only fills the bar; readiness follows on the next frame.
  void CookingCountdown();
  // The dish is ready: punch, tutorial step, ready effect, sound, READY, and
  // the red bar (or, never burning, the timer hidden).
  void BecomeReady();
  // One frame of the burn countdown (READY, not a super stove).
  void BurnCountdown();
  // The dish burns: quality 0, BURNED, timer and flame hidden; on a level
  // that forbids burning the level learns of it.
  void BurnDish();

  // The scene's lock mark at an index (GameLoader's list); nullptr when the
  // scene has none there.
  static dw::GameObject* LockMark(int index);

  // Pieces of the countdowns for parts that keep several clocks of their own.
  // The frame time a cooking clock loses now (the speed-up helps applied).
  float CookingFrame(float frame) const;
  // The frame time a burning clock loses now: 0 while a freeze help shows.
  float BurningFrame(float frame) const;
  // The quality of a dish with this much burning time left.
  static int BurnQuality(float burningTime, float maxBurningTime);
  // The instant-cook booster is on.
  static bool InstantCook();

  // The tap gate: only in GAMEPLAY, unlocked and let through by the help
  // gate; then the click sound, the part's feedback and a chef visit.
  // False when the tap was ignored.
  bool TapPart(CLICKED_IDS clickId = CLICKED_IDS::NONE);

 protected:
  // Per-class values.
  // The recipe a recipe type cooks; NONE for a type the part does not know.
  virtual RECEIPE_ID RecipeFor(MACHINE_RECEIPE_TYPE) const { return RECEIPE_ID::NONE; }
  // The mega stove that makes this part never burn; NONE for none.
  virtual MACHINE_IDS MegaStoveKind() const { return MACHINE_IDS::NONE; }
  virtual bool ReadsSuperStoveFlag() const { return true; }
  virtual const KitchenHelps& Helps() const;
  virtual SoundId CookingSound() const { return SoundId::STOVE_AND_SAUCE_COOKING_SOUND; }
  virtual TAP_FEEDBACK TapFeedback() const { return TAP_FEEDBACK::PUNCH_PART; }
  // Whether the part punches when a dish becomes ready (parts without tap feedback do not).
  virtual bool PunchesWhenReady() const { return TapFeedback() != TAP_FEEDBACK::NONE; }
  virtual void PlayReadyEffect() {}
  virtual void StopReadyEffect() {}
  // Feedback targets of the kinds that need them.
  virtual std::vector<dw::Transform*> PunchedSubObjects() { return {}; }
  virtual dw::Animator* ClickAnimator() { return nullptr; }
  virtual void IngredientClicked(CLICKED_IDS) {}

  // A help of the list is showing now.
  static bool ShowingOneOf(const std::vector<HELP_ID>& helps);
  // Completes the running help's step when it is the cooking step and the help is one of the list.
  static void CompleteCookingStep(const std::vector<HELP_ID>& helps);
  void ShowObject(const dw::Ref<dw::GameObject>& object, bool shown);
  // The timer reset and hidden with the flame.
  void HideTimer();

 private:
  void GiveTapFeedback(CLICKED_IDS clickId);
};
