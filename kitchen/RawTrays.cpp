/*
 * Turns a chef's visit to a raw-food tray into cooking on another machine. Most trays look up
 * their row by machineId, take the first free cooker of the listed group and start the recipe that
 * fits their upgrade level. The samosa and wada trays feed a pre-assembler instead, where a second
 * delivery can turn a single portion into a double. The lookups ask the area loaders afresh on
 * each call, so a loader that is absent simply yields no machine.
 */
#include "kitchen/RawTrays.hpp"

#include "core/Constant.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "kitchen/KitchenPart.hpp"
#include "level/Chef.hpp"
#include "level/MachineDeseigner.hpp"

namespace kitchen_units {
namespace {

// Keeps the list's order but drops empty references, so a position in the result need not match
// the one in the list. The pointers do not own the machines.
std::vector<Machine*> Units(const MachineList& list) {
  std::vector<Machine*> units;
  units.reserve(list.size());
  for (const dw::Ref<Machine>& unit : list)
    if (Machine* m = unit.get()) units.push_back(m);
  return units;
}

}  // namespace

// A missing area loader leaves the switch by its break and ends in the empty list, which
// FirstOpenIdle answers with nullptr.
std::vector<Machine*> Cookers(RAW_TRAY_COOKERS list) {
  switch (list) {
    case RAW_TRAY_COOKERS::CHIP_FRYERS:
      if (auto* loader = MachineDeseigner1::Instance()) return Units(loader->ChipFryerMachines());
      break;
    case RAW_TRAY_COOKERS::OVENS:
      if (auto* loader = MachineDeseigner2::Instance()) return Units(loader->OvenMachines());
      break;
    case RAW_TRAY_COOKERS::GRILLS:
      if (auto* loader = MachineDeseigner3::Instance()) return Units(loader->GrilMachines());
      break;
    case RAW_TRAY_COOKERS::FISH_FRYERS:
      if (auto* loader = MachineDeseigner5::Instance()) return Units(loader->FishFryerMachines());
      break;
    case RAW_TRAY_COOKERS::NOODLE_FRYERS:
      if (auto* loader = MachineDeseigner5::Instance()) return Units(loader->NoodleFryerMachines());
      break;
    case RAW_TRAY_COOKERS::TACO_STOVES:
      if (auto* loader = MachineDeseigner7::Instance()) return Units(loader->TacoMachines());
      break;
    case RAW_TRAY_COOKERS::CHUROS_STOVES:
      if (auto* loader = MachineDeseigner7::Instance()) return Units(loader->ChurosMachines());
      break;
  }
  return {};
}

std::vector<Machine*> DeepFryers() {
  if (auto* loader = MachineDeseigner4::Instance()) return Units(loader->DeepFryerMachines());
  return {};
}

Machine* SamosaAssembler() {
  auto* loader = MachineDeseigner4::Instance();
  return loader ? loader->SamosaAssembler() : nullptr;
}

Machine* WadaAssembler() {
  auto* loader = MachineDeseigner4::Instance();
  return loader ? loader->WadaAssembler() : nullptr;
}

// The order of the list decides: if the first unit is busy and the second and third are free, the
// second is taken. Nothing is reserved, so the caller must start the unit before the next search.
Machine* FirstOpenIdle(const std::vector<Machine*>& units) {
  for (Machine* unit : units)
    if (unit && !unit->IsLocked() && unit->MachineState() == MACHINE_STATE::IDLE) return unit;
  return nullptr;
}

}  // namespace kitchen_units

namespace raw_tray_table {

using U = ALL_MACHINE_IDS;
using C = RAW_TRAY_COOKERS;
using T = MACHINE_RECEIPE_TYPE;

// One row per tray: its cooker group, then the standard and the premium recipe type. A new tray of
// this kind needs a row here, or its visits start nothing. Both pizza trays name OVENS and so
// compete for the same ovens.
const std::vector<RawTrayRow>& Rows() {
  static const std::vector<RawTrayRow> rows = {
      {U::POTATO_INGREDIENT_MACHINE, C::CHIP_FRYERS, T::POTATO_CHIPS, T::POTATO_CHIPS_PREMIUM},
      {U::Veg_pizza_INGREDIENT_MACHINE, C::OVENS, T::VEG_PIZZA, T::VEG_PIZZA_PREMIUM},
      {U::Chicken_pizza_INGREDIENT_MACHINE, C::OVENS, T::NON_VEG_PIZZA, T::NON_VEG_PIZZA_PREMIUM},
      {U::Fish_INGREDIENT_MACHINE, C::GRILLS, T::FISH, T::FISH_PREMIUM},
      {U::Lobster_INGREDIENT_MACHINE, C::GRILLS, T::PRONZE, T::PRONZE_PREMIUM},
      {U::C5_FISH_INGREDIENT_MACHINE, C::FISH_FRYERS, T::C5_FISH, T::C5_FISH_PREMIUM},
      {U::C5_NOODLE_INGREDIENT_MACHINE, C::NOODLE_FRYERS, T::C5_NOODLE, T::C5_NOODLE_PREMIUM},
      {U::C7_TACO_INGREDIENT_MACHINE, C::TACO_STOVES, T::C7_Taco, T::C7_Taco_PREMIUM},
      {U::C7_CHUROS_INGREDIENT_MACHINE, C::CHUROS_STOVES, T::C7_CHUROS, T::C7_CHUROS_PREMIUM},
  };
  return rows;
}

// The pointer leads into the static table, which stays unchanged, so callers may keep it and must
// not delete it.
const RawTrayRow* Find(ALL_MACHINE_IDS tray) {
  for (const RawTrayRow& row : Rows())
    if (row.tray == tray) return &row;
  return nullptr;
}

}  // namespace raw_tray_table

void RawIngredientTray::Awake() { vec = transform().localScale(); }

void RawIngredientTray::OnMouseDown() {
  // Tested before the click sound and animation, so a refused tap shows no reaction.
  if (Constant::CurrentState() != Constant::GAMEPLAY || isLocked || HelpRefusesTap(CLICKED_IDS::NONE)) return;
  MachineClickSound();
  if (ClickedAnimator) ClickedAnimator->SetTrigger("Clicked");
  if (Chef* chef = Chef::Instance()) chef->AddTarget(*this, CLICKED_IDS::NONE);
}

// Depends on machineId, not on the class, so one class can serve several trays.
Machine* RawIngredientTray::GetAvailableMAchine() const {
  const RawTrayRow* row = raw_tray_table::Find(machineId);
  if (!row) return nullptr;
  return kitchen_units::FirstOpenIdle(kitchen_units::Cookers(row->cookers));
}

void RawIngredientTray::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  // The hands are not looked at: a full-handed chef still starts a stove.
  const RawTrayRow* row = raw_tray_table::Find(machineId);
  Machine* stove = GetAvailableMAchine();
  // Without a row or a free stove the visit ends with no effect; nothing is queued for later.
  if (!row || !stove) return;
  // The tray's own level chooses the recipe, not the stove's: a potato tray at level 1 starts
  // POTATO_CHIPS, at level 2 or higher POTATO_CHIPS_PREMIUM.
  stove->StartCooking(MACHINE_STATE::START_COOKING, upgradeLevel > 1 ? row->premium : row->standard);
}

// Reads isLocked, so it has to run after Machine::Init has received the lock state.
void RawIngredientTray::ShowWhileUnlocked() { gameObject().SetActive(!isLocked); }

// Both values go to the animator together when withId is set; callers assign ingredientId first,
// or the old picture would be chosen.
void RawIngredientTray::SetAnimatorIngredient(bool withId) {
  if (!ClickedAnimator) return;
  if (withId) ClickedAnimator->SetInteger("IngredientId", static_cast<int>(ingredientId));
  ClickedAnimator->SetInteger("IngUpgradeLevel", upgradeLevel);
}

void PotatoChipFryerIngrdientScript::Init(bool _isLocked, int _upgradeLevel) {
  Machine::Init(_isLocked, _upgradeLevel);
  ShowWhileUnlocked();
}

void OvenIngrdientScript::Init(bool _isLocked, int _upgradeLevel) {
  Machine::Init(_isLocked, _upgradeLevel);
  ShowWhileUnlocked();
}

// Comes after Init, because the upgrade level sent along with the id must already be set.
void OvenIngrdientScript::IngredientId(INGREDIENTS_IDS id) {
  ingredientId = id;
  SetAnimatorIngredient(true);
}

// Visibility is left to IngredientId, which also needs the id to find the lock mark.
void GrillIngrdientScript::Init(bool _isLocked, int _upgradeLevel) { Machine::Init(_isLocked, _upgradeLevel); }

void GrillIngrdientScript::IngredientId(INGREDIENTS_IDS id) {
  ingredientId = id;
  // The fish and lobster trays have lock marks of their own after the grills'.
  const int mark = id == INGREDIENTS_IDS::Fish ? 4 : id == INGREDIENTS_IDS::Lobster ? 5 : -1;
  // Mark and tray are opposites: a locked tray shows its mark and hides itself, an unlocked one
  // does the reverse.
  if (dw::GameObject* lock = KitchenPart::LockMark(mark)) lock->SetActive(isLocked);
  ShowWhileUnlocked();
  SetAnimatorIngredient(true);
}

void C5_IngrdientScript::Init(bool _isLocked, int _upgradeLevel) { Machine::Init(_isLocked, _upgradeLevel); }

// Runs after Init, whose lock state and level it shows.
void C5_IngrdientScript::IngredientId(INGREDIENTS_IDS id) {
  ingredientId = id;
  ShowWhileUnlocked();
  SetAnimatorIngredient(true);
}

// Names its cooker group directly, so unlike GetAvailableMAchine it gives the same answer whatever
// the tray's machineId.
Machine* C5_IngrdientScript::GetAvailableFishFryerMAchine() const {
  return kitchen_units::FirstOpenIdle(kitchen_units::Cookers(RAW_TRAY_COOKERS::FISH_FRYERS));
}

Machine* C5_IngrdientScript::GetAvailableNoodleFryerMAchine() const {
  return kitchen_units::FirstOpenIdle(kitchen_units::Cookers(RAW_TRAY_COOKERS::NOODLE_FRYERS));
}

void C7_TackoIngrdientScript::Init(bool _isLocked, int _upgradeLevel) { Machine::Init(_isLocked, _upgradeLevel); }

void C7_TackoIngrdientScript::IngredientId(INGREDIENTS_IDS id) {
  ingredientId = id;
  ShowWhileUnlocked();
  // Sends the upgrade level without the ingredient id, unlike the other trays that set an id here.
  SetAnimatorIngredient(false);
}

void C7_ChurosIngrdientScript::Init(bool _isLocked, int _upgradeLevel) { Machine::Init(_isLocked, _upgradeLevel); }

void C7_ChurosIngrdientScript::IngredientId(INGREDIENTS_IDS id) {
  ingredientId = id;
  ShowWhileUnlocked();
  SetAnimatorIngredient(true);
}

// Remembers the resting scale, which need not be one, for the comparison in OnMouseDown.
void R3_DeepFryerRawIngrdientScript::Awake() { vec = transform().localScale(); }

void R3_DeepFryerRawIngrdientScript::Init(bool _isLocked, int _upgradeLevel) {
  Machine::Init(_isLocked, _upgradeLevel);
  gameObject().SetActive(!isLocked);
}

void R3_DeepFryerRawIngrdientScript::OnMouseDown() {
  if (Constant::CurrentState() != Constant::GAMEPLAY || isLocked || HelpRefusesTap(CLICKED_IDS::NONE)) return;
  MachineClickSound();
  // During a punch the scale differs from the stored one, so a quick second tap still sends the
  // chef but does not stack another punch.
  if (transform().localScale() == vec)
    dw::Tweens::Get().PunchScale(transform(), dw::Vector3{0.2f, 0.2f, 0.2f}, 0.3f, 10, 1);
  if (Chef* chef = Chef::Instance()) chef->AddTarget(*this, CLICKED_IDS::NONE);
}

void R3_DeepFryerRawIngrdientScript::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  // The machine id fills all four values together; with another id the assembler stays null and
  // the visit ends below.
  Machine* assembler = nullptr;
  MACHINE_RECEIPE_TYPE single = MACHINE_RECEIPE_TYPE::NONE;
  MACHINE_RECEIPE_TYPE twice = MACHINE_RECEIPE_TYPE::NONE;
  RECEIPE_ID doubleRecipe = RECEIPE_ID::NONE;
  if (machineId == ALL_MACHINE_IDS::R3_SAMOSA_INGREDIENT_MACHINE) {
    assembler = kitchen_units::SamosaAssembler();
    single = MACHINE_RECEIPE_TYPE::R3_SINGLE_SAMOSA;
    twice = MACHINE_RECEIPE_TYPE::R3_DOUBLE_SAMOSA;
    doubleRecipe = RECEIPE_ID::R3_DOUBLE_SAMOSA;
  } else if (machineId == ALL_MACHINE_IDS::R3_WADA_INGREDIENT_MACHINE) {
    assembler = kitchen_units::WadaAssembler();
    single = MACHINE_RECEIPE_TYPE::R3_SINGLE_WADA;
    twice = MACHINE_RECEIPE_TYPE::R3_DOUBLE_WADA;
    doubleRecipe = RECEIPE_ID::R3_DOUBLE_WADA;
  }
  // Without its pre-assembler in the kitchen the raw food has nowhere to go.
  if (!assembler) return;
  // Deliveries in sequence: the first finds IDLE and starts a single, the second finds that single
  // and starts a double, and a third finds the double and does nothing. A single that is already
  // READY can still be doubled. While the double recipe is locked, the second delivery has no
  // effect either.
  if (assembler->MachineState() == MACHINE_STATE::IDLE) {
    assembler->StartCooking(MACHINE_STATE::START_COOKING, single);
  } else if (assembler->RecipeType() == single && ReceipeDeseigner::Instance()->IsRecipeUnlocked(doubleRecipe)) {
    // A second portion makes it double; its time starts again from full.
    assembler->StartCooking(MACHINE_STATE::START_COOKING, twice);
  }
}

DISHWOLD_COMPONENT(RawIngredientTray)
    .base<Machine>()
    .field("ClickedAnimator", &RawIngredientTray::ClickedAnimator);
DISHWOLD_COMPONENT(PotatoChipFryerIngrdientScript).base<RawIngredientTray>();
DISHWOLD_COMPONENT(OvenIngrdientScript).base<RawIngredientTray>();
DISHWOLD_COMPONENT(GrillIngrdientScript).base<RawIngredientTray>();
// Registered directly under Machine, as the class does not derive from RawIngredientTray; it has
// no ClickedAnimator field and answers taps with a punch.
DISHWOLD_COMPONENT(R3_DeepFryerRawIngrdientScript).base<Machine>();
DISHWOLD_COMPONENT(C5_IngrdientScript).base<RawIngredientTray>();
DISHWOLD_COMPONENT(C7_TackoIngrdientScript).base<RawIngredientTray>();
DISHWOLD_COMPONENT(C7_ChurosIngrdientScript).base<RawIngredientTray>();
