#pragma once
#include <memory>

#include "engine/Engine.hpp"
#include "engine/platform/Ads.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Archives.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/GamesService.hpp"
#include "engine/platform/Http.hpp"
#include "engine/platform/Notifications.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/ProtectedStorage.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/Social.hpp"
#include "engine/platform/Store.hpp"

namespace dw {

class AnalyticsLog;

// The platform services of the running engine (preferences, files, network,
// archives, device and SDK services). Each service is an interface with a
// desktop implementation, made on first use; tests swap in their doubles with
// the Set functions. Reached through engine.Module<PlatformModule>().
class PlatformModule : public EngineModule {
 public:
  static constexpr const char* kPreferencesFile = "preferences.json";
  static constexpr const char* kProtectedFile = "protected.json";
  static constexpr const char* kAnalyticsLogFile = "analytics.jsonl";

  explicit PlatformModule(Engine& engine);
  ~PlatformModule() override;

  // Drives the services that keep time (the desktop advertisement) with the
  // unscaled frame time, at the input phase of each frame.
  void OnPhase(FramePhase phase) override;

  Preferences& preferences() { return *preferences_; }
  ProtectedStorage& protectedStorage();
  Settings& settings();
  Files& files();
  Http& http();
  Archives& archives();
  static constexpr const char* kArchiveRatioSetting = "archive.maxCompressionRatio";
  Notifications& notifications();
  SocialLogin& social();
  Ads& ads();
  Analytics& analytics();
  EngineAnalytics& engineAnalytics();
  Attribution& attribution();
  GamesService& gamesService();
  Store& store();
  Device& device();

  void SetPreferences(std::unique_ptr<Preferences> s) { preferences_ = std::move(s); }
  void SetProtectedStorage(std::unique_ptr<ProtectedStorage> s) { protectedStorage_ = std::move(s); }
  void SetSettings(std::unique_ptr<Settings> s) { settings_ = std::move(s); }
  void SetFiles(std::unique_ptr<Files> s) { files_ = std::move(s); }
  void SetHttp(std::unique_ptr<Http> s) { http_ = std::move(s); }
  void SetArchives(std::unique_ptr<Archives> s) { archives_ = std::move(s); }
  void SetNotifications(std::unique_ptr<Notifications> s) { notifications_ = std::move(s); }
  void SetSocial(std::unique_ptr<SocialLogin> s) { social_ = std::move(s); }
  void SetAds(std::unique_ptr<Ads> s) { ads_ = std::move(s); }
  void SetAnalytics(std::unique_ptr<Analytics> s) { analytics_ = std::move(s); }
  void SetEngineAnalytics(std::unique_ptr<EngineAnalytics> s) { engineAnalytics_ = std::move(s); }
  void SetAttribution(std::unique_ptr<Attribution> s) { attribution_ = std::move(s); }
  void SetGamesService(std::unique_ptr<GamesService> s) { gamesService_ = std::move(s); }
  void SetStore(std::unique_ptr<Store> s) { store_ = std::move(s); }
  void SetDevice(std::unique_ptr<Device> s) { device_ = std::move(s); }

  Engine& engine() { return engine_; }

 private:
  std::filesystem::path DataFile(const char* name) const;
  std::shared_ptr<AnalyticsLog> analyticsLog();

  Engine& engine_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<ProtectedStorage> protectedStorage_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Archives> archives_;
  std::unique_ptr<Notifications> notifications_;
  std::unique_ptr<SocialLogin> social_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<EngineAnalytics> engineAnalytics_;
  std::unique_ptr<Attribution> attribution_;
  std::unique_ptr<GamesService> gamesService_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Device> device_;
  std::shared_ptr<AnalyticsLog> analyticsLog_;
  // Last, so that transfers end before the services their callbacks may use.
  std::unique_ptr<Http> http_;
};

}  // namespace dw
