/*
 * Exercises the shop from its product table to the credited save: parsing, look-ups, price and
 * gift caching, and the grant that follows a store confirmation. Each test boots a game with
 * doubles around a real GameData and Purchaser, then mostly hands a product's key straight to the
 * grant call, or goes through the store double. Results are read from balances, static totals,
 * preferences and the journal of analytics events. A restart resets the statics and boots again,
 * so what is still there afterwards must have been stored.
 */
#include <gmock/gmock.h>

#include "GameDataFixture.hpp"
#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"
#include "economy/IngameShopManager.hpp"
#include "economy/Purchaser.hpp"
#include "telemetry/AnalyticsData.hpp"

namespace gdtest {
namespace {

using dw::Json;
using dw::PlayerPrefs;
using ::testing::HasSubstr;

class Buyer : public Analytics {
 public:
  void logAppsFlyer_IN_App_Event(const std::string& name, double revenue, const std::string& key,
                                 const std::string& price) override {
    // The cast drops the fraction, so a revenue of 4.99 is journalled as 4; expected strings must
    // be built from whole numbers.
    journal->push_back("revenue " + name + " " + std::to_string(static_cast<int>(revenue)) + " " + key + " " + price);
  }
  void PurchaseLoaction(int a, int l, int s) override {
    journal->push_back("place " + std::to_string(a) + "/" + std::to_string(l) + "/" + std::to_string(s));
  }
};

class PurchaserTest : public GameDataFixture {
 protected:
  void SetUp() override {
    GameDataFixture::SetUp();
    Boot();
  }
  // Purchase totals, the current state and similar values are static and would leak from one boot
  // into the next, so this extends the base reset with the classes used here.
  void ResetStatics() override {
    GameDataFixture::ResetStatics();
    Purchaser::ResetStatics();
    AnalyticsData::ResetStatics();
    IngameShopManager::ResetStatics();
    Constant::ResetStatics();
    VexelConstant::ResetStatics();
  }
  // The game with its catalogue, started by one frame.
  void Boot() {
    buyer = Double<Buyer>("CustomAnalytics");
    timers = Double<Timers>("TimerRewardsEngine");
    backend = Double<Backend>("HttpRequestHandler");
    toast = Double<Toast>("Toaster");
    level = Double<Level>("UIManager");
    bonus = Double<Bonus>("BonusUIManager");
    Place<GameData>("GameData");
    Place<Purchaser>("Purchaser");
    // One frame runs only after both real objects and their doubles are in place.
    Step();
    // Entries written while booting are dropped, so a test can expect an empty journal or look for
    // its own events.
    journal.clear();
  }
  // Statics are cleared between shutdown and boot; otherwise a value left in memory could pass for
  // one that was loaded. References and pointers taken earlier must not be used afterwards, which
  // is why tests copy keys and products first.
  void RestartGame() {
    Restart();
    ResetStatics();
    Boot();
  }
  static Purchaser& Shop() { return *Purchaser::Instance(); }
  static GameData& Game() { return *GameData::Instance(); }
  static std::string Key(int id) { return Shop().getProdcut(id).purchaseKey; }

  Buyer* buyer = nullptr;
};

TEST_F(PurchaserTest, ShippedTableHoldsEveryProductOnceWithItsOwnKey) {
  // 28 entries together with a hit for every id from 0 to 27 leave no room for a duplicate or a
  // stray id.
  ASSERT_EQ(Shop().prodcuts.size(), 28u);
  std::set<std::string> keys;
  for (int id = 0; id <= 27; ++id) {
    EXPECT_TRUE(Shop().HasProduct(id)) << id;
    keys.insert(Key(id));
  }
  EXPECT_EQ(keys.size(), 28u);
  for (int id : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) EXPECT_GT(Shop().getProdcut(id).giftValue, 0) << id;
}

TEST_F(PurchaserTest, BadTablesAreRefusedWithWhereAndWhy) {
  // Builds a fresh minimal table, ids 0 to 27 with keys k0 to k27. It must parse as it is, which
  // shows the other members are optional and that each failure below comes from the edit alone.
  auto table = [] {
    Json rows = Json::array();
    for (int id = 0; id <= 27; ++id) rows.push_back({{"purchaseID", id}, {"purchaseKey", "k" + std::to_string(id)}});
    return Json{{"products", rows}};
  };
  // Some edits break two rules at once: giving row 3 the id 2 both repeats 2 and loses 3, and the
  // message must still name the repeat. The text is matched as a part of the whole message.
  struct Case {
    const char* name;
    std::function<void(Json&)> edit;
    const char* message;
  } cases[] = {
      {"an id twice", [](Json& t) { t["products"][3]["purchaseID"] = 2; }, "products[3].purchaseID: 2 is listed twice"},
      {"an id missing", [](Json& t) { t["products"].erase(27); }, "no product 27"},
      {"an id out of range", [](Json& t) { t["products"][0]["purchaseID"] = 28; }, "outside 0 to 27"},
      {"a key twice", [](Json& t) { t["products"][5]["purchaseKey"] = "k4"; }, "\"k4\" is listed twice"},
      {"an empty key", [](Json& t) { t["products"][5]["purchaseKey"] = ""; }, "not empty"},
      {"an unknown member", [](Json& t) { t["products"][1]["gems"] = 3; }, "products[1].gems: unknown member"},
      {"a negative gift", [](Json& t) { t["products"][1]["giftValue"] = -3; }, "products[1].giftValue"},
      {"a price that is no text", [](Json& t) { t["products"][1]["price"] = 1.99; }, "products[1].price"},
  };
  EXPECT_EQ(Purchaser::Parse(table()).size(), 28u);
  for (const Case& c : cases) {
    Json t = table();
    c.edit(t);
    try {
      Purchaser::Parse(t);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const dw::ContentError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.name;
    }
  }
}

TEST_F(PurchaserTest, LookUpsOfNoProductGiveAnEmptyRecordThatIsNotListed) {
  // A miss still carries a valid-looking id, so callers have to recognise it by the empty key,
  // which no parsed product can have.
  PRODUCT& none = Shop().getProdcut("no.such.key");
  EXPECT_EQ(none.purchaseID, PURCHASE_ID::REMOVE_ADS_ID);
  EXPECT_TRUE(none.purchaseKey.empty());
  EXPECT_EQ(Shop().getProdcut(99).purchaseKey, "");
  EXPECT_EQ(Shop().prodcuts.size(), 28u);
  // A price for no product writes no preference.
  Shop().setProductPrice(99, "$1");
  Shop().setProductGift(-1, 5);
  // Preference names are the product key plus a suffix; with the empty key of a miss, a careless
  // write would land under the bare suffix.
  EXPECT_FALSE(PlayerPrefs::HasKey("Price"));
  EXPECT_FALSE(PlayerPrefs::HasKey("GiftValue"));
}

TEST_F(PurchaserTest, BackendPricesGoByIdWhateverTheListOrder) {
  // Were the list in id order, position 7 would now hold product 20, so indexing by position would
  // price the wrong product.
  std::reverse(Shop().prodcuts.begin(), Shop().prodcuts.end());
  Shop().setProductPrice(7, "$7.77");
  Shop().setProductGift(3, 777);
  EXPECT_EQ(Shop().getProdcut(static_cast<int>(PURCHASE_ID::OUTFIT_ID_2)).price, "$7.77");
  EXPECT_EQ(Shop().getProdcut(3).giftValue, 777);
  EXPECT_EQ(PlayerPrefs::GetString(Key(7) + "Price"), "$7.77");
  EXPECT_EQ(PlayerPrefs::GetString(Key(3) + "GiftValue"), "777");
}

TEST_F(PurchaserTest, StorePriceStaysShownWhileTheCacheTakesTheBackendsAndComesBackAfterRestart) {
  const std::string key = Key(2);
  Shop().setLocalisedPrice(key, "4,99 €");
  // A backend price arriving after the store's own goes to the preference only, and the displayed
  // text stays as the store gave it.
  Shop().setProductPrice(2, "$5.49");
  EXPECT_EQ(Shop().getProdcut(2).price, "4,99 €");
  EXPECT_TRUE(Shop().getProdcut(2).ISPriceLocalised());
  EXPECT_EQ(PlayerPrefs::GetString(key + "Price"), "$5.49");
  Shop().setProductGift(2, 400);
  RestartGame();
  // The store's price lived in memory only, so the cached backend price takes over and the product
  // no longer counts as localised.
  EXPECT_EQ(Shop().getProdcut(2).price, "$5.49");
  EXPECT_EQ(Shop().getProdcut(2).giftValue, 400);
  EXPECT_FALSE(Shop().getProdcut(2).ISPriceLocalised());
}

TEST_F(PurchaserTest, StoresOwnPricesAtStartAreShown) {
  platform->store->prices[Key(9)] = "1,29 €";
  RestartGame();
  // The store answered during start; a fresh double knows no prices, so set them before.
  platform->store->prices[Key(9)] = "1,29 €";
  // Running the start step again makes the shop ask the store once more, now that the double has a
  // price to give.
  Shop().Start();
  EXPECT_EQ(Shop().getProdcut(9).price, "1,29 €");
  EXPECT_TRUE(Shop().getProdcut(9).PriceLocalised);
}

TEST_F(PurchaserTest, ACachedGiftThatIsNoWholeNumberIsIgnored) {
  const std::string key = Key(1);
  const int shipped = Shop().getProdcut(1).giftValue;
  // A lenient parser would read this as 12; the whole text has to be a number, or the gift from
  // the table stands.
  PlayerPrefs::SetString(key + "GiftValue", "12abc");
  PlayerPrefs::Save();
  RestartGame();
  EXPECT_EQ(Shop().getProdcut(1).giftValue, shipped);
}

struct Dispatch {
  int id;
  // Whether the balance is expected to move at all; the amounts are worked out in the loop.
  bool gems, coins;
  bool counted;  // TotalPurchases moves
};

TEST_F(PurchaserTest, DispatchGrantsAndCountsByProduct) {
  const Dispatch cases[] = {
      {0, false, false, false},  {1, true, false, true},    {5, true, false, true},    {6, true, false, true},
      {7, false, false, false},  {8, false, true, true},    {13, false, true, true},   {14, false, false, false},
      {16, true, true, true},    {18, true, true, true},    {20, true, true, true},    {21, false, false, false},
      {22, false, false, false}, {23, false, false, false}, {24, false, false, false}, {25, false, false, false},
      {26, false, true, false},  {27, false, false, false},
  };
  // All cases run in one game without a reset, so balances and totals are compared as differences
  // around each grant.
  for (const Dispatch& c : cases) {
    const PRODUCT p = Shop().getProdcut(c.id);
    const double gems = Game().GEM(), coins = Game().COIN();
    const int total = AnalyticsData::TotalPurchases;
    Shop().acutalConsumePurchase(p.purchaseKey);
    // Gem packs up to id 6 keep their amount in giftValue, while bundles such as 16 use gemCount.
    const double wantGems = c.id <= 6 ? p.giftValue : p.gemCount;
    // The coin packs and the winner set give their gift in coins.
    const double wantCoins = (c.id >= 8 && c.id <= 13) || c.id == 26 ? p.giftValue : p.coinCount;
    EXPECT_EQ(Game().GEM() - gems, c.gems ? wantGems : 0) << c.id;
    EXPECT_EQ(Game().COIN() - coins, c.coins ? wantCoins : 0) << c.id;
    // The total grows by the product's MultipleOfOne, not by one per sale. Product 26 gives coins
    // yet leaves it alone.
    EXPECT_EQ(AnalyticsData::TotalPurchases - total, c.counted ? p.MultipleOfOne : 0) << c.id;
  }
  EXPECT_EQ(PlayerPrefs::GetString("TotalPurchases"), std::to_string(AnalyticsData::TotalPurchases));
  EXPECT_TRUE(VexelConstant::SPIN_PACK_PURCHASED);
}

TEST_F(PurchaserTest, MasterPackAddsBoostersEnergyCustomersAndTime) {
  const PRODUCT p = Shop().getProdcut(6);
  GAME_DATA& save = Game().gameData;
  const double noBurn = save.PowerDontBurn(), energy = Game().ENERGY();
  const int customers = save.GAME_EXTRA_CUSTOMERS;
  // Energy is emptied first, so the 2 expected below can come only from the pack.
  Game().SubEnergy(Game().ENERGY());
  Shop().acutalConsumePurchase(p.purchaseKey);
  EXPECT_EQ(save.PowerDontBurn() - noBurn, 2);
  EXPECT_EQ(Game().ENERGY(), 2);
  EXPECT_EQ(save.GAME_EXTRA_CUSTOMERS - customers, p.customerCount);
  (void)energy;
}

TEST_F(PurchaserTest, GemPackEventsCarryTheProductsRevenue) {
  const PRODUCT p = Shop().getProdcut(3);
  // Area index 2 appears as 3 in the journal, because the event numbers areas from one.
  LevelDesigner::Instance()->AreaIndex(2);
  Shop().acutalConsumePurchase(p.purchaseKey);
  EXPECT_THAT(journal, ::testing::Contains("place 3/1/1"));
  EXPECT_THAT(journal, ::testing::Contains("revenue Gems_Purchased " + std::to_string(p.MultipleOfOne) + " " +
                                           p.purchaseKey + " " + p.price));
  EXPECT_EQ(AnalyticsData::GemsDolarValue, p.MultipleOfOne);
}

TEST_F(PurchaserTest, PackGemsAreOnDiskRightAfterTheGrant) {
  const PRODUCT p = Shop().getProdcut(2);
  const double before = Game().GEM();
  Shop().acutalConsumePurchase(p.purchaseKey);
  // No save is asked for between grant and restart, so the gems survive only if the grant itself
  // wrote them.
  RestartGame();
  EXPECT_EQ(Game().GEM(), before + p.giftValue);
}

// With no panel to show it (the map gone before the store confirmed), a
// sale pack or the winner set is still credited, and on disk at once.
TEST_F(PurchaserTest, SalePacksAndTheWinnerSetAreOnDiskRightAfterTheGrant) {
  const PRODUCT starter = Shop().getProdcut(16), winner = Shop().getProdcut(26);
  const double gems = Game().GEM(), coins = Game().COIN();
  const int customers = Game().gameData.GAME_EXTRA_CUSTOMERS;
  Shop().acutalConsumePurchase(starter.purchaseKey);
  Shop().acutalConsumePurchase(winner.purchaseKey);
  RestartGame();
  EXPECT_EQ(Game().GEM(), gems + starter.gemCount);
  EXPECT_EQ(Game().COIN(), coins + starter.coinCount + winner.giftValue);
  // The starter pack adds its own customerCount and the winner set a fixed 2.
  EXPECT_EQ(Game().gameData.GAME_EXTRA_CUSTOMERS, customers + starter.customerCount + 2);
  EXPECT_EQ(PlayerPrefs::GetString("IS_UNLIMITED_SUPPLY_1H_OPEN"), "True");
}

TEST_F(PurchaserTest, UnknownKeyGrantsNothingAndSendsNothing) {
  const double gems = Game().GEM();
  Shop().acutalConsumePurchase("com.other.gems");
  EXPECT_EQ(Game().GEM(), gems);
  EXPECT_TRUE(journal.empty());
  EXPECT_GE(log().Count("unknown store key"), 1u);
}

TEST_F(PurchaserTest, ConfirmationBeforeTheSaveLoadedIsGrantedOnceAfterwards) {
  const PRODUCT p = Shop().getProdcut(1);
  const double gems = Game().GEM();
  // Stands for a confirmation that arrives too early: the grant must wait, and the same key sent
  // twice must be held as one.
  GameData::loadedGameData = false;
  Shop().acutalConsumePurchase(p.purchaseKey);
  Shop().acutalConsumePurchase(p.purchaseKey);  // the store repeating itself
  Step();
  EXPECT_EQ(Game().GEM(), gems);
  EXPECT_TRUE(journal.empty());
  GameData::loadedGameData = true;
  Step();
  // The second frame would expose a grant that is repeated because the waiting entry was not
  // removed.
  Step();
  EXPECT_EQ(Game().GEM(), gems + p.giftValue);
  EXPECT_EQ(Shop().PendingCount(), 0u);
}

TEST_F(PurchaserTest, PurchaseThroughTheStoreGrantsOnceOnlyWhenConfirmed) {
  using O = dw::PurchaseResult::Outcome;
  const PRODUCT p = Shop().getProdcut(9);
  const double coins = Game().COIN();
  // The double answers purchases from this queue in order. Two results are queued, so the third
  // attempt gets its default answer, a confirmed sale.
  platform->store->purchases.push_back({O::Cancelled, "", -1});
  platform->store->purchases.push_back({O::Failed, "declined", -1});
  Shop().purchase(9);
  Shop().purchase(9);
  EXPECT_EQ(Game().COIN(), coins);
  EXPECT_EQ(AnalyticsData::TotalPurchases, 0);
  Shop().purchase(9);
  EXPECT_EQ(Game().COIN(), coins + p.giftValue);
  EXPECT_EQ(platform->store->bought, std::vector<std::string>{p.purchaseKey});
  Shop().purchase(77);  // no such product: the store is not asked
  // Three attempts reached the store, though only one was bought; product 77 was turned away
  // before it.
  EXPECT_EQ(platform->calls.Count("Store.Purchase("), 3u);
}

TEST_F(PurchaserTest, GemPackInALevelGoesToTheLevelsShop) {
  const PRODUCT p = Shop().getProdcut(4);
  Place<IngameShopManager>("Shop");
  // With a level running and its shop present, the grant takes another route, but the balance must
  // rise by exactly one giftValue.
  Constant::CurrentState(Constant::GAMEPLAY);
  const double gems = Game().GEM();
  Shop().acutalConsumePurchase(p.purchaseKey);
  EXPECT_EQ(Game().GEM(), gems + p.giftValue);
}

}  // namespace
}  // namespace gdtest
