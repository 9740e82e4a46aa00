/*
 * Checks the offer to continue a level that ran out of time or customers: what it shows, what a
 * continuation costs and what it gives. The tests set stock, gems and video counts first, then
 * show the offer, because its faces are read after each fresh showing. A press either resumes play
 * with 15 more seconds or one more customer, or leaves the offer up and opens the shop. The last
 * tests follow the one-time help, whose shown flag decides whether the offer opens at once or
 * waits behind it.
 */
#include <gtest/gtest.h>

#include "ResultFixture.hpp"

namespace resulttest {
namespace {

class Offer : public ResultFixture {
 protected:
  // Sets both stocks and the wallet together and fixes each price at 10 gems, so the expected
  // balances do not hang on the shipped prices. Call it before ShowOffer.
  void Stock(float seconds, int customersLeft, double gems) {
    game->gameData.GAME_EXTRA_TIME = seconds;
    game->gameData.GAME_EXTRA_CUSTOMERS = customersLeft;
    game->SetGems(gems);
    game->gameData.GAME_TIME_PURCHASE_GEMS_VALUE = 10;
    game->gameData.GAME_CUSTOMER_PURCHASE_GEMS_VALUE = 10;
  }
  // A level whose customers are set up, so a continuation has customers to add.
  void Customers() {
    // The limit starts at 3 with two extra rows and one refill row to draw on, so one added
    // customer shows as a limit of 4.
    CUSTOMER_DATA row;
    row.recipeList = {RECEIPE_ID::COCONUT_WATER};
    customers->extraCustomerData = {row, row};
    customers->RefillCustomerData = {row};
    customers->maxCustomer = 3;
  }
};

// What the main button does, for each kind of level and wallet, in the order
// it tries: the stock, then gems, then the gem shop.
struct BranchCase {
  const char* name;
  bool timeBased;
  float seconds;
  int extraCustomers;
  double gems;
  // After the press.
  float secondsLeft;
  int customersLeft;
  double gemsLeft;
  bool resumed;  // the level goes on; else the gem shop opened
  // The analytics event expected exactly once on a resume; empty in the shop cases, where it is
  // not checked.
  const char* event;
};

class OfferBranch : public Offer, public ::testing::WithParamInterface<BranchCase> {};

// Runs one row of the table: set the wallet, press the main button once, then compare stock, gems,
// state and the level's own counters.
TEST_P(OfferBranch, StockThenGemsThenTheShop) {
  const BranchCase& c = GetParam();
  Stock(c.seconds, c.extraCustomers, c.gems);
  Customers();
  // From zero, the 15 seconds of a continuation can be read off directly.
  customers->currentTime = 0;
  ShowOffer(c.timeBased);
  ASSERT_TRUE(TapOn("SoClose/Content/Use"));
  EXPECT_FLOAT_EQ(game->EXTRA_TIME(), c.secondsLeft);
  EXPECT_EQ(game->EXTRA_CUTOMERS(), c.customersLeft);
  EXPECT_DOUBLE_EQ(game->GEM(), c.gemsLeft);
  if (c.resumed) {
    EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
    // The fixture's panel manager records what it is asked to open, so an empty list means that
    // the shop stayed shut.
    EXPECT_TRUE(panels->calls.empty());
    if (c.timeBased) {
      EXPECT_FLOAT_EQ(customers->currentTime, 15);
    } else {
      EXPECT_EQ(customers->maxCustomer, 4);
    }
    EXPECT_EQ(analytics->Count(c.event), 1u);
  } else {
    EXPECT_EQ(Constant::CurrentState(), Constant::SO_CLOSE_SCREEN);
    EXPECT_EQ(panels->calls, (std::vector<std::string>{"Shop 1"}));
    EXPECT_EQ(customers->maxCustomer, 3);
  }
}

// One use takes 15 seconds or one customer from the stock, else 10 gems. So 30 s leaves 15 with
// the gems untouched, while 10 s is less than one use and stays, and 20 gems fall to 10. Exactly
// 10 gems still buy; 9 open the shop and nothing is taken.
INSTANTIATE_TEST_SUITE_P(
    Offer, OfferBranch,
    ::testing::Values(
        BranchCase{"TimeFromStock", true, 30, 1, 50, 15, 1, 50, true, "MoreTime"},
        BranchCase{"TimeStockBelowOneUseBuysWithGems", true, 10, 1, 20, 10, 1, 10, true, "Sink Gems 10 Time_SocloseScreen"},
        BranchCase{"TimeWithoutGemsOpensTheShop", true, 10, 1, 9, 10, 1, 9, false, ""},
        BranchCase{"CustomerFromStock", false, 30, 1, 50, 30, 0, 50, true, "MoreCustomer"},
        BranchCase{"CustomerWithGems", false, 30, 0, 10, 30, 0, 0, true, "Sink Gems 10 Customer_SocloseScreen"},
        BranchCase{"CustomerWithoutGemsOpensTheShop", false, 30, 0, 9, 30, 0, 9, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Offer, TheOfferShowsTheUsesInStockOrThePrice) {
  Stock(30, 0, 5);
  ShowOffer(true);
  EXPECT_EQ(TextOf("SoClose/Content/Title"), "Out Of Time");
  EXPECT_TRUE(Active("SoClose/Content/Timer"));
  EXPECT_FALSE(Active("SoClose/Content/Customer"));
  // 30 s in stock at 15 s a use makes 2 uses.
  EXPECT_EQ(TextOf("SoClose/Content/Timer/Count"), "2");
  EXPECT_EQ(TextOf("SoClose/Content/Timer/Question"), "Add 15 Seconds?");
  EXPECT_TRUE(Active("SoClose/Content/Use/UseFace"));
  EXPECT_FALSE(Active("SoClose/Content/Use/GemFace"));
  EXPECT_EQ(TextOf("SoClose/Content/Use/UseFace/Label"), "Use");
  EXPECT_EQ(TextOf("SoClose/Content/Gems/Text"), "5");

  // 10 s is less than one use, so the button must change from Use to the gem price, although the
  // stock is not zero.
  game->gameData.GAME_EXTRA_TIME = 10;
  ShowOffer(true);
  EXPECT_FALSE(Active("SoClose/Content/Use/UseFace"));
  EXPECT_TRUE(Active("SoClose/Content/Use/GemFace"));
  EXPECT_EQ(TextOf("SoClose/Content/Use/GemFace/Price"), "10");

  ShowOffer(false);
  EXPECT_EQ(TextOf("SoClose/Content/Title"), "Out Of Customer");
  EXPECT_TRUE(Active("SoClose/Content/Customer"));
  EXPECT_FALSE(Active("SoClose/Content/Timer"));
  EXPECT_EQ(TextOf("SoClose/Content/Customer/Count"), "0");
  EXPECT_EQ(TextOf("SoClose/Content/Customer/Question"), "Add 1 Customer?");
}

// Each condition is broken in turn while the others hold, so every hidden button has one cause.
TEST_F(Offer, TheVideoIsOfferedOnlyWithAServerCapVideosLeftAndTheReviveSwitch) {
  Stock(0, 0, 0);
  ads->loaded = true;
  VexelConstant::IsReviveVideoApplicable = true;
  VexelConstant::SoCloseCountryWiseRewardedVideoCount = -1;
  VexelConstant::SoCloseCurrentRewardedVideoCount = 5;
  ShowOffer(true);
  EXPECT_FALSE(Active("SoClose/Content/Video"));
  // The handler is called directly because a hidden button cannot be tapped; it must refuse by
  // itself too.
  SoCloseMenu::Instance()->OnWatchVideoPressed();
  EXPECT_TRUE(ads->shown.empty());

  // Now the cap is there but no videos are left.
  VexelConstant::SoCloseCountryWiseRewardedVideoCount = 3;
  VexelConstant::SoCloseCurrentRewardedVideoCount = 0;
  ShowOffer(true);
  EXPECT_FALSE(Active("SoClose/Content/Video"));

  VexelConstant::SoCloseCurrentRewardedVideoCount = 2;
  VexelConstant::IsReviveVideoApplicable = false;
  ShowOffer(true);
  EXPECT_FALSE(Active("SoClose/Content/Video"));

  VexelConstant::IsReviveVideoApplicable = true;
  ShowOffer(true);
  EXPECT_TRUE(Active("SoClose/Content/Video"));
  // With stock the video is not offered.
  game->gameData.GAME_EXTRA_TIME = 15;
  ShowOffer(true);
  EXPECT_FALSE(Active("SoClose/Content/Video"));
}

TEST_F(Offer, AWatchedVideoContinuesWithoutTakingStockOrGems) {
  // One customer and 40 gems are put in so that the end of the test can show that neither was
  // spent.
  Stock(0, 1, 40);
  Customers();
  ads->loaded = true;
  VexelConstant::IsReviveVideoApplicable = true;
  VexelConstant::SoCloseCountryWiseRewardedVideoCount = 3;
  VexelConstant::SoCloseCurrentRewardedVideoCount = 2;
  ShowOffer(true);
  ASSERT_TRUE(TapOn("SoClose/Content/Video"));
  // The count falls when the video starts.
  EXPECT_EQ(VexelConstant::SoCloseCurrentRewardedVideoCount, 1);
  EXPECT_EQ(dw::PlayerPrefs::GetString("SoCloseCurrentRewardedVideoCount"), "1");
  // The reward type is REWARD_CUSTOMER with amount 0 even in a level on time; what the player gets
  // is still 15 seconds.
  EXPECT_EQ(ads->type(), RewardType::REWARD_CUSTOMER);
  EXPECT_EQ(ads->amount(), 0);
  EXPECT_EQ(ads->shown, (std::vector<std::string>{"SoCloseScreen"}));
  EXPECT_EQ(Constant::CurrentState(), Constant::SO_CLOSE_SCREEN);  // not watched yet
  ads->Watch();
  EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
  EXPECT_FLOAT_EQ(customers->currentTime, 15);
  EXPECT_EQ(game->EXTRA_CUTOMERS(), 1);
  EXPECT_DOUBLE_EQ(game->GEM(), 40);
  // A late reward once the offer is gone continues nothing.
  customers->currentTime = 0;
  ads->Watch();
  EXPECT_FLOAT_EQ(customers->currentTime, 0);
}

TEST_F(Offer, ClosingLosesTheLevelEvenWithStock) {
  Stock(60, 3, 100);
  ShowOffer(true);
  ASSERT_TRUE(TapOn("SoClose/Content/Close"));
  EXPECT_EQ(panels->calls, (std::vector<std::string>{"GameOver lost"}));
  EXPECT_FLOAT_EQ(game->EXTRA_TIME(), 60);
  EXPECT_DOUBLE_EQ(game->GEM(), 100);
}

// The panel manager opens the one-time help first in areas 0 to 4 only.
class OfferHelp : public Offer, public ::testing::WithParamInterface<int> {};

TEST_P(OfferHelp, FirstOfferOfAPlayer) {
  const int area = GetParam();
  MakeOffer();
  dw::GameObject* help = engine().CreateGameObject("Help", &canvas->transform());
  dw::GameObject* content = engine().CreateGameObject("Content", &help->transform());
  dw::GameObject* prompt = engine().CreateGameObject("TouchToContinue", &content->transform());
  help->AddComponent<SoCloseupgradeHelpScreen>()->touchToContinue = prompt;
  // Hidden until the panel manager opens it, so that its start delay begins with the opening.
  help->SetActive(false);
  // Seven slots let the manager index by panel number; just the offer's slot is filled.
  panels->AllPanel = std::vector<dw::Ref<dw::GameObject>>(7);
  panels->AllPanel[UIManager::SO_CLOSE] = Find("Canvas/SoClose");
  panels->SocloseUpgradeHelp = help;
  panels->soCloseMenu = Get<SoCloseMenu>("Canvas/SoClose");
  LevelDesigner::Instance()->AreaIndex(area);
  Stock(30, 0, 0);
  customers->isTimeBaseLevel = true;

  panels->OnSoCloseOpen();
  // Longer than the help's own delay, so that in areas 0 to 4 its prompt is already up.
  Run(0.4);
  EXPECT_EQ(Constant::CurrentState(), Constant::SO_CLOSE_SCREEN);
  const bool helpFirst = area <= 4;
  EXPECT_EQ(help->activeSelf(), helpFirst);
  EXPECT_EQ(Active("SoClose"), !helpFirst);
  if (helpFirst) {
    EXPECT_TRUE(game->SocloseHelpShown());
    ASSERT_TRUE(prompt->activeSelf());
    help->GetComponent<SoCloseupgradeHelpScreen>()->TouchToContinue();
    Run(0.4);
    EXPECT_FALSE(help->activeSelf());
    EXPECT_TRUE(Active("SoClose"));
    EXPECT_EQ(TextOf("SoClose/Content/Title"), "Out Of Time");
  }
  // Never again: the next offer opens at once.
  Find("Canvas/SoClose")->SetActive(false);
  panels->OnSoCloseOpen();
  Run(0.4);
  EXPECT_FALSE(help->activeSelf());
  EXPECT_TRUE(Active("SoClose"));
}

// 4 and 5 stand on the two sides of the limit; 0 and 7 lie further out.
INSTANTIATE_TEST_SUITE_P(Offer, OfferHelp, ::testing::Values(0, 4, 5, 7),
                         [](const auto& info) { return "Area" + std::to_string(info.param); });

TEST_F(Offer, TheHelpMarksItselfShownAndOffersToGoOn) {
  dw::GameObject* help = engine().CreateGameObject("Help", &canvas->transform());
  help->SetActive(false);
  dw::GameObject* prompt = engine().CreateGameObject("TouchToContinue", &help->transform());
  // The prompt is assigned while the help is inactive, so it is in place when the activation below
  // starts the delay.
  help->AddComponent<SoCloseupgradeHelpScreen>()->touchToContinue = prompt;
  help->SetActive(true);
  EXPECT_FALSE(prompt->activeSelf());
  Run(0.2);
  EXPECT_FALSE(game->SocloseHelpShown());
  // 0.35 s in all: the flag and the prompt must come after 0.2 s and by now, which keeps a player
  // from skipping the help at once.
  Run(0.15);
  EXPECT_TRUE(game->SocloseHelpShown());
  EXPECT_EQ(dw::PlayerPrefs::GetString("socloseHelpShown"), "True");
  EXPECT_TRUE(prompt->activeSelf());
}

}  // namespace
}  // namespace resulttest
