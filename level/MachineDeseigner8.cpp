/*
 * Keeps area 7's kitchen as constant rules and routes each machine kind to the base class routine
 * that places it. The same rules feed loadMachines, which builds units in the scene, and UnitsFor,
 * which only lists them, so a kind added to one switch belongs in the other too. Single machines
 * go through LoadPart at their kind's upgrade level and the duck fryers through LoadUnits. Trays
 * come in by food instead: the base loadIngredient asks TrayOf for the rule.
 */
#include "level/MachineDeseigner8.hpp"

namespace {
using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

const KitchenPartRule kWine{A::C8_WINE_MAKER, "C8_WineMaker", K::C8_WINE_MAKER};
// The closing 3 is `covers`, so three list positions get Init. alwaysOpen and byQuantity keep
// their defaults: one fryer is open at least, and the opened count is read from StoveQuantity.
const KitchenUnitsRule kDuckFryers{
    K::C8_DUCK_FRYER, {A::C8_DUCK_FRYER1, A::C8_DUCK_FRYER2, A::C8_DUCK_FRYER3}, "C8_ChickenFryerScript", 3};
const KitchenPartRule kOven{A::C8_Oven, "C8_OvenMachine", K::C8_Oven};
const KitchenPartRule kMacroon{A::C8_MACROONS_MACHINE, "C8_MacroonMakerScript", K::C8_MACROONS_MACHINE};
const KitchenPartRule kSweetDish{A::C8_SWEET_DISH_MACHINE, "C8_SweetMakerScript", K::C8_SWEET_DISH_MACHINE};

// The four trays share one script class, so only the unit, the kind and the ingredient told after
// Init set them apart.
const KitchenPartRule kPotato{A::C8_POTATO_INGREDIENT_MACHINE, "C8_ToppingIngredientScript",
                              K::C8_POTATO_INGREDIENT_MACHINE};
const KitchenPartRule kSalad{A::C8_SALAD_INGREDIENT_MACHINE, "C8_ToppingIngredientScript",
                             K::C8_SALAD_INGREDIENT_MACHINE};
const KitchenPartRule kRice{A::C8_RICE_INGREDIENT_MACHINE, "C8_ToppingIngredientScript",
                            K::C8_RICE_INGREDIENT_MACHINE};
const KitchenPartRule kPasta{A::C8_PASTA_INGREDIENT_MACHINE, "C8_ToppingIngredientScript",
                             K::C8_PASTA_INGREDIENT_MACHINE};

// The area's trays by the food they give.
const TrayRow kTrays[] = {
    {I::C8_Potato, &kPotato},
    {I::C8_Salad, &kSalad},
    {I::C8_Rice, &kRice},
    {I::C8_Pasta, &kPasta},
};
}  // namespace

const KitchenPartRule* MachineDeseigner8::TrayOf(INGREDIENTS_IDS ingId) const { return FindTray(kTrays, ingId); }

void MachineDeseigner8::loadMachines(MACHINE_IDS machineId) {
  switch (machineId) {
    case K::C8_WINE_MAKER:
      loadWineMachine();
      break;
    case K::C8_DUCK_FRYER:
      LoadDuckFryerMachines();
      break;
    case K::C8_Oven:
      loadOvenMachine();
      break;
    case K::C8_MACROONS_MACHINE:
      loadMacroonMachine();
      break;
    case K::C8_SWEET_DISH_MACHINE:
      loadSweetDishMachine();
      break;
    case K::STORAGE:
      loadStorage();
      break;
    default:
      break;
  }
}

std::vector<PlannedUnit> MachineDeseigner8::UnitsFor(MACHINE_IDS kind) const {
  switch (kind) {
    case K::C8_WINE_MAKER:
      return Planned(kWine);
    case K::C8_DUCK_FRYER:
      return Planned(kDuckFryers);
    case K::C8_Oven:
      return Planned(kOven);
    case K::C8_MACROONS_MACHINE:
      return Planned(kMacroon);
    case K::C8_SWEET_DISH_MACHINE:
      return Planned(kSweetDish);
    default:
      // Storage and the dustbin are answered by the base. The tray kinds of this area get an empty
      // list here, as trays are listed through the ingredient overload.
      return MachineDeseignerBase::UnitsFor(kind);
  }
}

void MachineDeseigner8::loadWineMachine() { LoadPart(kWine, MachineLevel(K::C8_WINE_MAKER)); }

void MachineDeseigner8::LoadDuckFryerMachines() {
  // The lambda gives a scale for each fryer, so the template's own scale is replaced even where
  // the factor is 1.
  LoadUnits(kDuckFryers, duckFryerMachines,
            [](A unit) -> std::optional<dw::Vector3> { return getDuckFryerlocaleScale(unit); });
}

void MachineDeseigner8::loadOvenMachine() { LoadPart(kOven, MachineLevel(K::C8_Oven)); }

void MachineDeseigner8::loadMacroonMachine() { LoadPart(kMacroon, MachineLevel(K::C8_MACROONS_MACHINE)); }

void MachineDeseigner8::loadSweetDishMachine() {
  LoadPart(kSweetDish, MachineLevel(K::C8_SWEET_DISH_MACHINE));
}

// The unit id picks the scale, not the list position, so reordering the placement rows leaves each
// fryer its size.
dw::Vector3 MachineDeseigner8::getDuckFryerlocaleScale(ALL_MACHINE_IDS machineId) {
  switch (machineId) {
    case A::C8_DUCK_FRYER1:
      return Uniform(0.97f);
    case A::C8_DUCK_FRYER2:
      return Uniform(1.0f);
    case A::C8_DUCK_FRYER3:
      return Uniform(0.93f);
    default:
      return Uniform(1.0f);
  }
}

DISHWOLD_COMPONENT(MachineDeseigner8).field("machinedata", &MachineDeseigner8::machinedata);
