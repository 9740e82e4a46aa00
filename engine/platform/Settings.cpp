/*
 * Looks up settings as text and converts them on request, with the fallback used when a key is
 * absent or its text does not convert. BuildSettings fills one map from JSON layers and then the
 * environment, each later value replacing the earlier one and recording its source. The order of
 * those steps in the constructor is therefore what decides which value wins. The typed readers go
 * through the virtual Get, so they work for any Settings class.
 */
#include "engine/platform/Settings.hpp"

#include <cstdlib>

#include "engine/Content.hpp"
#include "engine/Json.hpp"
#include "engine/JsonRead.hpp"
#include "engine/Log.hpp"
#include "engine/Text.hpp"
#include "engine/platform/Files.hpp"

namespace dw {

namespace fs = std::filesystem;

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key).value_or(fallback);
}

int Settings::GetInt(const std::string& key, int fallback) const {
  auto v = Get(key);
  if (!v) return fallback;
  return text::ParseInt(*v).value_or(fallback);
}

double Settings::GetDouble(const std::string& key, double fallback) const {
  auto v = Get(key);
  if (!v) return fallback;
  return text::ParseDouble(*v).value_or(fallback);
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
  auto v = Get(key);
  if (!v) return fallback;
  // Trimmed and lowercased first, so " Yes " reads as true. Other text, such as "2", gives the
  // fallback.
  std::string t = text::ToLower(text::Trim(*v));
  if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
  if (t == "false" || t == "0" || t == "no" || t == "off") return false;
  return fallback;
}

std::vector<std::string> Settings::GetList(const std::string& key) const {
  std::vector<std::string> out;
  auto v = Get(key);
  if (!v) return out;
  size_t start = 0;
  // With <= the loop also visits the empty piece after a final comma, where find and substr are
  // still valid. For "a, b," the starts are 0, 2 and 5, giving "a", "b" and an empty item that is
  // dropped; the next start, 6, ends the loop.
  while (start <= v->size()) {
    size_t comma = v->find(',', start);
    if (comma == std::string::npos) comma = v->size();
    auto item = text::Trim(std::string_view(*v).substr(start, comma - start));
    if (!item.empty()) out.emplace_back(item);
    start = comma + 1;
  }
  return out;
}

bool Settings::IsSecret(const std::string& key) {
  std::string k = text::ToLower(key);
  // Matches anywhere in the lowercased key, so the words here must be lowercase. It leans towards
  // hiding: "keyboard" counts as secret because it contains "key".
  for (const char* word : {"secret", "key", "token", "password"})
    if (k.find(word) != std::string::npos) return true;
  return false;
}

std::string Settings::EnvironmentName(const std::string& key) {
  std::string out = "DISHWOLD_";
  // Every byte outside ASCII letters and digits becomes an underscore, so different keys can share
  // a variable: "a.b" and "a-b" both give DISHWOLD_A_B.
  for (char c : key) {
    if (c >= 'a' && c <= 'z')
      out += static_cast<char>(c - 'a' + 'A');
    else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      out += c;
    else
      out += '_';
  }
  return out;
}

BuildSettings::BuildSettings(const Content& content, const fs::path& dataDir, Environment environment) {
  if (auto text = content.ReadText(kDefaultsFile)) AddLayer(*text, kDefaultsFile, Source::Default);
  if (!dataDir.empty()) {
    fs::path file = dataDir / kOverrideFile;
    std::error_code ec;
    if (fs::exists(file, ec)) {
      std::string error;
      if (auto text = ReadFileBytes(file, &error, 1u << 20))
        AddLayer(*text, file.string(), Source::File);
      else
        Log::Error("Settings file could not be read: " + error);
    }
  }
  // Passing a function instead lets a caller supply variables without touching the process
  // environment.
  if (!environment)
    environment = [](const std::string& name) -> std::optional<std::string> {
      if (const char* v = std::getenv(name.c_str())) return std::string(v);
      return std::nullopt;
    };
  // Walks the keys gathered so far, so a variable can override a key from the files but cannot
  // introduce a new one. A variable that is set but empty still replaces the value.
  for (auto& [key, entry] : values_)
    if (auto v = environment(EnvironmentName(key))) entry = Entry{*v, Source::Environment};
}

bool BuildSettings::AddLayer(const std::string& text, const std::string& origin, Source source) {
  Json doc;
  std::string error;
  json::ParseLimits limits;
  limits.maxBytes = 1u << 20;
  limits.maxDepth = 4;
  // Checked before the map is touched, so a rejected text leaves the earlier layers intact.
  if (!json::TryParse(text, doc, error, limits) || !doc.is_object()) {
    Log::Error("Settings in " + origin + " are not a JSON object" + (error.empty() ? "" : ": " + error) +
               "; they are ignored");
    return false;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const Json& v = it.value();
    std::string value;
    // Values are stored as text whatever their JSON kind: true becomes "true" and 30 becomes "30",
    // ready for the typed readers.
    if (v.is_string())
      value = v.get<std::string>();
    else if (v.is_boolean())
      value = v.get<bool>() ? "true" : "false";
    else if (v.is_number())
      value = v.dump();
    else {
      Log::Warning("Setting \"" + it.key() + "\" in " + origin +
                   " is not a text, number or boolean; it is ignored");
      // A skipped member, null included, does not remove the value an earlier layer gave that key.
      continue;
    }
    values_[it.key()] = Entry{std::move(value), source};
  }
  return true;
}

std::optional<std::string> BuildSettings::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second.value;
}

std::vector<std::string> BuildSettings::Keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : values_) out.push_back(k);
  return out;
}

void BuildSettings::Set(const std::string& key, std::string value) {
  // Replaces whatever the layers gave, but a later AddLayer naming the same key would replace this
  // in turn.
  values_[key] = Entry{std::move(value), Source::Code};
}

std::optional<BuildSettings::Source> BuildSettings::SourceOf(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second.source;
}

}  // namespace dw
