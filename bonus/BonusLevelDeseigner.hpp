#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "data/DesignIds.hpp"
#include "data/RECEIPE_ID.hpp"
#include "engine/Content.hpp"

// One group of recipes of the bonus level, in the order they are offered.
struct BonusLevelRecipes {
  std::vector<RECEIPE_ID> recipeList;
};

// The bonus level's one design record (tables/bonus.json).
struct BonusLevelData {
  float MaxLevelTime = 0;  // seconds; above 0: the run ends by its clock
  float CustomerMinLongerDelay = 0;
  float CustomerMaxLongerDelay = 0;
  float CustomerShorterDelay = 0;
  int CustomerMaxSlotOpen = 1;
  int MaxCustomerToSpawnAtFirstTime = 1;
  int RecipePrice = 0;  // coins per delivered dish, before the premium factor
  float CustomerWaitTime = 0;
  LEVEL_TARGET_TYPE LevelTargetType = LEVEL_TARGET_TYPE::COIN;
  int MaxLevelTarget = 0;  // the full target bar (five times this in the premium run)
  int Gem1Target = 0, Gem2Target = 0, Gem3Target = 0;
  int MaxRecipes = 0;            // recipes offered in a run
  int MaxRecipesGroupCount = 0;  // distinct groups drawn per run
  std::vector<BonusLevelRecipes> GroupsOfBonusLevelRecipes;
};

// The bonus level's design record and what the current run offers: at the
// start of every run a random set of distinct recipe groups is drawn and
// their recipes, in draw order, fill the run's offer up to MaxRecipes. It
// also carries the switch of the premium run.
class BonusLevelDeseigner : public Singleton<BonusLevelDeseigner> {
 public:
  static constexpr const char* kTable = "tables/bonus.json";
  // The first customer of the bonus tutorial orders the offer's recipes 1
  // and 10 and stands at slot 2, so every run offers at least 11 recipes
  // and opens at least 3 slots.
  static constexpr int kLeastRecipes = 11;
  static constexpr int kLeastSlots = 3;
  // Recipe ids the diagnostic count of a draw lists (the dishes of areas 0 to 4).
  static constexpr int kCountedRecipeIds = 75;

  BonusLevelData bonusLevelData;
  std::vector<int> SelectedRecipesGroupIndexes;  // drawn for the current run, in draw order
  std::vector<RECEIPE_ID> SelectedRecipes;       // offered in the current run
  bool Ispremium = false;

  // Reads and checks the table; throws dw::ContentError naming the file and the entry.
  static BonusLevelData Load(dw::Content& content);
  // Reads and checks a parsed table; `file` names it in messages.
  static BonusLevelData Parse(const dw::Json& table, const std::string& file);
  // The checks on a record already read: a time-based run with a coin
  // target, 3 or 4 slots, no more groups asked than exist, every possible
  // draw giving at least 11 recipes, and only dishes of areas 0 to 4.
  // Throws dw::ContentError.
  static void Validate(const BonusLevelData& data, const std::string& file = kTable);

  // Takes the content's table; a missing or refused one is logged and leaves
  // a record that offers nothing.
  void Awake() override;

  // Draws the groups and recipes of a new run and shows them on the recipe panel.
  void loadRecipes();
  bool IspresentIndex(int addIndex) const;

  LEVEL_TARGET_TYPE LevelTargetType() const { return bonusLevelData.LevelTargetType; }
  int MaxLevelTarget() const { return bonusLevelData.MaxLevelTarget; }
  float MaxLevelTime() const { return bonusLevelData.MaxLevelTime; }
  float CustomerWaitTime() const { return bonusLevelData.CustomerWaitTime; }
  int RecipePrice() const { return bonusLevelData.RecipePrice; }
  int CustomerMaxSlotOpen() const { return bonusLevelData.CustomerMaxSlotOpen; }
  int MaxCustomerToSPawnAtFirstTime() const { return bonusLevelData.MaxCustomerToSpawnAtFirstTime; }
  float CustomerMinLongerDelay() const { return bonusLevelData.CustomerMinLongerDelay; }
  float CustomerMaxLongerDelay() const { return bonusLevelData.CustomerMaxLongerDelay; }
  float CustomerShorterDelay() const { return bonusLevelData.CustomerShorterDelay; }
  const std::vector<RECEIPE_ID>& CurrentRecipeList() const { return SelectedRecipes; }
  bool IspremiumLevel() const { return Ispremium; }
  void IspremiumLevel(bool value) { Ispremium = value; }
};
