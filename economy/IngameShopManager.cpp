/*
 * Runs the shop opened inside a level, which stands frozen while the shop is open. A confirmed
 * pack is credited first and then handed to Grant, which lets time run, blocks presses and starts
 * the icon flight; EffectOver leads to EndOfFlight, which frees the buttons and freezes the level
 * again. PlayEffect lets time run for a booster's animation through BoosterEffect, without
 * blocking presses. Time scale and clickAllowed are the shared state, and both end steps check
 * that the shop is still open before freezing.
 */
#include "economy/IngameShopManager.hpp"

#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/Text.hpp"
#include "level_ui/IngameGameHudEffect.hpp"
#include "level_ui/ResultScreen.hpp"
#include "level_ui/UIManager.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

void Click() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }

// The level's time is frozen again only while the shop still stands open.
bool ShopOpen() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->ShopPopOpen;
}

}  // namespace

void IngameShopManager::Awake() {
  instance = this;
  clickAllowed = true;
}

void IngameShopManager::OnDisable() { clickAllowed = true; }

void IngameShopManager::Update() {
  ShopTabs::Update();
  const GameData& game = *GameData::Instance();
  // The balance already includes a grant whose icons are still flying, so the part in the air is
  // taken off: 120 gems with 20 in flight read 100.
  if (CurrentGemText)
    CurrentGemText->text(dw::text::ToText(game.GEM() - IngameGameHudEffect::ShownInAirOf(EFFECT_TYPE::GEMS)));
  if (CurrentCoinText)
    CurrentCoinText->text(dw::text::ToText(game.COIN() - IngameGameHudEffect::ShownInAirOf(EFFECT_TYPE::COINS)));
}

void IngameShopManager::OnClosePressed() {
  if (clickAllowed) UIManager::Instance()->CloseShopPanel();
}

void IngameShopManager::PurchaseGemPack(int PackId) {
  if (!clickAllowed) return;
  Click();
  if (PackId < 1 || PackId > 6) return;
  Purchaser::Instance()->purchase(PackId);
}

void IngameShopManager::PurchaseCoinPack(int PackId) {
  Click();
  if (PackId < 1 || PackId > 6) return;
  // Coin packs are products 8 to 13: button 1 buys product 8 and button 6 product 13, the range
  // OnCoinPackPurchase accepts.
  Purchaser::Instance()->purchase(PackId + 7);
}

void IngameShopManager::Grant(bool gems, int amount) {
  dw::Time::timeScale(1);
  // Stays false until EndOfFlight or OnDisable sets it back; without the EffectOver call in the
  // else branch, a grant with no flight would leave the gem and close buttons dead.
  clickAllowed = false;
  if (IngameGameHudEffect* flights = IngameGameHudEffect::Insatnce.get())
    flights->ShowEffect(&transform(), this, gems ? EFFECT_TYPE::GEMS : EFFECT_TYPE::COINS, amount);
  else
    EffectOver();  // nothing to fly: the end step still runs
}

void IngameShopManager::OnGemPackPurchase(int id) {
  if (id < 1 || id > 6) return;
  const PRODUCT product = Purchaser::Instance()->getProdcut(id);
  // Credited before the flight starts, because Update subtracts the amount in the air from the
  // balance.
  Purchaser::GrantCurrencyPack(product);
  Grant(true, product.giftValue);
  CustomAnalytics::Instance()->logSourceEvent(CustomAnalytics::Gems_Key, product.giftValue, "IngameShop");
}

void IngameShopManager::OnCoinPackPurchase(int id) {
  if (id < 8 || id > 13) return;
  const PRODUCT product = Purchaser::Instance()->getProdcut(id);
  Purchaser::GrantCurrencyPack(product);
  Grant(false, product.giftValue);
  CustomAnalytics::Instance()->logSourceEvent(CustomAnalytics::Coins_Key, product.giftValue, "IngameShop");
}

void IngameShopManager::WatchVideoPressed() {
  Click();
  AskTabVideo(RewardType::INGAME_SHOP_GEMS, RewardType::INGAME_SHOP_COINS,
              "IngameShop");
}

void IngameShopManager::OnWatchVideoComplete(int reward) { CreditTabVideo(reward, "IngameShop"); }

void IngameShopManager::ShowTabVideoReward(bool gems, int reward) { Grant(gems, reward); }

void IngameShopManager::EffectOver() { CallEffectOver(); }
void IngameShopManager::CallEffectOver() { StartCoroutine(EndOfFlight()); }

dw::Routine IngameShopManager::EndOfFlight() {
  co_await dw::Seconds(1);
  clickAllowed = true;
  // The shop may have been closed during the wait; freezing then would stop a level in play.
  if (ShopOpen()) dw::Time::timeScale(0);
}

void IngameShopManager::PlayEffect(int PackId) {
  SoundManager::Instance()->PlaySound(SoundId::UPGRADE_SOUND);
  dw::Time::timeScale(1);
  // A bad index or an empty slot skips only the animation; the sound and the timed run still
  // happen.
  if (PackId >= 0 && static_cast<size_t>(PackId) < boosterAnimaror.size() && boosterAnimaror[PackId])
    boosterAnimaror[PackId]->SetTrigger("BoosterTrigger");
  // No clip gives 0, and BoosterEffect then waits a single frame before restoring the freeze.
  StartCoroutine(BoosterEffect(effectClip ? effectClip.Length() : 0.f));
}

dw::Routine IngameShopManager::BoosterEffect(float seconds) {
  if (seconds > 0)
    co_await dw::Seconds(seconds);
  else
    co_await dw::NextFrame();
  if (ShopOpen()) dw::Time::timeScale(0);
}

void IngameShopManager::AfterBoosterPurchase(int PackId) {
  if (!CountedOnScreens(PackId)) return;
  if (ResultScreen* result = ResultScreen::instance.get()) result->SetPowerInfo();
}

void IngameShopManager::OnLockObjectPressed(int PackId) {
  GameData::OnLockObjectPressed(static_cast<BOOSTER_PACK_ID>(PackId));
}

DISHWOLD_COMPONENT(IngameShopManager)
    .base<ShopTabs>()
    .field("CurrentGemText", &IngameShopManager::CurrentGemText)
    .field("CurrentCoinText", &IngameShopManager::CurrentCoinText)
    .field("effectClip", &IngameShopManager::effectClip)
    .method("OnClosePressed", &IngameShopManager::OnClosePressed)
    .method("PurchaseGemPack", &IngameShopManager::PurchaseGemPack)
    .method("PurchaseCoinPack", &IngameShopManager::PurchaseCoinPack)
    .method("WatchVideoPressed", &IngameShopManager::WatchVideoPressed);
