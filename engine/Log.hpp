#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace dw {

enum class LogLevel : int { Info = 0, Warning = 1, Error = 2 };

// The diagnostic log. Everything the game and the engine report goes through
// here, so a test can capture it with SetSink.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);
  // Logs a message only the first time its key is seen (until Reset).
  static void Once(LogLevel level, std::string_view key, std::string_view message);

  // Replaces the sink (stderr by default); an empty sink restores the default.
  static void SetSink(Sink sink);
  // Back to the process-start state: default sink, nothing logged once.
  static void Reset();

 private:
  struct State {
    std::recursive_mutex mutex;
    Sink sink;
    std::unordered_set<std::string> once;
  };
  static State& state();
};

}  // namespace dw
