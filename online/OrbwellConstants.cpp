/*
 * Reads the backends' addresses, secrets and time-outs from the build settings and decides whether
 * an address may be used. The address getters hand back the raw text; CheckBase then trims it,
 * splits it into scheme, host and port, and returns either a usable address or a reason.
 * IsLoopbackHost serves it as the exception for plain http. The settings are asked again on each
 * call, so nothing is cached here.
 */
#include "online/OrbwellConstants.hpp"

#include <cctype>

#include "engine/Engine.hpp"
#include "engine/Text.hpp"
#include "engine/platform/PlatformModule.hpp"

namespace {

dw::Settings& BuildSettings() { return dw::Engine::Current().Module<dw::PlatformModule>().settings(); }

// An empty string is no number, and signs or blanks fail too, so std::stoi can take the text once
// its length is limited.
bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// Names must match exactly: "sandbox" in small letters is reported as unknown. Numbers are
// range-checked before the cast, so 2 is reported rather than turned into an environment without a
// name.
void dw::FieldTraits<ENV_ORBWELL>::Read(ENV_ORBWELL& out, const Json& v, FieldContext& ctx) {
  if (v.is_string()) {
    const std::string name = v.get<std::string>();
    if (name == "SANDBOX") {
      out = ENV_ORBWELL::SANDBOX;
      return;
    }
    if (name == "PRODUCTION") {
      out = ENV_ORBWELL::PRODUCTION;
      return;
    }
    ctx.Fail("no backend environment named '" + name + "' (SANDBOX or PRODUCTION)");
  }
  if (!v.is_number_integer()) detail::FieldTypeError(ctx, v, "SANDBOX, PRODUCTION, 0 or 1");
  const int n = v.get<int>();
  if (n != 0 && n != 1) ctx.Fail("backend environment " + std::to_string(n) + " is outside 0 to 1");
  out = static_cast<ENV_ORBWELL>(n);
}

std::string OrbwellConstants::SecretKey_VexelService() { return BuildSettings().GetString(kSecretKey); }

std::string OrbwellConstants::secretkey_analytics() { return BuildSettings().GetString(kAnalyticsSecretKey); }

// The order follows the values of ENV_ORBWELL, sandbox at 0 and production at 1, so the enum can
// serve as the index.
std::array<std::string, 2> OrbwellConstants::BASE_URLS() {
  dw::Settings& s = BuildSettings();
  return {s.GetString(kSandboxUrlKey), s.GetString(kProductionUrlKey)};
}

std::array<std::string, 2> OrbwellConstants::BASE_URLS_ANALYTICS() {
  dw::Settings& s = BuildSettings();
  return {s.GetString(kAnalyticsSandboxUrlKey), s.GetString(kAnalyticsProductionUrlKey)};
}

// Values above 0 and up to 600 are kept; 0, -5 or 601 give the default of 15 seconds.
double OrbwellConstants::TimeoutSeconds() {
  double t = BuildSettings().GetDouble(kTimeoutKey, kDefaultTimeoutSeconds);
  // No time-out at all would let a silent server hold a request object for ever.
  return t > 0 && t <= 600 ? t : kDefaultTimeoutSeconds;
}

double OrbwellConstants::AnalyticsTimeoutSeconds() {
  double t = BuildSettings().GetDouble(kAnalyticsTimeoutKey, kDefaultTimeoutSeconds);
  return t > 0 && t <= 600 ? t : kDefaultTimeoutSeconds;
}

bool OrbwellConstants::IsLoopbackHost(const std::string& host) {
  std::string h = dw::text::ToLower(host);
  if (h == "localhost" || h == "[::1]") return true;
  // Four dotted numbers, the first 127.
  size_t start = 0;
  int parts = 0;
  bool first127 = false;
  // The loop also runs when start equals the size, so a closing dot yields an empty part and
  // "127.0.0.1." is rejected. "127.1" passes the loop but has two parts, not four.
  while (start <= h.size()) {
    size_t dot = h.find('.', start);
    if (dot == std::string::npos) dot = h.size();
    std::string part = h.substr(start, dot - start);
    // The length test stands before std::stoi, which would throw on a number too long for an int.
    if (!AllDigits(part) || part.size() > 3 || std::stoi(part) > 255) return false;
    if (parts == 0) first127 = part == "127";
    ++parts;
    start = dot + 1;
  }
  return parts == 4 && first127;
}

BackendBase OrbwellConstants::CheckBase(const std::string& configured) {
  BackendBase out;
  const std::string url(dw::text::Trim(configured));
  if (url.empty()) {
    out.reason = "no address is set";
    return out;
  }
  // From here on an address is set, so each early return counts as a refusal unless the flag is
  // cleared again.
  out.refused = true;
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) {
    out.reason = "the address has no scheme";
    return out;
  }
  const std::string scheme = dw::text::ToLower(url.substr(0, schemeEnd));
  const size_t authorityStart = schemeEnd + 3;
  size_t authorityEnd = url.find('/', authorityStart);
  if (authorityEnd == std::string::npos) authorityEnd = url.size();
  const std::string authority = url.substr(authorityStart, authorityEnd - authorityStart);
  if (url.find_first_of("?#") != std::string::npos) {
    out.reason = "the address carries a query or fragment";
    return out;
  }
  if (authority.find('@') != std::string::npos) {
    out.reason = "the address carries a user name";
    return out;
  }
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) {
      out.reason = "the address holds a blank or control character";
      return out;
    }
  std::string host;
  std::string port;
  // A bracketed host holds colons of its own, so the port is looked for only after the "]":
  // "[::1]:8080" gives host "[::1]" and port "8080".
  if (!authority.empty() && authority[0] == '[') {
    const size_t close = authority.find(']');
    if (close == std::string::npos) {
      out.reason = "the address has a broken host";
      return out;
    }
    host = authority.substr(0, close + 1);
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') {
        out.reason = "the address has a broken host";
        return out;
      }
      port = authority.substr(close + 2);
    }
  } else {
    const size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string::npos) port = authority.substr(colon + 1);
  }
  if (host.empty() || (authority.find(':') != std::string::npos && !AllDigits(port))) {
    out.reason = "the address has no usable host";
    return out;
  }
  const std::string lowerHost = dw::text::ToLower(host);
  // Stands before the scheme test, so a placeholder counts as not set even with plain http.
  if (lowerHost == "invalid" || lowerHost.ends_with(".invalid")) {
    out.refused = false;
    out.reason = "the address is a placeholder";
    return out;
  }
  if (scheme == "http") {
    if (!IsLoopbackHost(host)) {
      out.reason = "the address is not HTTPS (plain http is only for this machine)";
      return out;
    }
  } else if (scheme != "https") {
    out.reason = "the address is not HTTPS";
    return out;
  }
  out.refused = false;
  out.url = url.back() == '/' ? url : url + "/";
  return out;
}
