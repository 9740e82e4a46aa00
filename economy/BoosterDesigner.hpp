#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "economy/BoosterProduct.hpp"
#include "engine/Json.hpp"

namespace dw {
class Content;
}

// The table of the nine booster packs (read from tables/boosters.json).
class BoosterDesigner : public Singleton<BoosterDesigner> {
 public:
  static constexpr const char* kTable = "tables/boosters.json";
  static constexpr int kPackCount = 9;

  std::vector<BoosterProduct> boosterProducts;

  void Awake() override;

  // The first record of the pack; a record of zeros when the table has none.
  BoosterProduct getProduct(int id) const;
  BoosterProduct getProduct(BOOSTER_PACK_ID id) const { return getProduct(static_cast<int>(id)); }
  // The pack's title in the current language; empty for the combo packs.
  static std::string getProductTittle(int PackId);

  // Reads and checks the table: every pack 0 to 8 once.
  static std::vector<BoosterProduct> Load(dw::Content& content);
  static std::vector<BoosterProduct> Parse(const dw::Json& table);
};
