#pragma once
#include <vector>

#include "economy/ConfirmationPopUpType.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The confirmation before an outfit item is bought for gems or coins: the
// item's picture and price, and a Buy that charges, owns and wears it.
class AvatarConfirmationMenu : public dw::Component {
 public:
  static inline dw::Ref<AvatarConfirmationMenu> instance;
  static void ResetStatics() { instance.reset(); }

  // One gallery per kind (dress, hair, hat, goggles); its children are the pictures by item id.
  std::vector<dw::Ref<dw::GameObject>> galleries;
  // The price group; its children, by purchase kind 0 to 4, each hold a price text.
  dw::Ref<dw::GameObject> upgradePrice;
  dw::Ref<dw::Text> Tittle, InfoText, BuyText;

  ConfirmationPopUpType popUpType = ConfirmationPopUpType::None;
  int currentId = -1;

  void Start() override;
  // Shows the item of a kind (0 dress, 1 hair, 2 hat, 3 goggles) with its price.
  virtual void setItemId(int type, int id);
  void BuyPressed();
  void closePressed();
  // The confirmed purchases: the balance checked again, charged, owned and worn.
  void PurchaseDress(int id);
  void PurchaseHair(int id);
  void PurchaseHat(int id);
  void PurchaseGoggle(int id);

 private:
  void Purchase(int kind, int id);
};
