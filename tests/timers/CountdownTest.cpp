/*
 * Exercises the reward countdowns from start to claim. A countdown keeps its start time as text in
 * PlayerPrefs and compares it with the global clock, so it goes on through restarts.
 * LoadTimerRewardEngine() restores the stored flags and starts what may run, getCurrentTimeText()
 * gives the display text and also notices completion, and rewardClaimed() clears the start and
 * begins the next period if that is allowed. Sales need a backend answer and their own flag before
 * loading starts them. Tests move the clock with Advance() and imitate a new process with
 * Restart(), which keeps the preferences and drops the statics.
 */
#include <gtest/gtest.h>

#include "timers/TimersFixture.hpp"

namespace {

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class CountdownTest : public TimersFixture {};

TEST_F(CountdownTest, FirstStartCountsAndTheFreeSpinAndBonusRunComeAfterTwoSeconds) {
  Timers()->LoadTimerRewardEngine();
  const int64_t start = Global();
  for (int index : {T::ENERGY, T::SPIN_WHEEL_TIME, T::BONUS_LEVEL_TIME}) {
    EXPECT_EQ(Status(index), T::STATUS_PROGRESS) << index;
    // The three countdowns store the same start, since the clock stands still during loading.
    EXPECT_EQ(Stored(index), std::to_string(start)) << index;
  }
  // No daily tasks set up yet and no sales before the backend answers.
  for (int index = T::DAILY_TASK; index <= T::UNLIMITED_SUPPLY_4H; ++index) {
    EXPECT_EQ(Status(index), T::STATUS_LOADING) << index;
    EXPECT_FALSE(HasStored(index)) << index;
  }
  // The short 2000 ms period applies as long as the first-time flag of that countdown is false.
  EXPECT_EQ(T::getCurrecyTime(T::SPIN_WHEEL_TIME), 2000);
  EXPECT_EQ(T::getCurrecyTime(T::BONUS_LEVEL_TIME), 2000);

  // Exactly 2 s is not over yet: it must have run longer than its duration.
  Advance(2000);
  // Elapsed 2000 equals the duration, so 0 remains and the text is already "00", but completion
  // needs more than the duration.
  EXPECT_EQ(Timers()->getCurrentTimeText(T::SPIN_WHEEL_TIME), "00");
  EXPECT_EQ(Status(T::SPIN_WHEEL_TIME), T::STATUS_PROGRESS);
  EXPECT_FALSE(VexelConstant::FREE_SPIN_AVAILABLE);

  Advance(1);
  // The call that notices the completion still returns the counting text; the status and the flag
  // change as its side effect. "Available" appears from the next call on.
  EXPECT_EQ(Timers()->getCurrentTimeText(T::SPIN_WHEEL_TIME), "00");
  EXPECT_EQ(Status(T::SPIN_WHEEL_TIME), T::STATUS_AVAIABLE_TO_CLAIM);
  EXPECT_TRUE(VexelConstant::FREE_SPIN_AVAILABLE);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::SPIN_WHEEL_TIME), "Available");

  // The bonus run has been over just as long, but its text has not been asked for. Completion is
  // found by polling, so its flag is still false here.
  EXPECT_FALSE(VexelConstant::FREE_BONUS_LEVEL_AVAILABLE);
  Timers()->getCurrentTimeText(T::BONUS_LEVEL_TIME);
  EXPECT_TRUE(VexelConstant::FREE_BONUS_LEVEL_AVAILABLE);
  EXPECT_EQ(dw::PlayerPrefs::GetString("FREE_BONUS_LEVEL_AVAILABLE"), "True");
  // Unlike the spin, a finished bonus run goes on showing zeros instead of "Available". Its state
  // has to be read through isRewardAvaiable().
  EXPECT_EQ(Timers()->getCurrentTimeText(T::BONUS_LEVEL_TIME), "00:00");
  EXPECT_TRUE(Timers()->isRewardAvaiable(T::BONUS_LEVEL_TIME));
}

TEST_F(CountdownTest, AClaimStoresTheFirstTimeFlagAndTheNextPeriodIsTheNormalOne) {
  Timers()->LoadTimerRewardEngine();
  Advance(2001);
  Timers()->getCurrentTimeText(T::SPIN_WHEEL_TIME);
  ASSERT_EQ(Status(T::SPIN_WHEEL_TIME), T::STATUS_AVAIABLE_TO_CLAIM);

  Timers()->rewardClaimed(T::SPIN_WHEEL_TIME);
  EXPECT_TRUE(T::isSpinFirstTimeClaimed);
  EXPECT_EQ(dw::PlayerPrefs::GetString("isSpinFirstTimeClaimed"), "True");
  // The claim restarts the countdown at once, with the present time as its new stored start.
  EXPECT_EQ(Status(T::SPIN_WHEEL_TIME), T::STATUS_PROGRESS);
  EXPECT_EQ(Stored(T::SPIN_WHEEL_TIME), std::to_string(Global()));
  // The claim sets the first-time flag before the new period is measured, so a whole day remains
  // and not 2 seconds.
  EXPECT_EQ(T::getRemainingTime(T::SPIN_WHEEL_TIME), kDay);
  // A full day is shown in words. One hour later the same countdown shows "23:00:00".
  EXPECT_EQ(Timers()->getCurrentTimeText(T::SPIN_WHEEL_TIME), "1 day");
  // The bonus run has its own flag.
  EXPECT_FALSE(T::isBonusLevelFirstTimeClaimed);

  // A new process reads the flag back: no 2-second spin again.
  Advance(kHour);
  Restart();
  Timers()->LoadTimerRewardEngine();
  EXPECT_TRUE(T::isSpinFirstTimeClaimed);
  EXPECT_EQ(T::getCurrecyTime(T::SPIN_WHEEL_TIME), kDay);
  // The start stored at the claim is kept through the restart, leaving 24 - 1 = 23 hours.
  EXPECT_EQ(T::getRemainingTime(T::SPIN_WHEEL_TIME), kDay - kHour);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::SPIN_WHEEL_TIME), "23:00:00");
  // The bonus run completed in the first process: now it is found complete at once.
  EXPECT_EQ(Status(T::BONUS_LEVEL_TIME), T::STATUS_AVAIABLE_TO_CLAIM);
  // No text was asked for in this process, and the bonus was not polled in the first one. So
  // starting a countdown that is already over must set the flag itself.
  EXPECT_TRUE(VexelConstant::FREE_BONUS_LEVEL_AVAILABLE);
}

TEST_F(CountdownTest, CountdownsSurviveARestartOfTheEngine) {
  dw::PlayerPrefs::SetString("IS_STARTER_PACK_OPENED", "True");
  Timers()->LoadTimerRewardEngine();
  EXPECT_TRUE(Constant::IS_STARTER_PACK_OPENED);
  // Started by hand, because loading leaves the sales alone until the backend has answered.
  Timers()->initRewardTimer(T::STARTER_PACK);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::STARTER_PACK), "12:00:00");

  Advance(kHour);
  Restart();
  EXPECT_FALSE(Constant::IS_STARTER_PACK_OPENED);       // a fresh process
  ServerReply(RewardEngine::getSystemCurrentMillis());  // sales start at load once the backend answers
  Timers()->LoadTimerRewardEngine();
  EXPECT_TRUE(Timers()->SaleInited);
  EXPECT_TRUE(log().Contains("InitSale ----------- 1"));
  EXPECT_EQ(Status(T::STARTER_PACK), T::STATUS_PROGRESS);
  // The restored flag and the stored start together bring the offer back: 12 - 1 = 11 hours
  // remain. Had loading stored a new start, 12 would remain.
  EXPECT_EQ(T::getRemainingTime(T::STARTER_PACK), 11 * kHour);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::STARTER_PACK), "11:00:00");

  Advance(11 * kHour);
  // The new process has forgotten the backend's answer, so loading does not start the sale,
  // although its flag and its start are both stored.
  Restart();
  Timers()->LoadTimerRewardEngine();
  EXPECT_EQ(Status(T::STARTER_PACK), T::STATUS_LOADING);  // not started: the backend has not answered
  Timers()->initRewardTimer(T::STARTER_PACK);
  EXPECT_EQ(Status(T::STARTER_PACK), T::STATUS_PROGRESS);  // exactly its duration: not over
  Advance(1);
  // Here too the call that finds the end returns zeros, and the following one says "Available".
  EXPECT_EQ(Timers()->getCurrentTimeText(T::STARTER_PACK), "00:00:00");
  EXPECT_EQ(Timers()->getCurrentTimeText(T::STARTER_PACK), "Available");
}

// Three of the four supply countdowns build their key from the same label, so they share one
// stored start. Starting, continuing or claiming one of them therefore affects the stored time of
// the other two.
TEST_F(CountdownTest, TheThreeTwoAndAHalfHourPeriodsShareOneStoredStart) {
  Timers()->LoadTimerRewardEngine();
  Constant::IS_UNLIMITED_SUPPLY_2H_OPEN = true;  // value pack bought
  Timers()->initRewardTimer(T::UNLIMITED_SUPPLY_2H);
  // Kept as text, to compare with what the second pack finds stored later.
  const std::string start = Stored(T::UNLIMITED_SUPPLY_2H);
  EXPECT_EQ(StoredKey(T::UNLIMITED_SUPPLY_1H), StoredKey(T::UNLIMITED_SUPPLY_4H));
  EXPECT_EQ(StoredKey(T::UNLIMITED_SUPPLY_2H), "REWARD_TIME_SERVER_2.5 Hour Unlimited Supplies");
  // The remaining supply countdown has its own key and runs for 5 hours, as the duration table
  // further down shows.
  EXPECT_NE(StoredKey(T::UNLIMITED_SUPPLY_3H), StoredKey(T::UNLIMITED_SUPPLY_2H));

  // Buying the mega pack an hour later continues from the value pack's start.
  Advance(kHour);
  Constant::IS_UNLIMITED_SUPPLY_4H_OPEN = true;
  Timers()->initRewardTimer(T::UNLIMITED_SUPPLY_4H);
  // A start that is already stored is continued, not overwritten. 60 of the 150 minutes are used
  // up, so both countdowns have 90 left.
  EXPECT_EQ(Stored(T::UNLIMITED_SUPPLY_4H), start);
  EXPECT_EQ(T::getRemainingTime(T::UNLIMITED_SUPPLY_4H), 90 * kMinute);
  EXPECT_EQ(T::getRemainingTime(T::UNLIMITED_SUPPLY_2H), 90 * kMinute);

  // Both end together.
  Advance(90 * kMinute + 1);
  // The clock is now 150 minutes and 1 ms past the shared start. Each countdown has its own
  // status, so each one has to be polled before it turns claimable.
  Timers()->getCurrentTimeText(T::UNLIMITED_SUPPLY_2H);
  Timers()->getCurrentTimeText(T::UNLIMITED_SUPPLY_4H);
  EXPECT_EQ(Status(T::UNLIMITED_SUPPLY_2H), T::STATUS_AVAIABLE_TO_CLAIM);
  EXPECT_EQ(Status(T::UNLIMITED_SUPPLY_4H), T::STATUS_AVAIABLE_TO_CLAIM);

  // The map closes the periods; any claim clears the shared start.
  Constant::IS_UNLIMITED_SUPPLY_2H_OPEN = Constant::IS_UNLIMITED_SUPPLY_4H_OPEN = false;
  // Both flags have to be false before the claim. A claim restarts its countdown at once when its
  // gate is open, and that would store a new shared start.
  Timers()->rewardClaimed(T::UNLIMITED_SUPPLY_4H);
  // Checked through another countdown's index, which works because the key is shared.
  EXPECT_FALSE(HasStored(T::UNLIMITED_SUPPLY_2H));
  EXPECT_EQ(Status(T::UNLIMITED_SUPPLY_4H), T::STATUS_LOADING);  // gate closed: not restarted

  // The next one starts a fresh period.
  Advance(kMinute);
  Constant::IS_UNLIMITED_SUPPLY_1H_OPEN = true;
  Timers()->initRewardTimer(T::UNLIMITED_SUPPLY_1H);
  // The claim removed the old start, so the full 150 minutes are back even though an earlier
  // supply period ran before.
  EXPECT_EQ(T::getRemainingTime(T::UNLIMITED_SUPPLY_1H), 150 * kMinute);
  EXPECT_EQ(Stored(T::UNLIMITED_SUPPLY_1H), std::to_string(Global()));
}

TEST_F(CountdownTest, GatedCountdownsStartOnlyWhileTheirFlagIsSet) {
  Timers()->LoadTimerRewardEngine();
  struct Gate {
    int index;
    // A reference, so that writing gates[i].flag below sets the game's real static flag and not a
    // copy.
    bool& flag;
  } gates[] = {{T::STARTER_PACK, Constant::IS_STARTER_PACK_OPENED},
               {T::AVATAR_OFFER_TIME, Constant::IS_AVATAR_PACK_OPENED},
               {T::LIMITED_OFFER_TIME, Constant::IS_LIMITED_OFFER_PACK_OPENED},
               {T::MEGA_OFFER_TIME, Constant::IS_MEGA_OFFER_PACK_OPENED},
               {T::NEXT_OFFER_WAIT_TIME, Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START},
               {T::UNLIMITED_SUPPLY_1H, Constant::IS_UNLIMITED_SUPPLY_1H_OPEN},
               {T::UNLIMITED_SUPPLY_2H, Constant::IS_UNLIMITED_SUPPLY_2H_OPEN},
               {T::UNLIMITED_SUPPLY_3H, Constant::IS_UNLIMITED_SUPPLY_3H_OPEN},
               {T::UNLIMITED_SUPPLY_4H, Constant::IS_UNLIMITED_SUPPLY_4H_OPEN}};
  // Counts as done even though all gates are closed; none of the countdowns gets a status or a
  // stored start from it.
  Timers()->InitSale();
  EXPECT_TRUE(Timers()->SaleInited);
  for (const Gate& g : gates) {
    EXPECT_EQ(Status(g.index), T::STATUS_LOADING) << g.index;
    EXPECT_FALSE(HasStored(g.index)) << g.index;
  }
  // In the same order as the gates above. The two lists are matched by position, so an entry added
  // to one needs its partner in the other.
  const int64_t durations[] = {12 * kHour,    kDay,          kDay,      kDay,         4 * kHour,
                               150 * kMinute, 150 * kMinute, 5 * kHour, 150 * kMinute};
  for (size_t i = 0; i < std::size(gates); ++i) {
    gates[i].flag = true;
    Timers()->initRewardTimer(gates[i].index);
    EXPECT_EQ(Status(gates[i].index), T::STATUS_PROGRESS) << gates[i].index;
    // The clock does not move in this loop, so what remains is the full duration. That also holds
    // for the supply countdowns that find a shared start already stored by an earlier pass.
    EXPECT_EQ(T::getRemainingTime(gates[i].index), durations[i]) << gates[i].index;
  }
}

TEST_F(CountdownTest, TheDailyTaskCountdownRunsOnceTheTasksAreSetUp) {
  // Must be set before loading, which is the first use of the duration table in this process.
  VexelConstant::DailyTaskTime = 5000;
  dw::PlayerPrefs::SetString("SetTaskFirstTime", "True");
  Timers()->LoadTimerRewardEngine();
  EXPECT_TRUE(TaskDesigner::SetTaskFirstTime);
  EXPECT_EQ(Status(T::DAILY_TASK), T::STATUS_PROGRESS);
  // The table took the setting at its first use; later changes wait for the next process.
  VexelConstant::DailyTaskTime = 99000;
  // The table still answers 5000 and not 99000, so a running countdown cannot change its length
  // halfway.
  EXPECT_EQ(T::getCurrecyTime(T::DAILY_TASK), 5000);

  Advance(5001);
  Timers()->getCurrentTimeText(T::DAILY_TASK);
  // The poll at 5001 ms, one past the duration, raises this flag; the text switches with the
  // following call.
  EXPECT_TRUE(VexelConstant::DAILY_TASK_READY_TO_SET);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::DAILY_TASK), "Available");
}

TEST_F(CountdownTest, WithoutDailyTasksTheirSetUpFlagIsNotRestored) {
  // With the feature off, the stored "True" is ignored and the countdown stays unstarted.
  TaskDesigner::DailyTaskEnable = false;
  dw::PlayerPrefs::SetString("SetTaskFirstTime", "True");
  Timers()->LoadTimerRewardEngine();
  EXPECT_FALSE(TaskDesigner::SetTaskFirstTime);
  EXPECT_EQ(Status(T::DAILY_TASK), T::STATUS_LOADING);
}

TEST_F(CountdownTest, StartUpRestoresTheStoredOfferFlags) {
  // Pairs each preference key with a reference to the static it must fill, so one loop can check
  // them all and name the key that failed.
  struct Flag {
    const char* key;
    bool& field;
  } flags[] = {{"FREE_BONUS_LEVEL_AVAILABLE", VexelConstant::FREE_BONUS_LEVEL_AVAILABLE},
               {"IS_SHOWN_ALL_STARTER_PACK", Constant::IS_SHOWN_ALL_STARTER_PACK},
               {"IS_STARTER_PACK_OPENED", Constant::IS_STARTER_PACK_OPENED},
               {"IS_AVATAR_PACK_OPENED", Constant::IS_AVATAR_PACK_OPENED},
               {"IS_LIMITED_OFFER_PACK_OPENED", Constant::IS_LIMITED_OFFER_PACK_OPENED},
               {"IS_MEGA_OFFER_PACK_OPENED", Constant::IS_MEGA_OFFER_PACK_OPENED},
               {"IS_WAIT_TIME_FOR_OFFER_PACK_START", Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START},
               {"IS_UNLIMITED_SUPPLY_1H_OPEN", Constant::IS_UNLIMITED_SUPPLY_1H_OPEN},
               {"IS_UNLIMITED_SUPPLY_2H_OPEN", Constant::IS_UNLIMITED_SUPPLY_2H_OPEN},
               {"IS_UNLIMITED_SUPPLY_3H_OPEN", Constant::IS_UNLIMITED_SUPPLY_3H_OPEN},
               {"IS_UNLIMITED_SUPPLY_4H_OPEN", Constant::IS_UNLIMITED_SUPPLY_4H_OPEN},
               {"IS_LIMITED_OFFER_PACK_PURCHASED", Constant::IS_LIMITED_OFFER_PACK_PURCHASED}};
  for (const Flag& f : flags) dw::PlayerPrefs::SetString(f.key, "True");
  dw::PlayerPrefs::SetString("SalePackID", "2");
  Timers()->LoadTimerRewardEngine();
  for (const Flag& f : flags) EXPECT_TRUE(f.field) << f.key;
  EXPECT_EQ(Constant::SalePackID, 2);

  // "False" clears; absent and unreadable keys leave the flag as it is.
  dw::PlayerPrefs::SetString("IS_AVATAR_PACK_OPENED", "False");
  dw::PlayerPrefs::DeleteKey("IS_MEGA_OFFER_PACK_OPENED");
  dw::PlayerPrefs::SetString("IS_STARTER_PACK_OPENED", "maybe");
  dw::PlayerPrefs::SetString("SalePackID", "two");
  // Loaded again without a restart on purpose. The statics are still true from the first load, so
  // a flag that was left alone can be told apart from one that was cleared.
  Timers()->LoadTimerRewardEngine();
  EXPECT_FALSE(Constant::IS_AVATAR_PACK_OPENED);
  EXPECT_TRUE(Constant::IS_MEGA_OFFER_PACK_OPENED);
  EXPECT_TRUE(Constant::IS_STARTER_PACK_OPENED);
  // The unreadable "two" does not replace the 2 read earlier.
  EXPECT_EQ(Constant::SalePackID, 2);
  EXPECT_TRUE(log().Contains("IS_STARTER_PACK_OPENED could not be read"));
  // Unreadable values are reported, but not at error level.
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

// The text "12:30" is not a plain number. It is reported, and the present time is stored in its
// place, so the bad value does not come back at the next load.
TEST_F(CountdownTest, AnUnreadableStoredStartBeginsAFreshPeriod) {
  dw::PlayerPrefs::SetString(StoredKey(T::SPIN_WHEEL_TIME), "12:30");
  Timers()->LoadTimerRewardEngine();
  EXPECT_EQ(Status(T::SPIN_WHEEL_TIME), T::STATUS_PROGRESS);
  EXPECT_EQ(Stored(T::SPIN_WHEEL_TIME), std::to_string(Global()));
  EXPECT_TRUE(log().Contains("could not be read ('12:30')")) << log().Dump();
}

TEST_F(CountdownTest, AnImpossibleStoredStartCountsAsNone) {
  // Far in the future, before 1970, and the largest number a file can hold.
  const std::string starts[] = {"9223372036854775807", "-9223372036854775808",
                                std::to_string(Global() + 2LL * 86400000)};
  // The extreme values also guard the arithmetic: the present time minus INT64_MIN does not fit in
  // 64 bits. The last entry lies two days ahead, which is beyond the tolerance shown at the end of
  // this test.
  for (const std::string& start : starts) {
    // Written again in each pass, since the load of the previous pass replaced the bad starts with
    // good ones.
    for (int index : {T::ENERGY, T::SPIN_WHEEL_TIME, T::BONUS_LEVEL_TIME})
      dw::PlayerPrefs::SetString(StoredKey(index), start);
    Timers()->LoadTimerRewardEngine();
    for (int index : {T::SPIN_WHEEL_TIME, T::BONUS_LEVEL_TIME}) {
      EXPECT_EQ(Status(index), T::STATUS_PROGRESS) << start;
      EXPECT_EQ(Stored(index), std::to_string(Global())) << start;
      // A start in the future would leave more than a full period: two days ahead would mean two
      // days plus the 2 seconds.
      EXPECT_LE(T::getRemainingTime(index), T::getCurrecyTime(index)) << start;
      EXPECT_FALSE(Timers()->getCurrentTimeText(index).empty());
    }
  }
  EXPECT_TRUE(log().Contains("is impossible ('9223372036854775807'); the countdown begins again")) << log().Dump();
  // A clock set back by less than a day keeps its countdown.
  const std::string behind = std::to_string(Global() + 3600000);
  // One hour ahead is accepted, so a small correction of the clock does not cost the player the
  // running countdown.
  dw::PlayerPrefs::SetString(StoredKey(T::SPIN_WHEEL_TIME), behind);
  Timers()->initRewardTimer(T::SPIN_WHEEL_TIME);
  EXPECT_EQ(Stored(T::SPIN_WHEEL_TIME), behind);
}

TEST_F(CountdownTest, CountdownsBeforeTheClockIsReadyWaitAndCompletedOnesWaitForTheirClaim) {
  // Found complete at the start of the process: the listener is told the whole time since the start.
  dw::PlayerPrefs::SetString("isSpinFirstTimeClaimed", "True");
  // Three days exceed both the 2-second first period and the normal day, so the countdown is over
  // whichever of the two applies. Device() is used because the global clock is not prepared yet.
  dw::PlayerPrefs::SetString(StoredKey(T::SPIN_WHEEL_TIME), std::to_string(Device() - 3 * kDay));
  RecordingTimerListener listener;
  Timers()->setTimerRewardListener(&listener);
  Timers()->initRewardTimer(T::SPIN_WHEEL_TIME);
  EXPECT_EQ(Status(T::SPIN_WHEEL_TIME), T::STATUS_AVAIABLE_TO_CLAIM);
  // The listener gets the time elapsed since the start, not the time by which the period was
  // overrun.
  EXPECT_EQ(listener.calls, (std::vector<std::pair<int, int64_t>>{{T::SPIN_WHEEL_TIME, 3 * kDay}}));
  // Starting it again changes nothing until it is claimed.
  Timers()->initRewardTimer(T::SPIN_WHEEL_TIME);
  // The second start returned no further call, so a reward waiting for its claim is announced
  // once.
  EXPECT_EQ(listener.calls.size(), 1u);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::SPIN_WHEEL_TIME), "Available");
  // This countdown was not started in this process, and the waiting text stands for that state.
  EXPECT_EQ(Timers()->getCurrentTimeText(T::MEGA_OFFER_TIME), "Fetching...");
}

// The first case meets all the conditions. Each later one breaks a single condition: panel hidden,
// a level being played, the game paused, or the spin already free beforehand.
TEST_F(CountdownTest, TheFreeSpinAnimatesTheWheelOnlyWhenItsPanelIsShownOutsideALevel) {
  const struct {
    int state;
    bool panelShown, alreadyFree;
    int animations;
  } cases[] = {{Constant::MAP_SCREEN, true, false, 1},
               {Constant::MAP_SCREEN, false, false, 0},
               {Constant::GAMEPLAY, true, false, 0},
               {Constant::PAUSE_SCREEN, true, false, 0},
               {Constant::MAP_SCREEN, true, true, 0}};
  for (const auto& k : cases) {
    Restart();
    auto* map = Place<GameManager>("GameManager");
    dw::GameObject* panel = engine().CreateGameObject("SpinWheelPanel");
    auto* wheel = panel->AddComponent<RecordingWheel>();
    // The game reaches the wheel through this field, so the panel and its recording component must
    // be in place before the countdown ends.
    map->SpinWheelPanel = panel;
    panel->SetActive(k.panelShown);
    Constant::CurrentState(k.state);
    // The animation belongs to the change from not free to free. If the flag is already true,
    // there is no change to show.
    VexelConstant::FREE_SPIN_AVAILABLE = k.alreadyFree;

    Timers()->LoadTimerRewardEngine();
    Advance(2001);
    Timers()->getCurrentTimeText(T::SPIN_WHEEL_TIME);
    // The spin becomes free in every case; the conditions decide about the animation alone.
    EXPECT_TRUE(VexelConstant::FREE_SPIN_AVAILABLE);
    EXPECT_EQ(wheel->animations, k.animations) << k.state << " " << k.panelShown << " " << k.alreadyFree;
    EXPECT_EQ(log().Contains("On Time Over : Aniamte Wheel"), k.animations == 1);
    // Preferences outlive Restart(). Without the wipe the next case would find a start 2001 ms
    // old, and the spin would be over during loading instead of at the poll.
    dw::PlayerPrefs::DeleteAll();
  }
}

TEST_F(CountdownTest, UnknownIndicesAreRefused) {
  EXPECT_EQ(Timers()->getCurrentTimeText(13), "");
  // Queries with an unknown index answer with neutral values: an empty text, 0, or the loading
  // status.
  EXPECT_EQ(T::getRemainingTime(-1), 0);
  EXPECT_EQ(T::getStatus(99), T::STATUS_LOADING);
  Timers()->initRewardTimer(13);
  Timers()->rewardClaimed(-1);
  // Five calls with bad indices leave two errors, so not every refusal is logged as one.
  EXPECT_EQ(log().Errors(), 2u);
}

TEST_F(CountdownTest, ResetStaticsRestoresTheProcessStart) {
  Timers()->LoadTimerRewardEngine();
  // The claim sets the first-time flag and a new start, which gives the reset something to clear.
  Timers()->rewardClaimed(T::SPIN_WHEEL_TIME);
  T::ResetStatics();
  for (int index = 0; index < T::REWARD_COUNT; ++index) {
    EXPECT_EQ(Status(index), T::STATUS_LOADING);
    // 0 in the start table stands for a countdown that has not been started.
    EXPECT_EQ(T::rewardStartTimer[index], 0);
  }
  EXPECT_FALSE(T::isSpinFirstTimeClaimed);
}

}  // namespace
