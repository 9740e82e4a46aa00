/*
 * Keeps server-driven settings within range, stores them as text in the preferences and reads them
 * back, beside a few game queries and platform calls. SaveData first passes the gated fields
 * through Gate, which records a good value in s_.accepted or restores the last one, and only then
 * writes. loadData reads the same keys in a fixed order and also updates s_.accepted, so a later
 * bad value falls back to the stored one. The three video counters pair a server allowance with a
 * current count that the Reset methods refill.
 */
#include "core/VexelConstant.hpp"

#include <cmath>
#include <optional>
#include <type_traits>

#include "data/GameData.hpp"
#include "telemetry/CustomAnalytics.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Text.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"

using dw::PlayerPrefs;

namespace {

using dw::text::ToText;

// One overload per setting type, so that the templates Gate and LoadChecked can print a value
// without knowing its type.
std::string Text(int v) { return ToText(v); }
std::string Text(int64_t v) { return ToText(v); }
std::string Text(float v) { return ToText(v); }
std::string Text(double v) { return ToText(v); }

// The whole text as a (finite) number of type T, or nothing.
template <class T>
std::optional<T> Parse(const std::string& text) {
  if constexpr (std::is_same_v<T, int>) {
    return dw::text::ParseInt(text);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return dw::text::ParseInt64(text);
  } else {
    std::optional<T> v;
    if constexpr (std::is_same_v<T, float>) v = dw::text::ParseFloat(text);
    else v = dw::text::ParseDouble(text);
    // Infinity and NaN count as unreadable. For ServerAppVersion, which loads without a range
    // check, this is what keeps them out of the later version comparison.
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
  }
}

// The ranges a server-driven setting must keep.
bool PeriodOk(int64_t ms) { return ms > 0; }
bool AmountOk(int amount) { return amount >= 1; }
// -1 stands for no server cap and must pass. Otherwise the cap has to be finite and above zero, so
// 0, -2 and NaN are refused.
bool CapOk(double cap) { return cap == -1 || (std::isfinite(cap) && cap > 0); }
// -1 means the server gave no count; 0 is a valid count of its own.
bool CountOk(int count) { return count >= -1; }

// Keeps a value that is in range, else falls back to the last accepted one.
template <class T, class Ok>
void Gate(const char* name, T& field, T& accepted, Ok ok) {
  // For example, a SUPPLIES_REWARD of 0 fails AmountOk; with 1 accepted earlier, the field goes
  // back to 1 and the accepted copy is left alone.
  if (ok(field)) {
    accepted = field;
    return;
  }
  dw::Log::Warning(std::string("Remote setting ") + name + " out of range (" + Text(field) + "), keeping " +
                   Text(accepted));
  field = accepted;
}

void StoreText(const std::string& key, const std::string& text) { PlayerPrefs::SetString(key, text); }

// Saving and loading both build their keys here, so the stored names can't drift apart. Changing
// the prefix would orphan values already stored on devices.
std::string BundleKey(int i) { return "CafeServerAssetBundleVersion" + std::to_string(i); }

}  // namespace

// ------------------------------------------------------------------ queries

bool VexelConstant::IsBonusLevelUnlocked() {
  // Needs at least two unlocked area cards and a level of 9 or more for area index 1.
  GameData* gameData = Singleton<GameData>::Instance();
  return gameData->GetUnlockedAreaCardCount() > 1 && gameData->GetAreaUnlockedLevel(1) > 8;
}

bool VexelConstant::CheckRoomAvailable() {
  if (!IS_ROOM_AB_AVAILABLE) return false;
  GameData* gameData = Singleton<GameData>::Instance();
  return gameData->IsDecorRoomUnlocked() && gameData->IsRoomAvailable();
}

// Sets nothing, despite its name: it picks between the two caps. -1 is exact in a double, so the
// equality test is reliable.
double VexelConstant::SetSuppliesMaxLimit() {
  if (SUPPLIES_MAX_LIMIT == -1) return Singleton<GameData>::Instance()->EnergyMaxValue();
  dw::Log::Info("Supply Default Time Pick");
  return SUPPLIES_MAX_LIMIT;
}

bool VexelConstant::IsWinnerSetPurchased(int, int, int) { return true; }
bool VexelConstant::IsWinnerSetLevel(int, int, int) { return false; }
void VexelConstant::setWinnerSetPurchased(int, int, int) {}

std::string VexelConstant::GetTimeStringfromMilliseconnds(double millis) {
  // Just below the int64_t maximum of about 9.22e18, so that llround gets a value it can
  // represent. NaN and infinities become 0 before the clamping.
  constexpr double kLimit = 9.0e18;
  if (!std::isfinite(millis)) millis = 0;
  if (millis > kLimit) millis = kLimit;
  if (millis < -kLimit) millis = -kLimit;
  int64_t ms = std::llround(millis);
  // For example, 93784000 ms is 1 day, 2 hours, 3 minutes and 4 seconds: days is 1 and hours is 26
  // % 24 = 2, which gives "01d:02h". The smaller units are cut off, not rounded.
  int64_t days = ms / MILLIES_IN_DAY;
  int64_t hours = ms / MILLIES_IN_HOUR % 24;
  int64_t minutes = ms / MILLIES_IN_MIN % 60;
  int64_t seconds = ms / MILLIES_IN_SEC % 60;
  auto two = [](int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return v < 0 ? "-" + digits : digits;
  };
  // The largest unit above zero chooses the format, and the next smaller one follows it. 65000 ms
  // has no days or hours, so it falls through to "01m:05s".
  if (days > 0) return two(days) + "d:" + two(hours) + "h";
  if (hours > 0) return two(hours) + "h:" + two(minutes) + "m";
  return two(minutes) + "m:" + two(seconds) + "s";
}

// ------------------------------------------------------------------ persistence

void VexelConstant::SaveData() {
  auto& accepted = s_.accepted;
  // The gates come before the first write, so a refused value is replaced in memory and does not
  // reach the preferences.
  Gate("SUPPLIES_REWARD", SUPPLIES_REWARD, accepted.SUPPLIES_REWARD, AmountOk);
  Gate("SUPPLIES_TIME", SUPPLIES_TIME, accepted.SUPPLIES_TIME, PeriodOk);
  Gate("SUPPLIES_MAX_LIMIT", SUPPLIES_MAX_LIMIT, accepted.SUPPLIES_MAX_LIMIT, CapOk);
  Gate("CountryWiseRewardedVideoCount", CountryWiseRewardedVideoCount, accepted.CountryWiseRewardedVideoCount, CountOk);
  Gate("SoCloseCountryWiseRewardedVideoCount", SoCloseCountryWiseRewardedVideoCount,
       accepted.SoCloseCountryWiseRewardedVideoCount, CountOk);
  Gate("ResultScreenServerRewardedVideoCount", ResultScreenServerRewardedVideoCount,
       accepted.ResultScreenServerRewardedVideoCount, CountOk);

  StoreText("ServerAppVersion", Text(ServerAppVersion));
  StoreText("SUPPLIES_REWARD", Text(SUPPLIES_REWARD));
  StoreText("SUPPLIES_TIME", Text(SUPPLIES_TIME));
  StoreText("SUPPLIES_MAX_LIMIT", Text(SUPPLIES_MAX_LIMIT));
  PlayerPrefs::Save();
  // Without a server count nothing is written, and a count stored earlier stays in place.
  if (CountryWiseRewardedVideoCount != -1) {
    StoreText("CountryWiseRewardedVideoCount", Text(CountryWiseRewardedVideoCount));
    PlayerPrefs::Save();
    // Seeds the current count the first time an allowance arrives. A count already in use is kept:
    // with 2 left and a new allowance of 5, it stays 2 until ResetVideoCount is called.
    if (CurrentRewardedVideoCount == -1) ResetVideoCount();
  }
  if (SoCloseCountryWiseRewardedVideoCount != -1) {
    StoreText("SoCloseCountryWiseRewardedVideoCount", Text(SoCloseCountryWiseRewardedVideoCount));
    PlayerPrefs::Save();
    if (SoCloseCurrentRewardedVideoCount == -1) ResetSocloseVideoCount();
  }
  // The bound of 4 must match the size of CafeServerAssetBundleVersion and the loop in loadData.
  for (int i = 0; i < 4; ++i) StoreText(BundleKey(i), Text(CafeServerAssetBundleVersion[i]));
  PlayerPrefs::Save();
  if (ResultScreenServerRewardedVideoCount != -1) {
    StoreText("ResultScreenServerRewardedVideoCount", Text(ResultScreenServerRewardedVideoCount));
    PlayerPrefs::Save();
    if (ResultScreenCurrentRewardedVideoCount == -1) ResetResultScreenVideoCount();
  }
}

namespace {

// One stored setting: false when its text does not parse (loading stops there).
template <class T>
bool LoadNumber(const std::string& key, T& field) {
  // A missing key is a success that leaves the field untouched; otherwise a first run, with
  // nothing stored yet, would end the loading at once.
  if (!PlayerPrefs::HasKey(key)) return true;
  std::string text = PlayerPrefs::GetString(key);
  auto value = Parse<T>(text);
  if (!value) {
    dw::Log::Warning("Stored setting " + key + " could not be read ('" + text + "'); the rest keep their defaults");
    return false;
  }
  field = *value;
  return true;
}

// A stored server-driven setting, used only when in range.
template <class T, class Ok>
bool LoadChecked(const std::string& key, T& field, T& accepted, Ok ok) {
  // Works on a copy, so the field changes only after the text has parsed and the value is in
  // range. With no stored key the copy still holds the field's own value.
  T value = field;
  if (!LoadNumber(key, value)) return false;
  // Unlike unreadable text, a readable value out of range does not stop the loading: this field is
  // skipped and the next one is read.
  if (!ok(value)) {
    dw::Log::Warning("Stored setting " + key + " out of range (" + Text(value) + "), keeping " + Text(field));
    return true;
  }
  // The accepted copy moves along, so that Gate later falls back to the stored value and not to
  // the built-in default.
  field = accepted = value;
  return true;
}

}  // namespace

// Order matters here: the first text that can't be parsed ends the loading. Settings read before
// it keep their loaded values and those after it keep what they had, so a new key placed early can
// hold back the rest.
void VexelConstant::loadData() {
  auto& accepted = s_.accepted;
  if (PlayerPrefs::HasKey("GRILLMOOR_ADS_COUNT")) GRILLMOOR_ADS_COUNT = PlayerPrefs::GetInt("GRILLMOOR_ADS_COUNT", GRILLMOOR_ADS_COUNT);
  if (!LoadNumber("ServerAppVersion", ServerAppVersion)) return;
  if (!LoadChecked("SUPPLIES_REWARD", SUPPLIES_REWARD, accepted.SUPPLIES_REWARD, AmountOk)) return;
  if (!LoadChecked("SUPPLIES_TIME", SUPPLIES_TIME, accepted.SUPPLIES_TIME, PeriodOk)) return;
  if (!LoadChecked("SUPPLIES_MAX_LIMIT", SUPPLIES_MAX_LIMIT, accepted.SUPPLIES_MAX_LIMIT, CapOk)) return;
  if (!LoadChecked("CountryWiseRewardedVideoCount", CountryWiseRewardedVideoCount,
                   accepted.CountryWiseRewardedVideoCount, CountOk))
    return;
  if (!LoadNumber("CurrentRewardedVideoCount", CurrentRewardedVideoCount)) return;
  if (!LoadChecked("SoCloseCountryWiseRewardedVideoCount", SoCloseCountryWiseRewardedVideoCount,
                   accepted.SoCloseCountryWiseRewardedVideoCount, CountOk))
    return;
  if (!LoadNumber("SoCloseCurrentRewardedVideoCount", SoCloseCurrentRewardedVideoCount)) return;
  for (int i = 0; i < 4; ++i)
    if (!LoadNumber(BundleKey(i), CafeServerAssetBundleVersion[i])) return;
  if (!LoadChecked("ResultScreenServerRewardedVideoCount", ResultScreenServerRewardedVideoCount,
                   accepted.ResultScreenServerRewardedVideoCount, CountOk))
    return;
  if (!LoadNumber("ResultScreenCurrentRewardedVideoCount", ResultScreenCurrentRewardedVideoCount)) return;
  if (PlayerPrefs::HasKey("SPIN_PACK_PURCHASED")) {
    std::string text = PlayerPrefs::GetString("SPIN_PACK_PURCHASED");
    auto value = dw::text::ParseBool(text);
    if (!value) {
      dw::Log::Warning("Stored setting SPIN_PACK_PURCHASED could not be read ('" + text + "')");
      return;
    }
    SPIN_PACK_PURCHASED = *value;
  }
}

// Refills the current count from the server allowance and stores it. With no allowance (-1) the
// current count is left as it is, in memory and in the preferences.
void VexelConstant::ResetVideoCount() {
  if (CountryWiseRewardedVideoCount == -1) return;
  CurrentRewardedVideoCount = CountryWiseRewardedVideoCount;
  StoreText("CurrentRewardedVideoCount", Text(CurrentRewardedVideoCount));
  PlayerPrefs::Save();
}

void VexelConstant::ResetSocloseVideoCount() {
  if (SoCloseCountryWiseRewardedVideoCount == -1) return;
  SoCloseCurrentRewardedVideoCount = SoCloseCountryWiseRewardedVideoCount;
  StoreText("SoCloseCurrentRewardedVideoCount", Text(SoCloseCurrentRewardedVideoCount));
  PlayerPrefs::Save();
}

void VexelConstant::ResetResultScreenVideoCount() {
  if (ResultScreenServerRewardedVideoCount == -1) return;
  ResultScreenCurrentRewardedVideoCount = ResultScreenServerRewardedVideoCount;
  StoreText("ResultScreenCurrentRewardedVideoCount", Text(ResultScreenCurrentRewardedVideoCount));
  PlayerPrefs::Save();
}

// SaveData does not write this flag, so a change to SPIN_PACK_PURCHASED has to be stored through
// this call for loadData to find it.
void VexelConstant::saveSpinPack() { StoreText("SPIN_PACK_PURCHASED", dw::text::BoolText(SPIN_PACK_PURCHASED)); }

// ------------------------------------------------------------------ platform

namespace {
dw::PlatformModule& Platform() { return dw::Engine::Current().Module<dw::PlatformModule>(); }
}  // namespace

bool VexelConstant::CheckForForceUpdate() {
  bool online = ServerDataLoaded;
  // A reference, so that setting it below marks the flag of the phase in question. The offline
  // check therefore doesn't use up the online one.
  bool& checked = online ? CheckForceUpdateOnline : CheckForceUpdateLocal;
  if (checked) return false;
  // Marked before the version is read: an unreadable version also uses up this phase's check.
  checked = true;
  std::string versionText = Platform().device().AppVersion();
  std::optional<float> version = dw::text::ParseFloat(versionText);
  if (!version || !std::isfinite(*version)) {
    dw::Log::Warning("The application version \"" + versionText + "\" is not a number; no update is forced");
    return false;
  }
  dw::Log::Info((online ? " Online Check AppVersion -------  " : " Offline Check AppVersion -------  ") + Text(*version));
  // Equal versions force nothing. The comparison is numeric, so a version of 1.10 reads as 1.1 and
  // ranks below 1.9.
  return ServerAppVersion > *version;
}

void VexelConstant::CloseGame() {
  if (CustomAnalytics::IsAnalyticsStarted) {
    Singleton<CustomAnalytics>::Instance()->CloseSession(true);
    return;
  }
  Quit();
}

void VexelConstant::Quit() { Platform().device().Quit(0); }

void VexelConstant::RateUsPressed() {
  dw::PlatformModule& platform = Platform();
  std::string storeLink = platform.settings().GetString("store.appLink");
  // Stays false both when OpenUrl refuses and when it throws, so either way the web page is tried
  // next. A failure there is only logged.
  bool opened = false;
  try {
    opened = platform.device().OpenUrl(storeLink);
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("The store page could not be opened: ") + e.what());
  }
  if (opened) return;
  try {
    if (!platform.device().OpenUrl(platform.settings().GetString("store.webLink")))
      dw::Log::Warning("The store's web page could not be opened either");
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("The store's web page could not be opened: ") + e.what());
  }
}

bool VexelConstant::CheckPackageGameIsPresent(const std::string& package) {
  return Platform().device().IsPackageInstalled(package);
}
