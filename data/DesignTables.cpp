/*
 * Turns the JSON design tables into typed records and rejects content that breaks the rules
 * checked here. The Read overloads convert single values and recurse through records and lists,
 * carrying a Where that spells out the path, so a fault surfaces as a ContentError naming file and
 * entry. Load fills one DesignTableSet file by file, checking what a single file can show, and
 * then CheckAcross compares the files with one another, so it has to run last. Current keeps the
 * result in a static holder tied to the content root and falls back to creation values when
 * loading fails.
 */
#include "data/DesignTables.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

#include "data/DesignCatalog.hpp"
#include "data/TableQueries.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"

namespace {

using dw::Json;

// Where in which file a value stands, for messages.
class Where {
 public:
  Where(std::string file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}
  // Returns a new Where and leaves this one unchanged, so one parent can serve many children.
  // Starting from an empty path, ["levelData"][2]["subLevelData"] yields
  // "levelData[2].subLevelData"; the test for an empty path avoids a leading dot.
  Where operator[](std::string_view key) const {
    return {file_, path_.empty() ? std::string(key) : path_ + "." + std::string(key)};
  }
  Where operator[](size_t index) const { return {file_, path_ + "[" + std::to_string(index) + "]"}; }
  // Does not return, so code after a failed check can rely on the condition that was checked. A
  // fault in the top object has an empty path and is shown as "(top)".
  [[noreturn]] void Fail(const std::string& message) const {
    throw dw::ContentError(file_ + ": " + (path_.empty() ? std::string("(top)") : path_) + ": " + message);
  }
  const std::string& file() const { return file_; }

 private:
  std::string file_;
  std::string path_;
};

// Keeps messages short: a dump of 61 characters or more is cut to 57 plus three dots, 60 in total,
// so a whole misplaced object does not flood the log.
std::string Shown(const Json& v) {
  std::string text = v.dump();
  return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

void Read(const Json& v, const Where& w, int& out) {
  // The test is on the JSON type, not the value: 3 passes, while 3.0 is a floating-point number
  // and is refused.
  if (!v.is_number_integer()) w.Fail("expected a whole number, found " + Shown(v));
  out = v.get<int>();
}
void Read(const Json& v, const Where& w, float& out) {
  // Integers count as numbers too, so a float field may be written as 10 or 10.5.
  if (!v.is_number()) w.Fail("expected a number, found " + Shown(v));
  out = v.get<float>();
}
void Read(const Json& v, const Where& w, bool& out) {
  if (!v.is_boolean()) w.Fail("expected true or false, found " + Shown(v));
  out = v.get<bool>();
}

// An id written as its number or as its enumerator's name; only real ids
// (not NONE) stand in a table.
template <class E, class ByName>
E ReadId(const Json& v, const Where& w, int count, ByName byName, const char* what) {
  int value = -1;
  if (v.is_number_integer()) {
    value = v.get<int>();
  } else if (v.is_string()) {
    // The lookup signals an unknown name with a negative result, caught here so that the message
    // speaks of the name rather than of a range.
    value = static_cast<int>(byName(v.get<std::string>()));
    if (value < 0) w.Fail("no " + std::string(what) + " is named " + Shown(v));
  } else {
    w.Fail("expected a " + std::string(what) + " (number or name), found " + Shown(v));
  }
  // Applies to numbers and names alike. With a count of 6, 0 to 5 pass while -1 and 6 fail. Later
  // code indexes arrays such as machineMax and foodMax directly with these ids, so this check is
  // what keeps those accesses in bounds.
  if (value < 0 || value >= count)
    w.Fail(Shown(v) + " is not a " + std::string(what) + " (0 to " + std::to_string(count - 1) + ")");
  return static_cast<E>(value);
}

// The position found becomes the enumerator's value, so the order of a name list must follow the
// numbering of its enum. The comparison is exact, including case, and -1 means not found.
template <size_t N>
int ByNameIn(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

void Read(const Json& v, const Where& w, RECEIPE_ID& out) {
  out = ReadId<RECEIPE_ID>(v, w, design_ids::kRecipeCount, design_ids::RecipeByName, "recipe id");
}
void Read(const Json& v, const Where& w, INGREDIENTS_IDS& out) {
  out = ReadId<INGREDIENTS_IDS>(v, w, design_ids::kIngredientCount, design_ids::IngredientByName, "food id");
}
void Read(const Json& v, const Where& w, MACHINE_IDS& out) {
  out = ReadId<MACHINE_IDS>(v, w, design_ids::kMachineCount, design_ids::MachineByName, "machine kind");
}
void Read(const Json& v, const Where& w, RECEIPE_TYPE& out) {
  // "BASIC" becomes 0 and "MIXED" becomes 1. The count handed to ReadId has to match the length of
  // this list, or a name past the count would be found and then refused as out of range.
  static constexpr std::array<std::string_view, 2> kNames{"BASIC", "MIXED"};
  out = ReadId<RECEIPE_TYPE>(
      v, w, 2, [](std::string_view n) { return ByNameIn(kNames, n); }, "recipe type");
}
void Read(const Json& v, const Where& w, LEVEL_TARGET_TYPE& out) {
  static constexpr std::array<std::string_view, 3> kNames{"COIN", "HEART", "DISH"};
  out = ReadId<LEVEL_TARGET_TYPE>(
      v, w, 3, [](std::string_view n) { return ByNameIn(kNames, n); }, "target type");
}
void Read(const Json& v, const Where& w, CUSTOMER_IDS& out) {
  // Listed by enum value: "YOUNG_BOY" gives 0 and "GIRL2" gives 5, the last value the count of 6
  // admits.
  static constexpr std::array<std::string_view, 6> kNames{"YOUNG_BOY",    "GIRL1",      "MAN",
                                                          "SENIOR_WOMEN", "SENIOR_MAN", "GIRL2"};
  out = ReadId<CUSTOMER_IDS>(
      v, w, 6, [](std::string_view n) { return ByNameIn(kNames, n); }, "customer look");
}
void Read(const Json& v, const Where& w, CUSTOMER_LOCATION_IDS& out) {
  static constexpr std::array<std::string_view, 4> kNames{"LOCATION_1", "LOCATION_2", "LOCATION_3",
                                                          "LOCATION_4"};
  out = ReadId<CUSTOMER_LOCATION_IDS>(
      v, w, 4, [](std::string_view n) { return ByNameIn(kNames, n); }, "stand slot");
}

// Declared ahead of Members, whose operator() is used with list fields. Records hold lists of
// records, so reading a level file recurses through this overload and the record overloads in
// turn.
template <class T>
void Read(const Json& v, const Where& w, std::vector<T>& out);

// Reads the members of one JSON object; members it was not asked for are faults.
class Members {
 public:
  // The type is checked before any lookup, so the other methods can treat the value as an object.
  Members(const Json& v, Where w) : v_(v), w_(std::move(w)) {
    if (!v.is_object()) w_.Fail("expected an object, found " + Shown(v));
  }
  // Reads an optional member. When the key is absent, out keeps the default it already had, yet
  // the key is still noted as known. Returning *this lets the calls be chained.
  template <class T>
  Members& operator()(const char* key, T& out) {
    seen_.insert(key);
    // A member written as null counts as present, so it goes to Read and fails the type check
    // there instead of taking the default.
    if (auto it = v_.find(key); it != v_.end()) Read(*it, w_[key], out);
    return *this;
  }
  // Covers just the key it is given: in a chain such as Required("a", x)("b", y), "b" is optional
  // again. The presence test has to come first because operator() accepts an absent key silently.
  template <class T>
  Members& Required(const char* key, T& out) {
    if (!v_.contains(key)) w_.Fail(std::string("the member \"") + key + "\" is missing");
    return (*this)(key, out);
  }
  // Marks a member as known without reading it here.
  const Json* Take(const std::string& key) {
    // The returned pointer refers into the JSON document and is null when the key is absent. It
    // suits keys that are put together at run time, as in ReadUpgrades.
    seen_.insert(key);
    auto it = v_.find(key);
    return it == v_.end() ? nullptr : &*it;
  }
  // Must be the last call of a chain, since a key not yet asked for would be reported as unknown.
  // It catches misspelled optional members, which would otherwise leave a default in place
  // unnoticed.
  void Finish() const {
    for (auto it = v_.begin(); it != v_.end(); ++it)
      if (!seen_.count(it.key())) w_[it.key()].Fail("unknown member");
  }
  const Where& where() const { return w_; }

 private:
  // A reference, so the parsed document has to outlive this object; the Where beside it is held by
  // value.
  const Json& v_;
  Where w_;
  std::set<std::string, std::less<>> seen_;
};

void Read(const Json& v, const Where& w, ReceipeWaitingTimeData& out) {
  Members(v, w).Required("receipeWaitingTime", out.receipeWaitingTime).Finish();
  if (out.receipeWaitingTime.size() != 3)
    w["receipeWaitingTime"].Fail("holds " + std::to_string(out.receipeWaitingTime.size()) +
                                 " entries; it needs one per sub-level (3)");
}

void Read(const Json& v, const Where& w, RECEIPE_DATA& out) {
  // The id is the one member a recipe row must have. Whether the price and waiting-time lists are
  // long enough depends on other files, so CheckAcross decides that later.
  Members(v, w)
      .Required("receipeId", out.receipeId)("receipeCookingTime", out.receipeCookingTime)(
          "receipeBurningTime", out.receipeBurningTime)("receipeWaitingTimeData", out.receipeWaitingTimeData)(
          "receipePrice", out.receipePrice)("xpOnUpgrade", out.xpOnUpgrade)("UpgradePrice", out.UpgradePrice)(
          "UnlockedAtLevel", out.UnlockedAtLevel)("recipeType", out.recipeType)
      .Finish();
}

void Read(const Json& v, const Where& w, INGREDIENT_DATA& out) {
  Members(v, w)
      .Required("ingId", out.ingId)("ingPrice", out.ingPrice)("xpOnUpgrade", out.xpOnUpgrade)(
          "UpgradePrice", out.UpgradePrice)
      .Finish();
}

void Read(const Json& v, const Where& w, UPGRADE_DATA& out) {
  Members(v, w)("CookingPer", out.CookingPer)("CookingTimeToDisplay", out.CookingTimeToDisplay)(
      "Quantity", out.Quantity)("XpOnUpgrade", out.XpOnUpgrade)("PurchasePrice", out.PurchasePrice)
      .Finish();
}

void Read(const Json& v, const Where& w, STOVE_UPGRADE_DATA& out) {
  Members(v, w)("StoveCookingPer", out.StoveCookingPer)(
      "StoveCookingTimeToDisplay", out.StoveCookingTimeToDisplay)("StoveBurnPer", out.StoveBurnPer)(
      "StoveBurnTimeToDisplay", out.StoveBurnTimeToDisplay)("StoveQuantity", out.StoveQuantity)(
      "StoveXp", out.StoveXp)("StovePrice", out.StovePrice)
      .Finish();
}

void Read(const Json& v, const Where& w, RECOMMENDED_MACHINE_DATA& out) {
  Members(v, w)
      .Required("MachineId", out.MachineId)("UpgradeId", out.UpgradeId)("LevelId", out.LevelId)
      .Finish();
  // Refuses a machine outside the upgrade catalog. UpgradeId is not judged here because the
  // machine maximums are read after the recommendations; CheckAcross does it.
  if (!design_catalog::FindUpgradableMachine(out.MachineId))
    w["MachineId"].Fail(std::string(design_ids::Name(out.MachineId)) + " has no upgrades to recommend");
}

void Read(const Json& v, const Where& w, RECOMMENDED_FOOD_DATA& out) {
  Members(v, w).Required("FoodId", out.FoodId)("UpgradeId", out.UpgradeId)("LevelId", out.LevelId).Finish();
}

void Read(const Json& v, const Where& w, RECOMMENDED_DATA& out) {
  Members(v, w)("MachinePriorityList", out.MachinePriorityList)("DishPriorityList", out.DishPriorityList)
      .Finish();
}

void Read(const Json& v, const Where& w, CUSTOMER_DATA& out) {
  Members(v, w)("id", out.id)("locId", out.locId)("fixRewardTime", out.fixRewardTime)
      .Required("recipeList", out.recipeList)
      .Finish();
  // An order of 0 or of 4 dishes fails. The list is also a required member, so an order cannot be
  // left out and end up empty.
  if (out.recipeList.empty() || out.recipeList.size() > 3)
    w["recipeList"].Fail("holds " + std::to_string(out.recipeList.size()) + " dishes; an order holds 1 to 3");
}

void Read(const Json& v, const Where& w, SUB_LEVEL_DATA& out) {
  // Four members must be written: the open slot count, the target type, the target and the combo
  // values. The rest take the defaults of the record.
  Members(v, w)("PatienceTimeDecreasePer", out.PatienceTimeDecreasePer)("LevelEasyMaxRetryCount",
                                                                        out.LevelEasyMaxRetryCount)(
      "AllowRandomCustomerId", out.AllowRandomCustomerId)("AllowRandomCustomerLocID",
                                                          out.AllowRandomCustomerLocID)(
      "ShuffleCustomerListPermission", out.ShuffleCustomerListPermission)("SuperStoveOn", out.SuperStoveOn)(
      "WinXp", out.WinXp)("MaxLevelTime", out.MaxLevelTime)("CustomerMinLongerDelay",
                                                            out.CustomerMinLongerDelay)(
      "CustomerMaxLongerDelay", out.CustomerMaxLongerDelay)("CustomerShorterDelay", out.CustomerShorterDelay)(
      "CustomerShorterDelayAddOn", out.CustomerShorterDelayAddOn)
      .Required("CustomerMaxSlotOpen", out.CustomerMaxSlotOpen)("MaxCustomerToSpawnAtFirstTime",
                                                                out.MaxCustomerToSpawnAtFirstTime)
      .Required("LevelTargetType", out.LevelTargetType)
      .Required("MaxLevelTarget", out.MaxLevelTarget)("DontBurn", out.DontBurn)("DontWaste", out.DontWaste)(
          "IsKeyAvailable", out.IsKeyAvailable)("currentCustomers", out.currentCustomers)(
          "currentIngredients", out.currentIngredients)("currentMachines", out.currentMachines)("ComboTime",
                                                                                                out.ComboTime)
      .Required("ComboValues", out.ComboValues)("VipTip", out.VipTip)("currentVipCustomers",
                                                                      out.currentVipCustomers)
      .Finish();
  if (out.CustomerMaxSlotOpen < 1 || out.CustomerMaxSlotOpen > design_ids::kStandSlotCount)
    w["CustomerMaxSlotOpen"].Fail("is " + std::to_string(out.CustomerMaxSlotOpen) +
                                  "; a sub-level opens 1 to " + std::to_string(design_ids::kStandSlotCount) +
                                  " stand slots");
  // Sets a minimum: a list with more than three values is accepted.
  if (out.ComboValues.size() < 3)
    w["ComboValues"].Fail("holds " + std::to_string(out.ComboValues.size()) +
                          " values; it needs the combo coins for 3, 4 and 5 dishes");
  if (out.MaxCustomerToSpawnAtFirstTime < 0) w["MaxCustomerToSpawnAtFirstTime"].Fail("is negative");
  // Equal delays are allowed. Both default to 0, so a row that gives a minimum of 5 and leaves out
  // the maximum fails here, as 5 is above 0.
  if (out.CustomerMinLongerDelay > out.CustomerMaxLongerDelay)
    w["CustomerMinLongerDelay"].Fail("is above CustomerMaxLongerDelay");
}

void Read(const Json& v, const Where& w, LEVEL_DATA& out) {
  Members(v, w).Required("subLevelData", out.subLevelData).Finish();
  // CheckAcross indexes sub-levels 0 to 2 without testing the size and depends on this exact
  // count.
  if (out.subLevelData.size() != 3)
    w["subLevelData"].Fail("holds " + std::to_string(out.subLevelData.size()) +
                           " sub-level rows; every level has exactly 3 (A, B, C)");
}

void Read(const Json& v, const Where& w, AREA_DATA& out) {
  Members(v, w).Required("levelData", out.levelData).Finish();
}

template <class T>
void Read(const Json& v, const Where& w, std::vector<T>& out) {
  if (!v.is_array()) w.Fail("expected a list, found " + Shown(v));
  // Clearing before the resize makes the elements start from their defaults. Without it, a list
  // that already holds entries, such as the preset CustomerWalkSpeed, would pass old elements on
  // to the reads below.
  out.clear();
  out.resize(v.size());
  for (size_t i = 0; i < v.size(); ++i) Read(v[i], w[i], out[i]);
}

// The parsed top object of a file; a missing file is a fault too.
std::shared_ptr<const Json> Open(dw::Content& content, const std::string& file) {
  return content.ReadJson(file);
}

// ---- Files -----------------------------------------------------------------

void ReadRecipes(dw::Content& content, RecipeTableContent& out) {
  {
    // The shared pointer has to stay in scope while Members works, because Members keeps a
    // reference to the document.
    auto json = Open(content, design_files::kRecipes);
    Where w(design_files::kRecipes, "");
    Members(*json, w).Required("receipedata", out.receipedata).Finish();
    // insert reports false in .second when the id is already in the set, so the fault is placed on
    // the later of two rows with the same id.
    std::set<int> ids;
    for (size_t i = 0; i < out.receipedata.size(); ++i)
      if (!ids.insert(static_cast<int>(out.receipedata[i].receipeId)).second)
        w["receipedata"][i]["receipeId"].Fail(std::string(design_ids::Name(out.receipedata[i].receipeId)) +
                                              " has a row already");
  }
  {
    auto json = Open(content, design_files::kIngredients);
    Where w(design_files::kIngredients, "");
    Members(*json, w).Required("ingdata", out.ingdata).Finish();
    std::set<int> ids;
    for (size_t i = 0; i < out.ingdata.size(); ++i)
      if (!ids.insert(static_cast<int>(out.ingdata[i].ingId)).second)
        w["ingdata"][i]["ingId"].Fail(std::string(design_ids::Name(out.ingdata[i].ingId)) +
                                      " has a row already");
  }
}

// Member names here come from the design catalog rather than from literals, so one Members object
// stays open across the loops and Finish is called once they have asked for their keys.
void ReadUpgrades(dw::Content& content, UpgradeTableContent& out) {
  auto json = Open(content, design_files::kUpgrades);
  Where w(design_files::kUpgrades, "");
  Members m(*json, w);
  m("RecommendedList", out.RecommendedList);
  // Fewer entries than areas are accepted; more are not.
  if (out.RecommendedList.size() > static_cast<size_t>(design_ids::kAreaCount))
    w["RecommendedList"].Fail("holds " + std::to_string(out.RecommendedList.size()) + " areas; there are " +
                              std::to_string(design_ids::kAreaCount));
  // Reads a maximum or unlock level if the file has it; otherwise the field keeps what the
  // UpgradeTableContent constructor put there. Negative values must not get through: CheckAcross
  // computes the rows needed as an unsigned maximum plus 1, and -1 would wrap round to a need of 0
  // rows.
  auto level = [&](const std::string& key, int& field) {
    if (const Json* v = m.Take(key)) {
      Read(*v, w[key], field);
      if (field < 0) w[key].Fail("is negative");
    }
  };
  for (const auto& k : design_catalog::UpgradableMachines()) {
    auto i = static_cast<size_t>(k.id);
    level(k.maxField, out.machineMax[i]);
    level(k.unlockField, out.machineUnlock[i]);
    if (const Json* v = m.Take(k.rowList)) {
      // The flag selects the record type, and the list of the other type stays empty for this id.
      // CheckAcross uses the same flag to choose which list to count.
      if (k.stove)
        Read(*v, w[k.rowList], out.stoveRows[i]);
      else
        Read(*v, w[k.rowList], out.plainRows[i]);
    }
  }
  for (int f = 0; f < design_ids::kIngredientCount; ++f) {
    auto id = static_cast<INGREDIENTS_IDS>(f);
    level(design_catalog::FoodMaxField(id), out.foodMax[static_cast<size_t>(f)]);
    level(design_catalog::FoodUnlockField(id), out.foodUnlock[static_cast<size_t>(f)]);
  }
  m.Finish();
}

void ReadLevels(dw::Content& content, LevelTableContent& out) {
  {
    auto json = Open(content, design_files::kLevels);
    Where w(design_files::kLevels, "");
    Members(*json, w)("ChefWalkSpeed", out.ChefWalkSpeed)("CustomerWalkSpeed", out.CustomerWalkSpeed)(
        "CustomerSpawnDelayForExtraCustomer", out.CustomerSpawnDelayForExtraCustomer)
        .Finish();
    // The default list already has one speed per look, so leaving the member out passes. A written
    // list replaces the default as a whole and must be complete.
    if (out.CustomerWalkSpeed.size() != static_cast<size_t>(design_ids::kCustomerKindCount))
      w["CustomerWalkSpeed"].Fail("holds " + std::to_string(out.CustomerWalkSpeed.size()) +
                                  " speeds; it needs one per customer look (" +
                                  std::to_string(design_ids::kCustomerKindCount) + ")");
  }
  // One file per area, numbered from 0 without gaps.
  std::set<int> present;
  // A listed name must equal one that AreaFile builds, folder included. A name such as area01.json
  // matches no area and is refused rather than skipped.
  for (const auto& file : content.ListFiles(design_files::kAreaFolder, ".json")) {
    int area = -1;
    for (int a = 0; a < design_ids::kAreaCount; ++a)
      if (file == design_files::AreaFile(a)) area = a;
    if (area < 0)
      Where(file, "").Fail("not an area file; the level folder holds area0.json to area" +
                           std::to_string(design_ids::kAreaCount - 1) + ".json");
    present.insert(area);
  }
  // The set is sorted, so its last element is the highest area. With areas 0, 1 and 3 the count is
  // 4 and the loop below reports area 2 as not found. With no area files the count is 0 and
  // areaData ends up empty.
  int count = present.empty() ? 0 : *present.rbegin() + 1;
  for (int a = 0; a < count; ++a)
    if (!present.count(a))
      Where(design_files::AreaFile(a), "").Fail("file not found; areas are numbered from 0 without gaps");
  out.areaData.resize(static_cast<size_t>(count));
  for (int a = 0; a < count; ++a) {
    std::string file = design_files::AreaFile(a);
    auto json = Open(content, file);
    Read(*json, Where(file, ""), out.areaData[static_cast<size_t>(a)]);
  }
}

// ---- Rules across the tables -----------------------------------------------

void NeedEntries(const std::vector<int>& list, size_t needed, const Where& w, const std::string& why) {
  // Checks a minimum length; surplus entries are accepted. The text in why tells the reader where
  // the needed number comes from.
  if (list.size() < needed)
    w.Fail("holds " + std::to_string(list.size()) + " entries; it needs " + std::to_string(needed) + " (" +
           why + ")");
}

// Every area the save creates has its levels here.
void CheckAreaCounts(const DesignTableSet& set, const std::vector<int>& areaLevelCounts) {
  // Also called on its own by Current, when the configured counts become known after the load. An
  // area without a file counts as 0 levels, and levels beyond the configured number are fine: with
  // 10 configured, 12 pass and 8 fail.
  const auto& levels = set.levels.areaData;
  for (size_t a = 0; a < areaLevelCounts.size(); ++a) {
    // A negative count is raised to 0 first, as converting it to size_t directly would demand a
    // huge number of levels.
    auto needed = static_cast<size_t>(std::max(0, areaLevelCounts[a]));
    size_t present = a < levels.size() ? levels[a].levelData.size() : 0;
    int area = static_cast<int>(a);
    if (present < needed)
      Where(design_files::AreaFile(area), "levelData")
          .Fail("holds " + std::to_string(present) + " levels; the game is configured with " +
                std::to_string(needed) + " levels in area " + std::to_string(area));
  }
}

// Needs the three table groups filled, because its rules tie them together. The first fault
// throws, so later rules are not tried until it is gone.
void CheckAcross(const DesignTableSet& set, const std::vector<int>& areaLevelCounts) {
  const auto& levels = set.levels.areaData;
  const auto& up = set.upgrades;
  // Gives 0 for an area outside the loaded files, negative numbers included, so the callers below
  // need no range check of their own.
  auto levelsOf = [&](int area) {
    return area >= 0 && area < static_cast<int>(levels.size())
               ? levels[static_cast<size_t>(area)].levelData.size()
               : size_t{0};
  };

  CheckAreaCounts(set, areaLevelCounts);

  // Machines: one row per upgrade level, in every area that has levels.
  for (const auto& k : design_catalog::UpgradableMachines()) {
    // Machines of an area without levels may lack their rows, which lets content cover just some
    // of the areas.
    if (levelsOf(k.area) == 0) continue;
    auto i = static_cast<size_t>(k.id);
    size_t rows = k.stove ? up.stoveRows[i].size() : up.plainRows[i].size();
    // Level 0 needs a row as well: a maximum of 3 means levels 0 to 3 and therefore 4 rows.
    auto needed = static_cast<size_t>(up.machineMax[i]) + 1;
    if (rows < needed)
      Where(design_files::kUpgrades, k.rowList)
          .Fail("holds " + std::to_string(rows) + " rows; " + std::string(design_ids::Name(k.id)) +
                " needs one for every upgrade level 0 to " + std::to_string(up.machineMax[i]));
  }

  // Foods: price, experience and upgrade price for every upgrade level.
  std::set<int> foodRows;
  for (size_t r = 0; r < set.recipes.ingdata.size(); ++r) {
    const auto& row = set.recipes.ingdata[r];
    foodRows.insert(static_cast<int>(row.ingId));
    // A food maximum of 2 requires 3 entries in each of the three lists below. The id is a safe
    // index because ReadId limited it to the ingredient count.
    auto needed = static_cast<size_t>(up.foodMax[static_cast<size_t>(row.ingId)]) + 1;
    std::string why =
        std::string(design_ids::Name(row.ingId)) + " has upgrade levels 0 to " + std::to_string(needed - 1);
    Where w = Where(design_files::kIngredients, "ingdata")[r];
    NeedEntries(row.ingPrice, needed, w["ingPrice"], why);
    NeedEntries(row.xpOnUpgrade, needed, w["xpOnUpgrade"], why);
    NeedEntries(row.UpgradePrice, needed, w["UpgradePrice"], why);
  }

  // Recipes: prices per upgrade level of the main food, a waiting time for
  // every level of the recipe's area.
  std::set<int> recipeRows;
  for (size_t r = 0; r < set.recipes.receipedata.size(); ++r) {
    const auto& row = set.recipes.receipedata[r];
    recipeRows.insert(static_cast<int>(row.receipeId));
    Where w = Where(design_files::kRecipes, "receipedata")[r];
    const auto& comp = design_catalog::CompositionOf(row.receipeId);
    // The composition decides how prices are looked up. With MainFood the lists are indexed by
    // that food's upgrade level, so its maximum sets the length; with FirstEntry one price is
    // enough. For another base the price lists are not checked.
    if (comp.base == design_catalog::PriceBase::MainFood) {
      auto needed = static_cast<size_t>(up.foodMax[static_cast<size_t>(comp.mainFood)]) + 1;
      std::string why = "its main food " + std::string(design_ids::Name(comp.mainFood)) +
                        " has upgrade levels 0 to " + std::to_string(needed - 1);
      NeedEntries(row.receipePrice, needed, w["receipePrice"], why);
      NeedEntries(row.xpOnUpgrade, needed, w["xpOnUpgrade"], why);
      NeedEntries(row.UpgradePrice, needed, w["UpgradePrice"], why);
    } else if (comp.base == design_catalog::PriceBase::FirstEntry) {
      NeedEntries(row.receipePrice, 1, w["receipePrice"], "the dish has a fixed price");
    }
    int area = design_catalog::AreaOfRecipe(static_cast<int>(row.receipeId));
    // In an area with 12 levels the recipe needs at least 12 waiting-time entries. Where the area
    // has no levels loaded, an empty list passes.
    if (row.receipeWaitingTimeData.size() < levelsOf(area))
      w["receipeWaitingTimeData"].Fail("holds " + std::to_string(row.receipeWaitingTimeData.size()) +
                                       " levels; area " + std::to_string(area) + " has " +
                                       std::to_string(levelsOf(area)));
    if (row.UnlockedAtLevel < 0) w["UnlockedAtLevel"].Fail("is negative");
  }

  // Level rows: every ordered dish has a recipe row.
  for (size_t a = 0; a < levels.size(); ++a) {
    Where area(design_files::AreaFile(static_cast<int>(a)), "levelData");
    for (size_t l = 0; l < levels[a].levelData.size(); ++l) {
      // Three sub-levels are certain here, since the LEVEL_DATA overload of Read refused other
      // counts.
      for (size_t s = 0; s < 3; ++s) {
        const auto& row = levels[a].levelData[l].subLevelData[s];
        Where w = area[l]["subLevelData"][s];
        // Looks ordered dishes up in recipeRows, which is why this pass follows the recipe loop.
        // The key is used just to build the path in the message, so it has to name the same member
        // as the list passed in.
        auto check = [&](const std::vector<CUSTOMER_DATA>& list, const char* key) {
          for (size_t c = 0; c < list.size(); ++c)
            for (size_t d = 0; d < list[c].recipeList.size(); ++d)
              if (!recipeRows.count(static_cast<int>(list[c].recipeList[d])))
                w[key][c]["recipeList"][d].Fail(std::string(design_ids::Name(list[c].recipeList[d])) +
                                                " has no row in " + design_files::kRecipes);
        };
        check(row.currentCustomers, "currentCustomers");
        check(row.currentVipCustomers, "currentVipCustomers");
      }
    }
  }

  // Recommended foods and machines name levels that exist.
  for (size_t a = 0; a < up.RecommendedList.size(); ++a) {
    Where w = Where(design_files::kUpgrades, "RecommendedList")[a];
    const auto& rec = up.RecommendedList[a];
    for (size_t e = 0; e < rec.MachinePriorityList.size(); ++e) {
      const auto& entry = rec.MachinePriorityList[e];
      int max = up.machineMax[static_cast<size_t>(entry.MachineId)];
      // An UpgradeId left out stays 0 and fails here, so in practice it must be written. A maximum
      // of 3 admits 1 to 3; a maximum of 0 admits no recommendation for that machine.
      if (entry.UpgradeId < 1 || entry.UpgradeId > max)
        w["MachinePriorityList"][e]["UpgradeId"].Fail("is " + std::to_string(entry.UpgradeId) + "; " +
                                                      std::string(design_ids::Name(entry.MachineId)) +
                                                      " can be bought up to level " + std::to_string(max));
    }
    for (size_t e = 0; e < rec.DishPriorityList.size(); ++e) {
      const auto& entry = rec.DishPriorityList[e];
      // Foods follow the same rule as machines, measured against the food maximums.
      int max = up.foodMax[static_cast<size_t>(entry.FoodId)];
      if (entry.UpgradeId < 1 || entry.UpgradeId > max)
        w["DishPriorityList"][e]["UpgradeId"].Fail("is " + std::to_string(entry.UpgradeId) + "; " +
                                                   std::string(design_ids::Name(entry.FoodId)) +
                                                   " can be bought up to level " + std::to_string(max));
    }
  }
}

// ---- The running engine's tables ------------------------------------------

struct CurrentHolder {
  // Empty until the first load. After a refusal it holds default tables rather than nothing, which
  // is how Current knows the attempt was made.
  std::optional<DesignTableSet> tables;
  // Content root the tables were read for; when the engine reports a different one, Current loads
  // again.
  std::filesystem::path root;
  bool refused = false;
  // Raised while Current is loading, so that a nested call can be told from a fresh one.
  bool loading = false;
  bool areasChecked = false;  // against the save facade's configured level counts
};

// A function-local static is built on first use, so it does not depend on the initialization order
// of other static objects.
CurrentHolder& Holder() {
  static CurrentHolder holder;
  return holder;
}

}  // namespace

namespace design_files {
// AreaFile(2) gives "tables/levels/area2.json". ReadLevels uses this both to recognise listed
// files and to open them, so a change of the pattern takes effect in both places.
std::string AreaFile(int area) { return std::string(kAreaFolder) + "/area" + std::to_string(area) + ".json"; }
}  // namespace design_files

// Sets the values that stand when upgrades.json leaves a field out. Machines outside the catalog
// keep the 0 of the array initializers, while the foods share one maximum and one unlock level.
UpgradeTableContent::UpgradeTableContent() {
  for (const auto& k : design_catalog::UpgradableMachines()) {
    machineMax[static_cast<size_t>(k.id)] = k.maxOnCreation;
    machineUnlock[static_cast<size_t>(k.id)] = k.unlockOnCreation;
  }
  foodMax.fill(design_catalog::kFoodMaxOnCreation);
  foodUnlock.fill(design_catalog::kFoodUnlockOnCreation);
}

// Works on a local set and does not touch the holder, so a fault leaves no half-filled tables
// behind. Empty areaLevelCounts skip the comparison with the configured areas; the other rules
// still apply.
DesignTableSet DesignTables::Load(dw::Content& content, const std::vector<int>& areaLevelCounts) {
  DesignTableSet set;
  ReadUpgrades(content, set.upgrades);
  ReadRecipes(content, set.recipes);
  ReadLevels(content, set.levels);
  CheckAcross(set, areaLevelCounts);
  return set;
}

// Returns a reference, not a copy. One into the holder refers to tables that a load for another
// root or ResetStatics replaces, so callers should ask again rather than keep it.
const DesignTableSet& DesignTables::Current() {
  static const DesignTableSet kCreationValues;
  auto& h = Holder();
  dw::Engine* engine = dw::Engine::CurrentOrNull();
  if (!engine) return kCreationValues;
  if (h.tables && h.root == engine->content().root()) {
    // Tables read before the save facade stood in the scenes meet its configuration later.
    if (!h.areasChecked && !h.refused) {
      // An empty result means the configuration is not available yet, so the question is asked
      // again on the next call.
      std::vector<int> counts = table_queries::ConfiguredAreaLevelCounts(true);
      if (!counts.empty()) {
        // Set before the check so that a mismatch is logged once and not on later calls. The
        // mismatch does not discard the tables: they stay in use and CurrentRefused keeps its
        // answer.
        h.areasChecked = true;
        try {
          CheckAreaCounts(*h.tables, counts);
        } catch (const std::exception& e) {
          dw::Log::Error(std::string("Design tables do not fit the configured areas: ") + e.what());
        }
      }
    }
    return *h.tables;
  }
  // A component that reads a table while the tables load sees the creation values.
  if (h.loading) return kCreationValues;
  h.loading = true;
  h.root = engine->content().root();
  h.refused = false;
  try {
    // The level counts are checked against the save facade's configuration
    // when it stands in the scenes already; the tables never create it.
    std::vector<int> counts = table_queries::ConfiguredAreaLevelCounts(true);
    // Without counts, Load had nothing to compare the areas with; leaving this false makes the
    // branch above catch up later.
    h.areasChecked = !counts.empty();
    h.tables = Load(engine->content(), counts);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Design tables refused: ") + e.what());
    // Storing a default set, together with the root recorded above, makes the next call return at
    // once instead of reading the files and logging the error again. A new root or ResetStatics
    // leads to another attempt.
    h.tables = DesignTableSet{};
    h.refused = true;
  }
  h.loading = false;
  return *h.tables;
}

// Reports the last load without starting one, so it is false before Current has run.
bool DesignTables::CurrentRefused() { return Holder().refused; }

// Discards tables, root and flags together, so the next call to Current with an engine present
// reads the content afresh. References obtained from the holder earlier must not be used
// afterwards.
void DesignTables::ResetStatics() { Holder() = CurrentHolder{}; }

namespace design_lookup {
// The key joins list name and index, so a repeated miss of entry 7 in one list is logged once,
// while entry 8 or another list gets its own warning. The size appears in the text but not in the
// key.
void ReportMissing(const std::string& list, int index, size_t size) {
  std::string text =
      list + " has no entry " + std::to_string(index) + " (it holds " + std::to_string(size) + ")";
  dw::Log::Once(dw::LogLevel::Warning, "design-table " + list + " #" + std::to_string(index), text);
}
}  // namespace design_lookup
