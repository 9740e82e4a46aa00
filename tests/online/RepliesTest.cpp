/*
 * Drives the request handler against a test backend and checks what its replies do to the game's
 * static settings, the player profile, the stored preferences and the gift lists. A test starts
 * the save facade first, then the client, scripts or configures the backend's answer, sends a
 * request and reads the statics, the files, the log or the recorded exchanges. The country reply
 * leads to the welcome, whose configuration is applied before the data counts as loaded. The
 * settings are process-wide statics, so tests restart or reset them where an earlier value could
 * pass for a new one. Configuration and scripted replies have to be in place before the request
 * that reads them.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "RepliesFixture.hpp"
#include "online/GiftManager.hpp"

namespace online {
namespace {

using dw::Json;
using dw::PlayerPrefs;
using Hostile = dwtest::TestBackend::Hostile;
using V = VEXEL_HTTP_STATE;

// The backend records both requests under this one kind, so a reply scripted for it goes to
// whichever of the two arrives next. Counting this kind cannot tell a country request from a time
// request.
constexpr const char* kCountryKind = "GET_COUNTRY|GET_VEXEL_CURRENT_TIME";

class RepliesTest : public RepliesFixture {};

// ------------------------------------------------------------------ start-up

TEST_F(RepliesTest, TheStartUpChainRunsCountryWelcomeConfigurationAnalyticsThenServerData) {
  // The save facade and its doubles have to stand before the reward manager and the handler.
  // Dropping the reward engine next lets the placed manager build a new one, and building it is
  // what asks for the server time.
  StartGame();
  RewardManager::rewardEngine.reset();
  Place<RewardManager>("RewardManager");
  dw::Ref<HttpRequestHandler> h = PlaceHandler();
  // Two independent chains are awaited: the server time, and country followed by welcome. Either
  // flag may come first, so both are needed, and the idle handler shows that no request is still
  // open when the kinds are counted.
  ASSERT_TRUE(StepUntil([&] { return VexelConstant::ServerDataLoaded && RewardManager::SERVER_TIME_READY && Idle(h); }))
      << log().Dump();
  EXPECT_THAT(backend.problems(), ::testing::IsEmpty());
  // The server time and the country share a path; the welcome follows the country.
  EXPECT_EQ(backend.kinds(), (std::vector<std::string>{kCountryKind, kCountryKind, "WELCOME_API"}));
  EXPECT_EQ(VexelConstant::CountryName, "India");
  EXPECT_TRUE(VexelConstant::IS_SERVER_ACTIVE);
  EXPECT_TRUE(HttpRequest::isFirstTimeUser);
  EXPECT_FALSE(HttpRequest::IsDataDeletedFromServer);
  EXPECT_EQ(HttpRequest::GlobalVersion, 3);
  // The default configuration's country caps and period.
  EXPECT_EQ(VexelConstant::CountryWiseRewardedVideoCount, 5);
  EXPECT_EQ(VexelConstant::SoCloseCountryWiseRewardedVideoCount, 3);
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, 600000);
  // The analytics client starts after the configuration, before the data counts as loaded.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "InitVexelAnalytics"), 1);
  // The new user and its deletion key are in the profile file.
  const auto user = backend.FindUser(1001);
  ASSERT_TRUE(user);
  // Dropping the profile held in memory makes the next getInstance read the file, so the checks
  // below test what was written and not what the reply left in memory.
  PlayerProfile::ResetStatics();
  PlayerProfile* pp = PlayerProfile::getInstance();
  EXPECT_EQ(pp->userid, "1001");
  EXPECT_EQ(pp->secretKeyForDataDeletion, user->secretKeyDataDeletion);
  // The next run is a known user's.
  RestartOnline();
  StartGame();
  dw::Ref<HttpRequestHandler> again = PlaceHandler();
  ASSERT_TRUE(StepUntil([&] { return VexelConstant::ServerDataLoaded && Idle(again); }));
  // The body is compared as serialized text, so the order of its members counts as well as their
  // values. The user id goes out as the string "1001", the id that the first run stored.
  EXPECT_EQ(Last().body.dump(), std::string(R"({"appId":15,"secretKey":")") + kSecret +
                                    R"(","mode":"Guest","userId":"1001"})");
  // The stored id makes this a known user, and the welcome now names that same id, so the account
  // does not count as deleted.
  EXPECT_FALSE(HttpRequest::isFirstTimeUser);
  EXPECT_FALSE(HttpRequest::IsDataDeletedFromServer);
}

// The request hangs on the creation of the static reward engine, not on the placing of the
// manager. That is why the engine is dropped first here and left alone before the second placing.
TEST_F(RepliesTest, TheDailyBonusManagerAsksForTheServerTimeOncePerProcess) {
  StartClient();
  RewardManager::rewardEngine.reset();
  Place<RewardManager>("RewardManager");
  ASSERT_TRUE(StepUntil([&] { return RewardManager::SERVER_TIME_READY; }));
  EXPECT_EQ(KindsSince(), std::vector<std::string>{kCountryKind});
  EXPECT_TRUE(RewardManager::rewardEngine);
  // A reloaded start-up scene makes no second engine and asks nothing.
  Place<RewardManager>("RewardManager again");
  // The absence of a request can only be seen by giving it time to appear, hence ten frames before
  // the count is checked again. The one exchange is the time request from the first manager.
  StepFrames(10);
  EXPECT_EQ(Exchanges().size(), 1u);
}

TEST_F(RepliesTest, WithoutABackendAddressNoneOfItRunsAndTheGamePlaysAtOnce) {
  RestartOnline(false);
  dw::Ref<GameData> g = StartGame();
  EXPECT_TRUE(GameData::loadedGameData);
  RewardManager::rewardEngine.reset();
  Place<RewardManager>("RewardManager");
  dw::Ref<HttpRequestHandler> h = PlaceHandler();
  // There is no event to wait for, as nothing should happen. Twenty frames leave room for a stray
  // request to reach the server's counter.
  StepFrames(20);
  EXPECT_TRUE(Idle(h));
  EXPECT_EQ(backend.server().RequestCount(), 0u);
  // Both start-up requests are still handed to the handler and logged, though none reaches the
  // server. The welcome is not even added, because it is the country reply that leads to it.
  EXPECT_TRUE(log().Contains("addHttpRequest GET_VEXEL_CURRENT_TIME"));
  EXPECT_TRUE(log().Contains("addHttpRequest GET_COUNTRY"));
  EXPECT_FALSE(log().Contains("addHttpRequest WELCOME_API"));
  EXPECT_FALSE(VexelConstant::ServerDataLoaded);
  EXPECT_FALSE(RewardManager::SERVER_TIME_READY);
  EXPECT_FALSE(VexelConstant::IS_SERVER_ACTIVE);
  EXPECT_EQ(VexelConstant::CountryName, "Default");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "InitVexelAnalytics"), 0);
  EXPECT_GT(g->ENERGY(), 0);
}

// ------------------------------------------------------------------ the remote configuration

Json FullConfig() {
  // The country list holds a foreign entry first and India twice, so a lookup that takes the first
  // entry (1), or the last match (9), gives a different cap from the expected 6. The version list
  // is two short of the four slots.
  return Json::parse(R"({
    "APP_VERSION": 2.5, "SUPPLY_TIME": 450000, "SUPPLY_VALUE": 2, "SUPPLY_MAX_LIMIT": 30,
    "CONTRY_IDS": [{"CN": "France", "RVC": 1, "SocloseRVC": 1}, {"CN": "India", "RVC": 6, "SocloseRVC": 4},
                   {"CN": "India", "RVC": 9, "SocloseRVC": 9}],
    "ASSET_BUNDLE_VERSION": [7, 3],
    "AD_COUNT": 5, "INHOUSE_ADS": true, "RESULT_SCREEN_SERVER_VIDEO_ADS_COUNT": 2,
    "IAP_PRICE": ["$0.99", "$1.99"], "IAP_GIFT": [40, 90],
    "ANALYTICS_ENABLE": true, "COIN_SHOP_ENABELED_NEW": true, "COMMING_SOON_TEXT": "Soon!"})");
}

TEST_F(RepliesTest, TheWelcomeAppliesTheFourteenKeysInOrder) {
  StartGame();
  // The catalogue is in reverse on purpose: product 0 sits at index 1. Matching prices by index
  // would give product 0 "$1.99" and not "$0.99".
  dw::Ref<Purchaser> shop = PlaceCatalogue({1, 0});
  // The configuration must be set before the client starts, because StartClient(3, true) returns
  // with the welcome already applied.
  backend.config = FullConfig();
  dw::Ref<HttpRequestHandler> h = StartClient(3, true);
  (void)h;
  ASSERT_TRUE(VexelConstant::ServerDataLoaded) << log().Dump();
  EXPECT_FLOAT_EQ(VexelConstant::ServerAppVersion, 2.5f);
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, 450000);
  EXPECT_EQ(VexelConstant::SUPPLIES_REWARD, 2);
  EXPECT_EQ(VexelConstant::SUPPLIES_MAX_LIMIT, 30);
  // Only the first entry of the player's country.
  EXPECT_EQ(VexelConstant::CountryWiseRewardedVideoCount, 6);
  EXPECT_EQ(VexelConstant::SoCloseCountryWiseRewardedVideoCount, 4);
  // Two versions given: the other two are 0.
  EXPECT_EQ(VexelConstant::CafeServerAssetBundleVersion, (std::array<int, 4>{7, 3, 0, 0}));
  EXPECT_EQ(Singleton<AdMobSdkManager>::Instance()->serverAdCount, 5);
  EXPECT_TRUE(VexelConstant::IN_HOUSE_AD_ENABLED);
  EXPECT_EQ(VexelConstant::ResultScreenServerRewardedVideoCount, 2);
  // Prices and gifts by product id, not by list position.
  EXPECT_EQ(shop->getProdcut(0).price, "$0.99");
  EXPECT_EQ(shop->getProdcut(0).giftValue, 40);
  EXPECT_EQ(shop->getProdcut(1).price, "$1.99");
  EXPECT_EQ(shop->getProdcut(1).giftValue, 90);
  EXPECT_EQ(PlayerPrefs::GetString("key1Price"), "$1.99");
  EXPECT_EQ(PlayerPrefs::GetString("key1GiftValue"), "90");
  EXPECT_TRUE(VexelConstant::VEXEL_ANALYTICS_ENABELED);
  EXPECT_TRUE(VexelConstant::COIN_SHOP_ACTIVE);
  EXPECT_EQ(VexelConstant::CommingSoonText, "Soon!");
  // Stored as they were applied.
  EXPECT_EQ(PlayerPrefs::GetString("SUPPLIES_TIME"), "450000");
  EXPECT_EQ(PlayerPrefs::GetString("CountryWiseRewardedVideoCount"), "6");
  // The current count is stored along with the country's cap, so both keys read "6" after this
  // welcome.
  EXPECT_EQ(PlayerPrefs::GetString("CurrentRewardedVideoCount"), "6");
  EXPECT_EQ(PlayerPrefs::GetString("CafeServerAssetBundleVersion1"), "3");
  EXPECT_EQ(PlayerPrefs::GetString("CafeServerAssetBundleVersion2"), "0");
  EXPECT_EQ(PlayerPrefs::GetString("ResultScreenServerRewardedVideoCount"), "2");
  // The order of the keys, the profile write and the analytics start.
  std::vector<long> at;
  // These are the log texts in the order they must appear. The country cap is logged a second time
  // after the result screen count, and product 0 comes before product 1 although the catalogue
  // lists 1 first.
  for (const char* name : {"APP_VERSION :", "SUPPLY_TIME :", "SUPPLY_VALUE :", "SUPPLY_MAX_LIMIT :", "CONTRY_IDS :",
                           "ASSET_BUNDLE_VERSION :", "AD_COUNT :", "INHOUSE_ADS :",
                           "RESULT_SCREEN_SERVER_VIDEO_ADS_COUNT :", "CountryWiseRewardedVideoCount :",
                           "IAP PURCHASE ID : 0", "IAP PURCHASE ID : 1", "ANALYTICS_ENABLE :"})
    at.push_back(LineOf(name));
  for (size_t i = 0; i < at.size(); ++i) {
    // A missing line gives -1, which would still pass as smaller than the next position. Each
    // position is therefore checked by itself before the order is.
    EXPECT_GE(at[i], 0) << i;
    if (i) {
      EXPECT_LT(at[i - 1], at[i]) << i;
    }
  }
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "InitVexelAnalytics"), 1);
}

TEST_F(RepliesTest, AbsentKeysFollowTheirRulesAndOutOfRangeSuppliesKeepTheLastAccepted) {
  StartGame();
  PlaceCatalogue({0});
  // A first welcome sets what the second one lacks.
  backend.config = FullConfig();
  dw::Ref<HttpRequestHandler> h = StartClient(3, true);
  ASSERT_TRUE(VexelConstant::ServerDataLoaded);
  // The flag is still true from the first welcome. Without clearing it, the assertion after the
  // second one would prove nothing.
  VexelConstant::ServerDataLoaded = false;
  // With an empty configuration the keys part into two groups. The app version falls to 0 and the
  // three switches to false, while supplies, country cap, bundle versions, ad counts, gifts and
  // the text keep what the first welcome gave.
  backend.config = Json::object();
  Send(h, V::WELCOME_API);
  ASSERT_TRUE(VexelConstant::ServerDataLoaded);
  EXPECT_FLOAT_EQ(VexelConstant::ServerAppVersion, 0);
  // 0 is no period, no amount and no cap: the last accepted values stay.
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, 450000);
  EXPECT_EQ(VexelConstant::SUPPLIES_REWARD, 2);
  EXPECT_EQ(VexelConstant::SUPPLIES_MAX_LIMIT, 30);
  EXPECT_EQ(VexelConstant::CountryWiseRewardedVideoCount, 6);
  EXPECT_EQ(VexelConstant::CafeServerAssetBundleVersion, (std::array<int, 4>{7, 3, 0, 0}));
  EXPECT_EQ(Singleton<AdMobSdkManager>::Instance()->serverAdCount, 5);
  EXPECT_FALSE(VexelConstant::IN_HOUSE_AD_ENABLED);
  EXPECT_EQ(VexelConstant::ResultScreenServerRewardedVideoCount, 2);
  EXPECT_EQ(Purchaser::Instance()->getProdcut(0).giftValue, 40);
  EXPECT_FALSE(VexelConstant::VEXEL_ANALYTICS_ENABELED);
  EXPECT_FALSE(VexelConstant::COIN_SHOP_ACTIVE);
  EXPECT_EQ(VexelConstant::CommingSoonText, "Soon!");
  // An empty version list changes nothing either; a long one gives its first four.
  backend.config = Json{{"ASSET_BUNDLE_VERSION", Json::array()}, {"SUPPLY_TIME", -5}};
  Send(h, V::WELCOME_API);
  EXPECT_EQ(VexelConstant::CafeServerAssetBundleVersion, (std::array<int, 4>{7, 3, 0, 0}));
  // A negative period is refused just as 0 is, so -5 leaves the 450000 of the first welcome.
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, 450000);
  backend.config = Json{{"ASSET_BUNDLE_VERSION", {1, 2, 3, 4, 5}}};
  Send(h, V::WELCOME_API);
  // Of the five versions given, the fifth has no slot and is dropped. A list that is too long is
  // still accepted, unlike an empty one.
  EXPECT_EQ(VexelConstant::CafeServerAssetBundleVersion, (std::array<int, 4>{1, 2, 3, 4}));
}

TEST_F(RepliesTest, AShortPriceListAndBadGiftsLeaveThoseProductsAsTheyAre) {
  StartGame();
  dw::Ref<Purchaser> shop = PlaceCatalogue({4, 3, 2, 1, 0, 5});
  // A localised product keeps the price it shows. Product 2 is marked so before the welcome, so
  // its "p2" may reach the preferences but not the price field.
  shop->getProdcut(2).PriceLocalised = true;
  // Both lists hold five values for six products, and each value is judged alone. Gifts 0, -3, 2.5
  // and the text "6" are refused, so products 1 to 4 keep 101 to 104. Price 7 is a number and not
  // text, so product 3 keeps "price3". Product 5 has no value in either list and keeps both of its
  // own.
  backend.config = Json{{"IAP_PRICE", {"p0", "p1", "p2", 7, "p4"}}, {"IAP_GIFT", {10, 0, -3, 2.5, "6"}}};
  dw::Ref<HttpRequestHandler> h = StartClient(3, true);
  ASSERT_TRUE(VexelConstant::ServerDataLoaded);
  struct Case {
    int id;
    const char* price;
    int gift;
  };
  // Start values come from PlaceCatalogue: "price" plus the id, and 100 plus the id. A row that
  // shows such a value means the backend's entry was refused or absent, or the price was
  // localised.
  for (Case c : {Case{0, "p0", 10}, Case{1, "p1", 101}, Case{2, "price2", 102}, Case{3, "price3", 103},
                 Case{4, "p4", 104}, Case{5, "price5", 105}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(shop->getProdcut(c.id).price, c.price);
    EXPECT_EQ(shop->getProdcut(c.id).giftValue, c.gift);
  }
  // A localised price stays shown; the backend's text is still kept.
  EXPECT_EQ(PlayerPrefs::GetString("key2Price"), "p2");
  EXPECT_EQ(PlayerPrefs::GetString("key0GiftValue"), "10");
  // A refused or absent value leaves no key behind, so a later run cannot load it. Product 3 lacks
  // both keys, since its price and its gift were both of the wrong type.
  for (const char* key : {"key1GiftValue", "key2GiftValue", "key3GiftValue", "key3Price", "key5Price"})
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  EXPECT_TRUE(log().Contains("IAP_PRICE lists 5 prices for 6 products"));
  // No text, or more text than a price, is no price.
  VexelConstant::ServerDataLoaded = false;
  backend.config = Json{{"IAP_PRICE", {"", std::string(4000, '9'), "p2b"}}, {"IAP_GIFT", {11, 12, 13}}};
  Send(h, V::WELCOME_API);
  ASSERT_TRUE(VexelConstant::ServerDataLoaded);
  // Refused prices leave the ones accepted by the first welcome, not those of the catalogue.
  EXPECT_EQ(shop->getProdcut(0).price, "p0");
  EXPECT_EQ(shop->getProdcut(1).price, "p1");
  EXPECT_EQ(PlayerPrefs::GetString("key2Price"), "p2b");
  // Price and gift at one position are independent: product 1's price of 4000 characters is
  // refused, yet its gift moves from 101 to 12.
  EXPECT_EQ(shop->getProdcut(1).giftValue, 12);
}

TEST_F(RepliesTest, ACountryReplyWithoutACountryMatchesNoEntryAndTheWelcomeGoesOn) {
  StartGame();
  backend.ScriptReply(kCountryKind, R"({"Result":"OK"})", 1);
  backend.config = Json::parse(R"({"SUPPLY_TIME": 90000, "CONTRY_IDS": [{"CN": "", "RVC": 8}, {"RVC": 9},
                                  {"CN": null, "RVC": 7}, "India"]})");
  StartClient(3, true);
  // The missing country gives an empty name, which makes the entry with an empty "CN" a trap:
  // plain equality would match it and set the cap to 8. The other entries lack the name, hold null
  // or are not objects at all.
  EXPECT_EQ(VexelConstant::CountryName, "");
  EXPECT_TRUE(log().Contains("CountryName ------ "));
  // The cap stays at -1, as no entry applied. The supply time checked next shows that the
  // malformed entries did not stop the rest of the configuration.
  EXPECT_EQ(VexelConstant::CountryWiseRewardedVideoCount, -1);
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, 90000);
  EXPECT_TRUE(VexelConstant::ServerDataLoaded);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "InitVexelAnalytics"), 1);
  EXPECT_TRUE(std::filesystem::exists(dataDir() / PlayerProfile::kFileName));
}

TEST_F(RepliesTest, StoredSettingsHoldInALaterRunWithoutAWelcome) {
  StartGame();
  backend.config = FullConfig();
  StartClient(3, true);
  ASSERT_TRUE(VexelConstant::ServerDataLoaded);
  // The restart drops the statics but keeps the stored preferences, and without a backend address
  // no welcome can supply the values again. Whatever still holds below must therefore have come
  // from storage.
  RestartOnline(false);
  dw::Ref<GameData> g = StartGame();
  // The day check loaded them before the save facade took its energy cap.
  EXPECT_FLOAT_EQ(VexelConstant::ServerAppVersion, 2.5f);
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, 450000);
  EXPECT_EQ(VexelConstant::SUPPLIES_REWARD, 2);
  EXPECT_EQ(VexelConstant::SUPPLIES_MAX_LIMIT, 30);
  // The save facade takes its energy cap from SUPPLIES_MAX_LIMIT as it starts. Loading the stored
  // settings after that point would leave the cap at its earlier value in spite of the stored 30.
  EXPECT_EQ(g->gameData.GAME_ENERGY_MAX_VALUE, 30);
  EXPECT_EQ(VexelConstant::CountryWiseRewardedVideoCount, 6);
  EXPECT_EQ(VexelConstant::ResultScreenServerRewardedVideoCount, 2);
  EXPECT_EQ(VexelConstant::CafeServerAssetBundleVersion, (std::array<int, 4>{7, 3, 0, 0}));
  // What is not stored is back at its built-in value.
  EXPECT_FALSE(VexelConstant::IN_HOUSE_AD_ENABLED);
  EXPECT_FALSE(VexelConstant::COIN_SHOP_ACTIVE);
  EXPECT_FALSE(VexelConstant::VEXEL_ANALYTICS_ENABELED);
  EXPECT_EQ(VexelConstant::CommingSoonText, "Coming Soon...");
  EXPECT_FALSE(VexelConstant::ServerDataLoaded);
  EXPECT_EQ(AnalyticsData::PhysicalDay, 1);
  EXPECT_EQ(PlayerPrefs::GetString("Day"), "1");
}

// ------------------------------------------------------------------ the server's word on the account

TEST_F(RepliesTest, OnlyAWellFormedWelcomeMarksTheAccountAsDeletedOnTheServer) {
  // One row pairs a stored id and a raw reply with two separate outcomes. A reply can be applied
  // and still mark the account as deleted, but a reply that is refused must do neither.
  struct Case {
    const char* name;
    const char* storedUser;  // "-1": a first-time user
    std::string reply;
    bool deleted;
    bool applied;  // the configuration was applied
  };
  // The period of 120000 differs from the built-in 60000, so the supply time alone shows whether a
  // row's configuration was applied.
  const std::string config = R"("Config":{"Data":{"SUPPLY_TIME":120000}})";
  // For a known user, a profile that is absent, null, without its data or with another id means
  // deleted. Profile data with a missing or empty id is not enough to say so. A wrong type for the
  // profile or for "Data", or a "Result" other than OK, refuses the whole reply, configuration
  // included.
  const Case cases[] = {
      {"first-time user", "-1", Welcome(R"({"Profile":{"Data":{"userId":"1001"}},)" + config + "}"), false, true},
      {"first-time user, no profile", "-1", Welcome("{" + config + "}"), false, true},
      {"same id", "1001", Welcome(R"({"Profile":{"Data":{"userId":"1001"}},)" + config + "}"), false, true},
      {"same id as a number", "1001", Welcome(R"({"Profile":{"Data":{"userId":1001}},)" + config + "}"), false, true},
      {"other id", "1001", Welcome(R"({"Profile":{"Data":{"userId":"2002"}},)" + config + "}"), true, true},
      {"no profile", "1001", Welcome("{" + config + "}"), true, true},
      {"null profile", "1001", Welcome(R"({"Profile":null,)" + config + "}"), true, true},
      {"profile without its data", "1001", Welcome(R"({"Profile":{},)" + config + "}"), true, true},
      {"profile without a user id", "1001", Welcome(R"({"Profile":{"Data":{"area":3}},)" + config + "}"), false, true},
      {"profile with an empty user id", "1001", Welcome(R"({"Profile":{"Data":{"userId":""}},)" + config + "}"), false,
       true},
      {"profile not an object", "1001", Welcome(R"({"Profile":"gone",)" + config + "}"), false, false},
      {"Data not an object", "1001", Welcome(R"("gone")"), false, false},
      {"Data absent", "1001", R"({"Result":"OK","GlobalVersion":4})", false, false},
      {"Result not OK", "1001", R"({"Result":"Error","Data":{}})", false, false},
      {"Result absent", "1001", R"({"Data":{}})", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartOnline();
    // A fresh installation: no setting stored by the case before.
    PlayerPrefs::DeleteAll();
    // The stored id decides whether the welcome is a first-time user's, so it has to be set before
    // the game and the client start.
    PlayerProfile::getInstance()->userid = c.storedUser;
    StartGame();
    // Started without arguments, the client sends no welcome by itself. This leaves room to script
    // the row's reply before the request goes out.
    dw::Ref<HttpRequestHandler> h = StartClient();
    backend.ScriptReply("WELCOME_API", c.reply, 1);
    Send(h, V::WELCOME_API);
    EXPECT_EQ(HttpRequest::IsDataDeletedFromServer, c.deleted);
    EXPECT_EQ(VexelConstant::ServerDataLoaded, c.applied);
    EXPECT_EQ(VexelConstant::SUPPLIES_TIME, c.applied ? 120000 : 60000);
    if (!c.applied) {
      // A refused reply must not touch the stored identity either, or the next run would go on as
      // a different user.
      EXPECT_EQ(PlayerProfile::getInstance()->userid, c.storedUser);
    }
  }
}

TEST_F(RepliesTest, AWelcomeProfileFillsThePlayerProfile) {
  StartGame();
  dw::Ref<HttpRequestHandler> h = StartClient();
  // The gift record is packed by the game's own getCompressedGiftData, so the test covers the
  // round trip: what the game packs for the backend must come back with the same count and the
  // same receiver, 77.
  GiftsSentData sent;
  sent.coinsSentCount = 2;
  sent.coinsGiftSentTime = Util::getCurrentMillis();
  sent.coinsData.push_back(GiftsData{77, sent.coinsGiftSentTime});
  Json profile = {{"userId", "1001"}, {"secretKeyDataDeletion", "del-9"}, {"area", 2}, {"key", 5},
                  {"level", 7},       {"sublevel", 1},                   {"fb_id", "fb-5"},
                  {"GiftsSentData", sent.getCompressedGiftData()},       {"InviteRewardGiven", true}};
  backend.ScriptReply("WELCOME_API", Welcome(Json{{"Profile", {{"Data", profile}}}}.dump()), 1);
  Send(h, V::WELCOME_API);
  // Only the profile is reset and read again from its file. The gift data checked further down is
  // what the reply left in memory.
  PlayerProfile::ResetStatics();
  const PlayerProfile& pp = *PlayerProfile::getInstance();
  EXPECT_EQ(pp.userid, "1001");
  EXPECT_EQ(pp.secretKeyForDataDeletion, "del-9");
  EXPECT_EQ(std::make_tuple(pp.area, pp.key, pp.level, pp.subLevel), std::make_tuple(2, 5, 7, 1));
  EXPECT_EQ(pp.fbid, "fb-5");
  EXPECT_EQ(GiftPlayerProfile::giftsSentData.coinsSentCount, 2);
  ASSERT_EQ(GiftPlayerProfile::giftsSentData.coinsData.size(), 1u);
  EXPECT_EQ(GiftPlayerProfile::giftsSentData.coinsData[0].userId, 77);
  EXPECT_TRUE(GiftPlayerProfile::getInstance()->inviteRewardGiven);
  // Damaged gift bookkeeping costs only itself.
  profile["GiftsSentData"] = "not-base64!";
  // An absent "InviteRewardGiven" reads as false. The first welcome set it to true, so the last
  // check shows that the value is overwritten and not kept.
  profile.erase("InviteRewardGiven");
  backend.ScriptReply("WELCOME_API", Welcome(Json{{"Profile", {{"Data", profile}}}}.dump()), 1);
  // Cleared so that the flag shows the second welcome was applied as a whole despite its damaged
  // gift data.
  VexelConstant::ServerDataLoaded = false;
  Send(h, V::WELCOME_API);
  EXPECT_TRUE(VexelConstant::ServerDataLoaded);
  EXPECT_TRUE(log().Contains("Gifts data not present"));
  EXPECT_FALSE(GiftPlayerProfile::getInstance()->inviteRewardGiven);
}

TEST_F(RepliesTest, Code208AsksForTheOtherUsersProfile) {
  StartGame();
  dw::Ref<HttpRequestHandler> h = StartClient();
  // "found" is the value expected in FoundUserid afterwards, where -1 means it was not set. "asks"
  // tells whether a profile request must follow the reply.
  struct Case {
    const char* reply;
    int found;
    bool asks;
    const char* logged;
  };
  // Storing the id and acting on it are separate steps: code 500 still stores 78 but asks for
  // nothing. A code or an id given as text, or no code at all, ends in the logged exception before
  // the id is stored.
  const Case cases[] = {
      {R"({"Result":"Error","Error":"linked","Code":208,"User Id Found":77})", 77, true,
       "enter the log found Exiting user "},
      {R"({"Result":"Error","Code":500,"User Id Found":78})", 78, false, "500 ****************** "},
      {R"({"Result":"Error","Code":"208","User Id Found":79})", -1, false, "Caught Exception :"},
      {R"({"Result":"Error","Code":208,"User Id Found":"80"})", -1, false, "Caught Exception :"},
      {R"({"Result":"Error","Error":"unknown user"})", -1, false, "Caught Exception :"},
  };
  for (V kind : {V::UPDATE_PROFILE_FBID, V::UPDATE_PROFILE_APPLEID}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(ToString(kind)) + " " + c.reply);
      // Id, merge state and log are cleared for each case. Otherwise an id of 77 or a "Caught
      // Exception :" line from an earlier row could satisfy a later one.
      HttpRequest::FoundUserid = -1;
      AccountMerge::ResetStatics();
      log().Clear();
      const size_t before = backend.exchanges().size();
      backend.ScriptReply(kind == V::UPDATE_PROFILE_FBID ? "UPDATE_PROFILE_FBID" : "UPDATE_PROFILE_APPLEID", c.reply,
                          1);
      Send(h, kind);
      EXPECT_EQ(HttpRequest::FoundUserid, c.found);
      EXPECT_TRUE(log().Contains(c.logged)) << log().Dump();
      // The list is held in a local because both iterators below must come from the same
      // container. Skipping the first "before" entries leaves what this reply caused: the update
      // itself and, for code 208, the profile request.
      auto all = backend.exchanges();
      std::vector<dwtest::TestBackend::Exchange> after(all.begin() + static_cast<long>(before), all.end());
      ASSERT_EQ(after.size(), c.asks ? 2u : 1u);
      if (c.asks) {
        EXPECT_EQ(after[1].kind, "GET_PROFILE_API");
        EXPECT_EQ(after[1].body["userId"], 77);
        // No such user on the backend: the merge stops as it began.
        EXPECT_FALSE(AccountMerge::Active());
      }
    }
  }
}

// ------------------------------------------------------------------ server time

TEST_F(RepliesTest, TheServerTimeIsANumberOrDigits) {
  StartGame();
  dw::Ref<HttpRequestHandler> h = StartClient();
  // The server's milliseconds since 1970 UTC; the device clock stands still.
  const int64_t device = clock().UtcNowMs() - 1000;
  struct Case {
    std::string time;
    bool ready;
  };
  // The reply is 90500 ms ahead of "device", which itself lies 1000 ms behind the clock. That
  // leaves 89.5 seconds of difference, and the tolerance of 1 accepts it whether it is cut to 89
  // or rounded to 90.
  const int64_t ahead = device + 90 * 1000 + 500;
  // Digits in quotes count as a number, but "12ab" must not pass as 12, and the long row of nines
  // is more than 64 bits can hold. A refused time must leave both flags false and the difference
  // at 0.
  for (const Case& c : {Case{std::to_string(ahead), true}, Case{"\"" + std::to_string(ahead) + "\"", true},
                        Case{"\"12ab\"", false}, Case{"\"\"", false}, Case{"null", false}, Case{"[1]", false},
                        Case{"\"99999999999999999999999\"", false}}) {
    SCOPED_TRACE(c.time);
    // Both flags are cleared for each row, since the two good rows come first and would otherwise
    // leave them true for the bad ones.
    RewardManager::ResetStatics();
    VexelConstant::IS_SERVER_ACTIVE = false;
    backend.ScriptReply(kCountryKind, R"({"Result":"OK","Time":)" + c.time + "}", 1);
    Send(h, V::GET_VEXEL_CURRENT_TIME);
    EXPECT_EQ(RewardManager::SERVER_TIME_READY, c.ready);
    EXPECT_EQ(VexelConstant::IS_SERVER_ACTIVE, c.ready);
    if (c.ready) {
      EXPECT_NEAR(RewardManager::DifferenceTime, 90, 1);
    } else {
      EXPECT_EQ(RewardManager::DifferenceTime, 0);
    }
  }
  // The time reply needs no "Result", and sends nothing after it.
  RewardManager::ResetStatics();
  // Unlike the welcome, which is refused without a "Result", this reply is taken on its "Time"
  // alone.
  backend.ScriptReply(kCountryKind, R"({"Time":)" + std::to_string(device) + "}", 1);
  const size_t before = backend.exchanges().size();
  Send(h, V::GET_VEXEL_CURRENT_TIME);
  EXPECT_TRUE(RewardManager::SERVER_TIME_READY);
  // The country request shares this path and is followed by a welcome. A count of exactly one more
  // shows that the time reply does not start that chain.
  EXPECT_EQ(backend.exchanges().size(), before + 1);
}

// ------------------------------------------------------------------ friends and gifts

class GiftsTest : public RepliesFixture {
 protected:
  // The gift tests all begin with a game whose welcome has been applied. The player's id is read
  // last, because the backend has a record for user 1001 only once that welcome has created it.
  void SetUp() override {
    RepliesFixture::SetUp();
    game = StartGame();
    client = StartClient(3, true);
    me = backend.FindUser(1001)->userId;
  }
  // A gift to this player from another user of the backend.
  void GiftFrom(int64_t sender, int giftId) {
    // The sender needs a record on the backend. The gift is then sent through the player's own
    // client, with the profile's user id switched to the sender for the length of the request.
    dwtest::TestBackend::User u;
    u.userId = sender;
    backend.AddUser(u);
    Json gift = {{"toUserId", Json::array({me})}, {"giftId", giftId},
                 {"giftOtherInformation", {{"userId", sender}, {"avtar", 0}, {"name", "Friend " + std::to_string(sender)}}}};
    const std::string mine = PlayerProfile::getInstance()->userid;
    PlayerProfile::getInstance()->userid = std::to_string(sender);
    Send(client, V::SEND_GIFT_WITH_USER_ID, std::make_shared<ExtraData>("Gift", gift));
    // Put back as soon as the request is done, because later requests must again go out as the
    // receiving player.
    PlayerProfile::getInstance()->userid = mine;
  }
  dw::Ref<GameData> game;
  dw::Ref<HttpRequestHandler> client;
  int64_t me = 0;
};

TEST_F(GiftsTest, AReturnGiftToThreeReceiversSendsThreeNoticesInOrder) {
  for (int64_t id : {2001, 2002, 2003}) {
    dwtest::TestBackend::User u;
    u.userId = id;
    backend.AddUser(u);
  }
  const size_t before = backend.exchanges().size();
  // The receivers are deliberately unsorted, so sending the notices in order of id would not match
  // the array order that the test expects.
  Json gift = {{"toUserId", {2003, 2001, 2002}}, {"giftId", 2}, {"giftOtherInformation", {{"userId", me}}}};
  Send(client, V::SEND_GIFT_WITH_USER_ID, std::make_shared<ExtraData>("Gift", gift));
  // Queued in array order (the log line of each is written as it is sent)...
  std::vector<Json> queued;
  // The test takes lines that begin with the kind and an opening brace, then parses from that
  // brace on. Other lines that merely mention the kind are passed over.
  for (const auto& line : log().lines())
    if (line.text.rfind("SEND_NOTIFICATION_FOR_FRIEND_GIFT {", 0) == 0)
      queued.push_back(Json::parse(line.text.substr(line.text.find('{'))));
  ASSERT_EQ(queued.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(queued[i]["userId"], gift["toUserId"][i]);
    // The payload sits two levels deep under the same member name. Comparing the serialized text
    // also fixes the order of type, user id and gift id.
    EXPECT_EQ(queued[i]["additionalData"]["additionalData"].dump(),
              Json({{"type", 100}, {"userId", gift["toUserId"][i]}, {"giftId", 2}}).dump());
  }
  // ...and each reached the backend.
  auto all = backend.exchanges();
  std::vector<Json> received;
  for (size_t i = before; i < all.size(); ++i)
    if (all[i].kind == "SEND_NOTIFICATION_FOR_FRIEND_GIFT") received.push_back(all[i].body["userId"]);
  // Only the set of receivers is checked here. The order is proved by the log, and arrival at the
  // backend is not tied to it.
  EXPECT_THAT(received, ::testing::UnorderedElementsAre(2001, 2002, 2003));
  EXPECT_THAT(backend.problems(), ::testing::IsEmpty());
  // Not logged in with Facebook: the invitation reward stays as it was.
  EXPECT_FALSE(GiftPlayerProfile::getInstance()->inviteRewardGiven);
}

TEST_F(GiftsTest, AFriendGiftSendsOneNoticeToItsReceiver) {
  const size_t before = backend.exchanges().size();
  // The gift names its receiver by Facebook id, while the notice needs a user id. That comes from
  // "toUserId" within the other information, which is why 4242 and not "fb-nobody" is expected
  // below.
  Json gift = {{"toUserId", {"fb-nobody"}}, {"giftId", 1}, {"giftOtherInformation", {{"userId", me}, {"toUserId", 4242}}}};
  Send(client, V::SEND_GIFT, std::make_shared<ExtraData>("Gift", gift));
  auto all = backend.exchanges();
  ASSERT_EQ(all.size(), before + 2);
  EXPECT_EQ(all.back().kind, "SEND_NOTIFICATION_FOR_FRIEND_GIFT");
  EXPECT_EQ(all.back().body["additionalData"]["additionalData"].dump(),
            Json({{"type", 100}, {"userId", 4242}, {"giftId", 1}}).dump());
}

TEST_F(GiftsTest, ReceivedGiftsAreReplacedByTheUserIdKindAndAddedToByTheOthers) {
  GiftFrom(3001, GiftsSentData::Gift_Coins);
  GiftFrom(3002, GiftsSentData::Gift_Energies);
  Send(client, V::RECIEVE_GIFTS_WITH_USER_ID_BACKROUND);
  ASSERT_EQ(GiftPlayerProfile::giftsRecieved.size(), 2u);
  EXPECT_EQ(GiftPlayerProfile::giftsRecieved[0].userID, 3001);
  EXPECT_EQ(GiftPlayerProfile::giftsRecieved[0].userName, "Friend 3001");
  EXPECT_EQ(GiftPlayerProfile::giftsRecieved[1].giftId, GiftsSentData::Gift_Energies);
  // The background kind adds only what is not held yet.
  GiftFrom(3003, GiftsSentData::Gift_Coins);
  // The backend still holds all three gifts and two are already in the list. Adding without a
  // check would give five entries and not three.
  Send(client, V::RECIEVE_GIFTS_WITH_USER_ID_BACKROUND);
  ASSERT_EQ(GiftPlayerProfile::giftsRecieved.size(), 3u);
  // The plain user-id kind clears first: a gift no longer on the server goes.
  GiftPlayerProfile::giftsRecieved.push_back(GiftPlayerProfile::giftsRecieved[0]);
  // The copied entry gets an id that the backend did not give out, which brings the list to four.
  // Merging would keep it; clearing first brings the list back to the server's three.
  GiftPlayerProfile::giftsRecieved.back().giftAutoId = 999;
  Send(client, V::RECIEVE_GIFTS_WITH_USER_ID);
  ASSERT_EQ(GiftPlayerProfile::giftsRecieved.size(), 3u);
  EXPECT_FALSE(GiftPlayerProfile::getInstance()->containsGift(999));
  // Not logged in with Facebook: no profile update follows.
  EXPECT_NE(Last().kind, "UPDATE_FB_DATA");
}

// Stands in for the gift screen and records payouts and redraws as text, so the test can check
// their number, amounts and order without changing the player's balance.
class Gifts : public GiftManager {
 public:
  std::vector<std::string> told;
  void CollectGift(int type, int amount) override {
    told.push_back("collect " + std::to_string(type) + " " + std::to_string(amount));
  }
  void reset() override { told.push_back("reset"); }
};

TEST_F(GiftsTest, ConsumedGiftsLeaveTheListAndArePaidByKind) {
  dw::Ref<Gifts> screen = Place<Gifts>("GiftManager");
  // Without this the drawing at placement would leave an extra "reset" ahead of the calls that the
  // test expects.
  screen->told.clear();  // the screen draws itself once as it is shown
  GiftFrom(3001, GiftsSentData::Gift_Coins);
  GiftFrom(3002, GiftsSentData::Gift_Coins);
  GiftFrom(3003, GiftsSentData::Gift_Energies);
  Send(client, V::RECIEVE_GIFTS_WITH_USER_ID);
  ASSERT_EQ(GiftPlayerProfile::giftsRecieved.size(), 3u);
  Json ids = Json::array();
  // The first two entries are the coin gifts, as the list keeps the order in which they were sent.
  // The energy gift is left out and must survive.
  for (int i = 0; i < 2; ++i) ids.push_back(GiftPlayerProfile::giftsRecieved[static_cast<size_t>(i)].giftAutoId);
  ids.push_back(12345);  // not held
  Send(client, V::CONSUME_GIFTS, std::make_shared<ExtraData>("Gift", Json{{"giftAutoIds", ids}}));
  // Gifts of one kind are added up and paid in a single call: two coin gifts make one "collect" of
  // 20. The id that is not held adds nothing, and the redraw comes after the payout.
  EXPECT_EQ(screen->told, (std::vector<std::string>{"collect 0 20", "reset"}));
  ASSERT_EQ(GiftPlayerProfile::giftsRecieved.size(), 1u);
  EXPECT_EQ(GiftPlayerProfile::giftsRecieved[0].userID, 3003);
  // Without its gift ids a consume reply changes nothing.
  Send(client, V::CONSUME_GIFTS);
  EXPECT_EQ(GiftPlayerProfile::giftsRecieved.size(), 1u);
}

TEST_F(GiftsTest, TheFriendListComesInArrayOrderAndTheBackgroundKindAsksForGifts) {
  for (int64_t id : {4001, 4002}) {
    dwtest::TestBackend::User u;
    u.userId = id;
    u.fbId = "fb-" + std::to_string(id);
    u.name = "F" + std::to_string(id);
    backend.AddUser(u);
  }
  // The model knows friends of a user by its record.
  auto mine = *backend.FindUser(me);
  // The friends are listed in the reverse of the order in which the users were added, so the list
  // below can only match if the array order of the reply is kept.
  mine.friends = {4002, 4001};
  backend.AddUser(mine);
  int told = 0;
  GiftPlayerProfile::getInstance()->friendsFetchCallback = [&] { ++told; };
  Send(client, V::GET_FRIENDS);
  ASSERT_EQ(GiftPlayerProfile::friends.size(), 2u);
  EXPECT_EQ(GiftPlayerProfile::friends[0].userID, 4002);
  EXPECT_EQ(GiftPlayerProfile::friends[0].fbId, "fb-4002");
  EXPECT_EQ(GiftPlayerProfile::friends[1].userName, "F4001");
  EXPECT_EQ(told, 1);
  const size_t before = backend.exchanges().size();
  Send(client, V::GET_FRIENDS_BACKGROUND);
  auto all = backend.exchanges();
  // Two exchanges: the friend list itself, then the request for gifts that its reply triggers. The
  // callback runs for this kind too, which brings the count to 2.
  ASSERT_EQ(all.size(), before + 2);
  EXPECT_EQ(all.back().kind, "RECIEVE_GIFTS|RECIEVE_GIFTS_BACKGROUND");
  EXPECT_EQ(told, 2);
}

// ------------------------------------------------------------------ hostile replies

TEST_F(RepliesTest, HostileRepliesToAnyKindChangeNothing) {
  StartGame();
  dw::Ref<HttpRequestHandler> h = StartClient(3, true);
  // A stalled reply ends by timeout, so the limit is cut to half a second. That keeps it well
  // within the 10 given to StepUntil below.
  settings().Set("backend.timeoutSeconds", "0.5");
  // The file contents are taken after the start-up welcome has been applied, so any later
  // difference stems from the broken replies.
  const std::string profileBytes = ReadBytes(dataDir() / PlayerProfile::kFileName);
  const std::string saveBytes = ReadBytes(SavePath());
  // Copies the four settings compared at the end, since the statics themselves would be
  // overwritten by a reply that was wrongly applied.
  const VexelConstantState settingsBefore = [] {
    VexelConstantState s;
    s.SUPPLIES_TIME = VexelConstant::SUPPLIES_TIME;
    s.CountryName = VexelConstant::CountryName;
    s.CountryWiseRewardedVideoCount = VexelConstant::CountryWiseRewardedVideoCount;
    s.CafeServerAssetBundleVersion = VexelConstant::CafeServerAssetBundleVersion;
    return s;
  }();
  // Cleared after the normal start, so that a broken reply taken as good would show as a flag
  // turned true.
  VexelConstant::ServerDataLoaded = false;
  RewardManager::ResetStatics();
  // Four kinds of damage times eleven requests make 44 rounds through the same handler. A round
  // that left it stuck would fail the next one as well.
  for (Hostile hostile : {Hostile::NotJson, Hostile::Status500, Hostile::Truncated, Hostile::Stall}) {
    for (V kind : {V::GET_COUNTRY, V::GET_VEXEL_CURRENT_TIME, V::WELCOME_API, V::FETCH_DATA_API, V::GET_PROFILE_API,
                   V::DELETE_PROFILE_API, V::UPDATE_PROFILE_FBID, V::STORE_DATA_API, V::RECIEVE_GIFTS_WITH_USER_ID,
                   V::GET_FRIENDS, V::DELETE_ACC}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(hostile)) + " " + ToString(kind));
      backend.SetHostile(hostile, "", 1);
      const size_t before = backend.exchanges().size();
      h->addHttpRequest(kind);
      // The exchange count has to grow first, because an idle handler alone does not prove that
      // the request went out.
      ASSERT_TRUE(StepUntil([&] { return backend.exchanges().size() > before && Idle(h); }, 10));
      backend.ReleaseStalls();
      // One exchange per request rules out both a repeat and a follow-up, such as the welcome that
      // a good country reply brings.
      EXPECT_EQ(backend.exchanges().size(), before + 1) << "nothing follows";
    }
  }
  EXPECT_EQ(ReadBytes(dataDir() / PlayerProfile::kFileName), profileBytes);
  EXPECT_EQ(ReadBytes(SavePath()), saveBytes);
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, settingsBefore.SUPPLIES_TIME);
  EXPECT_EQ(VexelConstant::CountryName, settingsBefore.CountryName);
  EXPECT_EQ(VexelConstant::CountryWiseRewardedVideoCount, settingsBefore.CountryWiseRewardedVideoCount);
  EXPECT_EQ(VexelConstant::CafeServerAssetBundleVersion, settingsBefore.CafeServerAssetBundleVersion);
  EXPECT_FALSE(VexelConstant::ServerDataLoaded);
  EXPECT_FALSE(RewardManager::SERVER_TIME_READY);
  // A welcome that cannot be read says nothing about the account, so it must not count as a
  // deletion on the server.
  EXPECT_FALSE(HttpRequest::IsDataDeletedFromServer);
  EXPECT_FALSE(AccountMerge::Active());
  EXPECT_TRUE(GiftPlayerProfile::giftsRecieved.empty());
  EXPECT_TRUE(GiftPlayerProfile::friends.empty());
}

}  // namespace
}  // namespace online
