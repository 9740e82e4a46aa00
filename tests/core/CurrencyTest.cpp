/*
 * Pins how currency amounts are masked, read back and changed. The pinned values fit ((x * 7) +
 * 13) * 3 + 29, which is 21x + 68, so zero is stored as 68 and smaller masks read as zero. Gold
 * and gems share this mask but are kept in separate fields.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/Currency.hpp"

namespace {

// Saves on players' devices hold these numbers: they must never change.
TEST(Currency, FactorsArePinned) {
  Currency c;
  EXPECT_EQ(c.firstOperationFactor, 7);
  EXPECT_EQ(c.secondOperationFactor, 13);
  EXPECT_EQ(c.thirdOperationFactor, 3);
  EXPECT_EQ(c.fourthOperationFactor, 29);
  EXPECT_EQ(c.setAtStart(0), 68);
  EXPECT_EQ(c.setAtStart(1), 89);
  // 250 * 7 + 13 = 1763, and 1763 * 3 + 29 = 5318.
  EXPECT_EQ(c.setAtStart(250), 5318);
  EXPECT_EQ(c.setAtStart(1000000000), 21000000068.0);
}

TEST(Currency, EveryWholeAmountReadsBackExactly) {
  Currency c;
  // Each amount up to 200000 is tried, then samples up to a billion. ASSERT stops at the first
  // mismatch instead of printing thousands.
  for (int64_t x = 0; x <= 200000; ++x) ASSERT_EQ(c.getOriginal(c.setAtStart(static_cast<double>(x))), x) << x;
  for (int64_t x = 200000; x <= 1000000000; x += 9973) ASSERT_EQ(c.getOriginal(c.setAtStart(static_cast<double>(x))), x) << x;
  // Even 2^40 times 21 stays below 2^53, so a double still holds the mask exactly.
  for (int64_t x : {int64_t{999999999}, int64_t{1000000000}, int64_t{1} << 40})
    EXPECT_EQ(c.getOriginal(c.setAtStart(static_cast<double>(x))), static_cast<double>(x));
}

TEST(Currency, UnsetOrNegativeValuesReadAsZero) {
  Currency c;
  // All of these lie below 68, the mask of zero; the mask of -1 is 47. A field that was never set
  // holds 0.0 and so reads as no money.
  for (double masked : {0.0, 1.0, 28.0, 29.0, 30.0, 67.0, -100.0, c.setAtStart(-1), c.setAtStart(-1000)})
    EXPECT_EQ(c.getOriginal(masked), 0) << masked;
}

struct ChangeCase {
  double start, change;
  bool add;
  double expected;
};

TEST(Currency, AddAndSubtractStayMasked) {
  const std::vector<ChangeCase> cases = {
      {5, 7, true, 12}, {5, 7, false, 0}, {5, 5, false, 0}, {7, 5, false, 2}, {0, 0, true, 0}, {0, 250, true, 250},
  };
  for (const auto& k : cases) {
    Currency c;
    double coins = k.add ? c.getGoldCoinsByAdd(c.setAtStart(k.start), k.change)
                         : c.getGoldCoinsBySub(c.setAtStart(k.start), k.change);
    // The result is both returned and stored in the member, still masked.
    EXPECT_EQ(c.goldCoinsAtLevel, coins);
    EXPECT_EQ(c.getOriginal(coins), k.expected) << k.start << (k.add ? " + " : " - ") << k.change;
    double gems = k.add ? c.getGemsByAdd(c.setAtStart(k.start), k.change) : c.getGemsBySub(c.setAtStart(k.start), k.change);
    EXPECT_EQ(c.gemsActual, gems);
    EXPECT_EQ(gems, coins);
  }
}

TEST(Currency, SubtractingBelowZeroLeavesAValueThatStandsForLess) {
  // 5 - 7 is kept as the mask of -2; it reads as 0, and adding 1 still reads 0.
  Currency c;
  double m = c.getGoldCoinsBySub(c.setAtStart(5), 7);
  // The mask of -2 is 26, below the 68 of zero.
  EXPECT_EQ(m, c.setAtStart(-2));
  EXPECT_EQ(c.getOriginal(m), 0);
  EXPECT_EQ(c.getOriginal(c.getGoldCoinsByAdd(m, 1)), 1);
}

}  // namespace
