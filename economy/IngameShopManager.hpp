#pragma once
#include "economy/ShopTabs.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "level_ui/AnimClipRef.hpp"

// The shop inside a running level: the main shop's twin. The level stands
// frozen while it is open; a grant's flight or a booster's effect lets the
// level's time run until it is over.
class IngameShopManager : public ShopTabs {
 public:
  // The shop of the loaded level; empty while there is none.
  static inline dw::Ref<IngameShopManager> instance;
  static void ResetStatics() { instance.reset(); }

  // False from a pack or video grant until a second after its flight landed:
  // the gem packs and the close button wait for it.
  bool clickAllowed = true;
  // Configured: the two balances, and the clip a booster's effect lasts.
  dw::Ref<dw::Text> CurrentGemText, CurrentCoinText;
  AnimClipRef effectClip;

  void Awake() override;
  void Update() override;
  // Closed while a flight or a booster effect runs: its end step stops with
  // the shop, so the buttons are freed now (the closing let the level run).
  void OnDisable() override;

  // The close button.
  void OnClosePressed();
  // The buy buttons, PackId 1 to 6.
  void PurchaseGemPack(int PackId);
  void PurchaseCoinPack(int PackId);
  // A confirmed gem or coin pack bought while the level runs: credited and
  // saved at once; its icon flies for display.
  virtual void OnGemPackPurchase(int id);
  virtual void OnCoinPackPurchase(int id);

  void WatchVideoPressed();
  virtual void OnWatchVideoComplete(int reward);

  // A grant's flight landed: a second later the shop takes presses again.
  void EffectOver() override;
  void CallEffectOver();
  void PlayEffect(int PackId) override;
  void OnLockObjectPressed(int PackId) override;

 protected:
  const char* SinkPlace() const override { return "BoosterIngameShop"; }
  void ShowTabVideoReward(bool gems, int reward) override;
  void AfterBoosterPurchase(int PackId) override;

 private:
  void Grant(bool gems, int amount);
  dw::Routine EndOfFlight();
  dw::Routine BoosterEffect(float seconds);
};
