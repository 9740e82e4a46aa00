#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dw {

class Content;

// Settings of the build: backend addresses, API secrets, SDK ids. Values are
// text; the readers convert. Secrets are never logged (IsSecret).
class Settings {
 public:
  virtual ~Settings() = default;
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;

  bool Has(const std::string& key) const { return Get(key).has_value(); }
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0) const;
  double GetDouble(const std::string& key, double fallback = 0) const;
  // "true"/"false", "1"/"0", "yes"/"no", "on"/"off" in any case.
  bool GetBool(const std::string& key, bool fallback = false) const;
  // A comma-separated list, each item trimmed, empty items left out.
  std::vector<std::string> GetList(const std::string& key) const;

  // Keys whose values must never reach a log: those naming a secret, key,
  // token or password.
  static bool IsSecret(const std::string& key);
  // The environment variable that overrides a key: "backend.secretKey" ->
  // "DISHWOLD_BACKEND_SECRETKEY".
  static std::string EnvironmentName(const std::string& key);
};

// The settings in layers, each over the one before: the defaults in the
// content folder ("settings/build.json", placeholders only), the data
// folder's "settings.json", then the environment (see EnvironmentName).
// Files hold one JSON object of texts, numbers and booleans.
class BuildSettings : public Settings {
 public:
  using Environment = std::function<std::optional<std::string>(const std::string& name)>;
  enum class Source : int { Default = 0, File, Environment, Code };

  static constexpr const char* kDefaultsFile = "settings/build.json";
  static constexpr const char* kOverrideFile = "settings.json";

  BuildSettings() = default;
  // Reads the layers; an empty environment means the process environment.
  BuildSettings(const Content& content, const std::filesystem::path& dataDir, Environment environment = {});

  std::optional<std::string> Get(const std::string& key) const override;
  std::vector<std::string> Keys() const override;

  // Sets a value over every layer (tests, the command line).
  void Set(const std::string& key, std::string value);
  std::optional<Source> SourceOf(const std::string& key) const;

  // Adds the members of a JSON settings text as one layer; false (logged,
  // nothing added) when it is not a JSON object. Values of other kinds are
  // left out and logged by key.
  bool AddLayer(const std::string& text, const std::string& origin, Source source);

 private:
  struct Entry {
    std::string value;
    Source source;
  };
  std::map<std::string, Entry> values_;
};

}  // namespace dw
