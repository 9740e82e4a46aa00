#include "map/Toaster.hpp"

#include "core/StringConstant.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "map/MapTexts.hpp"

namespace {
dw::Transform* Panel(const dw::Ref<dw::GameObject>& toast) {
  if (!toast || toast->transform().childCount() == 0) return nullptr;
  return toast->transform().GetChild(0);
}
}  // namespace

void Toaster::ShowToastMessage(const std::string& message) { Show(message, StringConstant::getFont()); }

void Toaster::ShowEnglishToastMessage(const std::string& message) { Show(message, StringConstant::getEnglishFont()); }

void Toaster::Show(const std::string& message, const std::string& font) {
  // A scene without a toast still keeps the message in the log.
  if (!Panel(toast) || !isActiveAndEnabled()) {
    dw::Log::Info("Toast: " + message);
    return;
  }
  StartCoroutine(Toast(message, font));
}

// On unscaled time: a toast over a frozen level (its shop, its pause) still shows and goes.
dw::Routine Toaster::Toast(std::string message, std::string font) {
  SetMapText(Message, message, font);
  if (dw::Transform* panel = Panel(toast)) dw::Tweens::Get().Scale(*panel, 1.0f, kGrowSeconds).SetUnscaled();
  co_await dw::RealSeconds(kStaySeconds);
  if (dw::Transform* panel = Panel(toast)) dw::Tweens::Get().Scale(*panel, 0.0f, kShrinkSeconds).SetUnscaled();
}

DISHWOLD_COMPONENT(Toaster).field("toast", &Toaster::toast).field("Message", &Toaster::Message);
