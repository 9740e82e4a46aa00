#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/DesignIds.hpp"
#include "engine/Content.hpp"

// Records of the design tables (recipes, foods, upgrades, levels) and their
// loader. The tables are content: files under tables/ of the content folder,
// read and validated once, then handed to the table components.
//
// Files (members are the record fields named below, by the same names):
//   tables/recipes.json      {"receipedata": [RECEIPE_DATA, ...]}
//   tables/ingredients.json  {"ingdata": [INGREDIENT_DATA, ...]}
//   tables/upgrades.json     {"RecommendedList": [RECOMMENDED_DATA per area],
//                             "<maximum or unlock field>": int, "<row list>": [rows], ...}
//                            with the field and list names of DesignCatalog; a
//                            maximum or unlock level left out keeps its creation value
//   tables/levels.json       {"ChefWalkSpeed", "CustomerWalkSpeed" (6), "CustomerSpawnDelayForExtraCustomer"}
//   tables/levels/areaN.json {"levelData": [LEVEL_DATA, ...]}, one file per area from 0
// Ids are written as numbers or as their enumerator names ("WAFFLE").
// Members left out take the defaults below; unknown members are faults.

// ---- Recipes and foods -----------------------------------------------------

struct ReceipeWaitingTimeData {
  std::vector<float> receipeWaitingTime;  // seconds; entry = sub-level 0, 1, 2
};

struct RECEIPE_DATA {
  RECEIPE_ID receipeId = RECEIPE_ID::NONE;
  float receipeCookingTime = 0;
  float receipeBurningTime = 0;
  std::vector<ReceipeWaitingTimeData> receipeWaitingTimeData;  // entry = level of the recipe's area
  std::vector<int> receipePrice;                               // entry = upgrade level of the main food
  std::vector<int> xpOnUpgrade;
  std::vector<int> UpgradePrice;  // entry n = price of buying upgrade level n
  int UnlockedAtLevel = 0;        // 1-based level of the recipe's area
  RECEIPE_TYPE recipeType = RECEIPE_TYPE::BASIC;
};

struct INGREDIENT_DATA {
  INGREDIENTS_IDS ingId = INGREDIENTS_IDS::None;
  std::vector<int> ingPrice;  // entry = the food's upgrade level
  std::vector<int> xpOnUpgrade;
  std::vector<int> UpgradePrice;
};

// ---- Upgrades --------------------------------------------------------------

struct UPGRADE_DATA {
  int CookingPer = 0;  // percent of the recipe's base cooking time
  float CookingTimeToDisplay = 0;
  int Quantity = 0;  // units the machine has at this level
  int XpOnUpgrade = 0;
  int PurchasePrice = 0;
};

struct STOVE_UPGRADE_DATA {
  int StoveCookingPer = 0;
  float StoveCookingTimeToDisplay = 0;
  int StoveBurnPer = 0;
  float StoveBurnTimeToDisplay = 0;
  int StoveQuantity = 0;
  int StoveXp = 0;
  int StovePrice = 0;
};

struct RECOMMENDED_MACHINE_DATA {
  MACHINE_IDS MachineId = MACHINE_IDS::NONE;
  int UpgradeId = 0;  // the upgrade level whose purchase is recommended
  int LevelId = 0;    // unlocked level count of the area from which the entry applies
};

struct RECOMMENDED_FOOD_DATA {
  INGREDIENTS_IDS FoodId = INGREDIENTS_IDS::None;
  int UpgradeId = 0;
  int LevelId = 0;
};

struct RECOMMENDED_DATA {
  std::vector<RECOMMENDED_MACHINE_DATA> MachinePriorityList;  // first = most important
  std::vector<RECOMMENDED_FOOD_DATA> DishPriorityList;
};

// ---- Levels ----------------------------------------------------------------

struct CUSTOMER_DATA {
  CUSTOMER_IDS id = CUSTOMER_IDS::YOUNG_BOY;
  CUSTOMER_LOCATION_IDS locId = CUSTOMER_LOCATION_IDS::LOCATION_1;
  float fixRewardTime = 0;
  std::vector<RECEIPE_ID> recipeList;  // one to three dishes
};

struct SUB_LEVEL_DATA {
  float PatienceTimeDecreasePer = 0;
  int LevelEasyMaxRetryCount = 0;
  bool AllowRandomCustomerId = false;
  bool AllowRandomCustomerLocID = false;
  bool ShuffleCustomerListPermission = false;
  bool SuperStoveOn = false;
  int WinXp = 0;
  float MaxLevelTime = 0;  // > 0: time-based, else count-based
  float CustomerMinLongerDelay = 0;
  float CustomerMaxLongerDelay = 0;
  float CustomerShorterDelay = 0;
  float CustomerShorterDelayAddOn = 0;
  int CustomerMaxSlotOpen = 1;  // 1 to 4
  int MaxCustomerToSpawnAtFirstTime = 0;
  LEVEL_TARGET_TYPE LevelTargetType = LEVEL_TARGET_TYPE::COIN;
  int MaxLevelTarget = 0;
  bool DontBurn = false;
  bool DontWaste = false;
  bool IsKeyAvailable = false;
  std::vector<CUSTOMER_DATA> currentCustomers;
  std::vector<INGREDIENTS_IDS> currentIngredients;
  std::vector<MACHINE_IDS> currentMachines;
  float ComboTime = 0;
  std::vector<int> ComboValues;  // combo coins for 3, 4 and 5 dishes in a row
  int VipTip = 0;
  std::vector<CUSTOMER_DATA> currentVipCustomers;
};

struct LEVEL_DATA {
  std::vector<SUB_LEVEL_DATA> subLevelData;  // exactly three
};

struct AREA_DATA {
  std::vector<LEVEL_DATA> levelData;
};

// ---- The whole set ---------------------------------------------------------

struct RecipeTableContent {
  std::vector<RECEIPE_DATA> receipedata;
  std::vector<INGREDIENT_DATA> ingdata;
};

// Per id, so that a look-up is a direct index; ids without an upgrade hold 0
// and no rows.
struct UpgradeTableContent {
  UpgradeTableContent();                          // the values a new table starts with
  std::vector<RECOMMENDED_DATA> RecommendedList;  // entry = area
  std::array<int, design_ids::kMachineCount> machineMax{};
  std::array<int, design_ids::kMachineCount> machineUnlock{};
  std::array<int, design_ids::kIngredientCount> foodMax{};
  std::array<int, design_ids::kIngredientCount> foodUnlock{};
  std::array<std::vector<UPGRADE_DATA>, design_ids::kMachineCount> plainRows;
  std::array<std::vector<STOVE_UPGRADE_DATA>, design_ids::kMachineCount> stoveRows;
};

struct LevelTableContent {
  float ChefWalkSpeed = 10;
  std::vector<float> CustomerWalkSpeed = std::vector<float>(design_ids::kCustomerKindCount, 1.0f);
  float CustomerSpawnDelayForExtraCustomer = 3;
  std::vector<AREA_DATA> areaData;
};

struct DesignTableSet {
  RecipeTableContent recipes;
  UpgradeTableContent upgrades;
  LevelTableContent levels;
};

// Files under the content folder.
namespace design_files {
inline constexpr const char* kRecipes = "tables/recipes.json";
inline constexpr const char* kIngredients = "tables/ingredients.json";
inline constexpr const char* kUpgrades = "tables/upgrades.json";
inline constexpr const char* kLevels = "tables/levels.json";
inline constexpr const char* kAreaFolder = "tables/levels";  // area0.json, area1.json, ...
std::string AreaFile(int area);
}  // namespace design_files

class DesignTables {
 public:
  // Reads every design table of the content and checks the rules the game
  // relies on; areaLevelCounts is the level count of every area the save
  // creates. Throws dw::ContentError naming the file and the entry at fault.
  static DesignTableSet Load(dw::Content& content, const std::vector<int>& areaLevelCounts);

  // The tables of the running engine's content, read on first use. Content
  // that is missing or breaks a rule is refused once with a logged error,
  // and the tables then hold their creation values only.
  static const DesignTableSet& Current();
  // Whether Current() refused the content.
  static bool CurrentRefused();

  static void ResetStatics();
};

// Bounds-checked reads of the tables' lists. An index outside a list finds
// nothing, and the first such miss of each list and index is logged.
namespace design_lookup {
void ReportMissing(const std::string& list, int index, size_t size);

// describe() names the list, for the log; it runs only on a miss.
template <class T, class Describe>
const T* EntryAt(const std::vector<T>& list, int index, Describe&& describe) {
  if (index >= 0 && static_cast<size_t>(index) < list.size()) return &list[static_cast<size_t>(index)];
  ReportMissing(describe(), index, list.size());
  return nullptr;
}
}  // namespace design_lookup
