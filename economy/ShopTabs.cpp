/*
 * Runs a shop with three tabs: gems (tabValue 0), coins (1) and boosters (2). The open methods
 * fill a tab's texts and go through ShowTab, which sets tabValue; Update and the video methods
 * read it to choose the currency. Boosters are paid for in gems: PurchaseBoosterPack takes the
 * price through CheckMoney, adds the contents, saves, and then plays the effect. Derived shops
 * join in through HudStep, AfterBoosterPurchase, ShowTabVideoReward and SinkPlace.
 */
#include "economy/ShopTabs.hpp"

#include <string>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "economy/BoosterDesigner.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Registry.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/MapTexts.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

void Show(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

template <class T>
T* At(const std::vector<dw::Ref<T>>& list, size_t i) {
  // An index past the end gives null, so a scene may configure fewer entries than the loops below
  // visit.
  return i < list.size() ? list[i].get() : nullptr;
}

void SetAll(const std::vector<dw::Ref<dw::Text>>& labels, const std::string& value, const std::string& font) {
  for (const auto& l : labels) SetMapText(l, value, font);
}

void SetNumber(const dw::Ref<dw::Text>& label, const std::string& value) {
  if (label) label->text(value);
}
void SetNumber(dw::Text* label, const std::string& value) {
  if (label) label->text(value);
}

void Click() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }

// True when the map help rejects the press; the open buttons then return without sound or tab
// change.
bool Gated() { return MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE); }

}  // namespace

// Writes just the captions that stay the same on every tab; prices and amounts are filled in when
// their tab opens.
void ShopTabs::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetAll(MasterPacktext, StringConstant::Master_Pack, font);
  SetAll(ValuePacktext, StringConstant::Value_Pack, font);
  SetAll(DiamondsText, StringConstant::Diamonds, font);
  SetAll(CoinsText, StringConstant::Coins, font);
  SetAll(BoostersText, StringConstant::Boosters, font);
  SetAll(MostPopularText, StringConstant::Most_Popular, font);
}

void ShopTabs::Update() {
  // Availability can change while the shop is open, so it is asked again each frame. Only the open
  // tab's button is handled here; the open methods must hide the other one, or it would stay
  // visible.
  if (tabValue == 0) Show(WatchVideoGemButton, AdMobSdkManager::Instance()->IsRewardedAdAvailable());
  if (tabValue == 1) Show(WatchVideoCoinButton, AdMobSdkManager::Instance()->IsRewardedAdAvailable());
}

void ShopTabs::OpenDiamondPanel() {
  if (Gated()) return;
  Click();
  DiamonalPanelOpen();
}
void ShopTabs::OpenCoinPanel() {
  if (Gated()) return;
  Click();
  CoinPanelOpen();
}
void ShopTabs::OpenBoosterPanel() {
  if (Gated()) return;
  Click();
  BoosterPanelOpen();
}
// These three skip the help check as well as the sound, for tab changes made by code, such as
// CheckMoney sending the player to the gems.
void ShopTabs::OpenDiamondPanelWithoutSound() { DiamonalPanelOpen(); }
void ShopTabs::OpenCoinPanelWithoutSound() { CoinPanelOpen(); }
void ShopTabs::OpenBoosterPanelWithoutSound() { BoosterPanelOpen(); }

void ShopTabs::ShowTab(int tab) {
  // Set before HudStep, so an override that reads tabValue sees the new tab.
  tabValue = tab;
  const bool coinShop = VexelConstant::COIN_SHOP_ENABELED();
  HudStep();
  Show(diamondPanel, tab == 0);
  Show(CoinPanel, tab == 1);
  Show(boosterPanel, tab == 2);
  // The coin buttons follow the coin shop switch and not the open tab.
  for (const auto& b : coinButton) Show(b, coinShop);
  Show(diamondSelTab, tab == 0);
  Show(coinSelTab, tab == 1);
  Show(boosterSelTab, tab == 2);
}

void ShopTabs::DiamonalPanelOpen() {
  // Update stops handling the coin button once tab 0 is open, so it is hidden here.
  Show(WatchVideoCoinButton, false);
  SetNumber(WatchVideoGemValue, "+" + std::to_string(GameData::Instance()->WatchVideoGemValue()));
  SetMapText(WatchVideoGemFreeText, StringConstant::FREE, StringConstant::getFont());
  ShowTab(0);
  Purchaser* products = Purchaser::Instance();
  for (size_t j = 0; j < 6; ++j) {
    // Rows count from 0 and gem products from 1: row 0 shows product 1 and row 5 shows product 6.
    const PRODUCT& p = products->getProdcut(static_cast<int>(j) + 1);
    SetNumber(At(gemsPriceText, j), p.price);
    SetNumber(At(gemsValueText, j), std::to_string(p.giftValue));
  }
}

void ShopTabs::CoinPanelOpen() {
  Show(WatchVideoGemButton, false);
  SetNumber(WatchVideoCoinValue, "+" + std::to_string(GameData::Instance()->WatchVideoCoinValue()));
  SetMapText(WatchVideoCoinFreeText, StringConstant::FREE, StringConstant::getFont());
  ShowTab(1);
  Purchaser* products = Purchaser::Instance();
  for (size_t j = 0; j < 6; ++j) {
    // Coin products start at 8, so row 0 shows product 8 and row 5 shows product 13.
    const PRODUCT& p = products->getProdcut(static_cast<int>(j) + 8);
    SetNumber(At(coinPriceText, j), p.price);
    SetNumber(At(coinValueText, j), std::to_string(p.giftValue));
  }
}

void ShopTabs::BoosterPanelOpen() {
  // Update handles neither video button on the booster tab, so both are hidden.
  Show(WatchVideoCoinButton, false);
  Show(WatchVideoGemButton, false);
  ShowTab(2);
  FillBoosterTab();
}

// Rebuilds the whole booster tab on each opening, so packs unlocked since the last visit show as
// open.
void ShopTabs::FillBoosterTab() {
  const std::string font = StringConstant::getFont();
  const std::string off = StringConstant::Percent + "\n" + StringConstant::Off;
  // SetMapText takes a reference while At returns a plain pointer, hence the wrapping, here and
  // below.
  if (dw::Text* t = At(OfferText, 0)) SetMapText(dw::Ref<dw::Text>(t), "10" + off, font);
  if (dw::Text* t = At(OfferText, 1)) SetMapText(dw::Ref<dw::Text>(t), "20" + off, font);
  SetAll(LockedText, StringConstant::Locked, font);

  // Writes the texts of a locked slot. Slot i stands for pack i + 4, and only slots 0 to 2, packs
  // 4 to 6, have a title of their own to write.
  auto lockedTexts = [&](size_t i) {
    if (i < 3)
      if (dw::Text* t = At(boosterLockedTittleText, i))
        SetMapText(dw::Ref<dw::Text>(t), BoosterDesigner::getProductTittle(static_cast<int>(i) + 4), font);
    if (i != 3)
      if (dw::Text* t = At(boosterLockedText, i)) SetMapText(dw::Ref<dw::Text>(t), StringConstant::Locked, font);
  };
  // While exactly one area is unlocked, every slot but the fourth is locked, whatever
  // IsBoosterUnlocked would say.
  const bool oneArea = GameData::Instance()->GetUnlockedAreaCardCount() == 1;
  for (size_t i = 0; i < lockObject.size(); ++i) {
    // The first combo pack is never locked.
    if (i == 3) {
      Show(lockObject[i], false);
      continue;
    }
    // Slot 0 asks about pack 4 and slot 4 about pack 8. With one area the second test is not
    // reached.
    const bool open =
        !oneArea && DecorativeAndPowerUpManager::Instance()->IsBoosterUnlocked(static_cast<BOOSTER_PACK_ID>(i + 4));
    Show(lockObject[i], !open);
    // The offer badge belongs to slot 4 and must not show over a locked pack.
    if (i == 4) Show(BoosterOffer, open);
    if (!open) lockedTexts(i);
  }

  BoosterDesigner* table = BoosterDesigner::Instance();
  // Packs 0 to 3 read "Add" and the title, and pack 1 also puts its amount between them: a gift
  // value of 15 gives "Add 15" and the title. Packs 4 to 6 show the title alone.
  for (int i = 0; i <= 6; ++i) {
    dw::Text* label = At(boosterValueText, static_cast<size_t>(i));
    if (!label) continue;
    const std::string title = BoosterDesigner::getProductTittle(i);
    std::string value;
    if (i == 1)
      value = StringConstant::Add + " " + std::to_string(table->getProduct(BOOSTER_PACK_ID::TIME).giftValue) + " " + title;
    else if (i <= 3)
      value = StringConstant::Add + " " + title;
    else
      value = title;
    SetMapText(dw::Ref<dw::Text>(label), value, font);
  }
  for (int i = 0; i < BoosterDesigner::kPackCount; ++i)
    SetNumber(At(boosterPriceText, static_cast<size_t>(i)), std::to_string(table->getProduct(i).price));
}

// Names the packs that add power-ups, which must match AddBoosterContents. The first combo pack is
// left out because it gives customers, time and lollipops but no power-up.
bool ShopTabs::CountedOnScreens(int PackId) {
  const auto pack = static_cast<BOOSTER_PACK_ID>(PackId);
  return pack == BOOSTER_PACK_ID::INSTANT_COOK || pack == BOOSTER_PACK_ID::NOBURN ||
         pack == BOOSTER_PACK_ID::EXTRA_TIP || pack == BOOSTER_PACK_ID::COMBOPACK2;
}

// Adds the contents without charging or saving; PurchaseBoosterPack does both around this call.
void ShopTabs::AddBoosterContents(const BoosterProduct& pack) {
  GameData* game = GameData::Instance();
  DecorativeAndPowerUpManager* powers = DecorativeAndPowerUpManager::Instance();
  // The amount is gift value times multiplier: 3 with a multiplier of 2 gives 6.
  const int n = pack.giftValue * pack.multiplyer;
  const int m = pack.multiplyer;
  switch (pack.purchaseID) {
    case BOOSTER_PACK_ID::CUSTOMER: game->AddExtraCustomers(n); break;
    case BOOSTER_PACK_ID::TIME: game->AddExtraTime(static_cast<float>(n)); break;
    case BOOSTER_PACK_ID::SUPPLY: game->AddEnergy(n); break;
    case BOOSTER_PACK_ID::LOLLIPOP: game->LOLLIPOP(game->LOLLIPOP() + n); break;
    case BOOSTER_PACK_ID::INSTANT_COOK: powers->AddPowerUpCount(POWERUP_ID::INSTANT_COOK, n); break;
    case BOOSTER_PACK_ID::NOBURN: powers->AddPowerUpCount(POWERUP_ID::NO_BURN, n); break;
    case BOOSTER_PACK_ID::EXTRA_TIP: powers->AddPowerUpCount(POWERUP_ID::TIP, n); break;
    case BOOSTER_PACK_ID::COMBOPACK1:
    case BOOSTER_PACK_ID::COMBOPACK2:
      game->AddExtraCustomers(n);
      // A combo's time depends on the multiplier alone, 15 for each: a gift value of 1 and a
      // multiplier of 3 give 3 customers, 3 lollipops and 45 of time.
      game->AddExtraTime(static_cast<float>(m * 15));
      game->LOLLIPOP(game->LOLLIPOP() + n);
      // The second combo pack holds everything in the first and adds the three power-ups.
      if (pack.purchaseID == BOOSTER_PACK_ID::COMBOPACK2) {
        powers->AddPowerUpCount(POWERUP_ID::NO_BURN, n);
        powers->AddPowerUpCount(POWERUP_ID::INSTANT_COOK, n);
        powers->AddPowerUpCount(POWERUP_ID::TIP, n);
      }
      break;
    default: break;
  }
}

void ShopTabs::PurchaseBoosterPack(int PackId) {
  Click();
  // The id must be in range before it reaches the product table and, later, the animator list.
  if (PackId < 0 || PackId >= BoosterDesigner::kPackCount) return;
  const BoosterProduct pack = BoosterDesigner::Instance()->getProduct(PackId);
  // On success the gems are already taken, so nothing between here and saveData may return early,
  // or the player would pay without receiving the pack.
  if (!CheckMoney(pack.price)) return;
  AddBoosterContents(pack);
  // Paid with gems: kept at once, like every other grant of the shop.
  GameData::Instance()->saveData();
  PlayEffect(PackId);
  CustomAnalytics::Instance()->BoosterPurchased(PackId);
  AfterBoosterPurchase(PackId);
}

// Charges as well as checks, so call it once per purchase. A balance equal to the price is enough:
// 20 gems pay a price of 20 and leave 0, while 19 open the gem tab and change no balance. Saving
// is left to the caller.
bool ShopTabs::CheckMoney(int Price) {
  GameData* game = GameData::Instance();
  if (game->GEM() < Price) {
    OpenDiamondPanelWithoutSound();
    return false;
  }
  game->SubGems(Price);
  CustomAnalytics::Instance()->logSinkEvent(CustomAnalytics::Gems_Key, Price, SinkPlace());
  return true;
}

void ShopTabs::PlayEffect(int PackId) {
  SoundManager::Instance()->PlaySound(SoundId::UPGRADE_SOUND);
  // PackId is the index into the animators; a pack without one still plays the sound.
  if (dw::Animator* a = At(boosterAnimaror, static_cast<size_t>(PackId))) a->SetTrigger("BoosterTrigger");
}

// OnLockObjectPressed is virtual, so the pointer registered here calls the derived shop's
// override.
DISHWOLD_COMPONENT(ShopTabs)
    .field("WatchVideoGemButton", &ShopTabs::WatchVideoGemButton)
    .field("WatchVideoGemFreeText", &ShopTabs::WatchVideoGemFreeText)
    .field("WatchVideoGemValue", &ShopTabs::WatchVideoGemValue)
    .field("WatchVideoCoinButton", &ShopTabs::WatchVideoCoinButton)
    .field("WatchVideoCoinFreeText", &ShopTabs::WatchVideoCoinFreeText)
    .field("WatchVideoCoinValue", &ShopTabs::WatchVideoCoinValue)
    .field("diamondPanel", &ShopTabs::diamondPanel)
    .field("CoinPanel", &ShopTabs::CoinPanel)
    .field("boosterPanel", &ShopTabs::boosterPanel)
    .field("diamondSelTab", &ShopTabs::diamondSelTab)
    .field("coinSelTab", &ShopTabs::coinSelTab)
    .field("boosterSelTab", &ShopTabs::boosterSelTab)
    .field("coinButton", &ShopTabs::coinButton)
    .field("gemsValueText", &ShopTabs::gemsValueText)
    .field("gemsPriceText", &ShopTabs::gemsPriceText)
    .field("coinValueText", &ShopTabs::coinValueText)
    .field("coinPriceText", &ShopTabs::coinPriceText)
    .field("lockObject", &ShopTabs::lockObject)
    .field("boosterValueText", &ShopTabs::boosterValueText)
    .field("boosterLockedTittleText", &ShopTabs::boosterLockedTittleText)
    .field("boosterLockedText", &ShopTabs::boosterLockedText)
    .field("boosterPriceText", &ShopTabs::boosterPriceText)
    .field("boosterAnimaror", &ShopTabs::boosterAnimaror)
    .field("MasterPacktext", &ShopTabs::MasterPacktext)
    .field("ValuePacktext", &ShopTabs::ValuePacktext)
    .field("BoostersText", &ShopTabs::BoostersText)
    .field("DiamondsText", &ShopTabs::DiamondsText)
    .field("CoinsText", &ShopTabs::CoinsText)
    .field("BoosterOffer", &ShopTabs::BoosterOffer)
    .field("OfferText", &ShopTabs::OfferText)
    .field("LockedText", &ShopTabs::LockedText)
    .field("MostPopularText", &ShopTabs::MostPopularText)
    .method("OpenDiamondPanel", &ShopTabs::OpenDiamondPanel)
    .method("OpenCoinPanel", &ShopTabs::OpenCoinPanel)
    .method("OpenBoosterPanel", &ShopTabs::OpenBoosterPanel)
    .method("PurchaseBoosterPack", &ShopTabs::PurchaseBoosterPack)
    .method("OnLockObjectPressed", &ShopTabs::OnLockObjectPressed);

void ShopTabs::CreditTabVideo(int reward, const char* place) {
  // The tab open when the reward arrives picks the currency. With any other tab this returns
  // before crediting, saving or logging.
  if (tabValue != 0 && tabValue != 1) return;
  GameData* game = GameData::Instance();
  const bool gems = tabValue == 0;
  if (gems) {
    // Only videos watched for gems raise this count.
    game->WatchedVideoCount(game->WatchedVideoCount() + 1);
    game->AddGems(reward);
  } else {
    game->AddCoins(reward);
  }
  // Saved before the display, so the reward does not depend on the flight being shown.
  game->saveData();
  ShowTabVideoReward(gems, reward);
  CustomAnalytics::Instance()->logSourceEvent(gems ? CustomAnalytics::Gems_Key : CustomAnalytics::Coins_Key, reward,
                                              place);
}

// Asks for a video for the open tab. True means that the video was requested, not that it was
// watched; the reward is credited separately by CreditTabVideo.
bool ShopTabs::AskTabVideo(RewardType gemsReward, RewardType coinsReward, const char* place) {
  AdMobSdkManager* ads = AdMobSdkManager::Instance();
  // Returns before a reward is set or an event is logged, so a refused request leaves nothing
  // behind.
  if (!ads->IsRewardedAdAvailable() || (tabValue != 0 && tabValue != 1)) return false;
  const bool coins = tabValue == 1;
  const GameData& game = *GameData::Instance();
  // The reward type and amount are set before the video starts, so they are in place when it ends.
  ads->setReward(coins ? coinsReward : gemsReward,
                 coins ? game.WatchVideoCoinValue() : game.WatchVideoGemValue(), &transform());
  ads->ShowRewardedAd(place);
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  if (coins)
    analytics->WatchVideoCoin(place);
  else
    analytics->WatchVideoGem(place);
  return true;
}
