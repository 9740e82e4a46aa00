/*
 * Turns taps on a kitchen part into visits of the chef, counts the visits still to be made, and
 * sets the clocks of a dish. ApplyTapRule checks the game state, the lock and the help gate before
 * handing the part to the chef; StartWorking later takes one visit off the count. InitReciepeData
 * depends on machineType and upgradeLevel, so both must be set before a dish starts. The empty
 * operations are defaults for parts that have no use for them.
 */
#include "level/Machine.hpp"

#include <climits>
#include <cmath>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/HelpGenerator.hpp"
#include "level/Chef.hpp"

// Since machineId goes back to NONE, HelpRefusesTap passes NONE as the unit until an id is set
// again.
void Machine::reset() {
  currentCookingTime = 0;
  currentBurningTime = 0;
  currentMaxCookingTime = 0;
  currentMaxBurningTime = 0;
  machineId = ALL_MACHINE_IDS::NONE;
  machineState = MACHINE_STATE::IDLE;
  recipeType = MACHINE_RECEIPE_TYPE::NONE;
}

void Machine::Init(bool _isLocked, int _upgradeLevel) {
  isLocked = _isLocked;
  upgradeLevel = _upgradeLevel;
}

void Machine::StartWorking(Chef&) { DisableTick(); }

void Machine::StartWorkingWithClickID(Chef&, CLICKED_IDS) { DisableTick(); }

void Machine::OnMousePressed(CLICKED_IDS) {}

void Machine::StartCooking(MACHINE_STATE, MACHINE_RECEIPE_TYPE) {}

void Machine::StartCooking(int) {}

// InitReciepeData picks the upgrade table by this answer. A stove kind left out of the list would
// be looked up among the ordinary upgrades, and its burning time would not scale.
bool Machine::IsStoveKind(MACHINE_IDS kind) {
  switch (kind) {
    case MACHINE_IDS::POTATO_CHIP_FRYER:
    case MACHINE_IDS::Oven:
    case MACHINE_IDS::Grill_Machine:
    case MACHINE_IDS::R3_DEEP_FRYER:
    case MACHINE_IDS::C5_FISH_FRYER:
    case MACHINE_IDS::C5_NOODLE_FRYER:
    case MACHINE_IDS::C6_BURGER_MACHINE:
    case MACHINE_IDS::C6_HOTDOG_MACHINE:
    case MACHINE_IDS::C6_FRIEDCHICKEN_MACHINE:
    case MACHINE_IDS::C7_TACO_MACHINE:
    case MACHINE_IDS::C7_CHUROS_MACHINE:
    case MACHINE_IDS::C8_DUCK_FRYER:
    case MACHINE_IDS::C8_Oven:
      return true;
    default:
      return false;
  }
}

int Machine::ToIntOrLowest(double value) {
  // Only values with an integer part inside the int range convert; the rest
  // would be undefined behaviour in a plain cast.
  if (!std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0) return INT_MIN;
  return static_cast<int>(value);
}

void Machine::InitReciepeData(RECEIPE_ID _receipeId) {
  currentRecipeId = _receipeId;
  const ReceipeDeseigner& recipes = *ReceipeDeseigner::Instance();
  currentMaxCookingTime = recipes.GetReceipeCookingTime(_receipeId);
  currentMaxBurningTime = recipes.GetReceipeBurningTime(_receipeId);
  const UpgradeDeseigner& upgrades = *UpgradeDeseigner::Instance();
  if (IsStoveKind(machineType)) {
    // A level the table lacks (logged by the table) keeps the recipe's times.
    if (const STOVE_UPGRADE_DATA* row = upgrades.GetSpecialUpgradeRow(machineType, upgradeLevel)) {
      // The row holds percentages: a cooking time of 8 with StoveCookingPer 75 becomes 8 * 75 /
      // 100 = 6.
      currentMaxCookingTime = currentMaxCookingTime * static_cast<float>(row->StoveCookingPer) / 100.0f;
      currentMaxBurningTime = currentMaxBurningTime * static_cast<float>(row->StoveBurnPer) / 100.0f;
    }
  } else if (upgrades.GetUpgradeList(machineType)) {
    // Ordinary parts scale the cooking time only; the burning time stays the recipe's. A kind
    // without an upgrade list skips the row lookup altogether.
    if (const UPGRADE_DATA* row = upgrades.GetUpgradeRow(machineType, upgradeLevel))
      currentMaxCookingTime = currentMaxCookingTime * static_cast<float>(row->CookingPer) / 100.0f;
  }
  // Both clocks start at their maximum, so this has to follow the scaling.
  currentCookingTime = currentMaxCookingTime;
  currentBurningTime = currentMaxBurningTime;
}

void Machine::ShowTick() {
  tickCount += 1;
  if (TickObject && tickCount != 0) TickObject->SetActive(true);
}

// Each call starts its own routine, so two calls in one frame take down two visits.
void Machine::DisableTick() { StartCoroutine(TakeDownTick()); }

dw::Routine Machine::TakeDownTick() {
  // Waiting lets a visit queued later in the same frame keep the marker on: from a count of 1,
  // DisableTick then ShowTick gives 2, and the end of the frame brings it back to 1.
  co_await dw::EndOfFrame();
  if (tickCount > 0) {
    tickCount -= 1;
    if (tickCount == 0 && TickObject) TickObject->SetActive(false);
  }
}

void Machine::MachineClickSound() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }

void Machine::DishReadySound() { SoundManager::Instance()->PlaySound(SoundId::DISH_READY_SOUND); }

bool Machine::StandsAtScaleOne() const { return transform().localScale() == dw::Vector3::one(); }

void Machine::PunchOnTap() { dw::Tweens::Get().PunchScale(transform(), dw::Vector3{0.2f, 0.2f, 0}, 0.3f, 10, 1); }

// Without a help generator no tap is refused. A tap without a click id uses the overload that
// judges the part as a whole.
bool Machine::HelpRefusesTap(CLICKED_IDS clickId) const {
  HelpGenerator* help = HelpGenerator::Instance();
  if (!help) return false;
  return clickId == CLICKED_IDS::NONE ? help->IsInValidMachinePress(machineType, machineId)
                                      : help->IsInValidMachinePress(machineType, machineId, clickId);
}

// A refused tap leaves no trace: no sound, punch or visit. isLocked starts true, so a part takes
// no taps until Init unlocks it.
void Machine::ApplyTapRule(CLICKED_IDS clickId) {
  if (Constant::CurrentState() != Constant::GAMEPLAY || isLocked || HelpRefusesTap(clickId)) return;
  MachineClickSound();
  // During a punch the scale is off one, so the tap counts without a second punch.
  if (StandsAtScaleOne()) PunchOnTap();
  Chef::Instance()->AddTarget(*this, clickId);
}

DISHWOLD_COMPONENT(Machine).field("TickObject", &Machine::TickObject);
