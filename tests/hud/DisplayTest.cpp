/*
 * Checks what the in-level display shows: the counted-up target value, the progress bar, the
 * clock, the combo, customers, lollipops, the banner and the bonus level. A test builds the
 * display with MakeHud, lets ResetHud or ResetBonusHud take over the level's settings, then
 * changes the counters or the level state and steps frames. The inputs are shared state: the
 * static Constant counters, the level's state, its table row and the game data. Since ResetHud
 * zeroes the counters, a target has to be set after it, and changes to the row before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HudFixture.hpp"
#include "level/CustomerManager.hpp"
#include "engine/anim/Animator.hpp"
#include "level_ui/PaperEffectOver.hpp"

namespace hudtest {
namespace {

class Display : public HudFixture {};

// ------------------------------------------------------------------ count-up

struct CountCase {
  const char* name;
  int shown, target;
  std::vector<int> frames;  // the shown value after each frame
};

// HudFixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class CountUp : public HudFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountUp, FollowsTheDisplayTargetFrameByFrameAndNeverOvershoots) {
  const CountCase& c = GetParam();
  ASSERT_NE(MakeHud(), nullptr);
  // The reset clears the shown value and the target, so it has to come before the two lines that
  // set them.
  hud->ResetHud();
  hud->currentLevelTargetValue = c.shown;
  Constant::CurrentDisplayLevelTarget = c.target;
  std::vector<int> seen;
  // Three frames more than the listed ones show that the value rests on the target once it gets
  // there.
  for (size_t i = 0; i < c.frames.size() + 3; ++i) {
    Step();
    seen.push_back(hud->currentLevelTargetValue);
  }
  std::vector<int> expected = c.frames;
  for (int i = 0; i < 3; ++i) expected.push_back(c.target);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(TextOf(hud->coinText), std::to_string(c.target) + "/100");
  // The bar follows the share of the default target of 100, so 47 fills 47 percent of BarWidth.
  EXPECT_FLOAT_EQ(Width(hud->progressbar), hud->BarWidth * c.target / 100.0f);
}

// The step shrinks as the target comes near. From 0 to 47 the value moves by 10 while 27 or more
// are left, by 5 with 17 and 12 left, and by 1 from 40 on, where 7 are left. Going down is the
// same: from 70 to 25 it takes three tens, two fives and then ones.
INSTANTIATE_TEST_SUITE_P(
    Frames, CountUp,
    ::testing::Values(CountCase{"UpFrom0To47", 0, 47, {10, 20, 30, 35, 40, 41, 42, 43, 44, 45, 46, 47}},
                      CountCase{"Down12ToTheTarget", 42, 30, {37, 36, 35, 34, 33, 32, 31, 30}},
                      CountCase{"DownByTensFirst", 70, 25, {60, 50, 40, 35, 30, 29, 28, 27, 26, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Display, TheShownValueCatchesUpWithARewardIconsLanding) {
  MakeHud();
  hud->ResetHud();
  Constant::AddLevelTarget(25);  // the reward starts flying: the win test counts it at once
  StepFrames(5);
  // Only the display target moves the shown value, so five frames change nothing while the icon is
  // in flight.
  EXPECT_EQ(hud->currentLevelTargetValue, 0);
  Constant::AddDisplayLevelTarget(25);  // it lands
  Step();
  EXPECT_EQ(hud->currentLevelTargetValue, 10);
  // From 10 the value passes 15 and 20 and then goes up by ones, seven frames in all, so ten are
  // enough.
  StepFrames(10);
  EXPECT_EQ(hud->currentLevelTargetValue, 25);
  EXPECT_EQ(TextOf(hud->coinText), "25/100");
}

// ------------------------------------------------------------------ clock text

TEST(HudClock, GetTimeRoundsTheRestOfTheMinuteHalfToEven) {
  // A half goes to the even neighbour: 69.5 and 70.5 both give 70, while 58.5 gives 58 and 59.5
  // gives 60. Times below zero give 0, and times over a minute stay plain seconds, so 90 is "90".
  const std::pair<float, const char*> table[] = {
      {69.5f, "70"}, {70.5f, "70"}, {58.5f, "58"}, {59.5f, "60"}, {-0.2f, "0"}, {10.5f, "10"},
      {11.5f, "12"}, {0.0f, "0"},   {0.4f, "0"},   {119.5f, "120"}, {90.0f, "90"}, {-61.0f, "0"}};
  for (const auto& [time, text] : table) EXPECT_EQ(HudMenu::GetTime(time), text) << time;
  // Not-a-number has to be caught as well, since converting it to an integer is undefined.
  EXPECT_EQ(HudMenu::GetTime(std::nanf("")), "0");
}

// ------------------------------------------------------------------ bar width

TEST_F(Display, ATargetOfZeroGivesAnEmptyBarNeverADivision) {
  MakeHud();
  // Set before the reset, which reads the target from the row.
  Row().MaxLevelTarget = 0;
  hud->ResetHud();
  EXPECT_EQ(hud->maxtarget, 0);
  EXPECT_EQ(TextOf(hud->coinText), "0/0");
  EXPECT_EQ(Width(hud->progressbar), 0.0f);
  Constant::CurrentDisplayLevelTarget = 10;
  StepFrames(12);
  // The number still counts up with a target of zero; only the bar stays empty.
  EXPECT_EQ(hud->currentLevelTargetValue, 10);
  EXPECT_EQ(Width(hud->progressbar), 0.0f);
  EXPECT_EQ(TextOf(hud->coinText), "10/0");
  hud->setReduceWidth(5);
  EXPECT_EQ(Width(hud->progressbar), 0.0f);
}

TEST_F(Display, TheBarStaysBetweenEmptyAndItsRecordedFullWidth) {
  MakeHud();
  hud->ResetHud();
  const float full = hud->maxRect.width;
  // With a full width of zero the comparisons below would hold without showing anything.
  ASSERT_GT(full, 0);
  EXPECT_EQ(hud->BarWidth, full);
  hud->setCurrentWidth(50);
  EXPECT_FLOAT_EQ(Width(hud->progressbar), full / 2);
  // The target is 100, so 250 stops at the full width, and -30 further down stops at zero.
  hud->setCurrentWidth(250);
  EXPECT_FLOAT_EQ(Width(hud->progressbar), full);
  hud->setCurrentWidth(-30);
  EXPECT_EQ(Width(hud->progressbar), 0.0f);
}

// ------------------------------------------------------------------ reset

TEST_F(Display, ResetShowsTheTargetKindTheRuleMarkAndTheLimit) {
  struct Case {
    bool waste, burn;
    float frame;
    bool wasteMark, burnMark;
  };
  // The frame is 360 wide without a rule mark and 400 with one. The rows run on the same display,
  // so each reset must also take away the mark of the row before.
  const Case cases[] = {{false, false, 360, false, false},
                        {true, false, 400, true, false},
                        {false, true, 400, false, true},
                        {true, true, 400, true, false}};  // both flags: the don't-waste mark only
  MakeHud();
  for (const Case& c : cases) {
    Row().DontWaste = c.waste;
    Row().DontBurn = c.burn;
    hud->ResetHud();
    EXPECT_FLOAT_EQ(Width(hud->whitebar), c.frame) << c.waste << c.burn;
    EXPECT_EQ(Active(hud->DontWaste), c.wasteMark) << c.waste << c.burn;
    EXPECT_EQ(Active(hud->DontBurn), c.burnMark) << c.waste << c.burn;
  }

  Row().LevelTargetType = LEVEL_TARGET_TYPE::HEART;
  hud->ResetHud();
  // The icons are picked by index, and a heart target lights the second one alone.
  ASSERT_EQ(hud->TargetIconObjects.size(), 3u);
  EXPECT_FALSE(Active(hud->TargetIconObjects[0]));
  EXPECT_TRUE(Active(hud->TargetIconObjects[1]));
  EXPECT_FALSE(Active(hud->TargetIconObjects[2]));

  // Count-based: the customers to come.
  EXPECT_TRUE(Active(hud->CustomerObject));
  EXPECT_FALSE(Active(hud->TimerObject));
  // The level expects 12 customers and none has come yet.
  EXPECT_EQ(TextOf(hud->customerText), "12");
  // Time-based: the clock.
  level->state.isTimeBaseLevel = true;
  level->state.currentTime = 90;
  hud->ResetHud();
  EXPECT_TRUE(Active(hud->TimerObject));
  EXPECT_FALSE(Active(hud->CustomerObject));
  EXPECT_EQ(TextOf(hud->TimerText), "90");
  EXPECT_EQ(TextOf(hud->comboText), "C");
  EXPECT_EQ(hud->comboBarImage->fillAmount(), 0.0f);
}

TEST_F(Display, ResetZeroesTheLevelCountersAndTheShownValue) {
  MakeHud();
  Constant::CurrentDisplayLevelTarget = 40;
  Constant::CurrentLevelTarget = 40;
  Constant::DishBurned = true;
  // Ten frames bring the shown value up to 40, so the reset has something to clear.
  StepFrames(10);
  ASSERT_EQ(hud->currentLevelTargetValue, 40);
  game->gameData.GAME_LOLLIPOP_COUNT = 3;
  hud->ResetHud();
  EXPECT_EQ(hud->currentLevelTargetValue, 0);
  EXPECT_EQ(Constant::CurrentDisplayLevelTarget, 0);
  EXPECT_EQ(Constant::CurrentLevelTarget, 0);
  EXPECT_FALSE(Constant::DishBurned);
  EXPECT_EQ(TextOf(hud->coinText), "0/100");
  EXPECT_EQ(Width(hud->progressbar), 0.0f);
  // The lollipop stock belongs to the game data, so the reset shows it and does not zero it.
  EXPECT_EQ(TextOf(hud->LolliPopCountText), "3");
}

TEST_F(Display, TheDisplayReadsTheLevelsCustomerManager) {
  // The fixture's level object goes first, so that the display built afterwards takes the
  // CustomerManager as its level.
  engine().DestroyImmediate(&level->gameObject());
  auto* customers = Place<CustomerManager>("CustomerManager");
  customers->isTimeBaseLevel = true;
  customers->currentTime = 75;
  MakeHud();
  hud->ResetHud();
  EXPECT_EQ(hud->Level(), static_cast<IHudLevelSource*>(customers));
  EXPECT_TRUE(Active(hud->TimerObject));
  EXPECT_EQ(TextOf(hud->TimerText), "75");
  EXPECT_FALSE(customers->StartSpwaning());
  // The call goes through the interface, and the manager's own spawning flag shows that it
  // arrived.
  hud->Level()->LetCustomersCome();
  EXPECT_TRUE(customers->StartSpwaning());
}

// ------------------------------------------------------------------ every frame

TEST_F(Display, EveryFrameWritesTheComboTheLollipopStockAndTheCustomersToCome) {
  MakeHud();
  hud->ResetHud();
  level->state.CurrentComboCount = 2;
  level->state.comboResetTime = 1.5f;
  level->state.MaxComboResetTime = 6;
  level->state.spawnCount = 5;
  game->gameData.GAME_LOLLIPOP_COUNT = 0;
  Step();
  EXPECT_EQ(TextOf(hud->comboText), "x2");
  // The bar is the time left over the full combo time, 1.5 / 6 = 0.25.
  EXPECT_FLOAT_EQ(hud->comboBarImage->fillAmount(), 0.25f);
  // Five of the 12 customers have come, which leaves 7.
  EXPECT_EQ(TextOf(hud->customerText), "7");
  // An empty stock shows a plus sign in place of the number 0.
  EXPECT_EQ(TextOf(hud->LolliPopCountText), "+");

  level->state.CurrentComboCount = 0;
  level->state.MaxComboResetTime = 0;  // no combo time: an empty bar
  level->state.spawnCount = 14;        // more arrived than the count: 0, never negative
  game->gameData.GAME_LOLLIPOP_COUNT = 2;
  Step();
  // The frame update writes "C " with a trailing space, while ResetHud writes "C" without one.
  EXPECT_EQ(TextOf(hud->comboText), "C ");
  EXPECT_EQ(hud->comboBarImage->fillAmount(), 0.0f);
  EXPECT_EQ(TextOf(hud->customerText), "0");
  EXPECT_EQ(TextOf(hud->LolliPopCountText), "2");

  level->state.isTimeBaseLevel = true;
  level->state.currentTime = 58.5f;
  Step();
  EXPECT_EQ(TextOf(hud->TimerText), "58");
  level->state.currentTime = -0.2f;
  Step();
  EXPECT_EQ(TextOf(hud->TimerText), "0");
}

// ------------------------------------------------------------------ clock colour

TEST_F(Display, TheClockBlinksInItsLastSecondsAndEndsInItsNormalColour) {
  MakeHud();
  level->state.isTimeBaseLevel = true;
  level->state.currentTime = 9.6f;
  hud->ResetHud();
  // Both colours are read by index right after this, so a shorter list has to stop the test.
  ASSERT_GE(hud->TextColor.size(), 2u);
  const dw::Color normal = hud->TextColor[0], warning = hud->TextColor[1];
  EXPECT_EQ(hud->TimerText->color(), normal);

  hud->ChangeColor();
  EXPECT_TRUE(hud->changeColor);
  hud->ChangeColor();  // already running: nothing more
  // Half of the 0.1 s delay has passed, so the colour has not changed yet.
  StepSeconds(0.05);
  EXPECT_EQ(hud->TimerText->color(), normal);
  StepSeconds(0.1);  // 0.1 s after the call: the warning colour
  EXPECT_EQ(hud->TimerText->color(), warning);
  // The changes fall at 0.1, 0.4 and 0.7 s after the call; the checks come at 0.15, 0.45 and 0.75
  // s, clear of each change.
  StepSeconds(0.3);  // then every 0.3 s the next colour of the list
  EXPECT_EQ(hud->TimerText->color(), normal);
  StepSeconds(0.3);
  EXPECT_EQ(hud->TimerText->color(), warning);

  level->state.currentTime = 0;
  // The next change is due at 1.0 s and this runs to 1.1 s. With the clock at 0, that change ends
  // the blinking and puts the normal colour back.
  StepSeconds(0.35);
  EXPECT_EQ(hud->TimerText->color(), normal);
  EXPECT_FALSE(hud->changeColor);
  // Several intervals pass here, and a timer still running would have changed the colour again.
  StepSeconds(1);
  EXPECT_EQ(hud->TimerText->color(), normal);
}

TEST_F(Display, TheColourStepDoesNothingOnACountBasedLevel) {
  MakeHud();
  hud->ResetHud();
  hud->ChangeColor();
  StepSeconds(1);
  EXPECT_EQ(hud->TimerText->color(), hud->TextColor[0]);
}

// ------------------------------------------------------------------ banner and buttons

TEST_F(Display, TheClosingBannerSaysTimeUpOrClosed) {
  MakeHud();
  EXPECT_FALSE(Active(hud->ClosedBaner));
  hud->ShowClosedBaner(true);
  EXPECT_TRUE(Active(hud->ClosedBaner));
  EXPECT_EQ(TextOf(hud->ClosedText), "TIME UP");
  // Showing the same banner twice must not alter its text.
  hud->ShowClosedBaner(true);
  EXPECT_EQ(TextOf(hud->ClosedText), "TIME UP");
  hud->ShowClosedBaner(false);
  EXPECT_EQ(TextOf(hud->ClosedText), "CLOSED");
}

TEST_F(Display, ACoinLandingPlaysTheChimeAndTheBurst) {
  MakeHud();
  // Drops the sounds played while the display was built, so that the count covers this landing
  // only.
  sound->played.clear();
  hud->playCoinEffct();
  EXPECT_EQ(sound->Count(SoundId::STAR_AT_HUD_SOUND), 1u);
  EXPECT_TRUE(hud->CoinEffect->isPlaying());
}

TEST_F(Display, HideDetailsClearsTheButtonsTheBannerAndTheStrip) {
  MakeHud();
  SetLevel(1, 0);
  // The buttons, the pause panel and the banner are switched on first, so that hiding them has an
  // effect to check.
  hud->ShowButtons();
  hud->PausePanel->SetActive(true);
  hud->ShowClosedBaner(false);
  hud->HideDetails();
  for (const auto& o : {hud->PausePanel, hud->RecBookObject, hud->LolliPopTarget, hud->GrayLolliPop, hud->ClosedBaner,
                        hud->HudBar})
    EXPECT_FALSE(Active(o)) << o->name();
}

TEST_F(Display, ThePauseButtonReachesThePauseMenu) {
  MakeHud();
  Constant::CurrentState(Constant::GAMEPLAY);
  auto* menu = engine().CreateGameObject("PauseMenu");
  auto* pause = menu->AddComponent<PlayAnimationManager>();
  hud->PauseButtonPressed();
  EXPECT_TRUE(pause->PausebuttonPress());
  hud->RecipeBookPressed();  // handed on; the book is the panels' to open
}

TEST_F(Display, ThePauseOpenerShowsTheMenuAndPressesPauseAtTheEndOfTheFrame) {
  MakeHud();
  Constant::CurrentState(Constant::GAMEPLAY);
  auto* menu = engine().CreateGameObject("PauseMenu");
  menu->SetActive(false);
  auto* pause = menu->AddComponent<PlayAnimationManager>();
  hud->InitPausePanel();
  EXPECT_TRUE(menu->activeSelf());
  // The menu is already active here, but the press has not come yet; it follows within the frame
  // that Step runs.
  EXPECT_FALSE(pause->PausebuttonPress());
  Step();
  EXPECT_TRUE(pause->PausebuttonPress());
}

TEST_F(Display, LeavingAConfettiBurstSetsItsIdBack) {
  // The animator looks the behaviour up by name, so it has to be registered under exactly this
  // one.
  ASSERT_NE(dw::StateBehaviourRegistry::Find("PaperEffectOver"), nullptr);
  auto* animator = engine().CreateGameObject("Burst")->AddComponent<dw::Animator>();
  animator->SetInteger("PaperEffectId", 1);
  PaperEffectOver over;
  // The exit call is made directly, so the test needs no animation states; the integer would keep
  // its 1 if the call did not set it back.
  over.OnStateExit(*animator, dw::AnimatorStateInfo{});
  EXPECT_EQ(animator->GetInteger("PaperEffectId"), -1);
}

// ------------------------------------------------------------------ bonus level

TEST_F(Display, TheBonusLevelShowsTheValueAloneAndAPremiumTargetFiveTimesOver) {
  VexelConstant::IsBonusLevel = true;
  MakeHud();
  level->bonusType = LEVEL_TARGET_TYPE::COIN;
  level->bonusMax = 40;
  level->premium = true;
  level->state.isTimeBaseLevel = true;
  level->state.currentTime = 60;
  hud->ResetBonusHud(true);
  // A premium target counts five times: 40 * 5 = 200.
  EXPECT_EQ(hud->maxtarget, 200);
  // The bonus level leaves out the "/200" that a normal level would show after the value.
  EXPECT_EQ(TextOf(hud->coinText), "0");
  EXPECT_EQ(TextOf(hud->TimerText), "60");
  EXPECT_TRUE(Active(hud->TargetIconObjects[0]));
  const float full = hud->BarWidth;
  ASSERT_GT(full, 0);

  Constant::CurrentDisplayLevelTarget = 100;
  StepFrames(20);
  EXPECT_EQ(TextOf(hud->coinText), "100");
  EXPECT_EQ(TextOf(hud->comboText), "C ");
  // The value of 100 is half of the 200, so half of the bar is filled.
  EXPECT_FLOAT_EQ(Width(hud->progressbar), full / 2);
  // A restart keeps the full width of the first load, though the fill is shorter now.
  hud->ResetBonusHud(false);
  EXPECT_EQ(hud->BarWidth, full);
  // A value equal to the target fills the whole width, which fails if the restart took the
  // half-filled bar as the full one.
  hud->setCurrentWidth(200);
  EXPECT_FLOAT_EQ(Width(hud->progressbar), full);
}

TEST_F(Display, ABonusRunStartsWithoutTheObjectivePanel) {
  MakeHud();
  hud->AvoidObjetiveScreen(false);
  EXPECT_EQ(Constant::CurrentState(), Constant::OBJECTIVE_SCREEN);
  EXPECT_EQ(level->startScreens, 1);
  // With false the start screen comes up and the customers are held back.
  EXPECT_EQ(level->letCome, 0);
  EXPECT_FALSE(Active(hud->PausePanel));
  hud->AvoidObjetiveScreen(true);
  // With true the game state goes straight to play, the customers are let in and the bonus run
  // begins, each of them once.
  EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
  EXPECT_EQ(level->letCome, 1);
  EXPECT_EQ(level->bonusStarted, 1);
  EXPECT_FALSE(hud->IsLolliPopUsed);
}

}  // namespace
}  // namespace hudtest
