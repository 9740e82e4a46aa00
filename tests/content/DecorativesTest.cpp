/*
 * Checks the shipped decoratives against the lists that the customer code uses for patience and
 * tips. Both tests load the data afresh through one helper, which passes the level count of each
 * area along with the content. The first test compares membership, caps and the overall count; the
 * second looks at the order of unlock levels.
 */
#include <gtest/gtest.h>

#include <set>

#include "ShippedContent.hpp"
#include "engine/BuildPaths.hpp"
#include "level/Customer.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"

namespace content_test {
namespace {

// Builds one level count per area, in area order, because Load takes those counts beside the
// content.
std::vector<AREA_DECORATIVE_DATA> Decoratives() {
  dw::Content shipped(dw::BuiltContentDir());
  std::vector<size_t> levels;
  for (const AREA_DATA& area : Content().tables.levels.areaData) levels.push_back(area.levelData.size());
  return DecorativeAndPowerUpManager::Load(shipped, levels);
}

TEST(ShippedDecoratives, EveryDecorativeIsListedOnceUnderTheAreaWhoseCustomersCountIt) {
  const std::vector<AREA_DECORATIVE_DATA> areas = Decoratives();
  ASSERT_EQ(areas.size(), 8u);
  std::set<DecorativeId> seen;
  for (size_t a = 0; a < areas.size(); ++a) {
    const int area = static_cast<int>(a);
    // Two sets per area, one for each kind of bar, so the comparison with Customer's lists ignores
    // order.
    std::set<DecorativeId> patience, tips;
    for (const DECORATIVE_DATA& d : areas[a].decoratives) {
      seen.insert(d.decorativeId);
      // Must stop the test here: the choice below puts everything that is not CustomerPatience
      // into tips, so a None would be counted as a tip decorative.
      ASSERT_NE(d.barType, DecorativeBarType::None) << DecorativeAndPowerUpManager::DecorativeName(d.decorativeId);
      (d.barType == DecorativeBarType::CustomerPatience ? patience : tips).insert(d.decorativeId);
      EXPECT_GT(d.CoinValue, 0);
    }
    const auto& p = Customer::PatienceDecoratives(area);
    const auto& t = Customer::TipDecoratives(area);
    // Set equality works both ways: an id missing from either the table or the customer list
    // fails.
    EXPECT_EQ(patience, std::set<DecorativeId>(p.begin(), p.end())) << "area " << a;
    EXPECT_EQ(tips, std::set<DecorativeId>(t.begin(), t.end())) << "area " << a;
    // The caps are reached with the last decorative of each kind.
    EXPECT_EQ(areas[a].MaxCustomerPatienceLevel, static_cast<int>(patience.size())) << "area " << a;
    EXPECT_EQ(areas[a].MaxExtraTipLevel, static_cast<int>(tips.size())) << "area " << a;
    // The cap value spread over its levels must stay positive, for example 20 over 4 levels gives
    // 5. The max with 1 avoids dividing by zero where an area has no decorative of that kind.
    EXPECT_GT(areas[a].MaxCustomerPatienceValue / std::max(1, areas[a].MaxCustomerPatienceLevel), 0);
    EXPECT_GT(areas[a].MaxExtraTipValue / std::max(1, areas[a].MaxExtraTipLevel), 0);
  }
  // Counts distinct ids over all areas, so adding or removing a decorative means changing this
  // number.
  EXPECT_EQ(seen.size(), 63u);
}

TEST(ShippedDecoratives, EachAreaOffersItsFirstDecorativeEarlyAndTheRestInOrderOfLevels) {
  for (const AREA_DECORATIVE_DATA& area : Decoratives()) {
    // front() below is undefined on an empty list, hence the assertion.
    ASSERT_FALSE(area.decoratives.empty());
    EXPECT_LE(area.decoratives.front().UnlockLevel, 2);
    // Starts at 1 to compare each entry with its predecessor; equal unlock levels are allowed.
    for (size_t i = 1; i < area.decoratives.size(); ++i)
      EXPECT_LE(area.decoratives[i - 1].UnlockLevel, area.decoratives[i].UnlockLevel);
  }
}

}  // namespace
}  // namespace content_test
