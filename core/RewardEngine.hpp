#pragma once
#include <cstdint>

// The game's millisecond clocks: the device's local wall-clock time counted
// from 1970-01-01 00:00:01 taken as a plain date.
class RewardEngine {
 public:
  static int64_t getSystemCurrentMillis();
  // The device clock moved by the known offset to the server's time.
  static int64_t getServerCurrentMillis();
  // The offset to store from the server's time (milliseconds from
  // 1970-01-01 00:00:01 UTC): that instant in the device's local time minus
  // the device's local time now, in whole seconds cut toward zero.
  static int64_t getDiffernceFromServerTime(int64_t serverTime);
};
