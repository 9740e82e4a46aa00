/*
 * Opens the level start popup over a map built in code and checks the texts, sprites, active
 * objects and shared game state that result. The fixture makes the popup the map's target panel; a
 * test then shapes the save with helpers such as Star and OpenLevels, and only after that calls
 * Open, since the popup settles its state as it is shown. Once open, tests call the screen
 * directly and read the outcome through object paths below StartPopup. The level designer, the
 * daily task and the Constant flags are shared between objects, so the order of setting and
 * opening matters.
 */
#include <gtest/gtest.h>

#include "MapFixture.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace maptest {
namespace {

// The shipped start popup over the map built in code.
class StartPopup : public MapFixture {
 protected:
  // Stays null until Open has run, so a test that calls into the screen has to open a level first.
  StartScreen* screen = nullptr;
  // A fatal assertion here keeps the test body from running, so the tests can count on the popup
  // being the target panel.
  void SetUp() override {
    MapFixture::SetUp();
    Enter();
    map->noteShop = true;
    map->noteGift = true;
    dw::GameObject* popup = engine().Instantiate("StartPopup");
    ASSERT_NE(popup, nullptr);
    map->TargetPanel = popup;
    // With 50 energy and the refill marked as given, the free energy gift stays out of the other
    // tests; FreeRefill sets both values again before it opens the popup.
    game->Energy(50);
    game->setEnergyRefillCompleted(true);
    LevelDesigner::Instance()->AreaIndex(0);
  }
  // The daily task test changes the current task's count, which would otherwise carry over into
  // later tests.
  void ResetStatics() override {
    MapFixture::ResetStatics();
    TaskDesigner::ResetStatics();
  }
  // The popup of a level, as a level button opens it.
  void Open(int level) {
    // The level has to be chosen before the panel opens, and the screen is fetched only after 0.3
    // s of frames, when the popup is up.
    LevelDesigner::Instance()->LevelIndex(level);
    map->OpenTargetPanel();
    Run(0.3);
    screen = StartScreen::Instance.get();
  }
  // Hides the panel and its first child, so that a second Open in the same test starts again from
  // a hidden popup.
  void Close() {
    map->TargetPanel->SetActive(false);
    map->TargetPanel->transform().GetChild(0)->gameObject().SetActive(false);
  }
  // A missing object or component yields a marker with the path, so a failed comparison names what
  // was not found instead of crashing.
  std::string TextAt(const std::string& path) {
    auto* t = Find("StartPopup/Content/" + path) ? Find("StartPopup/Content/" + path)->GetComponent<dw::Text>() : nullptr;
    return t ? t->text() : "<no text at " + path + ">";
  }
  std::string SpriteAt(const std::string& path) {
    auto* i = Find("StartPopup/Content/" + path) ? Find("StartPopup/Content/" + path)->GetComponent<dw::Image>() : nullptr;
    return i ? i->sprite().name : "<no image at " + path + ">";
  }
  bool On(const std::string& path) { return Active("StartPopup/Content/" + path); }
  // Only a locked successor is opened, so one already played keeps its status. Star(2, 0) in a new
  // game leaves A starred, B open and C locked; the last sub-level, 2, has no successor.
  void Star(int level, int sub) {
    game->Sub(0, level, sub).starValue = 1;
    game->Sub(0, level, sub).subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
    // Winning a sub-level opens the next one.
    if (sub < 2 && game->Sub(0, level, sub + 1).subLevelStatus == LEVEL_STATUS::LOCKED)
      game->Sub(0, level, sub + 1).subLevelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
  }
  void OpenLevels(int area, int count) {
    game->gameData.areas.at(static_cast<size_t>(area)).base().unlockedLevel = count;
  }
  // Two cards, with area 1 open far enough for every booster.
  void BoostersOpen() {
    game->cards = 2;
    OpenLevels(1, 7);
  }
  float FrameHeight() { return Find("StartPopup/Frame")->GetComponent<dw::RectTransform>()->sizeDelta().y; }
};

// Indices count from zero while the title counts from one: level index 2 with sub-level index 1
// reads "Level 3 B". A has its star, so the choice moves on to B.
TEST_F(StartPopup, TheFirstSubLevelWithoutAStarIsChosenAndNamed) {
  OpenLevels(0, 3);
  Star(2, 0);
  Open(2);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(TextAt("Title"), "Level 3 B");
  EXPECT_EQ(LevelDesigner::Instance()->SubLevelIndex(), 1);
  EXPECT_TRUE(On("BlockB/Arrow"));
  EXPECT_FALSE(On("BlockA/Arrow"));
  EXPECT_EQ(SpriteAt("BlockA/State"), "SubLevelWon");
  EXPECT_EQ(SpriteAt("BlockA"), "Marker green");
  EXPECT_EQ(SpriteAt("BlockB"), "Marker orange");
  EXPECT_EQ(TextAt("BlockA/Letter"), "A");
  EXPECT_EQ(TextAt("BlockC/Letter"), "C");
  EXPECT_EQ(TextAt("Start/Cost"), "1");
  EXPECT_EQ(TextAt("Objective/Label"), "Objective");
  EXPECT_EQ(TextAt("Objective/Amount"), std::to_string(LevelDesigner::Instance()->MaxLevelTarget()));
  const int type = static_cast<int>(LevelDesigner::Instance()->LevelTargetType());
  const char* icons[3] = {"Coin", "Heart", "Served dish"};
  // The type is used as an array index below, so a negative one must end the test first.
  ASSERT_GE(type, 0);
  EXPECT_EQ(SpriteAt("Objective/Icon"), icons[type]);
}

// With no sub-level left to prefer, the index set before opening survives. Sub-level 1 therefore
// still gives B, although A comes first.
TEST_F(StartPopup, WithEverySubLevelStarredTheCurrentOneStays) {
  OpenLevels(0, 3);
  for (int s = 0; s < 3; ++s) Star(2, s);
  LevelDesigner::Instance()->LevelIndex(2);
  LevelDesigner::Instance()->SubLevelIndex(1);
  Open(2);
  EXPECT_EQ(TextAt("Title"), "Level 3 B");
  EXPECT_FALSE(Constant::PlayingDailyTaskLevel);
}

// Without the daily task flag a starred A would give way to B. Opening uses the flag up: it turns
// false, the playing flag turns true and the temporary count of 7 drops to 0.
TEST_F(StartPopup, FromTheDailyTaskAStarredSubLevelStaysAndTheTaskCountsFromZero) {
  Star(0, 0);
  Constant::CameFromDailyTaskScreen = true;
  TaskDesigner::Instance()->getCurrentTask().TempCurrentCount = 7;
  LevelDesigner::Instance()->LevelIndex(0);
  LevelDesigner::Instance()->SubLevelIndex(0);
  Open(0);
  EXPECT_EQ(TextAt("Title"), "Level 1 A");
  EXPECT_TRUE(On("BlockA/Arrow"));
  EXPECT_TRUE(Constant::PlayingDailyTaskLevel);
  EXPECT_FALSE(Constant::CameFromDailyTaskScreen);
  EXPECT_EQ(TaskDesigner::Instance()->getCurrentTask().TempCurrentCount, 0);
}

TEST_F(StartPopup, ALockedOrStarredSubLevelIsNotSelectable) {
  Open(0);
  ASSERT_NE(screen, nullptr);
  screen->setInfo(2);  // locked in a new game
  EXPECT_EQ(LevelDesigner::Instance()->SubLevelIndex(), 0);
  // There are only the indices 0 to 2, so 5 is ignored just like the locked sub-level.
  screen->setInfo(5);
  EXPECT_EQ(LevelDesigner::Instance()->SubLevelIndex(), 0);
  EXPECT_TRUE(On("BlockA/Arrow"));
  EXPECT_EQ(SpriteAt("BlockC/State"), "SubLevelLocked");
}

// The stock of 3 and the active flag are set on purpose: with one card, opening must still switch
// the booster off. Grey is recognised by a material other than the default one.
TEST_F(StartPopup, WithOneCardTheBoostersAreOffGreyAndHidden) {
  game->cards = 1;
  game->gameData.PowerDontBurnIsActive = true;
  game->gameData.SetPowerDontBurnCount(3);
  Open(0);
  EXPECT_FALSE(game->gameData.PowerDontBurnIsActive);
  EXPECT_FALSE(On("Boosters"));
  EXPECT_FLOAT_EQ(FrameHeight(), 520);
  auto* icon = Find("StartPopup/Content/Boosters/NoBurn/Icon")->GetComponent<dw::Image>();
  EXPECT_FALSE(icon->material() == dw::Graphic::defaultMaterial());
}

// The same booster has two names here: the double money count and flag belong to the ExtraTip
// object and to toggle index 1. Index 0 is NoBurn and index 2 is InstantCook.
TEST_F(StartPopup, OpenBoostersShowTheirStockOrPlusAndTheFrameGrows) {
  BoostersOpen();
  game->gameData.SetPowerDontBurnCount(2);
  game->gameData.SetPowerDoubleMoneyCount(0);
  game->gameData.PowerDoubleMoneyIsActive = true;  // no stock: switched off on show
  Open(0);
  EXPECT_TRUE(On("Boosters"));
  EXPECT_FLOAT_EQ(FrameHeight(), 580);
  EXPECT_EQ(TextAt("Boosters/Label"), "Choose Boosters");
  EXPECT_FALSE(game->gameData.PowerDoubleMoneyIsActive);
  EXPECT_EQ(TextAt("Boosters/NoBurn/Stock/Count"), "2");
  EXPECT_EQ(TextAt("Boosters/ExtraTip/Stock/Count"), "+");
  EXPECT_FALSE(On("Boosters/NoBurn/Tick"));
  auto* icon = Find("StartPopup/Content/Boosters/NoBurn/Icon")->GetComponent<dw::Image>();
  EXPECT_TRUE(icon->material() == dw::Graphic::defaultMaterial());

  // A tap switches it on: the tick shows; again: the stock.
  screen->TogglePowerUp(0);
  EXPECT_TRUE(game->gameData.PowerDontBurnIsActive);
  EXPECT_TRUE(On("Boosters/NoBurn/Tick"));
  EXPECT_FALSE(On("Boosters/NoBurn/Stock"));
  screen->TogglePowerUp(0);
  EXPECT_FALSE(game->gameData.PowerDontBurnIsActive);

  // No stock: the shop's booster page, and the switch stays off.
  screen->TogglePowerUp(1);
  EXPECT_FALSE(game->gameData.PowerDoubleMoneyIsActive);
  EXPECT_TRUE(Noted("shop 3"));
  // A pack bought: the number shows.
  game->gameData.SetPowerDoubleMoneyCount(5);
  // The stock was changed behind the open popup, so reset is needed to bring the printed number
  // from "+" to 5.
  screen->reset();
  EXPECT_EQ(TextAt("Boosters/ExtraTip/Stock/Count"), "5");
}

TEST_F(StartPopup, ALockedBoosterShowsTheLockedAlertAndARefusedTapDoesNothing) {
  game->cards = 2;
  OpenLevels(1, 5);  // no burn open, extra tip and instant cook not yet
  game->gameData.SetPowerInstantCookCount(4);
  Open(0);
  EXPECT_FALSE(On("Boosters/InstantCook/Stock"));
  sounds->played.clear();
  screen->TogglePowerUp(2);
  EXPECT_FALSE(game->gameData.PowerInstantCookIsActive);
  ASSERT_FALSE(journal.empty());
  // Searching backwards from position 0 can match only at the start, so the alert entry may carry
  // more text after the message.
  EXPECT_EQ(journal.back().rfind("alert " + StringConstant::Locked_Booster, 0), 0u) << journal.back();
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1);

  game->gameData.SetPowerDontBurnCount(4);
  // This booster is unlocked and stocked, so only the refusing gate can keep it off.
  gate->refuse = true;
  screen->TogglePowerUp(0);
  EXPECT_FALSE(game->gameData.PowerDontBurnIsActive);
  EXPECT_EQ(journal.back(), "gate 10");
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 2);  // the sound comes before the gate
}

TEST_F(StartPopup, TheMittenHighlightShowsOnlyOnTheStartScreen) {
  // The first sub-level of the area with a mitten.
  int level = 0, sub = 0;
  for (; level < 20; ++level) {
    // The empty loop stops at the first sub-level with a mitten or at 3, so sub < 3 afterwards
    // means one was found.
    for (sub = 0; sub < 3 && !LevelDesigner::Instance()->IsKeyPresent(level, sub); ++sub) {
    }
    if (sub < 3) break;
  }
  ASSERT_LT(level, 20);
  const std::string block = std::string("Block") + "ABC"[sub];
  // The count must be one above the index: level index 4 needs five open levels.
  OpenLevels(0, level + 1);
  game->gameData.areas.at(0).base().levelInfo.at(static_cast<size_t>(level)).levelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
  Open(level);
  ASSERT_TRUE(On(block + "/Key"));
  EXPECT_FALSE(On(block + "/KeyWon"));
  EXPECT_TRUE(On(block + "/Key/Glow"));
  Constant::CurrentState(Constant::UPGRADE_SCREEN);
  // The glow follows the state on the next frame, so each state change needs a step before the
  // check.
  Step(kDt);
  EXPECT_FALSE(On(block + "/Key/Glow"));
  Constant::CurrentState(Constant::START_SCREEN);
  Step(kDt);
  EXPECT_TRUE(On(block + "/Key/Glow"));
  // Won, it shows the won mitten instead.
  Close();
  // Stars run from A up to the mitten's sub-level, so each one is opened by the win before it.
  for (int s = 0; s <= sub; ++s) Star(level, s);
  Open(level);
  EXPECT_TRUE(On(block + "/KeyWon"));
  EXPECT_FALSE(On(block + "/Key"));
}

// Level index 2 is the third level, the last one the rule covers, and one card keeps the game in
// the first area.
TEST_F(StartPopup, TheUpgradeHintNeverShowsInTheFirstThreeLevelsOfTheFirstArea) {
  game->cards = 1;
  OpenLevels(0, 3);
  Open(2);
  EXPECT_FALSE(On("UpgradeHint"));
}

// The first four values after the name are the state before opening; fills is the expected
// outcome.
struct RefillCase {
  const char* name;
  double energy;
  int cards;
  bool given;
  bool starting;
  bool fills;
};

class FreeRefill : public StartPopup, public testing::WithParamInterface<RefillCase> {};

// The gift needs energy below 10, one card, no earlier gift and no start under way. Each refusing
// row breaks one of these conditions, and 9 against 10 pins the energy limit.
TEST_P(FreeRefill, FillsTheBarOncePerSave) {
  const RefillCase& c = GetParam();
  game->cards = c.cards;
  game->Energy(c.energy);
  game->setEnergyRefillCompleted(c.given);
  map->PlayingStarted = c.starting;
  Open(0);
  Step(kDt);
  EXPECT_EQ(game->ENERGY(), c.fills ? game->EnergyMaxValue() : c.energy);
  EXPECT_EQ(Count("supply gift"), c.fills ? 1 : 0);
  EXPECT_EQ(game->IsEnergyRefillCompleted(), c.given || c.fills);
  if (c.fills) {
    game->Energy(3);  // spent again: never a second gift
    Run(0.2);
    EXPECT_EQ(game->ENERGY(), 3);
    EXPECT_EQ(Count("supply gift"), 1);
  }
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(StartPopup, FreeRefill,
                         testing::Values(RefillCase{"NineInTheFirstArea", 9, 1, false, false, true},
                                         RefillCase{"Ten", 10, 1, false, false, false},
                                         RefillCase{"AlreadyGiven", 9, 1, true, false, false},
                                         RefillCase{"TwoCards", 0, 2, false, false, false},
                                         RefillCase{"WhileAStartRuns", 0, 1, false, true, false}),
                         [](const testing::TestParamInfo<RefillCase>& i) { return i.param.name; });

}  // namespace
}  // namespace maptest
