/*
 * Checks the text and font the timer engine gives for a countdown. The parameterised cases start
 * one timer, move the clock and compare the string, covering days, clock digits and finished
 * periods. The last test switches to Hindi and takes the spin wheel through fetching, error,
 * running and available, because words use the language's font and running digits the English one.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "timers/TimersFixture.hpp"

namespace {

struct TextCase {
  const char* name;
  int index;
  int64_t dailyTaskTime;  // 0: the built-in setting
  bool claimedOnce;       // the first-time flags are set
  int64_t elapsed;        // ms after the start
  const char* text;
};
std::ostream& operator<<(std::ostream& os, const TextCase& k) { return os << k.name; }

class TimeTextTest : public TimersFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TimeTextTest, RemainingTimeText) {
  const TextCase& k = GetParam();
  if (k.dailyTaskTime) VexelConstant::DailyTaskTime = k.dailyTaskTime;
  // With the flag set the spin runs a full day, so 0 ms elapsed reads "1 day"; without it the
  // first spin is far shorter and reads "01" after 500 ms.
  if (k.claimedOnce) dw::PlayerPrefs::SetString("isSpinFirstTimeClaimed", "True");
  Constant::IS_STARTER_PACK_OPENED = true;
  Timers()->initRewardTimer(k.index);
  ASSERT_EQ(Status(k.index), T::STATUS_PROGRESS);
  Advance(k.elapsed);
  EXPECT_EQ(Timers()->getCurrentTimeText(k.index), k.text);
  // Digits are drawn in the English font.
  EXPECT_EQ(Timers()->getCurrentTimeFont(k.index), Localise::getEnglishFont());
}

// Repeated here because the fixture's constants are protected and the instantiation below stands
// outside the class.
constexpr int64_t kHour = 3600000, kDay = 86400000;

// Fractions are cut, not rounded up: one millisecond into a day leaves 86399999 ms, shown as
// 23:59:59. HourLongPeriod leaves 754000 ms, which is 12 minutes 34 seconds. Short texts follow
// the length of the period, not only what is left: 42 s of a minute reads 00:42, but 7 s of a 30 s
// period reads 07.
INSTANTIATE_TEST_SUITE_P(
    Texts, TimeTextTest,
    ::testing::Values(
        TextCase{"DayJustStarted", TimerRewardsEngine::SPIN_WHEEL_TIME, 0, true, 0, "1 day"},
        TextCase{"DayLessOneMillisecond", TimerRewardsEngine::SPIN_WHEEL_TIME, 0, true, 1, "23:59:59"},
        TextCase{"TwoDays", TimerRewardsEngine::DAILY_TASK, 2 * kDay, false, 0, "2 days"},
        TextCase{"JustUnderTwoDays", TimerRewardsEngine::DAILY_TASK, 2 * kDay, false, 1, "1 day"},
        TextCase{"ThreeDays", TimerRewardsEngine::DAILY_TASK, 3 * kDay, false, 0, "3 days"},
        TextCase{"HoursMinutesSeconds", TimerRewardsEngine::STARTER_PACK, 0, false,
                 12 * kHour - (5 * kHour + 4 * 60000 + 3000), "05:04:03"},
        TextCase{"MinuteLongPeriod", TimerRewardsEngine::DAILY_TASK, 60000, false, 18000, "00:42"},
        TextCase{"HourLongPeriod", TimerRewardsEngine::DAILY_TASK, kHour, false, kHour - 754000, "12:34"},
        TextCase{"ShortPeriod", TimerRewardsEngine::DAILY_TASK, 30000, false, 23000, "07"},
        TextCase{"FirstSpin", TimerRewardsEngine::SPIN_WHEEL_TIME, 0, false, 500, "01"},
        TextCase{"ShortPeriodDone", TimerRewardsEngine::DAILY_TASK, 30000, false, 30000, "00"},
        TextCase{"FoundOver", TimerRewardsEngine::DAILY_TASK, 30000, false, 45000, "00"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

class TimeWordsTest : public TimersFixture {};

TEST_F(TimeWordsTest, WordsAreInTheLanguageAndItsFont) {
  LocalizationManager::Language("Hindi");
  // If both fonts were the same, the font checks below would pass for either choice.
  ASSERT_NE(Localise::getFont(), Localise::getEnglishFont());
  StringConstant::Fetching = "fetching (hi)";
  StringConstant::NetWork_Error = "network (hi)";
  StringConstant::Available = "available (hi)";

  EXPECT_EQ(Timers()->getCurrentTimeText(T::SPIN_WHEEL_TIME), "fetching (hi)");
  EXPECT_EQ(Timers()->getCurrentTimeFont(T::SPIN_WHEEL_TIME), Localise::getFont());
  T::CURRENCY_STATUS[T::SPIN_WHEEL_TIME] = T::STATUS_ERROR;
  EXPECT_EQ(Timers()->getCurrentTimeText(T::SPIN_WHEEL_TIME), "network (hi)");
  EXPECT_EQ(Timers()->getCurrentTimeFont(T::SPIN_WHEEL_TIME), Localise::getFont());

  T::CURRENCY_STATUS[T::SPIN_WHEEL_TIME] = T::STATUS_LOADING;
  Timers()->LoadTimerRewardEngine();
  EXPECT_EQ(Timers()->getCurrentTimeFont(T::SPIN_WHEEL_TIME), Localise::getEnglishFont());
  Advance(2001);
  // The first read after the end makes the engine notice it; the word for the new state is checked
  // on the next read.
  Timers()->getCurrentTimeText(T::SPIN_WHEEL_TIME);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::SPIN_WHEEL_TIME), "available (hi)");
  EXPECT_EQ(Timers()->getCurrentTimeFont(T::SPIN_WHEEL_TIME), Localise::getFont());
  // The free bonus run reads as zero, in the language's font all the same.
  Timers()->getCurrentTimeText(T::BONUS_LEVEL_TIME);
  EXPECT_EQ(Timers()->getCurrentTimeText(T::BONUS_LEVEL_TIME), "00:00");
  EXPECT_EQ(Timers()->getCurrentTimeFont(T::BONUS_LEVEL_TIME), Localise::getFont());
}

}  // namespace
