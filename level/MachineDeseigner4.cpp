/*
 * Describes the area 3 kitchen as constant rules and places its machines, trays and pre-assemblers
 * through the base class helpers. Machines are loaded by kind through loadMachines, and foods by
 * loadIngredient, which treats the raw foods and the green chatani apart and sends the rest
 * through TrayOf. A raw food brings two units, its tray and the assembler that goes with it, and
 * the assembler is kept in a member list for the raw trays to reach. Both UnitsFor overloads read
 * the same rules as the loaders, so plan and placement must be changed together.
 */
#include "level/MachineDeseigner4.hpp"

namespace {
using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

const KitchenPartRule kJuicer{A::R3_JUICER, "R3_JuicerMachine", K::R3_JUICER};
// Two slots stay open whatever the upgrade row says.
const KitchenUnitsRule kDeepFryers{
    K::R3_DEEP_FRYER,
    {A::R3_DEEP_FRYER_SLOT1, A::R3_DEEP_FRYER_SLOT2, A::R3_DEEP_FRYER_SLOT3, A::R3_DEEP_FRYER_SLOT4},
    "R3_DeepFryerScript",
    4,
    2};
const KitchenPartRule kPavBhaji{A::R3_PAV_BHAJI_MACHINE, "R3_PavBhajiScript", K::R3_PAV_BHAJI_MACHINE};
const KitchenPartRule kIdli{A::R3_IDLIMAKER, "R3_IdliMakerMachine", K::R3_IDLIMAKER};

// The raw trays and their assemblers are left out of kTrays because each raw food needs two rules,
// while a row there holds one. loadIngredient and UnitsFor name them directly.
const KitchenPartRule kRawSamosa{A::R3_SAMOSA_INGREDIENT_MACHINE, "R3_DeepFryerRawIngrdientScript",
                                 K::R3_SAMOSA_INGREDIENT_MACHINE};
const KitchenPartRule kRawWada{A::R3_WADA_INGREDIENT_MACHINE, "R3_DeepFryerRawIngrdientScript",
                               K::R3_WADA_INGREDIENT_MACHINE};
const KitchenPartRule kSamosaAssembler{A::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE,
                                       "R3_DeepFryerUnfriedIngrdientScript",
                                       K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE};
const KitchenPartRule kWadaAssembler{A::R3_UNFRIED_WADA_INGREDIENT_MACHINE,
                                     "R3_DeepFryerUnfriedIngrdientScript",
                                     K::R3_UNFRIED_WADA_INGREDIENT_MACHINE};
const KitchenPartRule kRedSauce{A::R3_RED_SAUCE_INGREDIENT_MACHINE, "R3_ToppingIngrdientScript",
                                K::R3_RED_SAUCE_INGREDIENT_MACHINE};
const KitchenPartRule kPav{A::R3_PAV_INGREDIENT_MACHINE, "R3_ToppingIngrdientScript",
                           K::R3_PAV_INGREDIENT_MACHINE};
const KitchenPartRule kOnion{A::R3_ONION_INGREDIENT_MACHINE, "R3_ToppingIngrdientScript",
                             K::R3_ONION_INGREDIENT_MACHINE};
const KitchenPartRule kGreenChatani{A::R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE, "R3_ToppingIngrdientScript",
                                    K::R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE};
const KitchenPartRule kSambhar{A::R3_SAMBHAR_INGREDIENT_MACHINE, "R3_ToppingIngrdientScript",
                               K::R3_SAMBHAR_INGREDIENT_MACHINE};

// The area's trays by the food they give.
const TrayRow kTrays[] = {
    {I::R3_Red_sauce, &kRedSauce},
    {I::R3_Pav, &kPav},
    {I::R3_Onion, &kOnion},
    {I::R3_Green_Chatani, &kGreenChatani},
    {I::R3_Sambhar, &kSambhar},
};
}  // namespace

// Covers the topping trays only. A null result means that the food has no row, and both callers
// below test for it.
const KitchenPartRule* MachineDeseigner4::TrayOf(INGREDIENTS_IDS ingId) const { return FindTray(kTrays, ingId); }

// The raw trays and assemblers have kinds of their own but no case here; they are placed through
// loadIngredient instead.
void MachineDeseigner4::loadMachines(MACHINE_IDS machineId) {
  switch (machineId) {
    case K::R3_JUICER:
      loadJuicer();
      break;
    case K::R3_DEEP_FRYER:
      LoadDeepFryerMachines();
      break;
    case K::R3_PAV_BHAJI_MACHINE:
      LoadPavBhajiMachines();
      break;
    case K::R3_IDLIMAKER:
      loadIdliMaker();
      break;
    case K::STORAGE:
      loadStorage();
      break;
    default:
      break;
  }
}

void MachineDeseigner4::loadIngredient(INGREDIENTS_IDS ingId) {
  // R3_Juice and R3_Bhaji come from their machines.
  switch (ingId) {
    case I::R3_Raw_Samosa:
      LoadTrayWithoutIngredient(kRawSamosa, ingId);
      loadUnfriedAssembler(kSamosaAssembler, samosaAssembler, std::nullopt);
      return;
    case I::R3_Raw_Wada:
      LoadTrayWithoutIngredient(kRawWada, ingId);
      // The wada assembler is given an explicit scale of 1, whereas the samosa assembler passes
      // nullopt and so asks for no particular scale.
      loadUnfriedAssembler(kWadaAssembler, wadaAssembler, Uniform(1.0f));
      return;
    case I::R3_Green_Chatani:
      // This tray stands larger than its template; scaled before Init.
      LoadTray(kGreenChatani, ingId, Uniform(1.3f));
      return;
    default:
      // A food without a row, such as R3_Juice, gives null here and places nothing.
      if (const KitchenPartRule* tray = TrayOf(ingId)) LoadTray(*tray, ingId);
      return;
  }
}

std::vector<PlannedUnit> MachineDeseigner4::UnitsFor(MACHINE_IDS kind) const {
  switch (kind) {
    case K::R3_JUICER:
      return Planned(kJuicer);
    case K::R3_DEEP_FRYER:
      return Planned(kDeepFryers);
    case K::R3_PAV_BHAJI_MACHINE:
      return Planned(kPavBhaji);
    case K::R3_IDLIMAKER:
      return Planned(kIdli);
    default:
      return MachineDeseignerBase::UnitsFor(kind);
  }
}

// Mirrors loadIngredient. R3_Raw_Wada gives two entries, the raw tray and then its assembler, in
// the order they are placed; a topping gives the plan of its one rule; a food without a row gives
// an empty list.
std::vector<PlannedUnit> MachineDeseigner4::UnitsFor(INGREDIENTS_IDS ingId) const {
  // Taking [0] relies on Planned returning at least one entry for a single-part rule.
  if (ingId == I::R3_Raw_Samosa) return {Planned(kRawSamosa)[0], Planned(kSamosaAssembler)[0]};
  if (ingId == I::R3_Raw_Wada) return {Planned(kRawWada)[0], Planned(kWadaAssembler)[0]};
  const KitchenPartRule* tray = TrayOf(ingId);
  return tray ? Planned(*tray) : std::vector<PlannedUnit>{};
}

void MachineDeseigner4::loadJuicer() { LoadPart(kJuicer, MachineLevel(K::R3_JUICER)); }

void MachineDeseigner4::LoadDeepFryerMachines() {
  LoadUnits(kDeepFryers, deepFryerMachines, [](A unit) -> std::optional<dw::Vector3> {
    // Slots 3 and 4 are set to 0.9. Slots 1 and 2 return nullopt, which requests no scale and is
    // not the same as asking for 1.
    if (unit == A::R3_DEEP_FRYER_SLOT3 || unit == A::R3_DEEP_FRYER_SLOT4) return Uniform(0.9f);
    return std::nullopt;
  });
}

void MachineDeseigner4::LoadPavBhajiMachines() { LoadPart(kPavBhaji, MachineLevel(K::R3_PAV_BHAJI_MACHINE)); }

void MachineDeseigner4::loadIdliMaker() { LoadPart(kIdli, MachineLevel(K::R3_IDLIMAKER)); }

void MachineDeseigner4::loadUnfriedAssembler(const KitchenPartRule& rule, MachineList& list,
                                             std::optional<dw::Vector3> scale) {
  // Cleared before loading so that a repeated load cannot leave an earlier assembler at the front,
  // the entry that SamosaAssembler and WadaAssembler return. If LoadPart gives null, the list
  // stays empty and those accessors return nullptr.
  list.clear();
  // Only the first row of the unit is used; its own kind gives the level.
  if (Machine* assembler = LoadPart(rule, MachineLevel(rule.machineType), scale))
    list.emplace_back(assembler);
}

// machinedata is inherited, not declared in this class.
DISHWOLD_COMPONENT(MachineDeseigner4).field("machinedata", &MachineDeseigner4::machinedata);
