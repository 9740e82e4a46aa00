/*
 * Cooks a batch of up to three portions on one shared clock, then hands them out one by one. A
 * machine tap turns the empty slots to START_COOKING, Update runs the clock down and CookingDone
 * passes the batch on; a dish tap gives the chef one portion and empties its slot. machineState
 * describes the machine and teaPotState its slots, and the two can differ. The oven follows the
 * same path but keeps the finished batch inside, where a second clock burns it until a machine tap
 * moves it to the slots.
 */
#include "kitchen/BatchCookers.hpp"

#include "core/Constant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "level/Chef.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"

namespace {

using S = MACHINE_STATE;

// Both kinds of row are looked up by machine kind and level; only the oven's table asks for the
// stove row. A missing row counts as 0 slots.
int SlotCountOf(const BatchCookerTable& table, int upgradeLevel) {
  const UpgradeDeseigner& upgrades = *UpgradeDeseigner::Instance();
  // A level the table lacks (logged by the table) leaves the part without slots.
  if (table.slotsFromStoveRow) {
    const STOVE_UPGRADE_DATA* row = upgrades.GetSpecialUpgradeRow(table.kind, upgradeLevel);
    return row ? row->StoveQuantity : 0;
  }
  const UPGRADE_DATA* row = upgrades.GetUpgradeRow(table.kind, upgradeLevel);
  return row ? row->Quantity : 0;
}

// Cooking and burning both ask this before each step, so their clocks stand still whenever another
// screen state is current.
bool InGameplay() { return Constant::CurrentState() == Constant::GAMEPLAY; }

// The same helps that speed up cooking are also the ones passed to CompleteCookingStep, so ready
// is a copy of speedUp. burnFreeze is filled only on request, since the oven alone has a burning
// clock.
KitchenHelps SpeedUp(HELP_ID from, HELP_ID to, float factor, bool freezesBurning) {
  KitchenHelps helps;
  helps.speedUp = KitchenHelps::Range(from, to);
  helps.speedUpFactor = factor;
  helps.ready = helps.speedUp;
  if (freezesBurning) helps.burnFreeze = helps.speedUp;
  return helps;
}

}  // namespace

// The grill passes no machine-level parameter, so its machine animation gets MachineState alone
// while its slots also show the food level. The cooker keeps a reference to this table, which is
// why it is a static object.
const BatchCookerTable C5_GrileMakerScript::Table{
    MACHINE_IDS::C5_GRILE_MACHINE, RECEIPE_ID::Yakitori, false, INGREDIENTS_IDS::C5_Yakitori, nullptr,
    "YakitoriUpgradeLevel",        SpeedUp(static_cast<HELP_ID>(59), static_cast<HELP_ID>(62), 3, false)};

// Here the food level goes to the machine as well as to the slots, under the same parameter name.
// The help factor is 8: a frame of 0.02 takes 0.16 off the cooking time.
const BatchCookerTable C5_SushiMaker::Table{
    MACHINE_IDS::C5_SUSHI_MACHINE, RECEIPE_ID::Sushi, false, INGREDIENTS_IDS::C5_Sushi, "SushiUpgradeLevel",
    "SushiUpgradeLevel",           SpeedUp(static_cast<HELP_ID>(71), static_cast<HELP_ID>(74), 8, false)};

// With no shown ingredient, the machine parameter receives the oven's own upgrade level, and the
// slots receive a portion quality in place of a food level. The last argument makes its helps stop
// the burning clock too.
const BatchCookerTable C8_OvenMachine::Table{
    MACHINE_IDS::C8_Oven, RECEIPE_ID::C8_Ratatouille, true, INGREDIENTS_IDS::None, "OvenUpgradeLevel",
    "Quality",            SpeedUp(static_cast<HELP_ID>(127), static_cast<HELP_ID>(129), 3, true)};

// -------------------------------------------------------------- batch cooker

void BatchCooker::Init(bool _isLocked, int _upgradeLevel) {
  // The base goes first because isLocked and upgradeLevel are read right after it. A locked part
  // stops here, with machineCount still -1 and its slots at NONE.
  KitchenPart::Init(_isLocked, _upgradeLevel);
  if (isLocked) return;
  const int slots = SlotCountOf(table_, upgradeLevel);
  if (slots >= 1) {
    // More than three slots are cut to three: a quantity of 5 gives 3, a quantity of 2 hides
    // Bowl3. With 0 this block is skipped, and machineCount stays at -1, which the loops and
    // guards below treat as nothing to do.
    machineCount = slots >= 3 ? 3 : slots;
    ShowObject(Bowl1, true);
    ShowObject(Bowl2, machineCount >= 2);
    ShowObject(Bowl3, machineCount >= 3);
  }
  if (table_.shownIngredient != INGREDIENTS_IDS::None)
    sushiUpgradeLevel = GameData::Instance()->GetIngredientUpgradeLevel(table_.shownIngredient);
  machineState = S::NONE;
  SetStateToIdol();
  // All three slots are set, also those beyond machineCount; the later loops stop at machineCount,
  // so the spare ones never take part. The call is virtual and reaches the oven's own version.
  for (size_t i = 0; i < teaPotState.size(); ++i) {
    teaPotState[i] = S::IDLE;
    setAnimator(static_cast<int>(i));
  }
}

void BatchCooker::OnMousePressed(CLICKED_IDS clickId) {
  KitchenPart::OnMousePressed(clickId);
  if (!TapPart(clickId)) return;
  // The machine part punches even off scale one: a punch still running is
  // replaced from its rest, so the scale never drifts.
  if (clickId == CLICKED_IDS::MACHINE_CLICKED) {
    dw::Transform& shown = machineAnimator ? machineAnimator->transform() : transform();
    dw::Tweens::Get().PunchScale(shown, dw::Vector3{0.2f, 0.2f, 0}, 0.3f, 10, 1);
  }
}

void BatchCooker::StartWorkingWithClickID(Chef& chef, CLICKED_IDS clickId) {
  KitchenPart::StartWorkingWithClickID(chef, clickId);
  if (clickId == CLICKED_IDS::DISH_CLICKED) {
    // The first finished portion goes; with both hands full every try fails alike.
    for (int i = 0; i < machineCount; ++i) {
      const MACHINE_STATE slot = teaPotState[static_cast<size_t>(i)];
      // PickUp changes the chef's hands, so it must be tried only after the slot is known to hold
      // a portion. The slot is emptied only when the hand-over worked; otherwise the portion stays
      // where it is.
      if (!HoldsPortion(slot) || !PickUp(chef, PortionQuality(slot))) continue;
      teaPotState[static_cast<size_t>(i)] = S::IDLE;
      setAnimator(i);
      break;
    }
  } else if (clickId == CLICKED_IDS::MACHINE_CLICKED) {
    MachinePartVisited();
  }
}

void BatchCooker::MachinePartVisited() {
  if (IsMachineIdle()) startCookingDish();
}

// Both levels must agree: a machine that is cooking refuses a new batch even if a slot was emptied
// meanwhile, and an idle one refuses when its slots are all filled. With machineCount at -1 the
// loop finds nothing and the answer is false.
bool BatchCooker::IsMachineIdle() const {
  if (machineState != S::IDLE) return false;
  for (int i = 0; i < machineCount; ++i)
    if (teaPotState[static_cast<size_t>(i)] == S::IDLE) return true;
  return false;
}

void BatchCooker::startCookingDish() {
  if (machineCount == -1) return;
  ShowObject(progressBarObject, true);
  // The recipe data is set up before the bar, which is given the current and maximum cooking times
  // on the next line.
  InitReciepeData(table_.recipe);
  SetProgressBarType(GREEN_BAR, currentCookingTime, currentMaxCookingTime);
  SetStateToCooking();
  // Portions of an earlier batch stay; only the empty slots join.
  for (int i = 0; i < machineCount; ++i) {
    // With slots READY, IDLE, IDLE the new batch has two portions: slot 0 is skipped and keeps its
    // finished one, slots 1 and 2 start cooking.
    if (teaPotState[static_cast<size_t>(i)] != S::IDLE) continue;
    teaPotState[static_cast<size_t>(i)] = S::START_COOKING;
    setAnimator(i);
  }
}

void BatchCooker::Update() {
  if (machineState == S::START_COOKING && InGameplay()) CookingStep();
}

void BatchCooker::CookingStep() {
  if (currentCookingTime > 0) {
    PlayCookingSound();
    if (DecorativeAndPowerUpManager::Instance()->IsPowerUpEnabled(POWERUP_ID::INSTANT_COOK)) {
      // The power-up only empties the clock. The batch is still finished by the next step, through
      // the same code as a normally cooked one.
      currentCookingTime = 0;
    } else {
      // Without a progress bar the plain frame time is used. A running help multiplies either
      // value, so at factor 3 a step of 0.02 becomes 0.06.
      const float frame = progressBar ? progressBar->GetProgressBarReducer(currentMaxCookingTime) : dw::Time::deltaTime();
      currentCookingTime -= ShowingOneOf(Helps().speedUp) ? frame * Helps().speedUpFactor : frame;
    }
    if (progressBar) progressBar->setCurrentWidth(currentCookingTime, currentMaxCookingTime);
    return;
  }
  // Found used up a frame after the one that used it up.
  CompleteCookingStep(Helps().ready);
  // The virtual call is where the cookers part: the grill and the sushi maker fill their slots at
  // once, the oven starts to burn.
  CookingDone();
}

void BatchCooker::CookingDone() { SetDishReady(); }

void BatchCooker::SetDishReady() {
  if (machineCount == -1) return;
  // No ready punch and no ready sound: the machine goes back to idle.
  SetStateToIdol();
  if (progressBar) progressBar->Reset();
  ShowObject(progressBarObject, false);
  MoveBatchToSlots(S::READY);
}

// Only slots still marked START_COOKING belong to this batch. Portions left from an earlier one
// keep their state, so burning a new batch cannot spoil them.
void BatchCooker::MoveBatchToSlots(MACHINE_STATE portions) {
  for (int i = 0; i < machineCount; ++i) {
    if (teaPotState[static_cast<size_t>(i)] != S::START_COOKING) continue;
    teaPotState[static_cast<size_t>(i)] = portions;
    setAnimator(i);
  }
}

// The left hand is filled first and the right one only when the left is taken. The free test must
// come before that, or a full right hand would be written over.
bool BatchCooker::PickUp(Chef& chef, int quality) {
  if (!chef.IsChefFree()) return false;
  if (chef.getLeftHandObject().IsEmpty())
    chef.SetLeftHandValues(table_.recipe, quality);
  else
    chef.SetRightHandValues(table_.recipe, quality);
  return true;
}

void BatchCooker::setAnimator(int index) {
  if (index < 0 || static_cast<size_t>(index) >= slotAnimators.size() || !slotAnimators[static_cast<size_t>(index)])
    return;
  dw::Animator& slot = *slotAnimators[static_cast<size_t>(index)];
  slot.SetInteger("MachineState", static_cast<int>(teaPotState[static_cast<size_t>(index)]));
  slot.SetInteger(table_.slotSecondParameter, sushiUpgradeLevel);
}

void BatchCooker::SetMachineAnim() {
  if (!machineAnimator) return;
  machineAnimator->SetInteger("MachineState", static_cast<int>(machineState));
  // The sushi maker shows its food's level, the oven its own.
  if (table_.machineLevelParameter)
    machineAnimator->SetInteger(table_.machineLevelParameter,
                                table_.shownIngredient != INGREDIENTS_IDS::None ? sushiUpgradeLevel : upgradeLevel);
}

void BatchCooker::SetStateToIdol() {
  machineState = S::IDLE;
  StopCookingSound();
  SetMachineAnim();
}

void BatchCooker::SetStateToCooking() {
  machineState = S::START_COOKING;
  PlayCookingSound();
  SetMachineAnim();
}

// ---------------------------------------------------------------------- oven

void C8_OvenMachine::Init(bool _isLocked, int _upgradeLevel) {
  BatchCooker::Init(_isLocked, _upgradeLevel);
  // Settled also for a locked oven; set in the scene it stays.
  if (!isSuperStove) DecideSuperStove();
}

// A finished or burned batch has to leave before a new one can start, so one visit does one of
// these and never two. While the oven cooks, none of the branches applies and the visit changes
// nothing.
void C8_OvenMachine::MachinePartVisited() {
  if (machineState == S::BURNED)
    SetDishBurned();
  else if (machineState == S::READY)
    SetDishReady();
  else if (IsMachineIdle())
    startCookingDish();
}

void C8_OvenMachine::CookingDone() {
  DishReadySound();
  machineState = S::READY;
  SetMachineAnim();
  // The batch waits inside the oven, its slots still cooking.
  if (isSuperStove)
    HideTimer();
  else
    SetProgressBarType(RED_BAR, currentBurningTime, currentMaxBurningTime);
}

// Only READY needs its own clock. The base acts on START_COOKING alone, so a burned oven passed on
// to it simply waits.
void C8_OvenMachine::Update() {
  if (machineState != S::READY) {
    BatchCooker::Update();
    return;
  }
  if (InGameplay() && !isSuperStove) BurningStep();
}

void C8_OvenMachine::BurningStep() {
  if (currentBurningTime > 0) {
    PlayCookingSound();
    if (!ShowingOneOf(Helps().burnFreeze)) currentBurningTime -= dw::Time::deltaTime();
    if (progressBar) progressBar->setCurrentWidth(currentBurningTime, currentMaxBurningTime);
    // With 5.5 of 10 seconds left this gives 55, low enough for the flame. It does not decide what
    // the chef receives: a batch taken out before it burns still counts as 100.
    currentRecipeQuality = ToIntOrLowest(static_cast<double>(currentBurningTime * 100 / currentMaxBurningTime));
    const bool redBar = progressBar && progressBar->barType == RED_BAR;
    if (currentRecipeQuality <= 55 && redBar && BurnFlameObject && !BurnFlameObject->activeSelf())
      BurnFlameObject->SetActive(true);
    return;
  }
  // The red bar, the flame and the sizzle stay until the batch is taken out.
  currentRecipeQuality = 0;
  machineState = S::BURNED;
  SetMachineAnim();
  // In a level with the no-burn rule the loss is recorded as soon as the batch burns, whether or
  // not it is ever taken out.
  if (LevelDesigner::Instance()->IsDontBurn()) Constant::DishBurned = true;
}

// Shared by both ways out of the oven. Burned portions also go to the slots, and each blocks its
// slot until the chef carries it off at quality 0.
void C8_OvenMachine::TakeOut(MACHINE_STATE portions) {
  if (machineCount == -1) return;
  SetStateToIdol();
  HideTimer();
  MoveBatchToSlots(portions);
}

void C8_OvenMachine::SetDishReady() { TakeOut(S::READY); }

void C8_OvenMachine::SetDishBurned() { TakeOut(S::BURNED); }

// Derives the quality from the slot's state, so the base class can refresh a slot without knowing
// that the oven shows one.
void C8_OvenMachine::setAnimator(int index) {
  const bool slot = index >= 0 && index < static_cast<int>(teaPotState.size());
  setAnimator(index, slot ? PortionQuality(teaPotState[static_cast<size_t>(index)]) : 100);
}

void C8_OvenMachine::setAnimator(int index, int quality) {
  if (index < 0 || static_cast<size_t>(index) >= slotAnimators.size() || !slotAnimators[static_cast<size_t>(index)])
    return;
  dw::Animator& slot = *slotAnimators[static_cast<size_t>(index)];
  slot.SetInteger("MachineState", static_cast<int>(teaPotState[static_cast<size_t>(index)]));
  slot.SetInteger("Quality", quality);
}

// The names are the keys under which the scene's values reach the members. The three cookers below
// add none of their own and take these over through their base.
DISHWOLD_COMPONENT(BatchCooker)
    .base<KitchenPart>()
    .field("Bowl1", &BatchCooker::Bowl1)
    .field("Bowl2", &BatchCooker::Bowl2)
    .field("Bowl3", &BatchCooker::Bowl3)
    .field("slotAnimators", &BatchCooker::slotAnimators);
DISHWOLD_COMPONENT(C5_GrileMakerScript).base<BatchCooker>();
DISHWOLD_COMPONENT(C5_SushiMaker).base<BatchCooker>();
DISHWOLD_COMPONENT(C8_OvenMachine).base<BatchCooker>();
