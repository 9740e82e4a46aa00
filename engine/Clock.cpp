/*
 * Converts between milliseconds since 1970-01-01 UTC and calendar fields, and reads the system
 * time and its local offset. Both conversions count years from March in eras of 400 years (146097
 * days), and neither applies a time zone.
 */
#include "engine/Clock.hpp"

#include <chrono>
#include <ctime>

namespace dw {

namespace {
// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February belong to the previous year here, which puts the leap day last:
  // 2024-02-29 becomes day 365 of year 2023.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

CivilTime Clock::ToCivil(int64_t ms) {
  // Rounds down, not towards zero, so rem is never negative: -1 ms gives day -1 at 23:59:59.999.
  int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  int64_t rem = ms - days * 86400000;
  CivilTime c;
  c.hour = static_cast<int>(rem / 3600000);
  c.minute = static_cast<int>(rem / 60000 % 60);
  c.second = static_cast<int>(rem / 1000 % 60);
  c.millisecond = static_cast<int>(rem % 1000);
  // Day 0 was a Thursday, 4 when Sunday is 0; the added 7 lifts the negative remainder of days
  // before 1970.
  c.dayOfWeek = static_cast<int>(((days % 7) + 7 + 4) % 7);
  int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  c.year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (c.month <= 2));
  return c;
}

int64_t Clock::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400000 +
         (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * 1000;
}

int64_t SystemClock::UtcNowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::LocalOffsetMs(int64_t utcMs) const {
  std::time_t t = static_cast<std::time_t>(utcMs / 1000);
  std::tm local{};
  localtime_r(&t, &local);
  // Seconds east of UTC at that moment, daylight saving included, so two times can have different
  // offsets.
  return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace dw
