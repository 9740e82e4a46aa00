/*
 * Shapes raw portions before frying. StartCooking begins a portion, Update counts it down through
 * Shape to PortionReady, and StartWorking passes it to a free fryer and returns the shaper to
 * IDLE. Update replaces the shared one completely, so the burn countdown does not run here.
 * recipeType carries the portion size through to the fryer.
 */
#include "kitchen/PreAssembler.hpp"

#include "core/Constant.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/HelpGenerator.hpp"
#include "kitchen/RawTrays.hpp"
#include "level/Chef.hpp"

namespace {

bool IsSamosa(MACHINE_RECEIPE_TYPE type) {
  return type == MACHINE_RECEIPE_TYPE::R3_SINGLE_SAMOSA || type == MACHINE_RECEIPE_TYPE::R3_DOUBLE_SAMOSA;
}

bool IsWada(MACHINE_RECEIPE_TYPE type) {
  return type == MACHINE_RECEIPE_TYPE::R3_SINGLE_WADA || type == MACHINE_RECEIPE_TYPE::R3_DOUBLE_WADA;
}

}  // namespace

// Single and double share one unfried recipe and hence its times; the size survives in recipeType
// alone.
RECEIPE_ID R3_DeepFryerUnfriedIngrdientScript::RecipeFor(MACHINE_RECEIPE_TYPE type) const {
  if (IsSamosa(type)) return RECEIPE_ID::R3_UNFRIED_SAMOSA;
  if (IsWada(type)) return RECEIPE_ID::R3_UNFRIED_WADA;
  return RECEIPE_ID::NONE;
}

const KitchenHelps& R3_DeepFryerUnfriedIngrdientScript::Helps() const {
  // Built on the first call and shared by all instances. With a factor of 2, a frame of 0.02 takes
  // 0.04 off the shaping time.
  static const KitchenHelps helps = [] {
    KitchenHelps h;
    h.speedUp = KitchenHelps::Range(HELP_ID::HELP_R3_SINGLE_SAMOSA, HELP_ID::HELP_R3_DOUBLE_WADA_PAV);
    h.speedUpFactor = 2;
    h.ready = h.speedUp;
    return h;
  }();
  return helps;
}

void R3_DeepFryerUnfriedIngrdientScript::Init(bool _isLocked, int _upgradeLevel) {
  KitchenPart::Init(_isLocked, _upgradeLevel);
  setAnimator();
  // Taken from the registered field, which may differ from the default in the header.
  DelayCounter = MaxDelayCounter;
}

void R3_DeepFryerUnfriedIngrdientScript::StartCooking(MACHINE_STATE _machineState,
                                                      MACHINE_RECEIPE_TYPE _recipeType) {
  // Both countdowns start full, so a single portion made double shapes again from the start.
  KitchenPart::StartCooking(_machineState, _recipeType);
  if (_machineState != MACHINE_STATE::IDLE && RecipeFor(_recipeType) != RECEIPE_ID::NONE)
    DelayCounter = MaxDelayCounter;
}

void R3_DeepFryerUnfriedIngrdientScript::Update() {
  // Tested before the GAMEPLAY check, so an idle shaper refills its delay even during a pause.
  if (machineState == MACHINE_STATE::IDLE) {
    DelayCounter = MaxDelayCounter;
    return;
  }
  // A ready portion waits without burning; outside play nothing moves.
  if (machineState != MACHINE_STATE::START_COOKING || Constant::CurrentState() != Constant::GAMEPLAY) return;
  if (currentCookingTime > 0)
    Shape();
  else
    PortionReady();
}

void R3_DeepFryerUnfriedIngrdientScript::Shape() {
  PlayCookingSound();
  const float frame = dw::Time::deltaTime();
  if (InstantCook()) {
    // Instant, but never sooner than the delay of play time.
    if (DelayCounter > 0) DelayCounter -= frame;
    if (DelayCounter <= 0) currentCookingTime = 0;
    return;
  }
  currentCookingTime -= CookingFrame(frame);
}

void R3_DeepFryerUnfriedIngrdientScript::PortionReady() {
  if (StandsAtScaleOne()) dw::Tweens::Get().PunchScale(transform(), dw::Vector3{0.2f, 0.2f, 0}, 0.3f, 10, 0.1f);
  if (ShowingOneOf(Helps().ready)) {
    HelpGenerator* help = HelpGenerator::Instance();
    const auto id = static_cast<HELP_ID>(help->helpId);
    // The double-portion helps have their second delivery still to come.
    const bool doubleHelp = id == HELP_ID::HELP_R3_DOUBLE_SAMOSA || id == HELP_ID::HELP_R3_DOUBLE_SAMOSA_SAUCE ||
                            id == HELP_ID::HELP_R3_DOUBLE_WADA || id == HELP_ID::HELP_R3_DOUBLE_WADA_PAV;
    // In a double-portion help, a portion finished while stepCount is still 1 leaves the step
    // open; the other helps advance at once.
    if (help->GetStep().Step_Id == HELP_POSTION_ID::HELP_POS_COOKING && (!doubleHelp || help->stepCount > 1))
      help->IncrementStep();
  }
  DishReadySound();
  machineState = MACHINE_STATE::READY;
  setAnimator();
}

// Gives nullptr when the kitchen has no deep fryers as well as when all are locked or busy.
Machine* R3_DeepFryerUnfriedIngrdientScript::GetAvailableMAchine() const {
  return kitchen_units::FirstOpenIdle(kitchen_units::DeepFryers());
}

void R3_DeepFryerUnfriedIngrdientScript::StartWorking(Chef& chef) {
  // Not the cooking part's hand-over: the portion goes into a fryer, never into a hand.
  Machine::StartWorking(chef);
  if (machineState != MACHINE_STATE::READY) return;
  Machine* fryer = GetAvailableMAchine();
  // With no fryer free the portion stays READY, and a later visit tries again.
  if (!fryer) return;
  if (machineId != ALL_MACHINE_IDS::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE &&
      machineId != ALL_MACHINE_IDS::R3_UNFRIED_WADA_INGREDIENT_MACHINE)
    return;
  DelayCounter = MaxDelayCounter;
  // The fryer asks for the same shared cooking sound, so it is not stopped here.
  fryer->StartCooking(MACHINE_STATE::START_COOKING, recipeType);
  // Cleared after the fryer has received recipeType, since the size would otherwise be lost. IDLE
  // lets the raw tray deliver a new single portion.
  machineState = MACHINE_STATE::IDLE;
  recipeType = MACHINE_RECEIPE_TYPE::NONE;
  setAnimator();
}

DISHWOLD_COMPONENT(R3_DeepFryerUnfriedIngrdientScript)
    .base<KitchenPart>()
    .field("MaxDelayCounter", &R3_DeepFryerUnfriedIngrdientScript::MaxDelayCounter);
