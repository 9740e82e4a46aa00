#pragma once
#include <cstdio>
#include <filesystem>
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

  // Replaces the sink (stderr and the log file by default); an empty sink
  // restores the default.
  static void SetSink(Sink sink);
  // The default sink writes every line to this file: an existing one is kept
  // as <file>.1 first, so the folder holds this run's log and the last one.
  // Returns false (and keeps logging to the terminal) when it cannot be opened.
  static bool OpenFile(const std::filesystem::path& file);
  // The least level the default sink shows on the terminal (Info shows all).
  static void SetConsoleLevel(LogLevel level);
  // Back to the process-start state: default sink, nothing logged once.
  static void Reset();

 private:
  struct State {
    std::recursive_mutex mutex;
    Sink sink;
    std::unordered_set<std::string> once;
    std::FILE* file = nullptr;
    LogLevel consoleLevel = LogLevel::Info;
  };
  static State& state();
};

}  // namespace dw
