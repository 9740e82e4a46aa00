#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Small helpers shared by every subsystem.
class Util {
 public:
  // Digits of randomString.
  static constexpr std::string_view AB = "0123456789";
  static inline float tolerance = 0.5f;
  static void ResetStatics();

  // String building through one shared buffer: main thread only.
  static std::string AppendString(const std::vector<std::string>& parts);
  static std::string AppendString(std::string_view str1, std::string_view str2);
  static std::string AppendString(std::string_view str1, char c);
  static std::string getGarbageFreeString(const std::string& sb) { return sb; }

  // `len` random digits.
  static std::string randomString(int len);
  // The name, or the guest word followed by the id when the name is blank.
  static std::string getUserName(std::string_view userId, std::string_view userName);

  static bool isApproximatelyEqual(float a, float b) { return -tolerance <= a - b && a - b <= tolerance; }
  static bool isApproximatelyEqual(int a, int b) { return a == b; }

  // Saturday or Sunday on the game's clock.
  static bool isWeekend();
  // The whole text in lower case with its first character in upper case.
  static std::string UppercaseFirst(std::string_view s);
  // The first character and every one after a blank in upper case.
  static std::string UppercaseWords(std::string_view value);
  // The server-corrected millisecond clock.
  static int64_t getCurrentMillis();

 private:
  static std::string& Buffer();
};
