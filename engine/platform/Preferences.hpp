#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/platform/Files.hpp"

namespace dw {

// The key-value preference store: string, int and float entries kept in a
// file in the data folder. Writes stay in memory until Save (or a change of
// the store's owner); an absent key gives the caller's default. A key holding
// another kind than asked for also gives the default.
//
// The file is replaced atomically on every save, so a crash leaves either the
// old or the new store. A damaged file is set aside (renamed with ".bad"
// added) and logged, and the store starts empty.
class Preferences {
 public:
  using Value = std::variant<std::string, int, float>;

  // An empty path keeps the store in memory only.
  explicit Preferences(std::filesystem::path file = {});

  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  void SetString(const std::string& key, std::string value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the store to its file; false (and a log line) when that fails, in
  // which case the old file is kept and the store stays unsaved.
  bool Save();
  // Reads the file; a damaged file is set aside and the store starts empty.
  void Load();
  bool dirty() const { return dirty_; }
  const std::filesystem::path& file() const { return file_; }
  const std::map<std::string, Value>& entries() const { return entries_; }
  // Where a damaged file is moved to.
  std::filesystem::path asideFile() const;

  // Tests: interrupt the atomic replacement at a step.
  void SetWriteFault(WriteFault fault) { fault_ = std::move(fault); }

  // Files larger than this are taken as damaged.
  static constexpr size_t kMaxFileBytes = 16u << 20;

 private:
  void SetAside(const std::string& why);

  std::filesystem::path file_;
  std::map<std::string, Value> entries_;
  bool dirty_ = false;
  WriteFault fault_;
};

// The preference store of the running engine, reached the way game code expects.
class PlayerPrefs {
 public:
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static void SetString(const std::string& key, std::string value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  static Preferences& Store();
};

}  // namespace dw
