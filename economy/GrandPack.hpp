#pragma once
#include "economy/SalePackPanel.hpp"
#include "engine/Ref.hpp"

// The limited offer's popup (countdown 4): the value pack (product 18, old
// price 22) and the grand pack (19, old price 23) side by side.
class GrandPack : public SalePackPanel {
 public:
  static inline dw::Ref<GrandPack> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured: the labels.
  dw::Ref<dw::Text> Pack1Tittle, Pack2Tittle, PackDesc, PackTimeLeftText;
  // Configured: each pack's numbers and prices.
  dw::Ref<dw::Text> Pack1Gems, Pack1Coins, Pack1Customer, Pack1Lollipop, Pack1Tip, Pack1NoBurn, Pack1InstantCook,
      Pack1Price, Pack1DiscountPer, Pack1OfferDiscountPer;
  dw::Ref<dw::Text> Pack2Gems, Pack2Coins, Pack2Customer, Pack2Lollipop, Pack2Tip, Pack2NoBurn, Pack2InstantCook,
      Pack2Price, Pack2DiscountPer, Pack2OfferDiscountPer;

  void Awake() override { instance = this; }

  // Fills both offers' texts and prices as it opens.
  virtual void OpenGrandPanel();
  // The buy buttons: 1 the value pack, 2 the grand pack.
  void PurchaseGrandPack(int PackId);
  // The confirmed purchase of product 18 or 19; the limited offer ends at once.
  virtual void OnGrandPackPurchase(int PackId);
  void ClosePressed();
  void DisableGrandPack();

 protected:
  int OfferCountdown() const override;
  void SetLabels() override;
};
