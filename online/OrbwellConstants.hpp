#pragma once
#include <array>
#include <string>

#include "engine/Registry.hpp"

// The backend environment; it picks the base address.
enum class ENV_ORBWELL : int { SANDBOX = 0, PRODUCTION = 1 };

namespace dw {
// Read from content as "SANDBOX" / "PRODUCTION" or as 0 / 1.
template <>
struct FieldTraits<ENV_ORBWELL> {
  static void Read(ENV_ORBWELL& out, const Json& v, FieldContext& ctx);
};
}  // namespace dw

// What a configured base address turned out to be.
struct BackendBase {
  std::string url;     // the usable address, ending with "/"; empty when not usable
  std::string reason;  // why it is not usable (for the log)
  bool refused = false;  // set, but not an address the game may use
  explicit operator bool() const { return !url.empty(); }
};

// The attribute names of both backends' protocols, the application ids and
// the base addresses and secrets, which come from the build settings only.
class OrbwellConstants {
 public:
  static constexpr int AppId_VexelService = 15;
  static constexpr int app_ID_analytics = 3;

  // Settings keys.
  static constexpr const char* kSandboxUrlKey = "backend.sandboxUrl";
  static constexpr const char* kProductionUrlKey = "backend.productionUrl";
  static constexpr const char* kSecretKey = "backend.secretKey";
  static constexpr const char* kTimeoutKey = "backend.timeoutSeconds";
  static constexpr const char* kAnalyticsSandboxUrlKey = "analytics.sandboxUrl";
  static constexpr const char* kAnalyticsProductionUrlKey = "analytics.productionUrl";
  static constexpr const char* kAnalyticsSecretKey = "analytics.secretKey";
  static constexpr const char* kAnalyticsTimeoutKey = "analytics.timeoutSeconds";
  static constexpr double kDefaultTimeoutSeconds = 15;

  // The API secrets (settings; empty when not configured).
  static std::string SecretKey_VexelService();
  static std::string secretkey_analytics();
  // The configured base addresses by environment, as the settings hold them.
  static std::array<std::string, 2> BASE_URLS();
  static std::array<std::string, 2> BASE_URLS_ANALYTICS();
  // Seconds a game-services exchange may take.
  static double TimeoutSeconds();
  // Seconds an analytics exchange may take.
  static double AnalyticsTimeoutSeconds();

  // Checks a configured base address: empty, or a host under ".invalid",
  // means not set; anything but HTTPS is refused except plain http to this
  // machine (the test backend). A usable address gets its closing "/".
  static BackendBase CheckBase(const std::string& configured);
  // True for "localhost", 127.x.x.x and [::1].
  static bool IsLoopbackHost(const std::string& host);

  // Both backends.
  static constexpr const char* ATTRIBUTE_APP_ID = "appId";
  static constexpr const char* ATTRIBUTE_SECRET_KEY = "secretKey";
  static constexpr const char* ATTRIBUTE_USER_ID = "userId";
  static constexpr const char* ATTRIBUTE_SECRET_KEY_DATA_DELETION = "secretKeyDataDeletion";
  // Analytics profile bodies.
  static constexpr const char* ATTRIBUTE_deviceId = "deviceId";
  static constexpr const char* ATTRIBUTE_gameAliveUserId = "gameAliveUserId";
  static constexpr const char* ATTRIBUTE_advtId = "advtId";
  static constexpr const char* ATTRIBUTE_deviceModel = "deviceModel";
  static constexpr const char* ATTRIBUTE_resolution = "resolution";
  static constexpr const char* ATTRIBUTE_referrer = "referrer";
  static constexpr const char* ATTRIBUTE_appVersion = "appVersion";
  static constexpr const char* ATTRIBUTE_utm_source = "utm_source";
  static constexpr const char* ATTRIBUTE_utm_term = "utm_term";
  static constexpr const char* ATTRIBUTE_utm_content = "utm_content";
  static constexpr const char* ATTRIBUTE_utm_campaign = "utm_campaign";
  static constexpr const char* ATTRIBUTE_Android_Notification_Id = "android_notificaion_id";
  // Identities and progress.
  static constexpr const char* APPLE_ID_ATTRIBUTE_STRING = "g_id";
  static constexpr const char* FB_ID_ATTRIBUTE_STRING = "fb_id";
  static constexpr const char* ATTRIBUTE_fb_id = "fb_id";
  static constexpr const char* AREA_ATTRIBUTE_STRING = "area";
  static constexpr const char* KEY_ATTRIBUTE_STRING = "key";
  static constexpr const char* LEVEL_ATTRIBUTE_STRING = "level";
  static constexpr const char* SUBLEVEL_ATTRIBUTE_STRING = "sublevel";
  static constexpr const char* SAVE_STORAGE_KEY = "gameData";
  static constexpr const char* ATTRIBUTE_name = "name";
  static constexpr const char* ATTRIBUTE_picUrl = "picUrl";
  static constexpr const char* picUrlAtrribute = "picUrl";
  static constexpr const char* ATTRIBUTE_avtar = "avtar";
  static constexpr const char* ATTRIBUTE_ACCESS_TOKEN = "accessToken";
  static constexpr const char* ATTRIBUTE_GiftsSentData = "GiftsSentData";
  static constexpr const char* ATTRIBUTE_InviteRewardGiven = "InviteRewardGiven";
  // Gifts and notices.
  static constexpr const char* ATTRIBUTE_Gift = "Gift";
  static constexpr const char* ATTRIBUTE_additionalData = "additionalData";
  static constexpr const char* ATTRIBUTE_toUserId = "toUserId";
  static constexpr const char* ATTRIBUTE_giftId = "giftId";
  static constexpr const char* ATTRIBUTE_giftOtherInformation = "giftOtherInformation";
  static constexpr const char* ATTRIBUTE_giftAutoIds = "giftAutoIds";
  static constexpr const char* ATTRIBUTE_giftAutoId = "giftAutoId";
  static constexpr const char* ATTRIBUTE_time = "time";
  static constexpr const char* ATTRIBUTE_gifts = "gifts";
  static constexpr const char* ATTRIBUTE_idType = "idType";
  static constexpr const char* ATTRIBUTE_type = "type";
  static constexpr const char* ATTRIBUTE_Title = "title";
  static constexpr const char* ATTRIBUTE_Body = "body";
  static constexpr const char* ATTRIBUTE_soundType = "soundType";
  static constexpr const char* ATTRIBUTE_sendOtherUsers = "sendOtherUsers";
  static constexpr const char* ModeAtrribute = "mode";
  // Containers.
  static constexpr const char* data_ATTRIBUTE = "data";
  static constexpr const char* Data_ATTRIBUTE = "Data";
  static constexpr const char* key_ATTRIBUTE = "key";
  static constexpr const char* time_ATTRIBUTE = "time";
  static constexpr const char* Config_ATTRIBUTE = "Config";
  static constexpr const char* Profile_ATTRIBUTE = "Profile";
  // Keys of the remote configuration.
  static constexpr const char* SUPPLY_VALUE_ATTRIBUTE = "SUPPLY_VALUE";
  static constexpr const char* SUPPLY_TIME_ATTRIBUTE = "SUPPLY_TIME";
  static constexpr const char* SUPPLY_MAX_LIMIT_ATTRIBUTE = "SUPPLY_MAX_LIMIT";
  static constexpr const char* CONTRY_IDS_ATTRIBUTE = "CONTRY_IDS";
  static constexpr const char* IAP_PRICE_ATTRIBUTE = "IAP_PRICE";
  static constexpr const char* IAP_GIFT_ATTRIBUTE = "IAP_GIFT";
  static constexpr const char* COIN_SHOP_ENABELED_NEW = "COIN_SHOP_ENABELED_NEW";
  static constexpr const char* ASSET_BUNDLE_VERSION_ATTRIBUTE = "ASSET_BUNDLE_VERSION";
  static constexpr const char* APP_VERSION = "APP_VERSION";
  static constexpr const char* INHOUSE_ADS = "INHOUSE_ADS";
  static constexpr const char* ANALYTICS_ENABLE = "ANALYTICS_ENABLE";
  static constexpr const char* COMMING_SOON_TEXT = "COMMING_SOON_TEXT";
  static constexpr const char* SERVER_ADS_COUNT = "AD_COUNT";
  static constexpr const char* RESULT_SCREEN_SERVER_VIDEO_ADS_COUNT = "RESULT_SCREEN_SERVER_VIDEO_ADS_COUNT";
};
