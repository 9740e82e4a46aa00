#pragma once
#include <string>

#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "core/Singleton.hpp"
#include "data/DesignIds.hpp"
#include "engine/Json.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"
#include "engine/Routine.hpp"
#include "engine/platform/Analytics.hpp"
#include "online/OrbwellConstants.hpp"
#include "telemetry/ANALYTICS_STATE.hpp"

class AnalyticsRequest;

// Process-wide state of the analytics client and hub, with its process-start values.
struct CustomAnalyticsState {
  std::map<ANALYTICS_STATE, std::string> SERVICE_MAP;
  std::string installerName = "Organic";
  std::string installerSource = "Organic";
  std::string installerTerm = "Organic";
  std::string installerContent = "Organic";
  std::string installerCampaign = "Organic";
  std::string android_notificaion_id = "None";
  std::string Model;
  std::string deviceUniqueIdentifier;
  std::string advertisingId = "None";
  int gameAliveUserID = -1;
  std::string resolution;
  std::string appVersion;
  bool IsAnalyticsStarted = false;
  bool IsShowingAd = false;
  bool gotRequiredInfo = false;
  bool isFirebaseInitialized = false;
  std::vector<std::pair<std::string, std::string>> conversionDataDictionary;
  // The own backend has an address and a secret this run.
  bool backendConfigured = false;

 protected:
  dw::Routine addHttpRequestRoutine(ANALYTICS_STATE state, dw::Json jc);

 private:
  // Sends one request; false when it could not be sent.
  bool Dispatch(ANALYTICS_STATE state, dw::Json jc);
  AnalyticsRequest* MakeRequestObject();
  int inFlight_ = 0;
};

// The game's one analytics hub: every game event is one operation of it.
// An event builds its parameters once and LogEvent hands them to three
// targets: the own analytics backend (through a small JSON-over-HTTP client
// with pooled request objects), the engine's analytics service and the
// analytics SDK. An event that a target cannot take at once is dropped for
// that target, never queued.
class CustomAnalytics : public Singleton<CustomAnalytics> {
  static inline CustomAnalyticsState s_;

 public:
  // Kind to relative path, filled by InitVexelAnalytics.
  static inline std::map<ANALYTICS_STATE, std::string>& SERVICE_MAP = s_.SERVICE_MAP;
  // Referrer and campaign fields sent to the backend.
  static inline std::string& installerName = s_.installerName;
  static inline std::string& installerSource = s_.installerSource;
  static inline std::string& installerTerm = s_.installerTerm;
  static inline std::string& installerContent = s_.installerContent;
  static inline std::string& installerCampaign = s_.installerCampaign;
  // The device's notification id, sent to both backends.
  static inline std::string& android_notificaion_id = s_.android_notificaion_id;
  static inline std::string& Model = s_.Model;
  static inline std::string& deviceUniqueIdentifier = s_.deviceUniqueIdentifier;
  // "None" until the platform answers (and after an error).
  static inline std::string& advertisingId = s_.advertisingId;
  // The analytics user id the backend gave this installation; -1: none.
  static inline int& gameAliveUserID = s_.gameAliveUserID;
  static inline std::string& resolution = s_.resolution;
  static inline std::string& appVersion = s_.appVersion;
  // A session is open: every kind of request may be sent.
  static inline bool& IsAnalyticsStarted = s_.IsAnalyticsStarted;
  // A rewarded video is on screen: the pause and resume it causes leave the session alone.
  static inline bool& IsShowingAd = s_.IsShowingAd;
  // The platform has answered the advertising-id question.
  static inline bool& gotRequiredInfo = s_.gotRequiredInfo;
  // The analytics SDK is ready.
  static inline bool& isFirebaseInitialized = s_.isFirebaseInitialized;
  // The install-attribution data of this installation, in the order delivered.
  static inline std::vector<std::pair<std::string, std::string>>& conversionDataDictionary =
      s_.conversionDataDictionary;
  static void ResetStatics() { s_ = CustomAnalyticsState{}; }

  // Request objects made on enabling; more are made only under bursts.
  static constexpr int kPoolSize = 50;
  // Beyond this many requests in flight a new one is dropped.
  static constexpr int kMaxInFlight = 200;
  // A longer reply is a failed reply.
  static constexpr uint64_t kMaxReplyBytes = 64 * 1024;

  // Set with the scene: the request template and the backend environment.
  dw::Template httpreQuest;
  ENV_ORBWELL env = ENV_ORBWELL::SANDBOX;
  // Quit the application once the pending close has been answered.
  bool IsQuitGameAllowed = false;
  // The idle request objects, front first.
  std::deque<dw::Ref<AnalyticsRequest>> requestList;

  // Pending parameters of a general event, of the same event for the SDK,
  // of a special event and of an install-attribution event.
  dw::AnalyticsParams dictionaryToSend;
  dw::AnalyticsParams firebaseParameterDictionary;
  dw::AnalyticsParams specialdictionaryToSend;
  dw::AnalyticsTextParams appFlyerdictionaryToSend;
  // Source label of the last Facebook login attempt.
  std::string FacebookSrc = "AutoLogin";

  // Loads the stored counters (with the day check), then builds the pool.
  void OnEnable() override;

  // Starts the own backend's client once the welcome reply has said it is used.
  virtual void InitVexelAnalytics();
  // The gate: while the backend is off, or no session is open and the kind
  // is not one of the two profile kinds, the request is dropped.
  virtual void addHttpRequest(ANALYTICS_STATE state, const dw::Json& jc);
  // Closes the session; with QuitGame the application quits once the backend
  // answered (or at once when the close cannot be sent).
  virtual void CloseSession(bool QuitGame);

  std::string getUrl(ANALYTICS_STATE state) const;
  // The configured base address of env, as the settings hold it.
  std::string getBaseURL() const;
  // The base address followed by the path; empty while no usable base address is set.
  std::string getAbsoluteUrl(const std::string& relative_url) const;
  AnalyticsRequest* getHttpReuestFromPool();
  void addHttpRequestbackToPool(AnalyticsRequest* request);
  // Requests sent and not yet answered.
  int inFlight() const { return inFlight_; }

  // The general path: the first pair of an event resets the set.
  void addEventData(const std::string& Key, const dw::AnalyticsValue& value, bool resetValues);
  // Sends the pending general parameters to the own backend, the engine's
  // service and the SDK, each on its own.
  void LogEvent(const std::string& title);
  void logVexelEvent(const std::string& title);
  void logEngineEvent(const std::string& title);
  void logFireBaseEvent(const std::string& title);
  // Special events reach the own backend and the engine's service, never the SDK.
  void addSpecialEventData(const std::string& Key, const dw::AnalyticsValue& value, bool resetValues);
  void logSpecialEvent(const std::string& title);
  // Install-attribution events, all values as texts.
  void addAppsFlyerEventData(const std::string& Key, const dw::AnalyticsValue& value, bool resetValues);
  void logAppsFlyerEvent(const std::string& title);
  // The conversion event: its parameters are exactly the entries of `data`.
  void logAppFlyerEvent(const std::vector<std::pair<std::string, std::string>>& data);
  // The map's once-per-run check: once the SDK is ready and the conversion
  // data has arrived, the conversion event goes out.
  static void SendConversionEventOnce();

  // Area titles by index 0 to 7; the empty text for any other.
  static std::string getAreaTittle(int areaIndex);
  static std::string getFireBaseAreaTittle(int areaIndex);
  // Running numbers of levels and sub-levels, everything counted from 1.
  static int getLocSubLevelIndex(int level, int sublevel);
  static int getActualLevelIndex(int area, int level);
  static int getActualSubLevelIndex(int area, int level, int sublevel);
  // A value as the SDKs take it: integers in decimal, "True"/"False".
  static std::string ValueText(const dw::AnalyticsValue& value);

  // Parameter keys.
  static constexpr const char* time_Key = "Time";
  static constexpr const char* Source_Key = "Source_";
  static constexpr const char* Sink_Key = "Sink_";
  static constexpr const char* SourceLoc_Key = "SourceLoc";
  static constexpr const char* PhyscialDay_key = "PhyscialDay";
  static constexpr const char* Pack_key = "Pack";
  static constexpr const char* Dolar_Value_key = "Dolar Value";
  static constexpr const char* Total_Purchases_key = "Total_Purchases";
  static constexpr const char* Total_Gems_key = "Total Gems";
  static constexpr const char* Total_Coins_key = "Total Coins";
  static constexpr const char* Language_key = "Language";
  static constexpr const char* Area_Name = "Area Name";
  static constexpr const char* Area_Index_Key = "Area Index";
  static constexpr const char* Level_Index_Key = "Level Index";
  static constexpr const char* Sub_Level_Index_Key = "SubLevel Index";
  static constexpr const char* Actual_Level_Key = "Actual Level Index";
  static constexpr const char* Actual_Sub_Level_Key = "Actual Sub Level Index";
  static constexpr const char* Screen_Key = "Screen";
  static constexpr const char* Decorative_Name_Key = "Decorative Name";
  static constexpr const char* Booster_Name_Key = "Booster Name";
  static constexpr const char* Avtar_Type_Key = "Avtar Type";
  static constexpr const char* Avtar_Id_Key = "Avtar Id";
  static constexpr const char* Item_Name_Key = "Item Name";
  static constexpr const char* Upgrade_Index_Key = "Upgrade Index";
  static constexpr const char* Upgrade_Price_Key = "Upgrade Price";
  static constexpr const char* Supplies_Key = "Supplies";
  static constexpr const char* WonMatchCount_key = "WonMatchCount";
  static constexpr const char* Button_key = "Button";
  static constexpr const char* DecorRoomId_Key = "DecorRoomId";
  static constexpr const char* DecorRoomType_Key = "DecorRoomType";
  static constexpr const char* DecorRoomItem_Key = "DecorRoomItem";
  static constexpr const char* DecorRoomOptionSelected_Key = "DecorRoomOptionSelected";
  static constexpr const char* DecorName_Key = "DecorName";

  // Events of the catalogue.
  // The matches-won milestones.
  virtual void MatchWonCountEvent();
  // Once per install: the game-launch event.
  virtual void GameStarted();
  // The splash has begun loading the map.
  virtual void GameLoadingStarted();
  // A restaurant decorative was bought; DecorativeName is its title.
  virtual void DecorationUsed(const std::string& DecorativeName);
  // Every key of an area won; every star of an area won.
  virtual void LocationCompleted(int area);
  virtual void LocationStarsAchieved(int area);
  // The lollipop booster was used in a level.
  virtual void LollyPopupUsed();
  // The cross-promotion reward of the maker's other cooking game has been paid.
  virtual void DownloadGame_Get100Gems();
  // The event "Language Selected" with the parameter "Language".
  virtual void logGameLanguageSelectedEvent(const std::string& lang);

  // Currency keys of the source and sink events.
  static constexpr const char* Coins_Key = "Coins";
  static constexpr const char* Gems_Key = "Gems";
  // Area, level and sub-level are counted from 1.
  virtual void logLevelLooseWon(int area, int level, int subLevel, bool won);
  virtual void logAppsFlyerLevelLooseWonEvent(int area, int level, int subLevel, bool won);
  virtual void logLevelRetry(int area, int level, int subLevel);
  virtual void MittenCollected(int area, int level, int subLevel);
  // Currency gained or spent, with where it happened.
  virtual void logSourceEvent(const std::string& key, int value, const std::string& source);
  virtual void logSinkEvent(const std::string& key, int value, const std::string& item);
  // A first-time help of the first area's first levels began or ended
  // (area, level and sub-level counted from 1).
  virtual void FTUE_Start(int area, int level, int sublevel);
  virtual void FTUE_Finish(int area, int level, int sublevel);
  // The continue offer was taken.
  virtual void logNeedMoreTimeClickedEvent();
  // A decoration room was left: its number (index + 1) and English name.
  virtual void RoomDecorLiving(int roomNumber, const std::string& roomName);
  virtual void logNeedMoreCustomerClickedEvent();


  // Level event name parts.
  static constexpr const char* event_Start = "_Start";
  static constexpr const char* event_Win = "_Win";
  static constexpr const char* event_Loose = "_Loose";
  static constexpr const char* event_Retry = "_Retry";
  static constexpr const char* event_Level_All_Started = "Actual Level All Start";
  static constexpr const char* event_Sub_Level_All_Started = "Actual Sub Level All Start";
  static constexpr const char* event_Level_All_Win = "Actual Level All Win";
  static constexpr const char* event_Level_All_Loose = "Actual Level All Loose";
  static constexpr const char* event_Level_All_Retry = "Actual Level All Retry";
  static constexpr const char* event_Sub_Level_All_Win = "Actual Sub Level All Win";
  static constexpr const char* event_Sub_Level_All_Loose = "Actual Sub Level All Loose";
  static constexpr const char* event_Sub_Level_All_Retry = "Actual Sub Level All Retry";
  static constexpr const char* event_LolliPopUsed = "LolliPop Used";
  // Standard names of the install-attribution SDK.
  static constexpr const char* attribution_LevelAchieved = "af_level_achieved";
  static constexpr const char* attribution_Level = "af_level";
  static constexpr const char* attribution_Score = "af_score";
  static constexpr const char* attribution_Purchase = "af_purchase";
  static constexpr const char* attribution_Currency = "af_currency";
  static constexpr const char* attribution_Revenue = "af_revenue";
  static constexpr const char* attribution_OrderId = "af_order_id";
  static constexpr const char* attribution_EventName = "af_content_type";

  // A level's scene is requested (all counted from 0); only a sub-level's first start reports.
  virtual void LevelStarted(int area, int level, int sublevel);
  // Once per area (counted from 0).
  virtual void LocationStarted(int areaIndex);
  // A downloaded area was saved and accepted; AreaIndex counted from 1.
  virtual void logDownloadEvent(const std::string& areaName, int AreaIndex);

  // The bonus level.
  virtual void DailyServe_PopupShown();
  virtual void DailyServe_Started();
  virtual void DailyServe_Completed();
  virtual void DailyServe_GoldenPackPurchase();

  // Purchases; the pack grant updates the counters first.
  virtual void PurchaseLoaction(int area, int level, int sublevel);
  virtual void logGemsPurchasedEvent(const std::string& purchasedID);
  virtual void logCoinPurchasedEvent(const std::string& purchasedID);
  virtual void logSalePurchaseEvent(const std::string& purchasedID, const std::string& eventName);
  virtual void logPackPurchaseEvent(const std::string& purchasedID, const std::string& eventName);
  // price: whole dollars; key: the product's store key; price1 (the shown price) is unused.
  virtual void logAppsFlyer_IN_App_Event(const std::string& eventName, double price, const std::string& key,
                                         const std::string& price1);

  // Shops and offers.
  virtual void BoosterPurchased(int BoosterId);
  virtual void logUpgradeEvent(const std::string& ItemName, const std::string& AreaName, int upgradeLevel,
                               int price);
  virtual void AvatarPurchased(const std::string& AvatarType, int id);
  virtual void logSupplyPurchasedEvent();
  virtual void logSupplyRefilledEvent();
  virtual void WatchVideoGem(const std::string& ScreenName);
  virtual void WatchVideoCoin(const std::string& ScreenName);
  virtual void CoinsShopButtonClick(const std::string& buttonType);
  virtual void GemsShopButtonClick(const std::string& buttonType);
  // Once per installation.
  virtual void DailyTaskOnceOpened();
  virtual void DailyTaskAllTaskComplete();

  // An ad went full screen; loc is the place that asked for it.
  virtual void StaticAdsShown(const std::string& loc);
  virtual void VideoAdsShown(const std::string& loc);
  virtual void TrigerAdsShown(const std::string& loc);
  virtual void HouseAdsShown(const std::string& loc);

  // Social.
  virtual void FacebookLoginAttempt(const std::string& loc);
  virtual void FacebookLoginSucess();
  virtual void FacebookLoginFailed();
  virtual void FacebookLoginCancel();
  virtual void GuestLogin();
  virtual void FriendInviteSent();

  // Decoration rooms: numbers counted from 1, names in English.
  virtual void RoomDecorOpened(int roomId, const std::string& roomName);
  virtual void RoomDecorCompleted(int roomId, const std::string& roomName);
  virtual void RoomItemDecorated(int roomId, const std::string& roomName, const std::string& decorName, int option);
  virtual void RoomItemPurchased(int roomId, const std::string& roomName, const std::string& decorName, int option);

  // Navigation and cross-promotion.
  virtual void MainMenuButtonClick(const std::string& buttonType);
  virtual void CrossPromoOpen();
  virtual void CrossPromoClicked();
  virtual void CrossPromoInstalled();

  // Titles; the empty text for an id outside the tables.
  static std::string getBoosterTittle(int PackId);
  static std::string GetMachineTittle(int machineId);
  static std::string GetIngreDientTittle(int ingId);

 protected:
  dw::Routine addHttpRequestRoutine(ANALYTICS_STATE state, dw::Json jc);

 private:
  // Passes the gate.
  static bool MayPass(ANALYTICS_STATE state);
  // Sends one request; false when it could not be sent.
  bool Dispatch(ANALYTICS_STATE state, dw::Json jc);
  AnalyticsRequest* MakeRequestObject();
  int inFlight_ = 0;
};
