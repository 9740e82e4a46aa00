#include "level/TapBlink.hpp"

#include <cstddef>

#include "engine/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"

void TapBlink::Tap(dw::Component& owner, dw::GameObject& body, const std::vector<dw::Color>& tints) {
  if (blinking_) {
    elapsed_ = 0;
    return;
  }
  // Every sprite below the animated body, with its own colour to go back to.
  size_t count = 0;
  Gather(body, count);
  parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(count), parts_.end());
  owner.StartCoroutine(Run(tints.empty() ? dw::Color::white() : tints[0],
                           tints.size() < 2 ? dw::Color::white() : tints[1]));
}

// Every sprite below the body, shown or not, in the order GetComponentsInChildren
// lists them. A body mostly holds the sprites of its last blink: those parts
// keep their handles and only take the colour anew.
void TapBlink::Gather(const dw::GameObject& o, size_t& count) {
  for (const auto& c : o.components())
    if (auto* s = dw::ComponentAs<dw::SpriteRenderer>(c.get()); s && c->alive()) {
      if (count < parts_.size()) {
        Part& p = parts_[count];
        if (p.sprite.get() != s) p.sprite = dw::Ref<dw::SpriteRenderer>(s);
        p.own = s->color();
      } else {
        parts_.push_back({dw::Ref<dw::SpriteRenderer>(s), s->color()});
      }
      ++count;
    }
  for (const dw::Transform* child : o.transform().children()) Gather(child->gameObject(), count);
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
  // The parts stay for the next tap to check against.
  blinking_ = false;
}
