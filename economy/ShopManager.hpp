#pragma once
#include "economy/ShopTabs.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The main shop outside a level (the map's shop popup, each room's shop page):
// gem and coin packs, a free video, and the booster tab.
class ShopManager : public ShopTabs {
 public:
  // The shop of the current scene (the last one created).
  static inline dw::Ref<ShopManager> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured with the scene: the map heads-up display's buttons.
  dw::Ref<dw::GameObject> GemPlusButton, CoinPlusButton, CoinHudButton, EnergyHudButton, TicketHudButton;

  int purchasedId = -1;  // the last pack granted in a room

  void Awake() override;

  // The buy buttons, PackId 1 to 6.
  void PurchaseGemPack(int PackId);
  void PurchaseCoinPack(int PackId);
  // Confirmed packs: credited and saved at once; the icon that flies to the
  // counter only shows the amount.
  virtual void OnGemPackPurchase(int id);
  virtual void OnCoinPackPurchase(int id);
  virtual void OnRoomGemPackPurchase(int id);
  virtual void OnRoomCoinPackPurchase(int id);

  // The free-video buttons and the video's reward (for the tab shown when it ends).
  void WatchVideoPressed();
  virtual void OnWatchVideoComplete(int reward);
  // The room shop's close button.
  void ClosePressed();

  void OnLockObjectPressed(int PackId) override;

 protected:
  const char* SinkPlace() const override { return "BoosterShop"; }
  void ShowTabVideoReward(bool gems, int reward) override;
  void HudStep() override;
  void AfterBoosterPurchase(int PackId) override;

 private:
  void GrantPack(int id, bool gems, bool room);
  // The display-only flight of an amount already credited.
  void FlyShown(bool gems, int amount, bool room);
};
