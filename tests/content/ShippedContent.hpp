#pragma once
#include <string>
#include <vector>

#include "data/DesignCatalog.hpp"
#include "data/DesignTables.hpp"
#include "data/GameDataConfig.hpp"
#include "engine/Content.hpp"
#include "engine/Json.hpp"
#include "tools/content_gen/ServiceModel.hpp"

// The game's shipped content, read once for all content tests: the design
// tables and the save facade's values through the game's loaders, and the
// tables no loader reads yet as JSON.
namespace content_test {

struct Shipped {
  GameDataConfig gameData;       // the save facade's configured values, through its loader
  std::vector<int> levelCounts;  // its levels per area
  DesignTableSet tables;
  dw::Json config;   // tables/GameDataConfig.json as written
  dw::Json rewards;  // tables/rewards.json
  dw::Json machineDesigner;  // tables/machineDesigner.json
};

// Throws what the loader throws when the content breaks a rule.
const Shipped& Content();

// One sub-level with its position, for messages.
struct Where {
  int area, level, sub;
  std::string Text() const;
};

const RECEIPE_DATA* RecipeRow(RECEIPE_ID id);
const INGREDIENT_DATA* FoodRow(INGREDIENTS_IDS id);

// Coins a served dish pays at the start of the game (no upgrades), from the
// shipped prices and the dish's composition.
int DishCoins(RECEIPE_ID id);
// Coins a customer pays for a whole order at the start of the game.
int OrderCoins(const std::vector<RECEIPE_ID>& order);

// Whether a dish is unlocked on a level (index) of its area.
bool UnlockedAt(RECEIPE_ID id, int level);

// The kitchen at the start of the game, from the shipped tables.
service_model::Kitchen StartKitchen();

// Patience in seconds a customer gets on a sub-level outside easy mode.
double Patience(const CUSTOMER_DATA& c, const SUB_LEVEL_DATA& row, int level, int sub);

// Orders of a list of customers.
std::vector<std::vector<RECEIPE_ID>> Orders(const std::vector<CUSTOMER_DATA>& list);

// Coins a level pays when won, on average over its sub-levels: a coin target,
// or most of what the orders pay.
double LevelEarnings(int area, int level);

}  // namespace content_test
