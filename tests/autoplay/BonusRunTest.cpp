#include <gtest/gtest.h>

#include <sstream>

#include "support/LevelRun.hpp"

namespace {

std::string Describe(const autoplay::BonusRunResult& r) {
  std::ostringstream what;
  what << r.outcome << ": earned " << r.earned << " (third gem at " << r.gem3Target << "), " << r.gems
       << " gems, after " << r.seconds << " s, " << r.stats.taps << " taps, " << r.stats.thrown << " trashed";
  return what.str();
}

// A free run on a fresh save, as the bonus flag opens it, played by the bonus
// player in a fresh process for a few seeds: the third gem every time, the
// payout in the wallet, back on the map, nothing logged as an error.
TEST(BonusRun, TheGoodPlayerEarnsTheThirdGemAndCollectsItOnEverySeed) {
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    autoplay::RunOptions options;
    options.seed = seed;
    options.maxSeconds = 400;
    const autoplay::BonusRunResult r = autoplay::PlayBonusRunIsolated(false, options);
    const std::string what = "seed " + std::to_string(seed) + ": " + Describe(r);
    ASSERT_TRUE(r.started) << what;
    ASSERT_TRUE(r.ended) << what << "\n" << r.trace;
    EXPECT_GT(r.gem3Target, 0) << what;
    EXPECT_GE(r.earned, r.gem3Target) << what << "\n" << r.trace;
    EXPECT_EQ(r.gems, 3) << what;
    EXPECT_EQ(r.coinsGained, r.earned) << what;
    EXPECT_EQ(r.gemsGained, r.gems) << what;
    EXPECT_TRUE(r.backOnMap) << what << "\n" << r.trace;
    EXPECT_TRUE(r.errors.empty()) << what << ": " << (r.errors.empty() ? "" : r.errors.front());
  }
}

}  // namespace
