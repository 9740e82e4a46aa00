#pragma once
#include "economy/SalePackPanel.hpp"
#include "engine/Ref.hpp"

// The avatar offer's popup (product 17, countdown 3): dresses 2, 4 and 5.
class MinisPack : public SalePackPanel {
 public:
  static inline dw::Ref<MinisPack> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured.
  dw::Ref<dw::Text> PackTittle, PackDesc, TipMsg, TimeLeftText, RemoveAdsText, PackPrice, PackDiscountPer;

  void Awake() override { instance = this; }

  // Fills the offer's texts and price as it opens.
  virtual void OpenAvatarPanel();
  void PurchaseMinisPack();
  // The confirmed purchase: the dresses owned and saved; the offer ends.
  virtual void OnAvatarPackPurchase();
  void ClosePressed();

 protected:
  int OfferCountdown() const override;
  void SetLabels() override;
};
