/*
 * Plays out the end of a level and checks when its stages appear: the banner, the marks for broken
 * rules, the result, and then the ways out of it. End stamps a start time and calls OnGameOver;
 * Track steps the engine and records the first moment each watched condition holds, and At and
 * SoundsAt turn recorded times into offsets from the start. Tests that need just one stage on
 * screen Run past it instead. The later fixture starts from a shown result and checks whether
 * leaving it reloads the level or goes to the map.
 */
#include <gtest/gtest.h>

#include <map>

#include "PanelsFixture.hpp"
#include "engine/anim/Animator.hpp"

namespace panelstest {
namespace {

// Steps the level's end and notes when each watched thing first holds.
class EndOfLevel : public PanelsFixture {
 protected:
  struct Watch {
    std::string name;
    std::function<bool()> holds;
  };
  // Holds absolute scaled times. An entry is written once, so a panel that closes and opens again
  // keeps its first time.
  std::map<std::string, double> firstSeen;

  void Track(double seconds, const std::vector<Watch>& watches) {
    const double end = Now() + seconds;
    while (Now() < end) {
      Step(kDt);
      for (const auto& w : watches)
        if (!firstSeen.count(w.name) && w.holds()) firstSeen[w.name] = ScaledNow();
    }
  }
  // Seconds after the end began at which a watched thing first held; -1 never.
  double At(const std::string& name) const {
    auto it = firstSeen.find(name);
    return it == firstSeen.end() ? -1 : it->second - start;
  }
  std::vector<double> SoundsAt(SoundId id) const {
    std::vector<double> out;
    for (double t : sound->Times(id)) out.push_back(t - start);
    return out;
  }
  void End(bool isWin) {
    // Taken before the call, so whatever OnGameOver does at once counts as offset 0 and not as a
    // negative time.
    start = ScaledNow();
    ui->OnGameOver(isWin);
  }
  // The lambdas capture this and no local, so they stay valid after the function returns. "banner
  // gone" needs the banner to have been seen first; otherwise it would hold on the first frame,
  // 1.5 s before the banner opens.
  std::vector<Watch> Standard() {
    return {{"banner", [&] { return Active("LevelPanels/LevelComplete"); }},
            {"banner grown", [&] { return ScaleOf("LevelPanels/LevelComplete/Content") == 1; }},
            {"banner gone", [&] { return firstSeen.count("banner") && !Active("LevelPanels/LevelComplete"); }},
            {"burn mark", [&] { return Active("LevelPanels/LevelComplete/DontBurnMark"); }},
            {"burn stamp", [&] { return ScaleOf("LevelPanels/LevelComplete/DontBurnMark/Stamp") == 1; }},
            {"waste mark", [&] { return Active("LevelPanels/LevelComplete/DontWasteMark"); }},
            {"result", [&] { return Active("LevelPanels/Result"); }},
            {"result grown", [&] { return std::abs(ScaleOf("LevelPanels/Result/Content") - 1.1f) < 1e-4f; }},
            {"dim", [&] { return Active("LevelPanels/DimLayer"); }},
            {"confetti", [&] { return Get<dw::Animator>("LevelPanels/Confetti/Middle")->GetInteger("PaperEffectId") == 0; }}};
  }
  double start = 0;
};

// For events tied to a set time. Checks on growing panels allow 0.05 or so instead, as the scale
// reaches its end on some frame near the expected time.
constexpr double kNear = 1e-3;

TEST_F(EndOfLevel, AWonLevelShowsItsBannerThenTheResultOnTheWinTimeline) {
  // CurrentLevelTarget is the progress reached, not the goal: 320 is over the 300 the banner cases
  // print.
  Constant::CurrentLevelTarget = 320;
  End(true);
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
  Track(5, Standard());

  // The chef's win clip (1.5 s), then 0.2 + 1.3 + 0.1 + 0.1 to the result.
  EXPECT_NEAR(At("banner"), 1.5, kNear);
  EXPECT_NEAR(At("dim"), 1.5, kNear);
  EXPECT_NEAR(At("confetti"), 1.5, kNear);
  EXPECT_NEAR(At("banner grown"), 1.7, 0.05);
  EXPECT_NEAR(At("banner gone"), 3.1, kNear);
  EXPECT_NEAR(At("result"), 3.2, kNear);
  EXPECT_NEAR(At("result grown"), 3.4, 0.05);
  EXPECT_EQ(At("burn mark"), -1);
  EXPECT_EQ(At("waste mark"), -1);

  EXPECT_EQ(sound->Count(SoundId::CHEER_UP_SOUND), 1);
  ASSERT_EQ(SoundsAt(SoundId::WIN_SOUND).size(), 1u);
  EXPECT_NEAR(SoundsAt(SoundId::WIN_SOUND)[0], 1.7, kNear);
  EXPECT_EQ(sound->Count(SoundId::LOOSE_SOUND), 0);
  const auto popups = SoundsAt(SoundId::POPUP_OPEN_CLOSE_SOUND);
  ASSERT_EQ(popups.size(), 3u);
  // Banner opens, banner starts to close 0.1 s before it is gone, result opens.
  EXPECT_NEAR(popups[0], 1.5, kNear);
  EXPECT_NEAR(popups[1], 3.0, kNear);
  EXPECT_NEAR(popups[2], 3.2, kNear);

  ASSERT_EQ(ads->interstitials.size(), 1u);
  EXPECT_EQ(ads->interstitials[0].first, "ResultScreen");
  // The ad and the hiding of the HUD details fall at the start of the 0.1 s gap between the banner
  // going and the result appearing.
  EXPECT_NEAR(ads->interstitials[0].second - start, 3.1, kNear);
  EXPECT_EQ(hud->hideDetails, 1);
  EXPECT_NEAR(hud->hideDetailsTime - start, 3.1, kNear);
  EXPECT_TRUE(Active("LevelPanels/DimLayer"));
  EXPECT_EQ(TextOf("LevelPanels/LevelComplete/Content/Headline"), "You Win!");
  EXPECT_TRUE(Find("LevelPanels/LevelComplete/Content/Win")->activeSelf());
  EXPECT_FALSE(Find("LevelPanels/LevelComplete/Content/Loose")->activeSelf());
}

TEST_F(EndOfLevel, ALevelLostToABurnedDishPlaysItsMarkBeforeTheBanner) {
  Row().DontBurn = true;
  Constant::CurrentLevelTarget = 120;
  Constant::DishBurned = true;
  End(false);
  Track(8, Standard());

  EXPECT_NEAR(At("banner"), 1.5, kNear);
  // The banner panel opens together with the mark, its child, while its content waits: the mark
  // takes 2.4 s, so growth ends at 1.5 + 2.4 + 0.2 = 4.1 s.
  EXPECT_NEAR(At("burn mark"), 1.5, kNear);
  EXPECT_NEAR(At("dim"), 1.5, kNear) << "the mark dims the level";
  EXPECT_NEAR(At("burn stamp"), 1.5 + 1.4 + 0.2, 0.06);
  EXPECT_EQ(At("waste mark"), -1);
  EXPECT_NEAR(At("banner grown"), 1.5 + 2.4 + 0.2, 0.05);
  ASSERT_EQ(SoundsAt(SoundId::LOOSE_SOUND).size(), 1u);
  EXPECT_NEAR(SoundsAt(SoundId::LOOSE_SOUND)[0], 1.5 + 2.4 + 0.2, kNear);
  // 6.3 s: clip, mark, then the same 2.4 s from banner to result as a plain loss.
  EXPECT_NEAR(At("result"), 1.5 + 2.4 + 2.4, kNear);
  EXPECT_EQ(At("confetti"), -1);
  EXPECT_EQ(sound->Count(SoundId::WIN_SOUND), 0);
  EXPECT_EQ(sound->Count(SoundId::CHEER_UP_SOUND), 0);
  EXPECT_EQ(ads->interstitials.size(), 1u);
  EXPECT_FLOAT_EQ(ScaleOf("LevelPanels/LevelComplete/DontBurnMark"), 0) << "the mark shrinks away";
}

TEST_F(EndOfLevel, BothRulesBrokenPlayBothMarksOneAfterTheOther) {
  Row().DontBurn = true;
  Row().DontWaste = true;
  Constant::CurrentLevelTarget = 400;
  Constant::DishBurned = true;
  Constant::DishWasted = true;
  End(false);
  Track(10, Standard());
  EXPECT_NEAR(At("burn mark"), 1.5, kNear);
  EXPECT_NEAR(At("waste mark"), 1.5 + 2.4, kNear);
  // Each mark takes 2.4 s, so two shift the rest by 4.8: the sound to 6.5 s and the result to 8.7
  // s. With no sound at all, at(0) throws and the test fails.
  EXPECT_NEAR(SoundsAt(SoundId::LOOSE_SOUND).at(0), 1.5 + 4.8 + 0.2, kNear);
  EXPECT_NEAR(At("result"), 1.5 + 4.8 + 2.4, kNear);
  EXPECT_EQ(ads->interstitials.size(), 1u);
}

TEST_F(EndOfLevel, APlainLossGoesStraightFromTheBannerToTheResult) {
  Constant::CurrentLevelTarget = 10;
  End(false);
  Track(6, Standard());
  EXPECT_NEAR(At("banner"), 1.5, kNear);
  EXPECT_NEAR(SoundsAt(SoundId::LOOSE_SOUND).at(0), 1.7, kNear);
  // 3.9 s, which is why other tests can reach a lost level's result with Run(4).
  EXPECT_NEAR(At("result"), 1.5 + 2.4, kNear);
  EXPECT_EQ(ads->interstitials.size(), 1u);
}

// What the banner says of a lost level, by its rules.
struct BannerCase {
  const char* name;
  // The first two are the level's rules, the last two what the player did.
  bool dontBurn, dontWaste, burned, wasted;
  // Progress reached; the goal is 300 in these cases, so 100 misses it and exactly 300 meets it.
  int target;
  LEVEL_TARGET_TYPE kind;
  bool goalCross, burnCross, wasteCross, burnLine, wasteLine;
  const char* goalText;
};

class Banner : public EndOfLevel, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(Banner, ShowsTheGoalTheRuleLineAndTheCrossesOfALostLevel) {
  const BannerCase& c = GetParam();
  Row().DontBurn = c.dontBurn;
  Row().DontWaste = c.dontWaste;
  Row().LevelTargetType = c.kind;
  Constant::DishBurned = c.burned;
  Constant::DishWasted = c.wasted;
  Constant::CurrentLevelTarget = c.target;
  End(false);
  // Just past the 1.5 s at which the banner opens, early enough that a rule's mark is still
  // playing; the lines and crosses are already set by then.
  Run(1.6);
  ASSERT_TRUE(Active("LevelPanels/LevelComplete"));
  const std::string content = "LevelPanels/LevelComplete/Content/";
  EXPECT_EQ(TextOf(content + "Headline"), "Level Failed");
  EXPECT_TRUE(Active(content + "Loose"));
  EXPECT_FALSE(Active(content + "Win"));
  EXPECT_EQ(Active(content + "Goal/Cross"), c.goalCross);
  EXPECT_EQ(Active(content + "ObjectiveDontBurn/Cross"), c.burnCross);
  EXPECT_EQ(Active(content + "ObjectiveDontWaste/Cross"), c.wasteCross);
  EXPECT_EQ(Active(content + "ObjectiveDontBurn"), c.burnLine);
  EXPECT_EQ(Active(content + "ObjectiveDontWaste"), c.wasteLine);
  if (c.burnLine) {
    EXPECT_EQ(TextOf(content + "ObjectiveDontBurn/Text"), "Don't Burn Anything");
  }
  if (c.wasteLine) {
    EXPECT_EQ(TextOf(content + "ObjectiveDontWaste/Text"), "Don't Throw Anything");
  }
  EXPECT_EQ(TextOf(content + "Goal/Text"), c.goalText);
}

// The last case breaks both rules but expects no burn line and no burn cross, since the waste line
// is shown in its place.
INSTANTIATE_TEST_SUITE_P(
    Rules, Banner,
    ::testing::Values(
        BannerCase{"TargetMissed", false, false, false, false, 100, LEVEL_TARGET_TYPE::COIN, true, false, false, false,
                   false, "Earn 300 Coins"},
        BannerCase{"BurnedAndMissed", true, false, true, false, 100, LEVEL_TARGET_TYPE::HEART, true, true, false, true,
                   false, "Collect 300 Hearts"},
        BannerCase{"BurnedTargetReached", true, false, true, false, 300, LEVEL_TARGET_TYPE::DISH, false, true, false,
                   true, false, "Serve 300 Dishes"},
        BannerCase{"BothRulesShowOnlyTheWasteLine", true, true, true, true, 400, LEVEL_TARGET_TYPE::COIN, false, false,
                   true, false, true, "Earn 300 Coins"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndOfLevel, TheRateUsQuestionComesOverTheResultOnlyWhileItIsShown) {
  GameData::rateActivated = true;  // the prompt is due at its next check
  End(true);
  Run(4);
  ASSERT_TRUE(Active("LevelPanels/Result"));
  ui->CheckRateUs(0.2f);
  Run(0.15);
  // 0.15 s is short of the 0.2 s delay; the next 0.05 s completes it.
  EXPECT_FALSE(Active("LevelPanels/RateUs"));
  Run(0.05);
  EXPECT_EQ(State(), Constant::RATE_US_SCREEN);
  EXPECT_TRUE(Active("LevelPanels/RateUs"));
  EXPECT_TRUE(Active("LevelPanels/RateUs/Backdrop"));
  Run(0.3);
  ASSERT_TRUE(TapPanel("RateUs/Content/Close"));
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
  EXPECT_FALSE(Active("LevelPanels/RateUs"));
}

TEST_F(EndOfLevel, TheRateUsCheckDoesNothingOnceTheResultHasBeenLeft) {
  GameData::rateActivated = true;
  End(true);
  Run(4);
  // The delay is still running when the result is closed, so the state must be judged when it ends
  // and not when the check is asked for.
  ui->CheckRateUs(0.2f);
  ui->CloseResultScreen();  // the player leaves the result at once
  Run(0.5);
  EXPECT_EQ(State(), Constant::MAP_SCREEN);
  EXPECT_FALSE(Active("LevelPanels/RateUs"));
  EXPECT_EQ(GameData::rateCounter, 0) << "the prompt was not counted as shown";
}

TEST_F(EndOfLevel, TheRateButtonNeverAsksAgainAndOpensTheStore) {
  GameData::rateActivated = true;
  End(true);
  Run(4);
  ui->CheckRateUs(0.0f);
  Run(0.3);
  ASSERT_TRUE(TapPanel("RateUs/Content/Rate"));
  EXPECT_TRUE(GameData::rateNever);
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
  EXPECT_FALSE(Active("LevelPanels/RateUs"));
}

TEST_F(EndOfLevel, TheWinnerSetOfferStaysClosedForEveryLevel) {
  End(false);
  Run(4);
  ui->CheckWinnerSet(0.2f);
  Run(0.5);
  EXPECT_FALSE(ui->WinnerSetPopOpen);
}

// ---------------------------------------------------------------- leaving the result

class LeaveResult : public EndOfLevel {
 protected:
  void ShowResult() {
    End(true);
    Run(4);
    ASSERT_TRUE(Active("LevelPanels/Result"));
  }
};

TEST_F(LeaveResult, ARetryReloadsTheLevelAfterTheCurtain) {
  ShowResult();
  // CloseResultScreen picks its route by this flag, so it has to be set first.
  Constant::OnResultRetryPressed = true;
  ui->CloseResultScreen();
  EXPECT_EQ(State(), Constant::MAP_SCREEN);
  EXPECT_TRUE(Active("Loader/MapCurtain"));
  EXPECT_FALSE(Active("LevelPanels/Result"));
  EXPECT_FALSE(Active("LevelPanels/DimLayer"));
  // The curtain takes 1.5 s: nothing has loaded at 1.45 and one load follows 0.05 s later.
  Run(1.45);
  EXPECT_TRUE(bundles->gameplayLoads.empty());
  Run(0.05);
  EXPECT_EQ(bundles->gameplayLoads, std::vector<int>{0});
  EXPECT_FALSE(Constant::FromIngame) << "a retry does not go through the map";
  EXPECT_FALSE(engine().SceneSwitchPending());
}

TEST_F(LeaveResult, AnEarlyGameRetryGoesThroughTheMap) {
  ShowResult();
  // One card and level 2 together choose the map; the next test keeps the card, unlocks 3 and gets
  // a reload, so the card count is not enough.
  game->cards = 1;
  game->UnlockedLevel(2);
  Constant::OnResultRetryPressed = true;
  ui->CloseResultScreen();
  Run(1.5);
  EXPECT_TRUE(bundles->gameplayLoads.empty());
  EXPECT_TRUE(Constant::FromIngame);
  EXPECT_TRUE(Constant::OnResultRetryPressed) << "the map reads it to open the start screen";
  EXPECT_EQ(engine().activeScene().buildIndex, 1);
}

TEST_F(LeaveResult, OneCardButAnotherUnlockedLevelStillReloadsTheLevel) {
  ShowResult();
  game->cards = 1;
  game->UnlockedLevel(3);
  Constant::OnResultRetryPressed = true;
  ui->CloseResultScreen();
  Run(1.5);
  EXPECT_EQ(bundles->gameplayLoads, std::vector<int>{0});
}

TEST_F(LeaveResult, TheCloseButtonGoesToTheMapWithItsFlag) {
  ShowResult();
  Get<ResultScreen>("LevelPanels/Result")->ComboAnimOver = true;
  ASSERT_TRUE(TapPanel("Result/Content/Close"));
  EXPECT_TRUE(Constant::OnResultClosePressed);
  // The state turns to the map at once; the scene itself follows after the curtain's 1.5 s.
  EXPECT_EQ(State(), Constant::MAP_SCREEN);
  Run(1.5);
  EXPECT_TRUE(Constant::FromIngame);
  EXPECT_TRUE(bundles->gameplayLoads.empty());
  EXPECT_EQ(engine().activeScene().buildIndex, 1);
}

TEST_F(LeaveResult, TheCloseButtonWaitsForTheResultToBeSet) {
  ShowResult();
  // The tap lands, but ComboAnimOver is left unset, so the press has no effect.
  ASSERT_TRUE(TapPanel("Result/Content/Close"));
  EXPECT_FALSE(Constant::OnResultClosePressed);
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
}

}  // namespace
}  // namespace panelstest
