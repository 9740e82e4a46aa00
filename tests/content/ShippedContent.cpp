/*
 * Loads the built content on first use, keeps it for the rest of the process, and works out
 * prices, patience and kitchen speed from it. The row lookups scan the cached tables and return
 * pointers into them, or null for an unknown id. The coin, unlock and patience helpers build on
 * those lookups and each decides what a missing row means. Level arguments are zero-based indexes,
 * while the unlock levels in the rows are compared one higher.
 */
#include "engine/BuildPaths.hpp"
#include "ShippedContent.hpp"

#include <algorithm>
#include <memory>

namespace content_test {

const Shipped& Content() {
  static std::unique_ptr<Shipped> shipped;
  // The static is set only after every load has succeeded, so a load that throws leaves it null
  // and the next call tries again.
  if (!shipped) {
    dw::Content content(dw::BuiltContentDir());
    auto s = std::make_unique<Shipped>();
    s->gameData = GameDataConfig::Load(content);
    // Has to be filled before DesignTables::Load, which takes these counts.
    s->levelCounts = s->gameData.maxLevels;
    s->config = *content.ReadJson(GameDataConfig::kTable);
    s->tables = DesignTables::Load(content, s->levelCounts);
    s->rewards = GameRewardDesigner::Load(content);
    s->machineDesigner = *content.ReadJson("tables/machineDesigner.json");
    shipped = std::move(s);
  }
  return *shipped;
}

std::string Where::Text() const {
  // Area 2, level 4, sub 1 reads "area 2 level 5-B"; sub must be 0 to 2 to pick a letter.
  return "area " + std::to_string(area) + " level " + std::to_string(level + 1) + "-" + std::string(1, "ABC"[sub]);
}

const RECEIPE_DATA* RecipeRow(RECEIPE_ID id) {
  for (const auto& r : Content().tables.recipes.receipedata)
    if (r.receipeId == id) return &r;
  return nullptr;
}

const INGREDIENT_DATA* FoodRow(INGREDIENTS_IDS id) {
  for (const auto& r : Content().tables.recipes.ingdata)
    if (r.ingId == id) return &r;
  return nullptr;
}

int DishCoins(RECEIPE_ID id) {
  const auto& comp = design_catalog::CompositionOf(id);
  const RECEIPE_DATA* row = RecipeRow(id);
  // Without a row, a price base or a price the whole dish pays 0, toppings included.
  if (!row || comp.base == design_catalog::PriceBase::NoPrice || row->receipePrice.empty()) return 0;
  int coins = row->receipePrice[0];
  for (INGREDIENTS_IDS t : comp.toppings)
    if (const INGREDIENT_DATA* f = t == INGREDIENTS_IDS::None ? nullptr : FoodRow(t); f && !f->ingPrice.empty())
      coins += f->ingPrice[0];
  return coins;
}

int OrderCoins(const std::vector<RECEIPE_ID>& order) {
  int coins = 0, mixed = 0, basic = 0;
  for (RECEIPE_ID r : order) {
    coins += DishCoins(r);
    const RECEIPE_DATA* row = RecipeRow(r);
    (row && row->recipeType == RECEIPE_TYPE::MIXED ? mixed : basic) += 1;
  }
  // Each mixed dish adds a coin and each full pair of others adds one: one mixed and three basic
  // dishes add 1 + 3 / 2 = 2. A dish without a row counts as basic.
  return coins + mixed + basic / 2;
}

bool UnlockedAt(RECEIPE_ID id, int level) {
  const RECEIPE_DATA* row = RecipeRow(id);
  // A dish with UnlockedAtLevel 5 opens at index 4. A dish without a row counts as unlocked.
  return !row || row->UnlockedAtLevel <= level + 1;
}

service_model::Kitchen StartKitchen() {
  service_model::Kitchen k;
  const UpgradeTableContent& up = Content().tables.upgrades;
  // Captures a reference into the cached tables, which outlive the returned kitchen.
  k.cookSeconds = [&up](RECEIPE_ID recipe, MACHINE_IDS kind) {
    const RECEIPE_DATA* row = RecipeRow(recipe);
    double cook = row ? row->receipeCookingTime : 0;
    auto i = static_cast<size_t>(kind);
    int per = 100;
    if (!up.stoveRows[i].empty()) per = up.stoveRows[i][0].StoveCookingPer;
    // A plain row wins over a stove row. At 80 percent, a 20 second dish takes 16.
    if (!up.plainRows[i].empty()) per = up.plainRows[i][0].CookingPer;
    return cook * per / 100.0;
  };
  k.units = [&up](MACHINE_IDS kind) {
    auto i = static_cast<size_t>(kind);
    int q = 1;
    if (!up.stoveRows[i].empty()) q = up.stoveRows[i][0].StoveQuantity;
    if (!up.plainRows[i].empty()) q = up.plainRows[i][0].Quantity;
    return service_model::ThroughputUnits(kind, q, 0);
  };
  return k;
}

double Patience(const CUSTOMER_DATA& c, const SUB_LEVEL_DATA& row, int level, int sub) {
  double wait = 0;
  for (RECEIPE_ID r : c.recipeList) {
    const RECEIPE_DATA* rec = RecipeRow(r);
    // Dishes with no waiting time for this level are skipped; if none is left, patience is 0.
    if (!rec || static_cast<size_t>(level) >= rec->receipeWaitingTimeData.size()) continue;
    wait = std::max<double>(wait, rec->receipeWaitingTimeData[static_cast<size_t>(level)].receipeWaitingTime[static_cast<size_t>(sub)]);
  }
  if (row.PatienceTimeDecreasePer > 0) wait -= wait * row.PatienceTimeDecreasePer / 100.0;
  return wait;
}

std::vector<std::vector<RECEIPE_ID>> Orders(const std::vector<CUSTOMER_DATA>& list) {
  std::vector<std::vector<RECEIPE_ID>> out;
  for (const auto& c : list) out.push_back(c.recipeList);
  return out;
}

double LevelEarnings(int area, int level) {
  const auto& levels = Content().tables.levels.areaData[static_cast<size_t>(area)].levelData;
  // A level past the end uses the last one. The area needs at least one level, or the clamp bounds
  // would cross.
  level = std::clamp(level, 0, static_cast<int>(levels.size()) - 1);
  double sum = 0;
  for (const auto& s : levels[static_cast<size_t>(level)].subLevelData) {
    if (s.LevelTargetType == LEVEL_TARGET_TYPE::COIN) {
      sum += s.MaxLevelTarget;
    } else {
      double coins = 0;
      for (const auto& c : s.currentCustomers) coins += OrderCoins(c.recipeList);
      sum += 0.8 * coins;
    }
  }
  // The divisor is fixed at three sub-levels: a coin target of 100 and two others with orders
  // worth 50 each give (100 + 40 + 40) / 3 = 60.
  return sum / 3.0;
}

}  // namespace content_test
