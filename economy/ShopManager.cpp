/*
 * Adds store packs, reward flights and the map's currency buttons to the tabs of ShopTabs. A buy
 * button checks its PackId and asks Purchaser for the product; a confirmed purchase arrives at one
 * of the four On...PackPurchase methods, which check the product id and pass it to GrantPack.
 * GrantPack credits first, then shows the flight and logs the event. The room flag chooses between
 * the decor room's counter and the map's flight layer. Gem packs are products 1 to 6 and coin
 * packs 8 to 13.
 */
#include "economy/ShopManager.hpp"

#include <string>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Registry.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "map/StartScreen.hpp"
#include "progression/DecorHudManager.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/FlyObjectController.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

void Show(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void Click() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }

// Indexed by PackId - 1, so the order must follow the pack numbers.
const char* const kGemNames[] = {"GEM PACK 1", "GEM PACK 2", "GEM PACK 3", "GEM PACK 4", "GEM VALUE PACK", "GEM MASTER PACK"};
const char* const kCoinNames[] = {"COIN PACK 1", "COIN PACK 2", "COIN PACK 3", "COIN PACK 4", "COIN VALUE PACK",
                                  "COIN MASTER PACK"};

bool InRoom() { return Constant::CurrentState() == Constant::LIVING_DECOR_ROOM; }

}  // namespace

void ShopManager::Awake() {
  // A later shop replaces an earlier one here.
  instance = this;
  purchasedId = -1;
}

void ShopManager::HudStep() {
  // ShowTab calls this on each tab change; in the decor room the map's buttons are left as they
  // are.
  if (InRoom()) return;
  Show(GemPlusButton, false);
  Show(CoinPlusButton, false);
  Show(EnergyHudButton, false);
  Show(TicketHudButton, false);
  Show(CoinHudButton, VexelConstant::COIN_SHOP_ENABELED());
}

void ShopManager::PurchaseGemPack(int PackId) {
  Click();
  // Guards the name table as well as the store: PackId 0 or 7 would index outside the six names.
  if (PackId < 1 || PackId > 6) return;
  Purchaser::Instance()->purchase(PackId);
  CustomAnalytics::Instance()->GemsShopButtonClick(kGemNames[PackId - 1]);
}

void ShopManager::PurchaseCoinPack(int PackId) {
  Click();
  if (PackId < 1 || PackId > 6) return;
  // Coin products follow seven places on: pack 1 buys product 8 and pack 6 buys product 13, the
  // range that OnCoinPackPurchase accepts.
  Purchaser::Instance()->purchase(PackId + 7);
  CustomAnalytics::Instance()->CoinsShopButtonClick(kCoinNames[PackId - 1]);
}

void ShopManager::FlyShown(bool gems, int amount, bool room) {
  if (room) {
    // Each flight refreshes the room's counter with the balance already credited.
    const UNLOCK_TYPE type = gems ? UNLOCK_TYPE::GEMS : UNLOCK_TYPE::COINS;
    DecorHudManager* hud = DecorHudManager::Current();
    FlyObjectController* fly = FlyObjectController::Current();
    if (!hud) return;
    if (!fly) {
      // With no flight to wait for, the counter is refreshed at once.
      hud->updateHud(type);
      return;
    }
    dw::Ref<DecorHudManager> counter(hud);
    // The flight ends later, when the display may be gone, so the callback holds a reference and
    // tests it again before the refresh.
    fly->startFlying(transform().position(), hud->getHudIconPos(type), type, [counter, type] {
      SoundManager::Instance()->PlaySound(SoundId::COIN_COLLECT_SOUND);
      if (counter) counter->updateHud(type);
    });
    return;
  }
  if (GameHudEffect* flights = GameHudEffect::Insatnce.get())
    flights->ShowEffect(&transform(), this, gems ? EFFECT_TYPE::GEMS : EFFECT_TYPE::COINS, amount);
}

void ShopManager::GrantPack(int id, bool gems, bool room) {
  // Takes a copy, so the amounts credited, shown and logged come from the same product data.
  const PRODUCT product = Purchaser::Instance()->getProdcut(id);
  Purchaser::GrantCurrencyPack(product);
  FlyShown(gems, product.giftValue, room);
  CustomAnalytics::Instance()->logSourceEvent(gems ? CustomAnalytics::Gems_Key : CustomAnalytics::Coins_Key,
                                              product.giftValue, room ? "RoomShop" : "Shop");
}

void ShopManager::OnGemPackPurchase(int id) {
  if (id >= 1 && id <= 6) GrantPack(id, true, false);
}
void ShopManager::OnCoinPackPurchase(int id) {
  // Id 7 lies between the gem and coin ranges and is granted by neither.
  if (id >= 8 && id <= 13) GrantPack(id, false, false);
}
void ShopManager::OnRoomGemPackPurchase(int id) {
  purchasedId = id;
  if (id >= 1 && id <= 6) GrantPack(id, true, true);
}
void ShopManager::OnRoomCoinPackPurchase(int id) {
  purchasedId = id;
  if (id >= 8 && id <= 13) GrantPack(id, false, true);
}

void ShopManager::WatchVideoPressed() {
  Click();
  // False means no video was asked for, so no click is logged. True comes only with tab 0 or 1,
  // which is why the else below can mean gems.
  if (!AskTabVideo(RewardType::SHOP_GEMS, RewardType::SHOP_COINS, "Shop")) return;
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  if (tabValue == 1)
    analytics->CoinsShopButtonClick("Watch Video");
  else
    analytics->GemsShopButtonClick("Watch Video");
}

void ShopManager::OnWatchVideoComplete(int reward) { CreditTabVideo(reward, "Shop"); }

// The place is looked up when the reward arrives, since no room flag comes with it.
void ShopManager::ShowTabVideoReward(bool gems, int reward) { FlyShown(gems, reward, InRoom()); }

void ShopManager::ClosePressed() {
  if (DecorUIHandler* room = DecorUIHandler::Current()) room->HidePage(DECOR_UI::RoomShopPopup);
}

void ShopManager::AfterBoosterPurchase(int PackId) {
  // Other packs leave the start screen's power-up counts unchanged, so it needs no reset for them.
  if (!CountedOnScreens(PackId)) return;
  if (StartScreen* start = StartScreen::Instance.get()) start->reset();
}

void ShopManager::OnLockObjectPressed(int PackId) {
  // Presses on a lock do nothing during a level or in the decor room.
  if (GameData::IsInGame() || InRoom()) return;
  GameData::OnLockObjectPressed(static_cast<BOOSTER_PACK_ID>(PackId));
}

// The base entry brings in the fields and methods registered for ShopTabs. The names are plain
// strings, so renaming a member does not rename its entry.
DISHWOLD_COMPONENT(ShopManager)
    .base<ShopTabs>()
    .field("GemPlusButton", &ShopManager::GemPlusButton)
    .field("CoinPlusButton", &ShopManager::CoinPlusButton)
    .field("CoinHudButton", &ShopManager::CoinHudButton)
    .field("EnergyHudButton", &ShopManager::EnergyHudButton)
    .field("TicketHudButton", &ShopManager::TicketHudButton)
    .method("PurchaseGemPack", &ShopManager::PurchaseGemPack)
    .method("PurchaseCoinPack", &ShopManager::PurchaseCoinPack)
    .method("WatchVideoPressed", &ShopManager::WatchVideoPressed)
    .method("ClosePressed", &ShopManager::ClosePressed);
