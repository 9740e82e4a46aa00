/*
 * Shows a short combo or reward display and then retires it. Three entry methods fill the texts
 * and start the same coroutine with a different ending: float away, credit a reward, or hand the
 * combo coins to the result screen. The two result endings read coinValue only when the animation
 * is over, so it is stored before the coroutine starts. A finished display is offered to the
 * customer manager for reuse and is destroyed when there is no manager or it refuses.
 */
#include "level/ComboScript.hpp"

#include <string>

#include "core/LocalizationManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "level/CustomerManager.hpp"
#include "level_ui/ResultScreen.hpp"

namespace {
bool Hindi() { return LocalizationManager::Language() == "Hindi"; }
}  // namespace

// For 3 the label is followed by " 3" in Hindi and by " +3" in other languages.
std::string ComboScript::ComboText(int ComboValue) {
  return StringConstant::Combo + (Hindi() ? " " : " +") + std::to_string(ComboValue);
}

std::string ComboScript::CoinText(int ComboCoinValue) {
  return (Hindi() ? " " : "+") + std::to_string(ComboCoinValue);
}

void ComboScript::SetText(dw::Text* text, const std::string& value) {
  if (!text) return;
  text->text(value);
  text->font(StringConstant::getFont());
}

void ComboScript::Init(int ComboValue, int ComboCoinValue) {
  SetText(ComboValueText.get(), ComboText(ComboValue));
  // Setting the active flag both ways matters on a reused display, whose coin text may still be
  // hidden from a combo that gave no coins.
  if (ComboCoinValueText) {
    ComboCoinValueText->gameObject().SetActive(ComboCoinValue != 0);
    if (ComboCoinValue != 0) SetText(ComboCoinValueText.get(), CoinText(ComboCoinValue));
  }
  StartCoroutine(Animate(End::Float));
}

void ComboScript::InitAtResultVideoCoin(int ComboCoinValue) {
  coinValue = ComboCoinValue;
  SetText(ComboValueText.get(), StringConstant::Reward);
  SetText(ComboCoinValueText.get(), CoinText(ComboCoinValue));
  StartCoroutine(Animate(End::CreditReward));
}

void ComboScript::InitAtResult(int ComboValue, int ComboCoinValue) {
  coinValue = ComboCoinValue;
  SetText(ComboValueText.get(), ComboText(ComboValue));
  if (ComboCoinValueText) ComboCoinValueText->gameObject().SetActive(true);
  SetText(ComboCoinValueText.get(), CoinText(ComboCoinValue));
  StartCoroutine(Animate(End::SetResultCoins));
}

// Tweens run beside the coroutine, so each wait must cover its tween. The third scale takes 0.2 s
// of a 1.0 s wait, which leaves 0.8 s to read the text. Float lasts 2.0 s in all, the other
// endings 1.7 s.
dw::Routine ComboScript::Animate(End end) {
  dw::Tweens& tweens = dw::Tweens::Get();
  tweens.Scale(transform(), 0.012f, 0.3f);
  co_await dw::Seconds(0.3f);
  tweens.Scale(transform(), 0.014f, 0.2f);
  co_await dw::Seconds(0.2f);
  tweens.Scale(transform(), 0.01f, 0.2f);
  co_await dw::Seconds(1.0f);
  if (end == End::Float) {
    tweens.MoveBy(transform(), dw::Vector3{0, 0.5f, 0}, 0.5f);
    for (dw::Graphic* g : {static_cast<dw::Graphic*>(ComboValueText.get()),
                           static_cast<dw::Graphic*>(ComboCoinValueText.get()),
                           static_cast<dw::Graphic*>(CoinImage.get())})
      if (g) dw::UiTweens::Fade(*g, 0, 0.5f);
    co_await dw::Seconds(0.5f);
  } else {
    tweens.Scale(transform(), 0.0f, 0.2f);
    co_await dw::Seconds(0.2f);
    if (end == End::CreditReward) {
      if (ResultScreen* result = ResultScreen::instance.get()) result->AddReward(coinValue);
    } else if (ResultScreen* result = ResultScreen::instance.get()) {
      result->ComboCoinValue = coinValue;
    }
  }
  gameObject().SetActive(false);
  // Kept for the next combo, else gone as before.
  CustomerManager* manager = CustomerManager::Instance();
  if (!manager || !manager->ParkCombo(*this)) engine().Destroy(&gameObject());
}

bool ComboScript::MakeFresh() {
  // Without noted parts, or when restoring fails, coinValue stays untouched and the caller gets
  // false.
  if (!fresh_.taken() || !fresh_.Restore(engine())) return false;
  coinValue = 0;
  return true;
}

DISHWOLD_COMPONENT(ComboScript)
    .field("ComboValueText", &ComboScript::ComboValueText)
    .field("ComboCoinValueText", &ComboScript::ComboCoinValueText)
    .field("CoinImage", &ComboScript::CoinImage);
