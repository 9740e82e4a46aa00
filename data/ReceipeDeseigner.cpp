/*
 * Copies the recipe and food rows on waking and answers prices, times, unlock levels and titles by
 * id. Numeric getters find their row through Row, which relies on an index built at the first
 * look-up, and read lists through IntEntry or LastEntry, so a missing row or entry reads as 0.
 * Prices asked for without an upgrade level take it from table_queries. Titles go another way:
 * receipe_titles turns an id into the name of a title field, and table_queries supplies the text
 * of that field.
 */
#include "data/ReceipeDeseigner.hpp"

#include "data/DesignCatalog.hpp"
#include "data/LevelDesigner.hpp"
#include "data/TableQueries.hpp"
#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(ReceipeDeseigner);

namespace {

template <class Id>
int AsInt(Id id) {
  return static_cast<int>(id);
}

// An int entry of a row's list, 0 when the index lies outside it.
int IntEntry(const std::vector<int>& list, int index, std::string_view field, std::string_view owner) {
  const int* v =
      design_lookup::EntryAt(list, index, [&] { return std::string(field) + " of " + std::string(owner); });
  return v ? *v : 0;
}

// The maximum is taken by position, not by comparing, so price lists must run upward for this to
// be their highest value.
int LastEntry(const std::vector<int>& list) { return list.empty() ? 0 : list.back(); }

}  // namespace

void ReceipeDeseigner::Awake() {
  const auto& tables = DesignTables::Current();
  receipedata = tables.recipes.receipedata;
  ingdata = tables.recipes.ingdata;
}

namespace {

// The first row of an id, through the index when it still holds for the rows.
template <class Rows, class Id, class IdOf>
int IndexedRow(const Rows& rows, Id id, ReceipeDeseigner::RowIndex& index, IdOf idOf) {
  // The slow path: scans from the front, so of several rows with the same id the first one wins,
  // and -1 means no row.
  auto walk = [&] {
    for (size_t i = 0; i < rows.size(); ++i)
      if (idOf(rows[i]) == id) return static_cast<int>(i);
    return -1;
  };
  // The storage address and row count tell whether the index was made for these rows. A row edited
  // in place changes neither, which is why a hit is checked against the row again below.
  if (!index.made || index.rows != static_cast<const void*>(rows.data()) || index.count != rows.size()) {
    index = ReceipeDeseigner::RowIndex{rows.data(), rows.size(), true, {}};
    bool twice = false;
    for (size_t i = 0; i < rows.size() && !twice; ++i) {
      const int key = static_cast<int>(idOf(rows[i]));
      // The upper limit keeps one very large id from stretching the index to its size.
      if (key < 0 || key > 4096) continue;  // walked for
      // Gaps are filled with -1, meaning no row seen. If the first row has id 5, the index grows
      // to 6 slots, of which 0 to 4 hold -1 and slot 5 gets row 0.
      if (static_cast<size_t>(key) >= index.at.size()) index.at.resize(static_cast<size_t>(key) + 1, -1);
      // A slot already filled means the id came before; the loop ends, and with the index emptied
      // each look-up walks until the next rebuild.
      if (index.at[static_cast<size_t>(key)] >= 0) twice = true;
      else index.at[static_cast<size_t>(key)] = static_cast<int>(i);
    }
    // An id with two rows: the first is found by walking, as always.
    if (twice) index.at.clear();
  }
  const int key = static_cast<int>(id);
  if (key >= 0 && static_cast<size_t>(key) < index.at.size()) {
    const int i = index.at[static_cast<size_t>(key)];
    // The row must still carry the id before its position is trusted. A gap, a stale slot or an id
    // beyond the index falls through to the walk, so an id without a row costs a full scan each
    // time.
    if (i >= 0 && idOf(rows[static_cast<size_t>(i)]) == id) return i;
  }
  return walk();
}

}  // namespace

// The index member is only a cache, which is why a const look-up may fill it.
int ReceipeDeseigner::getReceipeDataObjectIndex(RECEIPE_ID _receipeId) const {
  return IndexedRow(receipedata, _receipeId, recipeIndex_, [](const RECEIPE_DATA& r) { return r.receipeId; });
}

int ReceipeDeseigner::getIngredientDataObjectIndex(INGREDIENTS_IDS _ingId) const {
  return IndexedRow(ingdata, _ingId, ingredientIndex_, [](const INGREDIENT_DATA& r) { return r.ingId; });
}

// Returns a pointer into receipedata, valid only until that vector is changed. The getters below
// test it for null and answer 0 or NONE.
const RECEIPE_DATA* ReceipeDeseigner::Row(RECEIPE_ID id) const {
  int i = getReceipeDataObjectIndex(id);
  return i < 0 ? nullptr : &receipedata[static_cast<size_t>(i)];
}

const INGREDIENT_DATA* ReceipeDeseigner::Row(INGREDIENTS_IDS id) const {
  int i = getIngredientDataObjectIndex(id);
  return i < 0 ? nullptr : &ingdata[static_cast<size_t>(i)];
}

float ReceipeDeseigner::GetReceipeCookingTime(RECEIPE_ID _receipeId) const {
  const RECEIPE_DATA* row = Row(_receipeId);
  return row ? row->receipeCookingTime : 0.0f;
}

float ReceipeDeseigner::GetReceipeBurningTime(RECEIPE_ID _receipeId) const {
  const RECEIPE_DATA* row = Row(_receipeId);
  return row ? row->receipeBurningTime : 0.0f;
}

// The wait depends on the player's position: the outer list is indexed by level and the inner one
// by sub-level, while the area plays no part. Without a LevelDesigner there is no position to look
// up and the wait is 0.
float ReceipeDeseigner::GetReceipeWaitTime(RECEIPE_ID _receipeId) const {
  const RECEIPE_DATA* row = Row(_receipeId);
  if (!row) return 0.0f;
  LevelDesigner* levels = LevelDesigner::Instance();
  if (!levels) return 0.0f;
  std::string_view name = design_ids::Name(_receipeId);
  const ReceipeWaitingTimeData* level =
      design_lookup::EntryAt(row->receipeWaitingTimeData, levels->LevelIndex(),
                             [&] { return "receipeWaitingTimeData of " + std::string(name); });
  if (!level) return 0.0f;
  const float* wait = design_lookup::EntryAt(level->receipeWaitingTime, levels->SubLevelIndex(), [&] {
    return "receipeWaitingTime of " + std::string(name) + " at level " + std::to_string(levels->LevelIndex());
  });
  return wait ? *wait : 0.0f;
}

// The selling price at the present upgrades is a base chosen by the dish's composition plus its
// toppings. With receipePrice 10, 15, 20, a main food at upgrade level 2 and one topping worth 5,
// the result is 20 + 5 = 25.
int ReceipeDeseigner::GetReceipePrice(RECEIPE_ID _receipeId) const {
  if (!design_ids::IsRecipe(_receipeId)) return 0;
  const RECEIPE_DATA* row = Row(_receipeId);
  if (!row) return 0;
  const auto& comp = design_catalog::CompositionOf(_receipeId);
  std::string_view name = design_ids::Name(_receipeId);
  int price = 0;
  switch (comp.base) {
    case design_catalog::PriceBase::NoPrice:
      // Leaves at once, so toppings are not added to a dish without a price.
      return 0;
    case design_catalog::PriceBase::FirstEntry:
      price = IntEntry(row->receipePrice, 0, "receipePrice", name);
      break;
    case design_catalog::PriceBase::MainFood:
      // The upgrade level is that of the main food, not of the recipe, although the price list is
      // the recipe's.
      price = IntEntry(row->receipePrice, table_queries::IngredientUpgradeLevel(comp.mainFood),
                       "receipePrice", name);
      break;
  }
  // Unused topping slots hold None and are skipped; the others are each priced at their own
  // upgrade level.
  for (INGREDIENTS_IDS topping : comp.toppings)
    if (topping != INGREDIENTS_IDS::None) price += GetIngredientPrice(topping);
  return price;
}

// Reads the recipe's own list at the given level and adds no toppings, so it can be lower than the
// price from the overload without a level.
int ReceipeDeseigner::GetReceipePrice(RECEIPE_ID _receipeId, int upgradeLevel) const {
  const RECEIPE_DATA* row = Row(_receipeId);
  return row ? IntEntry(row->receipePrice, upgradeLevel, "receipePrice", design_ids::Name(_receipeId)) : 0;
}

int ReceipeDeseigner::GetReceipeMaxPrice(RECEIPE_ID _receipeId) const {
  const RECEIPE_DATA* row = Row(_receipeId);
  return row ? LastEntry(row->receipePrice) : 0;
}

int ReceipeDeseigner::GetReceipeUpgradePrice(RECEIPE_ID _receipeId, int upgradeLevel) const {
  const RECEIPE_DATA* row = Row(_receipeId);
  return row ? IntEntry(row->UpgradePrice, upgradeLevel, "UpgradePrice", design_ids::Name(_receipeId)) : 0;
}

int ReceipeDeseigner::GetReceipeXpOnUpgrade(RECEIPE_ID _receipeId, int upgradeLevel) const {
  const RECEIPE_DATA* row = Row(_receipeId);
  return row ? IntEntry(row->xpOnUpgrade, upgradeLevel, "xpOnUpgrade", design_ids::Name(_receipeId)) : 0;
}

// A recipe without a row gives 0, which IsRecipeUnlocked then takes as unlocked from the start.
float ReceipeDeseigner::getRecipeUnlockedLevel(RECEIPE_ID _receipeId) const {
  const RECEIPE_DATA* row = Row(_receipeId);
  return row ? static_cast<float>(row->UnlockedAtLevel) : 0.0f;
}

RECEIPE_TYPE ReceipeDeseigner::getRecipeType(RECEIPE_ID _receipeId) const {
  const RECEIPE_DATA* row = Row(_receipeId);
  return row ? row->recipeType : RECEIPE_TYPE::NONE;
}

// The upgrade level comes from table_queries; use the overload below to price a food at another
// level.
int ReceipeDeseigner::GetIngredientPrice(INGREDIENTS_IDS _ingId) const {
  const INGREDIENT_DATA* row = Row(_ingId);
  if (!row) return 0;
  return IntEntry(row->ingPrice, table_queries::IngredientUpgradeLevel(_ingId), "ingPrice",
                  design_ids::Name(_ingId));
}

int ReceipeDeseigner::GetIngredientPrice(INGREDIENTS_IDS _ingId, int upgradeLevel) const {
  const INGREDIENT_DATA* row = Row(_ingId);
  return row ? IntEntry(row->ingPrice, upgradeLevel, "ingPrice", design_ids::Name(_ingId)) : 0;
}

int ReceipeDeseigner::GetIngredientMaxPrice(INGREDIENTS_IDS _ingId) const {
  const INGREDIENT_DATA* row = Row(_ingId);
  return row ? LastEntry(row->ingPrice) : 0;
}

int ReceipeDeseigner::GetIngredientUpgradePrice(INGREDIENTS_IDS _ingId, int upgradeLevel) const {
  const INGREDIENT_DATA* row = Row(_ingId);
  return row ? IntEntry(row->UpgradePrice, upgradeLevel, "UpgradePrice", design_ids::Name(_ingId)) : 0;
}

int ReceipeDeseigner::GetIngredientXpOnUpgrade(INGREDIENTS_IDS _ingId, int upgradeLevel) const {
  const INGREDIENT_DATA* row = Row(_ingId);
  return row ? IntEntry(row->xpOnUpgrade, upgradeLevel, "xpOnUpgrade", design_ids::Name(_ingId)) : 0;
}

// R3_Juice is a food whose price is kept in the row of the recipe R3_JUICE, so it is sent there;
// other foods use their own row. GetFoodMaxPrice makes the same exception, and the two must stay
// in step.
int ReceipeDeseigner::GetFoodPrice(INGREDIENTS_IDS ingId, int upgradeLevel) const {
  if (!design_ids::IsIngredient(ingId)) return 0;
  if (ingId == INGREDIENTS_IDS::R3_Juice) return GetReceipePrice(RECEIPE_ID::R3_JUICE, upgradeLevel);
  return GetIngredientPrice(ingId, upgradeLevel);
}

int ReceipeDeseigner::GetFoodMaxPrice(INGREDIENTS_IDS ingId) const {
  if (!design_ids::IsIngredient(ingId)) return 0;
  if (ingId == INGREDIENTS_IDS::R3_Juice) return GetReceipeMaxPrice(RECEIPE_ID::R3_JUICE);
  return GetIngredientMaxPrice(ingId);
}

std::string ReceipeDeseigner::GetReceipeTittle(RECEIPE_ID ingId) const { return RecipeTitle(ingId); }

// Remembers a pointer to each dish's title string, not the text, so a new language shows without
// clearing the cache. This relies on those strings staying at their address. The static empty
// string lets a dish without a field still return a reference.
const std::string& ReceipeDeseigner::RecipeTitle(RECEIPE_ID id) const {
  static const std::string kNone;
  // Which field a dish names never changes; its text changes with the language.
  if (!design_ids::IsRecipe(id)) {
    const std::string* field = table_queries::TitleField(receipe_titles::RecipeField(id));
    return field ? *field : kNone;
  }
  const size_t i = static_cast<size_t>(id);
  // Both vectors get their full size at the first look-up, because they are indexed by the same id
  // and must stay equally long.
  if (titleLooked_.size() <= i) {
    titleLooked_.resize(design_ids::kRecipeCount, false);
    titleFields_.resize(design_ids::kRecipeCount, nullptr);
  }
  // A separate flag is needed since null is also a valid result: a dish without a title field is
  // looked up once and not again.
  if (!titleLooked_[i]) {
    titleFields_[i] = table_queries::TitleField(receipe_titles::RecipeField(id));
    titleLooked_[i] = true;
  }
  return titleFields_[i] ? *titleFields_[i] : kNone;
}

std::string ReceipeDeseigner::GetIngreDientTittle(INGREDIENTS_IDS ingId) const {
  return table_queries::TitleText(receipe_titles::IngredientField(ingId));
}

std::string ReceipeDeseigner::GetReceipeTittleFromIngId(INGREDIENTS_IDS ingId) const {
  return table_queries::TitleText(receipe_titles::DishFieldOfFood(ingId));
}

std::string ReceipeDeseigner::GetMachineTittle(MACHINE_IDS machineId) const {
  return table_queries::TitleText(receipe_titles::MachineField(machineId));
}

// Level indices start at 0 and unlock levels at 1, hence the + 1. At index 4 the current level is
// 5, so a recipe unlocked at 5 is open and one at 6 is not. Without a LevelDesigner the player
// counts as being on level 1.
bool ReceipeDeseigner::IsRecipeUnlocked(RECEIPE_ID RecId) const {
  LevelDesigner* levels = LevelDesigner::Instance();
  float current = levels ? static_cast<float>(levels->LevelIndex() + 1) : 1.0f;
  return getRecipeUnlockedLevel(RecId) <= current;
}

int ReceipeDeseigner::getAreaIndexOfRecipe(RECEIPE_ID recId) {
  return design_catalog::AreaOfRecipe(AsInt(recId));
}

namespace receipe_titles {

// The result is a key into the title fields, not text to show, so the spellings here must match
// the field names exactly, odd ones included. Dishes not listed use their id's name.
std::string RecipeField(RECEIPE_ID id) {
  using R = RECEIPE_ID;
  switch (id) {
    // These recipes have no title field and give an empty name, as does an id that is no recipe.
    case R::Bread:
    case R::R3_BHAJI:
    case R::R3_IDLI:
    case R::R3_UNFRIED_SAMOSA:
    case R::R3_UNFRIED_WADA:
      return {};
    case R::R3_PAV_BAHAJI:
      return "R3_PAV_BHAJI";
    case R::C6_FiedChicken:
      return "C6_FriedChicken";
    case R::C8_Creme_Brulee:
      return "C8_CremeBrulee";
    case R::C8_B_Macrooni:
      return "C8_Bluberry";
    case R::C8_S_Macrooni:
      return "C8_Strawberry";
    case R::C8_C_Macrooni:
      return "C8_Chocolate";
    default:
      break;
  }
  if (!design_ids::IsRecipe(id)) return {};
  // The test below compares numeric ids, so it depends on the area's dishes staying in one
  // unbroken run from CoffeeJelly to MelonSoda; a dish moved into or out of that run changes its
  // field name.
  std::string name(design_ids::Name(id));
  // The area-4 dishes have fields of their own, prefixed like the area's foods.
  if (AsInt(id) >= AsInt(R::CoffeeJelly) && AsInt(id) <= AsInt(R::MelonSoda)) return "C5_" + name;
  return name;
}

// Lists only the foods whose field is spelled differently from the id; the rest fall through to
// their own name.
std::string_view IngredientField(INGREDIENTS_IDS id) {
  using I = INGREDIENTS_IDS;
  switch (id) {
    case I::R3_Raw_Samosa:
      return "R3_Samosa";
    case I::R3_Raw_Wada:
      return "R3_Wada";
    case I::C7_Churos:
      return "C7_Churros";
    case I::C7_Coctail:
      return "C7_Cocktail";
    default:
      return design_ids::Name(id);
  }
}

// Names the dish made from a food instead of the food itself. Only two differ, so Potato gives
// POTATO_CHIPS here but its own name in IngredientField.
std::string_view DishFieldOfFood(INGREDIENTS_IDS id) {
  if (id == INGREDIENTS_IDS::Coconut) return "COCONUT_WATER";
  if (id == INGREDIENTS_IDS::Potato) return "POTATO_CHIPS";
  return IngredientField(id);
}

// Unlike IngredientField, the default is an empty name, so a new machine kind has no title until
// it is added to one of these groups.
std::string_view MachineField(MACHINE_IDS id) {
  using K = MACHINE_IDS;
  switch (id) {
    // Kinds whose title field has their own name.
    case K::Hot_chocolate_maker:
    case K::Oven:
    case K::Soda_Freezer:
    case K::Custard_Bowl:
    case K::Clamp_Soup_Bowl:
    case K::Grill_Machine:
    case K::Ham_Maker:
    case K::R3_JUICER:
    case K::R3_DEEP_FRYER:
    case K::R3_PAV_BHAJI_MACHINE:
    case K::R3_IDLIMAKER:
    case K::C5_MELON_SODA_MACHINE:
    case K::C5_OVEN_MACHINE:
    case K::C5_SUSHI_MACHINE:
    case K::C5_FISH_FRYER:
    case K::C5_GRILE_MACHINE:
    case K::C5_NOODLE_FRYER:
    case K::C5_REFRIGERATOR:
    case K::C6_BEER_MACHINE:
    case K::C6_BURGER_MACHINE:
    case K::C6_HOTDOG_MACHINE:
    case K::C7_COCKTAIL_MACHINE:
    case K::C7_TACO_MACHINE:
    case K::C7_CHUROS_MACHINE:
    case K::C8_WINE_MAKER:
    case K::C8_DUCK_FRYER:
    case K::C8_Oven:
    case K::C8_SUPER_DUCK_FRYER_FOR_DEVELOPER:
      return design_ids::Name(id);
    case K::COCONUT_MACHINE:
      return "Coconut_Machine";
    case K::POTATO_CHIP_FRYER:
      return "Chip_Fryer";
    case K::WAFFLE_FRYER:
      return "Waffle_Machine";
    case K::Doughnut_maker:
      return "Doughnut_Fryer";
    // Most of the super machines have a Mega field; C8_SUPER_DUCK_FRYER_FOR_DEVELOPER keeps its
    // own name and so stands in the group above.
    case K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER:
      return "Mega_Fryer";
    case K::C2_SUPER_OVEN_FOR_DEVELOPER:
      return "Mega_Oven";
    case K::C3_SUPER_GRILL_FOR_DEVELOPER:
      return "Mega_Grill";
    case K::R3_SUPER_DEEP_FRYER_FOR_DEVELOPER:
      return "Mega_DEEP_FRYER";
    case K::C5_SUPER_FISH_FRYER_FOR_DEVELOPER:
      return "Mega_Fish_FRYER";
    case K::C5_SUPER_NOODLE_FRYER_FOR_DEVELOPER:
      return "Mega_Noodle_FRYER";
    case K::C6_SUPER_BURGER_MACHINE_FOR_DEVELOPER:
      return "C6_Mega_BURGER";
    case K::C6_SUPER_HOTDOG_MACHINE_FOR_DEVELOPER:
      return "C6_Mega_HOTDOG";
    case K::C6_SUPER_FRIEDCHICKEN_MACHINE_FOR_DEVELOPER:
      return "C6_Mega_FRIEDCHICKEN";
    case K::C7_SUPER_TACO_MACHINE_FOR_DEVELOPER:
      return "C7_Mega_Taco_Maker";
    case K::C7_SUPER_CHUROS_MACHINE_FOR_DEVELOPER:
      return "C7_Mega_Churros_Maker";
    case K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE:
      return "R3_SAMOSA_ASSEMBLER";
    case K::R3_UNFRIED_WADA_INGREDIENT_MACHINE:
      return "R3_WADA_ASSEMBLER";
    case K::C6_FRIEDCHICKEN_MACHINE:
      return "C6_FRIED_CHICKEN_MACHINE";
    // The storage kinds of all the areas listed share a single title.
    case K::C1_EXTRA_STORAGE:
    case K::C2_EXTRA_STORAGE:
    case K::C3_EXTRA_STORAGE:
    case K::R3_EXTRA_STORAGE:
    case K::C5_EXTRA_STORAGE:
    case K::C6_EXTRA_STORAGE:
    case K::C7_EXTRA_STORAGE:
    case K::C8_EXTRA_STORAGE:
      return "Extra_Storage";
    default:
      return {};
  }
}

}  // namespace receipe_titles
