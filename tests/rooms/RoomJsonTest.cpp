/*
 * Checks how a room's state is written as JSON and read back. getJson writes it, setDecorData
 * applies a stored node to the items, and initListner takes a whole node that may not even be an
 * object. Small rooms made in the test cover short, long and damaged nodes, and the shipped room 0
 * covers the way through the save. A list, item or variation that is absent or of the wrong type
 * leaves the scene values alone, while a bad field inside an object reads as false or 0. The last
 * tests look up item names and fonts.
 */
#include <gtest/gtest.h>

#include "RoomsFixture.hpp"
#include "core/LocalizationManager.hpp"
#include "core/StringConstant.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorUtils.hpp"

namespace roomtest {
namespace {

class RoomJsonTest : public RoomsFixture {
 protected:
  // Two items of two variations, both at their scene values: the first
  // offered, the second not offered.
  void MakeTwoItems() {
    MakeRoom();
    // The list has one entry for each variation, so both items get two.
    a = AddItem("A", {1, 1});
    b = AddItem("B", {2, 2});
    a->isAvailable = true;
  }
  // Empty until MakeTwoItems has run, and set anew by it for each case.
  dw::Ref<Decoration> a, b;
};

TEST_F(RoomJsonTest, ARoomIsWrittenWithEveryKeyInTheTablesOrder) {
  MakeRoom();
  dw::Ref<Decoration> item = AddItem("Item", {1, 1, 1});
  item->isLocked = false;
  item->isAvailable = true;
  item->variationSelected = 0;
  item->variations[0]->isLocked = false;
  room->totalGiftPoints = 5;
  // The whole text is compared, so a new key or another order of keys fails. Items and variations
  // carry no id or name: their place in the array is all that identifies them.
  EXPECT_EQ(room->getJson().dump(),
            R"({"TotalGiftPoints":5,"decors":[{"isLocked":false,"isAvailable":true,"variations":[{"isLocked":false},)"
            R"({"isLocked":true},{"isLocked":true}],"variationSelected":0}]})");
}

TEST_F(RoomJsonTest, ShorterAndLongerStoredArraysApplyAsFarAsTheyGo) {
  struct Case {
    const char* name;
    const char* node;
    // The names ending in 1Locked stand for the second variation of an item, the one at index 1.
    bool aLocked, aAvailable, a1Locked, bLocked, bAvailable, b1Locked;
    int total;
  };
  // In the first case the node holds one item with one variation: a is unlocked, its variation 1
  // stays locked and b is untouched. In the second, b is given three variations but has two, so
  // the last is ignored, as is the third item. The points are read apart from the items and become
  // 0 when the key is absent.
  const Case cases[] = {
      {"fewer items than the scene: the rest keep their scene values",
       R"({"TotalGiftPoints":5,"decors":[{"isLocked":false,"isAvailable":true,"variations":[{"isLocked":false}],"variationSelected":0}]})",
       false, true, true, true, false, true, 5},
      {"more items than the scene: the extra are ignored",
       R"({"TotalGiftPoints":10,"decors":[{"isLocked":true,"isAvailable":true},{"isLocked":false,"isAvailable":true,"variations":[{"isLocked":false},{"isLocked":false},{"isLocked":false}]},{"isLocked":false}]})",
       true, true, true, false, true, false, 10},
      {"no decors at all", R"({"TotalGiftPoints":3})", true, true, true, true, false, true, 3},
      {"an empty node", R"({})", true, true, true, true, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the room of the last case, so its values cannot reach this one. The items must be made
    // again before the node is applied.
    Fresh();
    MakeTwoItems();
    room->setDecorData(dw::Json::parse(c.node));
    EXPECT_EQ(a->isLocked, c.aLocked);
    EXPECT_EQ(a->isAvailable, c.aAvailable);
    EXPECT_EQ(a->variations[1]->isLocked, c.a1Locked);
    EXPECT_EQ(b->isLocked, c.bLocked);
    EXPECT_EQ(b->isAvailable, c.bAvailable);
    EXPECT_EQ(b->variations[1]->isLocked, c.b1Locked);
    EXPECT_EQ(room->totalGiftPoints, c.total);
  }
}

// The nodes here are valid JSON with values of the wrong type or range. Items have two variations,
// so a stored selection of 7 or -3 falls back to 0, while -1 is kept because it means that nothing
// is selected. An item that is no object is skipped as a whole and so keeps the -1 of the scene,
// not 0.
TEST_F(RoomJsonTest, DamagedStoredValuesReadAsAbsentWithoutACrash) {
  struct Case {
    const char* name;
    const char* node;
    bool aLocked, aAvailable;
    int aSelected;
    bool a0Locked;
    int total;
  };
  // Scene values: a locked, offered, nothing selected, variation 0 locked.
  const Case cases[] = {
      {"no variationSelected selects variation 0", R"({"decors":[{"isLocked":false,"isAvailable":true}]})", false, true,
       0, true, 0},
      {"booleans as text and numbers read as false", R"({"decors":[{"isLocked":"true","isAvailable":1}]})", false,
       false, 0, true, 0},
      {"a selection beyond the variations reads as 0", R"({"decors":[{"isLocked":true,"isAvailable":true,"variationSelected":7}]})",
       true, true, 0, true, 0},
      {"a selection below -1 reads as 0", R"({"decors":[{"isLocked":true,"isAvailable":true,"variationSelected":-3}]})",
       true, true, 0, true, 0},
      {"-1 stays none", R"({"decors":[{"isLocked":true,"isAvailable":true,"variationSelected":-1}]})", true, true, -1,
       true, 0},
      {"a selection as text reads as 0", R"({"decors":[{"isLocked":true,"isAvailable":true,"variationSelected":"1"}]})",
       true, true, 0, true, 0},
      {"gift points as text read as 0", R"({"TotalGiftPoints":"40"})", true, true, -1, true, 0},
      {"negative gift points read as 0", R"({"TotalGiftPoints":-15})", true, true, -1, true, 0},
      {"gift points beyond 32 bits read as 0", R"({"TotalGiftPoints":99999999999})", true, true, -1, true, 0},
      {"decors that is no array", R"({"TotalGiftPoints":5,"decors":{"0":{"isLocked":false}}})", true, true, -1, true, 5},
      {"an item that is no object keeps its scene values", R"({"decors":[7]})", true, true, -1, true, 0},
      {"variations that is no array", R"({"decors":[{"isLocked":true,"isAvailable":true,"variations":"all"}]})", true,
       true, 0, true, 0},
      {"a variation that is no object keeps its scene value",
       R"({"decors":[{"isLocked":false,"isAvailable":true,"variations":[null,{"isLocked":false}],"variationSelected":1}]})",
       false, true, 1, true, 0},
      {"a variation's lock as text reads as unlocked",
       R"({"decors":[{"isLocked":false,"isAvailable":true,"variations":[{"isLocked":"yes"}],"variationSelected":0}]})",
       false, true, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    MakeTwoItems();
    EXPECT_NO_THROW(room->setDecorData(dw::Json::parse(c.node)));
    EXPECT_EQ(a->isLocked, c.aLocked);
    EXPECT_EQ(a->isAvailable, c.aAvailable);
    EXPECT_EQ(a->variationSelected, c.aSelected);
    EXPECT_EQ(a->variations[0]->isLocked, c.a0Locked);
    EXPECT_EQ(room->totalGiftPoints, c.total);
    // No node above holds a second item, so b must stay locked whatever is wrong with the first.
    EXPECT_TRUE(b->isLocked);
  }
}

TEST_F(RoomJsonTest, AStoredNodeThatIsNoObjectLeavesTheRoomAtItsSceneValues) {
  for (const char* stored : {"null", R"("damaged")", "[1,2]", "12", "true"}) {
    SCOPED_TRACE(stored);
    Fresh();
    MakeTwoItems();
    // Here the node as a whole has the wrong type, so it goes in through initListner and not
    // straight to setDecorData.
    DecorManager::initListner(nullptr, dw::Json::parse(stored));
    Step();
    EXPECT_TRUE(a->isLocked);
    EXPECT_TRUE(a->isAvailable);
    EXPECT_FALSE(b->isAvailable);
    EXPECT_EQ(room->totalGiftPoints, 0);
    // The maximum comes from the scene's items and not from the node, so it must be right even
    // when the node is refused.
    EXPECT_EQ(room->maxGiftPoints, 20);
    // A room that was never saved has a null node, so null is a normal value and is not tested for
    // a message. The other values must leave one in the log.
    if (std::string(stored) != "null") {
      EXPECT_TRUE(log().Contains("is not a JSON object")) << log().Dump();
    }
  }
}

TEST_F(RoomJsonTest, ANeverSavedRoomOpensAtItsSceneValues) {
  dw::Ref<DecorManager> r = OpenRoom(0);
  ASSERT_TRUE(r);
  // Still null once the room is open: opening alone stores nothing.
  EXPECT_TRUE(GameData::Instance()->GetRoomDecorData(0).is_null());
  for (const auto& d : r->decorations) {
    SCOPED_TRACE(RoomDecorIdName(d->decorId));
    EXPECT_TRUE(d->isLocked);
    // The chair and the plant are the two items offered at the start, and the rest must not be
    // available yet.
    EXPECT_EQ(d->isAvailable, d->decorId == ROOM_DECOR_ID::R1_Chair || d->decorId == ROOM_DECOR_ID::R1_Decor_Plant);
    EXPECT_EQ(d->variationSelected, -1);
  }
  EXPECT_EQ(r->totalGiftPoints, 0);
}

TEST_F(RoomJsonTest, ALoadedRoomWrittenBackUnchangedIsIdentical) {
  StartGameWithSounds();
  // A room part furnished: the chair owned with its second variation shown.
  dw::Json node = dw::Json::parse(R"({"TotalGiftPoints":10,"decors":[)"
                                  R"({"isLocked":false,"isAvailable":true,"variations":[{"isLocked":false},{"isLocked":false},{"isLocked":true}],"variationSelected":1},)"
                                  R"({"isLocked":true,"isAvailable":true,"variations":[{"isLocked":true},{"isLocked":true}],"variationSelected":-1}]})");
  dw::Ref<DecorManager> r = OpenRoom(0);
  // The first opening serves to get a node with an entry for each item of the room. The prepared
  // entries then replace the first two by position, and the rest keep their scene values.
  dw::Json full = r->getJson();
  for (size_t i = 0; i < node["decors"].size(); ++i) full["decors"][i] = node["decors"][i];
  full["TotalGiftPoints"] = 10;
  GameData::Instance()->SetRoomDecorData(0, full);
  GameData::Instance()->saveData();
  // The room is opened again from a new start, so the state below has been through the save.
  Fresh();
  dw::Ref<DecorManager> again = OpenRoom(0);
  ASSERT_TRUE(again);
  // Comparing the full text shows that no field is lost, added or moved on the way through the
  // save.
  EXPECT_EQ(again->getJson().dump(), full.dump());
  EXPECT_FALSE(again->decorations[0]->isLocked);
  EXPECT_EQ(again->decorations[0]->variationSelected, 1);
}

TEST_F(RoomJsonTest, TheMapReadsTheGiftPointsOfAStoredNodeTheSameWay) {
  struct Case {
    const char* node;
    int points;
  };
  // The points count only as a number inside an object: 7 as text and an array around the object
  // both give 0. A negative number gives 0, and a fraction is cut, not rounded, so 4.9 gives 4.
  const Case cases[] = {
      {"null", 0}, {R"({"TotalGiftPoints":7})", 7}, {R"({"TotalGiftPoints":"7"})", 0}, {R"({})", 0},
      {R"([{"TotalGiftPoints":7}])", 0}, {R"({"TotalGiftPoints":-2})", 0}, {R"({"TotalGiftPoints":4.9})", 4},
  };
  for (const Case& c : cases) EXPECT_EQ(DecorUtils::GetTotalGiftPoints(dw::Json::parse(c.node)), c.points) << c.node;
}

TEST_F(RoomJsonTest, ItemNamesComeByIdAndNothingOutsideTheIds) {
  EXPECT_EQ(DecorConstants::getDecorName(ROOM_DECOR_ID::R1_Chair), "Chair");
  EXPECT_EQ(DecorConstants::getDecorName(ROOM_DECOR_ID::R1_Decor_Plant), "Decor Plant");
  EXPECT_EQ(DecorConstants::getDecorName(ROOM_DECOR_ID::R2_Flip_flops), "Flip-flops");
  EXPECT_EQ(DecorConstants::getDecorName(ROOM_DECOR_ID::R3_Corner_Table), "L-Counter");
  EXPECT_EQ(DecorConstants::getDecorName(ROOM_DECOR_ID::R3_Stool_Chair), "Stool");
  // The English name is the name of the id itself, not the text shown to the player.
  EXPECT_EQ(DecorConstants::getDecorEnglishName(ROOM_DECOR_ID::R3_Cubboard1), "R3_Cubboard1");
  // Values on both sides of the valid ids. The rooms have 23, 26 and 24 items, 73 together, so
  // with ids from 0 the last is 72 and 73 is the first one outside.
  for (int id : {-1, -2, 73, 100}) {
    EXPECT_EQ(DecorConstants::getDecorName(static_cast<ROOM_DECOR_ID>(id)), "") << id;
    EXPECT_EQ(DecorConstants::getDecorEnglishName(static_cast<ROOM_DECOR_ID>(id)), "") << id;
  }
}

TEST_F(RoomJsonTest, HindiAndRussianDrawRoomTextsWithTheSharedFont) {
  MakeRoom();
  // Names made up for the test show in the result whether the room's own font or the shared one
  // was chosen.
  room->font = dw::Font("RoomFont");
  room->Arialfont = dw::Font("RoomArial");
  EXPECT_EQ(DecorConstants::getFont(), "RoomFont");
  EXPECT_EQ(DecorConstants::getArialFont(), "RoomArial");
  for (const char* language : {"Hindi", "Russian"}) {
    LocalizationManager::Language(language);
    EXPECT_EQ(DecorConstants::getFont(), StringConstant::getFont()) << language;
    EXPECT_EQ(DecorConstants::getArialFont(), StringConstant::getFont()) << language;
    // Without this, the checks above would also pass if the shared font happened to be the room's
    // font.
    EXPECT_NE(DecorConstants::getFont(), "RoomFont") << language;
  }
  // The choice follows the current language at each call, so the room's font must come back after
  // Russian.
  LocalizationManager::Language("French");
  EXPECT_EQ(DecorConstants::getFont(), "RoomFont");
}

}  // namespace
}  // namespace roomtest
