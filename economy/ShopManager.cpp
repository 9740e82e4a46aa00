#include "economy/ShopManager.hpp"

#include <string>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Registry.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/MapTexts.hpp"
#include "progression/DecorUIHandler.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

void Show(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void SetAll(const std::vector<dw::Ref<dw::Text>>& labels, const std::string& value, const std::string& font) {
  for (const auto& l : labels) SetMapText(l, value, font);
}

void SetNumber(const dw::Ref<dw::Text>& label, const std::string& value) {
  if (label) label->text(value);
}

void Click() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }

const char* const kGemNames[] = {"GEM PACK 1", "GEM PACK 2", "GEM PACK 3", "GEM PACK 4", "GEM VALUE PACK", "GEM MASTER PACK"};
const char* const kCoinNames[] = {"COIN PACK 1", "COIN PACK 2", "COIN PACK 3", "COIN PACK 4", "COIN VALUE PACK",
                                  "COIN MASTER PACK"};

}  // namespace

void ShopManager::Awake() {
  instance = this;
  purchasedId = -1;
}

void ShopManager::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetAll(MasterPacktext, StringConstant::Master_Pack, font);
  SetAll(ValuePacktext, StringConstant::Value_Pack, font);
  SetAll(DiamondsText, StringConstant::Diamonds, font);
  SetAll(CoinsText, StringConstant::Coins, font);
  SetAll(BoostersText, StringConstant::Boosters, font);
  SetAll(MostPopularText, StringConstant::Most_Popular, font);
}

void ShopManager::Update() {
  if (tabValue == 0) Show(WatchVideoGemButton, AdMobSdkManager::Instance()->IsRewardedAdAvailable());
  if (tabValue == 1) Show(WatchVideoCoinButton, AdMobSdkManager::Instance()->IsRewardedAdAvailable());
}

void ShopManager::OpenDiamondPanel() {
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  Click();
  DiamonalPanelOpen();
}
void ShopManager::OpenCoinPanel() {
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  Click();
  CoinPanelOpen();
}
void ShopManager::OpenBoosterPanel() {
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  Click();
  BoosterPanelOpen();
}
void ShopManager::OpenDiamondPanelWithoutSound() { DiamonalPanelOpen(); }
void ShopManager::OpenCoinPanelWithoutSound() { CoinPanelOpen(); }
void ShopManager::OpenBoosterPanelWithoutSound() { BoosterPanelOpen(); }

// What every tab's opening shares: the map's counter buttons, the page, the marker.
void ShopManager::ShowTab(int tab) {
  tabValue = tab;
  const bool coinShop = VexelConstant::COIN_SHOP_ENABELED();
  if (Constant::CurrentState() != Constant::LIVING_DECOR_ROOM) {
    Show(GemPlusButton, false);
    Show(CoinPlusButton, false);
    Show(EnergyHudButton, false);
    Show(TicketHudButton, false);
    Show(CoinHudButton, coinShop);
  }
  Show(diamondPanel, tab == 0);
  Show(CoinPanel, tab == 1);
  Show(boosterPanel, tab == 2);
  for (const auto& b : coinButton) Show(b, coinShop);
  Show(diamondSelTab, tab == 0);
  Show(coinSelTab, tab == 1);
  Show(boosterSelTab, tab == 2);
}

void ShopManager::DiamonalPanelOpen() {
  Show(WatchVideoCoinButton, false);
  SetNumber(WatchVideoGemValue, "+" + std::to_string(GameData::Instance()->WatchVideoGemValue()));
  SetMapText(WatchVideoGemFreeText, StringConstant::FREE, StringConstant::getFont());
  ShowTab(0);
  Purchaser* products = Purchaser::Instance();
  for (size_t j = 0; j < 6; ++j) {
    const PRODUCT& p = products->getProdcut(static_cast<int>(j) + 1);
    if (j < gemsPriceText.size()) SetNumber(gemsPriceText[j], p.price);
    if (j < gemsValueText.size()) SetNumber(gemsValueText[j], std::to_string(p.giftValue));
  }
}

void ShopManager::CoinPanelOpen() {
  Show(WatchVideoGemButton, false);
  SetNumber(WatchVideoCoinValue, "+" + std::to_string(GameData::Instance()->WatchVideoCoinValue()));
  SetMapText(WatchVideoCoinFreeText, StringConstant::FREE, StringConstant::getFont());
  ShowTab(1);
  Purchaser* products = Purchaser::Instance();
  for (size_t j = 0; j < 6; ++j) {
    const PRODUCT& p = products->getProdcut(static_cast<int>(j) + 8);
    if (j < coinPriceText.size()) SetNumber(coinPriceText[j], p.price);
    if (j < coinValueText.size()) SetNumber(coinValueText[j], std::to_string(p.giftValue));
  }
}

void ShopManager::BoosterPanelOpen() {
  Show(WatchVideoCoinButton, false);
  Show(WatchVideoGemButton, false);
  ShowTab(2);
}

void ShopManager::PurchaseGemPack(int PackId) {
  Click();
  if (PackId < 1 || PackId > 6) return;
  Purchaser::Instance()->purchase(PackId);
  CustomAnalytics::Instance()->GemsShopButtonClick(kGemNames[PackId - 1]);
}

void ShopManager::PurchaseCoinPack(int PackId) {
  Click();
  if (PackId < 1 || PackId > 6) return;
  Purchaser::Instance()->purchase(PackId + 7);
  CustomAnalytics::Instance()->CoinsShopButtonClick(kCoinNames[PackId - 1]);
}

void ShopManager::GrantPack(int id, bool gems, const char* place) {
  const PRODUCT product = Purchaser::Instance()->getProdcut(id);
  Purchaser::GrantCurrencyPack(product);
  CustomAnalytics::Instance()->logSourceEvent(gems ? CustomAnalytics::Gems_Key : CustomAnalytics::Coins_Key,
                                              product.giftValue, place);
}

void ShopManager::OnGemPackPurchase(int id) {
  if (id >= 1 && id <= 6) GrantPack(id, true, "Shop");
}
void ShopManager::OnCoinPackPurchase(int id) {
  if (id >= 8 && id <= 13) GrantPack(id, false, "Shop");
}
void ShopManager::OnRoomGemPackPurchase(int id) {
  purchasedId = id;
  if (id >= 1 && id <= 6) GrantPack(id, true, "RoomShop");
}
void ShopManager::OnRoomCoinPackPurchase(int id) {
  purchasedId = id;
  if (id >= 8 && id <= 13) GrantPack(id, false, "RoomShop");
}

void ShopManager::WatchVideoPressed() {
  Click();
  AdMobSdkManager* ads = AdMobSdkManager::Instance();
  if (!ads->IsRewardedAdAvailable()) return;
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  if (tabValue == 1) {
    ads->setReward(RewardType::SHOP_COINS, GameData::Instance()->WatchVideoCoinValue(), &transform());
    ads->ShowRewardedAd("Shop");
    analytics->WatchVideoCoin("Shop");
    analytics->CoinsShopButtonClick("Watch Video");
  } else if (tabValue == 0) {
    ads->setReward(RewardType::SHOP_GEMS, GameData::Instance()->WatchVideoGemValue(), &transform());
    ads->ShowRewardedAd("Shop");
    analytics->WatchVideoGem("Shop");
    analytics->GemsShopButtonClick("Watch Video");
  }
}

void ShopManager::OnWatchVideoComplete(int reward) {
  GameData* game = GameData::Instance();
  if (tabValue == 1) {
    game->AddCoins(reward);
    game->saveData();
    CustomAnalytics::Instance()->logSourceEvent(CustomAnalytics::Coins_Key, reward, "Shop");
  } else if (tabValue == 0) {
    game->WatchedVideoCount(game->WatchedVideoCount() + 1);
    game->AddGems(reward);
    game->saveData();
    CustomAnalytics::Instance()->logSourceEvent(CustomAnalytics::Gems_Key, reward, "Shop");
  }
}

void ShopManager::ClosePressed() {
  if (DecorUIHandler* room = DecorUIHandler::Current()) room->HidePage(DECOR_UI::RoomShopPopup);
}

DISHWOLD_COMPONENT(ShopManager)
    .field("WatchVideoGemButton", &ShopManager::WatchVideoGemButton)
    .field("WatchVideoGemFreeText", &ShopManager::WatchVideoGemFreeText)
    .field("WatchVideoGemValue", &ShopManager::WatchVideoGemValue)
    .field("WatchVideoCoinButton", &ShopManager::WatchVideoCoinButton)
    .field("WatchVideoCoinFreeText", &ShopManager::WatchVideoCoinFreeText)
    .field("WatchVideoCoinValue", &ShopManager::WatchVideoCoinValue)
    .field("GemPlusButton", &ShopManager::GemPlusButton)
    .field("CoinPlusButton", &ShopManager::CoinPlusButton)
    .field("CoinHudButton", &ShopManager::CoinHudButton)
    .field("EnergyHudButton", &ShopManager::EnergyHudButton)
    .field("TicketHudButton", &ShopManager::TicketHudButton)
    .field("diamondPanel", &ShopManager::diamondPanel)
    .field("CoinPanel", &ShopManager::CoinPanel)
    .field("boosterPanel", &ShopManager::boosterPanel)
    .field("diamondSelTab", &ShopManager::diamondSelTab)
    .field("coinSelTab", &ShopManager::coinSelTab)
    .field("boosterSelTab", &ShopManager::boosterSelTab)
    .field("coinButton", &ShopManager::coinButton)
    .field("gemsValueText", &ShopManager::gemsValueText)
    .field("gemsPriceText", &ShopManager::gemsPriceText)
    .field("coinValueText", &ShopManager::coinValueText)
    .field("coinPriceText", &ShopManager::coinPriceText)
    .field("MasterPacktext", &ShopManager::MasterPacktext)
    .field("ValuePacktext", &ShopManager::ValuePacktext)
    .field("BoostersText", &ShopManager::BoostersText)
    .field("DiamondsText", &ShopManager::DiamondsText)
    .field("CoinsText", &ShopManager::CoinsText)
    .field("MostPopularText", &ShopManager::MostPopularText)
    .method("OpenDiamondPanel", &ShopManager::OpenDiamondPanel)
    .method("OpenCoinPanel", &ShopManager::OpenCoinPanel)
    .method("OpenBoosterPanel", &ShopManager::OpenBoosterPanel)
    .method("PurchaseGemPack", &ShopManager::PurchaseGemPack)
    .method("PurchaseCoinPack", &ShopManager::PurchaseCoinPack)
    .method("WatchVideoPressed", &ShopManager::WatchVideoPressed)
    .method("ClosePressed", &ShopManager::ClosePressed);
