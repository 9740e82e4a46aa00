/*
 * Describes the area 4 kitchen as constant rules and hands them to the base class helpers for
 * placing and planning. loadMachines picks a loader by kind: single machines go through LoadPart
 * at the level MachineLevel gives for their kind, and the two fryer groups go through LoadUnits,
 * each with its own member list and scale. UnitsFor answers from the same rules without placing a
 * unit, and TrayOf links a food to its tray rule. Fish and noodle fryers run on the same class, so
 * their kinds and lists have to be kept apart throughout.
 */
#include "level/MachineDeseigner5.hpp"

namespace {
using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

const KitchenPartRule kMelonSoda{A::C5_MELON_SODA_MACHINE, "C5_MelonSodaMachine", K::C5_MELON_SODA_MACHINE};
const KitchenPartRule kCakeOven{A::C5_OVEN_MACHINE, "C5_CakeOvenMachine", K::C5_OVEN_MACHINE};
const KitchenPartRule kSushi{A::C5_SUSHI_MACHINE, "C5_SushiMaker", K::C5_SUSHI_MACHINE};
// Both fryer kinds share one class, which tells them apart by MachineType.
// They cover four positions but have three units.
const KitchenUnitsRule kFishFryers{K::C5_FISH_FRYER,
                                   {A::C5_FISH_FRYER_SLOT1, A::C5_FISH_FRYER_SLOT2, A::C5_FISH_FRYER_SLOT3},
                                   "C5_FryerScript",
                                   4};
const KitchenPartRule kGrile{A::C5_GRILE_MACHINE, "C5_GrileMakerScript", K::C5_GRILE_MACHINE};
// Matches kFishFryers in class name and position count, with three slots again for four positions.
// The kind has to differ, since the shared class goes by it.
const KitchenUnitsRule kNoodleFryers{
    K::C5_NOODLE_FRYER,
    {A::C5_NOODLE_FRYER_SLOT1, A::C5_NOODLE_FRYER_SLOT2, A::C5_NOODLE_FRYER_SLOT3},
    "C5_FryerScript",
    4};
const KitchenPartRule kRefrigerator{A::C5_REFRIGERATOR, "C5_Refrigerator", K::C5_REFRIGERATOR};

const KitchenPartRule kSauce{A::C5_SAUCE_INGREDIENT_MACHINE, "C5_ToppingIngredientScript",
                             K::C5_SAUCE_INGREDIENT_MACHINE};
const KitchenPartRule kWhiteRadish{A::C5_WHITE_RADISH_INGREDIENT_MACHINE, "C5_ToppingIngredientScript",
                                   K::C5_WHITE_RADISH_INGREDIENT_MACHINE};
// Fish and noodles use a class of their own, separate from the topping class of the other six
// trays, because these two foods go to fryers. Giving one of them the topping class would still
// compile, as the name is only a string.
const KitchenPartRule kFish{A::C5_FISH_INGREDIENT_MACHINE, "C5_IngrdientScript",
                            K::C5_FISH_INGREDIENT_MACHINE};
const KitchenPartRule kNoodles{A::C5_NOODLE_INGREDIENT_MACHINE, "C5_IngrdientScript",
                               K::C5_NOODLE_INGREDIENT_MACHINE};
const KitchenPartRule kCabbage{A::C5_CABBAGE_INGREDIENT_MACHINE, "C5_ToppingIngredientScript",
                               K::C5_CABBAGE_INGREDIENT_MACHINE};
const KitchenPartRule kEgg{A::C5_EGG_INGREDIENT_MACHINE, "C5_ToppingIngredientScript",
                           K::C5_EGG_INGREDIENT_MACHINE};
const KitchenPartRule kCream{A::C5_CREAM_INGREDIENT_MACHINE, "C5_ToppingIngredientScript",
                             K::C5_CREAM_INGREDIENT_MACHINE};
const KitchenPartRule kMint{A::C5_MINT_LEAVES_INGREDIENT_MACHINE, "C5_ToppingIngredientScript",
                            K::C5_MINT_LEAVES_INGREDIENT_MACHINE};

// The area's trays by the food they give.
const TrayRow kTrays[] = {
    {I::C5_TentsuyuSauce, &kSauce},
    {I::C5_WhiteRadish, &kWhiteRadish},
    {I::C5_Fish, &kFish},
    {I::C5_RamenNoodles, &kNoodles},
    {I::C5_ChineseCabbage, &kCabbage},
    {I::C5_BoiledEggs, &kEgg},
    {I::C5_WhippedCream, &kCream},
    {I::C5_MintLeaves, &kMint},
};
}  // namespace

// The pointer leads to a constant rule in this file, so it stays valid for the whole run and is
// not the caller's to free.
const KitchenPartRule* MachineDeseigner5::TrayOf(INGREDIENTS_IDS ingId) const { return FindTray(kTrays, ingId); }

// Kinds without a case are ignored silently. That includes the tray kinds, such as
// C5_FISH_INGREDIENT_MACHINE, whose rules are reached by food through TrayOf.
void MachineDeseigner5::loadMachines(MACHINE_IDS machineId) {
  switch (machineId) {
    case K::C5_MELON_SODA_MACHINE:
      loadMelonSodaMachine();
      break;
    case K::C5_OVEN_MACHINE:
      loadCakeOvenMachine();
      break;
    case K::C5_SUSHI_MACHINE:
      loadSushiMakerMachine();
      break;
    case K::C5_FISH_FRYER:
      LoadFishFryerMachines();
      break;
    case K::C5_GRILE_MACHINE:
      loadGrileMachine();
      break;
    case K::C5_NOODLE_FRYER:
      LoadNoodleFryerMachines();
      break;
    case K::C5_REFRIGERATOR:
      loadRefrigerator();
      break;
    case K::STORAGE:
      loadStorage();
      break;
    default:
      break;
  }
}

// Must keep the same kinds as loadMachines, apart from STORAGE, which is left to the base class. A
// kind added only there would be placed but would not be planned from its rule.
std::vector<PlannedUnit> MachineDeseigner5::UnitsFor(MACHINE_IDS kind) const {
  switch (kind) {
    case K::C5_MELON_SODA_MACHINE:
      return Planned(kMelonSoda);
    case K::C5_OVEN_MACHINE:
      return Planned(kCakeOven);
    case K::C5_SUSHI_MACHINE:
      return Planned(kSushi);
    case K::C5_FISH_FRYER:
      return Planned(kFishFryers);
    case K::C5_GRILE_MACHINE:
      return Planned(kGrile);
    case K::C5_NOODLE_FRYER:
      return Planned(kNoodleFryers);
    case K::C5_REFRIGERATOR:
      return Planned(kRefrigerator);
    default:
      return MachineDeseignerBase::UnitsFor(kind);
  }
}

// The level is looked up with the same kind that the rule carries. The other single-machine
// loaders in this class keep to that pairing, so a machine follows its own upgrades.
void MachineDeseigner5::loadMelonSodaMachine() {
  LoadPart(kMelonSoda, MachineLevel(K::C5_MELON_SODA_MACHINE));
}

void MachineDeseigner5::loadCakeOvenMachine() { LoadPart(kCakeOven, MachineLevel(K::C5_OVEN_MACHINE)); }

void MachineDeseigner5::loadSushiMakerMachine() { LoadPart(kSushi, MachineLevel(K::C5_SUSHI_MACHINE)); }

void MachineDeseigner5::LoadFishFryerMachines() {
  // The unit id is ignored, so every fish fryer gets the same 0.8.
  LoadUnits(kFishFryers, fishFryerMachines, [](A) -> std::optional<dw::Vector3> { return Uniform(0.8f); });
}

void MachineDeseigner5::loadGrileMachine() { LoadPart(kGrile, MachineLevel(K::C5_GRILE_MACHINE)); }

// Fills a list separate from the fish fryers, so a noodle tray searching its list meets noodle
// fryers only. The scale is 1.1 for every unit, against 0.8 for the fish fryers, although both use
// one class.
void MachineDeseigner5::LoadNoodleFryerMachines() {
  LoadUnits(kNoodleFryers, noodleFryerMachines,
            [](A) -> std::optional<dw::Vector3> { return Uniform(1.1f); });
}

void MachineDeseigner5::loadRefrigerator() { LoadPart(kRefrigerator, MachineLevel(K::C5_REFRIGERATOR)); }

// machinedata is inherited, not declared in this class.
DISHWOLD_COMPONENT(MachineDeseigner5).field("machinedata", &MachineDeseigner5::machinedata);
