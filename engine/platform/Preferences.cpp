#include "engine/platform/Preferences.hpp"

#include <fstream>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/platform/PlatformModule.hpp"

namespace dw {

namespace fs = std::filesystem;

Preferences::Preferences(fs::path file) : file_(std::move(file)) {}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return fallback;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

void Preferences::SetString(const std::string& key, std::string value) {
  entries_[key] = std::move(value);
  dirty_ = true;
}
void Preferences::SetInt(const std::string& key, int value) {
  entries_[key] = value;
  dirty_ = true;
}
void Preferences::SetFloat(const std::string& key, float value) {
  entries_[key] = value;
  dirty_ = true;
}
bool Preferences::HasKey(const std::string& key) const { return entries_.count(key) > 0; }
void Preferences::DeleteKey(const std::string& key) { dirty_ = entries_.erase(key) > 0 || dirty_; }
void Preferences::DeleteAll() {
  entries_.clear();
  dirty_ = true;
}

bool Preferences::Save() {
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  Json doc = Json::object();
  for (const auto& [k, v] : entries_) {
    Json e;
    if (auto* s = std::get_if<std::string>(&v)) e = {{"s", *s}};
    else if (auto* i = std::get_if<int>(&v)) e = {{"i", *i}};
    else e = {{"f", std::get<float>(v)}};
    doc[k] = e;
  }
  fs::path tmp = file_;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << doc.dump();
    out.flush();
    if (!out) {
      Log::Error("Preferences could not be written to " + tmp.string());
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, file_, ec);
  if (ec) {
    Log::Error("Preferences could not be saved: " + ec.message());
    return false;
  }
  dirty_ = false;
  return true;
}

void Preferences::Load() {
  entries_.clear();
  dirty_ = false;
  std::error_code ec;
  if (file_.empty() || !fs::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    Json doc = Json::parse(ss.str());
    if (!doc.is_object()) throw std::runtime_error("not an object");
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      const Json& e = it.value();
      if (!e.is_object() || e.size() != 1) continue;
      if (e.contains("s") && e["s"].is_string()) entries_[it.key()] = e["s"].get<std::string>();
      else if (e.contains("i") && e["i"].is_number_integer()) entries_[it.key()] = e["i"].get<int>();
      else if (e.contains("f") && e["f"].is_number()) entries_[it.key()] = e["f"].get<float>();
    }
  } catch (const std::exception& e) {
    entries_.clear();
    fs::path aside = file_;
    aside += ".bad";
    fs::rename(file_, aside, ec);
    Log::Error("Preferences file was damaged and has been set aside (" + std::string(e.what()) + ")");
  }
}

Preferences& PlayerPrefs::Store() { return Engine::Current().Module<PlatformModule>().preferences(); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  return Store().GetString(key, fallback);
}
int PlayerPrefs::GetInt(const std::string& key, int fallback) { return Store().GetInt(key, fallback); }
float PlayerPrefs::GetFloat(const std::string& key, float fallback) { return Store().GetFloat(key, fallback); }
void PlayerPrefs::SetString(const std::string& key, std::string value) { Store().SetString(key, std::move(value)); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace dw
