/*
 * Checks the static game state in Constant and the calls it makes to managers. The fixture places
 * doubles in the scene, and those that record share one journal, so a test can compare the exact
 * order of calls across managers. Tests write the statics directly, call one operation, then check
 * the counters and the journal. A second fixture places no doubles and runs the same kind of calls
 * without them.
 */
#include <gtest/gtest.h>

#include "core/Constant.hpp"
#include "core/CoreDoubles.hpp"
#include "core/CoreFixture.hpp"

namespace {

// The doubles belong to the scene; the fixture keeps plain pointers to script them and holds the
// journal they write to.
class ConstantTest : public CoreFixture {
 protected:
  void SetUp() override {
    // Comes first, because Place creates its objects in the engine of the base fixture.
    CoreFixture::SetUp();
    sound = Place<RecordingSoundManager>("Sound");
    // Each recording double writes through this pointer without checking it, so it has to be set
    // before a test makes a call.
    sound->journal = &journal;
    level = Place<ScriptedLevelDesigner>("Levels");
    tasks = Place<RecordingTaskDesigner>("Tasks");
    tasks->journal = &journal;
    wallet = Place<WalletGameData>("GameData");
    wallet->journal = &journal;
    timers = Place<RecordingTimers>("Timers");
    timers->journal = &journal;
    notifications = Place<RecordingNotifications>("Notifications");
    notifications->journal = &journal;
  }
  Journal journal;
  RecordingSoundManager* sound = nullptr;
  ScriptedLevelDesigner* level = nullptr;
  RecordingTaskDesigner* tasks = nullptr;
  WalletGameData* wallet = nullptr;
  RecordingTimers* timers = nullptr;
  RecordingNotifications* notifications = nullptr;
};

TEST_F(ConstantTest, ProcessStartValues) {
  EXPECT_EQ(Constant::CurrentState(), Constant::LOGO_STATE);
  EXPECT_EQ(Constant::PrevousState(), Constant::MAP_SCREEN);
  EXPECT_EQ(Constant::SalePackID, -1);
  EXPECT_EQ(Constant::CurrentRecommendedMachine, MACHINE_IDS::NONE);
  EXPECT_EQ(Constant::CurrentRecommendedInGreDient, INGREDIENTS_IDS::None);
  EXPECT_EQ(Constant::CameraRatio, CameraType::Default);
  // One starting selection per area, in area order; ResetStatics has to bring these back too.
  const int foods[8] = {0, 7, 16, 27, 36, 49, 72, 74};
  const int machines[8] = {0, 13, 25, 40, 55, 73, 85, 101};
  const int recipes[8] = {0, 7, 22, 36, 74, 75, 119, 121};
  for (int area = 0; area < 8; ++area) {
    EXPECT_EQ(Constant::CurrentSelectedUpgradeSreen[area], UpGradeScreenId::MachineScreen);
    EXPECT_EQ(static_cast<int>(Constant::CurrentSelectedInGreDient[area]), foods[area]);
    EXPECT_EQ(static_cast<int>(Constant::CurrentSelectedMachine[area]), machines[area]);
    EXPECT_EQ(static_cast<int>(Constant::CurrentSelectedRecipe[area]), recipes[area]);
  }
  // Masking 12 and reading it back must give 12, so the shared currency object works from the
  // start.
  EXPECT_EQ(Constant::currecy.getOriginal(Constant::currecy.setAtStart(12)), 12);
}

TEST_F(ConstantTest, ScreenStateIds) {
  const int ids[] = {Constant::LOGO_STATE,       Constant::MAP_SCREEN,
                     Constant::LEVEL_SCREEN,     Constant::UPGRADE_SCREEN,
                     Constant::START_SCREEN,     Constant::GAMEPLAY,
                     Constant::OBJECTIVE_SCREEN, Constant::PAUSE_SCREEN,
                     Constant::RESULT_SCREEN,    Constant::SO_CLOSE_SCREEN,
                     Constant::RATE_US_SCREEN,   Constant::LEAVE_LEVEL_POPUP_SCREEN,
                     Constant::RECBOOK_SCREEN,   Constant::GAME_OVER_SCREEN,
                     Constant::INGAME_UPGRADE_SCREEN, Constant::INGAME_ENERGY_SCREEN,
                     Constant::LIVING_DECOR_ROOM, Constant::BONUS_GAMEPLAY};
  // The array lists the states in id order, so a state's index is its expected id. Inserting a
  // state in the middle would shift those after it and fail here.
  for (int i = 0; i < 18; ++i) EXPECT_EQ(ids[i], i);
}

TEST_F(ConstantTest, SettingTheStateKeepsThePreviousAndSwitchesTheMusic) {
  Constant::CurrentState(Constant::MAP_SCREEN);
  EXPECT_EQ(Constant::PrevousState(), Constant::LOGO_STATE);
  Constant::CurrentState(Constant::GAMEPLAY);
  EXPECT_EQ(Constant::PrevousState(), Constant::MAP_SCREEN);
  // The same state again keeps the previous one; the music is still asked.
  Constant::CurrentState(Constant::GAMEPLAY);
  EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
  EXPECT_EQ(Constant::PrevousState(), Constant::MAP_SCREEN);
  // The numbers are the state ids, 1 for MAP_SCREEN and 5 for GAMEPLAY. The second 5 comes from
  // setting the same state again.
  EXPECT_EQ(journal, (Journal{"UpdateSound 1", "UpdateSound 5", "UpdateSound 5"}));
}

TEST_F(ConstantTest, PropertiesReadAndWriteTheirFields) {
  Constant::HomePressed(true);
  Constant::CameFromInGame(true);
  Constant::CameFromLivingRoomOpenLevel(true);
  Constant::ResultRetryPressed(true);
  EXPECT_TRUE(Constant::OnHomePressed);
  EXPECT_TRUE(Constant::FromIngame);
  EXPECT_TRUE(Constant::FromLivingRoomOpenLevel);
  EXPECT_TRUE(Constant::OnResultRetryPressed);
  Constant::FromLogo = true;
  EXPECT_TRUE(Constant::CameFromLogoScreen());
  EXPECT_FALSE(Constant::CameFromLivingRoom());
  EXPECT_FALSE(Constant::PauseReplayPressed());
  // Plain properties must not reach a manager, unlike CurrentState.
  EXPECT_TRUE(journal.empty());
}

TEST_F(ConstantTest, ResetZeroesTheLevelCountersOnly) {
  Constant::CurrentDisplayLevelTarget = 3;
  Constant::CurrentLevelTarget = 4;
  Constant::CurrentLevelCoins = 5;
  Constant::CurrentLevelComboCoins = 6;
  Constant::CurrentLevelCombos = 7;
  Constant::ServedCustomerCount = 8;
  Constant::DishWasted = Constant::DishBurned = true;
  Constant::FromIngame = true;
  Constant::Reset();
  // The counters were set to 3 through 8, 33 in total, so one that is not cleared shows up in the
  // sum.
  EXPECT_EQ(Constant::CurrentDisplayLevelTarget + Constant::CurrentLevelTarget + Constant::CurrentLevelCoins +
                Constant::CurrentLevelComboCoins + Constant::CurrentLevelCombos + Constant::ServedCustomerCount,
            0);
  EXPECT_FALSE(Constant::DishWasted);
  EXPECT_FALSE(Constant::DishBurned);
  // How the player got here is not a level counter and has to survive the reset.
  EXPECT_TRUE(Constant::FromIngame);
}

TEST_F(ConstantTest, LevelCoinsCountForTheDailyTask) {
  Constant::AddLevelCoins(30);
  Constant::AddLevelTarget(2);
  Constant::AddDisplayLevelTarget(1);
  EXPECT_EQ(Constant::CurrentLevelCoins, 30);
  EXPECT_EQ(Constant::CurrentLevelTarget, 2);
  EXPECT_EQ(Constant::CurrentDisplayLevelTarget, 1);
  // Only the coins are reported. The entry holds the task id, then -1 for both recipe and
  // power-up, then the amount; the two target calls add no entry.
  EXPECT_EQ(journal, (Journal{"Task 7 -1 -1 30"}));
}

// Expected counters after 50 combo coins, with both targets starting at 10 and the coins at 0.
struct ComboCase {
  LEVEL_TARGET_TYPE target;
  int coins, levelTarget, displayTarget;
};

// On a coin level the 50 goes to both targets, 10 + 50 = 60, and the level coins stay 0. On the
// other types the level coins become 50 and the targets stay 10.
TEST_F(ConstantTest, ComboCoinsGoToTheTargetOnlyOnCoinLevels) {
  const ComboCase cases[] = {
      {LEVEL_TARGET_TYPE::COIN, 0, 60, 60},
      {LEVEL_TARGET_TYPE::HEART, 50, 10, 10},
      {LEVEL_TARGET_TYPE::DISH, 50, 10, 10},
      {LEVEL_TARGET_TYPE::NONE, 50, 10, 10},
  };
  for (const auto& k : cases) {
    // Clears the counters left by the previous case. The journal belongs to the fixture, so it is
    // cleared separately.
    Constant::ResetStatics();
    journal.clear();
    level->target = k.target;
    Constant::CurrentLevelTarget = Constant::CurrentDisplayLevelTarget = 10;
    Constant::AddLevelComboCoins(50);
    SCOPED_TRACE(static_cast<int>(k.target));
    EXPECT_EQ(Constant::CurrentLevelComboCoins, 50);
    EXPECT_EQ(Constant::CurrentLevelCombos, 1);
    EXPECT_EQ(Constant::CurrentLevelCoins, k.coins);
    EXPECT_EQ(Constant::CurrentLevelTarget, k.levelTarget);
    EXPECT_EQ(Constant::CurrentDisplayLevelTarget, k.displayTarget);
    EXPECT_EQ(journal, (Journal{"Task 7 -1 -1 50"}));  // counted once either way
  }
}

// All three counters start at before; after is what remains in those that the target type lowers.
struct PenaltyCase {
  LEVEL_TARGET_TYPE target;
  int before, coin, after;
};

// Coin levels lower both targets and leave the level coins alone; other levels do the reverse. A
// penalty of 2 turns 5 into 3, but 1 into 0.
TEST_F(ConstantTest, ThePenaltyNeverGoesBelowZero) {
  const PenaltyCase cases[] = {
      {LEVEL_TARGET_TYPE::COIN, 1, 2, 0},  {LEVEL_TARGET_TYPE::COIN, 2, 2, 0},  {LEVEL_TARGET_TYPE::COIN, 5, 2, 3},
      {LEVEL_TARGET_TYPE::HEART, 1, 2, 0}, {LEVEL_TARGET_TYPE::HEART, 9, 2, 7}, {LEVEL_TARGET_TYPE::DISH, 0, 2, 0},
  };
  for (const auto& k : cases) {
    Constant::ResetStatics();
    level->target = k.target;
    bool coinLevel = k.target == LEVEL_TARGET_TYPE::COIN;
    // The same start for all three makes a wrongly lowered counter differ from before.
    Constant::CurrentLevelTarget = Constant::CurrentDisplayLevelTarget = Constant::CurrentLevelCoins = k.before;
    Constant::SubLevelCoins(k.coin);
    SCOPED_TRACE(std::to_string(static_cast<int>(k.target)) + ": " + std::to_string(k.before));
    EXPECT_EQ(Constant::CurrentLevelTarget, coinLevel ? k.after : k.before);
    EXPECT_EQ(Constant::CurrentDisplayLevelTarget, coinLevel ? k.after : k.before);
    EXPECT_EQ(Constant::CurrentLevelCoins, coinLevel ? k.before : k.after);
  }
  EXPECT_TRUE(journal.empty());  // daily-task counts are not lowered
}

TEST_F(ConstantTest, DeductSupplyAtFullEnergyRestartsTheCountdown) {
  // Energy equal to the cap counts as full, so this deduction is the one that leaves full.
  wallet->energy = wallet->cap = 5;
  Constant::DeductSupply();
  EXPECT_EQ(wallet->energy, 4);
  // The restart, rewardClaimed 0, comes after the energy is taken. The notice with id 1 is
  // cancelled before it is registered again under that id.
  EXPECT_EQ(journal, (Journal{"SubEnergy 1", "rewardClaimed 0", "Cancel 1",
                              "Register 0 Come back! Your supplies are full | Dishwold | 1"}));
}

TEST_F(ConstantTest, DeductSupplyBelowFullOnlyReschedulesTheNotice) {
  // The cap stays 5, so 3 is below full and the running countdown must not restart: no
  // rewardClaimed entry.
  wallet->energy = 3;
  Constant::DeductSupply();
  EXPECT_EQ(wallet->energy, 2);
  EXPECT_EQ(journal, (Journal{"SubEnergy 1", "Cancel 1", "Register 0 Come back! Your supplies are full | Dishwold | 1"}));
}

TEST_F(ConstantTest, DeductSupplyDuringAnUnlimitedPeriodSchedulesNothing) {
  // Unlimited makes IsEnergyFull true whatever the energy is, so the countdown call still comes,
  // but no notice is cancelled or registered.
  wallet->unlimited = true;
  Constant::DeductSupply();
  EXPECT_EQ(journal, (Journal{"SubEnergy 1", "rewardClaimed 0"}));
}

TEST_F(ConstantTest, ResetStaticsRestoresTheProcessStart) {
  Constant::CurrentState(Constant::GAMEPLAY);
  Constant::SalePackID = 4;
  Constant::CurrentSelectedMachine[3] = MACHINE_IDS(44);
  // The sum is also stored in gemsActual, which gives the reset something to clear.
  Constant::currecy.getGemsByAdd(Constant::currecy.setAtStart(1), 1);
  Constant::ResetStatics();
  EXPECT_EQ(Constant::CurrentState(), Constant::LOGO_STATE);
  EXPECT_EQ(Constant::PrevousState(), Constant::MAP_SCREEN);
  EXPECT_EQ(Constant::SalePackID, -1);
  // 40 is the starting machine of area 3, as in ProcessStartValues.
  EXPECT_EQ(static_cast<int>(Constant::CurrentSelectedMachine[3]), 40);
  EXPECT_EQ(Constant::currecy.gemsActual, 0);
}

// Without managers in the scene the calls still land on real (bare) ones.
class ConstantWithoutManagersTest : public CoreFixture {};

TEST_F(ConstantWithoutManagersTest, CallsReachBareManagers) {
  Constant::CurrentState(Constant::MAP_SCREEN);
  Constant::AddLevelComboCoins(10);
  Constant::DeductSupply();
  EXPECT_EQ(Constant::CurrentLevelComboCoins, 10);
  // No SoundManager was placed, so finding an object under this name shows that the lookup made
  // one.
  EXPECT_EQ(engine().Find("(singleton) SoundManager")->name(), "(singleton) SoundManager");
  // The managers made on demand have to cope with these calls without logging an error.
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

}  // namespace
