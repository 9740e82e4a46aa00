#pragma once
#include <cstdint>

namespace dw {

// Broken-down calendar time.
struct CivilTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday
};

// The device clock. Injectable so that tests move time without sleeping.
class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since 1970-01-01 00:00:00 UTC.
  virtual int64_t UtcNowMs() const = 0;
  // Offset of the device's time zone from UTC at the given instant, in ms.
  virtual int64_t LocalOffsetMs(int64_t utcMs) const = 0;

  int64_t LocalNowMs() const { int64_t u = UtcNowMs(); return u + LocalOffsetMs(u); }
  // Calendar fields of a millisecond count (taken as a plain date, no zone applied).
  static CivilTime ToCivil(int64_t ms);
  // Milliseconds of a plain calendar date and time.
  static int64_t FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

class SystemClock final : public Clock {
 public:
  int64_t UtcNowMs() const override;
  int64_t LocalOffsetMs(int64_t utcMs) const override;
};

}  // namespace dw
