/*
 * Feeds help tables written as JSON text to the area table parser and checks which ones it
 * refuses, which ones load and how a step's fields arrive. OneHelp wraps steps into a table with a
 * single help, and Fault parses a table and turns a ContentError into its message, so that both
 * lists of cases come down to comparing strings. The remaining tests cover the search for a help
 * by id and the conversion between names and numbers. None of them needs a scene.
 */
#include <gtest/gtest.h>

#include "engine/Content.hpp"
#include "engine/JsonRead.hpp"
#include "engine/Registry.hpp"
#include "help/HelpDeiseigner.hpp"
#include "help/HelpGates.hpp"
#include "help/HelpIds.hpp"
#include "support/EngineFixture.hpp"

namespace {

using H = HELP_ID;
using P = HELP_POSTION_ID;

// The fault message of a table, or empty when it loads.
std::string Fault(const std::string& text) {
  // Parsing the text happens inside the try as well, so a ContentError from either stage counts.
  // Another kind of exception escapes and fails the test.
  try {
    HelpDeiseigner::ParseAreaTable(dw::json::Parse(text), "tables/tutorials/area0.json");
  } catch (const dw::ContentError& e) {
    return e.what();
  }
  return {};
}

// The id is put in quotes, so a help given by number has to be written out in full. The steps go
// in unchanged: several need their own commas, and an empty string makes an empty list.
std::string OneHelp(const std::string& id, const std::string& steps) {
  return R"({"HelpData": [{"Help_Id": ")" + id + R"(", "HelpSteps": [)" + steps + "]}]}";
}

TEST(HelpTables, TheLoaderRefusesHelpsThatCouldNeverFinish) {
  struct Case {
    const char* why;
    std::string text;
    const char* fault;  // a fragment of the message
  };
  // Messages count from 0: in the wait that nothing ends, the potato is step 0 and HELP_POS_NONE
  // is step 1. In the help given twice, the name HELP_TIMER_ID and the number 9 are the same id,
  // so the second entry, HelpData[1], is the one reported.
  const Case cases[] = {
      {"no steps", OneHelp("HELP_TIMER_ID", ""), "HelpData[0] (HELP_TIMER_ID): the help has no steps"},
      {"a part no gate takes in this help", OneHelp("HELP_WAFFLE_ID", R"({"Step_Id": "HELP_POS_POTATO"})"),
       "points at HELP_POS_POTATO, which no kitchen part accepts"},
      {"the other area's sauce position", OneHelp("HELP_R3_SINGLE_SAMOSA_SAUCE", R"({"Step_Id": "HELP_POS_R3_RED_SAUCE"})"),
       "HELP_POS_R3_RED_SAUCE"},
      {"a wait nothing ends", OneHelp("HELP_POTATO_CHIPS_ID", R"({"Step_Id": "HELP_POS_POTATO"}, {"Step_Id": "HELP_POS_NONE"})"),
       "step 1 waits at HELP_POS_NONE for nothing that comes"},
      {"a wait for an arrival of a help no arrival ends",
       OneHelp("HELP_WAFFLE_WITH_HONEY_ID", R"({"Step_Id": "HELP_POS_NONE"})"), "waits at HELP_POS_NONE"},
      {"a lens on the customer nothing ends", OneHelp("HELP_TIMER_ID", R"({"Step_Id": "HELP_POS_CUSTOMER"})"),
       "which no press, prompt or waitTime ends"},
      {"a customer press during the heart help", OneHelp("HELP_HEART_ID", R"({"Step_Id": "HELP_POS_CUSTOMER_CLICK"})"),
       "the level refuses while this help runs"},
      {"a kitchen press during the lollipop help", OneHelp("HELP_LOLIPOP_ID", R"({"Step_Id": "HELP_POS_POTATO", "waitTime": 3})"),
       "the level refuses"},
      {"the recipe book during the lollipop help", OneHelp("HELP_LOLIPOP_ID", R"({"Step_Id": "HELP_POS_RECIPEBOOK"})"),
       "the level refuses"},
      {"the lollipop during the heart help", OneHelp("HELP_HEART_ID", R"({"Step_Id": "HELP_POS_LOLIPOP"})"),
       "the heart level refuses"},
      {"cooking during the heart help", OneHelp("HELP_HEART_ID", R"({"Step_Id": "HELP_POS_COOKING"})"),
       "nothing can be cooked"},
      {"a negative timer", OneHelp("HELP_TIMER_ID", R"({"Step_Id": "HELP_POS_NONE", "waitTime": -1})"), "negative"},
      {"a number no float holds", OneHelp("HELP_TIMER_ID", R"({"Step_Id": "HELP_POS_TIMER", "HandPos": [1e300, 0]})"),
       "out of range"},
      {"an unknown position", OneHelp("HELP_TIMER_ID", R"({"Step_Id": "HELP_POS_SOFA"})"), "unknown step position"},
      {"an unknown help", OneHelp("HELP_SOFA", R"({"Step_Id": "HELP_POS_TIMER"})"), "unknown help id 'HELP_SOFA'"},
      {"an unknown member", OneHelp("HELP_TIMER_ID", R"({"Step_Id": "HELP_POS_TIMER", "Target": "x"})"),
       "unknown member 'Target'"},
      {"a target and a rectangle",
       OneHelp("HELP_COCONUT_WATER_ID", R"({"Step_Id": "HELP_POS_COCONUT", "target": "COCONUT_MACHINE", "HandPos": [1, 2]})"),
       "not both"},
      {"a help given twice",
       R"({"HelpData": [{"Help_Id": "HELP_TIMER_ID", "HelpSteps": [{"Step_Id": "HELP_POS_TIMER"}]},
                        {"Help_Id": 9, "HelpSteps": [{"Step_Id": "HELP_POS_TIMER"}]}]})",
       "HelpData[1] (HELP_TIMER_ID): the help is given twice"},
      {"no list", R"({"Helps": []})", "expected a list \"HelpData\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string fault = Fault(c.text);
    // A table that loads by mistake yields an empty message, in which no fragment is found, so
    // that fails here too.
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    // The path given to the parser has to appear in each message, so that a fault can be traced to
    // its table.
    EXPECT_NE(fault.find("tables/tutorials/area0.json"), std::string::npos) << fault;
  }
}

TEST(HelpTables, HelpsThatFinishLoad) {
  struct Case {
    const char* why;
    std::string text;
  };
  // Whether a step can finish depends on its help, on the steps before it and on its timer.
  // HELP_POS_NONE loads alone in the pizza help, after potato and cooking in the dustbin help, and
  // with a waitTime of 2 in the waffle help.
  const Case cases[] = {
      {"the first customer's arrival", OneHelp("HELP_Veg_pizza_ID", R"({"Step_Id": "HELP_POS_NONE"})")},
      {"the storage help's arrival",
       OneHelp("HELP_STORAGE_ID", R"({"Step_Id": "HELP_POS_POTATO"}, {"Step_Id": "HELP_POS_COOKING"},
               {"Step_Id": "HELP_POS_CHIP_FRYER"}, {"Step_Id": "HELP_POS_RED_SAUCE"}, {"Step_Id": "HELP_POS_STORAGE"},
               {"Step_Id": "HELP_POS_NONE"}, {"Step_Id": "HELP_POS_STORAGE"}, {"Step_Id": "HELP_POS_CUSTOMER_CLICK"})")},
      {"the dustbin help's prompt",
       OneHelp("HELP_DUSTBIN_ID", R"({"Step_Id": "HELP_POS_POTATO"}, {"Step_Id": "HELP_POS_COOKING"}, {"Step_Id": "HELP_POS_NONE"})")},
      {"a timer", OneHelp("HELP_WAFFLE_ID", R"({"Step_Id": "HELP_POS_NONE", "waitTime": 2})")},
      {"the heart help's prompt on the heart counter",
       OneHelp("HELP_HEART_ID", R"({"Step_Id": "HELP_POS_HEART", "target": "GameplayHud/Hud", "HandId": "UP", "GirlAnimId": 1})")},
      {"the lollipop help's own press", OneHelp("HELP_LOLIPOP_ID", R"({"Step_Id": "HELP_POS_LOLIPOP"})")},
      {"the red-sauce samosa's sauce tray", OneHelp("HELP_R3_DOUBLE_SAMOSA_SAUCE", R"({"Step_Id": "HELP_POS_RED_SAUCE"})")},
      {"a zone", OneHelp("C8_HELP_BSC_Macrooni", R"({"Step_Id": "C8_HELP_POS_Macroons", "target": "C8_MACROONS_MACHINE/Dish"})")},
      {"a rectangle of its own",
       OneHelp("HELP_TIMER_ID", R"({"Step_Id": "HELP_POS_TIMER", "helpPosition": {"anchoredPosition": [1, 2],
               "sizeDelta": [3, 4], "children": [{"sizeDelta": [5, 6]}, {"sizeDelta": [7, 8]}]}, "HandPos": [9, 10]})")},
  };
  // Comparing with the empty string, not just testing for a fault, prints the message when a table
  // is refused.
  for (const Case& c : cases) EXPECT_EQ(Fault(c.text), "") << c.why;
}

TEST(HelpTables, AStepReadsEveryFieldOfItsRecord) {
  const ALL_HELP_DATA area = HelpDeiseigner::ParseAreaTable(
      dw::json::Parse(OneHelp("HELP_TIMER_ID", R"({"Step_Id": "HELP_POS_TIMER", "Desc": "note", "waitTime": 1.5,
          "HandId": "RIGHT_BOTOM", "GirlAnimId": "SAD", "helpPosition": {"anchoredPosition": [1, 2], "sizeDelta": [3, 4],
          "position": [5, 6, 7], "localScale": [2, 2], "children": [{"sizeDelta": [5, 6]}, {"sizeDelta": [7, 8]}]},
          "HandPos": [9, 10]})")),
      "t");
  // Stops the test before an empty list is indexed.
  ASSERT_EQ(area.HelpData.size(), 1u);
  const HELP_STEPS& s = area.HelpData[0].HelpSteps.at(0);
  EXPECT_EQ(s.Step_Id, P::HELP_POS_TIMER);
  EXPECT_EQ(s.Desc, "note");
  EXPECT_FLOAT_EQ(s.waitTime, 1.5f);
  EXPECT_EQ(s.HandId, HAND_ID::RIGHT_BOTOM);
  // The animation is given by name here; the heart help among the loading cases gives it as the
  // number 1.
  EXPECT_EQ(s.GirlAnimId, GIRL_ANIM_ID::SAD);
  EXPECT_EQ(s.helpPosition.anchoredPosition, dw::Vector2(1, 2));
  EXPECT_EQ(s.helpPosition.position, dw::Vector3(5, 6, 7));
  // The table gives two numbers, [2, 2]; the missing z of a scale becomes 1.
  EXPECT_EQ(s.helpPosition.localScale, dw::Vector3(2, 2, 1));
  ASSERT_EQ(s.helpPosition.children.size(), 2u);
  EXPECT_EQ(s.helpPosition.children[1].sizeDelta, dw::Vector2(7, 8));
  // For a position the missing z becomes 0, so [9, 10] reads as (9, 10, 0).
  EXPECT_EQ(s.HandPos, dw::Vector3(9, 10, 0));
}

TEST(HelpTables, TheHolderSearchesTheListOfTheCurrentAreaOnly) {
  // (The holder's look-up, without a scene: entries are found by their first occurrence.)
  std::vector<HELP_DATA> list = {{H::HELP_TIMER_ID, {}}, {H::HELP_HEART_ID, {}}, {H::HELP_TIMER_ID, {}}};
  // The timer help stands at 0 and again at 2, and the earlier entry wins.
  EXPECT_EQ(FirstHelpIndex(list, &HELP_DATA::Help_Id, H::HELP_TIMER_ID), 0);
  EXPECT_EQ(FirstHelpIndex(list, &HELP_DATA::Help_Id, H::HELP_HEART_ID), 1);
  // An id that is not in the list gives -1.
  EXPECT_EQ(FirstHelpIndex(list, &HELP_DATA::Help_Id, H::HELP_LOLIPOP_ID), -1);
}

TEST(HelpIds, NamesAndValuesGoBothWays) {
  EXPECT_EQ(help_ids::Name(H::C8_HELP_Creme_Brulee_Eclair_Croissant), "C8_HELP_Creme_Brulee_Eclair_Croissant");
  // Tables may name a help by its number, so a shifted value would make such an entry mean another
  // help.
  EXPECT_EQ(static_cast<int>(H::C8_HELP_Creme_Brulee_Eclair_Croissant), 143);
  EXPECT_EQ(help_ids::Name(P::C8_HELP_POS_OvenDish), "C8_HELP_POS_OvenDish");
  EXPECT_EQ(static_cast<int>(P::C8_HELP_POS_OvenDish), 92);
  // Starts at -1 because that help value has a name as well; the positions below start at 0.
  for (int v = -1; v < help_ids::kHelpCount; ++v)
    EXPECT_EQ(help_ids::HelpByName(help_ids::Name(static_cast<H>(v))), static_cast<H>(v)) << v;
  for (int v = 0; v < help_ids::kPositionCount; ++v)
    EXPECT_EQ(help_ids::PositionByName(help_ids::Name(static_cast<P>(v))), static_cast<P>(v)) << v;
  EXPECT_EQ(help_ids::HandByName("RIGHT_BOTOM"), HAND_ID::RIGHT_BOTOM);
  // Names must match to the letter, and the hand's name is spelled with one T.
  EXPECT_FALSE(help_ids::HandByName("RIGHT_BOTTOM").has_value());
  // A number with no help behind it gives an empty name, not a fault.
  EXPECT_EQ(help_ids::Name(static_cast<H>(144)), "");
}

}  // namespace
