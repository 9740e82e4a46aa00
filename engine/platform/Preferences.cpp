/*
 * Keeps typed values by key in memory and carries them to and from one JSON file. Reads and writes
 * of single keys touch only the map, and changes mark it dirty; the disk is reached through Load
 * and Save alone. Load starts from an empty map, moves a file it cannot use out of the way and
 * skips single entries it cannot read. Save writes the whole map at once and clears the dirty mark
 * only on success. The static PlayerPrefs functions forward to the store of the current engine's
 * platform module.
 */
#include "engine/platform/Preferences.hpp"

#include <cmath>
#include <limits>

#include "engine/Engine.hpp"
#include "engine/Json.hpp"
#include "engine/JsonRead.hpp"
#include "engine/Log.hpp"
#include "engine/Text.hpp"
#include "engine/platform/PlatformModule.hpp"

namespace dw {

namespace fs = std::filesystem;

// File format: one JSON object, a member per key holding {"s": text},
// {"i": integer} or {"f": number}; a float that is not finite is kept as the
// text "NaN", "Infinity" or "-Infinity".

Preferences::Preferences(fs::path file) : file_(std::move(file)) {}

// A value stored under another type counts as absent and is never converted: after SetInt("x", 5),
// GetString("x") gives the fallback.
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

// An integer is not widened either: a key holding the int 5 gives the fallback here.
float Preferences::GetFloat(const std::string& key, float fallback) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

// Replaces the old value whatever its type was, so a key holds one type at a time. The store
// becomes dirty even if the value is the same.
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
// The erase stands first because || stops at a true left side; the other way round, a store
// already dirty would keep the key. Deleting an absent key leaves the mark as it was.
void Preferences::DeleteKey(const std::string& key) { dirty_ = entries_.erase(key) > 0 || dirty_; }
void Preferences::DeleteAll() {
  entries_.clear();
  dirty_ = true;
}

fs::path Preferences::asideFile() const {
  fs::path p = file_;
  // Appends to the full name, so "preferences.json" becomes "preferences.json.bad" in the same
  // directory.
  p += ".bad";
  return p;
}

bool Preferences::Save() {
  // A store without a file has nothing to write, so saving counts as done.
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  // The keys are unique and sorted already: members are appended, never
  // looked up, so that saving stays linear in the number of keys.
  Json doc = Json::object();
  auto& members = static_cast<Json::object_t::Container&>(doc.get_ref<Json::object_t&>());
  members.reserve(entries_.size());
  for (const auto& [k, v] : entries_) {
    Json e;
    if (auto* s = std::get_if<std::string>(&v)) {
      e = {{"s", *s}};
    } else if (auto* i = std::get_if<int>(&v)) {
      e = {{"i", *i}};
    } else {
      // The last alternative is taken for granted here: a new value type needs its own branch
      // above and a matching one in Load.
      float f = std::get<float>(v);
      if (std::isfinite(f))
        e = {{"f", f}};
      else
        e = {{"f", text::ToText(f)}};
    }
    members.emplace_back(k, std::move(e));
  }
  std::string bytes;
  try {
    bytes = doc.dump();
  } catch (const Json::exception&) {
    // Text that is not UTF-8: keep everything else rather than save nothing.
    Log::Once(LogLevel::Warning, "prefs-utf8",
              "Preferences hold text that is not UTF-8; it is saved with replacements");
    // Only the file receives the replacement characters. The map keeps the original bytes until
    // the next Load reads the altered text.
    bytes = doc.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  std::error_code ec;
  // A bare file name has no parent, and there is no directory to make for it.
  if (!file_.parent_path().empty()) fs::create_directories(file_.parent_path(), ec);
  std::string error;
  WriteOptions options;
  options.fault = fault_;
  // On failure the dirty mark stays set, so a later Save, or the module's destructor, tries again.
  if (!WriteFileAtomic(file_, bytes, &error, options)) {
    Log::Error("Preferences could not be saved: " + error);
    return false;
  }
  dirty_ = false;
  return true;
}

// Called from Load before any entry is read, so the map is empty at this point. The rename
// replaces an earlier file of the aside name, which means only the latest damaged file is kept.
void Preferences::SetAside(const std::string& why) {
  std::error_code ec;
  fs::rename(file_, asideFile(), ec);
  if (ec)
    Log::Error("Preferences file " + file_.string() + " is damaged (" + why +
               ") and could not be set aside: " + ec.message());
  else
    Log::Error("Preferences file was damaged (" + why + "); it has been set aside as " +
               asideFile().string() + " and the preferences start empty");
}

void Preferences::Load() {
  // Clearing first means that every early return below leaves an empty, unchanged store. Changes
  // not yet saved are lost.
  entries_.clear();
  dirty_ = false;
  std::error_code ec;
  if (file_.empty()) return;
  // Looks at the link itself instead of following it: a link whose target is gone is not taken for
  // a first start without a file, but goes on to the read.
  auto st = fs::symlink_status(file_, ec);
  if (st.type() == fs::file_type::not_found) return;
  std::string error;
  auto bytes = ReadFileBytes(file_, &error, kMaxFileBytes);
  if (!bytes) {
    SetAside(error);
    return;
  }
  Json doc;
  json::ParseLimits limits;
  limits.maxBytes = kMaxFileBytes;
  limits.maxDepth = 8;
  if (!json::TryParse(*bytes, doc, error, limits)) {
    SetAside(error);
    return;
  }
  if (!doc.is_object()) {
    SetAside("not a JSON object");
    return;
  }
  // Skipped entries do not make the store dirty, so they stay in the file until the next Save
  // rewrites it from the map.
  size_t skipped = 0;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const Json& e = it.value();
    // Exactly one member is required, which leaves no doubt about the type: {"s": "a", "i": 1} is
    // skipped.
    if (!e.is_object() || e.size() != 1) {
      ++skipped;
      continue;
    }
    if (json::Present(e, "s") && e["s"].is_string()) {
      entries_[it.key()] = e["s"].get<std::string>();
    } else if (json::Present(e, "i") && e["i"].is_number_integer() && json::detail::AsInt(e["i"])) {
      entries_[it.key()] = *json::detail::AsInt(e["i"]);
    } else if (json::Present(e, "f") && e["f"].is_number() &&
               std::fabs(e["f"].get<double>()) <= static_cast<double>(std::numeric_limits<float>::max())) {
      // The range test must come before this cast, since converting a double beyond the float
      // range is undefined. A value of 1e39 is skipped, while 0.5 is read.
      entries_[it.key()] = static_cast<float>(e["f"].get<double>());
    } else if (json::Present(e, "f") && e["f"].is_string() && text::ParseFloat(e["f"].get<std::string>()) &&
               !std::isfinite(*text::ParseFloat(e["f"].get<std::string>()))) {
      // Text under "f" is accepted only for values that are not finite, the form Save gives them;
      // "1.5" as text is skipped.
      entries_[it.key()] = *text::ParseFloat(e["f"].get<std::string>());
    } else {
      ++skipped;
    }
  }
  if (skipped > 0)
    Log::Warning("Preferences file held " + std::to_string(skipped) + " unreadable entr" +
                 (skipped == 1 ? "y" : "ies") + "; they were left out");
}

// Looked up on each call and not cached, so a store swapped in through SetPreferences takes effect
// at once.
Preferences& PlayerPrefs::Store() { return Engine::Current().Module<PlatformModule>().preferences(); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  return Store().GetString(key, fallback);
}
int PlayerPrefs::GetInt(const std::string& key, int fallback) { return Store().GetInt(key, fallback); }
float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
  return Store().GetFloat(key, fallback);
}
void PlayerPrefs::SetString(const std::string& key, std::string value) {
  Store().SetString(key, std::move(value));
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
// The result is not passed on; a failed write shows in the log.
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace dw
