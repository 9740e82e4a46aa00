/*
 * Checks the game's global settings: their defaults, the switches built on them, how they are
 * stored and loaded, and the actions that reach the device. The values are statics shared by the
 * whole process, so a test sets them directly, calls SaveData or loadData and then compares the
 * statics, the preferences in memory and the file on disk. Starting a new engine puts the statics
 * back to their defaults, which is how a restart is played. Video limits come in pairs, a cap and
 * a current count that is filled from it.
 */
#include <gtest/gtest.h>

#include "core/CoreDoubles.hpp"
#include "core/CoreFixture.hpp"
#include "core/VexelConstant.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/Settings.hpp"
#include "online/LocalNotificationManager.hpp"
#include "support/PlatformDoubles.hpp"

using dw::PlayerPrefs;

namespace {

// Supplies a wallet double for the values the settings ask of the game, and a journal in which the
// doubles record their calls.
class VexelConstantTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    wallet = Place<WalletGameData>("GameData");
    wallet->journal = &journal;
  }
  // The store as it stands on disk.
  dw::Preferences OnDisk() {
    // Reads the file through a separate Preferences object, so a value that was set in memory but
    // not yet written does not show up.
    dw::Preferences p(dataDir() / "preferences.json");
    p.Load();
    return p;
  }
  // A new process: fresh statics, the store read back from disk.
  void Restart() {
    // Saving has to come before StartEngine, or values that are still only in memory would not
    // reach the next run.
    PlayerPrefs::Save();
    StartEngine();
    // The earlier wallet belonged to the old engine, so the pointer is replaced and the journal
    // attached again.
    wallet = Place<WalletGameData>("GameData");
    wallet->journal = &journal;
  }
  // Lives in the fixture and not in the engine, so its entries survive Restart().
  Journal journal;
  WalletGameData* wallet = nullptr;
};

TEST_F(VexelConstantTest, AFreshInstallWithoutNetwork) {
  // With no cap from the server, SetSuppliesMaxLimit falls back to this value, hence the 5 below.
  wallet->cap = 5;
  EXPECT_FALSE(VexelConstant::IS_SALE_ENABLE());
  EXPECT_FALSE(VexelConstant::COIN_SHOP_ENABELED());
  EXPECT_EQ(VexelConstant::GetSuppliesTime(), 60000);
  EXPECT_EQ(VexelConstant::SUPPLIES_REWARD, 1);
  EXPECT_EQ(VexelConstant::SetSuppliesMaxLimit(), 5);
  EXPECT_EQ(VexelConstant::LIVING_ROOM_1, 7);
  EXPECT_EQ(VexelConstant::CountryName, "Default");
  EXPECT_EQ(VexelConstant::CommingSoonText, "Coming Soon...");
  EXPECT_FLOAT_EQ(VexelConstant::ServerAppVersion, 0.2f);
  EXPECT_EQ(VexelConstant::CafeServerLocalAssetBundleVersion, (std::array<int, 4>{6, 2, 2, 0}));
  EXPECT_EQ(VexelConstant::DailyTaskTime, 12 * VexelConstant::MILLIES_IN_HOUR);
}

TEST_F(VexelConstantTest, SwitchesThatNeedTheServer) {
  // This flag alone opens the sale; the coin shop also needs its own active flag.
  VexelConstant::IS_SERVER_ACTIVE = true;
  EXPECT_TRUE(VexelConstant::IS_SALE_ENABLE());
  VexelConstant::COIN_SHOP_ACTIVE = true;
  EXPECT_TRUE(VexelConstant::COIN_SHOP_ENABELED());
  // The other two flags are still true, so this shows that the test-group flag can close the shop
  // by itself.
  VexelConstant::COIN_SHOP_AB_TESTING_ACTIVE = false;
  EXPECT_FALSE(VexelConstant::COIN_SHOP_ENABELED());
}

TEST_F(VexelConstantTest, TheServersEnergyCapReplacesTheGamesOwn) {
  wallet->cap = 5;
  VexelConstant::SUPPLIES_MAX_LIMIT = 30;
  EXPECT_EQ(VexelConstant::SetSuppliesMaxLimit(), 30);
  EXPECT_TRUE(log().Contains("Supply Default Time Pick"));
  // Minus one stands for no server cap, so the answer goes back from 30 to the wallet's 5.
  VexelConstant::SUPPLIES_MAX_LIMIT = -1;
  EXPECT_EQ(VexelConstant::SetSuppliesMaxLimit(), 5);
}

TEST_F(VexelConstantTest, BonusLevelAndRoomGates) {
  // Both limits must be met: at least 2 cards and at least 9 levels in area 1. The row 1, 20 fails
  // on cards, 2, 8 fails on levels, and 2, 9 is the smallest pair that opens the bonus level.
  struct Case {
    int cards, area1Levels;
    bool bonus;
  } cases[] = {{1, 20, false}, {2, 8, false}, {2, 9, true}, {3, 30, true}};
  for (const auto& k : cases) {
    wallet->areaCards = k.cards;
    wallet->area1Levels = k.area1Levels;
    EXPECT_EQ(VexelConstant::IsBonusLevelUnlocked(), k.bonus) << k.cards << " " << k.area1Levels;
  }
  // The room needs three things at once: unlocked, available and the test-group flag. The two
  // false results below each come from switching off one of them.
  wallet->decorRoomUnlocked = wallet->roomAvailable = true;
  EXPECT_TRUE(VexelConstant::CheckRoomAvailable());
  wallet->roomAvailable = false;
  EXPECT_FALSE(VexelConstant::CheckRoomAvailable());
  wallet->roomAvailable = true;
  VexelConstant::IS_ROOM_AB_AVAILABLE = false;
  EXPECT_FALSE(VexelConstant::CheckRoomAvailable());
}

TEST_F(VexelConstantTest, WinnerSetAlwaysCountsAsBought) {
  EXPECT_TRUE(VexelConstant::IsWinnerSetPurchased(0, 3, 1));
  EXPECT_FALSE(VexelConstant::IsWinnerSetLevel(0, 3, 1));
  // The answers are the same before and after this call and for other arguments, so callers cannot
  // use IsWinnerSetPurchased to learn what was bought.
  VexelConstant::setWinnerSetPurchased(0, 3, 1);
  EXPECT_TRUE(VexelConstant::IsWinnerSetPurchased(7, 0, 2));
}

// Uses no fixture because the formatter depends on nothing but its argument.
TEST(VexelConstantTimeText, Formats) {
  const int64_t s = 1000, m = 60 * s, h = 60 * m, d = 24 * h;
  // The two largest units are shown and the rest is cut off: a day, an hour, a minute and a second
  // give 01d:01h. Fractions round to whole milliseconds first, so 999.6 becomes 1000 and shows one
  // second, while 59999.4 becomes 59999 and stays at 59. Two digits is a minimum width, as 100d
  // shows.
  const struct {
    double millis;
    const char* text;
  } cases[] = {
      {double(d + h + m + s), "01d:01h"}, {double(h + 2 * m + 5 * s), "01h:02m"}, {65000, "01m:05s"},
      {0, "00m:00s"},                     {999.6, "00m:01s"},                     {59999.4, "00m:59s"},
      {double(d - 1), "23h:59m"},         {double(100 * d + 5 * h), "100d:05h"},  {double(12 * d), "12d:00h"},
  };
  for (const auto& k : cases) EXPECT_EQ(VexelConstant::GetTimeStringfromMilliseconnds(k.millis), k.text) << k.millis;
}

TEST_F(VexelConstantTest, SaveDataStoresTheSettingsAndWritesThemToDisk) {
  VexelConstant::ServerAppVersion = 1.5f;
  VexelConstant::SUPPLIES_REWARD = 2;
  VexelConstant::SUPPLIES_TIME = 120000;
  VexelConstant::SUPPLIES_MAX_LIMIT = 25;
  // The array is stored as one key per element, with the index added to the name: element 1, here
  // 3, goes to CafeServerAssetBundleVersion1.
  VexelConstant::CafeServerAssetBundleVersion = {7, 3, 0, 0};
  VexelConstant::SaveData();
  dw::Preferences disk = OnDisk();
  // Numbers are stored as text, so these have to be read with GetString.
  EXPECT_EQ(disk.GetString("ServerAppVersion"), "1.5");
  EXPECT_EQ(disk.GetString("SUPPLIES_REWARD"), "2");
  EXPECT_EQ(disk.GetString("SUPPLIES_TIME"), "120000");
  EXPECT_EQ(disk.GetString("SUPPLIES_MAX_LIMIT"), "25");
  EXPECT_EQ(disk.GetString("CafeServerAssetBundleVersion0"), "7");
  EXPECT_EQ(disk.GetString("CafeServerAssetBundleVersion1"), "3");
  EXPECT_EQ(disk.GetString("CafeServerAssetBundleVersion3"), "0");
}

TEST_F(VexelConstantTest, AVideoCapOfMinusOneStoresNothing) {
  // The three caps keep their default of -1. SaveData then skips the whole pair, so even this
  // count of 2 is not stored, though it stays in memory.
  VexelConstant::CurrentRewardedVideoCount = 2;
  VexelConstant::SaveData();
  dw::Preferences disk = OnDisk();
  for (const char* key : {"CountryWiseRewardedVideoCount", "SoCloseCountryWiseRewardedVideoCount",
                          "ResultScreenServerRewardedVideoCount", "CurrentRewardedVideoCount",
                          "SoCloseCurrentRewardedVideoCount", "ResultScreenCurrentRewardedVideoCount"})
    EXPECT_FALSE(disk.HasKey(key)) << key;
  EXPECT_EQ(VexelConstant::CurrentRewardedVideoCount, 2);
  EXPECT_EQ(VexelConstant::SoCloseCurrentRewardedVideoCount, -1);
}

TEST_F(VexelConstantTest, ANewVideoCapFillsAnUnsetCurrentCountOnly) {
  // A current count of -1 means unset and takes the value of its cap: 5 and 4 are copied, while
  // the count of 1 below is kept despite its cap of 3.
  VexelConstant::CountryWiseRewardedVideoCount = 5;
  VexelConstant::SoCloseCountryWiseRewardedVideoCount = 3;
  VexelConstant::ResultScreenServerRewardedVideoCount = 4;
  VexelConstant::SoCloseCurrentRewardedVideoCount = 1;  // already counting today
  VexelConstant::SaveData();
  EXPECT_EQ(VexelConstant::CurrentRewardedVideoCount, 5);
  EXPECT_EQ(VexelConstant::SoCloseCurrentRewardedVideoCount, 1);
  EXPECT_EQ(VexelConstant::ResultScreenCurrentRewardedVideoCount, 4);
  dw::Preferences disk = OnDisk();
  EXPECT_EQ(disk.GetString("CountryWiseRewardedVideoCount"), "5");
  EXPECT_EQ(disk.GetString("CurrentRewardedVideoCount"), "5");
  EXPECT_EQ(disk.GetString("SoCloseCountryWiseRewardedVideoCount"), "3");
  // SaveData stores a current count when it fills it. This one was left alone, so its key is
  // absent although its cap was stored.
  EXPECT_FALSE(disk.HasKey("SoCloseCurrentRewardedVideoCount"));
  EXPECT_EQ(disk.GetString("ResultScreenServerRewardedVideoCount"), "4");
  EXPECT_EQ(disk.GetString("ResultScreenCurrentRewardedVideoCount"), "4");
}

TEST_F(VexelConstantTest, OutOfRangeOverridesKeepTheCurrentValues) {
  // These are saved first so that there are good values to return to when the bad ones below are
  // refused.
  VexelConstant::SUPPLIES_TIME = 120000;
  VexelConstant::SUPPLIES_REWARD = 3;
  VexelConstant::SUPPLIES_MAX_LIMIT = 40;
  VexelConstant::CountryWiseRewardedVideoCount = 6;
  VexelConstant::SaveData();
  log().Clear();

  // A reply that lacks the members reads them as 0; others are plainly wrong.
  VexelConstant::SUPPLIES_TIME = 0;
  VexelConstant::SUPPLIES_REWARD = 0;
  VexelConstant::SUPPLIES_MAX_LIMIT = 0;
  VexelConstant::CountryWiseRewardedVideoCount = -7;
  VexelConstant::SoCloseCountryWiseRewardedVideoCount = -2;
  VexelConstant::ResultScreenServerRewardedVideoCount = -3;
  VexelConstant::SaveData();
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, 120000);
  EXPECT_EQ(VexelConstant::SUPPLIES_REWARD, 3);
  EXPECT_EQ(VexelConstant::SUPPLIES_MAX_LIMIT, 40);
  EXPECT_EQ(VexelConstant::CountryWiseRewardedVideoCount, 6);
  // No cap was saved for this one or the next, so they return to the default of -1 and not to an
  // earlier number.
  EXPECT_EQ(VexelConstant::SoCloseCountryWiseRewardedVideoCount, -1);
  EXPECT_EQ(VexelConstant::ResultScreenServerRewardedVideoCount, -1);
  // Six values were refused, with one log line for each.
  EXPECT_EQ(log().Count("out of range"), 6u) << log().Dump();
  // The refused 0 must not reach the disk either, or the next start would load it.
  EXPECT_EQ(OnDisk().GetString("SUPPLIES_TIME"), "120000");

  // Edge values that are allowed.
  VexelConstant::SUPPLIES_TIME = 1;
  VexelConstant::SUPPLIES_REWARD = 1;
  VexelConstant::SUPPLIES_MAX_LIMIT = -1;
  VexelConstant::CountryWiseRewardedVideoCount = 0;
  VexelConstant::SaveData();
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, 1);
  EXPECT_EQ(VexelConstant::SUPPLIES_MAX_LIMIT, -1);
  EXPECT_EQ(VexelConstant::CountryWiseRewardedVideoCount, 0);
}

TEST_F(VexelConstantTest, StoredSettingsComeBackAtTheNextStart) {
  VexelConstant::ServerAppVersion = 2.25f;
  VexelConstant::SUPPLIES_REWARD = 2;
  VexelConstant::SUPPLIES_TIME = 90000;
  // The limit may be fractional, and 12.5 has to come back without rounding.
  VexelConstant::SUPPLIES_MAX_LIMIT = 12.5;
  VexelConstant::CountryWiseRewardedVideoCount = 5;
  VexelConstant::ResultScreenServerRewardedVideoCount = 2;
  VexelConstant::CafeServerAssetBundleVersion = {6, 2, 2, 1};
  VexelConstant::SPIN_PACK_PURCHASED = true;
  // Puts the flag into the preferences in memory; the later saves take it to disk.
  VexelConstant::saveSpinPack();
  VexelConstant::SaveData();
  PlayerPrefs::SetInt("GRILLMOOR_ADS_COUNT", 3);
  Restart();
  // A restart alone brings back the default. The stored 90000 applies once loadData has run, so
  // code that reads the settings earlier sees 60000.
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, 60000);
  VexelConstant::loadData();
  EXPECT_FLOAT_EQ(VexelConstant::ServerAppVersion, 2.25f);
  EXPECT_EQ(VexelConstant::SUPPLIES_REWARD, 2);
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, 90000);
  EXPECT_EQ(VexelConstant::SUPPLIES_MAX_LIMIT, 12.5);
  EXPECT_EQ(VexelConstant::CountryWiseRewardedVideoCount, 5);
  // Never set in this test: SaveData filled the unset count from the cap of 5 and stored it along
  // with the cap.
  EXPECT_EQ(VexelConstant::CurrentRewardedVideoCount, 5);
  EXPECT_EQ(VexelConstant::ResultScreenCurrentRewardedVideoCount, 2);
  EXPECT_EQ(VexelConstant::SoCloseCountryWiseRewardedVideoCount, -1);
  EXPECT_EQ(VexelConstant::CafeServerAssetBundleVersion, (std::array<int, 4>{6, 2, 2, 1}));
  EXPECT_TRUE(VexelConstant::SPIN_PACK_PURCHASED);
  EXPECT_EQ(VexelConstant::GRILLMOOR_ADS_COUNT, 3);
}

TEST_F(VexelConstantTest, AStoredValueThatDoesNotParseStopsLoadingThere) {
  PlayerPrefs::SetString("ServerAppVersion", "3");
  PlayerPrefs::SetString("SUPPLIES_REWARD", "4");
  // Loading goes in a fixed order and ends at the first text that is not a number. Version and
  // reward were read before this point and keep 3 and 4; the limit comes after it, so its valid 50
  // is not read and stays at -1.
  PlayerPrefs::SetString("SUPPLIES_TIME", "ten minutes");
  PlayerPrefs::SetString("SUPPLIES_MAX_LIMIT", "50");
  VexelConstant::loadData();
  EXPECT_FLOAT_EQ(VexelConstant::ServerAppVersion, 3);
  EXPECT_EQ(VexelConstant::SUPPLIES_REWARD, 4);
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, 60000);
  EXPECT_EQ(VexelConstant::SUPPLIES_MAX_LIMIT, -1);
  EXPECT_TRUE(log().Contains("SUPPLIES_TIME could not be read")) << log().Dump();
}

TEST_F(VexelConstantTest, AStoredValueOutOfRangeIsIgnored) {
  // Unlike text that does not parse, a number out of range skips just this setting, and the limit
  // of 50 after it is still loaded.
  PlayerPrefs::SetString("SUPPLIES_TIME", "-5");
  PlayerPrefs::SetString("SUPPLIES_MAX_LIMIT", "50");
  VexelConstant::loadData();
  EXPECT_EQ(VexelConstant::SUPPLIES_TIME, 60000);
  EXPECT_EQ(VexelConstant::SUPPLIES_MAX_LIMIT, 50);
  EXPECT_TRUE(log().Contains("SUPPLIES_TIME out of range")) << log().Dump();
}

TEST_F(VexelConstantTest, DailyResetsRefillFromTheCaps) {
  // With the caps at -1 there is nothing to refill from, so the resets leave the counts unset and
  // store no key.
  VexelConstant::ResetVideoCount();
  VexelConstant::ResetSocloseVideoCount();
  VexelConstant::ResetResultScreenVideoCount();
  EXPECT_EQ(VexelConstant::CurrentRewardedVideoCount, -1);
  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentRewardedVideoCount"));

  VexelConstant::CountryWiseRewardedVideoCount = 4;
  VexelConstant::SoCloseCountryWiseRewardedVideoCount = 2;
  VexelConstant::ResultScreenServerRewardedVideoCount = 3;
  // Used-up or partly used counts; the resets overwrite them with the caps, so 0, 0 and 1 become
  // 4, 2 and 3.
  VexelConstant::CurrentRewardedVideoCount = 0;
  VexelConstant::SoCloseCurrentRewardedVideoCount = 0;
  VexelConstant::ResultScreenCurrentRewardedVideoCount = 1;
  VexelConstant::ResetVideoCount();
  VexelConstant::ResetSocloseVideoCount();
  VexelConstant::ResetResultScreenVideoCount();
  EXPECT_EQ(VexelConstant::CurrentRewardedVideoCount, 4);
  EXPECT_EQ(VexelConstant::SoCloseCurrentRewardedVideoCount, 2);
  EXPECT_EQ(VexelConstant::ResultScreenCurrentRewardedVideoCount, 3);
  // The resets write the file themselves; no SaveData or Save call stands between them and this
  // read.
  dw::Preferences disk = OnDisk();
  EXPECT_EQ(disk.GetString("CurrentRewardedVideoCount"), "4");
  EXPECT_EQ(disk.GetString("SoCloseCurrentRewardedVideoCount"), "2");
  EXPECT_EQ(disk.GetString("ResultScreenCurrentRewardedVideoCount"), "3");
}

TEST_F(VexelConstantTest, TheSpinPackIsStoredWithoutWritingTheStore) {
  VexelConstant::SPIN_PACK_PURCHASED = true;
  VexelConstant::saveSpinPack();
  // The flag is stored as the text True or False, not as a number.
  EXPECT_EQ(PlayerPrefs::GetString("SPIN_PACK_PURCHASED"), "True");
  // Until something else saves the store, the purchase flag exists in memory only.
  EXPECT_FALSE(OnDisk().HasKey("SPIN_PACK_PURCHASED"));
  VexelConstant::SPIN_PACK_PURCHASED = false;
  VexelConstant::saveSpinPack();
  EXPECT_EQ(PlayerPrefs::GetString("SPIN_PACK_PURCHASED"), "False");
}

TEST_F(VexelConstantTest, TheReturnReminderTextIsDrawnFromTheSix) {
  // The queued 3 picks the text of the first call. The next two calls have nothing queued and
  // expect one fixed text for their type.
  random().PushInt(3);
  EXPECT_EQ(LocalNotificationManager::getMessegeForNotification(LocalNotificationType::NON_REWARDED, ""),
            "Customers are waiting for you to open your cafe.");
  EXPECT_EQ(LocalNotificationManager::getMessegeForNotification(LocalNotificationType::SUPPLIES_FULL, ""),
            "Come back! Your supplies are full");
  EXPECT_EQ(LocalNotificationManager::getMessegeForNotification(static_cast<LocalNotificationType>(2), ""),
            "Your Cafe is flooding with customers, come back to attend them.");
  EXPECT_EQ(LocalNotificationManager::getTitleForNotification(LocalNotificationType::NON_REWARDED), "Dishwold");
}

}  // namespace

namespace {

// Adds platform doubles, so that quits, opened links and installed packages are recorded or
// scripted instead of reaching a device.
class VexelPlatformTest : public VexelConstantTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since the doubles attach to its engine.
    VexelConstantTest::SetUp();
    doubles = std::make_unique<dwtest::PlatformDoubles>(engine());
  }
  dw::BuildSettings& Settings() {
    // An unchecked cast: it relies on the module's settings object being a BuildSettings.
    return static_cast<dw::BuildSettings&>(engine().Module<dw::PlatformModule>().settings());
  }
  std::unique_ptr<dwtest::PlatformDoubles> doubles;
};

TEST_F(VexelPlatformTest, ClosingTheGameQuitsAtOnceWithoutAnAnalyticsSession) {
  auto* analytics = Place<RecordingAnalytics>("Analytics");
  analytics->journal = &journal;
  VexelConstant::CloseGame();
  // One quit with code 0, and the journal stays empty because no session was open to close.
  EXPECT_EQ(doubles->device->quits, (std::vector<int>{0}));
  EXPECT_TRUE(journal.empty());
}

TEST_F(VexelPlatformTest, ClosingTheGameClosesAnOpenAnalyticsSessionFirst) {
  auto* analytics = Place<RecordingAnalytics>("Analytics");
  analytics->journal = &journal;
  // With a session marked as started, CloseGame asks analytics to close it and leaves the quit for
  // later, so the quit list is still empty on return.
  CustomAnalytics::IsAnalyticsStarted = true;
  VexelConstant::CloseGame();
  EXPECT_TRUE(doubles->device->quits.empty());  // the session's answer quits
  EXPECT_EQ(journal, (Journal{"CloseSession true"}));
}

TEST_F(VexelPlatformTest, TheForceUpdateCheckAnswersOncePerSource) {
  doubles->device->appVersion = "1.2";
  // The stored 1.3 is newer than the app's 1.2, so the first call answers true. The second answers
  // false because the offline check has already been used, not because the app is up to date.
  VexelConstant::ServerAppVersion = 1.3f;  // stored from an earlier run
  EXPECT_TRUE(VexelConstant::CheckForForceUpdate());
  EXPECT_FALSE(VexelConstant::CheckForForceUpdate());
  EXPECT_TRUE(log().Contains(" Offline Check AppVersion -------  1.2")) << log().Dump();
  // From here the online check applies, with its own once-only flag. Equal versions of 1.2 give
  // false and still use it up, which is why even version 9 forces nothing afterwards.
  VexelConstant::ServerDataLoaded = true;
  VexelConstant::ServerAppVersion = 1.2f;
  EXPECT_FALSE(VexelConstant::CheckForForceUpdate());  // same version: up to date
  EXPECT_TRUE(VexelConstant::CheckForceUpdateOnline);
  VexelConstant::ServerAppVersion = 9;
  EXPECT_FALSE(VexelConstant::CheckForForceUpdate());
  EXPECT_TRUE(log().Contains(" Online Check AppVersion -------  1.2"));
}

TEST_F(VexelPlatformTest, TheForceUpdateCheckOnlineAnswersEvenAfterTheOfflineOne) {
  doubles->device->appVersion = "1.0";
  // The app's 1.0 is newer than 0.2, so this is false, and it uses up the offline check alone. The
  // online check below can still answer true for 1.5, once.
  EXPECT_FALSE(VexelConstant::CheckForForceUpdate());  // built-in newest is 0.2
  VexelConstant::ServerDataLoaded = true;
  VexelConstant::ServerAppVersion = 1.5f;
  EXPECT_TRUE(VexelConstant::CheckForForceUpdate());
  EXPECT_FALSE(VexelConstant::CheckForForceUpdate());
}

TEST_F(VexelPlatformTest, AVersionThatIsNotANumberForcesNothing) {
  // This text cannot be read as a number, so the check logs it and answers false, even though 99
  // would be newer than an ordinary version.
  doubles->device->appVersion = "1.2.3-beta";
  VexelConstant::ServerAppVersion = 99;
  EXPECT_FALSE(VexelConstant::CheckForForceUpdate());
  EXPECT_TRUE(log().Contains("is not a number")) << log().Dump();
}

TEST_F(VexelPlatformTest, RatingOpensTheStorePageOrElseTheWebPage) {
  Settings().Set("store.appLink", "market://details?id=test.game");
  Settings().Set("store.webLink", "https://store.test/details?id=test.game");
  VexelConstant::RateUsPressed();
  EXPECT_EQ(doubles->device->opened, (std::vector<std::string>{"market://details?id=test.game"}));

  // Emptied so that the next comparison sees the links of the second call alone.
  doubles->device->opened.clear();
  // The store link now fails to open and the web link is tried instead. The failed link does not
  // appear in the opened list.
  doubles->device->unopenable.insert("market://");
  VexelConstant::RateUsPressed();
  EXPECT_EQ(doubles->device->opened, (std::vector<std::string>{"https://store.test/details?id=test.game"}));

  // Now opening a link raises an exception. RateUsPressed has to catch it, since an exception
  // leaving the call would fail the test.
  doubles->device->throwOnOpen = "no browser";
  VexelConstant::RateUsPressed();  // logged, not raised
  // The log was not cleared in between, so the count of 2 covers the three calls together.
  EXPECT_EQ(log().Count("could not be opened"), 2u) << log().Dump();
}

TEST_F(VexelPlatformTest, InstalledPackages) {
  doubles->device->installed.insert("org.other.game");
  EXPECT_TRUE(VexelConstant::CheckPackageGameIsPresent("org.other.game"));
  // The whole package name has to match; being the beginning of an installed name is not enough.
  EXPECT_FALSE(VexelConstant::CheckPackageGameIsPresent("org.other"));
}

}  // namespace
