/*
 * Runs the popup that sells the single mega pack. OpenMegaPanel sets the labels and fills the
 * numbers from the product, PurchaseMegaPack starts the purchase, and OnMegaPackPurchase grants
 * the pack and passes on the step that ends the offer. The shared panel work is inherited from
 * SalePackPanel; this class supplies the product, the text fields, the countdown and the map step
 * to run at the end.
 */
#include "economy/MegaPack.hpp"

#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"

namespace {
constexpr int kPack = static_cast<int>(PURCHASE_ID::SALE_MEGA_PACK);
// A product id, not a price: product 24 stands for the old price shown beside product 20's.
constexpr int kOldPrice = static_cast<int>(PURCHASE_ID::DICOUNT_SALE_MEGA_PACK);
}  // namespace

int MegaPack::OfferCountdown() const { return TimerRewardsEngine::MEGA_OFFER_TIME; }

void MegaPack::SetLabels() {
  Label(PackTittle, StringConstant::MegaPackTittle);
  Label(PackDescText, StringConstant::PackMsg);
  Label(PackSuppliesText, StringConstant::Supplies);
  Label(PackSuppliesTimeText, HoursLabel());
  Label(PackLollipopText, StringConstant::Lollipop);
  Label(PackInstantCookText, StringConstant::Instant_Cook);
  Label(PackExtraTipText, StringConstant::Extra_Tips);
  Label(PackTimeLeftText, StringConstant::Time_Left);
  Label(PackRemoveAdsText, StringConstant::PackAdTipMsg);
}

void MegaPack::OpenMegaPanel() {
  SetLabels();
  const PRODUCT& p = Product(kPack);
  // PackDiscountPer sits in the old-price slot and PackOfferDiscountPer in the discount slot;
  // swapping them would put each value in the other's label.
  ShowCurrencyPack(p, kOldPrice, PackGems, PackCoins, PackPrice, PackDiscountPer, PackOfferDiscountPer);
  Plus(PackLollipop, p.lollipopCount);
  Plus(PackInstantCook, p.instantCookCount);
  Plus(PackExtraTip, p.tipCount);
  // Runs the frame step at once, so the opened panel does not wait for the next frame.
  Update();
}

void MegaPack::PurchaseMegaPack() {
  Buy(kPack);
}

void MegaPack::OnMegaPackPurchase() {
  GrantCurrencyPack(kPack, "SaleMegaPackScreen", [this] { DisableMegaPack(); });
}

void MegaPack::ClosePressed() {
  ClosePanel(&GameManager::CloseMegaPackPanel);
}

void MegaPack::DisableMegaPack() {
  // Also reached through EffectOver as icons land, so it has to stand being run more than once per
  // purchase.
  EndOffer(&MapScreen::MegaPackTimeCompleted);
}

DISHWOLD_COMPONENT(MegaPack)
    .field("TimeLeft", &MegaPack::TimeLeft)
    .field("PackTittle", &MegaPack::PackTittle)
    .field("PackDescText", &MegaPack::PackDescText)
    .field("PackSuppliesText", &MegaPack::PackSuppliesText)
    .field("PackSuppliesTimeText", &MegaPack::PackSuppliesTimeText)
    .field("PackLollipopText", &MegaPack::PackLollipopText)
    .field("PackInstantCookText", &MegaPack::PackInstantCookText)
    .field("PackExtraTipText", &MegaPack::PackExtraTipText)
    .field("PackTimeLeftText", &MegaPack::PackTimeLeftText)
    .field("PackRemoveAdsText", &MegaPack::PackRemoveAdsText)
    .field("PackGems", &MegaPack::PackGems)
    .field("PackCoins", &MegaPack::PackCoins)
    .field("PackLollipop", &MegaPack::PackLollipop)
    .field("PackInstantCook", &MegaPack::PackInstantCook)
    .field("PackExtraTip", &MegaPack::PackExtraTip)
    .field("PackPrice", &MegaPack::PackPrice)
    .field("PackDiscountPer", &MegaPack::PackDiscountPer)
    .field("PackOfferDiscountPer", &MegaPack::PackOfferDiscountPer)
    .method("OpenMegaPanel", &MegaPack::OpenMegaPanel)
    .method("PurchaseMegaPack", &MegaPack::PurchaseMegaPack)
    .method("ClosePressed", &MegaPack::ClosePressed);
