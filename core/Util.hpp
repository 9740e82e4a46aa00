#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/RecordFile.hpp"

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

  // Whether the internet answers: fetches the probe page of the build
  // settings and looks for its marker. Answered on the main thread at the
  // start of a later frame, never inside the call; false on any failure.
  // Without a probe page in the settings the device's reachability answers.
  static void isInternetAvailbale(std::function<void(bool)> done);
  // The first 80 characters of a page (NUL-padded) when its status is 200 to
  // 298; otherwise, and on any network failure, an empty text.
  static void GetHtmlFromUri(const std::string& resource, std::function<void(const std::string&)> done);

  // One record written to or read from a binary file. T supplies
  // `static constexpr const char* kRecordType`, `dw::Record ToRecord() const`
  // and `static T FromRecord(const dw::Record&)`. Failures pass to the caller
  // as dw::RecordError (reading: a damaged file or a record of another type).
  template <class T>
  static void WriteToBinaryFile(const std::filesystem::path& filename, const T& objectToWrite, bool append) {
    dw::WriteRecordFile(filename, objectToWrite.ToRecord(), append);
  }
  // Nothing, and no error, when the file does not exist.
  template <class T>
  static std::optional<T> ReadFromBinaryFile(const std::filesystem::path& fileName) {
    std::optional<dw::Record> record = dw::ReadRecordFile(fileName, T::kRecordType);
    if (!record) return std::nullopt;
    return T::FromRecord(*record);
  }

 private:
  static std::string& Buffer();
};
