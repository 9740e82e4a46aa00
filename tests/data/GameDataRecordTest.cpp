// The save record GAME_DATA: its JSON, the mask of balances and the take-over of save texts.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "RecordTestSupport.hpp"
#include "core/Currency.hpp"
#include "data/GAME_DATA.hpp"
#include "data/GameData.hpp"

namespace {

using S = LEVEL_STATUS;

// A record as the game's content configures it, with eight areas and three rooms.
GAME_DATA Configured() {
  // Built through the facade because its AddArea sets up the area entries; the record is then
  // filled in through a reference to the facade's member.
  GameData facade;
  const int levels[] = {20, 15, 12, 12, 10, 10, 10, 10};
  // Area i gets levels[i], so area 0 has 20 levels and area 7 has 10. The last two arguments are 1
  // for area 0 alone.
  for (int i = 0; i < 8; ++i) facade.AddArea(i, levels[i], i == 0 ? 1 : 0, i == 0 ? 1 : 0);
  GAME_DATA& g = facade.gameData;
  // Has to be set before InitRoomDecorData below: the tests expect exactly three room slots, and
  // roomDecorData0 to roomDecorData2 in the JSON.
  g.MAX_ROOM_COUNT = 3;
  // The D_ fields hold plain start amounts. Init reads them and stores the masked balances, so
  // they must be filled in first; 500 here ends up as setAtStart(500) in GAME_COINS.
  g.D_GAME_COINS = 500;
  g.D_GAME_GEMS = 25;
  g.D_GAME_TICKETS = 5;
  g.D_GAME_ENERGY = 30;
  g.D_PowerDontBurnCount = 2;
  g.D_PowerDoubleMoneyCount = 1;
  g.D_PowerInstantCookCount = 3;
  // Entry 0 keeps the id it is built with and stands for the default dress, so the numbered ids
  // start at index 1. Hair follows the same pattern.
  g.avatardata.DressList.resize(3);
  g.avatardata.DressList[1].id = DressIdType::Dress_Id1;
  g.avatardata.DressList[2].id = DressIdType::Dress_Id2;
  g.avatardata.HairList.resize(2);
  g.avatardata.HairList[1].id = HairIdType::Hair_Id1;
  // Goggles and hats have no default item, so their first real id sits at index 0, not at 1 as for
  // dresses and hair.
  g.avatardata.GoggleList.resize(2);
  g.avatardata.GoggleList[0].id = GoggleIdType::Goggle_Id1;
  g.avatardata.GoggleList[1].id = GoggleIdType::Goggle_Id2;
  g.avatardata.HatList.resize(2);
  g.avatardata.HatList[0].id = HatIdType::Hat_Id1;
  g.avatardata.HatList[1].id = HatIdType::Hat_Id2;
  g.Init();
  g.InitRoomDecorData();
  // g refers to a member of the local facade, so a plain return would copy the whole record. The
  // move hands its contents over before the facade is destroyed.
  return std::move(g);
}

// A record that has been played for a while: every kind of field away from its start value.
GAME_DATA Played() {
  GAME_DATA g = Configured();
  // A separate Currency gives the same masked number as the record's own, so values made here read
  // back through getters such as Coin().
  Currency mask;
  g.CurrentArea = 2;
  g.UnlockedAreaCount = 3;
  g.GAME_COINS = mask.setAtStart(123457);
  g.GAME_GEMS = 0.1 + 0.2;  // a value no mask makes: kept to the last bit all the same
  g.GAME_ENERGY = mask.setAtStart(17);
  // Stored raw, without the mask: a tiny magnitude that a writer with a fixed number of decimals
  // would turn into 0.
  g.GAME_TICKETS = 1e-300;
  g.GAME_EXTRA_CUSTOMERS = 4;
  // 0.1f has no exact binary form, so a sloppy trip through text would change its bits.
  g.GAME_EXTRA_TIME = 0.1f;
  g.GAME_LOLLIPOP_COUNT = 6;
  g.RichestChefCoins = 9007199254740993;  // above 2^53: must stay an integer
  g.PlayedlevelCount = 41;
  g.WatchedVideoCount = 7;
  g.InstantCookBoosterHelpCompleted = true;
  g.IsFacebookRewardGiven = true;
  g.DressId = DressIdType::Dress_Id2;
  g.HairId = HairIdType::Hair_Id1;
  g.HatId = HatIdType::Hat_Id2;
  g.GoggleId = GoggleIdType::Goggle_Id1;
  g.avatardata.DressList[2].IsDressPurchased = true;
  g.avatardata.DressList[2].FirstTimeUsedCount = 2;
  g.avatardata.HatList[1].IsHatPurchased = true;
  g.avatardata.GoggleList[0].FirstTimeUsedCount = 1;
  g.PowerDontBurnCount = mask.setAtStart(11);
  g.PowerInstantCookCount = 123456.78901234567;
  g.PowerDoubleMoneyIsActive = true;
  g.RoomSecondHelpCompleted = true;
  // base() gives the part common to every area; what belongs to one area alone is reached through
  // As below.
  AREA_LEVEL_DATA& a1 = g.areas[1].base();
  a1.unlockedLevel = 2;
  a1.userCurrentLevel = 1;
  a1.levelInfo[1].levelStatus = S::UNLOCKED_PLAYED;
  a1.levelInfo[1].userCurrentSubLevel = 1;
  // The third value is coinsEarned, which the read-back test looks up as 340.
  a1.levelInfo[1].subLevelInfo[0] = {S::UNLOCKED_PLAYED, 1, 340, 2};
  a1.usedRecipeIds = {static_cast<RECEIPE_ID>(7), static_cast<RECEIPE_ID>(9)};
  // Area i holds the type numbered i + 1: index 1 is BROTHMERE2_DATA, index 7 is BROTHMERE8_DATA.
  // The pointer is used unchecked, so index and type must agree.
  g.areas[1].As<BROTHMERE2_DATA>()->VegPizzaoUpgradeLevel = 3;
  g.areas[0].As<BROTHMERE1_DATA>()->GameStartHelpCompleted = true;
  g.areas[7].As<BROTHMERE8_DATA>()->C8Dec7Purchased = true;
  // Room 1 gets data and the introduced flag, room 2 only the rewarded flag. Keeping them apart
  // lets a test notice when flags land in the wrong room.
  g.setRoomDecorData(1, dw::Json::parse(R"({"TotalGiftPoints":5,"decors":[{"isLocked":false}]})"));
  g.SetRoomIntroduced(1, true);
  g.SetRoomDataRewarded(2, true);
  return g;
}

// Comparing the 64-bit patterns is stricter than ==, which treats 0.0 and -0.0 as equal.
uint64_t Bits(double d) { return std::bit_cast<uint64_t>(d); }

// Adds only a suite name; the reset of statics and the captured log come from RecordTest.
class GameDataRecordTest : public RecordTest {};

// Keys walks the object in its iteration order, so the vector comparison fails on a moved member
// as well as on a missing, extra or renamed one. A new field of the record has to be added to this
// list at its place.
TEST_F(GameDataRecordTest, WritesTheMembersInFileOrder) {
  const dw::Json j = Configured().getJsonObject();
  const std::vector<std::string> expected = {"CurrentArea",
                                             "UnlockedAreaCount",
                                             "GAME_COINS",
                                             "GAME_GEMS",
                                             "GAME_ENERGY",
                                             "GAME_TICKETS",
                                             "GAME_EXTRA_CUSTOMERS",
                                             "GAME_EXTRA_TIME",
                                             "GAME_LOLLIPOP_COUNT",
                                             "RichestChefCoins",
                                             "PlayedlevelCount",
                                             "WatchedVideoCount",
                                             "EnergyRefillCompleted",
                                             "InstantCookBoosterHelpCompleted",
                                             "ExtraTipBoosterHelpCompleted",
                                             "NoBurnBoosterHelpCompleted",
                                             "IsFacebookRewardGiven",
                                             "DressId",
                                             "HairId",
                                             "HatId",
                                             "GoggleId",
                                             "avatardata",
                                             "PowerDontBurnCount",
                                             "PowerDoubleMoneyCount",
                                             "PowerInstantCookCount",
                                             "PowerDontBurnIsActive",
                                             "PowerDoubleMoneyIsActive",
                                             "PowerInstantCookIsActive",
                                             "DailyTaskHelpCompleted",
                                             "IsLadlecoveGameRewarded",
                                             "IsTillbrookGameRewarded",
                                             "RoomHelpCompleted",
                                             "RoomGenericHelpCompleted",
                                             "RoomSecondHelpCompleted",
                                             "areas",
                                             "roomDecorData0",
                                             "roomDecorData1",
                                             "roomDecorData2"};
  EXPECT_EQ(Keys(j), expected);

  const dw::Json& avatar = j["avatardata"];
  EXPECT_EQ(Keys(avatar), (std::vector<std::string>{"DressList", "HairList", "GoggleList", "HatList"}));
  // Only the two progress fields are written, not the id. A saved entry is therefore matched to
  // its item by position in the list, and reordering the configured items would give purchases to
  // other items.
  EXPECT_EQ(avatar["DressList"][1].dump(), R"({"IsDressPurchased":false,"FirstTimeUsedCount":0})");
  EXPECT_EQ(avatar["HairList"][0].dump(), R"({"IsHairPurchased":false,"FirstTimeUsedCount":0})");
  EXPECT_EQ(avatar["GoggleList"][0].dump(), R"({"IsGogglePurchased":false,"FirstTimeUsedCount":0})");
  EXPECT_EQ(avatar["HatList"][1].dump(), R"({"IsHatPurchased":false,"FirstTimeUsedCount":0})");

  ASSERT_EQ(j["areas"].size(), 8u);
  // The common part comes first in each area, before the fields that belong to that area alone.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Keys(j["areas"][i]).front(), "AreaLevelData");
  // begin() is the AreaLevelData member, so this reads the areaId inside it and shows that entry 3
  // describes area 3.
  EXPECT_EQ(j["areas"][3].begin().value()["areaId"], 3);
  // A room without decor data is still written, with null in RoomData, so the number of room
  // members does not depend on play.
  EXPECT_EQ(j["roomDecorData0"].dump(),
            R"({"RoomData":null,"RoomIntroduced":false,"RoomDataRewarded":false})");
  // Outfit ids are written as numbers. A new record wears dress 0, the default, but hat -1,
  // because 0 already stands for Hat_Id1.
  EXPECT_EQ(j["DressId"], 0);
  EXPECT_EQ(j["HatId"], -1);
}

// The getters take the mask off while the JSON carries the stored number unchanged, so the same
// balance is checked from both sides.
TEST_F(GameDataRecordTest, TheFileHoldsMaskedBalances) {
  GAME_DATA g = Configured();
  Currency mask;
  EXPECT_EQ(g.Coin(), 500);
  EXPECT_EQ(g.Gem(), 25);
  EXPECT_EQ(g.TICKETS(), 5);
  EXPECT_EQ(g.Energy(), 30);
  EXPECT_EQ(g.PowerDontBurn(), 2);
  EXPECT_EQ(g.PowerDoubleMoney(), 1);
  EXPECT_EQ(g.PowerInstantCook(), 3);
  const dw::Json j = g.getJsonObject();
  EXPECT_EQ(j["GAME_COINS"].get<double>(), mask.setAtStart(500));
  // Proves that the mask really alters 500; with a mask that did nothing, the checks around this
  // line would pass as well.
  EXPECT_NE(j["GAME_COINS"].get<double>(), 500);
  EXPECT_EQ(mask.getOriginal(j["GAME_COINS"].get<double>()), 500);
  EXPECT_EQ(j["PowerInstantCookCount"].get<double>(), mask.setAtStart(3));
  EXPECT_EQ(j["GAME_LOLLIPOP_COUNT"], 1);  // not masked
}

TEST_F(GameDataRecordTest, BoosterStocksChangeThroughTheMask) {
  GAME_DATA g = Configured();
  // The setters take a change, not a new total: 2 + 5 gives 7 and 1 - 1 gives 0.
  g.SetPowerDontBurnCount(5);
  g.SetPowerDoubleMoneyCount(-1);
  // 3 - 10 would be -7; the stock stops at 0.
  g.SetPowerInstantCookCount(-10);
  EXPECT_EQ(g.PowerDontBurn(), 7);
  EXPECT_EQ(g.PowerDoubleMoney(), 0);
  EXPECT_EQ(g.PowerInstantCook(), 0);
  // The overload with an argument sets the flag, the one without reads it.
  g.IsDontBurnActive(true);
  EXPECT_TRUE(g.IsDontBurnActive());
  EXPECT_TRUE(g.getJsonObject()["PowerDontBurnIsActive"].get<bool>());
}

TEST_F(GameDataRecordTest, ARecordReadsBackToTheLastBit) {
  const GAME_DATA played = Played();
  const std::string text = played.getJsonObject().dump();
  // Read into a fresh record, so every played value found below must have come from the text.
  GAME_DATA g = Configured();
  ASSERT_TRUE(g.setJsonObject(text)) << log().Dump();
  // Writing the record again must give the same text, which covers all written fields at once. The
  // checks after it look at single fields, where a loss in the writer itself would otherwise go
  // unseen.
  EXPECT_EQ(g.getJsonObject().dump(), text);
  EXPECT_EQ(Bits(g.GAME_COINS), Bits(played.GAME_COINS));
  EXPECT_EQ(Bits(g.GAME_GEMS), Bits(0.1 + 0.2));
  EXPECT_EQ(Bits(g.GAME_TICKETS), Bits(1e-300));
  EXPECT_EQ(Bits(g.PowerInstantCookCount), Bits(123456.78901234567));
  EXPECT_EQ(std::bit_cast<uint32_t>(g.GAME_EXTRA_TIME), std::bit_cast<uint32_t>(0.1f));
  // A double cannot hold this number and would round it to 9007199254740992, so passing means that
  // it was written and read as an integer.
  EXPECT_EQ(g.RichestChefCoins, 9007199254740993);
  EXPECT_EQ(g.Coin(), 123457);
  EXPECT_EQ(g.areas[1].As<BROTHMERE2_DATA>()->VegPizzaoUpgradeLevel, 3);
  EXPECT_EQ(g.areas[1]->levelInfo[1].subLevelInfo[0].coinsEarned, 340);
  EXPECT_EQ(g.getRoomDecorData(1)["TotalGiftPoints"], 5);
  EXPECT_TRUE(g.IsRoomIntroduced(1));
  EXPECT_TRUE(g.IsRoomDataRewarded(2));
  // Only room 2 was rewarded; a true here would mean that the flags of two rooms were mixed up.
  EXPECT_FALSE(g.IsRoomDataRewarded(1));
  EXPECT_TRUE(g.avatardata.HatList[1].Purchased());
  EXPECT_EQ(log().Errors(), 0u);
}

TEST_F(GameDataRecordTest, AbsentMembersReadAsZeroOrFalse) {
  // Starts from a played record, so that a field left untouched by the read would show its old
  // value instead of zero.
  GAME_DATA g = Played();
  // Only what every save holds: the wallet and the list of areas.
  const Currency mask;
  // These five members cannot be left out: DamagedTexts has a text without each of them, and those
  // are refused. The balances are masked zeros because Coin() takes the mask off when it reads.
  dw::Json text = {{"GAME_COINS", mask.setAtStart(0)},
                   {"GAME_GEMS", mask.setAtStart(0)},
                   {"GAME_ENERGY", mask.setAtStart(0)},
                   {"GAME_TICKETS", mask.setAtStart(0)},
                   {"areas", dw::Json::array()}};
  ASSERT_TRUE(g.setJsonObject(text.dump())) << log().Dump();
  EXPECT_EQ(g.GAME_LOLLIPOP_COUNT, 0);  // not its start value
  EXPECT_EQ(g.GAME_EXTRA_CUSTOMERS, 0);
  EXPECT_EQ(g.GAME_EXTRA_TIME, 0.f);
  EXPECT_EQ(g.Coin(), 0);
  // The raw field is compared here, not the getter: an absent stock is stored as plain 0 without
  // going through the mask.
  EXPECT_EQ(g.PowerDontBurnCount, 0);
  EXPECT_EQ(g.RichestChefCoins, 0);
  EXPECT_FALSE(g.IsFacebookRewardGiven);
  EXPECT_FALSE(g.PowerDoubleMoneyIsActive);
  EXPECT_EQ(g.DressId, DressIdType::DEFAULT);
  EXPECT_EQ(g.HatId, HatIdType::Hat_Id1);  // 0, not NONE
  // Rooms follow the rule for plain members, not the one for lists: a room absent from the text
  // loses its data and its flags.
  EXPECT_FALSE(g.IsRoomIntroduced(1));
  EXPECT_TRUE(g.getRoomDecorData(1).is_null());
  // Lists that the text does not hold keep their entries.
  EXPECT_EQ(g.areas[1].As<BROTHMERE2_DATA>()->VegPizzaoUpgradeLevel, 3);
  EXPECT_TRUE(g.avatardata.DressList[2].IsDressPurchased);
}

TEST_F(GameDataRecordTest, EmptyListsKeepTheRecordsEntries) {
  GAME_DATA g = Played();
  const dw::Json before = g.getJsonObject();
  dw::Json text = before;
  text["areas"] = dw::Json::array();
  // Replaces the whole avatardata object, so dresses and hats are empty lists while hair and
  // goggles are missing altogether. Both cases must leave the record's entries alone.
  text["avatardata"] = {{"DressList", dw::Json::array()}, {"HatList", dw::Json::array()}};
  ASSERT_TRUE(g.setJsonObject(text.dump()));
  // Comparing whole records also shows that the members around the emptied lists were read back
  // unchanged.
  EXPECT_EQ(g.getJsonObject(), before);
}

TEST_F(GameDataRecordTest, ListsOfOtherLengthsReadOnlyTheEntriesThatFit) {
  GAME_DATA g = Configured();
  dw::Json text = Played().getJsonObject();
  // Ten areas in the file: the first eight are read, the rest skipped.
  text["areas"].push_back(text["areas"][1]);
  text["areas"].push_back(text["areas"][1]);
  // One dress in the file: the others keep their values; five hats: two read.
  text["avatardata"]["DressList"] = dw::Json::parse(R"([{"IsDressPurchased":true,"FirstTimeUsedCount":4}])");
  text["avatardata"]["HatList"] = dw::Json::array();
  // These entries hold no FirstTimeUsedCount, which the reader accepts like any other absent
  // member.
  for (int i = 0; i < 5; ++i) text["avatardata"]["HatList"].push_back({{"IsHatPurchased", true}});
  // Marks an entry that the one-element list does not reach; the 9 has to survive the read.
  g.avatardata.DressList[2].FirstTimeUsedCount = 9;
  ASSERT_TRUE(g.setJsonObject(text.dump())) << log().Dump();
  EXPECT_EQ(g.areas.size(), 8u);
  EXPECT_EQ(g.avatardata.DressList[0].FirstTimeUsedCount, 4);
  EXPECT_EQ(g.avatardata.DressList[2].FirstTimeUsedCount, 9);
  // The five hats in the text must not lengthen the list: the record's own configuration sets its
  // size. The assertion also guards the indexing below.
  ASSERT_EQ(g.avatardata.HatList.size(), 2u);
  EXPECT_TRUE(g.avatardata.HatList[0].IsHatPurchased);
  EXPECT_TRUE(g.avatardata.HatList[1].IsHatPurchased);

  // A record with fewer areas than the file reads those it has.
  GAME_DATA few;
  GameData facade;
  facade.AddArea(0, 20, 1, 1);
  // Only the area list is filled in. Init and InitRoomDecorData are not called, so the read must
  // also cope with a record that is otherwise as constructed.
  few.areas = facade.gameData.areas;
  ASSERT_TRUE(few.setJsonObject(Played().getJsonObject().dump()));
  EXPECT_EQ(few.areas.size(), 1u);
  EXPECT_TRUE(few.areas[0].As<BROTHMERE1_DATA>()->GameStartHelpCompleted);
}

TEST_F(GameDataRecordTest, AreaIndicesFromTheFileAreBroughtIntoRange) {
  GAME_DATA g = Configured();
  dw::Json text = g.getJsonObject();
  // CurrentArea is an index and ends at 7 for eight areas, while UnlockedAreaCount is a count and
  // may reach 8. So 11 becomes 7 and 40 becomes 8, and negative values become 0. The text is still
  // accepted, unlike an index that does not fit an int.
  text["CurrentArea"] = 11;
  text["UnlockedAreaCount"] = 40;
  ASSERT_TRUE(g.setJsonObject(text.dump()));
  EXPECT_EQ(g.CurrentArea, 7);
  EXPECT_EQ(g.UnlockedAreaCount, 8);
  text["CurrentArea"] = -3;
  text["UnlockedAreaCount"] = -1;
  ASSERT_TRUE(g.setJsonObject(text.dump()));
  EXPECT_EQ(g.CurrentArea, 0);
  EXPECT_EQ(g.UnlockedAreaCount, 0);
  // The message names the member, the value found and the value used, so a corrected save can be
  // recognised from the log.
  EXPECT_TRUE(log().Contains("Save value out of range: CurrentArea 11, using 7")) << log().Dump();
  EXPECT_TRUE(log().Contains("Save value out of range: UnlockedAreaCount 40, using 8")) << log().Dump();
}

TEST_F(GameDataRecordTest, RoomsKeepTheirDataAsStored) {
  GAME_DATA g = Configured();
  dw::Json text = g.getJsonObject();
  text["roomDecorData0"]["RoomData"] =
      dw::Json::parse(R"({"decors":[{"variations":[{"isLocked":true}]}],"x":[1,2]})");
  text["roomDecorData0"]["RoomIntroduced"] = true;
  text.erase("roomDecorData2");
  // Gives room 2 data and a flag to lose, since a room that was empty before could not show that a
  // missing member clears it.
  g.setRoomDecorData(2, dw::Json::object());
  g.SetRoomDataRewarded(2, true);
  ASSERT_TRUE(g.setJsonObject(text.dump()));
  // The room's JSON is kept whole, including members such as "x" that have nothing to do with
  // decor.
  EXPECT_EQ(g.getRoomDecorData(0), text["roomDecorData0"]["RoomData"]);
  EXPECT_TRUE(g.IsRoomIntroduced(0));
  EXPECT_TRUE(g.getRoomDecorData(2).is_null());
  EXPECT_FALSE(g.IsRoomDataRewarded(2));
  EXPECT_EQ(g.getJsonObject()["roomDecorData1"]["RoomData"], nullptr);
}

TEST_F(GameDataRecordTest, RoomIndicesOutsideTheRoomsReadAsEmpty) {
  GAME_DATA g = Configured();
  // With three rooms the valid indices are 0 to 2. Writes outside them are dropped without
  // failing, and reads give null or false.
  g.setRoomDecorData(3, dw::Json::object({{"TotalGiftPoints", 1}}));
  g.SetRoomIntroduced(-1, true);
  EXPECT_TRUE(g.getRoomDecorData(3).is_null());
  EXPECT_FALSE(g.IsRoomIntroduced(-1));
  EXPECT_FALSE(g.IsRoomDataRewarded(7));
  // An index past the end must not grow the list, or the next save would gain a roomDecorData3
  // member.
  ASSERT_EQ(g.roomDecorData.size(), 3u);
  EXPECT_EQ(g.getJsonObject().count("roomDecorData3"), 0u);
}

// --- damaged texts

struct DamagedText {
  // Shown in failure messages and turned into the test's name, so it has to be unique among the
  // cases.
  const char* name;
  std::string text;
};

// GoogleTest finds this by argument-dependent lookup. It keeps failure messages to the short name
// instead of the raw bytes of the struct.
void PrintTo(const DamagedText& d, std::ostream* os) { *os << d.name; }

std::vector<DamagedText> DamagedTexts() {
  // ARecordReadsBackToTheLastBit takes this same text over, so each variant below is refused for
  // its one change and not for something else in it.
  const std::string good = Played().getJsonObject().dump();
  // Parses a new copy for each variant, so changes do not add up. The callers use only the text of
  // the result, which is why they pass an empty name.
  auto with = [&](const char* name, const std::function<void(dw::Json&)>& change) {
    dw::Json j = dw::Json::parse(good);
    change(j);
    return DamagedText{name, j.dump()};
  };
  std::string deep = good;
  // Position 1 is just after the opening brace, so the text stays well-formed JSON with an extra
  // first member. Only its depth can be the reason to refuse it.
  deep.insert(1, R"("deep":)" + std::string(50, '[') + std::string(50, ']') + ",");
  return {
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"cut before the end", good.substr(0, good.size() - 1)},
      {"empty", ""},
      {"not an object", "[1,2,3]"},
      {"null", "null"},
      {"empty object", "{}"},
      {"error reply", R"({"error":"Record not found","status":404})"},
      {"no coins", with("", [](dw::Json& j) { j.erase("GAME_COINS"); }).text},
      {"no gems", with("", [](dw::Json& j) { j.erase("GAME_GEMS"); }).text},
      {"no energy", with("", [](dw::Json& j) { j["GAME_ENERGY"] = nullptr; }).text},
      {"no tickets", with("", [](dw::Json& j) { j.erase("GAME_TICKETS"); }).text},
      {"no areas", with("", [](dw::Json& j) { j.erase("areas"); }).text},
      {"text in a number", with("", [](dw::Json& j) { j["GAME_COINS"] = "lots"; }).text},
      {"number in a flag", with("", [](dw::Json& j) { j["RoomHelpCompleted"] = 1; }).text},
      {"areas an object", with("", [](dw::Json& j) { j["areas"] = dw::Json::object(); }).text},
      {"area a number", with("", [](dw::Json& j) { j["areas"][0] = 3; }).text},
      {"last area damaged",
       with("", [](dw::Json& j) { j["areas"][7]["AreaLevelData"]["levelInfo"][0] = "x"; }).text},
      {"sub-level damaged",
       with("", [](dw::Json& j) { j["areas"][1]["AreaLevelData"]["levelInfo"][1]["subLevelInfo"][2] = 5; })
           .text},
      {"upgrade level a text", with("", [](dw::Json& j) { j["areas"][2]["SodaUpgradeLevel"] = "2"; }).text},
      {"avatar list an object",
       with("", [](dw::Json& j) { j["avatardata"]["HairList"] = dw::Json::object(); }).text},
      {"avatar flag a text",
       with("", [](dw::Json& j) { j["avatardata"]["DressList"][0]["IsDressPurchased"] = "yes"; }).text},
      {"room an array", with("", [](dw::Json& j) { j["roomDecorData1"] = dw::Json::array(); }).text},
      {"count beyond int", with("", [](dw::Json& j) { j["GAME_LOLLIPOP_COUNT"] = 1e40; }).text},
      {"area index beyond int", with("", [](dw::Json& j) { j["CurrentArea"] = 4294967296LL; }).text},
      {"extra time beyond float", with("", [](dw::Json& j) { j["GAME_EXTRA_TIME"] = 1e300; }).text},
      {"50-deep nesting", deep},
      {"50-deep room data",
       [&] {
         dw::Json j = dw::Json::parse(good);
         dw::Json node = dw::Json::array();
         // The innermost array plus 50 wrappings makes 51 nested arrays. RoomData is otherwise
         // kept as it comes, so this shows that free-form room data has a depth limit too.
         for (int i = 0; i < 50; ++i) node = dw::Json::array({node});
         j["roomDecorData0"]["RoomData"] = node;
         return j.dump();
       }()},
  };
}

// Joins the parameter to RecordTest, so every damaged text also starts with reset statics and a
// log of its own.
class DamagedTextTest : public RecordTest, public ::testing::WithParamInterface<DamagedText> {};

TEST_P(DamagedTextTest, LeavesTheLiveRecordAsItWas) {
  GAME_DATA g = Configured();
  // These three changes, in the wallet and in two areas, set the live record apart from a fresh
  // one. A reader that reset it before failing would be noticed.
  g.GAME_COINS = Currency().setAtStart(77);
  g.areas[3].As<BROTHMERE4_DATA>()->C4Dec2Purchased = true;
  g.areas[0]->levelInfo[0].subLevelInfo[0].starValue = 1;
  const std::string before = g.getJsonObject().dump();
  EXPECT_FALSE(g.setJsonObject(GetParam().text));
  // Some texts are damaged only in the last area or in a room, after many good members. An
  // unchanged dump therefore means that nothing is taken over until the whole text has been read.
  EXPECT_EQ(g.getJsonObject().dump(), before);
  EXPECT_EQ(g.Coin(), 77);
  // Exactly one message is expected, however deep in the text the damage lies.
  EXPECT_EQ(log().Count("Save not taken over, the record is kept"), 1u) << log().Dump();
}

// GoogleTest calls DamagedTexts while it registers the tests, before any SetUp, so the texts are
// built outside the fixture's reset and log capture.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedTextTest, ::testing::ValuesIn(DamagedTexts()),
                         [](const ::testing::TestParamInfo<DamagedText>& info) {
                           std::string name;
                           // Test names may hold only letters, digits and underscores: "50-deep
                           // nesting" becomes 50_deep_nesting. Two names that differ only in
                           // punctuation would collide. The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (char c : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST_F(GameDataRecordTest, TheDeepestRecordTheGameWritesIsTakenOver) {
  GAME_DATA g = Configured();
  dw::Json text = g.getJsonObject();
  // Room JSON: room object, decor items, variations.
  text["roomDecorData2"]["RoomData"] = dw::Json::parse(
      R"({"TotalGiftPoints":3,"decors":[{"isLocked":false,"variations":[{"isLocked":true}]}]})");
  // The counterpart to the 50-deep texts: the room nests seven levels, counted from the record
  // object down to the variation, and the depth limit must leave space for that.
  EXPECT_TRUE(g.setJsonObject(text.dump())) << log().Dump();
}

// --- outfit items

TEST_F(GameDataRecordTest, TheDefaultDressAndHairAreAlwaysOwned) {
  GAME_DATA g = Configured();
  GAME_DATA::DressData& dress = g.avatardata.DressList[0];
  // The order matters: the flag is still false before Purchased() is called. For the default item
  // that call also sets the flag, so asking changes what the next save holds.
  EXPECT_FALSE(g.getJsonObject()["avatardata"]["DressList"][0]["IsDressPurchased"].get<bool>());
  EXPECT_TRUE(dress.Purchased());
  EXPECT_TRUE(g.getJsonObject()["avatardata"]["DressList"][0]["IsDressPurchased"].get<bool>());
  EXPECT_FALSE(g.avatardata.DressList[1].Purchased());
  EXPECT_TRUE(g.avatardata.HairList[0].Purchased());
  EXPECT_FALSE(g.avatardata.HairList[1].Purchased());
  EXPECT_FALSE(g.avatardata.GoggleList[0].Purchased());  // goggles and hats have no default
  EXPECT_FALSE(g.avatardata.HatList[0].Purchased());
}

TEST_F(GameDataRecordTest, UnlockedLevelNamesTheSubLevel) {
  GAME_DATA::HatData item;
  item.UnLockAtLevel = 4;
  // Sub-levels count from 1, so 1, 2 and 3 give A, B and C. The values 0, 4 and -1 lie just
  // outside or below that range and give an empty text.
  const std::pair<int, std::string> cases[] = {{1, "4-A"}, {2, "4-B"}, {3, "4-C"},
                                               {0, ""},    {4, ""},    {-1, ""}};
  for (const auto& [sub, text] : cases) {
    item.UnLockAtSubLevel = sub;
    EXPECT_EQ(item.UnlockedLevel(), text) << sub;
  }
}

TEST_F(GameDataRecordTest, UnlockedTittleNamesTheAreaCountedFromOne) {
  GAME_DATA::DressData item;
  item.UnLockAtArea = 4;
  EXPECT_EQ(item.UnlockedTittle(), "Indian Star");
  item.UnLockAtArea = 1;
  EXPECT_EQ(item.UnlockedTittle(), "Beach Cafe");
  // There are eight areas, so 9 is the first number without a name.
  item.UnLockAtArea = 9;
  EXPECT_EQ(item.UnlockedTittle(), "");
}

TEST_F(GameDataRecordTest, BalancesGoThroughTheGamesOneMask) {
  GAME_DATA g = Configured();
  g.SetPowerDontBurnCount(4);
  // The setter leaves its masked result in the shared static Constant::currecy as well as in the
  // record. That static outlives a test, which is one reason why the fixture resets Constant.
  EXPECT_EQ(Constant::currecy.goldCoinsAtLevel, g.PowerDontBurnCount);
}

TEST_F(GameDataRecordTest, FirstTimeUses) {
  GAME_DATA::DressData dress;
  // With a maximum of 0 there is nothing to use up, so a newly built item counts as completed.
  EXPECT_TRUE(dress.FirstTimeUssageCompleted());  // no first-time uses at all
  dress.FirstpurchaseType = AVATAR_PURCHASE_TYPE::WATCH_VIDEO;
  dress.FirstTimeMaxUsageCount = 3;
  dress.WatchVideoCount(1);
  EXPECT_FALSE(dress.FirstTimeUssageCompleted());
  // Raises the count to the maximum of 3. Further down, a count of 5 is already past it and must
  // stay 5 instead of dropping back.
  dress.SetFirstTimeUssageCompleted();
  EXPECT_EQ(dress.FirstTimeUsedCount, 3);
  EXPECT_TRUE(dress.FirstTimeUssageCompleted());
  dress.FirstTimeUsedCount = 5;
  dress.SetFirstTimeUssageCompleted();
  EXPECT_EQ(dress.WatchVideoCount(), 5);
}

TEST_F(GameDataRecordTest, CardsAreFoundById) {
  GAME_DATA g = Configured();
  // The type of the id picks the list to search. The pointer leads into that list itself, so it is
  // valid only until the list is resized.
  EXPECT_EQ(g.avatardata.getCard(DressIdType::Dress_Id2), &g.avatardata.DressList[2]);
  EXPECT_EQ(g.avatardata.getCard(DressIdType::Dress_Id8), nullptr);
  EXPECT_EQ(g.avatardata.getCard(HatIdType::Hat_Id2), &g.avatardata.HatList[1]);
  EXPECT_EQ(g.avatardata.getCard(GoggleIdType::NONE), nullptr);
  EXPECT_EQ(g.avatardata.getCard(HairIdType::DEFAULT), &g.avatardata.HairList[0]);
  EXPECT_EQ(g.avatardata.getDressDataObjectIndex(DressIdType::Dress_Id1), 1);
  // The index lookups report an unknown id as -1, where getCard returns nullptr; callers have to
  // check before indexing.
  EXPECT_EQ(g.avatardata.getHairDataObjectIndex(HairIdType::Hair_Id5), -1);
  EXPECT_EQ(g.avatardata.getHatDataObjectIndex(HatIdType::Hat_Id1), 0);
  EXPECT_EQ(g.avatardata.getGoggleDataObjectIndex(GoggleIdType::Goggle_Id2), 1);
}

TEST_F(GameDataRecordTest, InitMasksTheStartValues) {
  // A bare record without areas or outfits: Init needs nothing but the D_ amounts. The gems are
  // left unset and read as 0.
  GAME_DATA g;
  g.D_GAME_COINS = 1000;
  g.D_GAME_ENERGY = 40;
  g.D_PowerDoubleMoneyCount = 2;
  g.Init();
  EXPECT_EQ(g.GAME_COINS, Currency().setAtStart(1000));
  EXPECT_EQ(g.Coin(), 1000);
  EXPECT_EQ(g.Energy(), 40);
  EXPECT_EQ(g.Gem(), 0);
  EXPECT_EQ(g.PowerDoubleMoney(), 2);
}

TEST_F(GameDataRecordTest, InitRoomDecorDataStartsEveryRoomEmpty) {
  // In a played record room 1 has data and room 2 a flag, so the call has something to clear. The
  // list must also stay at three entries instead of growing by three more.
  GAME_DATA g = Played();
  g.InitRoomDecorData();
  ASSERT_EQ(g.roomDecorData.size(), 3u);
  for (int r = 0; r < 3; ++r) {
    EXPECT_TRUE(g.getRoomDecorData(r).is_null());
    EXPECT_FALSE(g.IsRoomIntroduced(r));
    EXPECT_FALSE(g.IsRoomDataRewarded(r));
  }
}

}  // namespace
