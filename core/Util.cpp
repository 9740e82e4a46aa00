/*
 * Builds and re-cases text, tells weekends from weekdays and probes the internet connection. The
 * AppendString overloads share one static buffer, which each empties first and then copies out to
 * the caller. Time goes through getCurrentMillis, so isWeekend follows the RewardEngine clock. The
 * connection test hands its page request to GetHtmlFromUri and judges the short block that comes
 * back.
 */
#include "core/Util.hpp"

#include <algorithm>

#include "core/RewardEngine.hpp"
#include "core/StringConstant.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/PlatformModule.hpp"

namespace {
// One read of the probe's reply.
constexpr size_t kBlock = 80;

// Only ASCII letters change; other bytes, including those of multi-byte UTF-8 characters, pass
// through as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::string& Util::Buffer() {
  static std::string sb;
  return sb;
}

void Util::ResetStatics() {
  tolerance = 0.5f;
  std::string().swap(Buffer());
}

std::string Util::AppendString(const std::vector<std::string>& parts) {
  std::string& sb = Buffer();
  // Swapping with an empty temporary drops the old text together with its storage; clear() would
  // normally keep the capacity.
  std::string().swap(sb);
  for (const auto& p : parts) sb += p;
  return sb;
}

std::string Util::AppendString(std::string_view str1, std::string_view str2) {
  std::string& sb = Buffer();
  std::string().swap(sb);
  sb += str1;
  sb += str2;
  return sb;
}

std::string Util::AppendString(std::string_view str1, char c) {
  std::string& sb = Buffer();
  std::string().swap(sb);
  sb += str1;
  sb += c;
  return sb;
}

std::string Util::randomString(int len) {
  std::string out;
  // A negative length must leave here, because the cast to size_t below would turn it into a huge
  // reservation.
  if (len <= 0) return out;
  out.reserve(static_cast<size_t>(len));
  for (int i = 0; i < len; ++i) out += AB[static_cast<size_t>(dw::Random::Range(0, static_cast<int>(AB.size())))];
  return out;
}

std::string Util::getUserName(std::string_view userId, std::string_view userName) {
  bool blank = userName.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
  if (!blank) return std::string(userName);
  return AppendString(StringConstant::Guest_Non_Loclaised, userId);
}

bool Util::isWeekend() {
  // The clock counts from one second after midnight.
  int day = dw::Clock::ToCivil(getCurrentMillis() + 1000).dayOfWeek;
  return day == 0 || day == 6;
}

std::string Util::UppercaseFirst(std::string_view s) {
  std::string out;
  if (s.empty()) return out;
  out.reserve(s.size());
  for (char c : s) out += Lower(c);
  out[0] = Upper(out[0]);
  return out;
}

std::string Util::UppercaseWords(std::string_view value) {
  std::string out(value);
  for (size_t i = 0; i < out.size(); ++i)
    if (i == 0 || out[i - 1] == ' ') out[i] = Upper(out[i]);
  return out;
}

int64_t Util::getCurrentMillis() { return RewardEngine::getServerCurrentMillis(); }

void Util::isInternetAvailbale(std::function<void(bool)> done) {
  dw::PlatformModule& platform = dw::Engine::Current().Module<dw::PlatformModule>();
  std::string url = platform.settings().GetString("network.probeUrl");
  if (url.empty()) {
    bool reachable = platform.device().IsNetworkReachable();
    platform.engine().mainThread().Post([done = std::move(done), reachable] { done(reachable); });
    return;
  }
  std::string marker = platform.settings().GetString("network.probeMarker");
  GetHtmlFromUri(url, [done = std::move(done), marker](const std::string& page) {
    // The marker has to lie within the first 80 bytes. The empty-page test matters because an
    // empty marker is found even in an empty text, which would report a failed fetch as online.
    done(!page.empty() && page.find(marker) != std::string::npos);
  });
}

void Util::GetHtmlFromUri(const std::string& resource, std::function<void(const std::string&)> done) {
  dw::Http& http = dw::Engine::Current().Module<dw::PlatformModule>().http();
  http.Send(dw::HttpRequest::Get(resource), [done = std::move(done)](const dw::HttpResponse& r) {
    if (r.networkError() || r.status < 200 || r.status > 298) {
      done(std::string());
      return;
    }
    std::string block(kBlock, '\0');
    // Overwrites as many bytes as it copies, so the block stays 80 long: a 30-byte body leaves 50
    // NULs.
    block.replace(0, std::min(kBlock, r.body.size()), r.body, 0, kBlock);
    done(block);
  });
}
