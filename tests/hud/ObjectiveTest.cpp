/*
 * Checks the opening of a level: the objective panel's timing and texts, the booster reveal and
 * the moment play starts. SetUp leaves a reset display, so a test first writes the level row,
 * level state or booster flags and then calls ShowObjective, which reads them. Stepping the engine
 * clock carries the panel in and out, then the booster icons if there are some, and finally
 * switches to GAMEPLAY. Customers are let in only at that last point.
 */
#include <gtest/gtest.h>

#include "HudFixture.hpp"

namespace hudtest {
namespace {

class Objective : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    help = Place<HelpGate>("HelpGenerator");
    MakeHud();
    hud->ResetHud();
  }
  // Seconds from the objective's opening until play starts.
  double PlayStartsAfter() {
    // Measures from the call rather than from engine start, so frames already stepped do not
    // count.
    const double start = Seconds();
    hud->ShowObjective();
    EXPECT_TRUE(StepUntil([&] { return Constant::CurrentState() == Constant::GAMEPLAY; }, 1000));
    return Seconds() - start;
  }
  // A missing reference gives a point far from the expected positions, so the comparison fails
  // instead of dereferencing null.
  dw::Vector2 At(const dw::Ref<dw::RectTransform>& r) { return r ? r->anchoredPosition() : dw::Vector2{-9999, -9999}; }

  HelpGate* help = nullptr;
};

TEST_F(Objective, PlayAndSpawningStartOnlyAfterTheWaitsAndThePanel) {
  hud->ShowObjective();
  EXPECT_EQ(Constant::CurrentState(), Constant::OBJECTIVE_SCREEN);
  EXPECT_TRUE(Active(hud->ObjectivePanel));
  EXPECT_TRUE(Active(hud->ObjectivePanelBlackScreen));
  EXPECT_TRUE(Active(hud->Presenter));
  EXPECT_TRUE(Active(hud->HudBar));
  EXPECT_FALSE(Active(hud->PausePanel));
  EXPECT_FALSE(Active(hud->RecBookObject));

  // 0.2 s of nothing, then the sound and the slide in.
  StepSeconds(0.15);
  EXPECT_EQ(sound->Count(SoundId::OBJECTIVE_SOUND), 0u);
  StepSeconds(0.1);
  EXPECT_EQ(sound->Count(SoundId::OBJECTIVE_SOUND), 1u);
  // The steps add up to 0.7 s here, by which time both slides must have landed exactly on their
  // end positions.
  StepSeconds(0.45);
  EXPECT_EQ(At(hud->ObjectivePanel), (dw::Vector2{0, 0}));
  EXPECT_EQ(At(hud->Presenter), (dw::Vector2{-350, 0}));
  // Shown for 3 s, then out over 0.4 s.
  StepSeconds(2.7);
  // At 0.15 + 0.1 + 0.45 + 2.7 = 3.4 s the panel is on its way out, since that slide runs from 3.2
  // to 3.6 s. Play, customers and the recipe help must all still be waiting.
  EXPECT_EQ(Constant::CurrentState(), Constant::OBJECTIVE_SCREEN);
  EXPECT_EQ(level->letCome, 0);
  EXPECT_EQ(help->recipeHelpChecks, 0);
  EXPECT_TRUE(StepUntil([&] { return Constant::CurrentState() == Constant::GAMEPLAY; }, 100));
  // 0.2 s wait + 3 s shown + 0.4 s out = 3.6 s. The slide in is part of the 3 s. The tolerance
  // covers the frame that MakeHud steps and rounding to whole frames.
  EXPECT_NEAR(Seconds(), 3.6, 0.05);
  EXPECT_EQ(At(hud->ObjectivePanel), (dw::Vector2{0, 520}));
  EXPECT_EQ(At(hud->Presenter), (dw::Vector2{-1180, 0}));
  EXPECT_FALSE(Active(hud->ObjectivePanel));
  EXPECT_FALSE(Active(hud->Presenter));
  EXPECT_FALSE(Active(hud->ObjectivePanelBlackScreen));
  EXPECT_TRUE(Active(hud->PausePanel));
  EXPECT_TRUE(Active(hud->RecBookObject));
  // Exactly one call each: a second one would mean that the start of play ran twice.
  EXPECT_EQ(level->letCome, 1);
  EXPECT_EQ(help->recipeHelpChecks, 1);
}

TEST_F(Objective, WithoutBoostersThePanelLeadsStraightToPlay) {
  EXPECT_EQ(hud->getBoosterCount(), 0);
  EXPECT_NEAR(PlayStartsAfter(), 3.6, 0.05);
  EXPECT_FALSE(Active(hud->PowerUpInstantCook));
  EXPECT_FALSE(Active(hud->PowerUpDontBurn));
  EXPECT_FALSE(Active(hud->PowerUpExtraTip));
}

TEST_F(Objective, ThePanelTellsTheGoalTheRuleAndTheLimit) {
  Row().LevelTargetType = LEVEL_TARGET_TYPE::DISH;
  Row().DontBurn = true;
  level->state.coinTarget = 18;
  // A time-based level shows its clock, here 120, and hides the customer count.
  level->state.isTimeBaseLevel = true;
  level->state.currentTime = 120;
  hud->ShowObjective();
  EXPECT_EQ(TextOf(hud->TargetGoalText), "Serve 18 Dishes");
  // The dish goal uses the icon at index 2; sprites are compared by name.
  EXPECT_EQ(hud->TargetGoalIcon->sprite().name, hud->TargetGoalIcons[2].name);
  EXPECT_EQ(TextOf(hud->DontBurnText), "Don't Burn Anything");
  EXPECT_TRUE(Active(hud->ObjectiveDontBurn));
  EXPECT_FALSE(Active(hud->ObjectiveDontWaste));
  EXPECT_TRUE(Active(hud->TimerGoalObject));
  EXPECT_FALSE(Active(hud->CustomerGoalObject));
  EXPECT_EQ(TextOf(hud->TimerGoalText), "120");
}

TEST_F(Objective, ACountBasedLevelTellsItsCustomersAndTheWasteRule) {
  Row().LevelTargetType = LEVEL_TARGET_TYPE::COIN;
  Row().DontWaste = true;
  // Both rules are set on purpose: the panel has room for one, and the waste rule wins over the
  // burn rule.
  Row().DontBurn = true;
  level->state.coinTarget = 250;
  hud->ShowObjective();
  EXPECT_EQ(TextOf(hud->TargetGoalText), "Earn 250 Coins");
  EXPECT_EQ(TextOf(hud->DontTrowText), "Don't Throw Anything");
  EXPECT_TRUE(Active(hud->ObjectiveDontWaste));
  EXPECT_FALSE(Active(hud->ObjectiveDontBurn));
  EXPECT_TRUE(Active(hud->CustomerGoalObject));
  EXPECT_FALSE(Active(hud->TimerGoalObject));
  // The 12 is the maxCustomer that the fixture gives the level.
  EXPECT_EQ(TextOf(hud->customerGoalText), "12");
}

TEST_F(Objective, TwoBoostersJumpToTheTwoPointsAndPlayWaitsForTheReveal) {
  // The flags are set after ResetHud and before ShowObjective, so the reveal finds them when the
  // panel has gone.
  game->gameData.IsDontBurnActive(true);
  game->gameData.IsDoubleMoneyActive(true);  // the tip booster
  ASSERT_EQ(hud->getBoosterCount(), 2);
  hud->ShowObjective();
  // This is 5.1 s in, 1.5 s into a reveal of 2 s: the icons already rest on their points, but play
  // has not begun.
  StepSeconds(3.6 + 1.5);  // the panel, then most of the jump
  EXPECT_EQ(Constant::CurrentState(), Constant::OBJECTIVE_SCREEN);
  EXPECT_EQ(level->letCome, 0);
  EXPECT_FALSE(Active(hud->PowerUpInstantCook));
  ASSERT_TRUE(Active(hud->PowerUpDontBurn));
  ASSERT_TRUE(Active(hud->PowerUpExtraTip));
  const dw::Vector3 two0 = hud->TwoPowerUpTargetPos[0]->transform().localPosition();
  const dw::Vector3 two1 = hud->TwoPowerUpTargetPos[1]->transform().localPosition();
  EXPECT_EQ(At(hud->PowerUpDontBurn), (dw::Vector2{two0.x, two0.y}));
  // Points are handed out to the active boosters in order, so without instant cook the tip booster
  // takes the second point, not the third.
  EXPECT_EQ(At(hud->PowerUpExtraTip), (dw::Vector2{two1.x, two1.y}));
  EXPECT_FLOAT_EQ(hud->PowerUpDontBurn->transform().localScale().x, 0.65f);

  EXPECT_TRUE(StepUntil([&] { return Constant::CurrentState() == Constant::GAMEPLAY; }, 200));
  // The reveal adds its 2 s to the panel's 3.6 s, so play starts at about 5.6 s.
  EXPECT_NEAR(Seconds(), 3.6 + 2.0, 0.05);
  EXPECT_EQ(level->letCome, 1);
  EXPECT_FALSE(Active(hud->PowerUpDontBurn));
  EXPECT_FALSE(Active(hud->PowerUpExtraTip));
}

TEST_F(Objective, BoosterPairsAndTheirPoints) {
  struct Case {
    bool cook, burn, tip;
    // An icon's index is the number of active boosters before it in the order cook, burn, tip. The
    // tip icon therefore gets 0 alone, 1 beside one other and 2 when all three are on.
    std::vector<std::pair<const char*, size_t>> shown;  // icon, index of its point
    int points;                                         // 1, 2 or 3: the list used
  };
  const Case cases[] = {
      {true, false, false, {{"InstantCook", 0}}, 1},
      {false, false, true, {{"ExtraTip", 0}}, 1},
      {true, true, false, {{"InstantCook", 0}, {"DontBurn", 1}}, 2},
      {true, false, true, {{"InstantCook", 0}, {"ExtraTip", 1}}, 2},
      {true, true, true, {{"InstantCook", 0}, {"DontBurn", 1}, {"ExtraTip", 2}}, 3},
  };
  for (const Case& c : cases) {
    StartEngine();
    // A fresh scene per case keeps the flags and icons of the case before from leaking in.
    SetUp();
    game->gameData.IsInstantCookActive(c.cook);
    game->gameData.IsDontBurnActive(c.burn);
    game->gameData.IsDoubleMoneyActive(c.tip);
    hud->ShowObjective();
    StepSeconds(3.6 + 1.5);
    // The number of active boosters picks the list of points, so the same icon can land elsewhere:
    // the tip icon uses the single point alone and the third of three with all on.
    const auto& points = c.points == 1 ? hud->OnePowerUpTargetPos
                         : c.points == 2 ? hud->TwoPowerUpTargetPos
                                         : hud->ThreePowerUpTargetPos;
    size_t shown = 0;
    for (const auto& [name, index] : c.shown) {
      auto icon = std::string(name) == "InstantCook" ? hud->PowerUpInstantCook
                  : std::string(name) == "DontBurn"  ? hud->PowerUpDontBurn
                                                     : hud->PowerUpExtraTip;
      ASSERT_TRUE(Active(icon)) << name;
      const dw::Vector3 p = points[index]->transform().localPosition();
      EXPECT_EQ(At(icon), (dw::Vector2{p.x, p.y})) << name;
      ++shown;
    }
    // The loop above proves that the expected icons are visible; adding up the three flags proves
    // that no other one is.
    const int active = Active(hud->PowerUpInstantCook) + Active(hud->PowerUpDontBurn) + Active(hud->PowerUpExtraTip);
    EXPECT_EQ(static_cast<size_t>(active), shown);
  }
}

}  // namespace
}  // namespace hudtest
