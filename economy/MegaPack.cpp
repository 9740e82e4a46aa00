#include "economy/MegaPack.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"

namespace {
constexpr int kPack = static_cast<int>(PURCHASE_ID::SALE_MEGA_PACK);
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
  Number(PackGems, p.gemCount);
  Number(PackCoins, p.coinCount);
  Plus(PackLollipop, p.lollipopCount);
  Plus(PackInstantCook, p.instantCookCount);
  Plus(PackExtraTip, p.tipCount);
  Plain(PackPrice, p.price);
  Plain(PackDiscountPer, Product(kOldPrice).price);
  Label(PackOfferDiscountPer, DiscountLabel(p.extraPer));
  Update();
}

void MegaPack::PurchaseMegaPack() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  Purchaser::Instance()->purchase(kPack);
}

void MegaPack::OnMegaPackPurchase() {
  const Grant grant = GrantOf(kPack);
  Fly(grant.gems, grant.coins);
  Credit(grant);
  DisableMegaPack();
  SourceEvents(grant.gems, grant.coins, "SaleMegaPackScreen");
}

void MegaPack::ClosePressed() {
  if (GameManager* map = GameManager::Instance.get()) map->CloseMegaPackPanel();
}

void MegaPack::DisableMegaPack() {
  if (GameManager::Instance) MapScreen::Instance()->MegaPackTimeCompleted();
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
