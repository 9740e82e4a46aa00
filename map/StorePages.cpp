/*
 * Opens store pages from links kept in the platform settings, trying the app link first and the
 * web link when that fails. Failures are logged and returned as false.
 */
#include "map/StorePages.hpp"

#include <exception>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/platform/PlatformModule.hpp"

namespace {
// An empty setting, a refusal and an exception all end as false, so a caller can go on to the next
// link. The log names the key, not the address.
bool OpenLink(dw::PlatformModule& platform, const std::string& key) {
  const std::string url = platform.settings().GetString(key);
  if (url.empty()) {
    dw::Log::Warning("No store page is set under " + key);
    return false;
  }
  try {
    if (platform.device().OpenUrl(url)) return true;
    dw::Log::Warning("The store could not open " + key);
  } catch (const std::exception& e) {
    dw::Log::Warning("The store could not open " + key + ": " + e.what());
  }
  return false;
}
}  // namespace

const std::array<std::string, 4>& StorePages::PromotedGames() {
  static const std::array<std::string, 4> games = {"grillmoor", "ladlecove", "tillbrook", "simmerdale"};
  return games;
}

std::string StorePages::PromotedKey(const std::string& game, const std::string& what) {
  // The parts are joined without a separator, so the suffix must match the settings key exactly.
  return "crosspromo." + game + what;
}

bool StorePages::Open(const std::string& appLinkKey, const std::string& webLinkKey) {
  dw::PlatformModule& platform = dw::Engine::Current().Module<dw::PlatformModule>();
  return OpenLink(platform, appLinkKey) || OpenLink(platform, webLinkKey);
}

bool StorePages::OpenOwnPage() { return Open("store.appLink", "store.webLink"); }

bool StorePages::OpenPromotedGame(int index) {
  if (index < 0 || index >= static_cast<int>(PromotedGames().size())) return false;
  const std::string& game = PromotedGames()[static_cast<size_t>(index)];
  return Open(PromotedKey(game, "AppLink"), PromotedKey(game, "WebLink"));
}

// True means the app link opened. The web link is still tried as a fallback, but its success also
// returns false, unlike in Open.
bool StorePages::OpenInStoreApp(const std::string& game) {
  dw::PlatformModule& platform = dw::Engine::Current().Module<dw::PlatformModule>();
  if (OpenLink(platform, PromotedKey(game, "AppLink"))) return true;
  OpenLink(platform, PromotedKey(game, "WebLink"));
  return false;
}
