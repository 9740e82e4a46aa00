/*
 * Checks the currency bar over the map: balances, plus buttons, the supplies countdown, the coin
 * tip and the ticket display. Most tests change the game's balances or the static tables of
 * TimerRewardsEngine, run a frame and read the widgets back, because the bar picks up new values
 * as frames pass. An unlimited period is set up here from an open flag, a status and a start time.
 * Where several run at once, GameHud::LongestCountdown chooses the one whose time is shown.
 */
#include <gtest/gtest.h>

#include "HubFixture.hpp"
#include "core/RewardEngine.hpp"
#include "core/StringConstant.hpp"

namespace maptest {
namespace {

constexpr const char* kBar = "Canvas/CurrencyBar/";

class CurrencyBar : public ShippedHub {
 protected:
  GameHud* Bar() { return GameHud::instance.get(); }
  std::string Shown(const std::string& path) { return TextOf(kBar + path); }
  bool Visible(const std::string& path) { return Active(kBar + path); }
  // An unlimited-supply period running with that much time left.
  static void RunPeriod(int countdown, int64_t remainingMs) {
    TimerRewardsEngine::CURRENCY_STATUS[static_cast<size_t>(countdown)] = TimerRewardsEngine::STATUS_PROGRESS;
    // Works back from the wanted end: start plus duration equals now plus remainingMs. With 600000
    // the period ends ten minutes from now, whatever its full length is.
    TimerRewardsEngine::rewardStartTimer[static_cast<size_t>(countdown)] =
        RewardEngine::getSystemCurrentMillis() - TimerRewardsEngine::getCurrecyTime(countdown) + remainingMs;
  }
  static void OpenPeriods() {
    Constant::IS_UNLIMITED_SUPPLY_1H_OPEN = Constant::IS_UNLIMITED_SUPPLY_2H_OPEN = true;
    Constant::IS_UNLIMITED_SUPPLY_3H_OPEN = Constant::IS_UNLIMITED_SUPPLY_4H_OPEN = true;
  }
  static void EndPeriods() {
    // Relies on the four period constants being consecutive. Only the statuses change; open flags
    // and start times stay as they were, so the status alone ends a period.
    for (int i = TimerRewardsEngine::UNLIMITED_SUPPLY_1H; i <= TimerRewardsEngine::UNLIMITED_SUPPLY_4H; ++i)
      TimerRewardsEngine::CURRENCY_STATUS[static_cast<size_t>(i)] = TimerRewardsEngine::STATUS_AVAIABLE_TO_CLAIM;
  }
};

TEST_F(CurrencyBar, ShowsTheBalancesAndThePlusWhileSuppliesAreMissing) {
  OpenMap();
  game->Energy(7);
  // Adds the difference to the present balance, so the result is 1234 whatever the game started
  // with. The gems below work the same way.
  game->AddCoins(1234 - game->COIN());
  game->AddGems(56 - game->GEM());
  Step(kDt);
  EXPECT_EQ(Shown("GemBar/Value"), "56");
  EXPECT_EQ(Shown("CoinBar/Value"), "1234");
  EXPECT_EQ(Shown("EnergyBar/Value"), "7");
  EXPECT_EQ(FontOf(std::string(kBar) + "EnergyBar/Value"), Localise::getEnglishFont());
  EXPECT_TRUE(Visible("EnergyBar/Plus"));
  // The expected time comes from the timer itself, as the time left is not a fixed text.
  EXPECT_EQ(Shown("EnergyBar/Time"), TimerRewardsEngine::Instance()->getCurrentTimeText(TimerRewardsEngine::ENERGY));
  // At the maximum there is nothing left to buy, so the plus goes away.
  game->Energy(game->EnergyMaxValue());
  Step(kDt);
  EXPECT_FALSE(Visible("EnergyBar/Plus"));
}

TEST_F(CurrencyBar, AnUnlimitedPeriodReadsInfiniteWithThePeriodThatEndsLast) {
  OpenMap();
  // A value that is easy to recognise when the number replaces the infinite text at the end.
  game->Energy(3);
  OpenPeriods();
  using T = TimerRewardsEngine;
  struct Case {
    const char* name;
    std::vector<std::pair<int, int64_t>> running;  // countdown, ms left
    int shown;
  };
  // The time left decides, not the length of the period: in "two" the 1H period with 900000 ms
  // left beats the 4H period with 300000.
  const Case cases[] = {
      {"one", {{T::UNLIMITED_SUPPLY_3H, 600000}}, T::UNLIMITED_SUPPLY_3H},
      {"two", {{T::UNLIMITED_SUPPLY_1H, 900000}, {T::UNLIMITED_SUPPLY_4H, 300000}}, T::UNLIMITED_SUPPLY_1H},
      {"three",
       {{T::UNLIMITED_SUPPLY_1H, 300000}, {T::UNLIMITED_SUPPLY_2H, 3000000}, {T::UNLIMITED_SUPPLY_3H, 600000}},
       T::UNLIMITED_SUPPLY_2H},
      {"all four",
       {{T::UNLIMITED_SUPPLY_1H, 300000},
        {T::UNLIMITED_SUPPLY_2H, 600000},
        {T::UNLIMITED_SUPPLY_3H, 120000},
        {T::UNLIMITED_SUPPLY_4H, 7200000}},
       T::UNLIMITED_SUPPLY_4H},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Periods from the previous case would otherwise join this case's comparison.
    EndPeriods();
    for (auto [countdown, left] : c.running) RunPeriod(countdown, left);
    Step(kDt);
    EXPECT_EQ(Shown("EnergyBar/Value"), StringConstant::Infinite);
    EXPECT_FALSE(Visible("EnergyBar/Plus"));
    EXPECT_EQ(Shown("EnergyBar/Time"), TimerRewardsEngine::Instance()->getCurrentTimeText(c.shown));
  }
  // The number and the regeneration countdown are back a frame after the last period ends.
  EndPeriods();
  Step(kDt);
  EXPECT_EQ(Shown("EnergyBar/Value"), "3");
  EXPECT_TRUE(Visible("EnergyBar/Plus"));
  EXPECT_EQ(Shown("EnergyBar/Time"), TimerRewardsEngine::Instance()->getCurrentTimeText(TimerRewardsEngine::ENERGY));
}

TEST_F(CurrencyBar, OnEqualTimesTheLaterPeriodIsShown) {
  using T = TimerRewardsEngine;
  // The static choice is tested directly, without opening the map or setting the open flags here.
  RunPeriod(T::UNLIMITED_SUPPLY_1H, 600000);
  RunPeriod(T::UNLIMITED_SUPPLY_2H, 600000);
  RunPeriod(T::UNLIMITED_SUPPLY_3H, 600000);
  RunPeriod(T::UNLIMITED_SUPPLY_4H, 100000);
  EXPECT_EQ(GameHud::LongestCountdown({T::UNLIMITED_SUPPLY_1H, T::UNLIMITED_SUPPLY_2H}), T::UNLIMITED_SUPPLY_2H);
  EXPECT_EQ(GameHud::LongestCountdown({T::UNLIMITED_SUPPLY_1H, T::UNLIMITED_SUPPLY_2H, T::UNLIMITED_SUPPLY_3H}),
            T::UNLIMITED_SUPPLY_3H);
  // The 4H period is last in the list but has just 100000 ms left, so 3H wins. A later place in
  // the list helps only on a tie.
  EXPECT_EQ(GameHud::LongestCountdown(
                {T::UNLIMITED_SUPPLY_1H, T::UNLIMITED_SUPPLY_2H, T::UNLIMITED_SUPPLY_3H, T::UNLIMITED_SUPPLY_4H}),
            T::UNLIMITED_SUPPLY_3H);
  // An empty list gives -1, which is no index into the timer tables, so a caller has to check for
  // it.
  EXPECT_EQ(GameHud::LongestCountdown({}), -1);
}

TEST_F(CurrencyBar, TheCoinTipClosesOnASecondTapOrAfterFiveSeconds) {
  OpenMap();
  // The tip is shown and hidden by its scale: 0 is closed and 1.5 fully open. The object is looked
  // up anew on each call.
  auto scale = [&] { return Find(std::string(kBar) + "CoinTip")->transform().localScale().x; };
  ASSERT_NE(dwtest::TapPath(engine(), std::string(kBar) + "CoinBar", Stepper()), nullptr);
  EXPECT_TRUE(Map()->CoinInfoPopUpOpen);
  Run(0.15);
  EXPECT_FLOAT_EQ(scale(), 1.5f);
  EXPECT_EQ(Shown("CoinTip/Text"), "Get coins by playing levels. ");
  // A second tap closes it at once.
  ASSERT_NE(dwtest::TapPath(engine(), std::string(kBar) + "CoinBar", Stepper()), nullptr);
  EXPECT_FALSE(Map()->CoinInfoPopUpOpen);
  Run(0.15);
  EXPECT_FLOAT_EQ(scale(), 0);

  // Else it closes by itself 5 s after it opened.
  Run(5);
  // The wait above outlasts the five seconds of the first opening, so a timer left from it cannot
  // close this tip early.
  dwtest::TapPath(engine(), std::string(kBar) + "CoinBar", Stepper());
  Run(4.5);
  EXPECT_TRUE(Map()->CoinInfoPopUpOpen);
  EXPECT_FLOAT_EQ(scale(), 1.5f);
  // Brings the total to 5.2 s, which covers the five seconds and the short closing animation.
  Run(0.7);
  EXPECT_FALSE(Map()->CoinInfoPopUpOpen);
  EXPECT_FLOAT_EQ(scale(), 0);
}

TEST_F(CurrencyBar, WithTheCoinShopOnTheCoinButtonGoesToTheShop) {
  // Has to be set before the map opens, since the coin plus is decided on entry.
  VexelConstant::COIN_SHOP_ACTIVE = true;
  OpenMap();
  // The map's entry puts the coin "+" up while the coin shop is on.
  EXPECT_TRUE(Visible("CoinBar/Plus"));
  Bar()->OnCoinClick();
  EXPECT_FALSE(Map()->CoinInfoPopUpOpen);
  EXPECT_FLOAT_EQ(Find(std::string(kBar) + "CoinTip")->transform().localScale().x, 0);
}

TEST_F(CurrencyBar, TicketsShowOnlyWhileTheRoomsAreOpen) {
  game->AddTicket(4);
  OpenMap();
  EXPECT_FALSE(Visible("TicketBar/Display"));
  // The coin shop is not turned on in this test, so the coin bar has no plus, unlike in the test
  // above.
  EXPECT_FALSE(Visible("CoinBar/Plus"));
  game->gameData.roomDecorData.resize(3);
  SecondArea(2);
  Step(kDt);  // the hub finds the rooms open
  // The second frame lets the bar act on what the hub found in the first.
  Step(kDt);
  EXPECT_TRUE(Visible("TicketBar/Display"));
  EXPECT_EQ(Shown("TicketBar/Display/Value"), "4");
  // The panels hide and show the supplies and ticket bars together, and the coin bar.
  Bar()->DeActivateEnergyBar();
  EXPECT_FALSE(Visible("EnergyBar"));
  // One call hides both bars. The ticket bar itself is checked here, not its Display child, which
  // follows the rooms.
  EXPECT_FALSE(Visible("TicketBar"));
  Bar()->ActivateEnergyBar();
  EXPECT_TRUE(Visible("EnergyBar"));
  EXPECT_TRUE(Visible("TicketBar"));
  Bar()->DeActivateCoinBar();
  EXPECT_FALSE(Visible("CoinBar"));
  Bar()->ActivateCoinBar();
  EXPECT_TRUE(Visible("CoinBar"));
}

}  // namespace
}  // namespace maptest
