/*
 * Describes the area 6 kitchen as constant rules and sends them to the base class helpers for
 * placing and planning. The taco kind stands for two things at once, the packer and a group of
 * four stoves, so both its loader and its UnitsFor case combine two rules, packer first. The
 * churos stoves are a plain group of two, and the cocktail machine is a single part. Stove units
 * land in member lists, and trays are found by food through TrayOf.
 */
#include "level/MachineDeseigner7.hpp"

namespace {
using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

const KitchenPartRule kCocktail{A::C7_COCKTAIL_MACHINE, "C7_JuiceMaker", K::C7_COCKTAIL_MACHINE};
// This rule has a kind of its own, but neither loadMachines nor UnitsFor has a case for that kind.
// The packer is reached only through C7_TACO_MACHINE.
const KitchenPartRule kTacoPacker{A::C7_TACO_CONTAINER_MACHINE, "C7_TackoPackerScript",
                                  K::C7_TACO_CONTAINER_MACHINE};
const KitchenUnitsRule kTacoStoves{
    K::C7_TACO_MACHINE,
    {A::C7_TACO_MACHINE1, A::C7_TACO_MACHINE2, A::C7_TACO_MACHINE3, A::C7_TACO_MACHINE4},
    "C7_TackoMakerScript",
    4};
const KitchenUnitsRule kChurosStoves{
    K::C7_CHUROS_MACHINE, {A::C7_CHUROS_MACHINE1, A::C7_CHUROS_MACHINE2}, "C7_ChurosMakerScript", 2};

const KitchenPartRule kTaco{A::C7_TACO_INGREDIENT_MACHINE, "C7_TackoIngrdientScript",
                            K::C7_TACO_INGREDIENT_MACHINE};
const KitchenPartRule kChuros{A::C7_CHUROS_INGREDIENT_MACHINE, "C7_ChurosIngrdientScript",
                              K::C7_CHUROS_INGREDIENT_MACHINE};
const KitchenPartRule kCaramel{A::C7_CARAMEL_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
                               K::C7_CARAMEL_INGREDIENT_MACHINE};
const KitchenPartRule kChocolate{A::C7_CHOCOLATE_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
                                 K::C7_CHOCOLATE_INGREDIENT_MACHINE};
const KitchenPartRule kNachos{A::C7_NACHOS_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
                              K::C7_NACHOS_INGREDIENT_MACHINE};
const KitchenPartRule kSalasa{A::C7_SALASA_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
                              K::C7_SALASA_INGREDIENT_MACHINE};
const KitchenPartRule kMayo{A::C7_MAYO_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
                            K::C7_MAYO_INGREDIENT_MACHINE};
const KitchenPartRule kQuesadilla{A::C7_QUESSADILLA_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
                                  K::C7_QUESSADILLA_INGREDIENT_MACHINE};
const KitchenPartRule kCherry{A::C7_CHERRY_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
                              K::C7_CHERRY_INGREDIENT_MACHINE};

// The area's trays by the food they give.
const TrayRow kTrays[] = {
    {I::C7_Taco, &kTaco},
    {I::C7_Churos, &kChuros},
    {I::C7_Caramel, &kCaramel},
    {I::C7_Chocolate, &kChocolate},
    {I::C7_Nachos, &kNachos},
    {I::C7_Salasa, &kSalasa},
    {I::C7_Mayo, &kMayo},
    {I::C7_Quesadilla, &kQuesadilla},
    {I::C7_Cherry, &kCherry},
};
}  // namespace

// Gives a pointer to a constant rule that lasts for the whole run; the caller does not own it.
const KitchenPartRule* MachineDeseigner7::TrayOf(INGREDIENTS_IDS ingId) const { return FindTray(kTrays, ingId); }

void MachineDeseigner7::loadMachines(MACHINE_IDS machineId) {
  switch (machineId) {
    case K::C7_COCKTAIL_MACHINE:
      loadCocktailMachine();
      break;
    case K::C7_TACO_MACHINE:
      LoadTacoMachines();
      break;
    case K::C7_CHUROS_MACHINE:
      LoadChurosMachines();
      break;
    case K::STORAGE:
      loadStorage();
      break;
    default:
      break;
  }
}

// Has to list the same units as the loaders place. The taco case is the one to watch, because it
// joins two rules by hand.
std::vector<PlannedUnit> MachineDeseigner7::UnitsFor(MACHINE_IDS kind) const {
  switch (kind) {
    case K::C7_COCKTAIL_MACHINE:
      return Planned(kCocktail);
    case K::C7_TACO_MACHINE: {
      std::vector<PlannedUnit> units = Planned(kTacoPacker);
      // The temporary list from Planned lives until the loop ends, so the reference is valid here,
      // and push_back copies each entry out of it.
      for (PlannedUnit& u : Planned(kTacoStoves)) units.push_back(u);
      return units;
    }
    case K::C7_CHUROS_MACHINE:
      return Planned(kChurosStoves);
    default:
      return MachineDeseignerBase::UnitsFor(kind);
  }
}

void MachineDeseigner7::loadCocktailMachine() { LoadPart(kCocktail, MachineLevel(K::C7_COCKTAIL_MACHINE)); }

void MachineDeseigner7::LoadTacoMachines() {
  // The packer is loaded before the stoves, matching the order in UnitsFor. It is not added to
  // tacoMachines, so that list holds stoves only.
  loadTacoContainerMachine();
  LoadUnits(kTacoStoves, tacoMachines,
            [](A unit) -> std::optional<dw::Vector3> { return getChuroslocaleScale(unit); });
}

// The packer has no kind of its own in the sub-level lists: it takes the taco stove kind's level.
void MachineDeseigner7::loadTacoContainerMachine() {
  LoadPart(kTacoPacker, MachineLevel(K::C7_TACO_MACHINE));
}

void MachineDeseigner7::LoadChurosMachines() {
  LoadUnits(kChurosStoves, churosMachines,
            [](A unit) -> std::optional<dw::Vector3> { return getChuroslocaleScale(unit); });
}

// Serves both stove groups in spite of its name. C7_CHUROS_MACHINE2 gets 0.92; the first churos
// stove gets 1, and the four taco stoves reach the default, which is also 1. A taco stove needing
// another size would need a case here.
dw::Vector3 MachineDeseigner7::getChuroslocaleScale(ALL_MACHINE_IDS machineId) {
  switch (machineId) {
    case A::C7_CHUROS_MACHINE1:
      return Uniform(1.0f);
    case A::C7_CHUROS_MACHINE2:
      return Uniform(0.92f);
    default:
      return Uniform(1.0f);
  }
}

// Only machinedata is registered as a field; the stove lists are filled by the loaders instead.
DISHWOLD_COMPONENT(MachineDeseigner7).field("machinedata", &MachineDeseigner7::machinedata);
