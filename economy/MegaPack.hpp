#pragma once
#include "economy/SalePackPanel.hpp"
#include "engine/Ref.hpp"

// The mega offer's popup (product 20, old price of product 24, countdown 5).
class MegaPack : public SalePackPanel {
 public:
  static inline dw::Ref<MegaPack> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured: the labels.
  dw::Ref<dw::Text> PackTittle, PackDescText, PackSuppliesText, PackSuppliesTimeText, PackLollipopText,
      PackInstantCookText, PackExtraTipText, PackTimeLeftText, PackRemoveAdsText;
  // Configured: the numbers and prices.
  dw::Ref<dw::Text> PackGems, PackCoins, PackLollipop, PackInstantCook, PackExtraTip, PackPrice, PackDiscountPer,
      PackOfferDiscountPer;

  void Awake() override { instance = this; }

  // Fills the offer's texts and prices as it opens.
  virtual void OpenMegaPanel();
  void PurchaseMegaPack();
  // The confirmed purchase; the offer ends at once (and again, changing
  // nothing, as each icon lands).
  virtual void OnMegaPackPurchase();
  void ClosePressed();
  void DisableMegaPack();
  void EffectOver() override { DisableMegaPack(); }

 protected:
  int OfferCountdown() const override;
  void SetLabels() override;
};
