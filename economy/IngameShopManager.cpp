#include "economy/IngameShopManager.hpp"

#include "economy/Purchaser.hpp"
#include "engine/Registry.hpp"
#include "level_ui/UIManager.hpp"

void IngameShopManager::Awake() { instance = this; }

// The pages' packs and prices come with the shop itself; here a page is
// shown and the other two hidden.
void IngameShopManager::ShowPage(int tab) {
  tabValue = tab;
  if (diamondPanel) diamondPanel->SetActive(tab == 0);
  if (CoinPanel) CoinPanel->SetActive(tab == 1);
  if (boosterPanel) boosterPanel->SetActive(tab == 2);
}

void IngameShopManager::OpenDiamondPanelWithoutSound() { ShowPage(0); }
void IngameShopManager::OpenCoinPanelWithoutSound() { ShowPage(1); }
void IngameShopManager::OpenBoosterPanelWithoutSound() { ShowPage(2); }

void IngameShopManager::OnClosePressed() {
  if (clickAllowed) UIManager::Instance()->CloseShopPanel();
}

void IngameShopManager::OnGemPackPurchase(int id) {
  Purchaser::GrantCurrencyPack(Purchaser::Instance()->getProdcut(id));
}

void IngameShopManager::OnCoinPackPurchase(int id) {
  Purchaser::GrantCurrencyPack(Purchaser::Instance()->getProdcut(id));
}

DISHWOLD_COMPONENT(IngameShopManager)
    .field("diamondPanel", &IngameShopManager::diamondPanel)
    .field("CoinPanel", &IngameShopManager::CoinPanel)
    .field("boosterPanel", &IngameShopManager::boosterPanel)
    .method("OnClosePressed", &IngameShopManager::OnClosePressed);
