/*
 * Fills the starter offer's popup, starts its purchase and grants the bought pack, with
 * SalePackPanel doing the shared work. OpenStarterPanel writes labels, amounts and prices, and
 * PurchaseStarterPack passes the product to Buy. Once the purchase is confirmed,
 * OnStarterPackPurchase credits the pack, and EffectOver ends the offer.
 */
#include "economy/StarterPack.hpp"

#include "core/LocalizationManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"

namespace {
constexpr int kPack = static_cast<int>(PURCHASE_ID::SALE_STARTER_PACK);
// Used only as the old price beside the pack's own; the product bought and granted is kPack.
constexpr int kOldPrice = static_cast<int>(PURCHASE_ID::DICOUNT_SALE_STARTER_PACK);
}  // namespace

int StarterPack::OfferCountdown() const { return TimerRewardsEngine::STARTER_PACK; }

void StarterPack::SetLabels() {
  Label(PackTittle, StringConstant::StarterPackTittle);
  Label(PackDesc, StringConstant::StarterPackMsg);
  Label(PackSuppliesText, StringConstant::Supplies);
  Label(PackSuppliesTimeText, HoursLabel());
  Label(PackSecondsText, StringConstant::Seconds);
  // Hindi takes a different string for this label than the other languages.
  Label(PackCustomersText, LocalizationManager::Language() == "Hindi" ? StringConstant::Customer : StringConstant::customers);
  Label(PackTimeLeftText, StringConstant::Time_Left);
  Label(PackRemoveAdsText, StringConstant::PackAdTipMsg);
}

void StarterPack::OpenStarterPanel() {
  SetLabels();
  const PRODUCT& p = Product(kPack);
  ShowCurrencyPack(p, kOldPrice, PackGems, PackCoins, PackPrice, PackDiscountPer, PackOfferDiscountPer);
  Plus(PackCustomer, p.customerCount);
  // The seconds are shortened by ShortNumber first, so the plus sign is put on by hand.
  Plain(PackTime, "+" + ShortNumber(p.time));
  // Runs one update at once instead of leaving the freshly filled panel to wait for the next
  // frame.
  Update();
}

void StarterPack::PurchaseStarterPack() {
  Buy(kPack);
}

void StarterPack::OnStarterPackPurchase() {
  // The closing of the panel is handed over as a callback. The result tells whether icons are
  // flying; if so, their landing leads to EffectOver.
  const bool flying = GrantCurrencyPack(kPack, "SaleStarterPackScreen", [this] { ClosePressed(); });
  // With no icon to land, the offer ends now.
  if (!flying) EffectOver();
}

void StarterPack::ClosePressed() {
  ClosePanel(&GameManager::CloseStarterPackPanel);
}

void StarterPack::EffectOver() {
  EndOffer(&MapScreen::starterPackTimeCompleted);
}

DISHWOLD_COMPONENT(StarterPack)
    .field("TimeLeft", &StarterPack::TimeLeft)
    .field("PackTittle", &StarterPack::PackTittle)
    .field("PackDesc", &StarterPack::PackDesc)
    .field("PackSuppliesText", &StarterPack::PackSuppliesText)
    .field("PackSuppliesTimeText", &StarterPack::PackSuppliesTimeText)
    .field("PackSecondsText", &StarterPack::PackSecondsText)
    .field("PackCustomersText", &StarterPack::PackCustomersText)
    .field("PackTimeLeftText", &StarterPack::PackTimeLeftText)
    .field("PackRemoveAdsText", &StarterPack::PackRemoveAdsText)
    .field("PackGems", &StarterPack::PackGems)
    .field("PackCoins", &StarterPack::PackCoins)
    .field("PackCustomer", &StarterPack::PackCustomer)
    .field("PackTime", &StarterPack::PackTime)
    .field("PackPrice", &StarterPack::PackPrice)
    .field("PackDiscountPer", &StarterPack::PackDiscountPer)
    .field("PackOfferDiscountPer", &StarterPack::PackOfferDiscountPer)
    .method("OpenStarterPanel", &StarterPack::OpenStarterPanel)
    .method("PurchaseStarterPack", &StarterPack::PurchaseStarterPack)
    .method("ClosePressed", &StarterPack::ClosePressed);
