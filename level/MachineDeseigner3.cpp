/*
 * Describes the area 2 kitchen as constant rules and turns load requests into calls on the base
 * class helpers. A rule ties a unit id, or several, to a class name and a machine kind.
 * loadMachines places what the rules describe, while UnitsFor reads the same rules to list planned
 * units, so a change to a rule reaches both. Single machines go through LoadPart with a level from
 * MachineLevel; bowls and grills go through LoadUnits, which is also handed the member list for
 * that kind. Trays are looked up by food through TrayOf.
 */
#include "level/MachineDeseigner3.hpp"

namespace {
using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

const KitchenPartRule kSodaFreezer{A::Soda_Freezer, "SodaFreezerMachine", K::Soda_Freezer};
const KitchenPartRule kCustard{A::Custard_Bowl_Machine, "CustardMakerMachine", K::Custard_Bowl};
// The bowls open by the Quantity of their plain upgrade rows.
const KitchenUnitsRule kClamSoupBowls{K::Clamp_Soup_Bowl,
                                      {A::Clamp_Soup_Bowl1, A::Clamp_Soup_Bowl2, A::Clamp_Soup_Bowl3},
                                      "ClampSoupBowl",
                                      3,
                                      1,
                                      true};
const KitchenUnitsRule kGrills{K::Grill_Machine,
                               {A::Grill_Machine1, A::Grill_Machine2, A::Grill_Machine3, A::Grill_Machine4},
                               "GrillScript",
                               4};
const KitchenPartRule kHamMaker{A::Ham_Maker, "HamMaker", K::Ham_Maker};

// Fish and lobster share one class, so only the unit id and the kind set these two rules apart. A
// swapped id would still compile.
const KitchenPartRule kFish{A::Fish_INGREDIENT_MACHINE, "GrillIngrdientScript", K::Fish_INGREDIENT_MACHINE};
const KitchenPartRule kLobster{A::Lobster_INGREDIENT_MACHINE, "GrillIngrdientScript",
                               K::Lobster_INGREDIENT_MACHINE};
const KitchenPartRule kBread{A::Bread_INGREDIENT_MACHINE, "HamIngredientScript", K::Bread_INGREDIENT_MACHINE};
const KitchenPartRule kCheese{A::Cheese_INGREDIENT_MACHINE, "HamToppingIngredientScript",
                              K::Cheese_INGREDIENT_MACHINE};
const KitchenPartRule kPineapple{A::Pineapple_INGREDIENT_MACHINE, "GrillToppingIngredientScript",
                                 K::Pineapple_INGREDIENT_MACHINE};
const KitchenPartRule kOnion{A::Onion_INGREDIENT_MACHINE, "GrillToppingIngredientScript",
                             K::Onion_INGREDIENT_MACHINE};
const KitchenPartRule kGreenMayo{A::Green_Mayo_INGREDIENT_MACHINE, "GrillToppingIngredientScript",
                                 K::Green_Mayo_INGREDIENT_MACHINE};
const KitchenPartRule kWhiteMayo{A::White_Mayo_INGREDIENT_MACHINE, "GrillToppingIngredientScript",
                                 K::White_Mayo_INGREDIENT_MACHINE};

// The area's trays by the food they give.
const TrayRow kTrays[] = {
    {I::Fish, &kFish},
    {I::Lobster, &kLobster},
    {I::Bread_Ham, &kBread},
    {I::Cheese, &kCheese},
    {I::Pineapple, &kPineapple},
    {I::Onion, &kOnion},
    {I::GreenMayo, &kGreenMayo},
    {I::WhiteMayo, &kWhiteMayo},
};
}  // namespace

// Returns a pointer into the constant rules above. They live as long as the program, so the caller
// must not free the result.
const KitchenPartRule* MachineDeseigner3::TrayOf(INGREDIENTS_IDS ingId) const { return FindTray(kTrays, ingId); }

// A kind without a case places nothing and reports nothing. A new machine therefore needs a case
// here and another in UnitsFor, or the plan and the kitchen would disagree.
void MachineDeseigner3::loadMachines(MACHINE_IDS machineId) {
  switch (machineId) {
    case K::Soda_Freezer:
      loadSodaFreezerMachine();
      break;
    case K::Custard_Bowl:
      loadCustardMakerMachine();
      break;
    case K::Clamp_Soup_Bowl:
      loadClamSoupBowls();
      break;
    case K::Grill_Machine:
      LoadGrillMachines();
      break;
    case K::Ham_Maker:
      loadHamMakerMachine();
      break;
    case K::STORAGE:
      loadStorage();
      break;
    default:
      break;
  }
}

// STORAGE has a case in loadMachines but none here, so it goes to the base class together with the
// tray kinds.
std::vector<PlannedUnit> MachineDeseigner3::UnitsFor(MACHINE_IDS kind) const {
  switch (kind) {
    case K::Soda_Freezer:
      return Planned(kSodaFreezer);
    case K::Custard_Bowl:
      return Planned(kCustard);
    case K::Clamp_Soup_Bowl:
      return Planned(kClamSoupBowls);
    case K::Grill_Machine:
      return Planned(kGrills);
    case K::Ham_Maker:
      return Planned(kHamMaker);
    default:
      return MachineDeseignerBase::UnitsFor(kind);
  }
}

void MachineDeseigner3::loadSodaFreezerMachine() { LoadPart(kSodaFreezer, MachineLevel(K::Soda_Freezer)); }

void MachineDeseigner3::loadCustardMakerMachine() { LoadPart(kCustard, MachineLevel(K::Custard_Bowl)); }

void MachineDeseigner3::loadClamSoupBowls() {
  LoadUnits(kClamSoupBowls, clamSoupBowls, [](A unit) -> std::optional<dw::Vector3> {
    // The middle bowl is drawn larger: Clamp_Soup_Bowl2 gets 0.9 and the first and third get 0.8.
    return Uniform(unit == A::Clamp_Soup_Bowl2 ? 0.9f : 0.8f);
  });
}

void MachineDeseigner3::LoadGrillMachines() {
  LoadUnits(kGrills, grilMachines,
            [](A unit) -> std::optional<dw::Vector3> { return getGrilllocaleScale(unit); });
}

void MachineDeseigner3::loadHamMakerMachine() { LoadPart(kHamMaker, MachineLevel(K::Ham_Maker)); }

// Each grill is 0.05 smaller than the one before it: 1.0, 0.95, 0.9, then 0.85 for Grill_Machine4.
// The result depends on the id alone, so no instance is needed.
dw::Vector3 MachineDeseigner3::getGrilllocaleScale(ALL_MACHINE_IDS machineId) {
  switch (machineId) {
    case A::Grill_Machine1:
      return Uniform(1.0f);
    case A::Grill_Machine2:
      return Uniform(0.95f);
    case A::Grill_Machine3:
      return Uniform(0.9f);
    case A::Grill_Machine4:
      return Uniform(0.85f);
    default:
      return Uniform(1.0f);
  }
}

// machinedata is inherited, not declared in this class.
DISHWOLD_COMPONENT(MachineDeseigner3).field("machinedata", &MachineDeseigner3::machinedata);
