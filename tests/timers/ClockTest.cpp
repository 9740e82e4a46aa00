/*
 * Pins down the three clocks behind the countdowns. The device clock is local time less one
 * second, the server clock adds RewardManager::DifferenceTime in seconds, and the global clock
 * freezes the offset known when the first countdown starts. Replies that come later move the
 * server clock but leave running countdowns alone. The remaining tests follow GlobalTimer through
 * its states and show how a listener's failure becomes a status that the countdowns display.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "timers/TimersFixture.hpp"

namespace {

class ClockTest : public TimersFixture {};

TEST_F(ClockTest, ServerClockAddsTheOffsetToTheLocalDeviceClock) {
  const int64_t utc = dw::Clock::FromCivil(2026, 3, 1, 12, 0, 0);
  // Covers no offset, a positive one and a negative one that is not a whole number of hours.
  const int64_t zones[] = {0, 2 * kHour, -(5 * kHour + 30 * kMinute)};
  for (int64_t zone : zones) {
    clock().Set(utc);
    clock().SetOffset(zone);
    RewardManager::DifferenceTime = 90;
    EXPECT_EQ(RewardEngine::getSystemCurrentMillis(), utc + zone - 1000) << zone;
    // DifferenceTime holds seconds, so its 90 adds 90000 ms to the device clock.
    EXPECT_EQ(RewardEngine::getServerCurrentMillis(), utc + zone - 1000 + 90000) << zone;
    EXPECT_EQ(Util::getCurrentMillis(), RewardEngine::getServerCurrentMillis()) << zone;
  }
}

// Cutting toward zero matters for a server that is behind: -90700 ms gives -90, where rounding
// down would give -91, and -1999 ms gives -1.
TEST_F(ClockTest, OffsetFromTheServerTimeInWholeSecondsCutTowardZero) {
  const int64_t utc = dw::Clock::FromCivil(2026, 3, 1, 12, 0, 0);
  clock().Set(utc);
  // The server counts from one second past midnight, as the game's clock does.
  const struct {
    int64_t zone, serverAhead;
    int64_t seconds;
  } cases[] = {
      {0, 90000, 90}, {0, 90999, 90},         {0, -90700, -90},
      {0, 400, 0},    {3 * kHour, 90400, 90}, {-4 * kHour, -1999, -1},
  };
  for (const auto& k : cases) {
    clock().SetOffset(k.zone);
    // The server time passed in does not depend on the zone, so the function must leave the
    // device's zone out when it compares the two.
    EXPECT_EQ(RewardEngine::getDiffernceFromServerTime(utc - 1000 + k.serverAhead), k.seconds)
        << k.zone << " " << k.serverAhead;
  }
  // Nonsense from the wire stays a number.
  EXPECT_GT(RewardEngine::getDiffernceFromServerTime(INT64_MAX), 0);
  // INT64_MIN minus the present time does not fit in 64 bits. A plain subtraction could wrap round
  // to a positive result, so the sign is what is checked.
  EXPECT_LT(RewardEngine::getDiffernceFromServerTime(INT64_MIN), 0);
}

TEST_F(ClockTest, GlobalClockKeepsTheOffsetKnownAtItsFirstCountdownStart) {
  ServerReply(RewardEngine::getSystemCurrentMillis() + 90000);  // server 90 s ahead
  EXPECT_EQ(RewardManager::DifferenceTime, 90);
  // The first start of a countdown prepares the global clock and takes over the 90 seconds known
  // at that moment.
  Timers()->initRewardTimer(T::SPIN_WHEEL_TIME);
  const int64_t start = Global();
  EXPECT_EQ(start, Device() + 90000);
  EXPECT_EQ(Stored(T::SPIN_WHEEL_TIME), std::to_string(start));

  Advance(1500);
  EXPECT_EQ(Global(), start + 1500);

  // A later reply moves the server clock, not the countdowns' clock.
  const int64_t serverBefore = RewardEngine::getServerCurrentMillis();
  ServerReply(RewardEngine::getSystemCurrentMillis() + 3600000);
  // The new offset replaces the old one and is not added to it: the server clock moves by 3600000
  // - 90000 = 3510000 ms.
  EXPECT_EQ(RewardEngine::getServerCurrentMillis(), serverBefore + 3600000 - 90000);
  EXPECT_EQ(Global(), start + 1500);
  Timers()->initRewardTimer(T::BONUS_LEVEL_TIME);
  // A countdown started after the second reply still takes its start from the frozen clock, so all
  // countdowns share one time base.
  EXPECT_EQ(Stored(T::BONUS_LEVEL_TIME), std::to_string(start + 1500));
}

// With no reply before the first start the frozen offset is 0. The reply that follows changes the
// server clock alone.
TEST_F(ClockTest, WithoutAReplyTheGlobalClockIsTheDeviceClockForTheWholeRun) {
  Timers()->initRewardTimer(T::SPIN_WHEEL_TIME);
  EXPECT_EQ(Global(), Device());
  ServerReply(RewardEngine::getSystemCurrentMillis() + 90000);
  Advance(1500);
  EXPECT_EQ(Global(), Device());
  EXPECT_EQ(RewardEngine::getServerCurrentMillis(), Device() + 90000);
  EXPECT_TRUE(log().Contains("TimerRewardEngine Time = ")) << log().Dump();
}

// Notes each call together with the status seen during it, which shows that the status is set
// before the listener is told. With fail set it throws after recording, so the failed call still
// appears in the list.
class RecordingClockListener : public GlobalTimerListener {
 public:
  std::vector<std::string> calls;
  bool fail = false;
  void timerAvailable() override {
    calls.push_back("available " +
                    std::to_string(GlobalTimer::getGlobalTimerInst()->getCurrentGlobalTimeStatus()));
    if (fail) throw std::runtime_error("listener failed");
  }
  void timerError() override { calls.push_back("error"); }
};

TEST_F(ClockTest, TheListenerIsToldOnceTheClockIsReady) {
  GlobalTimer* timer = GlobalTimer::getGlobalTimerInst();
  EXPECT_EQ(timer, GlobalTimer::getGlobalTimerInst());
  EXPECT_EQ(timer->getCurrentGlobalTimeStatus(), GlobalTimer::STATUS_LOADING);
  auto listener = std::make_shared<RecordingClockListener>();
  timer->setTimerListener(listener);
  timer->prepareTimer();
  EXPECT_EQ(timer->getCurrentGlobalTimeStatus(), GlobalTimer::STATUS_READY);
  // One entry means that registering the listener did not call it; only prepareTimer() did.
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"available 2"}));
}

TEST_F(ClockTest, AFailedSynchronisationIsAnErrorAndTheCountdownsShowIt) {
  GlobalTimer* timer = GlobalTimer::getGlobalTimerInst();
  auto listener = std::make_shared<RecordingClockListener>();
  listener->fail = true;
  timer->setTimerListener(listener);
  // The exception must not escape from here: it is turned into the network error status and a
  // timerError() call to the same listener.
  timer->prepareTimer();
  EXPECT_EQ(timer->getCurrentGlobalTimeStatus(), GlobalTimer::STATUS_NETWORK_ERROR);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"available 2", "error"}));

  // A countdown's own listener turns the error into its status.
  T::TimerListner(T::DAILY_TASK, Timers()).timerError();
  EXPECT_EQ(Status(T::DAILY_TASK), T::STATUS_ERROR);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::DAILY_TASK), "Check Network");
  // The next start synchronises again.
  Timers()->initRewardTimer(T::DAILY_TASK);
  // The error is not final, and the throwing listener registered above does not spoil the second
  // attempt.
  EXPECT_EQ(timer->getCurrentGlobalTimeStatus(), GlobalTimer::STATUS_READY);
  EXPECT_EQ(Status(T::DAILY_TASK), T::STATUS_PROGRESS);
}

TEST_F(ClockTest, ResetStaticsForgetsTheSnapshot) {
  ServerReply(RewardEngine::getSystemCurrentMillis() + 90000);
  Timers()->initRewardTimer(T::SPIN_WHEEL_TIME);
  // The next request for the instance must find it unprepared, so that a new run can take a new
  // offset.
  GlobalTimer::ResetStatics();
  EXPECT_EQ(GlobalTimer::getGlobalTimerInst()->getCurrentGlobalTimeStatus(), GlobalTimer::STATUS_LOADING);
}

}  // namespace
