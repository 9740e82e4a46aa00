/*
 * Describes the kitchen of area 0 as constant rules and places its parts from them. loadMachines
 * chooses a loading method by machine kind, and loadIngredient finds the tray for a food; the base
 * class does the placing. UnitsFor reports the planned units from the same rules, so a change to
 * what a kind loads must be made there too. The fryers and the two waffle parts are kept in
 * members for other code to reach.
 */
#include "level/MachineDeseigner1.hpp"

namespace {
using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

const KitchenPartRule kCoconut{A::COCONUT_MACHINE, "CoconutMachine", K::COCONUT_MACHINE};
// One kind covers both fryers, so a single POTATO_CHIP_FRYER entry in a sub-level's list loads the
// two units.
const KitchenUnitsRule kChipFryers{
    K::POTATO_CHIP_FRYER, {A::POTATO_CHIP_FRYER_1, A::POTATO_CHIP_FRYER_2}, "ChipFryerScript", 2};
// The batter tray is absent from kTrays because it is placed together with the waffle machine, not
// through loadIngredient.
const KitchenPartRule kWaffleBatter{A::WAFFLE_INGREDIENT_MACHINE, "WaffleIngrdientScript",
                                    K::WAFFLE_INGREDIENT_MACHINE};
const KitchenPartRule kWaffleMachine{A::WAFFLE_FRYER, "WaffleMachineScript", K::WAFFLE_FRYER};

const KitchenPartRule kPotato{A::POTATO_INGREDIENT_MACHINE, "PotatoChipFryerIngrdientScript",
                              K::POTATO_INGREDIENT_MACHINE};
// Both sauces use the same name string; only the unit id and the kind tell their trays apart.
const KitchenPartRule kRedSauce{A::REDSAUCE_INGREDIENT_MACHINE, "PotatoChipFryerToppingIngredientScript",
                                K::REDSAUCE_INGREDIENT_MACHINE};
const KitchenPartRule kGreenChatani{A::GREEN_CHATINI_INGREDIENT_MACHINE,
                                    "PotatoChipFryerToppingIngredientScript",
                                    K::GREEN_CHATINI_INGREDIENT_MACHINE};
const KitchenPartRule kHoney{A::HONEY_INGREDIENT_MACHINE, "WaffleToppingIngredientScript",
                             K::HONEY_INGREDIENT_MACHINE};
const KitchenPartRule kBerries{A::BERRIES_INGREDIENT_MACHINE, "WaffleToppingIngredientScript",
                               K::BERRIES_INGREDIENT_MACHINE};

// The area's trays by the food they give.
const TrayRow kTrays[] = {
    {I::Potato, &kPotato},
    {I::Red_Sauce, &kRedSauce},
    {I::Green_Chatani, &kGreenChatani},
    {I::Honey, &kHoney},
    {I::Berries, &kBerries},
};
}  // namespace

const KitchenPartRule* MachineDeseigner1::TrayOf(INGREDIENTS_IDS ingId) const { return FindTray(kTrays, ingId); }

// Kinds without a case are ignored, including tray kinds such as WAFFLE_INGREDIENT_MACHINE.
void MachineDeseigner1::loadMachines(MACHINE_IDS machineId) {
  switch (machineId) {
    case K::COCONUT_MACHINE:
      loadCoconutMachine();
      break;
    case K::POTATO_CHIP_FRYER:
      LoadChipFryerMachines();
      break;
    case K::WAFFLE_FRYER:
      loadWaffleMachine();
      break;
    case K::STORAGE:
      loadStorage();
      break;
    default:
      break;
  }
}

void MachineDeseigner1::loadIngredient(INGREDIENTS_IDS ingId) {
  // Coconut and Waffle come with their machines.
  if (ingId == I::Potato) {
    // Potato is tested before the table because its row there would send it to LoadTray. The row
    // is still needed for TrayOf to answer for Potato.
    LoadTrayWithoutIngredient(kPotato, ingId);
  } else if (const KitchenPartRule* tray = TrayOf(ingId)) {
    LoadTray(*tray, ingId);
  }
}

std::vector<PlannedUnit> MachineDeseigner1::UnitsFor(MACHINE_IDS kind) const {
  switch (kind) {
    case K::COCONUT_MACHINE:
      return Planned(kCoconut);
    case K::POTATO_CHIP_FRYER:
      return Planned(kChipFryers);
    case K::WAFFLE_FRYER:
      // One kind yields two units, the batter first, in the order loadWaffleMachine places them.
      return {Planned(kWaffleBatter)[0], Planned(kWaffleMachine)[0]};
    default:
      return MachineDeseignerBase::UnitsFor(kind);
  }
}

void MachineDeseigner1::loadCoconutMachine() { LoadPart(kCoconut, MachineLevel(K::COCONUT_MACHINE)); }

void MachineDeseigner1::LoadChipFryerMachines() {
  // The callback answers per unit: the first fryer gets Uniform(0.9f), the second gets no value.
  LoadUnits(kChipFryers, chipFryerMachines, [](A unit) -> std::optional<dw::Vector3> {
    if (unit == A::POTATO_CHIP_FRYER_1) return Uniform(0.9f);
    return std::nullopt;
  });
}

void MachineDeseigner1::loadWaffleMachine() {
  // Each member changes only when its part was placed, so a failed load keeps the earlier
  // reference and doesn't stop the other part from loading.
  if (Machine* batter = LoadTray(kWaffleBatter, I::Waffle)) waffleBatter = batter;
  if (Machine* machine = LoadPart(kWaffleMachine, MachineLevel(K::WAFFLE_FRYER)))
    waffleBatterMachine = machine;
}

DISHWOLD_COMPONENT(MachineDeseigner1).field("machinedata", &MachineDeseigner1::machinedata);
