/*
 * Runs the real advertising manager and the house-ad card against a fake network, stored
 * preferences and a stepped clock, then checks what was loaded, shown, paid and saved. Network
 * scripts and stored flags that affect start-up have to be in place before StartAds, because the
 * first loads happen within the frames it steps. A rewarded check then sets a reward, shows the
 * video and steps past its end and the short wait before payment. Results are read from the call
 * log, the log, the journal, the save on disk and the list shared by the screen doubles.
 */
#include <gmock/gmock.h>

#include "AdsFixture.hpp"
#include "core/Currency.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/ui/UiModule.hpp"
#include "map/EnergyScreen.hpp"

namespace adstest {
namespace {

// Supplies the ad unit names and a way to count loads per unit. A test still calls StartAds
// itself, so it can first change consent, connectivity or the load scripts.
class AdsTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    auto& s = static_cast<dw::BuildSettings&>(engine().Module<dw::PlatformModule>().settings());
    s.Set("ads.interstitialUnit", "unit-interstitial");
    s.Set("ads.triggerUnit", "unit-trigger");
    s.Set("ads.rewardedUnit0", "unit-rewarded-0");
    s.Set("ads.rewardedUnit1", "unit-rewarded-1");
    s.Set("ads.rewardedUnit2", "unit-rewarded-2");
  }
  // Takes all loads and subtracts those naming another unit: with three loads of which two name
  // others, the result is 1. The match is on a substring, so no unit name used here may be
  // contained in another.
  size_t LoadsOf(const std::string& unit) { return calls().Count("Ads.Load(") - OtherLoads(unit); }
  size_t OtherLoads(const std::string& unit) {
    size_t n = 0;
    for (const std::string& e : calls().Starting("Ads.Load("))
      if (e.find(unit) == std::string::npos) ++n;
    return n;
  }
};

// ------------------------------------------------------------------ configuration

TEST_F(AdsTest, UnitsComeFromTheBuildSettings) {
  EXPECT_EQ(AdsConstant::getRewardedId(2), "unit-rewarded-2");
  EXPECT_EQ(AdsConstant::getRewardedId(1), "unit-rewarded-1");
  // Ids 1 and 2 have units of their own; zero, a negative id and ids past the end all fall back to
  // unit 0.
  for (int other : {0, -1, 3, 99}) EXPECT_EQ(AdsConstant::getRewardedId(other), "unit-rewarded-0") << other;
  StartAds();
  EXPECT_EQ(LoadsOf("unit-interstitial"), 1u) << calls().Dump();
  EXPECT_EQ(LoadsOf("unit-trigger"), 1u);
  EXPECT_EQ(LoadsOf("unit-rewarded-1"), 1u);
  EXPECT_TRUE(ads->IsRewardedAdAvailable());
  EXPECT_TRUE(ads->IsTrigerAdLoaded());
}

// ------------------------------------------------------------------ pacing

TEST_F(AdsTest, TheFirstInterstitialOfARunShows) {
  StartAds();
  ASSERT_TRUE(AdMobSdkManager::AdEnable());
  ads->ShowInterstitialAd("ResultScreen");
  EXPECT_TRUE(ShowingInterstitial());
  // Exact equality holds because no frame is stepped between the show and this check, so the clock
  // has not moved.
  EXPECT_EQ(ads->lastAdShownTime, Now());
  EXPECT_EQ(AdMobSdkManager::SourceLoc(), "ResultScreen");
}

TEST_F(AdsTest, NoInterstitialWithinTwentySecondsOfARewardedClose) {
  StartAds();
  WatchVideo(RewardType::COINS, 10, true);
  // The time is stamped when the video closes, which is earlier than now: WatchVideo steps on for
  // the payment after the close.
  const int64_t closed = ads->lastAdShownTime;
  ASSERT_GT(closed, 0);
  StepFrames(2);  // the interstitial reloads are served
  // Advances by what is left rather than by a fixed amount, landing exactly 19,999 ms after the
  // close. One more millisecond makes 20,000 and the interstitial shows, so the limit itself
  // already counts as far enough.
  clock().Advance(closed + 19999 - Now());
  ads->ShowInterstitialAd("ResultScreen");
  EXPECT_FALSE(network().isShowing());
  clock().Advance(1);
  ads->ShowInterstitialAd("ResultScreen");
  EXPECT_TRUE(ShowingInterstitial());
}

TEST_F(AdsTest, PremiumAndAdsOffBlockInterstitialsButNeverTheTriggerAd) {
  StartAds();
  // Each pass has one blocker alone: premium with ads on, then premium off with ads off. The
  // trigger ad shown in the first pass does not start the interstitial gap, so the gap cannot be
  // what blocks the second pass.
  for (int blocked : {0, 1}) {
    if (blocked == 0) ads->IsPremium(true);
    if (blocked == 1) {
      ads->IsPremium(false);
      AdMobSdkManager::IsAdEnable(false);
    }
    ads->ShowInterstitialAd("ResultScreen");
    EXPECT_FALSE(network().isShowing()) << blocked;
    ASSERT_TRUE(ads->IsTrigerAdLoaded()) << blocked;
    ads->ShowTrigerAd("MapScreenTrigered");
    EXPECT_TRUE(network().isShowing()) << blocked;
    StepSeconds(1.2);  // closes and reloads
    StepFrames(2);
  }
  // Both setters store their flag as text, spelled with a capital letter.
  EXPECT_EQ(dw::PlayerPrefs::GetString("premiumVesion"), "False");
  EXPECT_EQ(dw::PlayerPrefs::GetString("AdEnable"), "False");
}

TEST_F(AdsTest, TheStoredFlagsAreReadAtStart) {
  dw::PlayerPrefs::SetString("premiumVesion", "True");
  // Lower case on purpose: the stored text is read whatever the case of its first letter. It also
  // replaces the "True" that the fixture's SetUp wrote.
  dw::PlayerPrefs::SetString("AdEnable", "false");
  StartAds();
  EXPECT_TRUE(ads->IsPremium());
  EXPECT_FALSE(AdMobSdkManager::AdEnable());
}

TEST_F(AdsTest, ADamagedStoredFlagStillLetsTheAdsLoad) {
  // Text that is neither true nor false reads as not premium, and must not stop the rest of the
  // start, which requests the loads.
  dw::PlayerPrefs::SetString("premiumVesion", "maybe");
  StartAds();
  EXPECT_FALSE(ads->IsPremium());
  EXPECT_TRUE(ads->IsRewardedAdAvailable()) << calls().Dump();
}

TEST_F(AdsTest, WithNoInterstitialLoadedNothingShowsAndTheGapStays) {
  network().loads[dw::AdFormat::Interstitial] = {{false, "no fill", 0}};
  StartAds(3);
  ads->ShowInterstitialAd("ResultScreen");
  EXPECT_FALSE(network().isShowing());
  // A request that shows nothing must leave the time at zero, or it would hold back the next
  // interstitial for twenty seconds.
  EXPECT_EQ(ads->lastAdShownTime, 0);
}

TEST_F(AdsTest, ClosingAnInterstitialReloadsItAndStartsTheGap) {
  StartAds();
  ads->ShowInterstitialAd("ResultScreen");
  const int64_t shown = ads->lastAdShownTime;
  StepSeconds(1.2);
  EXPECT_FALSE(network().isShowing());
  // The show stamps the time and the close stamps it again. The fake ad runs for a second, so the
  // second stamp is at least 1000 ms later and the gap counts from the close.
  EXPECT_GE(ads->lastAdShownTime, shown + 1000) << "the close, a second later";
  EXPECT_LE(ads->lastAdShownTime, Now());
  EXPECT_EQ(LoadsOf("unit-interstitial"), 2u);
}

TEST_F(AdsTest, ClosingATriggerAdReloadsItAndLeavesTheGap) {
  StartAds();
  ads->ShowTrigerAd("ResultScreenTrigered");
  EXPECT_EQ(AdMobSdkManager::SourceLoc(), "ResultScreenTrigered");
  StepSeconds(1.2);
  EXPECT_FALSE(network().isShowing());
  // Neither showing nor closing a trigger ad writes this time, so a trigger ad does not delay the
  // next interstitial.
  EXPECT_EQ(ads->lastAdShownTime, 0);
  EXPECT_EQ(LoadsOf("unit-trigger"), 2u);
  EXPECT_TRUE(ads->IsTrigerAdLoaded());
}

// ------------------------------------------------------------------ consent and start

TEST_F(AdsTest, RefusedConsentStartsNothing) {
  // Permission is absent both before and after the consent form, so neither route to
  // initialisation opens. Twenty frames would reveal a repeated consent request.
  network().canRequestAds = false;
  network().allowAfterGather = false;
  StartAds(20);
  EXPECT_EQ(calls().Count("Ads.GatherConsent"), 1u);
  EXPECT_EQ(calls().Count("Ads.Initialize"), 0u);
  EXPECT_EQ(calls().Count("Ads.Load("), 0u);
  EXPECT_FALSE(ads->IsRewardedAdAvailable());
  EXPECT_FALSE(ads->IsTrigerAdLoaded());
}

TEST_F(AdsTest, ConsentGivenLaterInitialisesOnce) {
  // With permission already there at first, both the start and the later consent answer could
  // initialise; the count of one shows that the second does not repeat it.
  for (bool allowedAtFirst : {false, true}) {
    AdMobSdkManager::ResetStatics();
    calls().Clear();
    network().canRequestAds = allowedAtFirst;
    network().allowAfterGather = true;
    network().consentDelay = 0.5;
    StartAds(60);
    EXPECT_EQ(calls().Count("Ads.Initialize"), 1u) << allowedAtFirst << "\n" << calls().Dump();
    EXPECT_TRUE(ads->IsRewardedAdAvailable()) << allowedAtFirst;
    // StartAds marks the manager to outlive scene loads, so it is destroyed by hand, and a frame
    // is stepped before the next pass makes another.
    engine().Destroy(&ads->gameObject());
    Step();
  }
}

TEST_F(AdsTest, OfflineAtStartNothingUntilTheFirstOnlineFrame) {
  platform->device->reachable = false;
  StartAds(30);
  EXPECT_EQ(calls().Count("Ads.GatherConsent"), 0u);
  EXPECT_EQ(calls().Count("Ads.Initialize"), 0u);
  EXPECT_FALSE(AdMobSdkManager::AdmobInitDone());
  platform->device->reachable = true;
  StepFrames(4);
  EXPECT_EQ(calls().Count("Ads.GatherConsent"), 1u);
  EXPECT_EQ(calls().Count("Ads.Initialize"), 1u);
  EXPECT_TRUE(ads->IsRewardedAdAvailable());
}

TEST_F(AdsTest, AFailingInitialisationIsLoggedAndNotRetried) {
  // An empty status stands for an initialisation that failed. IsInitialized then stays without a
  // value, and no unit is requested.
  network().initStatus = std::nullopt;
  StartAds(20);
  EXPECT_FALSE(AdMobSdkManager::IsInitialized().has_value());
  EXPECT_EQ(calls().Count("Ads.Load("), 0u);
  EXPECT_TRUE(log().Contains("did not initialise"));
}

TEST_F(AdsTest, AFailingUnitIsAskedAgainEveryTenSecondsOnRealTime) {
  // Five failures are queued for the four loads this test reaches, so no load succeeds and ends
  // the retries early.
  for (int i = 0; i < 5; ++i) network().loads[dw::AdFormat::Rewarded].push_back({false, "no fill", 0});
  StartAds(3);
  dw::Time::timeScale(0);  // a frozen level holds no reload back
  EXPECT_EQ(LoadsOf("unit-rewarded-1"), 1u);
  StepSeconds(9.8);
  EXPECT_EQ(LoadsOf("unit-rewarded-1"), 1u);
  // 9.8 s plus 0.4 s crosses the ten-second wait, giving the second load; ten seconds more give
  // the third.
  StepSeconds(0.4);
  EXPECT_EQ(LoadsOf("unit-rewarded-1"), 2u);
  StepSeconds(10);
  EXPECT_EQ(LoadsOf("unit-rewarded-1"), 3u);
  EXPECT_TRUE(log().Contains("Rewarded ad failed to load an ad with error : no fill"));
  // Offline, the reload waits for the network.
  platform->device->reachable = false;
  // The next retry falls due during these twelve seconds but is held, not dropped: the first
  // online frame makes the fourth load at once.
  StepSeconds(12);
  EXPECT_EQ(LoadsOf("unit-rewarded-1"), 3u);
  platform->device->reachable = true;
  Step();
  EXPECT_EQ(LoadsOf("unit-rewarded-1"), 4u);
}

// ------------------------------------------------------------------ rewards

// Every screen that a video may call back, present.
class RewardsTest : public AdsTest {
 protected:
  // Places a recording double for each screen, all writing to one list, so a call to the wrong
  // screen shows up as well as a missing one. The ads start last, when every receiver is in place.
  void SetUp() override {
    AdsTest::SetUp();
    offer = Place<Offer>("Offer");
    offer->calls = &told;
    map = Place<Map>("Map");
    map->calls = &told;
    outfits = Place<Outfits>("Outfits");
    outfits->calls = &told;
    CharcterShopManager::instance = outfits;
    shop = Place<Shop>("Shop");
    shop->calls = &told;
    ShopManager::instance = shop;
    levelShop = Place<LevelShop>("LevelShop");
    levelShop->calls = &told;
    room.calls = &told;
    GameData::decorCurrencyManager->addVideoWatchCompleteCallbackDelegate(
        DecorCurrencyLitsner::VideoWatchComplete::Bind(&room, &Room::Told));
    result = Place<ResultScreen>("Result");
    ResultScreen::instance = result;
    // Empties the energy before adding five, so tests start from a known amount whatever the
    // tables give.
    game->SubEnergy(game->ENERGY());
    game->AddEnergy(5);
    StartAds();
  }
  double Coins() { return game->COIN(); }
  double Gems() { return game->GEM(); }
  // The coins of the save on disk, unmasked.
  double SavedCoins() { return Currency().getOriginal(ReadSave(SavePath())["GAME_COINS"].get<double>()); }

  Calls told;
  Room room;
  Offer* offer = nullptr;
  Map* map = nullptr;
  Outfits* outfits = nullptr;
  Shop* shop = nullptr;
  LevelShop* levelShop = nullptr;
  ResultScreen* result = nullptr;
};

// One row of the payment table. The numbers are changes in balance, not totals, and those left out
// of a row are zero.
struct Case {
  RewardType type;
  std::vector<std::string> told;  // when earned
  double coins = 0, gems = 0, energy = 0;
};

TEST_F(RewardsTest, EveryKindPaysOrCallsBackOnlyWhenEarned) {
  const int amount = 7;
  const std::vector<Case> cases = {
      {RewardType::COINS, {"Toast 7 coins rewarded"}, 7, 0, 0},
      {RewardType::GEMS, {"Toast 7 gems rewarded"}, 0, 7, 0},
      {RewardType::ENERGY, {}, 0, 0, 7},
      {RewardType::RESULT_COINS, {}, 7, 0, 0},
      {RewardType::REWARD_SCREEN_COINS, {"congratulation doubled"}},
      {RewardType::REWARD_CUSTOMER, {"customer"}},
      {RewardType::REWARD_DRESS, {"dress 7"}},
      {RewardType::REWARD_HAIR, {"hair 7"}},
      {RewardType::REWARD_HAT, {"hat 7"}},
      {RewardType::REWARD_GOGGLE, {"goggle 7"}},
      {RewardType::SHOP_GEMS, {"shop 7"}},
      {RewardType::INGAME_SHOP_GEMS, {"level shop 7"}},
      {RewardType::SHOP_COINS, {"shop 7"}},
      {RewardType::INGAME_SHOP_COINS, {"level shop 7"}},
      {RewardType::DECOR_UNLOCK, {"room earned"}},
  };
  // Stops the test if a row is dropped from the table, which would otherwise pass unnoticed.
  ASSERT_EQ(cases.size(), 15u);
  for (const Case& c : cases) {
    for (bool earned : {true, false}) {
      const std::string name = std::string(RewardTypeName(c.type)) + (earned ? " earned" : " not earned");
      told.clear();
      journal.clear();
      // Balances carry over from one pass to the next, so each pass is judged by its difference
      // from these values.
      const double coins = Coins(), gems = Gems(), energy = game->ENERGY();
      const int videos = game->WatchedVideoCount();
      WatchVideo(c.type, amount, earned);
      // Toasts are recorded in the journal, not by the doubles, so they are added to the same list
      // afterwards. The list therefore does not show whether a toast came before or after a
      // callback.
      for (const std::string& j : journal)
        if (j.rfind("Toast ", 0) == 0) told.push_back(j);
      std::vector<std::string> expected = earned ? c.told : std::vector<std::string>{};
      // Decor is the one kind here that is also told of a video closed early; the others hear
      // nothing.
      if (!earned && c.type == RewardType::DECOR_UNLOCK) expected = {"room not earned"};
      EXPECT_EQ(told, expected) << name;
      EXPECT_DOUBLE_EQ(Coins() - coins, earned ? c.coins : 0) << name;
      EXPECT_DOUBLE_EQ(Gems() - gems, earned ? c.gems : 0) << name;
      EXPECT_DOUBLE_EQ(game->ENERGY() - energy, earned ? c.energy : 0) << name;
      // Of these kinds, only a plain gem reward raises the count. The shop kinds end in doubles
      // that merely record the call.
      EXPECT_EQ(game->WatchedVideoCount() - videos, earned && c.type == RewardType::GEMS ? 1 : 0) << name;
      if (!earned) {
        EXPECT_TRUE(log().Contains(std::string("paid nothing (") + RewardTypeName(c.type) + ")")) << name;
      }
      // An assertion that ends the test, because the next pass cannot show a video unless this one
      // was replaced.
      ASSERT_TRUE(ads->IsRewardedAdAvailable()) << name << ": a new video is loaded";
    }
  }
}

TEST_F(RewardsTest, AVideoWithNothingSetPaysNothing) {
  const double coins = Coins();
  ads->ShowRewardedAd("Test");
  // Covers the one-second video and the tenth of a second before payment, 1.1 s in all, with some
  // to spare.
  StepSeconds(1.3);
  EXPECT_EQ(Coins(), coins);
  EXPECT_TRUE(told.empty());
}

TEST_F(RewardsTest, CoinsAreSavedBeforeTheirIconLands) {
  auto* layer = Place<GameHudEffect>("Flights");
  dw::GameObject* from = engine().CreateGameObject("Button");
  const double coins = Coins();
  // The button's transform gives the flying icon its starting point. The coins must be in the
  // balance and on disk before the icon arrives, so leaving the game in mid-flight loses nothing.
  WatchVideo(RewardType::COINS, 50, true, &from->transform());
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_EQ(SavedCoins(), coins + 50);
  EXPECT_THAT(journal, testing::Contains("Toast 50 coins rewarded"));
  StepSeconds(3);  // the display-only icon lands
  // If the landing also paid, the balance would be 100 higher, not 50.
  EXPECT_EQ(Coins(), coins + 50) << "counted once";
  (void)layer;
}

TEST_F(RewardsTest, ADestroyedSourceCountsAsNone) {
  dw::GameObject* from = engine().CreateGameObject("Button");
  const double gems = Gems();
  ads->setReward(RewardType::GEMS, 3, &from->transform());
  // The source disappears between setting the reward and paying it. The three gems are still paid,
  // as they would be with no source given.
  engine().Destroy(from);
  ads->ShowRewardedAd("Test");
  StepSeconds(1.3);
  EXPECT_EQ(Gems(), gems + 3);
}

TEST_F(RewardsTest, ARefillDuringAnEnergyVideoChargesOnlyWhatTheCapLeaves) {
  auto* panel = Place<EnergyScreen>("Supplies");
  const double max = game->EnergyMaxValue();
  ASSERT_GT(max, 10);
  const int before = panel->GetRefillGemValue();
  WatchVideo(RewardType::ENERGY, 4, true);
  // Five from SetUp plus the four just paid.
  EXPECT_EQ(game->ENERGY(), 9);
  EXPECT_EQ(panel->getReuiredEnergy(), max - 9);
  EXPECT_LT(panel->GetRefillGemValue(), before);
  // The price is the full refill price scaled by the missing share and cut to a whole number. With
  // a cap of 20 and a full price of 50, say, 9 energy leaves 11 missing: 11 * 50 / 20 = 27.5, so
  // 27 gems.
  EXPECT_EQ(panel->GetRefillGemValue(), static_cast<int>((max - 9) * game->EnergyRefillGemsValue() / max));
}

TEST_F(RewardsTest, TheSuppliesVideoPaysALevelsCostSavedAndTheOpenPanelRedrawsAsFull) {
  engine().Module<dw::UiModule>();
  dw::GameObject* panel = engine().Instantiate("SuppliesPanel");
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  panel->transform().GetChild(0)->gameObject().SetActive(true);
  auto* screen = panel->GetComponentInChildren<EnergyScreen>(true);
  ASSERT_NE(screen, nullptr);
  const double max = game->EnergyMaxValue();
  const int cost = game->EnergyToPlayLevel();
  ASSERT_GT(max, cost);
  game->SubEnergy(game->ENERGY());
  // Leaves exactly one level's cost missing, so a payment of that cost fills the bar to the cap.
  game->AddEnergy(max - cost);
  screen->Reset();
  // Confirms that the button is visible beforehand; without this, finding it hidden at the end
  // would prove nothing.
  ASSERT_TRUE(screen->VideoButton->activeSelf());
  // The panel sets the reward and shows the video itself, so WatchVideo cannot be used and its
  // steps are repeated here: a frame to open, the video, then the wait for payment.
  screen->OnWatchVideoForEnergy();
  Step();
  StepSeconds(1.05);
  StepSeconds(0.2);
  EXPECT_EQ(game->ENERGY(), max);
  // The save holds the energy masked, so it is converted back before comparing.
  EXPECT_EQ(Currency().getOriginal(ReadSave(SavePath())["GAME_ENERGY"].get<double>()), max);
  // Redrawn at the payment: full, so neither the refill price nor the video shows.
  EXPECT_FALSE(screen->VideoButton->activeSelf());
  EXPECT_FALSE(screen->RefillTexts.at(0)->activeSelf());
  EXPECT_TRUE(screen->RefillTexts.at(1)->activeSelf());
}

TEST_F(RewardsTest, AVideoOfTheFrozenLevelShopPays) {
  // With the time scale at zero, a payment wait on scaled time would never end; the wait has to
  // run on real time.
  dw::Time::timeScale(0);
  WatchVideo(RewardType::INGAME_SHOP_COINS, 40, true);
  EXPECT_EQ(told, Calls{"level shop 40"});
}

TEST_F(RewardsTest, TheRealLevelShopPaysByItsPage) {
  // The double is removed first, and a frame stepped, so that the real shop receives the callback.
  engine().Destroy(&levelShop->gameObject());
  Step();
  auto* real = Place<IngameShopManager>("RealShop");
  dw::Time::timeScale(0);
  // The shop's callback carries an amount but no currency, so the open page decides what is paid.
  // The page must match the reward kind before each video.
  real->OpenCoinPanelWithoutSound();
  const double coins = Coins(), gems = Gems();
  WatchVideo(RewardType::INGAME_SHOP_COINS, 40, true);
  EXPECT_EQ(Coins(), coins + 40);
  EXPECT_EQ(SavedCoins(), coins + 40);
  real->OpenDiamondPanelWithoutSound();
  WatchVideo(RewardType::INGAME_SHOP_GEMS, 6, true);
  EXPECT_EQ(Gems(), gems + 6);
  // Two videos were paid, yet the count stands at one.
  EXPECT_EQ(game->WatchedVideoCount(), 1);
}

TEST_F(RewardsTest, AScreenGoneBeforeThePaymentIsNeverCalled) {
  // The room is left out because it is a plain struct and not a component; accordingly, the decor
  // kind is not tried below.
  for (dw::Component* c : std::initializer_list<dw::Component*>{offer, map, outfits, shop, levelShop, result})
    engine().Destroy(&c->gameObject());
  Step();
  struct Gone {
    RewardType type;
    double coins, gems;
  };
  // Shop and result rewards are paid straight to the balance when their screen is gone. The kinds
  // that exist just to call a screen pay nothing, hence their zeros.
  for (const Gone& g : {Gone{RewardType::RESULT_COINS, 9, 0}, Gone{RewardType::SHOP_GEMS, 0, 9},
                        Gone{RewardType::SHOP_COINS, 9, 0}, Gone{RewardType::INGAME_SHOP_GEMS, 0, 9},
                        Gone{RewardType::INGAME_SHOP_COINS, 9, 0}, Gone{RewardType::REWARD_SCREEN_COINS, 0, 0},
                        Gone{RewardType::REWARD_CUSTOMER, 0, 0}, Gone{RewardType::REWARD_HAT, 0, 0}}) {
    const double coins = Coins(), gems = Gems();
    WatchVideo(g.type, 9, true);
    EXPECT_EQ(Coins() - coins, g.coins) << RewardTypeName(g.type);
    EXPECT_EQ(Gems() - gems, g.gems) << RewardTypeName(g.type);
    // Checked after each row, so a coin payment that missed the save fails at its own row.
    EXPECT_EQ(SavedCoins(), Coins()) << RewardTypeName(g.type);
  }
  EXPECT_TRUE(told.empty());
}

TEST_F(RewardsTest, AVideoThatFailsToOpenPaysNothingAndSaysWhy) {
  network().shows[dw::AdFormat::Rewarded] = {{true, "no window", false, 0, 1}};
  const double coins = Coins();
  ads->setReward(RewardType::COINS, 20, nullptr);
  ads->ShowRewardedAd("Test");
  StepSeconds(0.3);
  EXPECT_EQ(Coins(), coins);
  EXPECT_TRUE(log().Contains("Rewarded ad failed to open full screen content with error : no window"));
  EXPECT_TRUE(log().Contains("paid nothing (COINS): it failed to open (no window)"));
  // Even a video that failed to open stamps the time, so it starts the interstitial gap too.
  EXPECT_GT(ads->lastAdShownTime, 0);
}

// ------------------------------------------------------------------ house-ad card

class HouseAdTest : public AdsFixture {
 protected:
  // The object is inactive while it is built, so the component is not enabled until Show, when its
  // cards are attached. Passing fewer than six cards leaves the higher indexes without one.
  VexelGameAdManager* MakeCard(int cards = 6) {
    dw::GameObject* o = engine().CreateGameObject("HouseAd");
    o->SetActive(false);
    auto* card = o->AddComponent<VexelGameAdManager>();
    for (int i = 0; i < cards; ++i) {
      dw::GameObject* c = engine().CreateGameObject("Card" + std::to_string(i));
      c->transform().SetParent(&o->transform());
      card->Ad_Object.emplace_back(c);
    }
    return card;
  }
  // Returns the index of the active card, or -1 if none is. It reads each card's own flag, and a
  // second active card fails the test.
  int Shown(VexelGameAdManager* card) {
    int shown = -1;
    for (size_t i = 0; i < card->Ad_Object.size(); ++i)
      if (card->Ad_Object[i]->activeSelf()) {
        EXPECT_EQ(shown, -1) << "one card at a time";
        shown = static_cast<int>(i);
      }
    return shown;
  }
  // Turning the object on is what moves the index. It is turned off first because activating an
  // object that is already active would change nothing.
  void Show(VexelGameAdManager* card) {
    card->gameObject().SetActive(false);
    card->gameObject().SetActive(true);
  }
};

TEST_F(HouseAdTest, TheCardFollowsTheStoredIndex) {
  struct Row {
    std::optional<int> stored;
    int shown;
  };
  // A valid index moves on by one and wraps after 5. Values outside the range act like the nearest
  // end: -3 behaves as 0 and gives 1, 100 behaves as 5 and gives 0. The two extreme integers check
  // that adding one does not overflow. The smallest is written as a subtraction because 2147483648
  // does not fit an int.
  for (const Row& r : {Row{std::nullopt, 0}, Row{0, 1}, Row{4, 5}, Row{5, 0}, Row{-3, 1}, Row{100, 0},
                       Row{2147483647, 0}, Row{-2147483647 - 1, 1}}) {
    // The previous row left its own index behind, and the first row needs the key to be absent.
    dw::PlayerPrefs::DeleteKey("Ad_Index");
    if (r.stored) dw::PlayerPrefs::SetInt("Ad_Index", *r.stored);
    VexelGameAdManager* card = MakeCard();
    Show(card);
    const std::string name = r.stored ? std::to_string(*r.stored) : "none";
    EXPECT_EQ(Shown(card), r.shown) << name;
    // The default of -99 matches no row, so a key that was never written cannot pass.
    EXPECT_EQ(dw::PlayerPrefs::GetInt("Ad_Index", -99), r.shown) << name;
    engine().Destroy(&card->gameObject());
  }
}

TEST_F(HouseAdTest, EachShowingMovesOnAndMissingCardsAreIgnored) {
  VexelGameAdManager* card = MakeCard(3);
  std::vector<int> seen;
  for (int i = 0; i < 7; ++i) {
    Show(card);
    seen.push_back(dw::PlayerPrefs::GetInt("Ad_Index"));
  }
  // The index runs through all six places although three cards exist; places 3 to 5 show no card
  // but are still stored.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
  EXPECT_TRUE(log().Contains("the house ad has no card 3"));
}

TEST_F(HouseAdTest, OddCardsShareOneGameAndAFailedAppLinkOpensTheWebPage) {
  VexelGameAdManager* card = MakeCard();
  std::vector<std::string> opened;
  for (int i = 0; i < 6; ++i) {
    card->index = i;
    // Cleared before each click, so the single entry belongs to this index.
    platform->device->opened.clear();
    card->Onclick();
    ASSERT_EQ(platform->device->opened.size(), 1u) << i;
    opened.push_back(platform->device->opened[0]);
  }
  EXPECT_EQ(opened[1], opened[3]);
  EXPECT_EQ(opened[3], opened[5]);
  EXPECT_NE(opened[0], opened[1]);
  EXPECT_NE(opened[0], opened[2]);
  EXPECT_NE(opened[2], opened[4]);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(opened[3].rfind("market://", 0), 0u);

  platform->device->unopenable = {"market://"};
  card->index = 3;
  platform->device->opened.clear();
  card->Onclick();
  ASSERT_FALSE(platform->device->opened.empty());
  // Looks at the last address alone, since the refused app link may be recorded before it.
  EXPECT_EQ(platform->device->opened.back().rfind("https://", 0), 0u);
  EXPECT_NE(platform->device->opened.back().find("simmerdale"), std::string::npos);

  // Index 6 is one past the last card, and a click there opens nothing.
  card->index = 6;
  platform->device->opened.clear();
  card->Onclick();
  EXPECT_TRUE(platform->device->opened.empty());
}

}  // namespace
}  // namespace adstest
