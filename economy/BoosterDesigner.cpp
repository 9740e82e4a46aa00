/*
 * Loads the table of booster packs, refuses it as a whole if any entry is wrong, and answers
 * lookups by pack id. Awake calls Load, which hands the file to Parse, and the checked list is
 * what getProduct searches. When loading fails the list stays empty and getProduct returns a
 * default record, so callers have to expect one. Titles come from the language texts, not from the
 * table.
 */
#include "economy/BoosterDesigner.hpp"

#include <set>

#include "core/StringConstant.hpp"
#include "engine/Content.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"

using dw::Json;

DISHWOLD_COMPONENT(BoosterDesigner);

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& message) {
  throw dw::ContentError(std::string(BoosterDesigner::kTable) + ": " + where + ": " + message);
}

// The value is held in 64 bits until the range is checked, so 3000000000 is refused rather than
// wrapped to some other int. Both ends are allowed: with a low of 1, both 1 and 100000 pass.
int Whole(const Json& row, const char* key, const std::string& where, int low) {
  auto it = row.find(key);
  if (it == row.end()) Fail(where + "." + key, "missing");
  if (!it->is_number_integer()) Fail(where + "." + key, "expected a whole number, found " + it->dump());
  const auto v = it->get<int64_t>();
  if (v < low || v > 100000) Fail(where + "." + key, std::to_string(v) + " is outside " + std::to_string(low) + " to 100000");
  return static_cast<int>(v);
}

}  // namespace

std::vector<BoosterProduct> BoosterDesigner::Load(dw::Content& content) { return Parse(*content.ReadJson(kTable)); }

// The range, duplicate and completeness checks together ensure that a returned list holds each
// pack from 0 to 8 once. The records keep the order of the file, which need not be the order of
// the ids.
std::vector<BoosterProduct> BoosterDesigner::Parse(const Json& top) {
  if (!top.is_object() || !top.contains("boosters") || !top["boosters"].is_array())
    Fail("(top)", "expected an object with the list boosters");
  static const std::set<std::string> known = {"purchaseID", "price", "giftValue", "multiplyer", "comment"};
  std::vector<BoosterProduct> list;
  std::set<int> ids;
  const Json& rows = top["boosters"];
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string where = "boosters[" + std::to_string(i) + "]";
    const Json& row = rows[i];
    if (!row.is_object()) Fail(where, "expected an object");
    for (auto it = row.begin(); it != row.end(); ++it)
      if (!known.count(it.key())) Fail(where + "." + it.key(), "unknown member");
    BoosterProduct p;
    const int id = Whole(row, "purchaseID", where, 0);
    if (id >= kPackCount) Fail(where + ".purchaseID", std::to_string(id) + " is outside 0 to 8");
    // insert reports false when the id is already in the set, so a second row for the same pack
    // stops the load.
    if (!ids.insert(id).second) Fail(where + ".purchaseID", std::to_string(id) + " is listed twice");
    p.purchaseID = static_cast<BOOSTER_PACK_ID>(id);
    p.price = Whole(row, "price", where, 0);
    p.giftValue = Whole(row, "giftValue", where, 0);
    // The lowest multiplier is 1, since 0 would make the contents of the pack nothing.
    p.multiplyer = Whole(row, "multiplyer", where, 1);
    list.push_back(p);
  }
  for (int i = 0; i < kPackCount; ++i)
    if (!ids.count(i)) Fail("boosters", "no pack " + std::to_string(i));
  return list;
}

// The old list is dropped first, so a missing or refused table leaves no packs instead of outdated
// ones.
void BoosterDesigner::Awake() {
  boosterProducts.clear();
  dw::Content& content = engine().content();
  if (!content.Exists(kTable)) {
    dw::Log::Warning(std::string("Booster packs not loaded: no ") + kTable);
    return;
  }
  try {
    boosterProducts = Load(content);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Booster packs not loaded: ") + e.what());
  }
}

// Searches by id because the list position carries no meaning. An unknown id gives a record with
// purchaseID NONE and price 0, so a price of 0 alone does not prove that the pack exists.
BoosterProduct BoosterDesigner::getProduct(int id) const {
  for (const BoosterProduct& p : boosterProducts)
    if (static_cast<int>(p.purchaseID) == id) return p;
  return BoosterProduct{};
}

std::string BoosterDesigner::getProductTittle(int PackId) {
  switch (static_cast<BOOSTER_PACK_ID>(PackId)) {
    case BOOSTER_PACK_ID::CUSTOMER: return StringConstant::Customer;
    case BOOSTER_PACK_ID::TIME: return StringConstant::Seconds;
    case BOOSTER_PACK_ID::SUPPLY: return StringConstant::Supply;
    case BOOSTER_PACK_ID::LOLLIPOP: return StringConstant::Lollipop;
    case BOOSTER_PACK_ID::INSTANT_COOK: return StringConstant::Instant_Cook;
    case BOOSTER_PACK_ID::NOBURN: return StringConstant::No_Burn;
    case BOOSTER_PACK_ID::EXTRA_TIP: return StringConstant::Tip;
    default: return "";
  }
}
