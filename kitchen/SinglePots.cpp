/*
 * Runs three kinds of cooker that make one dish at a time. Two of them cook unasked: Init takes
 * the pot from NONE to IDLE and starts a routine, which calls UpdateMachine at each end of frame
 * to begin a portion and count its time down, and which ends once the portion is ready. The chef's
 * visit then takes the dish and calls ResetMachine, which starts the next routine. The soup bowl
 * has no such routine and begins a soup only when the chef comes to it idle. In all of them
 * machineState decides what a step or a visit does.
 */
#include "kitchen/SinglePots.hpp"

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "help/HelpGenerator.hpp"
#include "level/Chef.hpp"

namespace {

KitchenHelps SpeedUp(std::initializer_list<int> ids, float factor) {
  KitchenHelps helps;
  helps.speedUp = KitchenHelps::List(ids);
  helps.speedUpFactor = factor;
  return helps;
}

SelfRunningPotKind HamKind() {
  SelfRunningPotKind kind;
  kind.timedBy = RECEIPE_ID::Bread_with_ham;
  kind.food = INGREDIENTS_IDS::Bread_Ham;
  kind.helps = SpeedUp({static_cast<int>(HELP_ID::HELP_Bread_with_ham_ID),
                        static_cast<int>(HELP_ID::HELP_Bread_with_ham_and_cheese_ID)},
                       4);
  kind.machineLevelParameter = "HamMakerUpgradeLevel";
  kind.foodLevelParameter = "BreadHamUpgradeLevel";
  return kind;
}

SelfRunningPotKind BhajiKind() {
  SelfRunningPotKind kind;
  kind.timedBy = RECEIPE_ID::R3_PAV_BAHAJI;
  kind.food = INGREDIENTS_IDS::R3_Bhaji;
  kind.helps = SpeedUp({static_cast<int>(HELP_ID::HELP_R3_PAV_BHAJI_ONION), static_cast<int>(HELP_ID::HELP_R3_PAV_BHAJI)},
                       16);
  kind.machineLevelParameter = "R3_PavBhajiMachineUpgradeLevel";
  kind.foodLevelParameter = "R3_BhajiUpgradeLevel";
  kind.silentUnderInstantCook = true;
  return kind;
}

}  // namespace

// NONE makes the UpdateMachine call in Init take the branch that starts the routine. The parameter
// names inside kind_ are bare pointers, so the text they point to must outlive the pot, as string
// literals do.
SelfRunningPot::SelfRunningPot(SelfRunningPotKind kind) : kind_(std::move(kind)) {
  machineState = MACHINE_STATE::NONE;
}

void SelfRunningPot::Init(bool _isLocked, int _upgradeLevel) {
  KitchenPart::Init(_isLocked, _upgradeLevel);
  if (isLocked) return;
  foodUpgradeLevel_ = GameData::Instance()->GetIngredientUpgradeLevel(kind_.food);
  // Never burns: a ready portion waits, the timer hidden.
  isSuperStove = true;
  // A locked pot has returned above, so no routine runs for it. The food level is read earlier
  // because this call already passes it to the animator.
  UpdateMachine();
}

void SelfRunningPot::AskForCookingSound() {
  if (kind_.silentUnderInstantCook && InstantCook()) return;
  PlayCookingSound();
}

// Each call makes one move at most. NONE only leads to IDLE and leaves the start of the portion to
// the routine, one end of frame later. Outside gameplay the routine keeps turning while the
// countdown stands still, though a portion can still begin then, since the IDLE case does not ask
// for the game state.
void SelfRunningPot::UpdateMachine() {
  switch (machineState) {
    case MACHINE_STATE::NONE:
      machineState = MACHINE_STATE::IDLE;
      setAnimator();
      StartCoroutine(setState());
      break;
    case MACHINE_STATE::IDLE:
      StartPortion();
      break;
    case MACHINE_STATE::START_COOKING:
      if (Constant::CurrentState() == Constant::GAMEPLAY) CookStep();
      break;
    default:
      break;
  }
}

void SelfRunningPot::StartPortion() {
  ShowObject(progressBarObject, true);
  // The recipe data comes before the bar, which is set from the cooking times. The state must be
  // START_COOKING before control returns to setState, whose loop would otherwise end at once.
  InitReciepeData(kind_.timedBy);
  SetProgressBarType(GREEN_BAR, currentCookingTime, currentMaxCookingTime);
  machineState = MACHINE_STATE::START_COOKING;
  AskForCookingSound();
  setAnimator();
}

// The end is noticed one call late. With 0.01 left and a step of 0.02 the time becomes -0.01 and
// the bar is drawn with it; the next call makes the portion ready. Instant cook also needs two
// calls, one to clear the time and one to finish.
void SelfRunningPot::CookStep() {
  if (currentCookingTime > 0) {
    if (InstantCook()) {
      currentCookingTime = 0;
    } else {
      currentCookingTime -= CookingFrame(dw::Time::deltaTime());
    }
    AskForCookingSound();
    if (progressBar) progressBar->setCurrentWidth(currentCookingTime, currentMaxCookingTime);
    return;
  }
  BecomeReady();
  SoundManager* sound = SoundManager::Instance();
  // This has to be read before the sound is stopped, or the closing sound would never play. It is
  // meant to follow a cooking sound, not a silent portion.
  const bool wasPlaying = sound->IsPlaying(CookingSound());
  StopCookingSound();
  if (wasPlaying) sound->PlaySound(SoundId::OVEN_STOP_SOUND);
}

// The first step turns IDLE into START_COOKING, so it must come before the loop tests the state.
// The loop ends when the state changes, so each portion needs a routine of its own.
dw::Routine SelfRunningPot::setState() {
  co_await dw::EndOfFrame();
  UpdateMachine();
  while (machineState == MACHINE_STATE::START_COOKING) {
    co_await dw::EndOfFrame();
    UpdateMachine();
  }
}

// Call this only when the former routine has ended, as it has in READY. During cooking the old
// routine would go on beside the new one, and both would take time off the same countdown.
void SelfRunningPot::ResetMachine() {
  // The sound already stopped when the portion became ready.
  machineState = MACHINE_STATE::IDLE;
  setAnimator();
  HideTimer();
  StartCoroutine(setState());
}

void SelfRunningPot::setAnimator() {
  if (!machineAnimator) return;
  machineAnimator->SetInteger("MachineState", static_cast<int>(machineState));
  machineAnimator->SetInteger(kind_.machineLevelParameter, upgradeLevel);
  machineAnimator->SetInteger(kind_.foodLevelParameter, foodUpgradeLevel_);
}

void SelfRunningPot::OnMouseDown() {
  if (Constant::CurrentState() != Constant::GAMEPLAY || isLocked) return;
  // A tap during the previous tap's punch is lost.
  if (!StandsAtScaleOne() || RefusesTap()) return;
  TapPart();
}

HamMaker::HamMaker() : SelfRunningPot(HamKind()) {}

bool HamMaker::Qualifies(const HandObject& hand) const { return IsValidReceipe(hand.id) && !hand.IsBurned(); }

// The dish keeps the quality of the bread in the hand; the pot's currentRecipeQuality plays no
// part.
void HamMaker::addToLeft(Chef& chef) {
  if (Qualifies(chef.leftHandObject))
    chef.SetLeftHandValues(RECEIPE_ID::Bread_with_ham, chef.leftHandObject.objectQuality);
}

void HamMaker::addToRight(Chef& chef) {
  if (Qualifies(chef.rightHandObject))
    chef.SetRightHandValues(RECEIPE_ID::Bread_with_ham, chef.rightHandObject.objectQuality);
}

void HamMaker::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  if (machineState != MACHINE_STATE::READY) return;
  const bool left = Qualifies(chef.leftHandObject);
  const bool right = Qualifies(chef.rightHandObject);
  const bool leftFirst = chef.leftHandPriority == 1;
  const bool rightFirst = chef.rightHandPriority == 1;
  enum { NOBODY, LEFT, RIGHT } chosen = NOBODY;
  if (chef.leftHandObject.IsEmpty() || chef.rightHandObject.IsEmpty()) {
    // One bread at most: only the hand that has held its dish longest.
    if (left && leftFirst)
      chosen = LEFT;
    else if (right && rightFirst)
      chosen = RIGHT;
  } else if (leftFirst) {
    // With both hands full, priority only decides which hand is asked first. If the left has
    // priority 1 but holds no bread, a bread in the right still gets the ham. With one hand empty
    // there is no such fallback: a bread whose priority is not 1 gets nothing.
    chosen = left ? LEFT : right ? RIGHT : NOBODY;
  } else if (rightFirst) {
    chosen = right ? RIGHT : left ? LEFT : NOBODY;
  }
  if (chosen == NOBODY) return;
  if (chosen == LEFT)
    addToLeft(chef);
  else
    addToRight(chef);
  ResetMachine();
}

R3_PavBhajiScript::R3_PavBhajiScript() : SelfRunningPot(BhajiKind()) {}

bool R3_PavBhajiScript::RefusesTap() {
  // In its own tutorials the cooker waits for its step while still cooking.
  HelpGenerator* help = HelpGenerator::Instance();
  return ShowingOneOf(Helps().speedUp) && machineState != MACHINE_STATE::READY && help->stepCount == 0;
}

void R3_PavBhajiScript::PlayReadyEffect() {
  for (const dw::Ref<dw::Animator>& animator : dishReadyAnimators)
    if (animator) animator->SetTrigger("DishReady");
}

// The state is not tested here, so the caller must make sure a portion is ready. With both hands
// full nothing is reset, and the portion stays for a later visit.
bool R3_PavBhajiScript::CheckHandConditions(Chef& chef) {
  // The bhaji itself; the pav tray makes pav bhaji of it.
  if (chef.leftHandObject.IsEmpty())
    chef.SetLeftHandValues(RECEIPE_ID::R3_BHAJI, currentRecipeQuality);
  else if (chef.rightHandObject.IsEmpty())
    chef.SetRightHandValues(RECEIPE_ID::R3_BHAJI, currentRecipeQuality);
  else
    return false;
  ResetMachine();
  return true;
}

void R3_PavBhajiScript::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  if (machineState == MACHINE_STATE::READY) CheckHandConditions(chef);
}

const KitchenHelps& ClampSoupBowl::Helps() const {
  static const KitchenHelps helps = [] {
    KitchenHelps h = SpeedUp({static_cast<int>(HELP_ID::HELP_Clamp_Soup_ID)}, 3);
    // The one soup help serves both lists, so a help added to the speed-up list above also lands
    // in the ready list.
    h.ready = h.speedUp;
    return h;
  }();
  return helps;
}

void ClampSoupBowl::Init(bool _isLocked, int _upgradeLevel) {
  KitchenPart::Init(_isLocked, _upgradeLevel);
  gameObject().SetActive(!isLocked);
  if (isLocked) return;
  ClampSoupUpgradeLevel = GameData::Instance()->GetIngredientUpgradeLevel(INGREDIENTS_IDS::Clamp_soup);
  // Never burns: a ready soup waits, the timer hidden.
  isSuperStove = true;
  setAnimator();
}

void ClampSoupBowl::setAnimator() {
  if (!machineAnimator) return;
  machineAnimator->SetInteger("MachineState", static_cast<int>(machineState));
  machineAnimator->SetInteger("ClampSoupUpgradeLevel", ClampSoupUpgradeLevel);
}

// One visit does one thing: handing over a soup does not start the next, even if the bowl is idle
// afterwards. That takes another visit.
void ClampSoupBowl::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  if (machineState == MACHINE_STATE::READY)
    CheckHandConditions(chef);
  else if (machineState == MACHINE_STATE::IDLE)
    StartSoup();
}

// No routine is started here and the class has no Update of its own, so the countdown is left to
// the base class.
void ClampSoupBowl::StartSoup() {
  PlayCookingSound();
  ShowObject(progressBarObject, true);
  InitReciepeData(RECEIPE_ID::Clamp_Soup);
  SetProgressBarType(GREEN_BAR, currentCookingTime, currentMaxCookingTime);
  machineState = MACHINE_STATE::START_COOKING;
  setAnimator();
}

DISHWOLD_COMPONENT(SelfRunningPot).base<KitchenPart>();
DISHWOLD_COMPONENT(HamMaker).base<SelfRunningPot>();
DISHWOLD_COMPONENT(R3_PavBhajiScript)
    .base<SelfRunningPot>()
    .field("dishReadyAnimators", &R3_PavBhajiScript::dishReadyAnimators);
DISHWOLD_COMPONENT(ClampSoupBowl).base<KitchenPart>();
