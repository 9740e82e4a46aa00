/*
 * Loops scale tweens on a button until it is hidden or gone, then clears the flag.
 */
#include "bonus/IapButtonPulse.hpp"

#include "engine/tween/Tweens.hpp"

dw::Routine PulseIapButton(const dw::Ref<dw::GameObject>& button, bool& pulsing) {
  pulsing = true;
  while (button && button->activeInHierarchy()) {
    dw::Tweens::Get().Scale(button->transform(), dw::Vector3{1.05f, 1.05f, 1}, 0.5f);
    co_await dw::Seconds(1.0f);
    // The button may have gone during the wait.
    if (!button) break;
    dw::Tweens::Get().Scale(button->transform(), dw::Vector3{1, 1, 1}, 0.5f);
    co_await dw::Seconds(1.0f);
  }
  pulsing = false;
}
