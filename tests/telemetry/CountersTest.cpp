/*
 * Drives the persistent play counters through simulated runs of the game. Launch() restarts the
 * process, writes the allowance texts and then enables the hub, which fills the static
 * AnalyticsData fields from PlayerPrefs. Stored preferences and the fake clock carry over a
 * restart while the statics are loaded again, so each test changes one of these, launches once
 * more and compares fields with stored texts. The order matters: whatever a run is meant to load
 * must be in PlayerPrefs before the hub is placed.
 */
#include <gmock/gmock.h>

#include "AnalyticsFixture.hpp"

namespace telemetrytest {
namespace {

using dw::PlayerPrefs;
constexpr int64_t kHour = 3600 * 1000;

class CountersTest : public AnalyticsFixture {
 protected:
  // A new process: the hub's enabling loads the counters.
  void Launch() {
    // The restart comes first so that no static left by the previous run can pass for a loaded
    // value.
    Restart();
    // The rewarded-video allowance of the country, spent down to 0.
    PlayerPrefs::SetString("CountryWiseRewardedVideoCount", "4");
    // Every launch writes 0 again, so a 4 read afterwards can come only from a restore made during
    // that same launch.
    PlayerPrefs::SetString("CurrentRewardedVideoCount", "0");
    PlaceHub();
  }
  // Also takes negative values, which set the clock back.
  void Later(int64_t ms) { clock().Advance(ms); }
};

TEST_F(CountersTest, DaysAre24HourPeriodsFromTheFirstStartAndANewDayRestoresTheAllowances) {
  Launch();
  EXPECT_EQ(AnalyticsData::PhysicalDay, 1);
  EXPECT_EQ(PlayerPrefs::GetString("Day"), "1");
  EXPECT_EQ(VexelConstant::CurrentRewardedVideoCount, 0) << "nothing restored on the first start";
  const std::string first = PlayerPrefs::GetString("physicalDayInMill");

  // The hours add up from step to step: 23, 25 and 26 hours after the first start. At 25 hours one
  // whole day has passed, so the day is 1 + 1 = 2.
  struct Step {
    int64_t hoursLater;
    int day;
    int allowance;
  } steps[] = {
      {23, 1, 0},  // the same day
      {2, 2, 4},   // 25 hours after the first start
      {1, 2, 0},   // the same day again: nothing restored twice
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.hoursLater);
    Later(s.hoursLater * kHour);
    Launch();
    EXPECT_EQ(AnalyticsData::PhysicalDay, s.day);
    EXPECT_EQ(VexelConstant::CurrentRewardedVideoCount, s.allowance);
    EXPECT_EQ(PlayerPrefs::GetString("physicalDayInMill"), first) << "the first start is kept";
  }
}

// The day is 1 plus the whole 24-hour periods since the first start. For -12 hours the division
// gives 0 and day 1; for -36 hours it gives -1 and day 0. Rounding down instead would give days 0
// and -1.
TEST_F(CountersTest, AClockEarlierThanTheFirstStartCountsWholeDaysTowardZero) {
  struct Case {
    int64_t hoursEarlier;
    int day;
  } cases[] = {{12, 1}, {36, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hoursEarlier);
    Restart();
    // Without the wipe the second case would measure from the first case's stored start.
    PlayerPrefs::DeleteAll();
    Launch();
    Later(-c.hoursEarlier * kHour);
    Launch();
    EXPECT_EQ(AnalyticsData::PhysicalDay, c.day);
    // Undoes the shift, so both cases begin at the same clock time.
    Later(c.hoursEarlier * kHour);
  }
}

TEST_F(CountersTest, SpecialEventsAreForInstallationsFirstLaunchedWithTheFlag) {
  Launch();
  EXPECT_TRUE(AnalyticsData::LogSpecialEvent);
  EXPECT_EQ(PlayerPrefs::GetString("LogSpecialEvent"), "True");
  // The launch event was sent; later runs keep the stored choice.
  PlayerPrefs::SetString("GameLaunched", "True");
  Launch();
  EXPECT_TRUE(AnalyticsData::GameLaunched);
  EXPECT_TRUE(AnalyticsData::LogSpecialEvent);

  // An installation launched before the flag existed never sends them.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetString("GameLaunched", "True");
  // GameLaunched is stored but LogSpecialEvent is not, and that pair marks the older installation.
  // On the very first launch both were absent, which gave True.
  Launch();
  EXPECT_FALSE(AnalyticsData::LogSpecialEvent);
  EXPECT_EQ(PlayerPrefs::GetString("LogSpecialEvent"), "False");
}

TEST_F(CountersTest, CountersSurviveARestartAndOldIntegersAndBadTextsAreHandled) {
  Launch();
  // A 5-dollar gem pack, then a 2-dollar coin pack, as the pack grant records them.
  AnalyticsData::GemsDolarValue = 5;
  // The total and the per-kind sum are raised by the caller before the save: 5 for gems, then 2
  // for coins, hence the stored total of "7".
  AnalyticsData::GemsTotalPurchases += 5;
  AnalyticsData::TotalPurchases += 5;
  AnalyticsData::SaveGemPurchaces();
  AnalyticsData::CoinsDolarValue = 2;
  AnalyticsData::CoinsTotalPurchases += 2;
  AnalyticsData::TotalPurchases += 2;
  AnalyticsData::SaveCoinPurchaces();
  AnalyticsData::lastAreaIndex = 2;
  AnalyticsData::lastLevelIndex = 7;
  AnalyticsData::lastSubLevelIndex = 3;
  AnalyticsData::SaveAreaLevel();
  AnalyticsData::IncrementLooseCount();
  AnalyticsData::IncrementLooseCount();
  AnalyticsData::StartedLocation(3);
  AnalyticsData::StartedLocation(12);  // no such area: ignored
  EXPECT_EQ(PlayerPrefs::GetString("TotalPurchases"), "7");

  Launch();
  EXPECT_EQ(AnalyticsData::GemsTotalPurchases, 5);
  EXPECT_EQ(AnalyticsData::CoinsTotalPurchases, 2);
  EXPECT_EQ(AnalyticsData::TotalPurchases, 7);
  EXPECT_EQ(AnalyticsData::GemsDolarValue, 0) << "the last packs' values are not stored";
  EXPECT_EQ(AnalyticsData::lastAreaIndex, 2);
  EXPECT_EQ(AnalyticsData::lastLevelIndex, 7);
  EXPECT_EQ(AnalyticsData::lastSubLevelIndex, 3);
  EXPECT_EQ(AnalyticsData::lastLevelLooseCount, 2);
  EXPECT_TRUE(AnalyticsData::LocationStarted[3]);
  // The neighbour stays false, which shows that the argument 3 is used directly as the array
  // index, without a shift by one.
  EXPECT_FALSE(AnalyticsData::LocationStarted[2]);

  // An earlier build stored some as integers; a damaged text counts as absent.
  PlayerPrefs::SetInt("WonMatchCount", 4);
  PlayerPrefs::SetString("lastLevelIndex", "seven");
  Launch();
  EXPECT_EQ(AnalyticsData::WonMatchCount, 4);
  // The damaged text falls back to the starting position 1, not to 0 and not to the 7 saved
  // earlier.
  EXPECT_EQ(AnalyticsData::lastLevelIndex, 1);
  AnalyticsData::IncrementWonMatchCount();
  // The increment writes text, so the old integer entry 4 becomes the string "5".
  EXPECT_EQ(PlayerPrefs::GetString("WonMatchCount"), "5");
}

TEST_F(CountersTest, ANewInstallationStartsAtTheFirstPosition) {
  Launch();
  EXPECT_EQ(AnalyticsData::lastAreaIndex, 1);
  EXPECT_EQ(AnalyticsData::lastLevelIndex, 1);
  EXPECT_EQ(AnalyticsData::lastSubLevelIndex, 1);
}

TEST_F(CountersTest, SetDefaultAfterTheWipeGivesAFreshInstallationAtOnce) {
  Launch();
  PlayerPrefs::SetString("GameLaunched", "True");
  AnalyticsData::GameLaunched = true;
  AnalyticsData::IncrementWonMatchCount();
  AnalyticsData::lastAreaIndex = 3;
  AnalyticsData::SaveAreaLevel();
  Later(50 * kHour);
  // Recomputes the day within the same run, without a launch: 50 hours hold two whole days, so the
  // day becomes 3.
  AnalyticsData::getInstance()->CheckPhysicalDay();
  EXPECT_EQ(AnalyticsData::PhysicalDay, 3);

  PlayerPrefs::DeleteAll();
  // Called after the wipe, with no restart between them, so the statics still hold the old run's
  // values until this call replaces them.
  AnalyticsData::setDefault();
  EXPECT_EQ(AnalyticsData::WonMatchCount, 0);
  EXPECT_EQ(AnalyticsData::lastAreaIndex, 1);
  EXPECT_FALSE(AnalyticsData::GameLaunched);
  EXPECT_TRUE(AnalyticsData::LogSpecialEvent);
  EXPECT_EQ(AnalyticsData::PhysicalDay, 1);
}

}  // namespace
}  // namespace telemetrytest
