/*
 * Holds the common steps of the sale pack panels: formatting labels, asking the store for a
 * product and handing out what was bought. For a confirmed currency pack, GrantCurrencyPack reads
 * the contents through GrantOf, starts the icon flights, lets Credit add and save the goods, then
 * runs the caller's closing step and logs the events. GrantWithoutPanel reaches the same credits
 * with no panel and ends the offer itself. The avatar pack has its own path, GrantAvatarDresses,
 * because its goods are dresses and not amounts.
 */
#include "economy/SalePackPanel.hpp"

#include <cmath>
#include <cstdio>

#include "core/Constant.hpp"
#include "core/LocalizationManager.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "data/GameData.hpp"
#include "economy/Purchaser.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/ui/Graphic.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

using T = TimerRewardsEngine;

namespace {

// The flag and preference key of an unlimited-supply countdown.
bool* PeriodFlag(int countdown, const char** key) {
  // The key is written only in the cases that return a flag, so the caller must test the result
  // before using it. Flag and key must stay paired here, since Credit sets one and stores the
  // other.
  switch (countdown) {
    case T::UNLIMITED_SUPPLY_1H:
      *key = "IS_UNLIMITED_SUPPLY_1H_OPEN";
      return &Constant::IS_UNLIMITED_SUPPLY_1H_OPEN;
    case T::UNLIMITED_SUPPLY_2H:
      *key = "IS_UNLIMITED_SUPPLY_2H_OPEN";
      return &Constant::IS_UNLIMITED_SUPPLY_2H_OPEN;
    case T::UNLIMITED_SUPPLY_3H:
      *key = "IS_UNLIMITED_SUPPLY_3H_OPEN";
      return &Constant::IS_UNLIMITED_SUPPLY_3H_OPEN;
    case T::UNLIMITED_SUPPLY_4H:
      *key = "IS_UNLIMITED_SUPPLY_4H_OPEN";
      return &Constant::IS_UNLIMITED_SUPPLY_4H_OPEN;
    default:
      return nullptr;
  }
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // Continues behind the inserted text, so a replacement containing the searched text cannot loop.
  // The searched text must not be empty.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

void SalePackPanel::Update() {
  const int countdown = OfferCountdown();
  // A negative countdown means there is no time to show; the field then keeps its last text.
  if (TimeLeft && countdown >= 0) TimeLeft->text(T::Instance()->getCurrentTimeText(countdown));
}

std::string SalePackPanel::DiscountLabel(int percent) {
  return std::to_string(percent) + StringConstant::Percent + "\n" + StringConstant::Off;
}

std::string SalePackPanel::ShortNumber(float value) {
  // Infinity and NaN have no digits to trim, so they read "0".
  if (!std::isfinite(value)) return "0";
  // The largest float has 39 digits before the point; with a sign, the point and three decimals it
  // still fits.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
  std::string text = buffer;
  // Trailing zeros and a trailing point go: 15.000 reads 15, 7.500 reads 7.5.
  while (!text.empty() && text.back() == '0') text.pop_back();
  // The fixed three decimals guarantee a point, which stops the zero trimming before the whole
  // part: 100 goes from "100.000" to "100." and then "100".
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A small negative value rounds to "-0.000" and is trimmed to "-0": -0.0004 ends as "0".
  if (text == "-0") text = "0";
  return text;
}

std::string SalePackPanel::HoursLabel() {
  if (LocalizationManager::Language() == "Hindi") return ReplaceAll(StringConstant::Hours, ".", "-");
  return StringConstant::Hours;
}

// Sets the font along with the text, for words in the current language. Plain leaves the field's
// font alone and serves prices and numbers.
void SalePackPanel::Label(const dw::Ref<dw::Text>& field, const std::string& text) {
  if (!field) return;
  field->text(text);
  field->font(StringConstant::getFont());
}
void SalePackPanel::Plain(const dw::Ref<dw::Text>& field, const std::string& text) {
  if (field) field->text(text);
}
void SalePackPanel::Number(const dw::Ref<dw::Text>& field, int value) { Plain(field, std::to_string(value)); }
void SalePackPanel::Plus(const dw::Ref<dw::Text>& field, int value) { Plain(field, "+" + std::to_string(value)); }

const PRODUCT& SalePackPanel::Product(int id) { return Purchaser::Instance()->getProdcut(id); }

void SalePackPanel::ShowPrice(const PRODUCT& pack, const dw::Ref<dw::Text>& price, const dw::Ref<dw::Text>& discount) {
  Plain(price, pack.price);
  Label(discount, DiscountLabel(pack.extraPer));
}

void SalePackPanel::ShowCurrencyPack(const PRODUCT& pack, int undiscountedId, const dw::Ref<dw::Text>& gems,
                                     const dw::Ref<dw::Text>& coins, const dw::Ref<dw::Text>& price,
                                     const dw::Ref<dw::Text>& undiscountedPrice, const dw::Ref<dw::Text>& discount) {
  Number(gems, pack.gemCount);
  Number(coins, pack.coinCount);
  Plain(undiscountedPrice, Product(undiscountedId).price);
  ShowPrice(pack, price, discount);
}

void SalePackPanel::Buy(int productId) {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  Purchaser::Instance()->purchase(productId);
}

// The flights start first because they use this panel's transform, and `then` may close the panel.
// `then` must hold a callable; it runs after Credit has saved, so closing the panel does not
// affect the goods. The result comes from Fly alone: false does not mean that the grant failed.
bool SalePackPanel::GrantCurrencyPack(int productId, const char* label, const std::function<void()>& then) {
  const Grant grant = GrantOf(productId);
  const bool flying = Fly(grant.gems, grant.coins);
  Credit(grant);
  then();
  SourceEvents(grant.gems, grant.coins, label);
  return flying;
}

void SalePackPanel::ClosePanel(void (GameManager::*close)()) {
  if (GameManager* map = GameManager::Instance.get()) (map->*close)();
}

void SalePackPanel::EndOffer(void (MapScreen::*end)()) {
  // MapScreen::Instance() is reached only after the GameManager test, so without the map this does
  // nothing.
  if (GameManager::Instance) (MapScreen::Instance()->*end)();
}

bool SalePackPanel::Fly(int gems, int coins) {
  GameHudEffect* flights = GameHudEffect::Insatnce.get();
  // With no flight layer nothing is started, so a caller that gets false should not wait for
  // EffectOver.
  if (!flights) return false;
  flights->ShowEffect(&transform(), this, EFFECT_TYPE::GEMS, gems, DIR_TYPE::Y_DIR);
  flights->ShowEffect(&transform(), this, EFFECT_TYPE::COINS, coins, DIR_TYPE::Y_DIR);
  return true;
}

void SalePackPanel::SourceEvents(int gems, int coins, const char* label) {
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  analytics->logSourceEvent(CustomAnalytics::Gems_Key, gems, label);
  analytics->logSourceEvent(CustomAnalytics::Coins_Key, coins, label);
}

// Copies into the grant just the product fields that belong to the pack. A product may carry other
// counts, but those left out here stay 0 and Credit skips them.
SalePackPanel::Grant SalePackPanel::GrantOf(int productId) {
  const PRODUCT& p = Product(productId);
  Grant g;
  g.gems = p.gemCount;
  g.coins = p.coinCount;
  switch (static_cast<PURCHASE_ID>(productId)) {
    case PURCHASE_ID::SALE_STARTER_PACK:
      g.customers = p.customerCount;
      g.time = p.time;
      g.countdown = T::UNLIMITED_SUPPLY_1H;
      break;
    case PURCHASE_ID::SALE_VALUE_PACK:
    // The value and grand packs hand out the same kinds of goods and differ in the period: two
    // hours against three.
    case PURCHASE_ID::SALE_GRAND_PACK:
      g.customers = p.customerCount;
      g.lollipops = p.lollipopCount;
      g.tips = p.tipCount;
      g.noBurns = p.noBurnCount;
      g.instantCooks = p.instantCookCount;
      g.countdown = productId == static_cast<int>(PURCHASE_ID::SALE_VALUE_PACK) ? T::UNLIMITED_SUPPLY_2H
                                                                                 : T::UNLIMITED_SUPPLY_3H;
      break;
    case PURCHASE_ID::SALE_MEGA_PACK:
      g.lollipops = p.lollipopCount;
      g.tips = p.tipCount;
      g.instantCooks = p.instantCookCount;
      g.countdown = T::UNLIMITED_SUPPLY_4H;
      break;
    default:
      // Returns a fresh Grant, dropping the gems and coins copied above, so a product without a
      // row here grants no amounts.
      return Grant{};
  }
  return g;
}

// Amounts are added to the balances on each call, so this must run once per confirmed purchase.
void SalePackPanel::Credit(const Grant& grant) {
  GameData* game = GameData::Instance();
  game->AddGems(grant.gems);
  game->AddCoins(grant.coins);
  if (grant.customers) game->AddExtraCustomers(grant.customers);
  if (grant.time > 0) game->AddExtraTime(grant.time);
  // LOLLIPOP reads without an argument and writes a new total with one, so the old count has to be
  // added: 3 owned and 2 granted stores 5.
  if (grant.lollipops) game->LOLLIPOP(game->LOLLIPOP() + grant.lollipops);
  DecorativeAndPowerUpManager* boosters = DecorativeAndPowerUpManager::Instance();
  if (grant.tips) boosters->AddPowerUpCount(POWERUP_ID::TIP, grant.tips);
  if (grant.noBurns) boosters->AddPowerUpCount(POWERUP_ID::NO_BURN, grant.noBurns);
  if (grant.instantCooks) boosters->AddPowerUpCount(POWERUP_ID::INSTANT_COOK, grant.instantCooks);
  // Saves the goods before the period starts. The period's flag is kept separately in the
  // preferences and needs its own Save below.
  game->saveData();
  const char* key = nullptr;
  if (bool* flag = PeriodFlag(grant.countdown, &key)) {
    *flag = true;
    // Comes after the flag is set, since the countdown may run only with the flag on.
    T::Instance()->initRewardTimer(grant.countdown);
    dw::PlayerPrefs::SetString(key, "True");
    dw::PlayerPrefs::Save();
  }
  AdMobSdkManager::Instance()->IsPremium(true);
}

void SalePackPanel::GrantAvatarDresses() {
  GameData* game = GameData::Instance();
  // A dress without a card is skipped and the others are still granted.
  for (DressIdType dress : {DressIdType::Dress_Id2, DressIdType::Dress_Id4, DressIdType::Dress_Id5})
    if (GAME_DATA::DressData* card = game->gameData.avatardata.getCard(dress)) {
      card->SetFirstTimeUssageCompleted();
      card->Purchased(true);
    }
  game->saveData();
  AdMobSdkManager::Instance()->IsPremium(true);
}

void SalePackPanel::GrantWithoutPanel(int productId) {
  const auto id = static_cast<PURCHASE_ID>(productId);
  // GrantOf has no row for the avatar pack and would return an empty grant, so its dresses are
  // given directly.
  if (id == PURCHASE_ID::SALE_AVATAR_PACK)
    GrantAvatarDresses();
  else
    Credit(GrantOf(productId));
  // Only the map ends an offer: its hub is looked up while the map is there.
  switch (id) {
    case PURCHASE_ID::SALE_STARTER_PACK:
      EndOffer(&MapScreen::starterPackTimeCompleted);
      break;
    case PURCHASE_ID::SALE_AVATAR_PACK:
      EndOffer(&MapScreen::AvatarPackTimeCompleted);
      break;
    case PURCHASE_ID::SALE_VALUE_PACK:
    case PURCHASE_ID::SALE_GRAND_PACK:
      // The value and grand packs share one limited offer, so buying either ends it.
      EndOffer(&MapScreen::LimitedPackTimeCompleted);
      break;
    case PURCHASE_ID::SALE_MEGA_PACK:
      EndOffer(&MapScreen::MegaPackTimeCompleted);
      break;
    default:
      break;
  }
}
