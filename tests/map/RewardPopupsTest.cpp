/*
 * Tests the daily bonus, congratulation and reward popups on the shipped map, from tapping their
 * buttons to the coins, gems, energy and time that reach the game. The bonus leads to the
 * congratulation or the extra-reward offer, and its coins are paid by the coin blast after the OK.
 * Level and generic rewards work the other way round: the designer credits them when the popup is
 * created, and the OK just closes it. The tests therefore read the balances before the paying step
 * and again after the OK, to catch a reward paid late or twice. Labels and visible items are read
 * from the scene by path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "economy/Congratulations.hpp"
#include "economy/GameRewardScreen.hpp"
#include "support/Tap.hpp"

namespace maptest {
namespace {

constexpr const char* kBonus = "Canvas/DailyBonus/Content/";
constexpr const char* kCongrats = "Canvas/Congratulation/Content/";
constexpr const char* kReward = "Canvas/GameRewardPanel/Content/";

// The shipped map with its daily bonus, congratulation and reward popups;
// the cross-promotion of the first-time chain is taken as offered.
class RewardPopups : public ShippedHub {
 protected:
  void ResetStatics() override {
    ShippedHub::ResetStatics();
    Congratulations::ResetStatics();
    GameRewardScreen::ResetStatics();
  }
  void SetUp() override {
    ShippedHub::SetUp();
    // Set before the map opens, so that its start already finds the cross-promotion as offered.
    VexelConstant::GrillmoorPopOpen = true;
    OpenMap();
    // Counted after the map has opened, so Saves() leaves out whatever was saved on the way in.
    saves0 = log().Count("Saved Data");
  }
  size_t saves0 = 0;
  int Saves() { return static_cast<int>(log().Count("Saved Data") - saves0); }
  RewardManager* Bonus() { return RewardManager::Instance(); }
  // True when an object was found and tapped. The stepper is handed over so the tap can run frames
  // of its own, which means that time may pass during a tap.
  bool Tap(const std::string& path) { return dwtest::TapPath(engine(), path, Stepper()) != nullptr; }
  GameRewardDesigner& Designer() { return *GameRewardDesigner::Instance(); }
  // The designer's table replaced by one row at area 0, level 0, sub-level 0.
  void OneRow(const REWARD_DATA& row) {
    // The whole table is thrown away and rebuilt with one area, one level and three sub-levels.
    // The row sits at index 0, and the other two sub-levels keep their default values.
    Designer().areaRewardData.assign(1, AREA_REWARD_DATA{});
    Designer().areaRewardData[0].levelRewardData.assign(1, LEVEL_REWARD_DATA{});
    Designer().areaRewardData[0].levelRewardData[0].subLevelRewardData.assign(3, REWARD_DATA{});
    Designer().areaRewardData[0].levelRewardData[0].subLevelRewardData[0] = row;
  }
  // Looks for the OK button and not just the panel, so a wait on it ends when the popup can be
  // tapped.
  bool RewardShown() { return Active(std::string(kReward) + "Ok"); }
};

// Days count from 1 and the reward list from 0, so day 3 is cell index 2 and its amount
// RewardsDaily.at(2). That cell alone is shown as unlocked; the days before it are locked like
// those after it.
TEST_F(RewardPopups, DailyBonusOfDayThreeMarksItsCellAndLabelsTheSixthDaySixPlus) {
  Bonus()->presentDay = 3;
  Bonus()->rewardDay = 3;
  Map()->OpenDailyBounsPanel();
  Run(0.3);
  ASSERT_TRUE(Map()->DailyBonusPopOpen);
  EXPECT_EQ(Bonus()->rewardDay, -1) << "shown: a later entry does not show it again";
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const std::string cell = std::string(kBonus) + "Cells/Day" + std::to_string(i + 1) + "/";
    EXPECT_EQ(Active(cell + "Unlocked"), i == 2);
    EXPECT_EQ(Active(cell + "Locked"), i != 2);
    EXPECT_EQ(TextOf(cell + "Amount"), std::to_string(Bonus()->RewardsDaily.at(static_cast<size_t>(i))));
  }
  EXPECT_EQ(TextOf(std::string(kBonus) + "Cells/Day6/Day"), "DAY 6+");
  EXPECT_EQ(TextOf(std::string(kBonus) + "Cells/Day1/Day"), "DAY 1");
  EXPECT_FALSE(Active(std::string(kBonus) + "Watch")) << "no video, no watch button";
}

TEST_F(RewardPopups, TheWatchButtonOffersTheVideoOnlyWhenOneIsReady) {
  // Set before the panel opens, since the button is expected to be there as soon as the panel is
  // up.
  ads->video = true;
  Bonus()->presentDay = 2;
  Map()->OpenDailyBounsPanel();
  Run(0.3);
  ASSERT_TRUE(Active(std::string(kBonus) + "Watch"));
  journal.clear();
  ASSERT_TRUE(Tap(std::string(kBonus) + "Watch"));
  // The kind of reward is registered before the video is asked for, so it is already known when
  // the video ends. The comparison keeps that order.
  EXPECT_EQ(Actions(), (Journal{"reward " + std::to_string(static_cast<int>(RewardType::REWARD_SCREEN_COINS)) + " 0",
                                "video DailyRewardScreen"}));
}

// Claimed single or doubled: the congratulation shows the amount claimed, the
// day's cell the single one; the coin blast pays once, through its event, and
// then closes the popup.
TEST_F(RewardPopups, TheCongratulationPaysOnceThroughItsCoinBlastThenCloses) {
  struct Case {
    bool twice;
    int factor;
  };
  for (const Case c : {Case{false, 1}, Case{true, 2}}) {
    SCOPED_TRACE(c.twice ? "doubled" : "single");
    Bonus()->presentDay = 3;
    Map()->OpenDailyBounsPanel();
    Run(0.3);
    const int amount = Bonus()->RewardsDaily.at(2);
    if (c.twice) {
      // The doubled case opens the congratulation directly with true, as no video is played here;
      // the single one goes through the Claim button.
      Map()->OpenCongratiuationPanel(true);
    } else {
      ASSERT_TRUE(Tap(std::string(kBonus) + "Claim"));
    }
    Run(0.3);
    ASSERT_TRUE(Map()->CongratulationPopOpen);
    EXPECT_FALSE(Map()->DailyBonusPopOpen);
    EXPECT_FALSE(Active("Canvas/DailyBonus"));
    // With the factor 2 this label shows twice the amount of day 3, while the cell in the bonus
    // popup keeps the single amount.
    EXPECT_EQ(TextOf(std::string(kCongrats) + "Value"), std::to_string(amount * c.factor));
    EXPECT_EQ(TextOf(std::string(kBonus) + "Cells/Day3/Amount"), std::to_string(amount));

    const double coins = game->COIN();
    ASSERT_TRUE(Tap(std::string(kCongrats) + "Ok"));
    Map()->OnBackPressed();  // a second OK by the back key starts nothing more
    // The two runs bracket the payment: nothing after 0.8 s, everything after a further 0.4 s. The
    // last second gives a second payment time to show up, and the popup time to close.
    Run(0.8);
    EXPECT_EQ(game->COIN(), coins) << "nothing paid before the blast's event";
    Run(0.4);
    EXPECT_EQ(game->COIN(), coins + amount * c.factor);
    Run(1);
    EXPECT_EQ(game->COIN(), coins + amount * c.factor) << "paid once";
    EXPECT_FALSE(Map()->CongratulationPopOpen);
    EXPECT_FALSE(Active("Canvas/Congratulation"));
  }
}

TEST_F(RewardPopups, TheExtraRewardOfferNeedsAVideoElseTheSingleRewardFollows) {
  for (bool video : {false, true}) {
    SCOPED_TRACE(video ? "video ready" : "no video");
    ads->video = video;
    // Raised before each pass, so the false expected without a video is the work of the offer and
    // not left over from the pass before.
    RewardManager::REWARD_2X = true;
    Bonus()->presentDay = 1;
    Map()->OpenDailyBounsPanel();
    Run(0.3);
    Map()->OpenExtraRewardPanel();
    Run(0.3);
    // Exactly one of the two popups follows: the offer with a video, the congratulation without.
    // The bonus popup is gone either way.
    EXPECT_EQ(Map()->ExtraRewardPopOpen, video);
    EXPECT_EQ(Map()->CongratulationPopOpen, !video);
    EXPECT_FALSE(Map()->DailyBonusPopOpen);
    EXPECT_FALSE(Active("Canvas/DailyBonus"));
    if (!video) {
      EXPECT_FALSE(RewardManager::REWARD_2X) << "the single reward";
      Map()->CloseCongratiuationPanel();
    } else {
      Map()->CloseExtraRewardPanel();
    }
    Run(0.3);
  }
}

// The close looks for the cross-promotion only with the wheel closed and the
// free spin offered already or not due.
TEST_F(RewardPopups, TheCongratulationsCloseChecksCrossPromotionOnlyWhenTheWheelIsNotDue) {
  struct Case {
    const char* name;
    bool wheelOpen, offered, freeSpin;
    bool checked;
  };
  const Case cases[] = {
      {"nothing due", false, false, false, true},
      {"free spin offered already", false, true, true, true},
      {"free spin still due", false, false, true, false},
      {"wheel open", true, true, false, false},
  };
  game->UnlockAreas(2);
  game->cards = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The conditions are set anew for each case, because a check that ran in the case before has
    // used up the flag.
    VexelConstant::IS_CROSS_PROMO_ENABLE = true;
    Hub()->CheckForLcCrossPromotion = true;
    Map()->SpinWheelOpen = c.wheelOpen;
    VexelConstant::FREE_SPIN_OPENED = c.offered;
    VexelConstant::FREE_SPIN_AVAILABLE = c.freeSpin;
    Map()->CloseCongratiuationPanel();
    EXPECT_FALSE(Map()->CongratulationPopOpen) << "cleared at once";
    Run(0.3);
    EXPECT_EQ(!Hub()->CheckForLcCrossPromotion, c.checked);
    // A promotion popup that came up is closed again, so it can't influence the next case.
    if (Map()->LadlecovePopOpen) Map()->CloseLcAdsPopUpPanel();
    Run(0.3);
  }
}

TEST_F(RewardPopups, ALevelRewardIsCreditedAndSavedWhenAnnouncedAndItsOkActsOnce) {
  REWARD_DATA row;
  row.LevelRewardType = {GAME_REWARD_TYPE::COINS, GAME_REWARD_TYPE::GEMS, GAME_REWARD_TYPE::ENERGY};
  row.CoinRewardValue = 40;
  row.GemRewardValue = 3;
  row.EnergyRewardValue = 9;
  OneRow(row);
  // From 10, the row's 9 would lead to 19. The expected 11 shows that the row's number is ignored
  // for energy.
  game->Energy(10);
  const double coins = game->COIN(), gems = game->GEM();
  // The balances are compared straight after this call, before a frame has run, so the credit
  // can't depend on the popup being shown.
  Designer().CreateLevelPopUp(0, 0, 0, false);
  // Credited and saved now: a quit before the popup's OK keeps it.
  EXPECT_EQ(game->COIN(), coins + 40);
  EXPECT_EQ(game->GEM(), gems + 3);
  EXPECT_EQ(game->ENERGY(), 11) << "level energy grants one, whatever the row";
  EXPECT_GE(Saves(), 1);
  ASSERT_TRUE(RunUntil([&] { return RewardShown(); }, 3));
  EXPECT_TRUE(GameRewardDesigner::PopUpOpened);
  EXPECT_FALSE(Map()->ISAllowClick());
  EXPECT_EQ(TextOf(std::string(kReward) + "Rewards/CoinReward/Value"), "40") << "no + on a level row";
  EXPECT_EQ(TextOf(std::string(kReward) + "Rewards/GemReward/Value"), "3");
  EXPECT_TRUE(Active(std::string(kReward) + "Rewards/EnergyReward"));
  EXPECT_FALSE(Active(std::string(kReward) + "Rewards/TimeReward"));
  EXPECT_EQ(TextOf(std::string(kReward) + "Unlock"), StringConstant::New_Reward_Unlocked);

  ASSERT_TRUE(Tap(std::string(kReward) + "Ok"));
  EXPECT_FALSE(Active("Canvas/GameRewardPanel"));
  EXPECT_FALSE(GameRewardDesigner::PopUpOpened);
  // Called directly because the button went away with the panel and can't be tapped again. The
  // second OK must neither pay nor bring the popup back.
  GameRewardScreen::Instance->OkPressed();
  Run(1);
  EXPECT_EQ(game->COIN(), coins + 40) << "the OK grants nothing more";
  EXPECT_EQ(game->GEM(), gems + 3);
  EXPECT_EQ(game->ENERGY(), 11);
  EXPECT_FALSE(RewardShown());
}

// The row names no dress and no hat, so these stay hidden. The object names follow the ids
// differently: Hair_Id3 shows Hair3, but Goggle_Id2 shows Goggles1.
TEST_F(RewardPopups, AnOutfitRowShowsOnlyTheItemsItGives) {
  REWARD_DATA row;
  row.LevelRewardType = {GAME_REWARD_TYPE::AVATAR, GAME_REWARD_TYPE::BOOSTER};
  row.HairId = HairIdType::Hair_Id3;
  row.GoggleId = GoggleIdType::Goggle_Id2;
  row.BoosterId = POWERUP_ID::TIP;
  OneRow(row);
  Designer().CreateLevelPopUp(0, 0, 0, false);
  ASSERT_TRUE(RunUntil([&] { return RewardShown(); }, 3));
  const std::string avatar = std::string(kReward) + "Rewards/AvatarReward/";
  EXPECT_FALSE(Active(avatar + "Dress"));
  EXPECT_FALSE(Active(avatar + "Hat"));
  EXPECT_TRUE(Active(avatar + "Hair/Hair3"));
  EXPECT_FALSE(Active(avatar + "Hair/Hair2"));
  EXPECT_TRUE(Active(avatar + "Goggles/Goggles1"));
  EXPECT_TRUE(Active(std::string(kReward) + "Rewards/BoosterReward/Booster1"));
  EXPECT_FALSE(Active(std::string(kReward) + "Rewards/BoosterReward/Booster0"));
}

TEST_F(RewardPopups, AGenericTimeRewardShowsItsUnitsAndGrantsFifteenSecondsEach) {
  const float time = game->EXTRA_TIME();
  Designer().GenericRewardsList = {GAME_REWARD_TYPE::TIME};
  // Two units at 15 seconds each add 30 to the extra time. The label shows the units, "+2", not
  // the seconds.
  Designer().GenericTimeCount(2);
  Designer().CreateGenericPopUp(0.5f, "");
  EXPECT_EQ(game->EXTRA_TIME(), time + 30);
  ASSERT_TRUE(RunUntil([&] { return RewardShown(); }, 3));
  EXPECT_EQ(TextOf(std::string(kReward) + "Rewards/TimeReward/Value"), "+2");
  ASSERT_TRUE(Tap(std::string(kReward) + "Ok"));
  EXPECT_EQ(game->EXTRA_TIME(), time + 30);
}

// The popup shows "+25" although the coins don't change. This entry point announces a reward that
// its caller has credited, so calling it without having paid would lose the player the gift.
TEST_F(RewardPopups, TheTaskGiftShowsItsLineAndIsNotPaidAgain) {
  Designer().GenericRewardsList = {GAME_REWARD_TYPE::COINS, GAME_REWARD_TYPE::GEMS};
  Designer().SetGenericCoins(25);
  Designer().SetGenericGems(2);
  const double coins = game->COIN();
  // Credited by the task menu itself.
  Designer().CreatePaidGenericPopUp(0.5f, StringConstant::You_have_sucessfully_completed_all_tasks);
  ASSERT_TRUE(RunUntil([&] { return RewardShown(); }, 3));
  EXPECT_EQ(TextOf(std::string(kReward) + "Unlock"), "You have successfully completed all tasks");
  EXPECT_EQ(TextOf(std::string(kReward) + "Rewards/CoinReward/Value"), "+25");
  ASSERT_TRUE(Tap(std::string(kReward) + "Ok"));
  EXPECT_EQ(game->COIN(), coins);
}

TEST_F(RewardPopups, ADecorativeBoughtMeanwhileJustCloses) {
  // The unbought pass has to come first: both passes share one game, and a purchase would still be
  // there in the next pass.
  for (bool bought : {false, true}) {
    SCOPED_TRACE(bought ? "bought" : "not bought");
    Designer().CreateDecorativePopUp(REWARD_POPUP_TYPE::Decorative, DecorativeId::SurfBoard);
    ASSERT_TRUE(RunUntil([&] { return RewardShown(); }, 3));
    EXPECT_EQ(TextOf(std::string(kReward) + "Unlock"), StringConstant::New_Decoration_Unlocked);
    EXPECT_TRUE(Active(std::string(kReward) + "Rewards/DecorativeReward/SurfBoard"));
    EXPECT_FALSE(Active(std::string(kReward) + "Rewards/DecorativeReward/SandCastle"));
    // The change is made between the announcement and the OK, so the popup has to look at the
    // decorative again when it is tapped and can't rely on what held when it was created.
    if (bought)
      game->PurChaseDecorative(DecorativeId::SurfBoard);
    else
    {  // unlocked (level 2, sub-level B reached), so its purchase popup follows
      // Levels are indexed from 0 here, so levelInfo.at(1) is level 2, and the sub-level value 1
      // stands for B.
      game->gameData.areas.at(0).base().unlockedLevel = 2;
      game->gameData.areas.at(0).base().levelInfo.at(1).userCurrentSubLevel = 1;
    }
    ASSERT_TRUE(Tap(std::string(kReward) + "Ok"));
    Run(0.5);
    EXPECT_EQ(Map()->DecorativePanelOpen, !bought);
    // Closes the purchase popup of the first pass, so the second one starts with its flag cleared.
    if (Map()->DecorativePanelOpen) Map()->CloseDecorativePanel();
    Run(0.5);
  }
}

}  // namespace
}  // namespace maptest
