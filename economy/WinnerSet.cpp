/*
 * Runs the paid offer panel and its leave confirmation, and credits the purchase. Pressing buy
 * only starts the store purchase; the goods arrive later through OnWinnerSetPurchase, or through
 * GrantWithoutPanel when the offer has gone, and both end in the same Credit step. Closing the
 * offer goes through the second panel, whose buttons have UIManager close both panels or just the
 * confirmation.
 */
#include "economy/WinnerSet.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "level_ui/UIManager.hpp"
#include "map/Toaster.hpp"

namespace {

constexpr int kProduct = static_cast<int>(PURCHASE_ID::WINNER_SET_PACK);

void Click() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }

// An unassigned text is skipped, so a panel laid out without one still fills the others.
void Set(const dw::Ref<dw::Text>& field, const std::string& text, const std::string& font) {
  if (!field) return;
  field->text(text);
  field->font(font);
}

void Turn(const dw::Ref<dw::GameObject>& ray, float degrees) {
  if (!ray) return;
  dw::Vector3 angles = ray->transform().localEulerAngles();
  angles.z += degrees;
  ray->transform().localEulerAngles(angles);
}

// Coins of the product, and always 2 customers, saved at once.
void Credit() {
  LevelDesigner* levels = LevelDesigner::Instance();
  // The purchase is marked against the indexes LevelDesigner holds when the credit runs.
  VexelConstant::setWinnerSetPurchased(levels->AreaIndex(), levels->LevelIndex(), levels->SubLevelIndex());
  GameData* game = GameData::Instance();
  game->AddCoins(Purchaser::Instance()->getProdcut(kProduct).giftValue);
  game->AddExtraCustomers(WinnerSet::kCustomers);
  game->saveData();
}

}  // namespace

void WinnerSet::Start() { instance = this; }

void WinnerSet::OnEnable() {
  const PRODUCT& product = Purchaser::Instance()->getProdcut(kProduct);
  Set(Tittle, StringConstant::WinnerSetTittle, StringConstant::getFont());
  Set(Message, StringConstant::WinnerSetMsg, StringConstant::getFont());
  Set(PriceValue, "+" + std::to_string(product.giftValue), StringConstant::getEnglishFont());
  Set(PriceButton, product.price, StringConstant::getEnglishFont());
}

void WinnerSet::Update() {
  // One turn a minute is 360 degrees in 60 seconds, or 6 degrees a second. At 10 turns a minute a
  // frame of 0.02 s adds 1.2 degrees, and the speed does not depend on the frame rate.
  const float degrees = rotationsPerMinute * 6.0f * dw::Time::deltaTime();
  Turn(RayImage1, degrees);
  Turn(RayImage2, degrees);
}

void WinnerSet::OnClosePressed() {
  Click();
  UIManager::Instance()->OpenQuitWinnerSet();
}

void WinnerSet::OnBuyPressed() {
  Click();
  // Runs on the press itself, before the store has answered, so it applies whether or not the
  // purchase goes through.
  GameData::Instance()->SetRateNever();
  Purchaser::Instance()->purchase(kProduct);
}

void WinnerSet::OnWinnerSetPurchase() {
  // Credits come first, so they are saved before the toast and the closing touch the interface.
  Credit();
  Toaster::Instance()->ShowToastMessage(StringConstant::Purchase_Successfull);
  UIManager::Instance()->CloseWinnerSet();
}

// Static and free of interface calls, so it needs no live panel.
void WinnerSet::GrantWithoutPanel() { Credit(); }

void QuitWinnerSet::OnEnable() {
  const std::string font = StringConstant::getFont();
  Set(Tittle, StringConstant::Alert, font);
  Set(Message, StringConstant::Alert_Msg, font);
  Set(Yes, StringConstant::Alert_Yes, font);
  Set(No, StringConstant::Alert_No, font);
}

void QuitWinnerSet::OnYesPressed() {
  Click();
  UIManager::Instance()->CloseWinnerAndConfirmationSet();
}

void QuitWinnerSet::OnNoPressed() {
  Click();
  UIManager::Instance()->CloseQuitWinnerSet();
}

DISHWOLD_COMPONENT(WinnerSet)
    .field("Tittle", &WinnerSet::Tittle)
    .field("Message", &WinnerSet::Message)
    .field("PriceValue", &WinnerSet::PriceValue)
    .field("PriceButton", &WinnerSet::PriceButton)
    .field("RayImage1", &WinnerSet::RayImage1)
    .field("RayImage2", &WinnerSet::RayImage2)
    .field("rotationsPerMinute", &WinnerSet::rotationsPerMinute)
    .method("OnClosePressed", &WinnerSet::OnClosePressed)
    .method("OnBuyPressed", &WinnerSet::OnBuyPressed);

DISHWOLD_COMPONENT(QuitWinnerSet)
    .field("Tittle", &QuitWinnerSet::Tittle)
    .field("Message", &QuitWinnerSet::Message)
    .field("Yes", &QuitWinnerSet::Yes)
    .field("No", &QuitWinnerSet::No)
    .method("OnYesPressed", &QuitWinnerSet::OnYesPressed)
    .method("OnNoPressed", &QuitWinnerSet::OnNoPressed);
