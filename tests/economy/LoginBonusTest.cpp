#include <gtest/gtest.h>

#include "EconomyFixture.hpp"
#include "engine/platform/Preferences.hpp"

namespace economytest {
namespace {

// The login-day counter over the device clock (no server offset), one
// process after another.
class LoginBonus : public EconomyFixture {
 protected:
  dw::Ref<RewardManager> rewards;

  void SetUp() override {
    EconomyFixture::SetUp();
    rewards = Keep<RewardManager>("RewardManager");
    RewardManager::rewardEngine = std::make_shared<RewardEngine>();
  }
  // A start at a local date and hour: a new process's engine, then the first map entry's check.
  int StartOn(int year, int month, int day, int hour = 12) {
    clock().Set(dw::Clock::FromCivil(year, month, day, hour));
    RewardManager::rewardEngine = std::make_shared<RewardEngine>();
    rewards->rewardDay = -1;
    rewards->checkReward(true);
    return rewards->rewardDay;
  }
  static std::string Count() { return dw::PlayerPrefs::GetString(RewardEngine::ENTRY_FOR_STORING_DAY_COUNTER); }
};

TEST_F(LoginBonus, CountsOneDayPerNewDayOfTheMonthAndNothingTwiceADay) {
  EXPECT_EQ(StartOn(2026, 3, 3), 1);
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(StartOn(2026, 3, 3, 20), -1);  // same day
  EXPECT_EQ(StartOn(2026, 3, 10), 2);      // a week later: one more
  EXPECT_EQ(Count(), "2");
  // Kept as designed: the same day of the next month counts nothing.
  EXPECT_EQ(StartOn(2026, 4, 10), -1);
  EXPECT_EQ(Count(), "2");
  EXPECT_EQ(StartOn(2026, 4, 11), 3);
  // Within one process the listener hears of a day once.
  clock().Set(dw::Clock::FromCivil(2026, 4, 12, 12));
  rewards->checkReward(true);
  EXPECT_EQ(rewards->rewardDay, 3);
}

TEST_F(LoginBonus, AClockSetBackReportsNothingAndStoresTheEarlierTime) {
  StartOn(2026, 3, 10);
  EXPECT_EQ(StartOn(2026, 3, 5), -1);
  const int64_t stored = std::stoll(dw::PlayerPrefs::GetString(RewardEngine::ENTRY_FOR_STORING_SERVER_TIME));
  EXPECT_EQ(stored, RewardEngine::getServerCurrentMillis());
  EXPECT_EQ(dw::PlayerPrefs::GetString(RewardEngine::ENTRY_FOR_STORING_DAY_SERVER), "5");
  EXPECT_EQ(Count(), "1");
}

TEST_F(LoginBonus, DayNinePaysTheSixthAmountDoubledAfterAVideoAndOnlyOnce) {
  ASSERT_EQ(rewards->RewardsDaily.size(), 6u);
  StartOn(2026, 4, 30);
  dw::PlayerPrefs::SetString(RewardEngine::ENTRY_FOR_STORING_DAY_COUNTER, "8");
  StartOn(2026, 5, 1);
  ASSERT_EQ(rewards->rewardDay, 9);
  rewards->showRewardMenu(rewards->rewardDay);
  EXPECT_EQ(rewards->PresentDay(), 6);
  for (bool twice : {false, true}) {
    SCOPED_TRACE(twice);
    rewards->showRewardMenu(9);
    RewardManager::REWARD_2X = twice;
    const double coins = game->COIN();
    rewards->CollectReward(nullptr);
    EXPECT_EQ(game->COIN() - coins, rewards->RewardsDaily[5] * (twice ? 2 : 1));
    EXPECT_EQ(rewards->PresentDay(), -1);
    rewards->CollectReward(nullptr);
    EXPECT_EQ(game->COIN() - coins, rewards->RewardsDaily[5] * (twice ? 2 : 1));
  }
  EXPECT_TRUE(std::filesystem::exists(GameData::dataPath));  // saved with the credit
}

TEST_F(LoginBonus, DayOneWaitsForTheUpgradeTutorial) {
  EXPECT_EQ(StartOn(2026, 3, 3), 1);
  Step(kDt);
  EXPECT_EQ(rewards->PresentDay(), -1);
  RewardManager::ShowFirstReward = true;
  Step(kDt);
  EXPECT_EQ(rewards->PresentDay(), 1);
  EXPECT_FALSE(RewardManager::ShowFirstReward);
}

TEST_F(LoginBonus, AStoredValueThatIsNoNumberReportsNothing) {
  StartOn(2026, 3, 3);
  dw::PlayerPrefs::SetString(RewardEngine::ENTRY_FOR_STORING_SERVER_TIME, "soon");
  EXPECT_EQ(StartOn(2026, 3, 4), -1);
}

}  // namespace
}  // namespace economytest
