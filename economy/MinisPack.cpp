/*
 * Runs the popup that sells the avatar pack: OpenAvatarPanel fills labels and price,
 * PurchaseMinisPack starts the purchase, and OnAvatarPackPurchase grants the dresses, closes the
 * panel and ends the offer.
 */
#include "economy/MinisPack.hpp"

#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"

namespace {
constexpr int kPack = static_cast<int>(PURCHASE_ID::SALE_AVATAR_PACK);
}  // namespace

int MinisPack::OfferCountdown() const { return TimerRewardsEngine::AVATAR_OFFER_TIME; }

void MinisPack::SetLabels() {
  Label(PackTittle, StringConstant::AvatarPackTittle);
  Label(PackDesc, StringConstant::AvatarPackMsg);
  Label(TipMsg, StringConstant::Buy2Get1Free);
  Label(TimeLeftText, StringConstant::Time_Left);
  Label(RemoveAdsText, StringConstant::PackAdTipMsg);
}

void MinisPack::OpenAvatarPanel() {
  SetLabels();
  // This panel has no gem or coin fields, so only the price fields are filled.
  ShowPrice(Product(kPack), PackPrice, PackDiscountPer);
  Update();
}

void MinisPack::PurchaseMinisPack() {
  Buy(kPack);
}

void MinisPack::OnAvatarPackPurchase() {
  // The dresses are granted first, before the panel closes and the offer ends. Nothing is handed
  // over as a callback here, so the three steps are called in this fixed order.
  GrantAvatarDresses();
  ClosePressed();
  EndOffer(&MapScreen::AvatarPackTimeCompleted);
}

void MinisPack::ClosePressed() {
  ClosePanel(&GameManager::CloseMinisPackPanel);
}

DISHWOLD_COMPONENT(MinisPack)
    .field("TimeLeft", &MinisPack::TimeLeft)
    .field("PackTittle", &MinisPack::PackTittle)
    .field("PackDesc", &MinisPack::PackDesc)
    .field("TipMsg", &MinisPack::TipMsg)
    .field("TimeLeftText", &MinisPack::TimeLeftText)
    .field("RemoveAdsText", &MinisPack::RemoveAdsText)
    .field("PackPrice", &MinisPack::PackPrice)
    .field("PackDiscountPer", &MinisPack::PackDiscountPer)
    .method("OpenAvatarPanel", &MinisPack::OpenAvatarPanel)
    .method("PurchaseMinisPack", &MinisPack::PurchaseMinisPack)
    .method("ClosePressed", &MinisPack::ClosePressed);
