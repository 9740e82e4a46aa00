#include <gtest/gtest.h>

#include <ostream>

#include "core/CoreDoubles.hpp"
#include "data/GameData.hpp"
#include "timers/TimersFixture.hpp"

namespace {

class EnergyTest : public TimersFixture {
 protected:
  // The save facade with this much energy and this cap (not started: no save file involved).
  GameData* Wallet(double energy, double cap) {
    GameData* g = Singleton<GameData>::Instance();
    g->setEnergyMaxVAlue(cap);
    g->SubEnergy(g->ENERGY());
    g->AddEnergy(energy);
    return g;
  }
  RecordingNotifications* Notifications() {
    auto* n = Place<RecordingNotifications>("LocalNotificationManager");
    n->journal = &journal;
    return n;
  }
  Journal journal;
};

// A new install starts full; the player spends all but 2, the game is
// closed, and it is opened again 3.5 periods later.
class EnergyRestartTest : public EnergyTest, public ::testing::WithParamInterface<int> {};

TEST_P(EnergyRestartTest, ThreeRewardsAfterThreeAndAHalfPeriodsAndAFreshPeriod) {
  const int reward = GetParam();
  VexelConstant::SUPPLIES_REWARD = reward;
  GameData* g = Place<GameData>("GameData");
  Step();  // the facade's start-up loads the countdowns
  ASSERT_TRUE(GameData::loadedGameData);
  // The start and cap come with the content: a new install starts full.
  const int cap = static_cast<int>(g->EnergyMaxValue());
  ASSERT_EQ(g->ENERGY(), cap);
  ASSERT_GT(cap, 2 + 3 * reward);
  EXPECT_EQ(Status(T::ENERGY), T::STATUS_PROGRESS);
  g->SubEnergy(cap - 2);
  Timers()->rewardClaimed(T::ENERGY);  // as a level start does when the energy was full
  g->saveData();

  Advance(3 * kMinute + 30 * kSecond);
  Restart();
  VexelConstant::SUPPLIES_REWARD = reward;  // the stored setting, read again by the new process
  Notifications();
  g = Place<GameData>("GameData");
  Step();
  EXPECT_EQ(g->ENERGY(), 2 + 3 * reward);
  EXPECT_TRUE(log().Contains("Time Difference: 3")) << log().Dump();
  // The half period is dropped: a whole new one runs from the restart.
  EXPECT_EQ(Status(T::ENERGY), T::STATUS_PROGRESS);
  EXPECT_EQ(Stored(T::ENERGY), std::to_string(Global()));
  EXPECT_EQ(T::getRemainingTime(T::ENERGY), kMinute);
  EXPECT_EQ(dw::PlayerPrefs::GetString("isFirstTimeClaimed"), "True");

  // The supplies-full notice is set for the time the rest of the energy needs.
  const int missing = cap - (2 + 3 * reward);
  const int periods = (missing + reward - 1) / reward;
  EXPECT_EQ(journal, (Journal{"Cancel 1", "Register " + std::to_string(60 * periods) +
                                              " Come back! Your supplies are full | Dishwold | 1"}));
}

INSTANTIATE_TEST_SUITE_P(Rewards, EnergyRestartTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Reward" + std::to_string(info.param);
                         });

TEST_F(EnergyTest, AtFullEnergyTheTextIsFullAndNoPeriodRuns) {
  GameData* g = Wallet(20, 20);
  Notifications();
  LocalizationManager::Language("Hindi");
  Timers()->LoadTimerRewardEngine();
  EXPECT_TRUE(journal.empty());  // nothing to announce
  EXPECT_EQ(Timers()->getCurrentTimeText(T::ENERGY), StringConstant::Full);
  EXPECT_EQ(Timers()->getCurrentTimeFont(T::ENERGY), Localise::getFont());

  Advance(10 * kMinute);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::ENERGY), StringConstant::Full);
  EXPECT_EQ(Status(T::ENERGY), T::STATUS_AVAIABLE_TO_CLAIM);
  Advance(10 * kMinute);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::ENERGY), StringConstant::Full);
  EXPECT_EQ(Status(T::ENERGY), T::STATUS_AVAIABLE_TO_CLAIM);
  EXPECT_EQ(g->ENERGY(), 20);

  // Spending it starts the next period from now.
  Constant::DeductSupply();
  EXPECT_EQ(g->ENERGY(), 19);
  EXPECT_EQ(Status(T::ENERGY), T::STATUS_PROGRESS);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::ENERGY), "01:00");
  EXPECT_EQ(Timers()->getCurrentTimeFont(T::ENERGY), Localise::getEnglishFont());
}

TEST_F(EnergyTest, BelowTheCapThePeriodCountsDownAndPaysOneReward) {
  GameData* g = Wallet(5, 20);
  Timers()->LoadTimerRewardEngine();
  Advance(18 * kSecond);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::ENERGY), "00:42");
  Advance(42 * kSecond);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::ENERGY), "00:00");
  EXPECT_EQ(g->ENERGY(), 5);
  Advance(1);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::ENERGY), "01:00");  // paid, and the next period shown
  EXPECT_EQ(g->ENERGY(), 6);
  EXPECT_EQ(Status(T::ENERGY), T::STATUS_PROGRESS);
  EXPECT_TRUE(T::isFirstTimeClaimed);
}

TEST_F(EnergyTest, EnergySpentAfterACompletionAtTheCapIsPaidForTheWholeTime) {
  GameData* g = Wallet(20, 20);
  Timers()->LoadTimerRewardEngine();
  Advance(kMinute + 1);
  Timers()->getCurrentTimeText(T::ENERGY);
  ASSERT_EQ(Status(T::ENERGY), T::STATUS_AVAIABLE_TO_CLAIM);
  g->SubEnergy(10);  // without the claim a level start makes
  Advance(4 * kMinute + 30 * kSecond);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::ENERGY), "00:00");
  EXPECT_EQ(g->ENERGY(), 15);  // 5.5 periods since the start: 5 rewards
  EXPECT_EQ(Status(T::ENERGY), T::STATUS_PROGRESS);
}

TEST_F(EnergyTest, AnUnlimitedPeriodReadsAsFull) {
  Wallet(5, 20);
  Timers()->LoadTimerRewardEngine();
  Constant::IS_UNLIMITED_SUPPLY_3H_OPEN = true;  // grand pack bought
  Timers()->initRewardTimer(T::UNLIMITED_SUPPLY_3H);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::ENERGY), StringConstant::Full);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::UNLIMITED_SUPPLY_3H), "05:00:00");
}

struct FullCase {
  const char* name;
  int reward;
  double energy;
  int64_t expected;
};
std::ostream& operator<<(std::ostream& os, const FullCase& k) { return os << k.name; }

class SuppliesFullTimeTest : public EnergyTest, public ::testing::WithParamInterface<FullCase> {};

TEST_P(SuppliesFullTimeTest, TimeUntilTheEnergyIsFull) {
  const FullCase& k = GetParam();
  VexelConstant::SUPPLIES_REWARD = k.reward;
  Wallet(k.energy, 10);
  Timers()->initRewardTimer(T::ENERGY);
  Advance(18 * kSecond);  // 42 s left in the running period
  EXPECT_EQ(T::getSupplyFullRemainingTime(), k.expected);
}

// Periods after the running one: ceil(missing / reward) - 1.
INSTANTIATE_TEST_SUITE_P(Rewards, SuppliesFullTimeTest,
                         ::testing::Values(FullCase{"FiveMissingRewardOne", 1, 5, 42000 + 4 * 60000},
                                           FullCase{"FiveMissingRewardTwo", 2, 5, 42000 + 2 * 60000},
                                           FullCase{"FiveMissingRewardThree", 3, 5, 42000 + 60000},
                                           FullCase{"FiveMissingRewardFive", 5, 5, 42000},
                                           FullCase{"FiveMissingRewardSix", 6, 5, 42000},
                                           FullCase{"FourAndAHalfMissing", 1, 5.5, 42000 + 3 * 60000},
                                           FullCase{"OneMissing", 1, 9, 42000},
                                           FullCase{"NoneMissing", 1, 10, 42000}),
                         [](const ::testing::TestParamInfo<FullCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(EnergyTest, AnOverduePeriodIsFullNowNotInThePast) {
  Wallet(9, 10);
  Timers()->initRewardTimer(T::ENERGY);
  Advance(5 * kMinute);
  EXPECT_EQ(T::getRemainingTime(T::ENERGY), -4 * kMinute);
  EXPECT_EQ(T::getSupplyFullRemainingTime(), 0);
}

}  // namespace
