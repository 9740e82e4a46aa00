#include "core/VexelConstant.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "data/GameData.hpp"
#include "telemetry/CustomAnalytics.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Preferences.hpp"

using dw::PlayerPrefs;

namespace {

std::string Text(int v) { return std::to_string(v); }
std::string Text(int64_t v) { return std::to_string(v); }
template <class F>
std::string FloatText(F v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
std::string Text(float v) { return FloatText(v); }
std::string Text(double v) { return FloatText(v); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// The whole text as a number of type T, or nothing.
template <class T>
std::optional<T> Parse(const std::string& text) {
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  T value{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

std::optional<bool> ParseBool(const std::string& text) {
  std::string s(Trim(text));
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (s == "true") return true;
  if (s == "false") return false;
  return std::nullopt;
}

// The ranges a server-driven setting must keep.
bool PeriodOk(int64_t ms) { return ms > 0; }
bool AmountOk(int amount) { return amount >= 1; }
bool CapOk(double cap) { return cap == -1 || (std::isfinite(cap) && cap > 0); }
bool CountOk(int count) { return count >= -1; }

// Keeps a value that is in range, else falls back to the last accepted one.
template <class T, class Ok>
void Gate(const char* name, T& field, T& accepted, Ok ok) {
  if (ok(field)) {
    accepted = field;
    return;
  }
  dw::Log::Warning(std::string("Remote setting ") + name + " out of range (" + Text(field) + "), keeping " +
                   Text(accepted));
  field = accepted;
}

void StoreText(const std::string& key, const std::string& text) { PlayerPrefs::SetString(key, text); }

std::string BundleKey(int i) { return "CafeServerAssetBundleVersion" + std::to_string(i); }

}  // namespace

// ------------------------------------------------------------------ queries

bool VexelConstant::IsBonusLevelUnlocked() {
  GameData* gameData = Singleton<GameData>::Instance();
  return gameData->GetUnlockedAreaCardCount() > 1 && gameData->GetAreaUnlockedLevel(1) > 8;
}

bool VexelConstant::CheckRoomAvailable() {
  if (!IS_ROOM_AB_AVAILABLE) return false;
  GameData* gameData = Singleton<GameData>::Instance();
  return gameData->IsDecorRoomUnlocked() && gameData->IsRoomAvailable();
}

double VexelConstant::SetSuppliesMaxLimit() {
  if (SUPPLIES_MAX_LIMIT == -1) return Singleton<GameData>::Instance()->EnergyMaxValue();
  dw::Log::Info("Supply Default Time Pick");
  return SUPPLIES_MAX_LIMIT;
}

bool VexelConstant::IsWinnerSetPurchased(int, int, int) { return true; }
bool VexelConstant::IsWinnerSetLevel(int, int, int) { return false; }
void VexelConstant::setWinnerSetPurchased(int, int, int) {}

std::string VexelConstant::GetTimeStringfromMilliseconnds(double millis) {
  constexpr double kLimit = 9.0e18;
  if (!std::isfinite(millis)) millis = 0;
  if (millis > kLimit) millis = kLimit;
  if (millis < -kLimit) millis = -kLimit;
  int64_t ms = std::llround(millis);
  int64_t days = ms / MILLIES_IN_DAY;
  int64_t hours = ms / MILLIES_IN_HOUR % 24;
  int64_t minutes = ms / MILLIES_IN_MIN % 60;
  int64_t seconds = ms / MILLIES_IN_SEC % 60;
  auto two = [](int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return v < 0 ? "-" + digits : digits;
  };
  if (days > 0) return two(days) + "d:" + two(hours) + "h";
  if (hours > 0) return two(hours) + "h:" + two(minutes) + "m";
  return two(minutes) + "m:" + two(seconds) + "s";
}

// ------------------------------------------------------------------ persistence

void VexelConstant::SaveData() {
  auto& accepted = s_.accepted;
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
  if (CountryWiseRewardedVideoCount != -1) {
    StoreText("CountryWiseRewardedVideoCount", Text(CountryWiseRewardedVideoCount));
    PlayerPrefs::Save();
    if (CurrentRewardedVideoCount == -1) ResetVideoCount();
  }
  if (SoCloseCountryWiseRewardedVideoCount != -1) {
    StoreText("SoCloseCountryWiseRewardedVideoCount", Text(SoCloseCountryWiseRewardedVideoCount));
    PlayerPrefs::Save();
    if (SoCloseCurrentRewardedVideoCount == -1) ResetSocloseVideoCount();
  }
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
  T value = field;
  if (!LoadNumber(key, value)) return false;
  if (!ok(value)) {
    dw::Log::Warning("Stored setting " + key + " out of range (" + Text(value) + "), keeping " + Text(field));
    return true;
  }
  field = accepted = value;
  return true;
}

}  // namespace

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
    auto value = ParseBool(text);
    if (!value) {
      dw::Log::Warning("Stored setting SPIN_PACK_PURCHASED could not be read ('" + text + "')");
      return;
    }
    SPIN_PACK_PURCHASED = *value;
  }
}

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

void VexelConstant::saveSpinPack() { StoreText("SPIN_PACK_PURCHASED", SPIN_PACK_PURCHASED ? "True" : "False"); }

// ------------------------------------------------------------------ platform

void VexelConstant::CloseGame() {
  if (CustomAnalytics::IsAnalyticsStarted) {
    Singleton<CustomAnalytics>::Instance()->CloseSession(true);
    return;
  }
  Quit();
}

// The platform layer ends the process once the frame is over.
void VexelConstant::Quit() { dw::Engine::Current().RequestQuit(); }
