/*
 * Bakes waffles on one or two griddles without the player starting them, and lets the chef carry
 * the finished ones away. Each griddle has its own state in teaPotState: NONE becomes IDLE when
 * Init runs, START_COOKING when a refill routine picks the griddle, READY when its time is used
 * up, and IDLE again after a pick-up, which starts the next refill. A coroutine per baking waffle
 * calls UpdateMachine to count the time down. A tap only queues the chef, whose visit leads to
 * StartWorking. The batter tray takes part just by playing an animation.
 */
#include "kitchen/WaffleGriddles.hpp"

#include "core/CircularProgressBar.hpp"
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/HelpGenerator.hpp"
#include "kitchen/FrameEndSteps.hpp"
#include "kitchen/KitchenPart.hpp"
#include "level/Chef.hpp"
#include "level/MachineDeseigner.hpp"

namespace {
// One of the three waffle helps is showing.
bool WaffleHelpShowing() {
  HelpGenerator* help = HelpGenerator::Instance();
  if (!help || !help->IsShowingHelp()) return false;
  const HELP_ID id = static_cast<HELP_ID>(help->helpId);
  return id == HELP_ID::HELP_WAFFLE_ID || id == HELP_ID::HELP_WAFFLE_WITH_HONEY_ID ||
         id == HELP_ID::HELP_WAFFLE_WITH_HONEY_AND_BERRIES_ID;
}
}  // namespace

CircularProgressBar* WaffleMachineScript::Ring(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= progressBar.size()) return nullptr;
  return progressBar[static_cast<size_t>(index)].get();
}

void WaffleMachineScript::ShowRing(int index, bool shown) {
  if (index < 0 || static_cast<size_t>(index) >= progressBarObject.size()) return;
  if (dw::GameObject* ring = progressBarObject[static_cast<size_t>(index)].get()) ring->SetActive(shown);
}

void WaffleMachineScript::Init(bool _isLocked, int _upgradeLevel) {
  Machine::Init(_isLocked, _upgradeLevel);
  // A locked machine keeps the machineCount it had, -1 at first, so loops over the griddles run
  // zero times and no refill starts.
  if (isLocked) return;
  for (int i = 0; i < kGriddles; ++i) ShowRing(i, false);
  // The griddles follow the machine's own upgrade level, not an upgrade row.
  machineCount = upgradeLevel > 0 ? 2 : 1;
  if (Grile1) Grile1->SetActive(false);
  // At upgrade level 0 one griddle is used and Grile2 is shown; from level 1 on two are used and
  // both objects are off.
  if (Grile2) Grile2->SetActive(machineCount == 1);
  waffleUpgradeLevel = GameData::Instance()->GetIngredientUpgradeLevel(INGREDIENTS_IDS::Waffle);
  for (int i = 0; i < machineCount; ++i) UpdateMachine(i);
}

int WaffleMachineScript::GetAvailableMachineIndex() const {
  for (int i = 0; i < machineCount && i < kGriddles; ++i)
    if (teaPotState[static_cast<size_t>(i)] == MACHINE_STATE::IDLE) return i;
  return -1;
}

dw::Routine WaffleMachineScript::StartWaffleCoopking() {
  // This early check keeps the tray from playing when no griddle can be filled.
  if (GetAvailableMachineIndex() == -1) co_return;
  if (MachineDeseigner1* loader = MachineDeseigner1::Instance())
    if (auto* batter = dynamic_cast<WaffleIngrdientScript*>(loader->WaffleBatter())) batter->ClickBatter();
  co_await dw::EndOfFrame();
  // The griddle is chosen only now, so two refill routines never take the same one.
  StartCooking(GetAvailableMachineIndex());
}

void WaffleMachineScript::StartCooking(int index) {
  Machine::StartCooking(index);
  if (index < 0 || index >= kGriddles) return;
  const size_t i = static_cast<size_t>(index);
  ShowRing(index, true);
  // The waffle's recipe time scaled by the machine's upgrade row.
  InitReciepeData(RECEIPE_ID::WAFFLE);
  // Each griddle keeps its own copy, as currentMaxCookingTime is one field for both. The time left
  // starts equal to the maximum.
  grileMaxCookingTime[i] = currentMaxCookingTime;
  grileCurrentCookingTime[i] = currentMaxCookingTime;
  SetProgressBarType(index, CircularProgressBar::GREEN, grileCurrentCookingTime[i], grileMaxCookingTime[i]);
  PlayCookingSound();
  // The state is set before the next two calls: setAnimator sends it on, and the baking routine's
  // check is true only while it holds.
  teaPotState[i] = MACHINE_STATE::START_COOKING;
  setAnimator(index);
  setState(index);
}

void WaffleMachineScript::setState(int index) { StartCoroutine(GriddleRoutine(index)); }

dw::Routine WaffleMachineScript::GriddleRoutine(int index) {
  // The lambdas hold index by value because they are still used after this call has returned.
  return StepAtFrameEnds(
      [this, index] { UpdateMachine(index); },
      [this, index] { return teaPotState[static_cast<size_t>(index)] == MACHINE_STATE::START_COOKING; });
}

void WaffleMachineScript::UpdateMachine(int index) {
  if (index < 0 || index >= kGriddles) return;
  const size_t i = static_cast<size_t>(index);
  switch (teaPotState[i]) {
    case MACHINE_STATE::NONE:
      // IDLE comes before the refill starts, because the refill gives up when it finds no idle
      // griddle.
      teaPotState[i] = MACHINE_STATE::IDLE;
      setAnimator(index);
      StartCoroutine(StartWaffleCoopking());
      return;
    case MACHINE_STATE::START_COOKING: {
      // Outside gameplay the step does nothing, so baking pauses with its remaining time
      // unchanged.
      if (Constant::CurrentState() != Constant::GAMEPLAY) return;
      float& left = grileCurrentCookingTime[i];
      // The step that uses up the time still returns here, and the waffle becomes ready on the
      // next one. With 0.01 s left and a frame of 0.016 s, left ends at -0.006 and the code below
      // runs one step later. During a waffle help a frame of 0.1 s takes off 0.3 s.
      if (left > 0) {
        PlayCookingSound();
        const float dt = dw::Time::deltaTime();
        if (KitchenPart::InstantCook())
          left = 0;
        else
          left -= WaffleHelpShowing() ? dt * kHelpSpeedUp : dt;
        if (CircularProgressBar* ring = Ring(index)) ring->setCurrentWidth(left, grileMaxCookingTime[i]);
        return;
      }
      DishReadySound();
      // The help moves on only if it is waiting at its cooking step; WaffleHelpShowing has already
      // ruled out a null Instance().
      if (WaffleHelpShowing() &&
          HelpGenerator::Instance()->GetStep().Step_Id == HELP_POSTION_ID::HELP_POS_COOKING)
        HelpGenerator::Instance()->IncrementStep();
      ShowRing(index, false);
      teaPotState[i] = MACHINE_STATE::READY;
      setAnimator(index);
      // Also while the other griddle bakes; it asks for the sound again on its next step.
      StopCookingSound();
      return;
    }
    default:
      // A free griddle is started only by a refill routine.
      return;
  }
}

void WaffleMachineScript::setAnimator(int index) {
  if (index < 0 || static_cast<size_t>(index) >= machineAnimator.size()) return;
  dw::Animator* animator = machineAnimator[static_cast<size_t>(index)].get();
  if (!animator) return;
  animator->SetInteger("MachineState", static_cast<int>(teaPotState[static_cast<size_t>(index)]));
  animator->SetInteger("WaffleUpgradeLevel", waffleUpgradeLevel);
}

void WaffleMachineScript::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  if (!chef.IsChefFree()) return;
  for (int i = 0; i < machineCount && i < kGriddles; ++i)
    if (PerFormPickUpAction(chef, i)) return;
}

// The index must be in range, which StartWorking's loop ensures. If PickUp refuses, the griddle
// stays READY and keeps its waffle for a later visit.
bool WaffleMachineScript::PerFormPickUpAction(Chef& chef, int index) {
  if (teaPotState[static_cast<size_t>(index)] != MACHINE_STATE::READY) return false;
  if (!PickUp(chef)) return false;
  teaPotState[static_cast<size_t>(index)] = MACHINE_STATE::IDLE;
  setAnimator(index);
  StartCoroutine(StartWaffleCoopking());
  return true;
}

bool WaffleMachineScript::PickUp(Chef& chef) {
  if (!chef.IsChefFree()) return false;
  if (chef.getLeftHandObject().IsEmpty())
    chef.SetLeftHandValues(currentRecipeId, currentRecipeQuality);
  else
    chef.SetRightHandValues(currentRecipeId, currentRecipeQuality);
  return true;
}

void WaffleMachineScript::SetProgressBarType(int index, int barType, float currentTime,
                                             float currentMaxTime) {
  CircularProgressBar* ring = Ring(index);
  if (!ring) return;
  ring->Reset();
  ring->BarType(barType);
  ring->setCurrentWidth(currentTime, currentMaxTime);
}

void WaffleMachineScript::PlayCookingSound() {
  SoundManager* sound = SoundManager::Instance();
  // Called on every baking step and by both griddles, so a sound already playing is left to run
  // on.
  if (!sound->IsPlaying(SoundId::GRILE_COOKING_SOUND)) sound->PlaySound(SoundId::GRILE_COOKING_SOUND);
}

void WaffleMachineScript::StopCookingSound() {
  SoundManager* sound = SoundManager::Instance();
  if (sound->IsPlaying(SoundId::GRILE_COOKING_SOUND)) sound->StopSound(SoundId::GRILE_COOKING_SOUND);
}

void WaffleMachineScript::OnMouseDown() {
  if (Constant::CurrentState() != Constant::GAMEPLAY || isLocked || HelpRefusesTap(CLICKED_IDS::NONE)) return;
  MachineClickSound();
  if (transform().childCount() > 0) {
    dw::Transform* body = transform().GetChild(0);
    // The punch starts only from the normal scale, so quick taps do not stack one on another.
    if (body && body->localScale() == dw::Vector3::one())
      dw::Tweens::Get().PunchScale(*body, {0.2f, 0.2f, 0}, 0.3f, 10, 1);
  }
  // With CLICKED_IDS::NONE the chef calls StartWorking on arrival, not StartWorkingWithClickID.
  Chef::Instance()->AddTarget(*this, CLICKED_IDS::NONE);
}

// ---------------------------------------------------------------- batter tray

void WaffleIngrdientScript::Awake() { vec = transform().localScale(); }

void WaffleIngrdientScript::Init(bool _isLocked, int _upgradeLevel) {
  Machine::Init(_isLocked, _upgradeLevel);
  gameObject().SetActive(!isLocked);
  if (ClickedAnimator) ClickedAnimator->SetInteger("WaffleUpgradeLevel", upgradeLevel);
}

void WaffleIngrdientScript::StartWorking(Chef& chef) { Machine::StartWorking(chef); }

void WaffleIngrdientScript::ClickBatter() {
  if (ClickedAnimator) ClickedAnimator->SetTrigger("Clicked");
}

// Only the configured references are registered; the states, times and machineCount begin at their
// in-class defaults.
DISHWOLD_COMPONENT(WaffleMachineScript)
    .base<Machine>()
    .field("Grile1", &WaffleMachineScript::Grile1)
    .field("Grile2", &WaffleMachineScript::Grile2)
    .field("machineAnimator", &WaffleMachineScript::machineAnimator)
    .field("progressBarObject", &WaffleMachineScript::progressBarObject)
    .field("progressBar", &WaffleMachineScript::progressBar);
DISHWOLD_COMPONENT(WaffleIngrdientScript)
    .base<Machine>()
    .field("ClickedAnimator", &WaffleIngrdientScript::ClickedAnimator);
