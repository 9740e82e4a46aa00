/*
 * Decides whether a kitchen press is the one a running tutorial waits for. Two constant tables
 * hold the rules: one for parts pressed as a whole, one for parts that report which tap area was
 * hit. A query finds the row by machine kind, then tests the help number and the step position
 * against it; a kind without a row is refused. The queries change nothing, so the caller must
 * advance the step itself once a press is accepted. Help numbers are the integer values of
 * HELP_ID, so renumbering that enum means renumbering the tables.
 */
#include "help/HelpGates.hpp"

#include <algorithm>

namespace help_gates {

namespace {

using K = MACHINE_IDS;
using P = HELP_POSTION_ID;
using Z = CLICKED_IDS;

// Both ends are included: Range(43, 46) gives 43, 44, 45 and 46. A start above the end gives an
// empty list, and a row built from it would expect no press.
std::vector<int> Range(int from, int to) {
  std::vector<int> out;
  for (int id = from; id <= to; ++id) out.push_back(id);
  return out;
}

bool Has(const std::vector<int>& helps, int help) {
  return std::find(helps.begin(), helps.end(), help) != helps.end();
}

}  // namespace

// One row per machine kind: MachineRowOf stops at the first match, so the press test would ignore
// a second row for the same kind. To let a part be pressed during another help, add the number to
// its existing row.
const std::vector<MachineRow>& MachineRows() {
  // Built on the first call and kept for the rest of the run, so the row pointers handed out by
  // the lookup stay valid.
  static const std::vector<MachineRow> rows = {
      {K::COCONUT_MACHINE, {0}, {P::HELP_POS_COCONUT}},
      {K::POTATO_CHIP_FRYER, {1, 2, 3, 7, 8}, {P::HELP_POS_CHIP_FRYER}},
      {K::WAFFLE_FRYER, {4, 5, 6}, {P::HELP_POS_WAFFLE}},
      {K::POTATO_INGREDIENT_MACHINE, {1, 2, 3, 7, 8}, {P::HELP_POS_POTATO}},
      {K::GREEN_CHATINI_INGREDIENT_MACHINE, {3}, {P::HELP_POS_GREEN_CHATANI}},
      {K::REDSAUCE_INGREDIENT_MACHINE, {2, 7}, {P::HELP_POS_RED_SAUCE}},
      {K::HONEY_INGREDIENT_MACHINE, {5, 6}, {P::HELP_POS_HONEY}},
      {K::BERRIES_INGREDIENT_MACHINE, {6}, {P::HELP_POS_BERRIES}},
      {K::DUSTBIN, {8}, {P::HELP_POS_DUSTBIN}},
      {K::STORAGE, {7}, {P::HELP_POS_STORAGE}},
      {K::Hot_chocolate_maker, {13}, {P::HELP_POS_HOT_CHOCALATE}},
      {K::Oven, {14, 15, 16}, {P::HELP_POS_OVEN}},
      {K::Veg_pizza_INGREDIENT_MACHINE, {14, 15, 16}, {P::HELP_POS_VEG_PIZZA}},
      {K::R3_JUICER, {42}, {P::HELP_POS_R3_JUICER}},
      {K::R3_DEEP_FRYER, Range(43, 50), {P::HELP_POS_DEEP_FRYER}},
      {K::R3_SAMOSA_INGREDIENT_MACHINE, Range(43, 46), {P::HELP_POS_RAW_SAMOSA}},
      {K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, Range(43, 46), {P::HELP_POS_UNFRIED_SAMOSA}},
      {K::R3_WADA_INGREDIENT_MACHINE, Range(47, 50), {P::HELP_POS_RAW_WADA}},
      {K::R3_UNFRIED_WADA_INGREDIENT_MACHINE, Range(47, 50), {P::HELP_POS_UNFRIED_WADA}},
      {K::R3_PAV_INGREDIENT_MACHINE, {49, 50, 51, 54}, {P::HELP_POS_PAV}},
      // The red-sauce tray of this area answers to the first area's red-sauce position.
      {K::R3_RED_SAUCE_INGREDIENT_MACHINE, {45, 46}, {P::HELP_POS_RED_SAUCE}},
      {K::R3_PAV_BHAJI_MACHINE, {51, 54}, {P::HELP_POS_PAVBHAJIMACHINE}},
      {K::R3_ONION_INGREDIENT_MACHINE, {51}, {P::HELP_POS_ONION}},
      {K::R3_IDLIMAKER, {52, 53}, {P::HELP_POS_IDLIMAKER}},
      {K::R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE, {52}, {P::HELP_POS_R3_GREEN_CHATANI}},
      {K::R3_SAMBHAR_INGREDIENT_MACHINE, {53}, {P::HELP_POS_SAMBHAR}},
      {K::C5_SUSHI_MACHINE, Range(71, 74), {P::HELP_POS_SUSHI_MACHINE, P::HELP_POS_SUSHI_PLATE}},
      {K::C5_FISH_FRYER, Range(67, 70), {P::HELP_POS_FISH_FRYER}},
      {K::C5_FISH_INGREDIENT_MACHINE, Range(67, 70), {P::HELP_POS_FISH}},
      {K::C5_SAUCE_INGREDIENT_MACHINE, {68, 70}, {P::HELP_POS_TENTSU_SAUCE}},
      {K::C5_WHITE_RADISH_INGREDIENT_MACHINE, {69, 70}, {P::HELP_POS_WHITE_RADISH}},
      {K::C5_GRILE_MACHINE, Range(59, 62), {P::HELP_POS_YAKITORI_MACHINE, P::HELP_POS_YAKITORI_PLATE}},
      {K::C5_NOODLE_FRYER, Range(63, 66), {P::HELP_POS_NOODLE_FRYER}},
      {K::C5_NOODLE_INGREDIENT_MACHINE, Range(63, 66), {P::HELP_POS_NOODLE}},
      {K::C5_EGG_INGREDIENT_MACHINE, {64, 65, 66}, {P::HELP_POS_EGG}},
      {K::C5_CABBAGE_INGREDIENT_MACHINE, {65, 66}, {P::HELP_POS_CABAGE}},
      {K::C6_BEER_MACHINE, {77}, {P::C6_HELP_POS_BEER}},
      {K::C6_BURGER_MACHINE, Range(78, 81), {P::C6_HELP_POS_BURGER}},
      {K::C6_HOTDOG_MACHINE, Range(82, 85), {P::C6_HELP_POS_HOTDOG}},
      {K::C6_FRIEDCHICKEN_MACHINE, Range(86, 89), {P::C6_HELP_POS_FRIEDCHICKEN}},
      {K::C6_FRIES_INGREDIENT_MACHINE, {79, 81, 83, 85, 87, 89}, {P::C6_HELP_POS_FRIES}},
      {K::C6_COKE_INGREDIENT_MACHINE, {80, 81, 84, 85, 88, 89}, {P::C6_HELP_POS_COKE}},
      {K::C7_COCKTAIL_MACHINE, {121, 122}, {P::C7_HELP_POS_Cocktail}},
      {K::C7_CHERRY_INGREDIENT_MACHINE, {122}, {P::C7_HELP_POS_Cherry}},
      {K::C7_TACO_INGREDIENT_MACHINE, Range(104, 108), {P::C7_HELP_POS_Taco}},
      {K::C7_TACO_MACHINE, Range(104, 108), {P::C7_HELP_POS_TacoMaker}},
      {K::C7_CHUROS_INGREDIENT_MACHINE, Range(109, 112), {P::C7_HELP_POS_Churos}},
      {K::C7_CHUROS_MACHINE, Range(109, 112), {P::C7_HELP_POS_ChurosMaker}},
      {K::C7_CARAMEL_INGREDIENT_MACHINE, {110, 112}, {P::C7_HELP_POS_Caramel}},
      {K::C7_CHOCOLATE_INGREDIENT_MACHINE, {111, 112}, {P::C7_HELP_POS_Chocolate}},
      {K::C7_NACHOS_INGREDIENT_MACHINE, Range(113, 116), {P::C7_HELP_POS_Nachos}},
      {K::C7_QUESSADILLA_INGREDIENT_MACHINE, Range(117, 120), {P::C7_HELP_POS_Quesadilla}},
      {K::C7_SALASA_INGREDIENT_MACHINE, {114, 116, 118, 120}, {P::C7_HELP_POS_Salsa}},
      {K::C7_MAYO_INGREDIENT_MACHINE, {115, 116, 119, 120}, {P::C7_HELP_POS_Mayo}},
      {K::C8_WINE_MAKER, {123}, {P::C8_HELP_POS_WineMaker}},
      {K::C8_DUCK_FRYER, {124, 125, 126}, {P::C8_HELP_POS_DuckFryer}},
      {K::C8_SALAD_INGREDIENT_MACHINE, {125}, {P::C8_HELP_POS_Salad}},
      {K::C8_POTATO_INGREDIENT_MACHINE, {126}, {P::C8_HELP_POS_Potato}},
      {K::C8_RICE_INGREDIENT_MACHINE, {128}, {P::C8_HELP_POS_Rice}},
      {K::C8_PASTA_INGREDIENT_MACHINE, {129}, {P::C8_HELP_POS_Pasta}},
  };
  return rows;
}

// The sushi and grill kinds stand in both tables, so they can be asked about with or without a
// zone. With a zone the test is stricter: during help 71 a DISH_CLICKED press passes at
// HELP_POS_SUSHI_PLATE alone, while the plain test takes either sushi position.
const std::vector<ZoneRow>& ZoneRows() {
  static const std::vector<ZoneRow> rows = {
      {K::C5_SUSHI_MACHINE,
       Range(71, 74),
       {{Z::MACHINE_CLICKED, P::HELP_POS_SUSHI_MACHINE}, {Z::DISH_CLICKED, P::HELP_POS_SUSHI_PLATE}}},
      {K::C5_GRILE_MACHINE,
       Range(59, 62),
       {{Z::MACHINE_CLICKED, P::HELP_POS_YAKITORI_MACHINE}, {Z::DISH_CLICKED, P::HELP_POS_YAKITORI_PLATE}}},
      {K::C6_PESTRY_MACHINE,
       Range(90, 96),
       {{Z::DISH_CLICKED, P::C6_HELP_POS_P_DISH},
        {Z::Ing_Mango_CLICKED, P::C6_HELP_POS_P_M},
        {Z::Ing_Chocalte_CLICKED, P::C6_HELP_POS_P_C},
        {Z::Ing_Strawberry_CLICKED, P::C6_HELP_POS_P_S}}},
      {K::C6_ICECREAM_MACHINE,
       Range(97, 103),
       {{Z::DISH_CLICKED, P::C6_HELP_POS_IC_DISH},
        {Z::Ing_Mango_CLICKED, P::C6_HELP_POS_IC_M},
        {Z::Ing_Chocalte_CLICKED, P::C6_HELP_POS_IC_C},
        {Z::Ing_Strawberry_CLICKED, P::C6_HELP_POS_IC_S}}},
      {K::C7_TACO_CONTAINER_MACHINE,
       Range(104, 108),
       {{Z::C7_Ing_Tacko_CLICKED, P::C7_HELP_POS_TacoStorage},
        {Z::C7_Ing_Veg_CLICKED, P::C7_HELP_POS_TacoVeg},
        {Z::C7_Ing_NonVeg_CLICKED, P::C7_HELP_POS_TacoChicken},
        {Z::C7_Ing_Salad_CLICKED, P::C7_HELP_POS_TacoSalad},
        {Z::C7_Dish_CLICKED, P::C7_HELP_POS_TacoDish}}},
      {K::C8_Oven, {127, 128, 129}, {{Z::MACHINE_CLICKED, P::C8_HELP_POS_Oven}, {Z::DISH_CLICKED, P::C8_HELP_POS_OvenDish}}},
      {K::C8_MACROONS_MACHINE,
       Range(130, 136),
       {{Z::C8_Ing_B, P::C8_HELP_POS_Blueberry},
        {Z::C8_Ing_S, P::C8_HELP_POS_Strawberry},
        {Z::C8_Ing_C, P::C8_HELP_POS_Chocolate},
        {Z::C8_M_Dish_CLICKED, P::C8_HELP_POS_Macroons}}},
      {K::C8_SWEET_DISH_MACHINE,
       Range(137, 143),
       {{Z::C8_Ing_CremeBrulee, P::C8_HELP_POS_CremeBrule},
        {Z::C8_Ing_Eclair, P::C8_HELP_POS_Eclair},
        {Z::C8_Ing_Croissant, P::C8_HELP_POS_Croissant},
        {Z::C8_S_Dish_CLICKED, P::C8_HELP_POS_SweetDish}}},
  };
  return rows;
}

// Null means the kind has no row in this table, as for C6_PESTRY_MACHINE, whose presses are told
// apart by zone.
const MachineRow* MachineRowOf(MACHINE_IDS kind) {
  for (const MachineRow& row : MachineRows())
    if (row.kind == kind) return &row;
  return nullptr;
}

const ZoneRow* ZoneRowOf(MACHINE_IDS kind) {
  for (const ZoneRow& row : ZoneRows())
    if (row.kind == kind) return &row;
  return nullptr;
}

// Helps and positions are tested independently, so any listed help goes with any listed position
// of the row. POTATO_CHIP_FRYER at HELP_POS_CHIP_FRYER passes in help 2 but fails in help 4, which
// its row lacks.
bool MachinePressExpected(MACHINE_IDS kind, int help, HELP_POSTION_ID position) {
  const MachineRow* row = MachineRowOf(kind);
  return row && Has(row->helps, help) &&
         std::find(row->positions.begin(), row->positions.end(), position) != row->positions.end();
}

bool ZonePressExpected(MACHINE_IDS kind, CLICKED_IDS zone, int help, HELP_POSTION_ID position) {
  const ZoneRow* row = ZoneRowOf(kind);
  if (!row || !Has(row->helps, help)) return false;
  // A zone stands once in a row, so the first match settles the answer, true or false; a zone the
  // row lacks falls through to a refusal. In help 104 the C7_Ing_Veg_CLICKED zone passes at
  // C7_HELP_POS_TacoVeg and fails at C7_HELP_POS_TacoSalad.
  for (const auto& [z, p] : row->zones)
    if (z == zone) return p == position;
  return false;
}

// Asks from the step's side, with no machine in hand. Help and position must match within the same
// row: help 90 at C6_HELP_POS_P_M holds through the pestry zones, although no machine row lists
// that help.
bool AnyRowExpects(int help, HELP_POSTION_ID position) {
  for (const MachineRow& row : MachineRows())
    if (MachinePressExpected(row.kind, help, position)) return true;
  // Which zone leads to the position does not matter here; one that does is enough.
  for (const ZoneRow& row : ZoneRows())
    for (const auto& [zone, p] : row.zones)
      if (p == position && Has(row.helps, help)) return true;
  return false;
}

bool IsKitchenPosition(HELP_POSTION_ID position) {
  switch (position) {
    case P::HELP_POS_NONE:
    case P::HELP_POS_COOKING:
    case P::HELP_POS_CUSTOMER:
    case P::HELP_POS_CUSTOMER_CLICK:
    case P::HELP_POS_RECIPEBOOK:
    case P::HELP_POS_TIMER:
    case P::HELP_POS_HEART:
    case P::HELP_POS_LOLIPOP:
      return false;
    // A position not named above counts as a kitchen part, so a new waiting or display position
    // must join the cases, while a new machine position needs table rows instead.
    default:
      return true;
  }
}

}  // namespace help_gates
