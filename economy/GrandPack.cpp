/*
 * Runs the popup that sells two packs under one limited offer. OpenGrandPanel fills both packs
 * from their products through one shared routine; PurchaseGrandPack starts a purchase, and
 * OnGrandPackPurchase grants the confirmed product and ends the offer. Two numberings meet here:
 * the buttons send 1 or 2, while the confirmation carries the product id. Price display, granting
 * and panel closing come from SalePackPanel.
 */
#include "economy/GrandPack.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"

namespace {
constexpr int kValue = static_cast<int>(PURCHASE_ID::SALE_VALUE_PACK);
constexpr int kGrand = static_cast<int>(PURCHASE_ID::SALE_GRAND_PACK);
}  // namespace

int GrandPack::OfferCountdown() const { return TimerRewardsEngine::LIMITED_OFFER_TIME; }

void GrandPack::SetLabels() {
  Label(Pack1Tittle, StringConstant::ValuePackTittle);
  Label(Pack2Tittle, StringConstant::GrandPackTittle);
  Label(PackDesc, StringConstant::PackAdTipMsg);
  Label(PackTimeLeftText, StringConstant::Time_Left);
}

void GrandPack::OpenGrandPanel() {
  SetLabels();
  struct Fields {
    // References, not copies, so fill works on the panel's own fields. The values are matched by
    // position: the order here must equal the order of both lists below.
    dw::Ref<dw::Text>&gems, &coins, &customer, &lollipop, &tip, &noBurn, &instantCook, &price, &oldPrice, &discount;
  };
  auto fill = [](const Fields& f, int pack, int undiscounted) {
    const PRODUCT& p = Product(pack);
    ShowCurrencyPack(p, undiscounted, f.gems, f.coins, f.price, f.oldPrice, f.discount);
    Plus(f.customer, p.customerCount);
    Plus(f.lollipop, p.lollipopCount);
    Plus(f.tip, p.tipCount);
    Plus(f.noBurn, p.noBurnCount);
    Plus(f.instantCook, p.instantCookCount);
  };
  // The last two land in oldPrice and discount: Pack1DiscountPer shows the old price and
  // Pack1OfferDiscountPer the discount, whatever the names suggest.
  fill({Pack1Gems, Pack1Coins, Pack1Customer, Pack1Lollipop, Pack1Tip, Pack1NoBurn, Pack1InstantCook, Pack1Price,
        Pack1DiscountPer, Pack1OfferDiscountPer},
       kValue, static_cast<int>(PURCHASE_ID::DICOUNT_SALE_VALUE_PACK));
  fill({Pack2Gems, Pack2Coins, Pack2Customer, Pack2Lollipop, Pack2Tip, Pack2NoBurn, Pack2InstantCook, Pack2Price,
        Pack2DiscountPer, Pack2OfferDiscountPer},
       kGrand, static_cast<int>(PURCHASE_ID::DICOUNT_SALE_GRAND_PACK));
  // Runs the frame step once now instead of leaving the just-opened panel as it was until the next
  // frame.
  Update();
}

void GrandPack::PurchaseGrandPack(int PackId) {
  // Button 1 becomes product 18 and button 2 product 19; another number buys nothing and only
  // clicks.
  if (PackId == 1) Buy(kValue);
  else if (PackId == 2) Buy(kGrand);
  else SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
}

void GrandPack::OnGrandPackPurchase(int PackId) {
  // PackId is a product id here: the button numbers 1 and 2 would be dropped, as is a product sold
  // elsewhere.
  if (PackId != kValue && PackId != kGrand) return;
  GrantCurrencyPack(PackId, PackId == kValue ? "SaleValuePackScreen" : "SaleGrandPackScreen",
                    [this] { DisableGrandPack(); });
}

void GrandPack::ClosePressed() {
  ClosePanel(&GameManager::CloseGrandPackPanel);
}

void GrandPack::DisableGrandPack() {
  // Both packs share one countdown, so buying either ends the offer for both.
  EndOffer(&MapScreen::LimitedPackTimeCompleted);
}

DISHWOLD_COMPONENT(GrandPack)
    .field("TimeLeft", &GrandPack::TimeLeft)
    .field("Pack1Tittle", &GrandPack::Pack1Tittle)
    .field("Pack2Tittle", &GrandPack::Pack2Tittle)
    .field("PackDesc", &GrandPack::PackDesc)
    .field("PackTimeLeftText", &GrandPack::PackTimeLeftText)
    .field("Pack1Gems", &GrandPack::Pack1Gems)
    .field("Pack1Coins", &GrandPack::Pack1Coins)
    .field("Pack1Customer", &GrandPack::Pack1Customer)
    .field("Pack1Lollipop", &GrandPack::Pack1Lollipop)
    .field("Pack1Tip", &GrandPack::Pack1Tip)
    .field("Pack1NoBurn", &GrandPack::Pack1NoBurn)
    .field("Pack1InstantCook", &GrandPack::Pack1InstantCook)
    .field("Pack1Price", &GrandPack::Pack1Price)
    .field("Pack1DiscountPer", &GrandPack::Pack1DiscountPer)
    .field("Pack1OfferDiscountPer", &GrandPack::Pack1OfferDiscountPer)
    .field("Pack2Gems", &GrandPack::Pack2Gems)
    .field("Pack2Coins", &GrandPack::Pack2Coins)
    .field("Pack2Customer", &GrandPack::Pack2Customer)
    .field("Pack2Lollipop", &GrandPack::Pack2Lollipop)
    .field("Pack2Tip", &GrandPack::Pack2Tip)
    .field("Pack2NoBurn", &GrandPack::Pack2NoBurn)
    .field("Pack2InstantCook", &GrandPack::Pack2InstantCook)
    .field("Pack2Price", &GrandPack::Pack2Price)
    .field("Pack2DiscountPer", &GrandPack::Pack2DiscountPer)
    .field("Pack2OfferDiscountPer", &GrandPack::Pack2OfferDiscountPer)
    .method("OpenGrandPanel", &GrandPack::OpenGrandPanel)
    .method("PurchaseGrandPack", &GrandPack::PurchaseGrandPack)
    .method("ClosePressed", &GrandPack::ClosePressed);
