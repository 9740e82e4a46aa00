#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The shop inside a running level: gem, coin and booster pages.
class IngameShopManager : public dw::Component {
 public:
  // The shop of the loaded level; empty while there is none.
  static inline dw::Ref<IngameShopManager> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured: the three pages.
  dw::Ref<dw::GameObject> diamondPanel;
  dw::Ref<dw::GameObject> CoinPanel;
  dw::Ref<dw::GameObject> boosterPanel;

  // False while a grant's flight runs; the close button waits for it.
  bool clickAllowed = true;
  int tabValue = 0;  // 0 gems, 1 coins, 2 boosters

  void Awake() override;

  // Turn the shop to a page without a sound.
  virtual void OpenDiamondPanelWithoutSound();
  virtual void OpenCoinPanelWithoutSound();
  virtual void OpenBoosterPanelWithoutSound();
  // The close button.
  void OnClosePressed();

  // A confirmed gem or coin pack bought while the level runs: credited and saved at once.
  virtual void OnGemPackPurchase(int id);
  virtual void OnCoinPackPurchase(int id);

 private:
  void ShowPage(int tab);
};
