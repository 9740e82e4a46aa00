/*
 * Reads the bonus level's settings from a JSON table, checks them strictly and draws the recipes a
 * run offers. Awake calls Load, which parses the table into a BonusLevelData and validates it as a
 * whole; the first fault throws and Awake falls back to a level that offers nothing. loadRecipes
 * runs later, once per run, draws distinct recipe groups, flattens them into SelectedRecipes and
 * passes that list to the recipe display. Customer orders are picked from the same offer.
 */
#include "bonus/BonusLevelDeseigner.hpp"

#include <algorithm>
#include <set>

#include "bonus/ReciepeUiManager.hpp"
#include "data/DesignCatalog.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"

namespace {

using dw::Json;

// Ends in a throw on every path; [[noreturn]] lets the readers below finish with this call instead
// of a return value.
[[noreturn]] void Fail(const std::string& file, const std::string& where, const std::string& message) {
  throw dw::ContentError(file + ": " + where + ": " + message);
}

std::string Shown(const Json& v) {
  std::string text = v.dump();
  // Keeps messages short: a text of 61 characters becomes its first 57 plus three dots, 60 in all.
  return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// The members of one object, each read once; a member nobody asked for is a fault.
class Members {
 public:
  // Keeps a reference to the JSON value, not a copy, so the value must outlive this object.
  Members(const Json& v, std::string file, std::string where)
      : v_(v), file_(std::move(file)), where_(std::move(where)) {
    if (!v.is_object()) Fail(file_, where_, "expected an object, found " + Shown(v));
  }
  const Json& Need(const std::string& key) {
    auto it = v_.find(key);
    if (it == v_.end()) Fail(file_, where_, "the member \"" + key + "\" is missing");
    // Recorded for Done, which compares these keys with the ones present.
    seen_.insert(key);
    return *it;
  }
  std::string At(const std::string& key) const { return where_.empty() ? key : where_ + "." + key; }
  void Int(const std::string& key, int& out) {
    const Json& v = Need(key);
    // A value written as 3.0 is refused here, while Float accepts both 3 and 3.5.
    if (!v.is_number_integer()) Fail(file_, At(key), "expected a whole number, found " + Shown(v));
    out = v.get<int>();
  }
  void Float(const std::string& key, float& out) {
    const Json& v = Need(key);
    if (!v.is_number()) Fail(file_, At(key), "expected a number, found " + Shown(v));
    out = v.get<float>();
  }
  // Call it after the last read: a member not yet asked for counts as unknown. This way a misspelt
  // optional or extra key stops the load instead of being ignored.
  void Done() const {
    for (auto it = v_.begin(); it != v_.end(); ++it)
      if (!seen_.count(it.key())) Fail(file_, At(it.key()), "is not a member of the bonus level's record");
  }
  const std::string& file() const { return file_; }

 private:
  const Json& v_;
  std::string file_, where_;
  std::set<std::string> seen_;
};

// Accepts a number or a name; both end in the same range check, so the cast at the end gets an id
// from 0 to kRecipeCount - 1.
RECEIPE_ID ReadRecipe(const Json& v, const std::string& file, const std::string& where) {
  int id = -1;
  if (v.is_number_integer()) {
    id = v.get<int>();
  } else if (v.is_string()) {
    id = static_cast<int>(design_ids::RecipeByName(v.get<std::string>()));
    if (id < 0) Fail(file, where, "no recipe is named " + Shown(v));
  } else {
    Fail(file, where, "expected a recipe id (number or name), found " + Shown(v));
  }
  if (id < 0 || id >= design_ids::kRecipeCount) Fail(file, where, Shown(v) + " is not a recipe id");
  return static_cast<RECEIPE_ID>(id);
}

LEVEL_TARGET_TYPE ReadTarget(const Json& v, const std::string& file, const std::string& where) {
  // The position in this list becomes the enum value, so the order must follow LEVEL_TARGET_TYPE:
  // 1 and "HEART" give the same target. Names are matched with their exact case.
  static const char* const kNames[] = {"COIN", "HEART", "DISH"};
  if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < 3) return static_cast<LEVEL_TARGET_TYPE>(v.get<int>());
  if (v.is_string())
    for (int i = 0; i < 3; ++i)
      if (v.get<std::string>() == kNames[i]) return static_cast<LEVEL_TARGET_TYPE>(i);
  Fail(file, where, "expected a target type (COIN, HEART or DISH), found " + Shown(v));
}

}  // namespace

BonusLevelData BonusLevelDeseigner::Load(dw::Content& content) {
  // Held in a local so that the table stays alive while Parse and its Members refer to it.
  std::shared_ptr<const Json> table = content.ReadJson(kTable);
  return Parse(*table, kTable);
}

BonusLevelData BonusLevelDeseigner::Parse(const Json& table, const std::string& file) {
  BonusLevelData d;
  Members m(table, file, "");
  m.Float("MaxLevelTime", d.MaxLevelTime);
  m.Float("CustomerMinLongerDelay", d.CustomerMinLongerDelay);
  m.Float("CustomerMaxLongerDelay", d.CustomerMaxLongerDelay);
  m.Float("CustomerShorterDelay", d.CustomerShorterDelay);
  m.Int("CustomerMaxSlotOpen", d.CustomerMaxSlotOpen);
  m.Int("MaxCustomerToSpawnAtFirstTime", d.MaxCustomerToSpawnAtFirstTime);
  m.Int("RecipePrice", d.RecipePrice);
  m.Float("CustomerWaitTime", d.CustomerWaitTime);
  d.LevelTargetType = ReadTarget(m.Need("LevelTargetType"), file, "LevelTargetType");
  m.Int("MaxLevelTarget", d.MaxLevelTarget);
  m.Int("Gem1Target", d.Gem1Target);
  m.Int("Gem2Target", d.Gem2Target);
  m.Int("Gem3Target", d.Gem3Target);
  m.Int("MaxRecipes", d.MaxRecipes);
  m.Int("MaxRecipesGroupCount", d.MaxRecipesGroupCount);
  const Json& groups = m.Need("GroupsOfBonusLevelRecipes");
  if (!groups.is_array()) Fail(file, "GroupsOfBonusLevelRecipes", "expected a list of groups, found " + Shown(groups));
  for (size_t g = 0; g < groups.size(); ++g) {
    const std::string at = "GroupsOfBonusLevelRecipes[" + std::to_string(g) + "]";
    // A reader of its own per group, so a fault is reported with its full path, such as
    // GroupsOfBonusLevelRecipes[2].recipeList[0].
    Members gm(groups[g], file, at);
    const Json& list = gm.Need("recipeList");
    if (!list.is_array()) Fail(file, at + ".recipeList", "expected a list of recipes, found " + Shown(list));
    BonusLevelRecipes group;
    for (size_t r = 0; r < list.size(); ++r)
      group.recipeList.push_back(ReadRecipe(list[r], file, at + ".recipeList[" + std::to_string(r) + "]"));
    gm.Done();
    d.GroupsOfBonusLevelRecipes.push_back(std::move(group));
  }
  m.Done();
  // Comes last because several rules compare members with each other; a caller gets either a
  // complete, accepted record or an exception.
  Validate(d, file);
  return d;
}

void BonusLevelDeseigner::Validate(const BonusLevelData& d, const std::string& file) {
  // Written as a negated comparison so that NaN is refused as well.
  if (!(d.MaxLevelTime > 0)) Fail(file, "MaxLevelTime", "the bonus level runs by its clock: give a length above 0");
  if (d.LevelTargetType != LEVEL_TARGET_TYPE::COIN)
    Fail(file, "LevelTargetType", "the bonus level's customers pay coins: the target must be COIN");
  // The upper limit of 4 matches the four entries of the customer manager's IsVacant array.
  if (d.CustomerMaxSlotOpen < kLeastSlots || d.CustomerMaxSlotOpen > 4)
    Fail(file, "CustomerMaxSlotOpen", "must be 3 or 4 (the tutorial's first customer stands at slot 2), found " +
                                          std::to_string(d.CustomerMaxSlotOpen));
  if (d.MaxCustomerToSpawnAtFirstTime < 1) Fail(file, "MaxCustomerToSpawnAtFirstTime", "must be at least 1");
  if (d.CustomerMinLongerDelay < 0 || d.CustomerMaxLongerDelay < d.CustomerMinLongerDelay)
    Fail(file, "CustomerMaxLongerDelay", "the pause between bursts needs 0 <= min <= max");
  if (d.CustomerShorterDelay < 0) Fail(file, "CustomerShorterDelay", "must not be negative");
  if (!(d.CustomerWaitTime > 0)) Fail(file, "CustomerWaitTime", "a customer's patience must be above 0");
  if (d.RecipePrice < 0) Fail(file, "RecipePrice", "must not be negative");
  if (d.MaxLevelTarget <= 0) Fail(file, "MaxLevelTarget", "the target bar's full value must be above 0");
  // Equal thresholds pass: 0, 5, 5 is accepted, 5, 4, 6 is not.
  if (!(0 <= d.Gem1Target && d.Gem1Target <= d.Gem2Target && d.Gem2Target <= d.Gem3Target))
    Fail(file, "Gem3Target", "the gem thresholds must rise: 0 <= Gem1Target <= Gem2Target <= Gem3Target");
  const int groups = static_cast<int>(d.GroupsOfBonusLevelRecipes.size());
  if (d.MaxRecipesGroupCount < 1 || d.MaxRecipesGroupCount > groups)
    Fail(file, "MaxRecipesGroupCount",
         "must be between 1 and the number of groups (" + std::to_string(groups) + "), found " +
             std::to_string(d.MaxRecipesGroupCount));
  if (d.MaxRecipes < kLeastRecipes)
    Fail(file, "MaxRecipes", "a run offers at least " + std::to_string(kLeastRecipes) + " recipes, found " +
                                 std::to_string(d.MaxRecipes));
  for (int g = 0; g < groups; ++g) {
    const auto& list = d.GroupsOfBonusLevelRecipes[static_cast<size_t>(g)].recipeList;
    for (size_t r = 0; r < list.size(); ++r) {
      const int area = design_catalog::AreaOfRecipe(static_cast<int>(list[r]));
      if (static_cast<int>(list[r]) < 0 || area > 4)
        Fail(file, "GroupsOfBonusLevelRecipes[" + std::to_string(g) + "].recipeList[" + std::to_string(r) + "]",
             std::string(design_ids::Name(list[r])) + " is a dish of area " + std::to_string(area) +
                 "; the bonus level offers dishes of areas 0 to 4 only");
    }
  }
  // The poorest draw takes the smallest groups.
  std::vector<size_t> sizes;
  // Works on a sorted copy of the sizes. With groups of 8, 3, 6 and 5 recipes and two groups
  // drawn, the poorest draw is 3 + 5 = 8, which must reach kLeastRecipes. The index stays in range
  // because MaxRecipesGroupCount was checked against the number of groups above.
  for (const auto& g : d.GroupsOfBonusLevelRecipes) sizes.push_back(g.recipeList.size());
  std::sort(sizes.begin(), sizes.end());
  size_t least = 0;
  for (int i = 0; i < d.MaxRecipesGroupCount; ++i) least += sizes[static_cast<size_t>(i)];
  if (least < static_cast<size_t>(kLeastRecipes))
    Fail(file, "GroupsOfBonusLevelRecipes",
         "a draw of the " + std::to_string(d.MaxRecipesGroupCount) + " smallest groups offers only " +
             std::to_string(least) + " recipes; every draw must offer at least " + std::to_string(kLeastRecipes));
}

void BonusLevelDeseigner::Awake() {
  try {
    bonusLevelData = Load(engine().content());
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Bonus level table refused: ") + e.what());
    bonusLevelData = BonusLevelData{};
    // With no group to draw, loadRecipes ends with an empty offer, and SpawnCustomerAtPosition
    // then returns before making a customer.
    bonusLevelData.MaxRecipesGroupCount = 0;
  }
}

bool BonusLevelDeseigner::IspresentIndex(int addIndex) const {
  return std::find(SelectedRecipesGroupIndexes.begin(), SelectedRecipesGroupIndexes.end(), addIndex) !=
         SelectedRecipesGroupIndexes.end();
}

void BonusLevelDeseigner::loadRecipes() {
  const auto& groups = bonusLevelData.GroupsOfBonusLevelRecipes;
  std::string counts;
  for (int id = 0; id < kCountedRecipeIds; ++id) {
    int n = 0;
    // Counts over every group, drawn or not, and includes repeats within a group; the result goes
    // to the log and has no effect on the draw.
    for (const auto& g : groups) n += static_cast<int>(std::count(g.recipeList.begin(), g.recipeList.end(), static_cast<RECEIPE_ID>(id)));
    counts += "RecipeID " + std::to_string(id) + "=" + std::to_string(n) + "\n";
  }
  dw::Log::Info(counts);

  SelectedRecipes.clear();
  SelectedRecipesGroupIndexes.clear();
  const int groupCount = static_cast<int>(groups.size());
  int wanted = bonusLevelData.MaxRecipesGroupCount;
  if (wanted > groupCount) {
    // Asking for more distinct groups than exist would never end the draw.
    dw::Log::Warning("Bonus level: " + std::to_string(wanted) + " recipe groups asked, only " +
                     std::to_string(groupCount) + " exist; all are drawn");
    wanted = groupCount;
  }
  // Draws again when an index was already taken. This ends because wanted is at most groupCount,
  // and with nothing wanted no draw is made.
  while (static_cast<int>(SelectedRecipesGroupIndexes.size()) < wanted) {
    const int index = dw::Random::Range(0, groupCount);
    if (!IspresentIndex(index)) SelectedRecipesGroupIndexes.push_back(index);
  }
  // The lower bound of 0 keeps a negative limit from turning into a huge unsigned number.
  const size_t most = static_cast<size_t>(std::max(bonusLevelData.MaxRecipes, 0));
  // Groups are added in the order drawn until the limit: with a limit of 12 and groups of 8 and 6,
  // the second gives its first 4. A recipe found in two drawn groups is listed twice, so customers
  // order it more often.
  for (int index : SelectedRecipesGroupIndexes)
    for (RECEIPE_ID recipe : groups[static_cast<size_t>(index)].recipeList)
      if (SelectedRecipes.size() < most) SelectedRecipes.push_back(recipe);

  ReciepeUiManager::Instance()->setRecipes(SelectedRecipes);
}

// No fields are registered, since the settings come from the table read in Awake.
DISHWOLD_COMPONENT(BonusLevelDeseigner);
