/*
 * Checks the help tables and the press gates of the bonus level and the room without loading a
 * scene. The table tests read the shipped data and feed small JSON texts to the parsers, which
 * refuse a help that could get stuck. The gate tests place the game data, a help table and a
 * generator by hand, start a help and ask IsInValidPress about different controls. That call
 * answers true to refuse a press, and for some steps an accepted press also advances the help, so
 * the order of the questions is part of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/BonusGameLoader.hpp"
#include "core/CoreFixture.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "help/BonusHelpDeiseigner.hpp"
#include "help/BonusHelpGenerator.hpp"
#include "help/RoomHelpDeiseigner.hpp"
#include "help/RoomHelpGenerator.hpp"
#include "help/ScreenHelpTables.hpp"
#include "progression/DecorHudManager.hpp"

namespace {

using BP = BONUS_HELP_POSTION_ID;
using RP = ROOM_HELP_POSTION_ID;
namespace tables = screen_help_tables;

// ------------------------------------------------------------------ the tables

class ScreenTables : public CoreFixture {};

// FirstHelpIndex gives -1 for a help that is not in the table. Map helps are looked up by number,
// 1 to 12, so a failure names the missing one.
TEST_F(ScreenTables, TheShippedTablesLoadWithEveryHelpTheGameStarts) {
  const auto map = tables::ReadMap(engine().content());
  for (int id = 1; id <= 12; ++id)
    EXPECT_NE(FirstHelpIndex(map, &MAP_HELP_DATA::MapHelpId, static_cast<MAP_HELP_ID>(id)), -1) << "map help " << id;
  const auto bonus = tables::ReadBonus(engine().content());
  EXPECT_NE(FirstHelpIndex(bonus, &BONUS_HELP_DATA::BonusHelpId, BONUS_HELP_ID::HELP_INTRO), -1);
  EXPECT_NE(FirstHelpIndex(bonus, &BONUS_HELP_DATA::BonusHelpId, BONUS_HELP_ID::HELP_TRASH), -1);
  const auto room = tables::ReadRoom(engine().content());
  // Stops the test on any other size, since the next line indexes the first entry.
  ASSERT_EQ(room.size(), 1u);
  EXPECT_EQ(room[0].RoomHelpSteps.front().Step_Id, RP::HELP_POS_CHAIR_ICON);
}

TEST_F(ScreenTables, HelpsThatCouldNeverFinishAreRefusedNamingTheEntry) {
  // One refused document: table picks the parser, and fault is a piece of text its error message
  // must contain.
  struct Case {
    const char* name;
    const char* json;
    int table;  // 0 map, 1 bonus, 2 room
    const char* fault;
  };
  // Each entry breaks one rule. In the introduction case the fifth step has no waitTime, and the
  // message calls it step 4 because steps count from zero. Ids may be written as names or as
  // numbers, as "MapHelpId": 2 shows.
  const Case cases[] = {
      {"no steps", R"({"MapHelpData": [{"MapHelpId": "HELP_GAME_AVATAR", "MapHelpSteps": []}]})", 0, "no steps"},
      {"a step after the outfit shop",
       R"({"MapHelpData": [{"MapHelpId": "HELP_GAME_AVATAR", "MapHelpSteps": [{"Step_Id": "HELP_POS_AVTAR"}, {"Step_Id": "HELP_POS_AVTAR"}]}]})",
       0, "never hands the help back"},
      {"a step after a booster",
       R"({"MapHelpData": [{"MapHelpId": "HELP_GAME_NO_BURN", "MapHelpSteps": [{"Step_Id": "HELP_POS_NO_BURN"}, {"Step_Id": "HELP_POS_NONE", "waitTime": 1}]}]})",
       0, "never hands the help back"},
      {"a press the help never takes",
       R"({"MapHelpData": [{"MapHelpId": "HELP_GAME_AVATAR", "MapHelpSteps": [{"Step_Id": "HELP_POS_CARD_OPEN"}]}]})",
       0, "never takes"},
      {"an unknown position", R"({"MapHelpData": [{"MapHelpId": 2, "MapHelpSteps": [{"Step_Id": "HELP_POS_SOFA"}]}]})",
       0, "unknown step position 'HELP_POS_SOFA'"},
      {"a target beside a rectangle",
       R"({"MapHelpData": [{"MapHelpId": 2, "MapHelpSteps": [{"Step_Id": "HELP_POS_AVTAR", "target": "A", "helpPosition": {}}]}]})",
       0, "not both"},
      {"a fifth introduction step without a timer",
       R"({"BonusHelpData": [{"BonusHelpId": "HELP_INTRO", "BonusHelpSteps": [{"Step_Id": "HELP_POS_NONE"}, {"Step_Id": "HELP_POS_RECIPE"}, {"Step_Id": "HELP_POS_RECIPE"}, {"Step_Id": "HELP_POS_RECIPE"}, {"Step_Id": "HELP_POS_RECIPE"}]}]})",
       1, "step 4"},
      {"a waiting trash step",
       R"({"BonusHelpData": [{"BonusHelpId": "HELP_TRASH", "BonusHelpSteps": [{"Step_Id": "HELP_POS_NONE"}]}]})", 1,
       "back key"},
      {"a room step at nothing", R"({"RoomHelpData": [{"RoomHelpId": 0, "RoomHelpSteps": [{"Step_Id": 0}]}]})", 2,
       "points at nothing"},
      {"a help given twice",
       R"({"RoomHelpData": [{"RoomHelpId": 0, "RoomHelpSteps": [{"Step_Id": 1}]}, {"RoomHelpId": 0, "RoomHelpSteps": [{"Step_Id": 1}]}]})",
       2, "given twice"},
  };
  for (const Case& c : cases) {
    // Parsed outside the try block, so a slip in the JSON text itself is not mistaken for a
    // refusal by the table parser.
    const dw::Json doc = dw::Json::parse(c.json);
    try {
      if (c.table == 0) tables::ParseMap(doc, "map.json");
      if (c.table == 1) tables::ParseBonus(doc, "bonus.json");
      if (c.table == 2) tables::ParseRoom(doc, "room.json");
      // Reached only when the parser threw nothing, which means the broken table was accepted.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const dw::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.name << ": " << e.what();
      // All three tables end their name in HelpData, so this one piece of text shows that the
      // message points at an entry, as in MapHelpData[0].
      EXPECT_NE(std::string(e.what()).find("HelpData["), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

// The counterpart to the refusals: a fifth introduction step passes once it has a waitTime, here
// 2, and a step may follow the decor room step although one may not follow the outfit shop.
TEST_F(ScreenTables, TimedStepsAfterTheIntroductionAndTheHelpAfterTheRoomCardAreAccepted) {
  const auto bonus = tables::ParseBonus(dw::Json::parse(R"({"BonusHelpData": [{"BonusHelpId": "HELP_INTRO", "BonusHelpSteps": [
      {"Step_Id": "HELP_POS_NONE"}, {"Step_Id": "HELP_POS_RECIPE"}, {"Step_Id": "HELP_POS_RECIPE"},
      {"Step_Id": "HELP_POS_RECIPE"}, {"Step_Id": "HELP_POS_NONE", "waitTime": 2}]}]})"),
                                        "bonus.json");
  EXPECT_EQ(bonus[0].BonusHelpSteps.size(), 5u);
  const auto map = tables::ParseMap(dw::Json::parse(R"({"MapHelpData": [{"MapHelpId": "HELP_GAME_DECOR_SECOND_ROOM_HELP",
      "MapHelpSteps": [{"Step_Id": "HELP_POS_DECOR_ROOM"}, {"Step_Id": "HELP_POS_DECOR_ROOM_CARD", "target": "A|B"}]}]})"),
                                    "map.json");
  // The target keeps both alternatives in one string; parsing does not split it at the bar.
  EXPECT_EQ(map[0].MapHelpSteps[1].target.path, "A|B");
}

// ------------------------------------------------------------------ the bonus level's gate

class BonusTutorial : public CoreFixture {
 protected:
  // The base SetUp runs first. The game data and the table are registered as singletons before the
  // generator is placed, so they are there whenever it looks for them.
  void SetUp() override {
    CoreFixture::SetUp();
    game = Place<GameData>("GameData");
    Singleton<GameData>::Instance(game);
    table = Place<BonusHelpDeiseigner>("BonusHelpDeiseigner");
    Singleton<BonusHelpDeiseigner>::Instance(table);
    help = Place<BonusHelpGenerator>("BonusHelpGenerator");
  }
  // The introduction flag is a static of BonusGameLoader and the first test below sets it, so it
  // has to be cleared between tests.
  void ResetStatics() override {
    CoreFixture::ResetStatics();
    BonusHelpGenerator::ResetStatics();
    BonusGameLoader::ResetStatics();
  }
  GameData* game = nullptr;
  BonusHelpDeiseigner* table = nullptr;
  BonusHelpGenerator* help = nullptr;
};

// With the table emptied there are no steps to show, yet starting the help still sets the flag in
// memory and stores it in the preferences, as the text "True".
TEST_F(BonusTutorial, StartingStoresTheFlagEvenWithoutStepsSoTheNextRunHasNone) {
  table->BonusHelpData.clear();
  help->CreateHelp(BONUS_HELP_ID::HELP_INTRO);
  EXPECT_FALSE(help->IsShowingHelp());
  EXPECT_TRUE(BonusGameLoader::IsGamePlayIntroductionOver);
  EXPECT_EQ(dw::PlayerPrefs::GetString("IsGamePlayIntroductionOver"), "True");
  help->CreateHelp(BONUS_HELP_ID::HELP_TRASH);
  EXPECT_EQ(dw::PlayerPrefs::GetString("IsTrashIntroductionOver"), "True");
}

// Follows the introduction from step 0 to its end. At step 0 even recipe buttons are refused; from
// step 1 they pass while the trash and home buttons stay blocked.
TEST_F(BonusTutorial, DuringTheIntroductionOnlyRecipeButtonsPassAndThePromptComesASecondAfterTheThirdStep) {
  help->CreateHelp(BONUS_HELP_ID::HELP_INTRO);  // the shipped table
  ASSERT_TRUE(help->IsShowingHelp());
  EXPECT_TRUE(help->IsInValidPress(BP::HELP_POS_RECIPE)) << "waiting for the customer";
  help->IncrementStep();  // the customer is at the counter
  EXPECT_FALSE(help->IsInValidPress(BP::HELP_POS_RECIPE));
  EXPECT_TRUE(help->IsInValidPress(BP::HELP_POS_TRASH));
  EXPECT_TRUE(help->IsInValidPress(BP::HELP_POS_NONE)) << "the home button";
  // Asking the gate about a recipe left the count at 1. Here the caller advances the help, unlike
  // the trash help, where the gate does it.
  EXPECT_EQ(help->StepCount(), 1) << "the gate leaves counting to the button";
  help->IncrementStep();
  help->IncrementStep();
  ASSERT_EQ(help->StepCount(), 3);
  // Touching too early must neither advance the help nor be remembered for when the prompt
  // appears.
  help->TouchToContinue();
  EXPECT_EQ(help->StepCount(), 3) << "a touch before the prompt does nothing";
  // 0.9 seconds is just short of the one-second delay, and 0.2 more makes 1.1, just past it.
  StepSeconds(0.9);
  EXPECT_FALSE(help->TouchToContinueAllowed);
  StepSeconds(0.2);
  EXPECT_TRUE(help->TouchToContinueAllowed);
  help->TouchToContinue();
  EXPECT_FALSE(help->IsShowingHelp());
}

// The refused controls are asked about first because the accepted trash press ends the help inside
// the gate itself.
TEST_F(BonusTutorial, DuringTheTrashHelpOnlyTheTrashPassesAndAdvances) {
  help->CreateHelp(BONUS_HELP_ID::HELP_TRASH);
  ASSERT_TRUE(help->IsShowingHelp());
  EXPECT_TRUE(help->IsInValidPress(BP::HELP_POS_RECIPE));
  EXPECT_TRUE(help->IsInValidPress(BP::HELP_POS_NONE));
  EXPECT_FALSE(help->IsInValidPress(BP::HELP_POS_TRASH));
  EXPECT_FALSE(help->IsShowingHelp());
}

// ------------------------------------------------------------------ the room's gate

class RoomTutorial : public CoreFixture {
 protected:
  // Same order as for the bonus level: base first, then the singletons, then the generator that
  // relies on them.
  void SetUp() override {
    CoreFixture::SetUp();
    game = Place<GameData>("GameData");
    Singleton<GameData>::Instance(game);
    table = Place<RoomHelpDeiseigner>("RoomHelpDeiseigner");
    Singleton<RoomHelpDeiseigner>::Instance(table);
    help = Place<RoomHelpGenerator>("Help");
  }
  void ResetStatics() override {
    CoreFixture::ResetStatics();
    RoomHelpGenerator::ResetStatics();
  }
  // Objects the help should show or hide must be assigned to the generator before this call,
  // because the first step is displayed as the help starts.
  void Start() {
    help->CreateHelp(ROOM_HELP_ID::HELP_INTRO);  // the shipped table
    ASSERT_TRUE(help->IsShowingHelp());
  }
  GameData* game = nullptr;
  RoomHelpDeiseigner* table = nullptr;
  RoomHelpGenerator* help = nullptr;
};

// The two refused presses leave the help where it is; the accepted chair press moves it to the
// unlock step within the same call.
TEST_F(RoomTutorial, TheChairAdvancesAndHoldsEveryPressForEightTenthsOfASecond) {
  Start();
  EXPECT_TRUE(help->IsInValidPress(RP::HELP_POS_POT_ICON)) << "not the plant";
  EXPECT_TRUE(help->IsInValidPress(RP::HELP_POS_NONE)) << "no shop or back button";
  EXPECT_FALSE(help->IsInValidPress(RP::HELP_POS_CHAIR_ICON));
  EXPECT_EQ(help->GetStepID(), RP::HELP_POS_CHAIR_UNLOCK);
  EXPECT_TRUE(help->IsInValidPress(RP::HELP_POS_CHAIR_UNLOCK)) << "held";
  // The hold lasts 0.8 seconds: after 0.7 the unlock press is still refused, after 0.9 it passes.
  StepSeconds(0.7);
  EXPECT_TRUE(help->IsInValidPress(RP::HELP_POS_CHAIR_UNLOCK));
  StepSeconds(0.2);
  EXPECT_FALSE(help->IsInValidPress(RP::HELP_POS_CHAIR_UNLOCK)) << "accepted";
  // Unlike the chair press, an accepted unlock press leaves the step unchanged, so a purchase that
  // does not go through keeps the help in place.
  EXPECT_EQ(help->GetStepID(), RP::HELP_POS_CHAIR_UNLOCK) << "the purchase advances it, not the press";
}

TEST_F(RoomTutorial, TheVariationStepShowsTheGirlWithoutTheDarkLayer) {
  // Plain components are placed only to obtain objects whose active state can be checked.
  help->BlackAlpha = &Place<dw::Component>("Dark")->gameObject();
  help->GirlObject = &Place<dw::Component>("Girl")->gameObject();
  help->Lence = &Place<dw::Component>("Lens")->gameObject();
  Start();
  EXPECT_TRUE(help->BlackAlpha->activeSelf()) << "the chair's step";
  EXPECT_TRUE(help->GirlObject->activeSelf());
  // Advancing directly goes around the gate and its hold: step 0 is the chair, 1 the unlock and 2
  // the variation.
  help->IncrementStep();  // tapped
  help->IncrementStep();  // paid
  ASSERT_EQ(help->GetStepID(), RP::HELP_POS_CHAIR_VARIATION_INFO);
  EXPECT_TRUE(help->GirlObject->activeSelf());
  EXPECT_FALSE(help->BlackAlpha->activeSelf());
  EXPECT_FALSE(help->Lence->activeSelf());
}

// An active end animation object overrides the gate. It refuses before any help has started, and
// afterwards it refuses even the chair the help is asking for.
TEST_F(RoomTutorial, TheClosingAnimationRefusesEveryPressWithOrWithoutAHelp) {
  DecorHudManager* hud = Place<DecorHudManager>("RoomHud");
  dw::GameObject* end = &Place<dw::Component>("EndAnim")->gameObject();
  hud->endAnimObject = end;
  EXPECT_TRUE(help->IsInValidPress(RP::HELP_POS_NONE));
  Start();
  EXPECT_TRUE(help->IsInValidPress(RP::HELP_POS_CHAIR_ICON));
  end->SetActive(false);
  // The chair is accepted at once when the object is inactive, which also shows that the refused
  // press did not advance the help.
  EXPECT_FALSE(help->IsInValidPress(RP::HELP_POS_CHAIR_ICON));
}

}  // namespace
