/*
 * Drives the input module with pointer events at screen points and runs a frame after each event,
 * because the press target is known only once a frame has handled it. Tap turns an object into a
 * point, and TapAt and Drag are built from PressAt, MoveTo and ReleaseAt.
 */
#include "support/Tap.hpp"

#include "engine/input/Collider2D.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"

namespace dwtest {

namespace {
void RunStep(dw::Engine& engine, const StepFn& step) {
  if (step) step();
  else engine.Frame(1.0 / 60.0);
}

// Read after the press frame. On the user interface the object that accepted the press comes
// first, and the raw hit stands in when none did.
dw::GameObject* PressTarget(dw::Engine& engine) {
  auto& input = engine.Module<dw::InputModule>();
  if (input.pressOnUi()) {
    const auto& p = engine.Module<dw::UiModule>().pointer();
    if (dw::GameObject* o = p.pointerPress.get()) return o;
    return p.rawPointerPress.get();
  }
  return input.pressedObject();
}
}  // namespace

std::optional<dw::Vector2> ScreenPointOf(dw::GameObject& o) {
  auto& ui = o.engine().Module<dw::UiModule>();
  ui.UpdateLayout();
  // A rectangle outside any Canvas falls through to the collider, sprite or position.
  if (auto* rt = o.GetComponent<dw::RectTransform>(); rt && o.GetComponentInParent<dw::Canvas>())
    return ui.ScreenPointOf(*rt);
  if (auto* c = o.GetComponent<dw::Collider2D>()) return ui.WorldToScreen(c->InsidePoint());
  if (auto* r = o.GetComponent<dw::SpriteRenderer>()) {
    dw::Rect b = r->bounds();
    return ui.WorldToScreen({b.x + b.width * 0.5f, b.y + b.height * 0.5f});
  }
  dw::Vector3 p = o.transform().position();
  return ui.WorldToScreen({p.x, p.y});
}

dw::GameObject* PressAt(dw::Engine& engine, dw::Vector2 screen, const StepFn& step) {
  engine.Module<dw::InputModule>().PointerDown(screen);
  RunStep(engine, step);
  return PressTarget(engine);
}

void MoveTo(dw::Engine& engine, dw::Vector2 screen, const StepFn& step) {
  engine.Module<dw::InputModule>().PointerMove(screen);
  RunStep(engine, step);
}

void ReleaseAt(dw::Engine& engine, dw::Vector2 screen, const StepFn& step) {
  engine.Module<dw::InputModule>().PointerUp(screen);
  RunStep(engine, step);
}

dw::GameObject* TapAt(dw::Engine& engine, dw::Vector2 screen, const StepFn& step) {
  // Held through a Ref because the release may run a handler that destroys the object, which would
  // leave a bare pointer dangling.
  dw::Ref<dw::GameObject> target(PressAt(engine, screen, step));
  ReleaseAt(engine, screen, step);
  return target.get();
}

dw::GameObject* Tap(dw::Engine& engine, dw::GameObject* object, const StepFn& step) {
  if (!object) return nullptr;
  auto at = ScreenPointOf(*object);
  if (!at) return nullptr;
  return TapAt(engine, *at, step);
}

dw::GameObject* TapPath(dw::Engine& engine, const std::string& path, const StepFn& step) {
  return Tap(engine, engine.Find(path, true), step);
}

void Drag(dw::Engine& engine, dw::Vector2 from, dw::Vector2 to, int moves, const StepFn& step) {
  PressAt(engine, from, step);
  // At least one move, so the division is valid and the pointer reaches `to` before the release.
  // With 4 moves, t runs 0.25, 0.5, 0.75, 1.
  moves = std::max(1, moves);
  for (int i = 1; i <= moves; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(moves);
    MoveTo(engine, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, step);
  }
  ReleaseAt(engine, to, step);
}

}  // namespace dwtest
