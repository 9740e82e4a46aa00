/*
 * Checks how the start configuration is read from its JSON table and what a new game makes of it.
 * One test loads the shipped table, one the small fixture table, and one feeds damaged copies of a
 * minimal table to FromJson and compares the error text. The last starts the game with no table at
 * all and expects it to run on with a logged reason.
 */
#include <gmock/gmock.h>

#include "GameDataFixture.hpp"
#include "engine/Registry.hpp"

using ::testing::HasSubstr;

namespace gdtest {
namespace {

class ConfigTest : public GameDataFixture {};

TEST_F(ConfigTest, TheShippedTableLoadsAndMakesASaneNewGame) {
  // SetUp has already started an engine with the fixture folder added. Starting again without
  // adding it leaves that folder out, so Load finds the shipped table.
  StartEngine();  // the shipped content only
  GameDataConfig config = GameDataConfig::Load(engine().content());
  EXPECT_EQ(config.maxLevels.size(), 8u);
  EXPECT_EQ(config.start.MAX_ROOM_COUNT, 3);
  EXPECT_FALSE(config.start.WATCH_VIDEO_GEM_VALUE.empty());
  EXPECT_LE(config.start.D_GAME_ENERGY, config.start.GAME_ENERGY_MAX_VALUE);
  ASSERT_FALSE(config.start.avatardata.DressList.empty());
  EXPECT_EQ(config.start.avatardata.DressList[0].id, DressIdType::DEFAULT);

  GameData* g = Place<GameData>("GameData");
  // The component builds the game in its first frame, so the areas can be counted only after this
  // step.
  Step();
  EXPECT_EQ(g->gameData.areas.size(), 8u);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(ConfigTest, TheFixtureTableIsTheOneTheTestsUse) {
  GameDataConfig config = GameDataConfig::Load(engine().content());
  // The parentheses matter: this is eight entries of 3, where braces would make a list of the two
  // numbers 8 and 3.
  EXPECT_EQ(config.maxLevels, std::vector<int>(8, 3));
  EXPECT_EQ(config.DefaultProfileImage, "TestProfile");
  EXPECT_EQ(config.start.D_GAME_COINS, 100);
  EXPECT_EQ(config.start.avatardata.HatList[0].id, HatIdType::Hat_Id5);
  EXPECT_EQ(config.start.avatardata.HatList[0].purchaseType, AVATAR_PURCHASE_TYPE::COINS);
}

// A minimal table for two areas that FromJson accepts. Members left out get built-in values, which
// the faults below rely on: no energy cap is given here, yet an energy of 101 is refused as above
// 100.
dw::Json Valid() {
  return dw::Json::parse(R"({
    "maxLevels": [3, 5], "maxUnlockedLevels": [1, 0], "maxUnlockedSubLevels": [1, 0],
    "gameData": {"D_GAME_ENERGY": 5, "avatardata": {"DressList": [{"id": 0}]}}
  })");
}

// The damage function edits its argument in place. The message is a fragment looked for in the
// error text, so it may begin in the middle of a path such as gameData.avatardata.DressList[0].
struct Fault {
  const char* name;
  std::function<void(dw::Json&)> damage;
  const char* message;
};

// Several limits come from the table itself. With maxLevels of 3 and 5 there are two areas, so
// UnLockAtArea may be 1 or 2, and 6 open levels in the second area exceed its 5. Other limits are
// fixed, such as the highest hat id of 18.
TEST_F(ConfigTest, ABrokenTableIsRefusedNamingTheEntry) {
  const Fault faults[] = {
      {"no level counts", [](dw::Json& j) { j.erase("maxLevels"); }, "GameDataConfig.json: maxLevels: is missing"},
      {"no areas", [](dw::Json& j) { j["maxLevels"] = dw::Json::array(); }, "maxLevels: must hold one entry per area"},
      {"nine areas", [](dw::Json& j) { j["maxLevels"] = dw::Json::array({1, 1, 1, 1, 1, 1, 1, 1, 1}); },
       "maxLevels: must hold one entry per area"},
      {"lists of other lengths", [](dw::Json& j) { j["maxUnlockedLevels"] = dw::Json::array({1}); },
       "maxUnlockedLevels: must hold as many entries as maxLevels"},
      {"more open than exist", [](dw::Json& j) { j["maxUnlockedLevels"][1] = 6; },
       "maxUnlockedLevels[1]: must not be above maxLevels[1]"},
      {"four sub-levels", [](dw::Json& j) { j["maxUnlockedSubLevels"][0] = 4; }, "maxUnlockedSubLevels[0]: must be from 0 to 3"},
      {"a level count as text", [](dw::Json& j) { j["maxLevels"][0] = "3"; }, "maxLevels[0]: must be a whole number"},
      {"a typing mistake", [](dw::Json& j) { j["gameData"]["D_GAME_COIN"] = 5; }, "gameData.D_GAME_COIN: is not a known member"},
      {"negative start coins", [](dw::Json& j) { j["gameData"]["D_GAME_COINS"] = -1; }, "gameData.D_GAME_COINS: must be from 0"},
      {"energy above its cap", [](dw::Json& j) { j["gameData"]["D_GAME_ENERGY"] = 101; }, "gameData.D_GAME_ENERGY: must be from 0 to 100"},
      {"a cap of 0", [](dw::Json& j) { j["gameData"]["GAME_TICKET_MAX_VALUE"] = 0; }, "gameData.GAME_TICKET_MAX_VALUE"},
      {"a negative video value", [](dw::Json& j) { j["gameData"]["WATCH_VIDEO_GEM_VALUE"] = {1, -2}; },
       "WATCH_VIDEO_GEM_VALUE[1]: must be from 0"},
      {"a dress id twice", [](dw::Json& j) { j["gameData"]["avatardata"]["DressList"].push_back({{"id", 0}}); },
       "gameData.avatardata.DressList[1].id: is used by an earlier item"},
      {"an unknown hat", [](dw::Json& j) { j["gameData"]["avatardata"]["HatList"] = {{{"id", 19}}}; },
       "gameData.avatardata.HatList[0].id: must be from 0 to 18"},
      {"an item of a third area", [](dw::Json& j) { j["gameData"]["avatardata"]["DressList"][0]["UnLockAtArea"] = 3; },
       "DressList[0].UnLockAtArea: must be from 1 to 2"},
      {"an item beyond the area's levels", [](dw::Json& j) { j["gameData"]["avatardata"]["DressList"][0]["UnLockAtLevel"] = 4; },
       "DressList[0].UnLockAtLevel: must be from 1 to 3"},
      {"an unknown purchase kind", [](dw::Json& j) { j["gameData"]["avatardata"]["DressList"][0]["purchaseType"] = 5; },
       "DressList[0].purchaseType: must be from -1 to 4"},
      {"no start record", [](dw::Json& j) { j.erase("gameData"); }, "gameData: is missing"},
  };
  // The undamaged table has to load first, or a refusal below could come from Valid() instead of
  // the fault. The path given here is where the errors take their file name from, as the first
  // fault expects.
  GameDataConfig ok = GameDataConfig::FromJson(Valid(), "tables/GameDataConfig.json");
  EXPECT_EQ(ok.maxLevels, (std::vector<int>{3, 5}));
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    // A new copy per fault, since the damage would otherwise add up from row to row.
    dw::Json j = Valid();
    f.damage(j);
    try {
      GameDataConfig::FromJson(j, "tables/GameDataConfig.json");
      ADD_FAILURE() << "accepted";
    } catch (const dw::ContentError& e) {
      EXPECT_THAT(e.what(), HasSubstr(f.message));
    }
  }
}

TEST_F(ConfigTest, WithoutItsTableTheGameStillRunsAndSaysWhy) {
  StartEngine(FixtureContent());  // a content folder without the table
  GameData* g = Place<GameData>("GameData");
  Step();
  EXPECT_TRUE(GameData::loadedGameData);
  // Without level counts there is nothing to build areas from, so the list stays empty, while
  // loading still counts as done and a save is written.
  EXPECT_TRUE(g->gameData.areas.empty());
  EXPECT_TRUE(log().Contains("Game data configuration not loaded"));
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

}  // namespace
}  // namespace gdtest
