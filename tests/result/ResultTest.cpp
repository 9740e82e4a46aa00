/*
 * Checks the end-of-level result panel on a headless engine: who wins, what is paid and saved,
 * which tips and booster marks a loss shows, and where the buttons lead. Tests set the design row,
 * the save and the global flags first, because ShowResult makes the panel compute its result as it
 * becomes active. They then read labels, balances and the call logs of the doubles. A further
 * level end has to go through NextResult, which resets the panel and the level state; showing the
 * same panel again pays nothing more. At takes zero-based positions, while labels and events count
 * from one.
 */
#include <gtest/gtest.h>

#include "ResultFixture.hpp"

namespace resulttest {
namespace {

using Result = ResultFixture;

// --- the win test

struct WinCase {
  const char* name;
  int target;        // reached; the level's target is 300
  // Two pairs: dontBurn and dontWaste are the level's rules and go to the design row, burned and
  // wasted are what happened in play and go to Constant. A mishap costs the win only when its own
  // rule is set.
  bool dontBurn, burned, dontWaste, wasted;
  bool won;
};

class WinTest : public ResultFixture, public ::testing::WithParamInterface<WinCase> {};

// The flags have to be in place before ShowResult, since the result is computed in the step it
// takes. The last two checks make sure that exactly one of the Win and Loss groups is visible,
// matching isWon.
TEST_P(WinTest, TargetAndRules) {
  const WinCase& c = GetParam();
  Row().DontBurn = c.dontBurn;
  Row().DontWaste = c.dontWaste;
  ResultScreen* r = MakeResult();
  Constant::DishBurned = c.burned;
  Constant::DishWasted = c.wasted;
  ShowResult(c.target);
  EXPECT_EQ(r->isWon, c.won);
  EXPECT_EQ(Active("Result/Content/Win"), c.won);
  EXPECT_EQ(Active("Result/Content/Loss"), !c.won);
}

// 300 and 299 pin the boundary: reaching the target exactly is a win. The free level has both
// mishaps and still wins, and a burned dish on a level that only forbids waste wins too, so
// neither rule can stand in for the other. Case names become test names, so they must be unique
// and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Result, WinTest,
    ::testing::Values(WinCase{"Reached", 300, false, false, false, false, true},
                      WinCase{"Missed", 299, false, false, false, false, false},
                      WinCase{"BurnedOnAFreeLevel", 300, false, true, false, true, true},
                      WinCase{"BurnedOnADontBurnLevel", 300, true, true, false, false, false},
                      WinCase{"NothingBurnedOnADontBurnLevel", 300, true, false, false, false, true},
                      WinCase{"WastedOnADontWasteLevel", 300, false, false, true, true, false},
                      WinCase{"BurnedOnADontWasteLevel", 300, false, true, true, false, true},
                      WinCase{"BothRulesKept", 400, true, false, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- payouts

TEST_F(Result, AWinPaysCoinsAndGemsStoresTheBestAndTheHighScoreFlag) {
  // Gives all three sub-levels of the first level the same 50-coin row, so sub-level C used below
  // has one as well.
  RewardRow();
  // Must come before the Row() writes, because Row() looks up the current position on every call.
  // SetUp prepared the row that was current then, so this one is cleared and filled again.
  At(0, 0, 2);  // sub-level C
  Row() = SUB_LEVEL_DATA{};
  Row().LevelTargetType = LEVEL_TARGET_TYPE::COIN;
  Row().MaxLevelTarget = 300;
  // The old best of 100 is lower than the 350 reached below, which makes this win a new high
  // score.
  game->TargetEarned(100);
  // A round starting total separates the two possible sums: 1000 + 350 = 1350 is expected, while
  // adding only the gain over the old best would give 1250.
  game->gameData.RichestChefCoins = 1000;
  Constant::CurrentLevelPlayed = true;
  const double coins = game->COIN(), gems = game->GEM();
  ResultScreen* r = MakeResult();
  ShowResult(350);

  EXPECT_TRUE(r->isWon);
  // The first win's reward row (50 coins) is the player's when announced, with the earnings.
  EXPECT_DOUBLE_EQ(game->COIN(), coins + 350 + 50);
  EXPECT_EQ(analytics->Count("Source Coins 50 GiftBox"), 1u);
  // Sub-level C pays 4 gems; the next test shows 2 for sub-level A.
  EXPECT_DOUBLE_EQ(game->GEM(), gems + 4);
  EXPECT_EQ(TextOf("Result/Content/Earned/GemsText"), " 4");
  EXPECT_EQ(TextOf("Result/Content/Earned/CoinText"), " 350");
  EXPECT_TRUE(Constant::CurrentLevelHighScore);
  EXPECT_EQ(game->GetSubLevelStarCount(0, 2), 1);
  // The lifetime total grows by what the win paid, not by the old best.
  EXPECT_EQ(game->GetRichestChefCoins(), 1350);
  EXPECT_TRUE(GameRewardDesigner::createPopUp);
  // Indices (0, 0, 2) are shown as level 1, sub-level C, and logged as 1-1-3.
  EXPECT_EQ(TextOf("Result/Content/Level"), "Level 1 C Complete!");
  EXPECT_EQ(TextOf("Result/Content/Next/Label"), "Continue");
  EXPECT_EQ(analytics->Count("LooseWon 1-1-3 won"), 1u);
  EXPECT_EQ(analytics->Count("Source Gems 4 ResultScreen"), 1u);
  EXPECT_EQ(analytics->Count("Source Coins 350 ResultScreen"), 1u);
  // The whole list is compared, so the order counts as well: the objective is incremented first
  // and the daily count committed after it, once each.
  EXPECT_EQ(tasks->calls, (std::vector<std::string>{"Increment 0", "Commit"}));
  EXPECT_EQ(AnalyticsData::WonMatchCount, 1);
  // Saved with the result: read back, the best is there.
  ASSERT_TRUE(game->loadData());
  // TargetEarned() takes no position and reads the current one, so the sub-level is selected again
  // instead of relying on where the win and the load left it.
  At(0, 0, 2);
  EXPECT_EQ(game->TargetEarned(), 350);
}

// 320 passes the target of 300 but not the old best of 500, so the win still pays its gems while
// the stored best and the high-score flag stay as they were.
TEST_F(Result, SubLevelAPaysTwoGemsAndABestBelowTheOldOneIsKept) {
  game->TargetEarned(500);
  const double gems = game->GEM();
  MakeResult();
  ShowResult(320);
  EXPECT_DOUBLE_EQ(game->GEM(), gems + 2);
  At(0, 0, 0);
  EXPECT_EQ(game->TargetEarned(), 500);
  EXPECT_FALSE(Constant::CurrentLevelHighScore);
}

TEST_F(Result, ALossPaysNothingButShowsTheEarnedCoins) {
  const double coins = game->COIN(), gems = game->GEM(), tickets = game->TICKET();
  const int64_t lifetime = game->GetRichestChefCoins();
  // With the room flag on, a switched-off flag cannot be the reason why no ticket is paid or
  // shown.
  VexelConstant::IsRoomAvailable = true;
  ResultScreen* r = MakeResult();
  ShowResult(120);
  EXPECT_FALSE(r->isWon);
  EXPECT_DOUBLE_EQ(game->COIN(), coins);
  EXPECT_DOUBLE_EQ(game->GEM(), gems);
  EXPECT_DOUBLE_EQ(game->TICKET(), tickets);
  EXPECT_EQ(game->GetRichestChefCoins(), lifetime);
  EXPECT_EQ(game->GetSubLevelStarCount(0, 0), 0);
  // A loss writes "+0" here, whereas a win writes a space and the amount, such as " 4".
  EXPECT_EQ(TextOf("Result/Content/Earned/GemsText"), "+0");
  EXPECT_EQ(TextOf("Result/Content/Earned/CoinText"), " 120");
  EXPECT_FALSE(Active("Result/Content/Earned/Ticket"));
  EXPECT_TRUE(game->CheckForHint);
  EXPECT_EQ(AnalyticsData::lastLevelLooseCount, 1);
  EXPECT_EQ(TextOf("Result/Content/LevelFailed"), "Level 1 A Failed");
  EXPECT_EQ(TextOf("Result/Content/Next/Label"), "Retry");
  EXPECT_EQ(TextOf("Result/Content/Loss/Goal/Target"), "300");
  EXPECT_TRUE(tasks->calls.empty());
  EXPECT_FALSE(GameRewardDesigner::createPopUp);
}

TEST_F(Result, ASecondWinPaysAgainButDoesNotRescheduleTheRewardPopup) {
  RewardRow();
  MakeResult();
  ShowResult(300);
  ASSERT_TRUE(GameRewardDesigner::createPopUp);
  // Cleared by hand, as the first win has set it; otherwise the check after the second win could
  // not tell a new popup from the old one.
  GameRewardDesigner::createPopUp = false;
  // Read after the first win, so its 50-coin reward is already included. The second win must add
  // exactly 310, with no second reward on top.
  const double coins = game->COIN(), gems = game->GEM();

  At(0, 0, 0);  // the same sub-level again
  NextResult(310);
  EXPECT_TRUE(ResultScreen::instance->isWon);
  EXPECT_FALSE(GameRewardDesigner::createPopUp);
  EXPECT_DOUBLE_EQ(game->COIN(), coins + 310);
  EXPECT_DOUBLE_EQ(game->GEM(), gems + 2);
}

// The key depends on the design row, the ticket on the rooms being open. Both are set up here so
// that one win shows the two together.
TEST_F(Result, AWonKeySubLevelShowsItsKeyAndAWinWithARoomOpenPaysATicket) {
  Row().IsKeyAvailable = true;
  VexelConstant::IsRoomAvailable = true;
  game->cards = 2;
  game->openLevels[1] = 3;  // the decoration rooms are open
  const double tickets = game->TICKET();
  MakeResult();
  ShowResult(300);
  EXPECT_TRUE(Active("Result/Content/Earned/Key"));
  EXPECT_EQ(TextOf("Result/Content/Earned/Key/Text"), " 1");
  EXPECT_EQ(analytics->Count("Mitten 1-1-1"), 1u);
  EXPECT_TRUE(Active("Result/Content/Wallet/Tickets"));
  EXPECT_TRUE(Active("Result/Content/Earned/Ticket"));
  EXPECT_DOUBLE_EQ(game->TICKET(), tickets + 1);
}

TEST_F(Result, TheResultIsComputedOnceAndOnlyAtTheLevelsEnd) {
  ResultScreen* r = MakeResult();
  // SetUp left the state at GAMEPLAY, so activating the panel must not compute anything;
  // ComboAnimOver staying false shows that.
  Find("Canvas/Result")->SetActive(true);  // shown during play: nothing happens
  Step(kDt);
  EXPECT_FALSE(r->ComboAnimOver);
  Find("Canvas/Result")->SetActive(false);
  const double coins = game->COIN();
  ShowResult(300);
  Find("Canvas/Result")->SetActive(false);
  // The panel is shown again without Reset, unlike in NextResult. A second computation would give
  // 600 coins and a match count of 2.
  ShowResult(300);
  EXPECT_DOUBLE_EQ(game->COIN(), coins + 300);
  EXPECT_EQ(VexelConstant::MATCH_COUNT, 1);
}

// --- tips

TEST_F(Result, TipsOnTheFirstThirdAndFifthLoss) {
  OpenBoosters();
  MakeResult();
  std::vector<std::string> tips;
  // The first loss uses ShowResult and the later ones NextResult, because the panel computes a new
  // result only after its reset. A "-" records a loss without a tip, so the list also proves that
  // the second and fourth losses show none.
  for (int loss = 0; loss < 5; ++loss) {
    if (loss == 0)
      ShowResult(10);
    else
      NextResult(10);
    tips.push_back(Active("Result/Content/Loss/Tip") ? TextOf("Result/Content/Loss/Tip/Message") : "-");
  }
  const auto& t = StringConstant::FailedTipsMsg;
  EXPECT_EQ(tips, (std::vector<std::string>{t[0], "-", t[1], "-", t[2]}));
  EXPECT_EQ(TextOf("Result/Content/Loss/Tip/Title"), "Tips");
}

// With no booster open the rotation leaves out t[1]: losses one, three and five give t[0], t[2]
// and then t[0] again. With a single area card it stays on t[0].
TEST_F(Result, WithoutBoostersTheBoosterTipIsSkippedAndWithOneCardTheFirstTipAlwaysShows) {
  game->cards = 2;
  game->openLevels[1] = 3;  // no booster open yet
  MakeResult();
  const auto& t = StringConstant::FailedTipsMsg;
  std::vector<std::string> shown;
  for (int loss = 0; loss < 5; ++loss) {
    if (loss == 0)
      ShowResult(10);
    else
      NextResult(10);
    if (loss % 2 == 0) shown.push_back(TextOf("Result/Content/Loss/Tip/Message"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{t[0], t[2], t[0]}));

  game->cards = 1;
  shown.clear();
  for (int loss = 0; loss < 4; ++loss) {
    NextResult(10);
    // Here the tip's visibility is checked instead of the loss number, so the expected list also
    // fixes how many of the four losses show a tip: two.
    if (Active("Result/Content/Loss/Tip")) shown.push_back(TextOf("Result/Content/Loss/Tip/Message"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{t[0], t[0]}));
}

// --- booster slots

struct RecommendCase {
  // The cases fix an order of precedence. A coin level marks the extra tip even when it is timed
  // or forbids burning; otherwise a timed level marks instant cook; otherwise a don't-burn rule
  // marks no burn; with none of these nothing is marked.
  const char* name;
  LEVEL_TARGET_TYPE kind;
  bool timeBased, dontBurn;
  bool noBurn, extraTip, instantCook;  // marks shown
};

class RecommendTest : public ResultFixture, public ::testing::WithParamInterface<RecommendCase> {};

TEST_P(RecommendTest, MarksBySlot) {
  const RecommendCase& c = GetParam();
  OpenBoosters();
  Row().LevelTargetType = c.kind;
  Row().DontBurn = c.dontBurn;
  customers->isTimeBaseLevel = c.timeBased;
  MakeResult();
  // Reaching 0 gives a loss, and the slots sit inside the Loss group. Active looks at the whole
  // parent chain, so a mark counts as shown only if that group is visible too.
  ShowResult(0);
  EXPECT_EQ(Active("Result/Content/Loss/Boosters/Slot0/Recommended"), c.noBurn);
  EXPECT_EQ(Active("Result/Content/Loss/Boosters/Slot1/Recommended"), c.extraTip);
  EXPECT_EQ(Active("Result/Content/Loss/Boosters/Slot2/Recommended"), c.instantCook);
  if (c.noBurn) {
    EXPECT_EQ(TextOf("Result/Content/Loss/Boosters/Slot0/Recommended/Text"), "Recommended");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Result, RecommendTest,
    ::testing::Values(RecommendCase{"CoinLevel", LEVEL_TARGET_TYPE::COIN, false, true, false, true, false},
                      RecommendCase{"CoinTimedLevel", LEVEL_TARGET_TYPE::COIN, true, true, false, true, false},
                      RecommendCase{"HeartDontBurn", LEVEL_TARGET_TYPE::HEART, false, true, true, false, false},
                      RecommendCase{"HeartTimed", LEVEL_TARGET_TYPE::HEART, true, true, false, false, true},
                      RecommendCase{"DishPlain", LEVEL_TARGET_TYPE::DISH, false, false, false, false, false},
                      RecommendCase{"DishTimedDontBurn", LEVEL_TARGET_TYPE::DISH, true, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Result, BoosterSlotsShowStockSwitchesAndLocks) {
  OpenBoosters(3);
  // Has to follow OpenBoosters, which sets seven open levels. Six are enough for the other two
  // boosters but not for instant cook.
  game->openLevels[1] = 6;  // instant cook still locked
  game->gameData.SetPowerDoubleMoneyCount(-3);  // the extra tip has no stock
  // Switched on without stock on purpose, so that the result has something to switch off.
  game->gameData.IsDoubleMoneyActive(true);
  game->gameData.IsDontBurnActive(true);
  ResultScreen* r = MakeResult();
  ShowResult(0);
  // No burn: switched on, so its tick shows.
  EXPECT_TRUE(Active("Result/Content/Loss/Boosters/Slot0/Tick"));
  EXPECT_FALSE(Active("Result/Content/Loss/Boosters/Slot0/Bg"));
  // Extra tip: without stock the switch went off and "+" offers the shop.
  EXPECT_FALSE(game->gameData.IsDoubleMoneyActive());
  EXPECT_TRUE(Active("Result/Content/Loss/Boosters/Slot1/Bg"));
  EXPECT_EQ(TextOf("Result/Content/Loss/Boosters/Slot1/Bg/Count"), "+");
  // Instant cook: locked, grey, nothing shown.
  EXPECT_FALSE(Active("Result/Content/Loss/Boosters/Slot2/Tick"));
  EXPECT_FALSE(Active("Result/Content/Loss/Boosters/Slot2/Bg"));
  // Stops the test here if the image has no material, since the next line dereferences it.
  ASSERT_NE(r->InstantCookShaderImage.at(0)->material(), nullptr);
  EXPECT_TRUE(r->InstantCookShaderImage.at(0)->material()->grayscale());
  EXPECT_FALSE(r->DontBurnShaderImage.at(0)->material()->grayscale());

  // A tap switches the no-burn booster off and shows its stock.
  ASSERT_TRUE(TapOn("Result/Content/Loss/Boosters/Slot0"));
  EXPECT_FALSE(game->gameData.IsDontBurnActive());
  EXPECT_EQ(TextOf("Result/Content/Loss/Boosters/Slot0/Bg/Count"), "3");
  // Without stock the booster page of the shop opens.
  ASSERT_TRUE(TapOn("Result/Content/Loss/Boosters/Slot1"));
  EXPECT_EQ(panels->calls, (std::vector<std::string>{"Shop 3"}));
  // A locked booster tells where it unlocks and changes nothing.
  ASSERT_TRUE(TapOn("Result/Content/Loss/Boosters/Slot2"));
  EXPECT_EQ(toasts->shown.size(), 1u);
  EXPECT_FALSE(game->gameData.IsInstantCookActive());
  // Still the one shop call from Slot1: the tap on the locked slot shows a toast and does not open
  // the shop.
  EXPECT_EQ(panels->calls.size(), 1u);
}

TEST_F(Result, WithOneAreaCardEveryBoosterIsGreyAndSwitchedOff) {
  OpenBoosters();
  // Overrides the two cards from OpenBoosters while the stock and the seven open levels stay, so
  // the card count alone is what locks the boosters.
  game->cards = 1;
  game->gameData.IsDontBurnActive(true);
  ResultScreen* r = MakeResult();
  ShowResult(0);
  for (int slot = 0; slot < 3; ++slot) {
    const std::string s = "Result/Content/Loss/Boosters/Slot" + std::to_string(slot);
    EXPECT_FALSE(Active(s + "/Tick"));
    EXPECT_FALSE(Active(s + "/Bg"));
    EXPECT_FALSE(Active(s + "/Recommended"));
  }
  // Covers every image of each slot, not just the first; the null check comes before the material
  // is used.
  for (auto* list : {&r->DontBurnShaderImage, &r->ExtraTipShaderImage, &r->InstantCookShaderImage})
    for (const auto& image : *list) EXPECT_TRUE(image->material() && image->material()->grayscale());
  EXPECT_FALSE(game->gameData.IsDontBurnActive());
}

// The test does not force a recommendation. It reads what the result left in Constant, where a
// machine or an ingredient is enough, and requires the alert to agree either way.
TEST_F(Result, ALossShowsTheUpgradeAlertWhenSomethingIsRecommended) {
  MakeResult();
  ShowResult(0);
  const bool recommended = Constant::CurrentRecommendedMachine != MACHINE_IDS::NONE ||
                           Constant::CurrentRecommendedInGreDient != INGREDIENTS_IDS::None;
  EXPECT_EQ(Active("Result/Content/Loss/Upgrades/Alert"), recommended);
}

// --- leaving

TEST_F(Result, ButtonsWaitForTheResultAndCloseMarksTheWayToTheMap) {
  ResultScreen* r = MakeResult();
  // Called directly because the panel is still hidden and cannot be tapped. The press must be
  // ignored until a result exists.
  r->OnClosePressed();  // before the result is set
  EXPECT_FALSE(Constant::OnResultClosePressed);
  ShowResult(300);
  ASSERT_TRUE(TapOn("Result/Content/Close"));
  EXPECT_TRUE(Constant::OnResultClosePressed);
  EXPECT_GE(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
}

TEST_F(Result, NextAfterAWinGoesOnAndAfterALossRetries) {
  game->SetEnergy(5);
  MakeResult();
  ShowResult(300);
  ASSERT_TRUE(TapOn("Result/Content/Next"));
  EXPECT_TRUE(Constant::OnResultNextPressed);
  EXPECT_FALSE(Constant::OnResultRetryPressed);

  // Selects the first sub-level again, so the retry is logged as 1-1-1 wherever the win left the
  // position.
  At(0, 0, 0);
  NextResult(0);
  // After a loss the button is hidden; what still calls it retries.
  EXPECT_FALSE(Active("Result/Content/Next"));
  ResultScreen::instance->OnNextPressed();
  EXPECT_TRUE(Constant::OnResultRetryPressed);
  EXPECT_EQ(analytics->Count("Retry 1-1-1"), 1u);
}

// A lost result offers one retry (with its energy cost) beside the upgrades;
// the next button is there after a win and gone after a loss.
TEST_F(Result, ALostResultShowsOneRetryButton) {
  game->SetEnergy(5);
  MakeResult();
  ShowResult(300);
  // The win comes first so that the next button is visible beforehand, and the loss has to hide
  // it.
  ASSERT_TRUE(ResultScreen::instance->isWon);
  EXPECT_TRUE(Active("Result/Content/Next"));

  At(0, 0, 0);
  NextResult(0);
  ASSERT_FALSE(ResultScreen::instance->isWon);
  int retries = 0;
  for (dw::Text* t : Find("Canvas/Result/Content")->GetComponentsInChildren<dw::Text>())
    if (t->text() == "Retry") ++retries;
  // The next button's label also reads "Retry" after a loss, so leaving that button visible could
  // show the player two.
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(Active("Result/Content/Next"));
  EXPECT_TRUE(Active("Result/Content/Loss/Upgrades"));
  // The expected cost comes from the save facade, so the check follows the level's energy price
  // instead of a fixed number.
  EXPECT_EQ(TextOf("Result/Content/Loss/Retry/Energy/Text"), std::to_string(game->EnergyToPlayLevel()));
  ASSERT_TRUE(TapOn("Result/Content/Loss/Retry"));
  EXPECT_TRUE(Constant::OnResultRetryPressed);
}

}  // namespace
}  // namespace resulttest
