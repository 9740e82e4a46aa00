/*
 * Asks the ads service each update which ad is showing and copies the answer into the layer, the
 * texts and the warning, keeping no ad state of its own. Closing goes back to the same service,
 * and the next update that finds no ad hides the layer.
 */
#include "telemetry/DesktopAdPanel.hpp"

#include <cmath>

#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Ads.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/ui/Graphic.hpp"

namespace {
void Say(const dw::Ref<dw::Text>& label, const std::string& text) {
  dw::Text* t = label.get();
  if (!t || t->text() == text) return;
  t->text(text);
  t->font(dw::Font(StringConstant::getFont()));
}
}  // namespace

void DesktopAdPanel::Update() {
  const std::optional<dw::ShowingAd> ad = engine().Module<dw::PlatformModule>().ads().showing();
  if (dw::GameObject* layer = Layer.get(); layer && layer->activeSelf() != ad.has_value()) layer->SetActive(ad.has_value());
  if (!ad) return;
  const bool rewarded = ad->format == dw::AdFormat::Rewarded;
  Say(Title, rewarded ? StringConstant::Ad_Rewarded_Video : StringConstant::Ad_Advertisement);
  std::string left = StringConstant::Ad_Seconds_Left;
  // The seconds are rounded up and never fall below zero: 2.1 s left reads as 3, and 0 appears
  // once the time has run out. A text without the XX mark is shown as it stands.
  if (size_t at = left.find("XX"); at != std::string::npos)
    left.replace(at, 2, std::to_string(static_cast<int>(std::ceil(std::max(0.0, ad->secondsLeft)))));
  Say(SecondsLeft, left);
  Say(CloseText, StringConstant::Ad_Close);
  if (dw::GameObject* warning = NoReward.get(); warning && warning->activeSelf() != rewarded) warning->SetActive(rewarded);
}

void DesktopAdPanel::OnClosePressed() { engine().Module<dw::PlatformModule>().ads().CloseShowing(); }

DISHWOLD_COMPONENT(DesktopAdPanel)
    .field("Layer", &DesktopAdPanel::Layer)
    .field("Title", &DesktopAdPanel::Title)
    .field("SecondsLeft", &DesktopAdPanel::SecondsLeft)
    .field("NoReward", &DesktopAdPanel::NoReward)
    .field("CloseText", &DesktopAdPanel::CloseText)
    .method("OnClosePressed", &DesktopAdPanel::OnClosePressed);
