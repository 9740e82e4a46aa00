/*
 * Keeps the catalogue of paid products and turns confirmed store purchases into goods. Awake reads
 * the table, Start lays the cached prices and gifts over it and then asks the store for its own
 * price texts. A purchase runs from purchase through the store's callback to acutalConsumePurchase
 * and Grant, which hands the goods to the screen concerned or, for most products, credits them
 * directly when that screen is absent, and then reports the sale. Keys confirmed before the save
 * has loaded wait in the static state, which outlives a single Purchaser, until Update grants
 * them.
 */
#include "economy/Purchaser.hpp"

#include <charconv>
#include <set>

#include "bonus/BonusResultScreen.hpp"
#include "bonus/StartBonusLevel.hpp"
#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/CharcterShopManager.hpp"
#include "economy/FortuneWheel.hpp"
#include "economy/GrandPack.hpp"
#include "economy/MegaPack.hpp"
#include "economy/MinisPack.hpp"
#include "economy/SalePackPanel.hpp"
#include "economy/StarterPack.hpp"
#include "economy/WinnerSet.hpp"
#include "economy/IngameShopManager.hpp"
#include "economy/ShopManager.hpp"
#include "engine/Content.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/Store.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "telemetry/AnalyticsData.hpp"
#include "telemetry/CustomAnalytics.hpp"

using dw::Json;
using dw::PlayerPrefs;

DISHWOLD_COMPONENT(Purchaser);

namespace {

// Throws with the table's name and the place at fault, for example "tables/products.json:
// products[3].price: expected a text". As it never returns, the checks that call it can go on to
// use the value they tested.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
  throw dw::ContentError(std::string(Purchaser::kTable) + ": " + where + ": " + message);
}

constexpr int kLastId = static_cast<int>(PURCHASE_ID::BONUS_GAMEPLAY_PACK);

// A missing member counts as 0, so a row lists just the amounts it has. The value is read as 64
// bits and its range checked before it is narrowed to int.
int Whole(const Json& row, const char* key, const std::string& where) {
  auto it = row.find(key);
  if (it == row.end()) return 0;
  if (!it->is_number_integer()) Fail(where + "." + key, "expected a whole number, found " + it->dump());
  const auto v = it->get<int64_t>();
  if (v < 0 || v > 100000000) Fail(where + "." + key, std::to_string(v) + " is outside 0 to 100000000");
  return static_cast<int>(v);
}

// A cached gift is a decimal integer; anything else is ignored.
bool ParseWhole(const std::string& text, int& out) {
  // The parse has to consume the whole text: "250" gives 250, while "250x" stops before the end
  // and is refused. On refusal out is left as it was, which lets Start keep the table's gift.
  int v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || text.empty()) return false;
  out = v;
  return true;
}

// A count of 0 skips its booster altogether. Nothing is saved here; GrantCurrencyPack saves once
// after all its credits.
void AddBoosters(int noBurn, int tip, int instantCook) {
  GAME_DATA& save = GameData::Instance()->gameData;
  if (noBurn) save.SetPowerDontBurnCount(noBurn);
  if (tip) save.SetPowerDoubleMoneyCount(tip);
  if (instantCook) save.SetPowerInstantCookCount(instantCook);
}

// The setter takes the new total, not the increase, so the current number is read first: 3 owned
// and n = 1 stores 4.
void AddLollipops(int n) {
  GameData* g = GameData::Instance();
  if (n) g->LOLLIPOP(g->LOLLIPOP() + n);
}

int Id(const PRODUCT& p) { return static_cast<int>(p.purchaseID); }

// A sale pack goes to the panel that sells it, which shows its flights and
// ends its offer; without the panel it is credited all the same.
void GrantSaleOnPanel(int id) {
  // Each case returns once its panel has taken the purchase. A break means the panel is missing
  // and leads to the credit below the switch, while an id that is no sale pack returns with
  // nothing credited.
  switch (static_cast<PURCHASE_ID>(id)) {
    case PURCHASE_ID::SALE_STARTER_PACK:
      if (StarterPack* panel = StarterPack::instance.get()) return panel->OnStarterPackPurchase();
      break;
    case PURCHASE_ID::SALE_AVATAR_PACK:
      if (MinisPack* panel = MinisPack::instance.get()) return panel->OnAvatarPackPurchase();
      break;
    case PURCHASE_ID::SALE_VALUE_PACK:
    case PURCHASE_ID::SALE_GRAND_PACK:
      // Value and grand packs share one panel, so it is told which of the two was bought.
      if (GrandPack* panel = GrandPack::instance.get()) return panel->OnGrandPackPurchase(id);
      break;
    case PURCHASE_ID::SALE_MEGA_PACK:
      if (MegaPack* panel = MegaPack::instance.get()) return panel->OnMegaPackPurchase();
      break;
    default:
      return;
  }
  SalePackPanel::GrantWithoutPanel(id);
}

}  // namespace

std::vector<PRODUCT> Purchaser::Load(dw::Content& content) { return Parse(*content.ReadJson(kTable)); }

// Builds the list only from a table that passes every check; the first fault throws, so a caller
// never receives part of a catalogue. Rows may stand in any order.
std::vector<PRODUCT> Purchaser::Parse(const Json& top) {
  if (!top.is_object() || !top.contains("products") || !top["products"].is_array())
    Fail("(top)", "expected an object with the list products");
  static const std::set<std::string> known = {"purchaseID",    "purchaseKey",   "price",         "giftValue",
                                              "customerCount", "time",          "extraPer",      "MultipleOfOne",
                                              "gemCount",      "coinCount",     "lollipopCount", "tipCount",
                                              "instantCookCount", "noBurnCount"};
  std::vector<PRODUCT> list;
  std::set<int> ids;
  std::set<std::string> keys;
  const Json& rows = top["products"];
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string where = "products[" + std::to_string(i) + "]";
    const Json& row = rows[i];
    if (!row.is_object()) Fail(where, "expected an object");
    // A member name outside the known set is refused, so a misspelt amount stops the load instead
    // of silently counting as 0.
    for (auto it = row.begin(); it != row.end(); ++it)
      if (!known.count(it.key())) Fail(where + "." + it.key(), "unknown member");
    PRODUCT p;
    auto id = row.find("purchaseID");
    if (id == row.end() || !id->is_number_integer()) Fail(where + ".purchaseID", "expected a whole number");
    const auto idValue = id->get<int64_t>();
    if (idValue < 0 || idValue > kLastId) Fail(where + ".purchaseID", std::to_string(idValue) + " is outside 0 to 27");
    // insert reports false in second when the id is already there, which catches the second row of
    // a repeated id.
    if (!ids.insert(static_cast<int>(idValue)).second)
      Fail(where + ".purchaseID", std::to_string(idValue) + " is listed twice");
    p.purchaseID = static_cast<PURCHASE_ID>(idValue);
    auto key = row.find("purchaseKey");
    if (key == row.end() || !key->is_string() || key->get<std::string>().empty())
      Fail(where + ".purchaseKey", "expected a text that is not empty");
    p.purchaseKey = key->get<std::string>();
    // Store confirmations and store prices name a product by key alone, so two rows with one key
    // could not be told apart.
    if (!keys.insert(p.purchaseKey).second) Fail(where + ".purchaseKey", "\"" + p.purchaseKey + "\" is listed twice");
    if (auto price = row.find("price"); price != row.end()) {
      if (!price->is_string()) Fail(where + ".price", "expected a text");
      p.price = price->get<std::string>();
    }
    if (auto t = row.find("time"); t != row.end()) {
      if (!t->is_number() || t->get<double>() < 0 || t->get<double>() > 3600)
        Fail(where + ".time", "expected seconds from 0 to 3600");
      p.time = t->get<float>();
    }
    p.giftValue = Whole(row, "giftValue", where);
    p.customerCount = Whole(row, "customerCount", where);
    p.extraPer = Whole(row, "extraPer", where);
    p.MultipleOfOne = Whole(row, "MultipleOfOne", where);
    p.gemCount = Whole(row, "gemCount", where);
    p.coinCount = Whole(row, "coinCount", where);
    p.lollipopCount = Whole(row, "lollipopCount", where);
    p.tipCount = Whole(row, "tipCount", where);
    p.instantCookCount = Whole(row, "instantCookCount", where);
    p.noBurnCount = Whole(row, "noBurnCount", where);
    list.push_back(std::move(p));
  }
  // Repeated and out-of-range ids were refused above, so passing this loop means exactly one row
  // for each id from 0 to 27.
  for (int i = 0; i <= kLastId; ++i)
    if (!ids.count(i)) Fail("products", "no product " + std::to_string(i));
  return list;
}

// The old list is cleared first, so a missing or faulty table leaves an empty catalogue. The game
// still runs then: purchase logs an error for every id and Start asks the store for nothing.
void Purchaser::Awake() {
  prodcuts.clear();
  dw::Content& content = engine().content();
  if (!content.Exists(kTable)) {
    dw::Log::Warning(std::string("Products not loaded: no ") + kTable);
    return;
  }
  try {
    prodcuts = Load(content);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Products not loaded: ") + e.what());
  }
}

// The cached values go in before the store is asked, so they bridge the time until its reply and
// are the ones shown if none comes.
void Purchaser::Start() {
  for (PRODUCT& p : prodcuts) {
    if (PlayerPrefs::HasKey(p.purchaseKey + "Price")) p.price = PlayerPrefs::GetString(p.purchaseKey + "Price");
    if (PlayerPrefs::HasKey(p.purchaseKey + "GiftValue")) {
      const std::string text = PlayerPrefs::GetString(p.purchaseKey + "GiftValue");
      // A cached gift that does not parse is logged, and the amount from the table stays in force.
      if (!ParseWhole(text, p.giftValue))
        dw::Log::Error("Cached gift of " + p.purchaseKey + " is not a whole number: \"" + text + "\"");
    }
  }
  std::vector<std::string> keys;
  for (const PRODUCT& p : prodcuts) keys.push_back(p.purchaseKey);
  if (keys.empty()) return;
  // The reply may come after this object is gone. The Ref captured here lets the callback notice
  // that and stop, where a bare this would dangle.
  dw::Ref<Purchaser> self = this;
  engine().Module<dw::PlatformModule>().store().Initialize(keys, [self](const std::vector<dw::StoreProduct>& found) {
    if (!self) return;
    // A product for which the store sends an empty price text keeps its cached or table price.
    for (const dw::StoreProduct& s : found)
      if (!s.localizedPrice.empty()) self->setLocalisedPrice(s.key, s.localizedPrice);
  });
}

void Purchaser::Update() {
  if (s_.pendingKeys.empty() || !GameData::loadedGameData) return;
  std::vector<std::string> keys;
  // The waiting keys are moved to a local list before any is granted. acutalConsumePurchase can
  // append to pendingKeys, which would upset a loop running over that same vector, and an emptied
  // list also keeps the next Update from granting them again.
  keys.swap(s_.pendingKeys);
  for (const std::string& key : keys) acutalConsumePurchase(key);
}

// The record is reset at each call, so whatever a caller wrote into it last time does not show up
// in the next failed look-up. All such look-ups share this one object.
PRODUCT& Purchaser::Empty() {
  empty_ = PRODUCT{};
  return empty_;
}

// Searches by id because the table's order is free; the id is not an index. The reference points
// into prodcuts, so writes change the catalogue, and it must not be kept across a reload of the
// list.
PRODUCT& Purchaser::getProdcut(int id) {
  for (PRODUCT& p : prodcuts)
    if (Id(p) == id) return p;
  return Empty();
}

PRODUCT& Purchaser::getProdcut(const std::string& key) {
  for (PRODUCT& p : prodcuts)
    if (p.purchaseKey == key) return p;
  return Empty();
}

// The way to tell a real product from a failed look-up: the empty record has id 0, which is also
// the id of a listed product.
bool Purchaser::HasProduct(int id) const {
  for (const PRODUCT& p : prodcuts)
    if (Id(p) == id) return true;
  return false;
}

void Purchaser::setProductPrice(int id, const std::string& price) {
  if (!HasProduct(id)) return;  // writing "Price" under an empty key would serve no product
  PRODUCT& p = getProdcut(id);
  // A price from the store is not overwritten in memory. The backend's price is cached all the
  // same and is shown at the next start until the store answers again.
  if (!p.PriceLocalised) p.price = price;
  PlayerPrefs::SetString(p.purchaseKey + "Price", price);
  PlayerPrefs::Save();
}

void Purchaser::setProductGift(int id, int gift) {
  if (!HasProduct(id)) return;
  PRODUCT& p = getProdcut(id);
  p.giftValue = gift;
  // Stored as decimal text, the form ParseWhole reads back in Start.
  PlayerPrefs::SetString(p.purchaseKey + "GiftValue", std::to_string(gift));
  PlayerPrefs::Save();
}

// Marks the price as the store's, which makes setProductPrice leave it alone. It is not written to
// the preferences, so it has to be fetched again in each session; an unknown key changes nothing.
void Purchaser::setLocalisedPrice(const std::string& key, const std::string& price) {
  for (PRODUCT& p : prodcuts)
    if (p.purchaseKey == key) {
      p.price = price;
      p.PriceLocalised = true;
    }
}

void Purchaser::purchase(int id) {
  if (!HasProduct(id)) {
    dw::Log::Error("Purchase of an unknown product " + std::to_string(id));
    return;
  }
  // The key is copied as text because the store's answer can arrive when the catalogue record no
  // longer exists.
  const std::string key = getProdcut(id).purchaseKey;
  dw::Ref<Purchaser> self = this;
  engine().Module<dw::PlatformModule>().store().Purchase(key, [self, key](const dw::PurchaseResult& result) {
    // A cancelled purchase ends here silently; only a failed one is logged.
    if (!result.confirmed()) {
      if (result.outcome == dw::PurchaseResult::Outcome::Failed)
        dw::Log::Warning("Purchase of " + key + " failed: " + result.error);
      return;
    }
    // The catalogue may have been replaced meanwhile; the paid product is granted all the same.
    if (self)
      self->acutalConsumePurchase(key);
    else
      Purchaser::Instance()->acutalConsumePurchase(key);
  });
}

// The amount paid is giftValue, so a gift set by the backend through setProductGift changes what
// the pack credits. The booster and lollipop numbers of the two larger packs are fixed in this
// method and not read from the product.
void Purchaser::GrantCurrencyPack(const PRODUCT& p) {
  GameData* g = GameData::Instance();
  const int id = Id(p);
  // Ids 1 to 6 are gems and everything else is taken as coins, so callers must pass a gem or coin
  // pack only.
  const bool gems = id >= 1 && id <= 6;
  if (gems)
    g->AddGems(p.giftValue);
  else
    g->AddCoins(p.giftValue);
  // Coin packs start at 8, so subtracting 7 lines them up with the gem packs: coin pack 12 becomes
  // tier 5 and 13 becomes tier 6, and both currencies share the bonus rules below.
  const int tier = gems ? id : id - 7;  // 5 the value pack, 6 the master pack
  if (tier == 5) {
    AddBoosters(1, 1, 1);
    AddLollipops(1);
  } else if (tier == 6) {
    AddBoosters(2, 2, 2);
    g->AddEnergy(2);
    g->AddExtraCustomers(p.customerCount);
    g->AddExtraTime(p.time);
  }
  // One save after all credits, so the currency and its bonuses are stored together.
  g->saveData();
}

// An outfit shop in the scene takes over the whole purchase. Without it product 7 gives dress 2,
// product 14 dress 4 and any other id dress 5, so only the three outfit products may be passed.
void Purchaser::GrantOutfit(int productId) {
  if (CharcterShopManager* shop = CharcterShopManager::instance.get()) {
    shop->OnCharacterPurchase(productId);
    return;
  }
  // Bought with no outfit shop in the scene: owned now, worn from the shop.
  const int dress = productId == static_cast<int>(PURCHASE_ID::OUTFIT_ID_2)   ? 2
                    : productId == static_cast<int>(PURCHASE_ID::OUTFIT_ID_4) ? 4
                                                                              : 5;
  GameData* g = GameData::Instance();
  // With no card for the dress, nothing is marked, saved or reported.
  if (GAME_DATA::DressData* card = g->gameData.avatardata.getCard(static_cast<DressIdType>(dress))) {
    card->Purchased(true);
    g->saveData();
    CustomAnalytics::Instance()->AvatarPurchased("Outfit", dress);
  }
}

void Purchaser::acutalConsumePurchase(const std::string& purchaseKey) {
  if (!GameData::loadedGameData) {
    // Kept, once, until the save has loaded: a paid product is never dropped.
    for (const std::string& k : s_.pendingKeys)
      if (k == purchaseKey) return;
    s_.pendingKeys.push_back(purchaseKey);
    return;
  }
  // The key is checked against the list first, because getProdcut would answer an unknown key with
  // the empty record and Grant would then pass over it without a word.
  bool listed = false;
  for (const PRODUCT& p : prodcuts) listed = listed || p.purchaseKey == purchaseKey;
  if (!listed) {
    dw::Log::Error("Confirmed purchase of an unknown store key \"" + purchaseKey + "\": nothing granted");
    return;
  }
  // A copy, not a reference, so the grant and its reports work on one unchanging record even if a
  // screen called on the way alters the catalogue.
  const PRODUCT product = getProdcut(purchaseKey);
  Grant(product);
}

// Delivers the goods first and reports revenue after. Gem and coin packs are dealt with in the
// first half and return; every other product goes through the switch.
void Purchaser::Grant(const PRODUCT& p) {
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  LevelDesigner* levels = LevelDesigner::Instance();
  // The indices count from 0 and the report from 1, so area index 0 is sent as 1.
  analytics->PurchaseLoaction(levels->AreaIndex() + 1, levels->LevelIndex() + 1, levels->SubLevelIndex() + 1);
  const int id = Id(p);
  auto revenue = [&](const char* name) {
    analytics->logAppsFlyer_IN_App_Event(name, p.MultipleOfOne, p.purchaseKey, p.price);
  };
  // The shared path of the five sale packs: deliver, add to the running total and store it, then
  // log the sale and its revenue.
  auto sale = [&](const char* label, const char* revenueName) {
    GrantSaleOnPanel(id);
    AnalyticsData::TotalPurchases += p.MultipleOfOne;
    AnalyticsData::SaveToatalPurchaces();
    analytics->logSalePurchaseEvent(p.purchaseKey, label);
    revenue(revenueName);
  };
  // The two ranges leave out 7, an outfit that sits between the gem and the coin packs.
  const bool gemPack = id >= 1 && id <= 6;
  const bool coinPack = id >= 8 && id <= 13;
  if (gemPack || coinPack) {
    // The in-level shop is considered only during a level and the main shop only outside one. A
    // level without its shop therefore goes straight to the direct credit, even if a main shop
    // exists.
    IngameShopManager* inLevel = GameData::IsInGame() ? IngameShopManager::instance.get() : nullptr;
    if (inLevel && gemPack)
      inLevel->OnGemPackPurchase(id);
    else if (inLevel)
      inLevel->OnCoinPackPurchase(id);
    else if (ShopManager* shop = GameData::IsInGame() ? nullptr : ShopManager::instance.get()) {
      // In the decor room the main shop has separate handlers for the same packs.
      const bool room = Constant::CurrentState() == Constant::LIVING_DECOR_ROOM;
      if (gemPack && room)
        shop->OnRoomGemPackPurchase(id);
      else if (gemPack)
        shop->OnGemPackPurchase(id);
      else if (room)
        shop->OnRoomCoinPackPurchase(id);
      else
        shop->OnCoinPackPurchase(id);
    } else {
      GrantCurrencyPack(p);  // no screen to tell: still credited and saved
    }
    // The figures are updated the same way whichever branch above made the credit. GemsDolarValue
    // holds the latest purchase alone, while the two totals add up.
    if (gemPack) {
      AnalyticsData::GemsDolarValue = p.MultipleOfOne;
      AnalyticsData::GemsTotalPurchases += p.MultipleOfOne;
      AnalyticsData::TotalPurchases += p.MultipleOfOne;
      AnalyticsData::SaveGemPurchaces();
      analytics->logGemsPurchasedEvent(p.purchaseKey);
      revenue("Gems_Purchased");
    } else {
      AnalyticsData::CoinsDolarValue = p.MultipleOfOne;
      AnalyticsData::CoinsTotalPurchases += p.MultipleOfOne;
      AnalyticsData::TotalPurchases += p.MultipleOfOne;
      AnalyticsData::SaveCoinPurchaces();
      analytics->logCoinPurchasedEvent(p.purchaseKey);
      revenue("Coins_Purchased");
    }
    return;
  }
  if (p.purchaseID == PURCHASE_ID::OUTFIT_ID_2 || p.purchaseID == PURCHASE_ID::OUTFIT_ID_4 ||
      p.purchaseID == PURCHASE_ID::OUTFIT_ID_5)
    GrantOutfit(id);
  // Outfits were already granted just above, so their cases only report.
  switch (p.purchaseID) {
    case PURCHASE_ID::OUTFIT_ID_2:
      revenue("OUTFIT_ID_2");
      analytics->logPackPurchaseEvent(p.purchaseKey, "Outfit_2");
      break;
    case PURCHASE_ID::OUTFIT_ID_4:
      revenue("OUTFIT_ID_4");
      analytics->logPackPurchaseEvent(p.purchaseKey, "Outfit_4");
      break;
    case PURCHASE_ID::OUTFIT_ID_5:
      revenue("OUTFIT_ID_5");
      analytics->logPackPurchaseEvent(p.purchaseKey, "Outfit_5");
      break;
    case PURCHASE_ID::SALE_STARTER_PACK:
      sale("Sale Starter Pack", "Sale_Starter_Pack");
      break;
    case PURCHASE_ID::SALE_AVATAR_PACK:
      sale("Sale Avatar Pack", "Sale_Avatar_Pack");
      break;
    case PURCHASE_ID::SALE_VALUE_PACK:
      sale("Sale Value Pack", "Sale_Value_Pack");
      break;
    case PURCHASE_ID::SALE_GRAND_PACK:
      sale("Sale Grand Pack", "Sale_Grand_Pack");
      break;
    case PURCHASE_ID::SALE_MEGA_PACK:
      sale("Sale Mega Pack", "Sale_Mega_Pack");
      break;
    case PURCHASE_ID::SPIN_PACK:
      // The purchase is recorded and saved before the wheel is opened, so it holds even when no
      // wheel is in the scene.
      VexelConstant::SPIN_PACK_PURCHASED = true;
      VexelConstant::saveSpinPack();
      if (FortuneWheel::Instance) FortuneWheel::Instance->OpenSpinWheel();
      revenue("Spin_Wheel_Pack");
      analytics->logPackPurchaseEvent(p.purchaseKey, "Spin Wheel Pack");
      break;
    case PURCHASE_ID::WINNER_SET_PACK:
      if (WinnerSet* offer = WinnerSet::instance.get())
        offer->OnWinnerSetPurchase();
      else
        WinnerSet::GrantWithoutPanel();
      revenue("Winner_Wheel_Pack");
      analytics->logPackPurchaseEvent(p.purchaseKey, "Winner Set Pack");
      break;
    case PURCHASE_ID::BONUS_GAMEPLAY_PACK:
      // The premium run starts from the screen that sold it; with that screen
      // gone there is no run to start it from.
      if (VexelConstant::IsBonusLevel) {
        if (BonusResultScreen* result = BonusResultScreen::Instance.get())
          result->OnIAPSucess();
        else
          dw::Log::Error("Premium bonus run bought with no bonus result to start it from");
      } else if (StartBonusLevel* start = StartBonusLevel::Instance.get()) {
        start->OnIAPSucess();
      } else {
        dw::Log::Error("Premium bonus run bought with no bonus start pop-up to start it from");
      }
      revenue("Golden_Wheel_Pack");
      analytics->logPackPurchaseEvent(p.purchaseKey, "Golden Serve Pack");
      break;
    default:  // nothing is sold under the other ids
      break;
  }
}
