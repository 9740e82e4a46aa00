/*
 * Checks that SaveText writes a game record as exactly the text that dump() gives for the record's
 * own JSON object. One test takes a single game through three states, new, late in play, and with
 * room and area lists of odd lengths, and compares the two texts after each. The states build on
 * each other, so a difference in the first can show again in the later ones.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.hpp"
#include "data/SaveText.hpp"

namespace gdtest {
namespace {

class SaveTextTest : public GameDataFixture {};

// Every stored field of every area set to its own value.
void VaryAreas(GAME_DATA& g) {
  int n = 1;
  for (AreaRecord& record : g.areas) {
    dw::Json j = record.getJsonObject();
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.value().is_number_integer()) it.value() = n++;
      if (it.value().is_boolean()) it.value() = (n++ % 3) != 0;
    }
    dw::Json& base = j["AreaLevelData"];
    base["userCurrentLevel"] = 1;
    base["CustomerPatience"] = n++;
    base["ExtraTip"] = n++;
    base["usedRecipeIds"] = dw::Json::array({n % 142, (n + 5) % 142, 0});
    int s = 0;
    for (dw::Json& level : base["levelInfo"]) {
      level["levelStatus"] = s % 4;
      level["userCurrentSubLevel"] = s % 3;
      for (dw::Json& sub : level["subLevelInfo"]) {
        sub["subLevelStatus"] = (s + 1) % 4;
        sub["starValue"] = s % 2;
        sub["coinsEarned"] = 1000 + s;
        // The counter moves on last, so the four values of a sub-level share one s: s = 1 gives
        // status 2, star 1, coins 1001 and play count 1.
        sub["levelPlayedCount"] = s++;
      }
    }
    // j is a copy, so the record keeps its old values until this call.
    record.setJsonNode(j);
  }
}

TEST_F(SaveTextTest, IsTheRecordsOwnJsonTextToTheCharacter) {
  GameData* g = StartGame();
  GAME_DATA& r = g->gameData;
  EXPECT_EQ(SaveText(r), r.getJsonObject().dump()) << "a new game";

  VaryAreas(r);
  r.CurrentArea = 6;
  r.UnlockedAreaCount = 3;
  r.AddCoins(1234.567);
  r.AddGems(0.1);
  r.SubEnergy(3);
  r.GAME_EXTRA_TIME = 0.1f;
  r.GAME_EXTRA_CUSTOMERS = -4;
  r.GAME_LOLLIPOP_COUNT = 2147483647;
  // 2^53 + 1, which a double can't hold: a writer that went through double would end in 992.
  r.RichestChefCoins = 9'007'199'254'740'993;
  r.PlayedlevelCount = 11;
  r.WatchedVideoCount = 42;
  r.EnergyRefillCompleted = true;
  r.NoBurnBoosterHelpCompleted = true;
  r.IsFacebookRewardGiven = true;
  r.DressId = DressIdType::Dress_Id8;
  r.HairId = HairIdType::Hair_Id14;
  r.HatId = HatIdType::NONE;
  r.GoggleId = GoggleIdType::Goggle_Id3;
  r.avatardata.DressList[1].IsDressPurchased = true;
  r.avatardata.DressList[1].FirstTimeUsedCount = 3;
  r.SetPowerDoubleMoneyCount(-5);
  r.PowerInstantCookIsActive = true;
  r.IsTillbrookGameRewarded = true;
  r.RoomSecondHelpCompleted = true;
  // The raw string leaves the escapes to the JSON parser, so the stored name holds a real quote
  // and newline that the writer has to escape again.
  r.setRoomDecorData(0, dw::Json::parse(R"({"Name":"caf\u00e9 \"quoted\"\n","Items":[1,2.5,null,true,{"x":-0.0}]})"));
  r.SetRoomIntroduced(0, true);
  r.SetRoomDataRewarded(2, true);
  EXPECT_EQ(SaveText(r), r.getJsonObject().dump()) << "a late game";

  r.MAX_ROOM_COUNT = 1;  // rooms beyond the count are not written
  r.roomDecorData.resize(2);
  r.areas.resize(3, *AreaRecord::ForArea(1));
  EXPECT_EQ(SaveText(r), r.getJsonObject().dump()) << "odd shapes";
}

}  // namespace
}  // namespace gdtest
