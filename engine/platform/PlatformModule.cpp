/*
 * Builds the desktop services of the engine when they are first asked for and hands them out by
 * reference. A getter makes its object if the slot is empty, keeps it, and returns the same one
 * from then on; preferences differ, being made and loaded in the constructor. Services draw on one
 * another through these getters: several read their start values from the settings, and the
 * analytics and attribution services share one log. Each frame the module passes time to the
 * advertisement service, and on destruction it ends the network client before saving preferences.
 */
#include "engine/platform/PlatformModule.hpp"

#include "engine/Log.hpp"
#include "engine/platform/Desktop.hpp"

namespace dw {

namespace fs = std::filesystem;

namespace {
// The desktop test identity's profile picture.
constexpr const char* kTestPicture = "social/TestProfilePicture.png";

// A file:// address of an absolute path, each byte outside the plain set percent-encoded.
std::string FileUrl(const fs::path& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  // The bytes are taken as unsigned so that values above 127 shift to an index from 0 to 15; a
  // signed char could give a negative one. The generic form uses forward slashes, which stay as
  // they are.
  for (unsigned char c : fs::absolute(path).generic_string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~' || c == '/';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      // The high four bits come first, then the low four: a space (0x20) becomes "%20" and the
      // byte 0xC3 becomes "%C3".
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}
}  // namespace

PlatformModule::PlatformModule(Engine& engine)
    : engine_(engine), preferences_(std::make_unique<Preferences>(DataFile(kPreferencesFile))) {
  preferences_->Load();
}

PlatformModule::~PlatformModule() {
  // Transfers stop first: nothing is handed to the main thread after this.
  http_.reset();
  // Unsaved writes are kept, as a phone's store keeps them when the app closes.
  if (preferences_ && preferences_->dirty()) preferences_->Save();
}

// Without a data directory the result is an empty path, not a bare file name, so nothing lands in
// the working directory. Preferences take an empty path to mean a store kept in memory only.
fs::path PlatformModule::DataFile(const char* name) const {
  return engine_.dataDir().empty() ? fs::path() : engine_.dataDir() / name;
}

void PlatformModule::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  // Tests the member instead of calling ads(), so that a passing frame does not create the
  // service.
  if (ads_) ads_->Tick(engine_.time().unscaledDeltaTime);
}

ProtectedStorage& PlatformModule::protectedStorage() {
  if (!protectedStorage_)
    protectedStorage_ = std::make_unique<FileProtectedStorage>(DataFile(kProtectedFile));
  return *protectedStorage_;
}

// The getters that read settings do so once, while making their service. A replacement given to
// SetSettings must therefore be in place before those services are first used.
Settings& PlatformModule::settings() {
  if (!settings_) settings_ = std::make_unique<BuildSettings>(engine_.content(), engine_.dataDir());
  return *settings_;
}

Files& PlatformModule::files() {
  if (!files_) files_ = std::make_unique<DesktopFiles>(engine_.dataDir());
  return *files_;
}

Http& PlatformModule::http() {
  if (!http_) {
    http_ = std::make_unique<CurlHttp>(engine_);
    // The setting only gives the starting state; later SetReachable calls are not overridden, and
    // a client passed to SetHttp is left as it came.
    http_->SetReachable(settings().GetBool("network.reachable", true));
  }
  return *http_;
}

Archives& PlatformModule::archives() {
  if (!archives_) {
    // The compression ratio past which an archive is taken for a zip bomb.
    double ratio = settings().GetDouble(kArchiveRatioSetting, ZipArchives::kDefaultMaxRatio);
    // Written as a negated comparison so that NaN is refused too; "ratio < 1" would let it
    // through. So 0.5 falls back to the default and 1 is accepted.
    if (!(ratio >= 1)) {
      Log::Warning(std::string("Setting ") + kArchiveRatioSetting + " must be 1 or more; using " +
                   std::to_string(ZipArchives::kDefaultMaxRatio));
      ratio = ZipArchives::kDefaultMaxRatio;
    }
    archives_ = std::make_unique<ZipArchives>(ratio);
  }
  return *archives_;
}

Notifications& PlatformModule::notifications() {
  if (!notifications_) notifications_ = std::make_unique<DesktopNotifications>(engine_);
  return *notifications_;
}

SocialLogin& PlatformModule::social() {
  if (!social_) {
    DesktopSocialLogin::Identity id;
    // The identity's own initial values serve as fallbacks, and its picture address changes only
    // when the content holds the test picture.
    id.name = settings().GetString("social.testName", id.name);
    id.userId = settings().GetString("social.testUserId", id.userId);
    id.stateFile = DataFile(DesktopSocialLogin::kStateFile);
    if (auto picture = engine_.content().Locate(kTestPicture)) id.pictureUrl = FileUrl(*picture);
    social_ = std::make_unique<DesktopSocialLogin>(engine_, settings().GetString("social.graphUrl"), std::move(id));
  }
  return *social_;
}

Ads& PlatformModule::ads() {
  if (!ads_) ads_ = std::make_unique<DesktopAds>(engine_, settings().GetDouble("ads.desktopSeconds", 3.0));
  return *ads_;
}

// Shared ownership lets the services built on this log use one object, whichever of them is asked
// for first.
std::shared_ptr<AnalyticsLog> PlatformModule::analyticsLog() {
  if (!analyticsLog_) analyticsLog_ = std::make_shared<AnalyticsLog>(engine_, DataFile(kAnalyticsLogFile));
  return analyticsLog_;
}

Analytics& PlatformModule::analytics() {
  if (!analytics_) analytics_ = std::make_unique<DesktopAnalytics>(engine_, analyticsLog());
  return *analytics_;
}

EngineAnalytics& PlatformModule::engineAnalytics() {
  if (!engineAnalytics_) engineAnalytics_ = std::make_unique<DesktopEngineAnalytics>(analyticsLog());
  return *engineAnalytics_;
}

Attribution& PlatformModule::attribution() {
  if (!attribution_) attribution_ = std::make_unique<DesktopAttribution>(engine_, analyticsLog());
  return *attribution_;
}

GamesService& PlatformModule::gamesService() {
  if (!gamesService_) gamesService_ = std::make_unique<DesktopGamesService>();
  return *gamesService_;
}

Store& PlatformModule::store() {
  if (!store_) store_ = std::make_unique<TestStore>();
  return *store_;
}

Device& PlatformModule::device() {
  if (!device_) {
    DesktopDevice::Facts facts;
    facts.appVersion = settings().GetString("app.version", "1.0");
    facts.installedPackages = settings().GetList("device.installedPackages");
    bool fallback = settings().GetBool("network.reachable", true);
    // Looks at the member, not http(), so that asking about the network does not start the client.
    // Until a client exists the setting read above answers; afterwards the client's own flag does.
    // The callback holds this module, so the device must not outlive it.
    device_ = std::make_unique<DesktopDevice>(
        engine_, std::move(facts), [this, fallback] { return http_ ? http_->reachable() : fallback; });
  }
  return *device_;
}

}  // namespace dw
