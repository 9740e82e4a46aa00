/*
 * Describes the area 5 kitchen, where a machine kind maps to exactly one rule, and passes those
 * rules to the base class helpers. loadMachines places a machine through LoadPart at the level of
 * its kind, while UnitsFor finds the rule through MachineOf and returns its plan. With no groups
 * of units there are no member lists to fill, and the loaders drop what LoadPart returns. The two
 * trays are found by food through TrayOf.
 */
#include "level/MachineDeseigner6.hpp"

namespace {
using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

const KitchenPartRule kBeer{A::C6_BEER_MACHINE, "C6_BeerMachine", K::C6_BEER_MACHINE};
const KitchenPartRule kBurger{A::C6_BURGER_MACHINE, "C6_BurgerMachineScript", K::C6_BURGER_MACHINE};
const KitchenPartRule kHotdog{A::C6_HOTDOG_MACHINE, "C6_HotDogMachineScript", K::C6_HOTDOG_MACHINE};
const KitchenPartRule kFriedChicken{A::C6_FRIEDCHICKEN_MACHINE, "C6_FriedChickenMachineScript",
                                    K::C6_FRIEDCHICKEN_MACHINE};
const KitchenPartRule kPestry{A::C6_PESTRY_MACHINE, "C6_PestryMakerScript", K::C6_PESTRY_MACHINE};
const KitchenPartRule kIceCream{A::C6_ICECREAM_MACHINE, "C6_IceCreamMakerScript", K::C6_ICECREAM_MACHINE};

const KitchenPartRule kFries{A::C6_FRIES_INGREDIENT_MACHINE, "C6_ToppingIngredientScript",
                             K::C6_FRIES_INGREDIENT_MACHINE};
const KitchenPartRule kCoke{A::C6_COKE_INGREDIENT_MACHINE, "C6_ToppingIngredientScript",
                            K::C6_COKE_INGREDIENT_MACHINE};

// Maps a kind to its rule for UnitsFor. Null means that the kind is not a machine of this area;
// the tray kinds and STORAGE also end there.
const KitchenPartRule* MachineOf(K kind) {
  switch (kind) {
    case K::C6_BEER_MACHINE:
      return &kBeer;
    case K::C6_BURGER_MACHINE:
      return &kBurger;
    case K::C6_HOTDOG_MACHINE:
      return &kHotdog;
    case K::C6_FRIEDCHICKEN_MACHINE:
      return &kFriedChicken;
    case K::C6_PESTRY_MACHINE:
      return &kPestry;
    case K::C6_ICECREAM_MACHINE:
      return &kIceCream;
    default:
      return nullptr;
  }
}

// The area's trays by the food they give.
const TrayRow kTrays[] = {
    {I::C6_Fries, &kFries},
    {I::C6_Coke, &kCoke},
};
}  // namespace

// Fries and coke are the only foods with a row; the pointer refers to a constant rule and must not
// be freed.
const KitchenPartRule* MachineDeseigner6::TrayOf(INGREDIENTS_IDS ingId) const { return FindTray(kTrays, ingId); }

// Does not go through MachineOf, so a new machine needs a case in both switches. With a case only
// here it would be placed, yet UnitsFor would pass its kind to the base class.
void MachineDeseigner6::loadMachines(MACHINE_IDS machineId) {
  switch (machineId) {
    case K::C6_BEER_MACHINE:
      loadBeerMachine();
      break;
    case K::C6_BURGER_MACHINE:
      loadBurgerMachine();
      break;
    case K::C6_HOTDOG_MACHINE:
      loadHotdogMachine();
      break;
    case K::C6_FRIEDCHICKEN_MACHINE:
      loadFriedChickenMachine();
      break;
    case K::C6_PESTRY_MACHINE:
      loadPestryMachine();
      break;
    case K::C6_ICECREAM_MACHINE:
      loadIceCreamMachine();
      break;
    case K::STORAGE:
      loadStorage();
      break;
    default:
      break;
  }
}

std::vector<PlannedUnit> MachineDeseigner6::UnitsFor(MACHINE_IDS kind) const {
  // A null rule hands the question to the base class, which is how STORAGE gets its answer.
  const KitchenPartRule* rule = MachineOf(kind);
  return rule ? Planned(*rule) : MachineDeseignerBase::UnitsFor(kind);
}

void MachineDeseigner6::loadBeerMachine() { LoadPart(kBeer, MachineLevel(K::C6_BEER_MACHINE)); }

void MachineDeseigner6::loadBurgerMachine() { LoadPart(kBurger, MachineLevel(K::C6_BURGER_MACHINE)); }

void MachineDeseigner6::loadHotdogMachine() { LoadPart(kHotdog, MachineLevel(K::C6_HOTDOG_MACHINE)); }

void MachineDeseigner6::loadFriedChickenMachine() {
  LoadPart(kFriedChicken, MachineLevel(K::C6_FRIEDCHICKEN_MACHINE));
}

void MachineDeseigner6::loadPestryMachine() { LoadPart(kPestry, MachineLevel(K::C6_PESTRY_MACHINE)); }

void MachineDeseigner6::loadIceCreamMachine() { LoadPart(kIceCream, MachineLevel(K::C6_ICECREAM_MACHINE)); }

// machinedata is inherited, not declared in this class.
DISHWOLD_COMPONENT(MachineDeseigner6).field("machinedata", &MachineDeseigner6::machinedata);
