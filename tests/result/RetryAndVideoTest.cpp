/*
 * Drives the result screen after lost and won levels and checks what leaving it costs or earns. A
 * retry takes energy and booster stock and reads the run of losses that can make a sub-level easy;
 * a watched video credits coins and counts them up on the label. Tests arrange shared state first,
 * such as the wallet, the static constants, the analytics counters and the fake ads, then call
 * MakeResult and ShowResult with the level's earnings, and only then press buttons. NextResult
 * shows a further result so that changed state can take effect.
 */
#include <gtest/gtest.h>

#include "ResultFixture.hpp"

namespace resulttest {
namespace {

// The booster tests start from a stock of 2, so a used booster reads 1 and an untouched stock
// still reads 2.
class Retry : public ResultFixture {
 protected:
  // A lost level with the no-burn booster switched on and in stock.
  void LoseWithBooster(double energy) {
    OpenBoosters(2);
    game->gameData.IsDontBurnActive(true);
    game->SetEnergy(energy);
    MakeResult();
    ShowResult(0);
  }
  int NoBurnStock() { return DecorativeAndPowerUpManager::Instance()->GetPowerUpCount(POWERUP_ID::NO_BURN); }
};

TEST_F(Retry, TakesTheEnergyOnceAndUsesTheSwitchedOnBoosters) {
  LoseWithBooster(5);
  ASSERT_TRUE(TapOn("Result/Content/Loss/Retry"));
  // One retry costs one energy, 5 to 4, and one booster, 2 to 1.
  EXPECT_DOUBLE_EQ(game->ENERGY(), 4);
  EXPECT_EQ(NoBurnStock(), 1);
  EXPECT_TRUE(Constant::OnResultRetryPressed);
  EXPECT_FALSE(game->CheckForHint);
  // A second press on the way out pays nothing more.
  ResultScreen::instance->OnRetry();
  // Next after Retry must not start a second exit either: energy and stock stay put and a single
  // Retry event is logged.
  ResultScreen::instance->OnNextPressed();
  EXPECT_DOUBLE_EQ(game->ENERGY(), 4);
  EXPECT_EQ(NoBurnStock(), 1);
  EXPECT_EQ(analytics->Count("Retry"), 1u);
}

TEST_F(Retry, DuringUnlimitedSupplyNothingIsPaid) {
  // Both the flag and the timer status are set, before the result appears, to put the supply in
  // progress.
  Constant::IS_UNLIMITED_SUPPLY_2H_OPEN = true;
  TimerRewardsEngine::CURRENCY_STATUS[TimerRewardsEngine::UNLIMITED_SUPPLY_2H] = TimerRewardsEngine::STATUS_PROGRESS;
  LoseWithBooster(5);
  ASSERT_TRUE(TapOn("Result/Content/Loss/Retry"));
  EXPECT_DOUBLE_EQ(game->ENERGY(), 5);
  // The supply spares energy only: the switched-on booster still goes from 2 to 1.
  EXPECT_EQ(NoBurnStock(), 1);
  EXPECT_TRUE(Constant::OnResultRetryPressed);
}

TEST_F(Retry, TooLittleEnergyOpensTheEnergyPanelAndTheResultStays) {
  LoseWithBooster(0);
  ASSERT_TRUE(TapOn("Result/Content/Loss/Retry"));
  // A refused retry must change nothing: the panel opens, the pressed flag stays false and both
  // boosters remain in stock.
  EXPECT_EQ(panels->calls, (std::vector<std::string>{"Energy"}));
  EXPECT_FALSE(Constant::OnResultRetryPressed);
  EXPECT_EQ(NoBurnStock(), 2);
  EXPECT_TRUE(Active("Result"));
  // With energy bought the retry goes ahead.
  game->SetEnergy(2);
  // The refused press must not lock the button the way an accepted one does. 2 energy less the
  // price of 1 leaves 1.
  ASSERT_TRUE(TapOn("Result/Content/Loss/Retry"));
  EXPECT_DOUBLE_EQ(game->ENERGY(), 1);
  EXPECT_TRUE(Constant::OnResultRetryPressed);
}

TEST_F(Retry, TheEarlyGameRetryThroughTheMapLeavesTheEnergyToTheStartScreen) {
  // One card with two open levels counts as the early game; the video test further down uses the
  // same setup to hide its buttons.
  game->cards = 1;
  game->openLevels[0] = 2;
  game->SetEnergy(5);
  MakeResult();
  ShowResult(0);
  // The booster is switched on and in stock, so an unchanged 2 shows that this path leaves
  // boosters alone too.
  game->gameData.IsDontBurnActive(true);
  game->gameData.SetPowerDontBurnCount(2);
  ASSERT_TRUE(TapOn("Result/Content/Loss/Retry"));
  EXPECT_DOUBLE_EQ(game->ENERGY(), 5);
  EXPECT_EQ(NoBurnStock(), 2);
  EXPECT_TRUE(Constant::OnResultRetryPressed);
}

TEST_F(Retry, AfterEnoughLossesInARowTheSameSubLevelIsPlayedEasy) {
  Row().LevelEasyMaxRetryCount = 3;
  AnalyticsData::lastAreaIndex = 1;
  AnalyticsData::lastLevelIndex = 1;
  AnalyticsData::lastSubLevelIndex = 1;
  // The stored loss belongs to the sub-level about to be shown, so the losses below continue it:
  // 2, then 3, which is the limit.
  AnalyticsData::lastLevelLooseCount = 1;
  game->SetEnergy(10);
  MakeResult();
  ShowResult(0);  // the second loss in a row
  ResultScreen::instance->OnRetry();
  // 2 losses are below the limit of 3, so the difficulty stays normal.
  EXPECT_FALSE(AnalyticsData::IsEasyLevel);

  NextResult(0);  // the third
  ResultScreen::instance->OnRetry();
  EXPECT_TRUE(AnalyticsData::IsEasyLevel);
  EXPECT_EQ(AnalyticsData::lastLevelLooseCount, 3);
}

TEST_F(Retry, ARetryOfAnotherSubLevelThanTheLastStartedResetsTheLossCount) {
  Row().LevelEasyMaxRetryCount = 1;
  AnalyticsData::lastAreaIndex = 1;
  AnalyticsData::lastLevelIndex = 2;  // another level was started last
  AnalyticsData::lastSubLevelIndex = 1;
  // 4 losses are over the limit of 1, so easy mode would stay on if the count were carried over to
  // this level.
  AnalyticsData::lastLevelLooseCount = 4;
  AnalyticsData::IsEasyLevel = true;
  game->SetEnergy(10);
  MakeResult();
  ShowResult(0);
  ResultScreen::instance->OnRetry();
  EXPECT_FALSE(AnalyticsData::IsEasyLevel);
  EXPECT_EQ(AnalyticsData::lastLevelLooseCount, 0);
  // The reset must reach the preferences as well, where the count is kept as text.
  EXPECT_EQ(dw::PlayerPrefs::GetString("lastLevelLooseCount"), "0");
}

// --- video coins

using Video = ResultFixture;

TEST_F(Video, AfterAWinTheVideoDoublesTheCoinsAndTheLabelCountsUp) {
  ads->loaded = true;
  // Earning the full target makes this a win, so the video offers the whole 250 again.
  Row().MaxLevelTarget = 250;
  MakeResult();
  ShowResult(250);
  ASSERT_TRUE(Active("Result/Content/Video"));
  ASSERT_TRUE(TapOn("Result/Content/Video"));
  EXPECT_EQ(ads->type(), RewardType::RESULT_COINS);
  EXPECT_EQ(ads->amount(), 250);
  EXPECT_EQ(ads->shown, (std::vector<std::string>{"ResultScreen"}));
  EXPECT_FALSE(Active("Result/Content/Video"));

  const double coins = game->COIN();
  ads->Watch();
  // Credited at once, before the popup has played.
  EXPECT_DOUBLE_EQ(game->COIN(), coins + 250);
  ResultScreen* r = ResultScreen::instance.get();
  // ComboCoinValue holds the coins still to be added to the label; it stays at 0 until the popup
  // hands them over.
  ASSERT_TRUE(RunUntil([&] { return r->ComboCoinValue > 0; }, 5));
  EXPECT_EQ(sound->Count(SoundId::STAR_AT_HUD_SOUND), 1u);
  // 5 a frame while more than 10 remain, then 1.
  std::vector<int> shown;
  while (r->ComboCoinValue > 0) {
    Step(kDt);
    shown.push_back(r->CoinEarnedValue);
  }
  // Of the 250 coins, 48 frames of 5 bring the label from 250 to 490; the last 10 take 10 frames
  // of 1.
  ASSERT_EQ(shown.size(), 48u + 10u);
  EXPECT_EQ(shown[0], 255);
  EXPECT_EQ(shown[47], 490);
  EXPECT_EQ(shown[48], 491);
  EXPECT_EQ(shown.back(), 500);
  EXPECT_EQ(TextOf("Result/Content/Earned/CoinText"), "+500");
  // The popup's own end pays nothing twice.
  EXPECT_DOUBLE_EQ(game->COIN(), coins + 250);
  EXPECT_EQ(analytics->Count("Source Coins 250 ResultScreen"), 2u);  // the level's and the video's
}

TEST_F(Video, AfterALossItPaysSeventyPercent) {
  ads->loaded = true;
  MakeResult();
  ShowResult(100);
  ASSERT_TRUE(TapOn("Result/Content/Video"));
  // 70 percent of the 100 earned, where a win would offer the full amount.
  EXPECT_EQ(ads->amount(), 70);
}

TEST_F(Video, VideoCoinsAreNotLostToAFastClose) {
  ads->loaded = true;
  Row().MaxLevelTarget = 200;
  MakeResult();
  ShowResult(200);
  const double coins = game->COIN();
  ASSERT_TRUE(TapOn("Result/Content/Video"));
  ads->Watch();
  ASSERT_TRUE(TapOn("Result/Content/Close"));
  // The map scene loads after the curtain, before the coin popup has played out.
  ASSERT_FALSE(engine().FindObjectsOfType<ComboScript>().empty());
  Run(3);
  ASSERT_EQ(engine().activeScene().buildIndex, 1);
  EXPECT_DOUBLE_EQ(game->COIN(), coins + 200);
  // Loading again must give the same balance, so a credit that never reached the save would show
  // up here.
  ASSERT_TRUE(game->loadData());
  EXPECT_DOUBLE_EQ(game->COIN(), coins + 200);
}

TEST_F(Video, TheCapCountsDownAndHidesTheButtonWhenUsedUp) {
  ads->loaded = true;
  VexelConstant::ResultScreenServerRewardedVideoCount = 3;
  // 3 is the cap and 1 is what remains of it; the badge shows the remainder.
  VexelConstant::ResultScreenCurrentRewardedVideoCount = 1;
  MakeResult();
  ShowResult(300);
  EXPECT_TRUE(Active("Result/Content/Video/Count"));
  EXPECT_EQ(TextOf("Result/Content/Video/Count/Text"), "1");
  ASSERT_TRUE(TapOn("Result/Content/Video"));
  ads->Watch();
  EXPECT_EQ(VexelConstant::ResultScreenCurrentRewardedVideoCount, 0);
  EXPECT_EQ(dw::PlayerPrefs::GetString("ResultScreenCurrentRewardedVideoCount"), "0");
  EXPECT_FALSE(ResultScreen::instance->IsRewardedVideoAdAvailable());

  // Used up: the next result hides the button; without a cap a loaded video shows it.
  At(0, 0, 0);
  NextResult(300);
  EXPECT_FALSE(Active("Result/Content/Video"));
  // -1 means no cap: the button returns although the remaining count is still 0, and the badge
  // goes away.
  VexelConstant::ResultScreenServerRewardedVideoCount = -1;
  At(0, 0, 0);
  NextResult(300);
  EXPECT_TRUE(Active("Result/Content/Video"));
  EXPECT_FALSE(Active("Result/Content/Video/Count"));
}

TEST_F(Video, InTheEarlyGameTheVideoAndTheHouseAdAreHidden) {
  // A video is ready, so a hidden button can only come from the early game.
  ads->loaded = true;
  game->cards = 1;
  game->openLevels[0] = 2;
  MakeResult();
  ShowResult(300);
  EXPECT_FALSE(Active("Result/Content/Video"));
  EXPECT_FALSE(Active("Result/Content/HouseAd"));
}

TEST_F(Video, TheTriggerAdButtonShowsWhileItsAdIsLoaded) {
  MakeResult();
  ShowResult(300);
  EXPECT_FALSE(Active("Result/Content/TriggerAd"));
  ads->trigerLoaded = true;
  // The ad becomes ready while the result is already up, and one frame must be enough for the
  // button to appear.
  Step(kDt);
  ASSERT_TRUE(TapOn("Result/Content/TriggerAd"));
  EXPECT_EQ(ads->trigerShown, (std::vector<std::string>{"ResultScreenTrigered"}));
}

}  // namespace
}  // namespace resulttest
