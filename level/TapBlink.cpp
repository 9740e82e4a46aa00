#include "level/TapBlink.hpp"

#include "engine/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"

void TapBlink::Tap(dw::Component& owner, dw::GameObject& body, const std::vector<dw::Color>& tints) {
  if (blinking_) {
    elapsed_ = 0;
    return;
  }
  // Every sprite below the animated body, with its own colour to go back to.
  parts_.clear();
  for (dw::SpriteRenderer* s : body.GetComponentsInChildren<dw::SpriteRenderer>(true))
    parts_.push_back({dw::Ref<dw::SpriteRenderer>(s), s->color()});
  owner.StartCoroutine(Run(tints.empty() ? dw::Color::white() : tints[0],
                           tints.size() < 2 ? dw::Color::white() : tints[1]));
}

dw::Routine TapBlink::Run(dw::Color first, dw::Color second) {
  const dw::Color tints[2] = {first, second};
  auto paint = [this](const dw::Color& c) {
    for (Part& p : parts_)
      if (p.sprite) p.sprite->color(c);
  };
  blinking_ = true;
  elapsed_ = 0;
  int current = 1;
  paint(tints[current]);
  float sinceSwitch = 0;
  while (elapsed_ < 0.3f) {
    co_await dw::NextFrame();
    const float dt = dw::Time::deltaTime();
    elapsed_ += dt;
    sinceSwitch += dt;
    if (sinceSwitch > 0.1f) {
      current = 1 - current;
      paint(tints[current]);
      sinceSwitch = 0;
    }
  }
  for (Part& p : parts_)
    if (p.sprite) p.sprite->color(p.own);
  parts_.clear();
  blinking_ = false;
}
