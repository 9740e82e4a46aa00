/*
 * Follows the game-data component through a process: start-up, saving, restart and shut-down. Most
 * tests start a game, change balances, alter the files or statics, restart, and then compare the
 * record, the files, the log and the journal of the doubles. A save makes the former save file the
 * backup, so two saves in a row are used where both files must hold the same game. The fixture's
 * new game has 100 coins and 50 gems, which the expected sums build on. Later tests cover
 * preferences, counters at their limits, cross promotion, resets and saves fetched from a server.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "GameDataFixture.hpp"
#include "core/Constant.hpp"
#include "core/Currency.hpp"
#include "core/VexelConstant.hpp"
#include "economy/RewardManager.hpp"

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

namespace gdtest {
namespace {

class LifecycleTest : public GameDataFixture {};

TEST_F(LifecycleTest, FirstStartCreatesTheConfiguredGameAndWritesAFileThatReadsBack) {
  GameData* g = StartGame();

  EXPECT_TRUE(GameData::loadedGameData);
  ASSERT_EQ(g->gameData.areas.size(), 8u);
  EXPECT_EQ(g->gameData.areas[7].recordArea(), 7);
  // The fixture table gives an area 3 levels, and the new game creates a record for each.
  EXPECT_EQ(g->gameData.areas[0]->levelInfo.size(), 3u);
  EXPECT_EQ(g->gameData.roomDecorData.size(), 3u);
  EXPECT_EQ(g->COIN(), 100);
  EXPECT_EQ(g->GEM(), 50);
  EXPECT_EQ(g->gameData.PowerInstantCook(), 4);
  // No server limit: the record's own cap stays.
  EXPECT_EQ(g->EnergyMaxValue(), 20);
  EXPECT_EQ(GameData::dataPath, SavePath().string());

  ASSERT_TRUE(std::filesystem::exists(SavePath()));
  // The backup comes from an earlier save, and a first start has none.
  EXPECT_FALSE(std::filesystem::exists(BackupPath()));
  EXPECT_EQ(ReadSave(SavePath()), g->gameData.getJsonObject());
  EXPECT_EQ(journal, (Journal{"GameStarted", "LoadTimerRewardEngine"}));
  EXPECT_FALSE(log().Contains("Loded Data "));
  EXPECT_TRUE(GameData::decorCurrencyManager);
}

TEST_F(LifecycleTest, StartUpRunsOncePerProcess) {
  StartGame();
  // Taken before the second component is placed, so a save made by that one would raise the count.
  const size_t saves = SaveCount();
  GameData* second = Place<GameData>("Second GameData");
  Step();

  // Its own record stays empty, which shows that it neither loaded a save nor created a game.
  EXPECT_TRUE(second->gameData.areas.empty());
  EXPECT_EQ(SaveCount(), saves);
  EXPECT_EQ(journal, (Journal{"GameStarted", "LoadTimerRewardEngine"}));
}

TEST_F(LifecycleTest, ARestartKeepsBalancesAndProgress) {
  GameData* g = StartGame();
  // The sums checked after the restart: 100 + 1234.5 = 1334.5 coins, 50 - 7 = 43 gems, and 43
  // tickets from 10 at the start plus 33.
  g->AddCoins(1234.5);
  g->SubGems(7);
  g->AddTicket(33);
  g->gameData.areas[2]->levelInfo[1].levelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
  g->gameData.areas[2]->levelInfo[1].subLevelInfo[2].starValue = 1;
  g->saveData();
  const dw::Json before = g->gameData.getJsonObject();

  Restart();
  g = StartGame();

  EXPECT_TRUE(log().Contains("Loded Data "));
  EXPECT_EQ(g->gameData.getJsonObject(), before);
  EXPECT_EQ(g->COIN(), 1334.5);
  EXPECT_EQ(g->GEM(), 43);
  EXPECT_EQ(g->TICKET(), 43);
  EXPECT_EQ(g->gameData.areas[2]->levelInfo[1].levelStatus, LEVEL_STATUS::UNLOCKED_PLAYED);
  EXPECT_EQ(g->gameData.areas[2]->levelInfo[1].subLevelInfo[2].starValue, 1);
}

TEST_F(LifecycleTest, ATruncatedSaveIsSetAsideAndTheBackupKeepsTheProgress) {
  GameData* g = StartGame();
  g->AddCoins(500);
  g->saveData();  // the backup now holds the start-up save
  g->AddCoins(100);
  g->saveData();  // the backup holds +500, the save +600
  const std::string whole = ReadBytes(SavePath());
  // Half of the compressed bytes stands for a write that was cut off.
  const std::string cut = whole.substr(0, whole.size() / 2);
  WriteBytes(SavePath(), cut);

  Restart();
  g = StartGame();

  // The backup's 100 + 500 coins. The 100 added just before the last save were in the damaged file
  // alone and are lost.
  EXPECT_EQ(g->COIN(), 600);
  ASSERT_TRUE(std::filesystem::exists(DamagedPath()));
  EXPECT_EQ(ReadBytes(DamagedPath()), cut);
  EXPECT_TRUE(log().Contains("set aside as"));
  EXPECT_TRUE(log().Contains("Game restored from the backup"));
  // The start-up wrote a new, whole save of the restored game.
  EXPECT_EQ(ReadSave(SavePath()), g->gameData.getJsonObject());
}

TEST_F(LifecycleTest, AnEmptyObjectAsTheSaveIsSetAsideAndTheBackupKeepsTheGame) {
  GameData* g = StartGame();
  g->AddCoins(500);
  g->saveData();
  // The second save moves the first, equal one into the backup. After one save the backup would
  // still hold the start-up game with 100 coins.
  g->saveData();  // save and backup both hold the +500
  const std::string backup = ReadBytes(BackupPath());
  // This decompresses and parses without an error, so the refusal has to come from the check for
  // missing members.
  WriteBytes(SavePath(), ZipUtil::CompressToString("{}"));

  Restart();
  g = StartGame();

  EXPECT_EQ(g->COIN(), 600);
  EXPECT_EQ(g->GEM(), 50);
  // The start-up writes a new save after restoring. That write must leave the backup alone, since
  // it is the source the game was restored from.
  EXPECT_EQ(ReadBytes(BackupPath()), backup);
  EXPECT_EQ(ZipUtil::DecompressToString(ReadBytes(DamagedPath())), "{}");
  EXPECT_TRUE(log().Contains("member \"GAME_COINS\" is missing")) << log().Dump();
  EXPECT_TRUE(log().Contains("set aside as"));
  EXPECT_TRUE(log().Contains("Game restored from the backup"));
  EXPECT_EQ(ReadSave(SavePath()), g->gameData.getJsonObject());

  // The next save makes the restored game's file the backup.
  g->AddCoins(1);
  g->saveData();
  // 600 and not 601: the backup is the file the start-up wrote, before the last coin was added.
  // The expected amount goes through setAtStart to get the form in which the record stores it.
  EXPECT_EQ(ReadSave(BackupPath())["GAME_COINS"], Currency().setAtStart(600));
}

TEST_F(LifecycleTest, ADamagedSaveThatCannotBeSetAsideNeverReplacesTheBackup) {
  GameData* g = StartGame();
  g->AddGems(10);
  g->saveData();
  g->saveData();
  const std::string backup = ReadBytes(BackupPath());
  WriteBytes(SavePath(), ZipUtil::CompressToString(R"({"error":"quota exceeded"})"));
  // A non-empty folder where the damaged file would go: it cannot be moved there.
  std::filesystem::create_directory(DamagedPath());
  WriteBytes(DamagedPath() / "keep", "x");

  Restart();
  g = StartGame();

  // The backup's 50 + 10 gems.
  EXPECT_EQ(g->GEM(), 60);
  EXPECT_TRUE(log().Contains("nor set aside")) << log().Dump();
  EXPECT_TRUE(log().Contains("it is replaced, the backup is kept"));
  EXPECT_EQ(ReadBytes(BackupPath()), backup);
  EXPECT_EQ(ReadSave(SavePath()), g->gameData.getJsonObject());
  g->saveData();
  // The start-up has put a whole save in place of the damaged one, so this time it may become the
  // backup. Nothing changed between the two saves, and the backup equals the current record.
  EXPECT_EQ(ReadSave(BackupPath()), g->gameData.getJsonObject());
}

TEST_F(LifecycleTest, ANamedPipeAsTheSaveIsSetAsideAndTheStartUpGoesOn) {
  GameData* g = StartGame();
  g->AddCoins(42);
  g->saveData();
  g->saveData();
  std::filesystem::remove(SavePath());
  // Opening a pipe for reading waits until someone opens it for writing. A start-up that opened
  // the path without looking at its type would hang here.
  ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);

  Restart();
  g = StartGame();

  EXPECT_TRUE(GameData::loadedGameData);
  // The backup's 100 + 42 coins.
  EXPECT_EQ(g->COIN(), 142);
  EXPECT_TRUE(log().Contains("it is a named pipe, not a regular file")) << log().Dump();
  // The pipe itself was moved to the new name, still as a pipe. Nothing tried to copy its
  // contents.
  EXPECT_EQ(std::filesystem::status(DamagedPath()).type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_regular_file(SavePath()));
  EXPECT_EQ(ReadSave(SavePath()), g->gameData.getJsonObject());
}

TEST_F(LifecycleTest, AnInterruptedSaveLeavesTheBackupToLoad) {
  GameData* g = StartGame();
  g->AddGems(25);
  g->saveData();
  g->saveData();
  // A backup without a save is what a write leaves when it stops between moving the old file away
  // and putting the new one in place.
  std::filesystem::remove(SavePath());

  Restart();
  g = StartGame();

  EXPECT_EQ(g->GEM(), 75);
  EXPECT_TRUE(log().Contains("taking its backup"));
}

TEST_F(LifecycleTest, WithSaveAndBackupUnreadableANewGameStartsAndBothAreKept) {
  // Both files are written before the component exists, so the first start-up already finds them.
  // The first can't be decompressed; the second can, but holds text where the coins should be.
  WriteBytes(SavePath(), "this is not a save");
  WriteBytes(BackupPath(), ZipUtil::CompressToString("{\"GAME_COINS\": \"many\"}"));

  GameData* g = StartGame();

  EXPECT_EQ(g->COIN(), 100);
  EXPECT_EQ(ReadBytes(DamagedPath()), "this is not a save");
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "Dishwold.json.bak.bad"));
  EXPECT_TRUE(log().Contains("No readable save: a new game starts"));
  EXPECT_TRUE(GameData::loadedGameData);
  EXPECT_EQ(ReadSave(SavePath()), g->gameData.getJsonObject());
}

TEST_F(LifecycleTest, ASaveOfAForeignShapeIsNotTakenOverInPart) {
  // Well-formed codec, but a member of the wrong kind deep inside.
  dw::Json foreign = dw::Json::object();
  // The coins are readable and stand before the broken area. A loader that filled the live record
  // member by member would end up with 9999 instead of the new game's 100.
  foreign["GAME_COINS"] = 9999;
  foreign["areas"] = dw::Json::array({dw::Json::object({{"AreaLevelData", "broken"}})});
  WriteBytes(SavePath(), ZipUtil::CompressToString(foreign.dump()));

  GameData* g = StartGame();

  EXPECT_EQ(g->COIN(), 100);
  EXPECT_TRUE(std::filesystem::exists(DamagedPath()));
}

TEST_F(LifecycleTest, WithSavingNotAllowedNothingIsWrittenOrUploaded) {
  // Set before the start-up, so the first save is held back too.
  GameData::AllowDataSaving = false;
  // Logged in, so a missing upload can't be put down to the login.
  platform->social->loggedIn = true;
  GameData* g = StartGame();
  g->AddCoins(10);
  g->saveData();
  engine().SendApplicationFocus(false);
  engine().SendApplicationPause(true);
  engine().SendApplicationQuit();

  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  EXPECT_EQ(SaveCount(), 0u);
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("Http 2")));
  // The record in memory keeps working.
  EXPECT_EQ(g->COIN(), 110);
}

// The requests are the journal entries expected from one save, in order.
struct UploadCase {
  bool loggedIn;
  bool facebookEnable;
  Journal requests;
};

class UploadTest : public GameDataFixture, public ::testing::WithParamInterface<UploadCase> {};

TEST_P(UploadTest, ASaveUploadsOnlyWhileLoggedInWithFacebookEnabled) {
  const UploadCase& c = GetParam();
  GameData::FacebookEnable = c.facebookEnable;
  platform->social->loggedIn = c.loggedIn;
  GameData* g = StartGame();
  // Drops what the start-up wrote, so the list holds the calls of the one save below.
  journal.clear();
  g->saveData();

  Journal http;
  // Other doubles write into the journal too, so the entries are filtered. Searching backwards
  // from position 0 can match at the start of the line alone.
  for (const std::string& line : journal)
    if (line.rfind("Http ", 0) == 0) http.push_back(line);
  EXPECT_EQ(http, c.requests);
}

// The four combinations of the two switches. Requests go out in the first, where both are on.
INSTANTIATE_TEST_SUITE_P(Cases, UploadTest,
                         ::testing::Values(UploadCase{true, true, {"Http 2", "Http 5"}},
                                           UploadCase{false, true, {}}, UploadCase{true, false, {}},
                                           UploadCase{false, false, {}}));

TEST_F(LifecycleTest, AFailedWriteIsLoggedAndUploadsNothing) {
  platform->social->loggedIn = true;
  GameData* g = StartGame();
  journal.clear();
  // The folder "gone" doesn't exist, so the file can't be opened. The last check of the test makes
  // sure that saving doesn't create the folder either.
  GameData::dataPath = (dataDir() / "gone" / GameData::kSaveFileName).string();
  g->saveData();
  EXPECT_TRUE(log().Contains("Caught Exception :"));
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "gone"));
}

TEST_F(LifecycleTest, FocusLossPauseAndQuitSave) {
  GameData* g = StartGame();
  // Removes the save, fires the event and tells whether the file has come back.
  auto savedAfter = [&](auto event) {
    std::filesystem::remove(SavePath());
    event();
    return std::filesystem::exists(SavePath());
  };

  EXPECT_FALSE(savedAfter([&] { engine().SendApplicationFocus(true); }));
  // The two events have opposite senses: gaining focus and a pause of false both mean running,
  // while losing focus and a pause of true both mean paused and cause a save.
  EXPECT_FALSE(GameData::IsPaused);
  EXPECT_TRUE(savedAfter([&] { engine().SendApplicationFocus(false); }));
  EXPECT_TRUE(GameData::IsPaused);
  EXPECT_FALSE(savedAfter([&] { engine().SendApplicationPause(false); }));
  EXPECT_FALSE(GameData::IsPaused);
  EXPECT_TRUE(savedAfter([&] { engine().SendApplicationPause(true); }));
  EXPECT_TRUE(GameData::IsPaused);
  g->AddCoins(5);
  EXPECT_TRUE(savedAfter([&] { engine().SendApplicationQuit(); }));
  EXPECT_EQ(ReadSave(SavePath()), g->gameData.getJsonObject());
}

TEST_F(LifecycleTest, NothingIsSavedOnFocusLossBeforeTheStartUp) {
  PlaceNeighbours();
  Place<GameData>("GameData");
  // No frame has run, so the record is still empty. Saving it now could put an empty game in the
  // place of a real one.
  engine().SendApplicationFocus(false);
  engine().SendApplicationQuit();
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(LifecycleTest, FocusLossPausesTheRunningLevelAndAcceptsTheWheelRewardOnTheMap) {
  StartGame();
  Map* map = Double<Map>("Map");
  dw::GameObject* panel = engine().CreateGameObject("SpinRewardPanel");
  Double<SpinReward>("SpinRewardPanel/Screen");
  map->SpinRewardPanel = panel;

  // The journal expected when focus is lost in the given state, with or without a bonus level, and
  // with the reward panel shown or hidden.
  struct Case {
    int state;
    bool bonus;
    bool panelShown;
    Journal expected;
  };
  // The panel stays shown in the rows for the pause screen and the decor room. Their empty lists
  // therefore show that the state decides whether the reward is accepted, not the panel alone.
  const Case cases[] = {
      {Constant::GAMEPLAY, false, true, {"Level focus"}},
      {Constant::GAMEPLAY, true, true, {"Bonus focus"}},
      {Constant::PAUSE_SCREEN, false, true, {}},
      {Constant::MAP_SCREEN, false, true, {"Spin OK"}},
      {Constant::MAP_SCREEN, false, false, {}},
      {Constant::LIVING_DECOR_ROOM, false, true, {}},
  };
  for (const Case& c : cases) {
    Constant::CurrentState(c.state);
    VexelConstant::IsBonusLevel = c.bonus;
    panel->SetActive(c.panelShown);
    journal.clear();
    engine().SendApplicationFocus(false);
    EXPECT_EQ(journal, c.expected) << "state " << c.state;
    journal.clear();
    // Giving the focus back ends the pause for the next row, and it must reach none of the
    // handlers.
    engine().SendApplicationFocus(true);
    EXPECT_TRUE(journal.empty());
  }
}

TEST_F(LifecycleTest, PauseClosesAndResumeReopensTheAnalyticsSession) {
  StartGame();
  // Set by hand, because the double's GameStarted just writes an entry.
  CustomAnalytics::IsAnalyticsStarted = true;
  Constant::CurrentState(Constant::GAMEPLAY);

  journal.clear();
  engine().SendApplicationPause(true);
  EXPECT_EQ(journal, (Journal{"Level focus"}));  // no analytics id stored yet

  // The stored id is the one thing that differs between the two pauses, so it is what lets the
  // session be closed. The close comes before the level is told.
  dw::PlayerPrefs::SetInt("gameAliveUserID", 42);
  journal.clear();
  engine().SendApplicationPause(true);
  EXPECT_EQ(journal, (Journal{"CloseSession false", "Level focus"}));

  journal.clear();
  engine().SendApplicationPause(false);
  EXPECT_EQ(journal, (Journal{"Analytics 1 {}"}));

  // With an ad on screen the resume sends nothing and lowers the flag, so the flag covers a single
  // resume and the next one counts again.
  CustomAnalytics::IsShowingAd = true;
  journal.clear();
  engine().SendApplicationPause(false);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(CustomAnalytics::IsShowingAd);
}

TEST_F(LifecycleTest, TheBackKeyGoesToTheHandlerOfTheScreen) {
  StartGame();
  Double<Map>("Map");
  struct Case {
    int state;
    bool bonus;
    const char* handler;
  };
  // With the bonus switch on, the screens of a level go to the bonus manager. With it off they go
  // to the level's own, and the map screens go to the map.
  const Case cases[] = {
      {Constant::MAP_SCREEN, false, "Map back"},        {Constant::LEVEL_SCREEN, false, "Map back"},
      {Constant::LIVING_DECOR_ROOM, false, "Map back"}, {Constant::GAMEPLAY, false, "Level back"},
      {Constant::PAUSE_SCREEN, false, "Level back"},    {Constant::RECBOOK_SCREEN, false, "Level back"},
      {Constant::GAMEPLAY, true, "Bonus back"},         {Constant::RESULT_SCREEN, true, "Bonus back"},
  };
  for (const Case& c : cases) {
    Constant::CurrentState(c.state);
    VexelConstant::IsBonusLevel = c.bonus;
    journal.clear();
    engine().PressKey(dw::KeyCode::Escape);
    Step();
    EXPECT_EQ(journal, Journal{c.handler}) << "state " << c.state;
    journal.clear();
    // A key press lasts one frame, so a second step must not repeat the call.
    Step();
    EXPECT_TRUE(journal.empty());
  }
}

TEST_F(LifecycleTest, TheBackKeyIsIgnoredUntilTheStartUpIsDone) {
  PlaceNeighbours();
  Double<Map>("Map");
  GameData* g = Place<GameData>("GameData");
  g->enabled(false);  // no start-up yet
  engine().PressKey(dw::KeyCode::Escape);
  Step();
  // Called directly, since the engine doesn't update a disabled component. Even then the key must
  // not reach a screen before the game is loaded.
  g->Update();
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, AFailingStartUpStepStillLetsTheMapIn) {
  PlaceNeighbours();
  // Both doubles write their entry before throwing, so the journal still shows the order of the
  // steps, including those that failed.
  analytics->throwOnStart = true;
  timers->throwOnLoad = true;
  TaskDesigner::SetTaskFirstTime = true;
  Double<Tasks>("TaskDesigner");
  Double<Facebook>("Facebook");
  Place<GameData>("GameData");
  Step();

  EXPECT_TRUE(GameData::loadedGameData);
  EXPECT_EQ(journal, (Journal{"GameStarted", "LoadTimerRewardEngine", "TaskInit", "StartFacebookInit"}));
  // One log entry per failed step, which shows that each step is caught by itself and the next one
  // still runs.
  EXPECT_EQ(log().Count("Caught Exception :"), 2u);
  // The steps after the flag ran too.
  EXPECT_EQ(dw::PlayerPrefs::GetString("hintCounter"), "0");
  EXPECT_EQ(dw::PlayerPrefs::GetString("CrossPromoCounter"), "0");
}

TEST_F(LifecycleTest, TheStartUpReadsAndAdvancesItsPreferences) {
  dw::PlayerPrefs::SetString("IsPurchasedArea4", "TRUE");
  dw::PlayerPrefs::SetString("IsPurchasedArea1", "false");
  dw::PlayerPrefs::SetString("PB_rate", "True");
  dw::PlayerPrefs::SetString("PB_counter", "2");
  // A counter that can't be read as a number counts as 0 and doesn't stop the start-up.
  dw::PlayerPrefs::SetString("PB_rateUsShownCounter", "not a number");
  dw::PlayerPrefs::SetString("hintCounter", "4");
  dw::PlayerPrefs::SetString("CrossPromoCounter", "6");
  dw::PlayerPrefs::SetString("socloseHelpShown", "True");
  GameData* g = StartGame();

  // Entry 4 comes from "TRUE" and entry 1 from "false", so the case of the letters doesn't matter.
  // The other four have the values they get with nothing stored.
  EXPECT_EQ(GameData::IsPurchasedArea, (std::array<bool, 6>{true, false, true, false, true, false}));
  EXPECT_TRUE(GameData::rateNever);
  EXPECT_EQ(GameData::rateCounter, 2);
  EXPECT_EQ(GameData::rateUsShownCounter, 0);
  // Start counters are advanced by one and stored again: 4 becomes 5, and below 6 becomes 7. The
  // odd 7 selects promotion 1.
  EXPECT_EQ(g->hintCounter, 5);
  EXPECT_EQ(dw::PlayerPrefs::GetString("hintCounter"), "5");
  EXPECT_EQ(GameData::CrossPromoCounter, 7);
  EXPECT_EQ(VexelConstant::CROSS_PROMO_ID, 1);
  EXPECT_TRUE(g->SocloseHelpShown());
}

TEST_F(LifecycleTest, StartCountersAtTheirHighestCountOnFromZero) {
  // 2147483647 is the highest 32-bit value, so adding one would overflow.
  dw::PlayerPrefs::SetString("hintCounter", "2147483647");
  dw::PlayerPrefs::SetString("CrossPromoCounter", "2147483647");
  dw::PlayerPrefs::SetString("PB_counter", "2147483647");
  dw::PlayerPrefs::SetString("PB_rateUsShownCounter", "2147483647");
  GameData* g = StartGame();

  // Even again after the odd highest value: the alternation goes on.
  EXPECT_EQ(g->hintCounter, 0);
  EXPECT_EQ(dw::PlayerPrefs::GetString("hintCounter"), "0");
  EXPECT_EQ(GameData::CrossPromoCounter, 0);
  GameData::rateActivated = true;
  // The two rating counters stay at the top instead of going back to 0. The first call leaves
  // rateCounter as it is; the second finds the prompt available, and the count of prompts shown
  // stays at the highest value.
  EXPECT_FALSE(g->isRateUsAvailable());
  EXPECT_EQ(GameData::rateCounter, 2147483647);
  GameData::rateCounter = 0;
  EXPECT_TRUE(g->isRateUsAvailable());
  EXPECT_EQ(GameData::rateUsShownCounter, 2147483647);
  EXPECT_TRUE(GameData::rateNever);
}

TEST_F(LifecycleTest, NegativeStartCountersCountFromZero) {
  dw::PlayerPrefs::SetString("hintCounter", "-7");
  GameData* g = StartGame();
  // A negative counter is replaced and not advanced: -7 gives 0, not -6.
  EXPECT_EQ(g->hintCounter, 0);
  EXPECT_TRUE(log().Contains("Preference hintCounter is negative (-7); counting from 0")) << log().Dump();
}

TEST_F(LifecycleTest, TamperedNumbersInTheSaveAreBroughtIntoRange) {
  GameData* g = StartGame();
  // Starts from a complete save and changes numbers alone, so the file passes the check of its
  // shape and reaches the one of its ranges.
  dw::Json save = g->gameData.getJsonObject();
  save["GAME_COINS"] = 1e300;
  save["GAME_GEMS"] = -1e300;
  save["PowerDontBurnCount"] = 1e250;
  // This is 7 below the highest 64-bit value, so the 1000 added later would go past it.
  save["RichestChefCoins"] = 9223372036854775800LL;
  save["GAME_EXTRA_CUSTOMERS"] = 2147483647;
  // Written as a difference because 2147483648 doesn't fit into an int, and the minus sign would
  // be applied too late.
  save["GAME_LOLLIPOP_COUNT"] = -2147483647 - 1;
  save["areas"][0]["AreaLevelData"]["levelInfo"][0]["subLevelInfo"][0]["levelPlayedCount"] = 2147483647;
  save["areas"][0]["AreaLevelData"]["levelInfo"][0]["subLevelInfo"][1]["starValue"] = 2147483647;
  WriteBytes(SavePath(), ZipUtil::CompressToString(save.dump()));

  Restart();
  g = StartGame();
  // Amounts are held within 0 and kMaxAmount: 1e300 coins become the maximum, and -1e300 gems
  // become 0.
  EXPECT_EQ(g->COIN(), Currency::kMaxAmount);
  EXPECT_EQ(g->GEM(), 0);
  EXPECT_EQ(g->gameData.PowerDontBurn(), Currency::kMaxAmount);
  EXPECT_EQ(g->LOLLIPOP(), 0);
  EXPECT_TRUE(log().Contains("Save value out of range: GAME_COINS")) << log().Dump();

  // Sums stop at the top instead of overflowing.
  g->AddCoins(1e300);
  g->AddCoins(5);
  EXPECT_EQ(g->COIN(), Currency::kMaxAmount);
  g->AddRichestChefCoins(1000);
  EXPECT_EQ(g->GetRichestChefCoins(), INT64_MAX);
  g->AddExtraCustomers(3);
  EXPECT_EQ(g->EXTRA_CUTOMERS(), INT32_MAX);
  // Taking away a negative number adds, so this has to stop at the top as well.
  g->SubExtraCustomer(-5);
  EXPECT_EQ(g->EXTRA_CUTOMERS(), INT32_MAX);
  // The lowest value has no positive counterpart in 32 bits. Code that turned the sign first would
  // overflow here, even though -5 works.
  g->SubExtraCustomer(INT32_MIN);
  EXPECT_EQ(g->EXTRA_CUTOMERS(), INT32_MAX);
  g->IncrementLevelPlayedCount();
  EXPECT_EQ(g->LevelStartCount(0, 0, 0), INT32_MAX);
  EXPECT_EQ(g->GetAreaStarCount(0), INT32_MAX);

  // What is saved reads back.
  g->saveData();
  Restart();
  g = StartGame();
  EXPECT_EQ(g->COIN(), Currency::kMaxAmount);
  // No file was set aside, so the corrected values were saved in a form that loading accepts.
  EXPECT_FALSE(std::filesystem::exists(DamagedPath()));
}

TEST_F(LifecycleTest, TheCrossPromotionShowsTheOtherGameOfTheMaker) {
  struct Case {
    int storedCounter;  // -1: none stored
    std::set<std::string> installed;
    bool ladlecoveRewarded;
    int expected;
  };
  // The start-up adds one to the stored counter; an even result picks game 0, an odd one game 1.
  // If the picked game is there already, the other is shown: stored 0 becomes 1 and picks game 1,
  // but with that one installed the result is 0. With both installed the odd pick stays.
  const Case cases[] = {
      {-1, {}, false, 0},                    // first start: counter 0, even
      {0, {}, false, 1},                     // odd
      {0, {"test.tillbrook"}, false, 0},     // odd, but the Tillbrook game is there
      {0, {"test.ladlecove", "test.tillbrook"}, false, 1},
      {1, {"test.ladlecove"}, false, 1},     // even, but the Ladlecove game is there
      {1, {}, true, 1},                      // its reward given counts as present
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedCounter);
    // The start-up runs once per process, so a case needs a process of its own.
    Restart();
    if (c.storedCounter >= 0) dw::PlayerPrefs::SetString("CrossPromoCounter", std::to_string(c.storedCounter));
    platform->device->installed = c.installed;
    PlaceNeighbours();
    GameData* g = Place<GameData>("GameData");
    // Set before the first step, because the choice is made during the start-up.
    g->gameData.IsLadlecoveGameRewarded = c.ladlecoveRewarded;
    Step();
    EXPECT_EQ(GameData::CrossPromoCounter, c.storedCounter + 1);
    EXPECT_EQ(VexelConstant::CROSS_PROMO_ID, c.expected);
    // A save left here would be loaded by the next case. One start-up save makes no backup, so
    // removing this file is enough.
    std::filesystem::remove(SavePath());
  }
}

TEST_F(LifecycleTest, TheDataClearingSwitchStartsANewGame) {
  GameData* g = StartGame();
  g->AddCoins(900);
  g->saveData();
  // A second save, so that the backup holds the 900 coins too and could bring them back if it were
  // left.
  g->saveData();

  Restart();
  // The switch has to be on before StartGame, since the start-up acts on it.
  Place<RewardManager>("RewardManager")->CLEAR_DATA = true;
  g = StartGame();

  EXPECT_EQ(g->COIN(), 100);
  EXPECT_FALSE(std::filesystem::exists(BackupPath()));
}

TEST_F(LifecycleTest, TheAccountResetStartsOverWithoutAFile) {
  GameData* g = StartGame();
  g->AddCoins(900);
  // Changes an area, an avatar item and a room besides the coins, so a reset that missed one of
  // these nested records would show.
  g->gameData.areas[0]->unlockedLevel = 3;
  g->gameData.avatardata.DressList[1].IsDressPurchased = true;
  g->gameData.SetRoomDataRewarded(1, true);
  g->saveData();
  g->saveData();
  journal.clear();

  GameData::AllowDataSaving = false;  // as the account deletion does
  g->SetDefaultData();

  EXPECT_TRUE(GameData::loadedGameData);
  // Both old files are gone and the new record isn't written, as saving is off. Nothing of the old
  // game is left to load.
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  EXPECT_FALSE(std::filesystem::exists(BackupPath()));
  EXPECT_EQ(g->COIN(), 100);
  EXPECT_EQ(g->gameData.PowerDontBurn(), 2);
  ASSERT_EQ(g->gameData.areas.size(), 8u);
  EXPECT_EQ(g->gameData.areas[0]->unlockedLevel, 1);
  ASSERT_EQ(g->gameData.avatardata.DressList.size(), 2u);
  EXPECT_FALSE(g->gameData.avatardata.DressList[1].IsDressPurchased);
  EXPECT_EQ(g->gameData.avatardata.HatList[0].PurchasePrice, 40);
  EXPECT_EQ(g->gameData.roomDecorData.size(), 3u);
  EXPECT_FALSE(g->gameData.IsRoomDataRewarded(1));
  // The reset goes through the start-up calls a second time.
  EXPECT_EQ(journal, (Journal{"GameStarted", "LoadTimerRewardEngine"}));
}

TEST_F(LifecycleTest, AFetchedServerSaveIsTakenOverAndSaved) {
  GameData* g = StartGame();
  Double<Levels>("LevelManager");
  // Both switches are raised so that the test can see them lowered once the save is taken over.
  GameData::FacebookAutoGameStartEnable = true;
  GameData::AppleAutoGameStartEnable = true;
  GAME_DATA server = g->gameData;
  server.AddCoins(4000);
  server.areas[1]->unlockedLevel = 2;
  journal.clear();

  g->SetGameData(server.getJsonObject().dump());

  // 100 coins in the copied record plus 4000.
  EXPECT_EQ(g->COIN(), 4100);
  EXPECT_EQ(g->gameData.areas[1]->unlockedLevel, 2);
  EXPECT_TRUE(log().Contains("Fetched User Start Game     ----"));
  EXPECT_EQ(journal, (Journal{"LevelManager Reset"}));
  EXPECT_FALSE(GameData::FacebookAutoGameStartEnable);
  EXPECT_FALSE(GameData::AppleAutoGameStartEnable);
  EXPECT_EQ(ReadSave(SavePath()), g->gameData.getJsonObject());
}

TEST_F(LifecycleTest, ADamagedServerSaveLeavesTheLocalGameAndFileAlone) {
  GameData* g = StartGame();
  Double<Levels>("LevelManager");
  // This coin is not saved, so record and file differ. A refusal that reloaded the file or wrote
  // the record would change one of the two.
  g->AddCoins(1);
  const dw::Json before = g->gameData.getJsonObject();
  const std::string file = ReadBytes(SavePath());
  std::string text = before.dump();
  // Half of the JSON text breaks off inside the object and can't be parsed.
  text.resize(text.size() / 2);
  journal.clear();

  g->SetGameData(text);

  EXPECT_EQ(g->gameData.getJsonObject(), before);
  EXPECT_EQ(ReadBytes(SavePath()), file);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(log().Contains("Fetched save not taken over"));
}

TEST_F(LifecycleTest, AServerReplyThatIsNoSaveLeavesTheLocalGameAndFileAlone) {
  GameData* g = StartGame();
  Double<Levels>("LevelManager");
  g->AddCoins(1);
  // The second save of this game, after the one at start-up, so there is a backup to compare.
  g->saveData();
  const dw::Json before = g->gameData.getJsonObject();
  const std::string file = ReadBytes(SavePath());
  const std::string backup = ReadBytes(BackupPath());
  journal.clear();

  // These replies parse without an error. The last even has coins, but its area list is empty and
  // other members are missing, so one good member must not be enough.
  for (const char* text : {"{}", R"({"error":"Record not found"})", R"({"GAME_COINS":9999,"areas":[]})"}) {
    g->SetGameData(text);
    EXPECT_EQ(g->gameData.getJsonObject(), before) << text;
  }
  EXPECT_EQ(ReadBytes(SavePath()), file);
  EXPECT_EQ(ReadBytes(BackupPath()), backup);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(log().Count("Fetched save not taken over"), 3u);
}

TEST_F(LifecycleTest, IsInGameCoversTheStatesOfARunningLevel) {
  const std::set<int> inGame = {Constant::GAMEPLAY,          Constant::OBJECTIVE_SCREEN,     Constant::PAUSE_SCREEN,
                                Constant::RESULT_SCREEN,     Constant::SO_CLOSE_SCREEN,      Constant::INGAME_UPGRADE_SCREEN,
                                Constant::RATE_US_SCREEN,    Constant::LEAVE_LEVEL_POPUP_SCREEN,
                                Constant::INGAME_ENERGY_SCREEN, Constant::RECBOOK_SCREEN};
  // Goes through the state numbers in order, so a state that isn't in the set must count as
  // outside a level. One added within this range has to be put into the set if it belongs to a
  // level.
  for (int state = Constant::LOGO_STATE; state <= Constant::BONUS_GAMEPLAY; ++state) {
    Constant::CurrentState(state);
    EXPECT_EQ(GameData::IsInGame(), inGame.count(state) == 1) << "state " << state;
  }
}

TEST_F(LifecycleTest, GetRandomExcludesItsUpperBound) {
  // The queued 100 lies far above the range and is held to 6, the highest value below 7. The
  // second call has an empty range and gets its lower bound.
  random().PushInt(100);
  EXPECT_EQ(GameData::getRandom(3, 7), 6);
  EXPECT_EQ(GameData::getRandom(5, 5), 5);
}

}  // namespace
}  // namespace gdtest
