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
  Gather(body);
  owner.StartCoroutine(Run(tints.empty() ? dw::Color::white() : tints[0],
                           tints.size() < 2 ? dw::Color::white() : tints[1]));
}

// Every sprite below the body, shown or not, in the order GetComponentsInChildren
// lists them: straight into the parts kept from the last blink, with no list of
// its own growing through some hundred sprites at each tap.
void TapBlink::Gather(const dw::GameObject& o) {
  for (const auto& c : o.components())
    if (auto* s = dw::ComponentAs<dw::SpriteRenderer>(c.get()); s && c->alive())
      parts_.push_back({dw::Ref<dw::SpriteRenderer>(s), s->color()});
  for (const dw::Transform* child : o.transform().children()) Gather(child->gameObject());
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
