#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"

namespace dw {
class Image;
class Text;
}  // namespace dw
class UpgradeBar;

// One row of the decorative list: the decorative's title, the bar it raises
// with its progress, its gem price and the buy button, under a locked or a
// bought overlay.
class DecorativeItem : public dw::Component {
 public:
  // Configured.
  DecorativeId decorativeId = DecorativeId::None;
  dw::Ref<dw::Text> Tittle, CoinValueText, BuyText;
  dw::Ref<dw::GameObject> CoinIconObject;   // shown for an extra-tip decorative
  dw::Ref<dw::GameObject> HeartIconObject;  // shown for a patience decorative
  dw::Ref<UpgradeBar> progressbar;
  dw::Ref<dw::GameObject> UnlockedObject, LockedObject, PurchasedObject;  // the row's overlays
  dw::Ref<dw::Image> DecorativeImage;  // the row's picture, grey while locked
  dw::MaterialRef UiGrayscale;

  // Found by the last refresh.
  int upgradePrice = 0;
  bool isUnLocked = false;
  bool isPurchased = false;
  DecorativeBarType currentBarType = DecorativeBarType::None;

  static constexpr float kBarWidth = 136;

  void OnEnable() override;

  // Fills the row from the decorative's state.
  void setItemId();
  // Each refreshes the row's flags and answers.
  bool IsPurchased();
  bool IsUnlockedNotPurchased();
  bool IsLocked();
  // The row's button: nothing at all once bought; else the purchase.
  void BuyPressed();
  // After a purchase from the row: the list again, and the save.
  void Onupgrade();

 private:
  void RefreshFlags();
};

// Fills the bar, icons and button label of a decorative in either menu.
void ShowDecorativeBar(DecorativeBarType barType, UpgradeBar* bar, dw::GameObject* heart, dw::GameObject* coin,
                       dw::Text* buyText);
