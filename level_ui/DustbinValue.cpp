/*
 * Writes the cost into the text, then one coroutine plays shrink, move and fade in turn and
 * destroys the object.
 */
#include "level_ui/DustbinValue.hpp"

#include <algorithm>
#include <string>

#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"

void DustbinValue::Init(int value) {
  if (ValueText) ValueText->text("-" + std::to_string(value));
  StartCoroutine(Animate());
}

dw::Routine DustbinValue::Animate() {
  auto& tweens = dw::Tweens::Get();
  tweens.Scale(transform(), dw::Vector3{0.01f, 0.01f, 0.01f}, 0.2f);
  // The tween does not hold the coroutine up, so this equal wait keeps the move from starting
  // early.
  co_await dw::Seconds(0.2f);
  tweens.MoveY(transform(), -0.8f, 1.5f);
  co_await dw::Seconds(1.5f);
  // The fade moves one step per frame, keeping the text's colour.
  float elapsed = 0;
  while (true) {
    // At 0.05 s alpha is 0.75. The min stops it at 0 after a long frame.
    float alpha = 1.0f - std::min(elapsed / 0.2f, 1.0f);
    if (ValueText) {
      dw::Color c = ValueText->color();
      c.a = alpha;
      ValueText->color(c);
    }
    if (alpha <= 0) break;
    co_await dw::NextFrame();
    elapsed += dw::Time::deltaTime();
  }
  gameObject().SetActive(false);
  engine().Destroy(&gameObject());
}

DISHWOLD_COMPONENT(DustbinValue).field("ValueText", &DustbinValue::ValueText).method("Init", &DustbinValue::Init);
