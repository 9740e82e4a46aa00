/*
 * Describes the kitchen of area 1, with its chocolate maker, ovens, doughnut maker and food trays,
 * as constant rules and places the parts from them. Machine kinds go through loadMachines and
 * foods through loadIngredient, which also adds the ice-cream container along with the Pista tray.
 * UnitsFor plans from the same machine rules without loading anything, so rules and plan stay in
 * step as long as both switches cover the same kinds.
 */
#include "level/MachineDeseigner2.hpp"

#include "engine/Engine.hpp"

namespace {
using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

const KitchenPartRule kChocolate{A::Hot_chocolate_maker, "ChocoJuicerMachine", K::Hot_chocolate_maker};
// The four ovens share one kind and are loaded by one LoadOvenMachines call; their unit ids keep
// them apart.
const KitchenUnitsRule kOvens{K::Oven, {A::Oven_1, A::Oven_2, A::Oven_3, A::Oven_4}, "OvenScript", 4};
const KitchenPartRule kDoughnut{A::Doughnut_maker, "DoughnutMakerMachine", K::Doughnut_maker};

// Both pizza trays use "OvenIngrdientScript", while garlic bread and salad share the topping name.
// A tray's kind, not this string, identifies it.
const KitchenPartRule kVegPizza{A::Veg_pizza_INGREDIENT_MACHINE, "OvenIngrdientScript",
                                K::Veg_pizza_INGREDIENT_MACHINE};
const KitchenPartRule kGarlicBread{A::Garlic_Bread_INGREDIENT_MACHINE, "OvenToppingIngredientScript",
                                   K::Garlic_Bread_INGREDIENT_MACHINE};
const KitchenPartRule kSalad{A::Salad_INGREDIENT_MACHINE, "OvenToppingIngredientScript",
                             K::Salad_INGREDIENT_MACHINE};
const KitchenPartRule kChickenPizza{A::Chicken_pizza_INGREDIENT_MACHINE, "OvenIngrdientScript",
                                    K::Chicken_pizza_INGREDIENT_MACHINE};
// The three ice-cream flavours differ only in unit id and kind.
const KitchenPartRule kVanilla{A::Vanilla_INGREDIENT_MACHINE, "IceCreamIngrdientScript",
                               K::Vanilla_INGREDIENT_MACHINE};
const KitchenPartRule kPista{A::Pista_INGREDIENT_MACHINE, "IceCreamIngrdientScript",
                             K::Pista_INGREDIENT_MACHINE};
const KitchenPartRule kBlackCurrent{A::BlackCurrent_INGREDIENT_MACHINE, "IceCreamIngrdientScript",
                                    K::BlackCurrent_INGREDIENT_MACHINE};

// The area's trays by the food they give.
const TrayRow kTrays[] = {
    {I::Veg_pizza, &kVegPizza},
    {I::Garlic_bread, &kGarlicBread},
    {I::Salad, &kSalad},
    {I::Chicken_pizza, &kChickenPizza},
    {I::Vanilla, &kVanilla},
    {I::Pista, &kPista},
    {I::BlackCurrent, &kBlackCurrent},
};
}  // namespace

// Foods without a row, such as Doughnut, have no tray of their own, and loadIngredient then places
// nothing.
const KitchenPartRule* MachineDeseigner2::TrayOf(INGREDIENTS_IDS ingId) const { return FindTray(kTrays, ingId); }

void MachineDeseigner2::loadMachines(MACHINE_IDS machineId) {
  switch (machineId) {
    case K::Hot_chocolate_maker:
      loadChocolateMachine();
      break;
    case K::Oven:
      LoadOvenMachines();
      break;
    case K::Doughnut_maker:
      loadDoughnutMakerMachine();
      break;
    case K::STORAGE:
      loadStorage();
      break;
    // A kind that this area doesn't place is skipped without a message.
    default:
      break;
  }
}

void MachineDeseigner2::loadIngredient(INGREDIENTS_IDS ingId) {
  // Hot_chocolate and Doughnut come from their machines.
  const KitchenPartRule* rule = TrayOf(ingId);
  // Leaving here also keeps the container code below from running for foods made by a machine.
  if (!rule) return;
  Machine* tray = LoadTray(*rule, ingId);
  // The container is tied to Pista alone: a sub-level with Vanilla but no Pista gets none, and
  // neither does one whose Pista tray could not be placed.
  if (ingId != I::Pista || !tray) return;
  // A missing prefab costs only the container; the tray placed above stays in the kitchen.
  if (!IceCreamContainerPrefeb) {
    Report("the ice-cream container is left out: no IceCreamContainerPrefeb is configured");
    return;
  }
  // Nothing refers to the container; it stands where its template puts it.
  engine().Instantiate(IceCreamContainerPrefeb);
}

std::vector<PlannedUnit> MachineDeseigner2::UnitsFor(MACHINE_IDS kind) const {
  switch (kind) {
    case K::Hot_chocolate_maker:
      return Planned(kChocolate);
    case K::Oven:
      return Planned(kOvens);
    case K::Doughnut_maker:
      return Planned(kDoughnut);
    // STORAGE and the tray kinds have no case here and are left to the base class.
    default:
      return MachineDeseignerBase::UnitsFor(kind);
  }
}

void MachineDeseigner2::loadChocolateMachine() { LoadPart(kChocolate, MachineLevel(K::Hot_chocolate_maker)); }

void MachineDeseigner2::LoadOvenMachines() {
  // Unlike the chip fryers of area 0, every oven gets the same vector, so the unit id is ignored.
  // The written return type is needed because the callback must return an optional, not a bare
  // Vector3.
  LoadUnits(kOvens, ovenMachines, [](A) -> std::optional<dw::Vector3> { return dw::Vector3{1, 0.85f, 1}; });
}

void MachineDeseigner2::loadDoughnutMakerMachine() { LoadPart(kDoughnut, MachineLevel(K::Doughnut_maker)); }

// Only the configured members are registered; ovenMachines is left out because LoadOvenMachines
// supplies it during play.
DISHWOLD_COMPONENT(MachineDeseigner2)
    .field("machinedata", &MachineDeseigner2::machinedata)
    .field("IceCreamContainerPrefeb", &MachineDeseigner2::IceCreamContainerPrefeb);
