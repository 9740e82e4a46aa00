/*
 * Turns the JSON content table into a checked GameDataConfig, whose start record holds the values
 * of a new game. Load fetches the table and FromJson walks it with nested Reader objects: one for
 * the top level, one for gameData, one for avatardata and one per outfit item. The area lists are
 * read and checked first, because the unlock limits of the outfit items depend on them. An absent
 * optional scalar keeps the value its target already has. The first fault throws dw::ContentError,
 * so a caller receives either a complete configuration or none.
 */
#include "data/GameDataConfig.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "data/AREA_LEVEL_DATA.hpp"
#include "engine/Registry.hpp"

namespace {

// Walks one object of the table; every member must be known, and every fault
// names the file and the member's path.
class Reader {
 public:
  // Keeps a reference to the node, so the JSON document must outlive the reader.
  Reader(const dw::Json& node, std::string file, std::string path)
      : node_(node), file_(std::move(file)), path_(std::move(path)) {
    if (!node_.is_object()) Fail("must be an object");
  }

  // Joins file, path and member into one location. A duplicate id in the third dress, for example,
  // is reported at gameData.avatardata.DressList[2].id; a fault of the top-level object itself is
  // shown as (top). It always throws, so code after a failed check may rely on the check having
  // passed.
  [[noreturn]] void Fail(const std::string& message, const std::string& member = {}) const {
    std::string where = path_;
    if (!member.empty()) where += (where.empty() ? "" : ".") + member;
    throw dw::ContentError(file_ + ": " + (where.empty() ? std::string("(top)") : where) + ": " + message);
  }

  // Notes the key as known even when it is absent, which is what Finish compares against. A null
  // result is possible only for an optional key, since a missing required one throws. The pointer
  // refers into the document and is not owned by the caller.
  const dw::Json* Find(const char* key, bool required) {
    seen_.insert(key);
    auto it = node_.find(key);
    if (it == node_.end()) {
      if (required) Fail("is missing", key);
      return nullptr;
    }
    return &*it;
  }

  void Bool(const char* key, bool& out) {
    if (const dw::Json* v = Find(key, false)) {
      if (!v->is_boolean()) Fail("must be true or false", key);
      out = v->get<bool>();
    }
  }
  void Text(const char* key, std::string& out) {
    if (const dw::Json* v = Find(key, false)) {
      if (!v->is_string()) Fail("must be a text", key);
      out = v->get<std::string>();
    }
  }
  // The limits are inclusive and are checked before the cast, so they must fit the type of out.
  template <class Int>
  void Whole(const char* key, Int& out, long long lo, long long hi) {
    if (const dw::Json* v = Find(key, false)) out = static_cast<Int>(WholeValue(*v, key, lo, hi));
  }
  void Number(const char* key, double& out, double lo, double hi) {
    if (const dw::Json* v = Find(key, false)) out = NumberValue(*v, key, lo, hi);
  }
  void Number(const char* key, float& out, double lo, double hi) {
    if (const dw::Json* v = Find(key, false)) out = static_cast<float>(NumberValue(*v, key, lo, hi));
  }
  // An absent optional list and an empty one both give an empty result. Faults name the entry,
  // such as maxLevels[2].
  std::vector<int> WholeList(const char* key, bool required, long long lo, long long hi) {
    std::vector<int> out;
    const dw::Json* v = Find(key, required);
    if (!v) return out;
    if (!v->is_array()) Fail("must be a list", key);
    for (size_t i = 0; i < v->size(); ++i)
      out.push_back(static_cast<int>(WholeValue((*v)[i], key + ("[" + std::to_string(i) + "]"), lo, hi)));
    return out;
  }

  // Members the reader never asked for are typing mistakes in the table.
  void Finish() const {
    // Must run after all reads of this object: a member not yet asked for would be rejected as
    // unknown.
    for (auto it = node_.begin(); it != node_.end(); ++it)
      if (!seen_.count(it.key())) Fail("is not a known member", it.key());
  }

  const std::string& file() const { return file_; }
  std::string Path(const std::string& member) const { return path_.empty() ? member : path_ + "." + member; }

 private:
  long long WholeValue(const dw::Json& v, const std::string& key, long long lo, long long hi) const {
    if (!v.is_number_integer()) Fail("must be a whole number", key);
    // An unsigned value above INT64_MAX is capped before the conversion. Otherwise
    // 18446744073709551615 would turn into -1 and pass where the lower limit is -1; capped, it
    // fails the upper limit.
    long long n = v.is_number_unsigned() ? static_cast<long long>(std::min<uint64_t>(v.get<uint64_t>(), INT64_MAX))
                                         : v.get<long long>();
    if (n < lo || n > hi) Fail("must be from " + std::to_string(lo) + " to " + std::to_string(hi), key);
    return n;
  }
  double NumberValue(const dw::Json& v, const std::string& key, double lo, double hi) const {
    if (!v.is_number()) Fail("must be a number", key);
    double d = v.get<double>();
    // NaN needs the finite test, because both comparisons are false for it.
    if (!std::isfinite(d) || d < lo || d > hi) Fail("must be from " + Show(lo) + " to " + Show(hi), key);
    return d;
  }
  static std::string Show(double d) {
    // The threshold keeps the cast below within the range of long long; smaller limits are shown
    // without their fraction.
    if (d >= 1e15) return "a very large number";
    return std::to_string(static_cast<long long>(d));
  }

  const dw::Json& node_;
  std::string file_;
  std::string path_;
  std::set<std::string, std::less<>> seen_;
};

// Balances and prices stay far below the range a double holds exactly.
constexpr double kMaxAmount = 1e12;
// Still fits a 32-bit int, the type WholeList stores.
constexpr long long kMaxCount = 1000000000;

// Reads one outfit list. An absent key leaves items as they were, while a present list, even an
// empty one, replaces them whole.
template <class Item, class Id>
void ReadItems(Reader& avatar, const char* key, std::vector<Item>& items, int lowestId, int highestId,
               const std::vector<int>& maxLevels) {
  const dw::Json* list = avatar.Find(key, false);
  if (!list) return;
  const std::string listPath = avatar.Path(key);
  if (!list->is_array()) avatar.Fail("must be a list", key);
  items.clear();
  std::set<int> ids;
  for (size_t i = 0; i < list->size(); ++i) {
    Reader r((*list)[i], avatar.file(), listPath + "[" + std::to_string(i) + "]");
    Item item;
    // An item without an id takes lowestId, so a second such item in the same list fails as a
    // duplicate.
    int id = lowestId;
    r.Whole("id", id, lowestId, highestId);
    if (!ids.insert(id).second) r.Fail("is used by an earlier item", "id");
    item.id = static_cast<Id>(id);
    const int areas = static_cast<int>(maxLevels.size());
    r.Whole("UnLockAtArea", item.UnLockAtArea, 1, std::max(1, areas));
    // UnLockAtArea counts from 1, the vector from 0. With maxLevels {40, 30}, an item of area 2
    // reads entry 1 and may unlock at levels 1 to 30. The area therefore has to be read before the
    // level.
    const int levels = areas > 0 ? maxLevels[static_cast<size_t>(item.UnLockAtArea - 1)] : 1;
    r.Whole("UnLockAtLevel", item.UnLockAtLevel, 1, std::max(1, levels));
    r.Whole("UnLockAtSubLevel", item.UnLockAtSubLevel, 1, LEVEL_INFO::kSubLevels);
    r.Whole("PurchasePrice", item.PurchasePrice, 0, kMaxCount);
    r.Whole("FirstTimeMaxUsageCount", item.FirstTimeMaxUsageCount, 0, kMaxCount);
    r.Whole("FirstpurchaseType", item.FirstpurchaseType, -1, 4);
    r.Whole("purchaseType", item.purchaseType, -1, 4);
    r.Whole("usageType", item.usageType, -1, 1);
    r.Finish();
    items.push_back(item);
  }
}

// The two caps are read before the starting tickets and energy, which they limit.
void ReadStartRecord(Reader& r, GAME_DATA& g, const std::vector<int>& maxLevels) {
  r.Whole("MAX_ROOM_COUNT", g.MAX_ROOM_COUNT, 0, 16);
  r.Number("GAME_TICKET_MAX_VALUE", g.GAME_TICKET_MAX_VALUE, 1, kMaxAmount);
  r.Number("GAME_ENERGY_MAX_VALUE", g.GAME_ENERGY_MAX_VALUE, 1, kMaxAmount);
  r.Number("D_GAME_COINS", g.D_GAME_COINS, 0, kMaxAmount);
  r.Number("D_GAME_GEMS", g.D_GAME_GEMS, 0, kMaxAmount);
  r.Number("D_GAME_TICKETS", g.D_GAME_TICKETS, 0, g.GAME_TICKET_MAX_VALUE);
  // A fractional cap is cut to its whole part here: with 30.5 the starting energy may be at most
  // 30.
  r.Whole("D_GAME_ENERGY", g.D_GAME_ENERGY, 0, static_cast<long long>(g.GAME_ENERGY_MAX_VALUE));
  r.Number("D_PowerDontBurnCount", g.D_PowerDontBurnCount, 0, kMaxAmount);
  r.Number("D_PowerDoubleMoneyCount", g.D_PowerDoubleMoneyCount, 0, kMaxAmount);
  r.Number("D_PowerInstantCookCount", g.D_PowerInstantCookCount, 0, kMaxAmount);
  r.Whole("GAME_ENERGY_REFILL_GEMS_VALUE", g.GAME_ENERGY_REFILL_GEMS_VALUE, 0, kMaxCount);
  r.Whole("GAME_ENERGY_TO_PLAY", g.GAME_ENERGY_TO_PLAY, 0, kMaxCount);
  r.Whole("GAME_EXTRA_CUSTOMERS", g.GAME_EXTRA_CUSTOMERS, 0, kMaxCount);
  r.Whole("GAME_MAX_EXTRA_CUSTOMERS", g.GAME_MAX_EXTRA_CUSTOMERS, 0, kMaxCount);
  r.Whole("GAME_CUSTOMER_PURCHASE_GEMS_VALUE", g.GAME_CUSTOMER_PURCHASE_GEMS_VALUE, 0, kMaxCount);
  r.Number("GAME_EXTRA_TIME", g.GAME_EXTRA_TIME, 0, 1e6);
  r.Number("GAME_MAX_EXTRA_TIME", g.GAME_MAX_EXTRA_TIME, 0, 1e6);
  r.Whole("GAME_TIME_PURCHASE_GEMS_VALUE", g.GAME_TIME_PURCHASE_GEMS_VALUE, 0, kMaxCount);
  // Unlike the scalars around it, this is assigned even when the key is absent, which leaves the
  // list empty.
  g.WATCH_VIDEO_GEM_VALUE = r.WholeList("WATCH_VIDEO_GEM_VALUE", false, 0, kMaxCount);
  r.Whole("SINGLE_ENERGY_GEMS_VALUE", g.SINGLE_ENERGY_GEMS_VALUE, 0, kMaxCount);
  r.Whole("GAME_LOLLIPOP_COUNT", g.GAME_LOLLIPOP_COUNT, 0, kMaxCount);
  r.Whole("WATCH_VIDEO_COIN_VALUE", g.WATCH_VIDEO_COIN_VALUE, 0, kMaxCount);
  if (const dw::Json* avatar = r.Find("avatardata", false)) {
    Reader a(*avatar, r.file(), r.Path("avatardata"));
    using G = GAME_DATA;
    ReadItems<G::DressData, DressIdType>(a, "DressList", g.avatardata.DressList, 0, 8, maxLevels);
    ReadItems<G::HairData, HairIdType>(a, "HairList", g.avatardata.HairList, 0, 14, maxLevels);
    ReadItems<G::GoggleData, GoggleIdType>(a, "GoggleList", g.avatardata.GoggleList, 0, 6, maxLevels);
    ReadItems<G::HatData, HatIdType>(a, "HatList", g.avatardata.HatList, 0, 18, maxLevels);
    a.Finish();
  }
  r.Finish();
}

}  // namespace

GameDataConfig GameDataConfig::FromJson(const dw::Json& node, const std::string& file) {
  GameDataConfig config;
  Reader r(node, file, "");
  config.maxLevels = r.WholeList("maxLevels", true, 1, kMaxCount);
  config.maxUnlockedLevels = r.WholeList("maxUnlockedLevels", true, 0, kMaxCount);
  config.maxUnlockedSubLevels = r.WholeList("maxUnlockedSubLevels", true, 0, LEVEL_INFO::kSubLevels);
  // The three lists run in parallel, one entry per area. Their sizes are compared before the loop
  // below indexes two of them with the same i.
  const size_t areas = config.maxLevels.size();
  if (areas == 0 || areas > static_cast<size_t>(AREA_LEVEL_DATA::kAreaCount))
    r.Fail("must hold one entry per area, 1 to " + std::to_string(AREA_LEVEL_DATA::kAreaCount), "maxLevels");
  if (config.maxUnlockedLevels.size() != areas)
    r.Fail("must hold as many entries as maxLevels", "maxUnlockedLevels");
  if (config.maxUnlockedSubLevels.size() != areas)
    r.Fail("must hold as many entries as maxLevels", "maxUnlockedSubLevels");
  for (size_t i = 0; i < areas; ++i)
    if (config.maxUnlockedLevels[i] > config.maxLevels[i])
      r.Fail("must not be above maxLevels[" + std::to_string(i) + "]",
             "maxUnlockedLevels[" + std::to_string(i) + "]");
  r.Bool("AllAreaUnlock", config.AllAreaUnlock);
  r.Bool("FTUE", config.FTUE);
  r.Text("DefaultProfileImage", config.DefaultProfileImage);
  r.Text("LadlecovePackage", config.LadlecovePackage);
  r.Text("TillbrookPackage", config.TillbrookPackage);
  // The dereference is sound because a missing required member throws instead of returning null.
  Reader g(*r.Find("gameData", true), file, "gameData");
  ReadStartRecord(g, config.start, config.maxLevels);
  r.Finish();
  return config;
}

GameDataConfig GameDataConfig::Load(dw::Content& content) {
  // The shared pointer keeps the document alive while the readers hold references into it.
  std::shared_ptr<const dw::Json> node = content.ReadJson(kTable);
  return FromJson(*node, kTable);
}
