/*
 * Hands a message to the installed sink or, when there is none, formats it with a level tag for
 * the log file and stderr. All settings live in one shared state behind one recursive mutex, which
 * stays locked while a sink runs, so a sink can log again from its own thread.
 */
#include "engine/Log.hpp"

#include <cstdio>

namespace dw {

Log::State& Log::state() {
  static State s;
  return s;
}

void Log::Write(LogLevel level, std::string_view message) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (s.sink) {
    s.sink(level, message);
    return;
  }
  static const char* const kTags[] = {"info", "warning", "error"};
  const char* tag = kTags[static_cast<int>(level)];
  const int size = static_cast<int>(message.size());
  if (s.file) {
    std::fprintf(s.file, "[%s] %.*s\n", tag, size, message.data());
    // Warnings and errors reach the disk at once, so a crash right after keeps them.
    if (level != LogLevel::Info) std::fflush(s.file);
  }
  // The console level filters stderr only; the file has already received the line whatever its
  // level.
  if (level >= s.consoleLevel) std::fprintf(stderr, "[%s] %.*s\n", tag, size, message.data());
}

bool Log::OpenFile(const std::filesystem::path& file) {
  std::error_code ec;
  // Something other than a file in its place (a folder, a pipe) is left alone.
  if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) return false;
  if (std::filesystem::is_regular_file(file, ec)) {
    std::filesystem::path previous = file;
    // For game.log this gives game.log.1, and the rename replaces an older file of that name.
    previous += ".1";
    std::filesystem::rename(file, previous, ec);
  }
  std::FILE* f = std::fopen(file.c_str(), "w");
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = f;
  return f != nullptr;
}

void Log::SetConsoleLevel(LogLevel level) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.consoleLevel = level;
}

void Log::Once(LogLevel level, std::string_view key, std::string_view message) {
  State& s = state();
  {
    std::lock_guard lock(s.mutex);
    // Testing and recording the key is one step under the lock, so two threads with the same key
    // cannot both log.
    if (!s.once.emplace(key).second) return;
  }
  Write(level, message);
}

void Log::SetSink(Sink sink) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.sink = std::move(sink);
}

void Log::Reset() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.sink = nullptr;
  s.once.clear();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.consoleLevel = LogLevel::Info;
}

}  // namespace dw
