#pragma once
#include "economy/SalePackPanel.hpp"
#include "engine/Ref.hpp"

// The starter offer's popup (product 16, old price of product 21, countdown
// 2): gems, coins, customers and seconds, and 2.5 hours of unlimited
// supplies once bought.
class StarterPack : public SalePackPanel {
 public:
  static inline dw::Ref<StarterPack> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured: the labels.
  dw::Ref<dw::Text> PackTittle, PackDesc, PackSuppliesText, PackSuppliesTimeText, PackSecondsText, PackCustomersText,
      PackTimeLeftText, PackRemoveAdsText;
  // Configured: the numbers and prices.
  dw::Ref<dw::Text> PackGems, PackCoins, PackCustomer, PackTime, PackPrice, PackDiscountPer, PackOfferDiscountPer;

  void Awake() override { instance = this; }

  // Fills the offer's texts and prices as it opens.
  virtual void OpenStarterPanel();
  // The buy button.
  void PurchaseStarterPack();
  // The confirmed purchase: everything credited at once; the offer ends
  // when the first icon lands.
  virtual void OnStarterPackPurchase();
  void ClosePressed();
  void EffectOver() override;

 protected:
  int OfferCountdown() const override;
  void SetLabels() override;
};
