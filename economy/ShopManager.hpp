#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Graphic.hpp"

// The main shop outside a level (the map's shop popup, each room's shop page):
// gem and coin packs, a free video, and the booster tab.
class ShopManager : public dw::Component {
 public:
  // The shop of the current scene (the last one created).
  static inline dw::Ref<ShopManager> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured with the scene.
  dw::Ref<dw::GameObject> WatchVideoGemButton, WatchVideoCoinButton;
  dw::Ref<dw::Text> WatchVideoGemFreeText, WatchVideoGemValue, WatchVideoCoinFreeText, WatchVideoCoinValue;
  dw::Ref<dw::GameObject> GemPlusButton, CoinPlusButton, CoinHudButton, EnergyHudButton, TicketHudButton;
  dw::Ref<dw::GameObject> diamondPanel, CoinPanel, boosterPanel;
  dw::Ref<dw::GameObject> diamondSelTab, coinSelTab, boosterSelTab;
  std::vector<dw::Ref<dw::GameObject>> coinButton;
  std::vector<dw::Ref<dw::Text>> gemsValueText, gemsPriceText, coinValueText, coinPriceText;
  std::vector<dw::Ref<dw::Text>> MasterPacktext, ValuePacktext, BoostersText, DiamondsText, CoinsText, MostPopularText;

  int tabValue = 0;       // 0 gems, 1 coins, 2 boosters
  int purchasedId = -1;   // the last pack granted in a room

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // The tab buttons: refused silently while a map help holds the screen.
  void OpenDiamondPanel();
  void OpenCoinPanel();
  void OpenBoosterPanel();
  // The same without gate or sound (the shop's openers, a gem shortage).
  virtual void OpenDiamondPanelWithoutSound();
  virtual void OpenCoinPanelWithoutSound();
  virtual void OpenBoosterPanelWithoutSound();

  // The buy buttons, PackId 1 to 6.
  void PurchaseGemPack(int PackId);
  void PurchaseCoinPack(int PackId);
  // Confirmed packs: credited and saved at once, whatever the screen does next.
  virtual void OnGemPackPurchase(int id);
  virtual void OnCoinPackPurchase(int id);
  virtual void OnRoomGemPackPurchase(int id);
  virtual void OnRoomCoinPackPurchase(int id);

  // The free-video buttons and the video's reward (for the tab shown when it ends).
  void WatchVideoPressed();
  virtual void OnWatchVideoComplete(int reward);
  // The room shop's close button.
  void ClosePressed();

 private:
  void DiamonalPanelOpen();
  void CoinPanelOpen();
  void BoosterPanelOpen();
  void ShowTab(int tab);
  void GrantPack(int id, bool gems, const char* place);
};
