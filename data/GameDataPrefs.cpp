/*
 * Reads and writes typed preferences as text in PlayerPrefs. The readers assign out only after the
 * whole text has passed, so callers can preload a default; the writers leave PlayerPrefs::Save to
 * the caller.
 */
#include <algorithm>
#include <cctype>
#include <charconv>

#include "data/GameDataInternal.hpp"
#include "engine/platform/Preferences.hpp"

namespace gamedata_detail {

using dw::PlayerPrefs;

bool PrefBool(const std::string& key, bool& out) {
  if (!PlayerPrefs::HasKey(key)) return false;
  std::string text = PlayerPrefs::GetString(key);
  // The unsigned char parameter matters: std::tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text != "true" && text != "false") {
    dw::Log::Once(dw::LogLevel::Warning, "pref " + key, "Preference " + key + " is not True or False; ignored");
    return false;
  }
  out = text == "true";
  return true;
}

bool PrefInt(const std::string& key, int& out) {
  if (!PlayerPrefs::HasKey(key)) return false;
  const std::string text = PlayerPrefs::GetString(key);
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit: "12x" parses as 12 but leaves ptr
  // before end, so it is refused.
  if (text.empty() || ec != std::errc() || ptr != end) {
    dw::Log::Once(dw::LogLevel::Warning, "pref " + key, "Preference " + key + " is not a whole number; ignored");
    return false;
  }
  out = value;
  return true;
}

void SetPrefBool(const std::string& key, bool value) { PlayerPrefs::SetString(key, value ? "True" : "False"); }
void SetPrefInt(const std::string& key, int value) { PlayerPrefs::SetString(key, std::to_string(value)); }

}  // namespace gamedata_detail
