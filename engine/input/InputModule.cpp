/*
 * Turns queued pointer, wheel and text events into calls on the user interface and on components.
 * The public calls append to queue_; OnPhase resets the per-frame flags, then drains the queue
 * through Handle, which updates the pointer state. A press the interface does not take goes
 * through CollectHits to the object of the topmost collider, and pressed_ remembers that object
 * until the release. SendOverlaps then compares the overlapping pairs with those of the frame
 * before and reports the new ones. Input forwards static calls to the running engine.
 */
#include "engine/input/InputModule.hpp"

#include <algorithm>

#include "engine/input/Collider2D.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UiModule.hpp"

namespace dw {

InputModule::InputModule(Engine& engine) : engine_(engine) {}

// The braces follow the member order of Event: kind, position, delta, text, touch.
void InputModule::PointerDown(Vector2 screen, bool touch) { queue_.push_back({Event::Down, screen, {}, {}, touch}); }
void InputModule::PointerMove(Vector2 screen) { queue_.push_back({Event::Move, screen, {}, {}, false}); }
void InputModule::PointerUp(Vector2 screen) { queue_.push_back({Event::Up, screen, {}, {}, false}); }
void InputModule::Scroll(Vector2 screen, Vector2 delta) { queue_.push_back({Event::Wheel, screen, delta, {}, false}); }
void InputModule::TypeText(std::string utf8) { queue_.push_back({Event::Text, {}, {}, std::move(utf8), false}); }
void InputModule::Backspace() { queue_.push_back({Event::Erase, {}, {}, {}, false}); }
void InputModule::Submit() { queue_.push_back({Event::Enter, {}, {}, {}, false}); }

Vector2 InputModule::WindowToScreen(Vector2 window) const {
  return engine_.Module<RenderModule>().WindowToScreen(window);
}

void InputModule::moveThreshold(float px) {
  moveThreshold_ = px;
  engine_.Module<UiModule>().dragThreshold(px);
}

// A touch still counts in the frame it ends, so that its Ended phase can be read; touch_ itself
// keeps its value until the next press.
int InputModule::touchCount() const { return touch_ && (down_ || upThisFrame_) ? 1 : 0; }

Touch InputModule::GetTouch(int index) const {
  Touch t;
  if (index != 0 || touchCount() == 0) return t;
  t.position = position_;
  t.deltaPosition = frameDelta_;
  // Began wins over Ended when a tap starts and finishes in one frame, and Ended wins over Moved
  // when the release also moved.
  t.phase = downThisFrame_ ? TouchPhase::Began
            : upThisFrame_ ? TouchPhase::Ended
            : movedThisFrame_ ? TouchPhase::Moved
                              : TouchPhase::Stationary;
  return t;
}

void InputModule::Register(Collider2D* c) {
  colliders_.Add(c);
  // Counted with the sprites, so that ties between them follow one order.
  c->sequence_ = engine_.Module<RenderModule>().NextDrawSequence();
}

void InputModule::Unregister(Collider2D* c) {
  colliders_.Remove(c);
  // Pairs go too: if the collider were disabled and enabled again before the next check, a pair
  // left here would count as known and its begin event would be missed.
  for (auto it = overlapping_.begin(); it != overlapping_.end();)
    it = (it->first == c || it->second == c) ? overlapping_.erase(it) : std::next(it);
}

void InputModule::OnObjectsDestroyed(const DestroyedSet& gone) {
  // Each usually left with its OnDisable; whatever is still listed goes now.
  bool any = false;
  auto drop = [&](Component* c) {
    if (auto* collider = ComponentAs<Collider2D>(c); collider && collider->registrySlot_ >= 0) {
      colliders_.Remove(collider);
      any = true;
    }
  };
  for (size_t i = 0; i < gone.objectCount; ++i)
    for (const auto& c : gone.objects[i]->components()) drop(c.get());
  for (size_t i = 0; i < gone.componentCount; ++i) drop(gone.components[i]);
  // alive() is read through the stored pointers, so this has to run while the destroyed colliders
  // are still in memory.
  if (any || !overlapping_.empty())
    for (auto it = overlapping_.begin(); it != overlapping_.end();)
      it = (!it->first->alive() || !it->second->alive()) ? overlapping_.erase(it) : std::next(it);
}

std::vector<Collider2D*> InputModule::RaycastAll(Vector2 world) {
  std::vector<Collider2D*> out;
  CollectHits(world, out);
  return out;
}

void InputModule::CollectHits(Vector2 world, std::vector<Collider2D*>& out) {
  out.clear();
  for (Collider2D* c : colliders_.items()) {
    // Most are far from the point and have not moved since the last press:
    // passed without reading more of them.
    if (!c || c->SurelyMisses(world)) continue;
    if (!c->alive() || !c->isActiveAndEnabled()) continue;
    if (!c->OverlapPoint(world)) continue;
    out.push_back(c);
  }
  // A press mostly finds one collider: where it stands among the sprites
  // (a walk of its object's sprites) is worked out only to order several.
  if (out.size() < 2) return;
  struct Hit {
    Collider2D* c;
    DrawOrder at;
  };
  std::vector<Hit> hits;
  hits.reserve(out.size());
  // PressOrder is taken once per hit here, so the comparisons of the sort need not repeat its
  // walk.
  for (Collider2D* c : out) hits.push_back({c, c->PressOrder()});
  // Topmost first, by the order of drawing; colliders that stand as one
  // sprite does go by which was enabled later.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (b.at.Below(a.at)) return true;
    if (a.at.Below(b.at)) return false;
    return a.c->enableSequence() > b.c->enableSequence();
  });
  for (size_t i = 0; i < hits.size(); ++i) out[i] = hits[i].c;
}

namespace {
// Runs f on the object's enabled components through Engine::Guard. Handlers may add, disable or
// destroy components, or destroy the object itself, so the loop goes over references taken
// beforehand and tests keep and the component before each turn.
template <class F>
void ToComponents(Engine& engine, GameObject& o, const char* step, F&& f) {
  Ref<GameObject> keep(&o);
  // The components as they are now (those added by a handler wait for the
  // next press), each looked at again before its turn. An object has a
  // handful: they are held in place, without a list made for each press.
  constexpr size_t kInPlace = 8;
  const size_t n = o.components().size();
  Ref<Component> inPlace[kInPlace];
  std::vector<Ref<Component>> more;
  if (n > kInPlace) more.resize(n);
  Ref<Component>* list = n > kInPlace ? more.data() : inPlace;
  for (size_t i = 0; i < n; ++i) list[i] = Ref<Component>(o.components()[i].get());
  for (size_t i = 0; i < n; ++i) {
    if (!keep) return;
    Component* p = list[i].get();
    if (!p || !p->isActiveAndEnabled()) continue;
    engine.Guard(p, step, [&] { f(*p); });
  }
}
}  // namespace

void InputModule::Handle(const Event& e) {
  auto& ui = engine_.Module<UiModule>();
  switch (e.kind) {
    case Event::Down: {
      // A second press without a release first ends the earlier one at the last known position, so
      // that its object gets OnMouseUp before pressed_ is replaced.
      if (down_) Handle({Event::Up, position_, {}, {}, touch_});
      down_ = true;
      downThisFrame_ = true;
      touch_ = e.touch;
      touchSeen_ = touchSeen_ || e.touch;
      frameDelta_ = e.position - position_;
      position_ = pressPosition_ = e.position;
      moved_ = false;
      pressed_.reset();
      pressUi_ = ui.PointerDown(e.position);
      if (pressUi_) break;
      Vector2 world = ui.ScreenToWorld(e.position);
      CollectHits(world, hits_);
      if (hits_.empty()) break;
      GameObject& target = hits_.front()->gameObject();
      // Emptied before the handlers run: they may destroy colliders, and hits_ holds plain
      // pointers.
      hits_.clear();
      pressed_ = Ref<GameObject>(&target);
      ToComponents(engine_, target, "OnMouseDown", [](Component& c) { c.OnMouseDown(); });
      break;
    }
    case Event::Move: {
      frameDelta_ = frameDelta_ + (e.position - position_);
      if (!(e.position == position_)) movedThisFrame_ = true;
      position_ = e.position;
      // moved_ stays set for the rest of the press, even if the pointer comes back. With the
      // threshold at 10, a press at (100, 100) moved to (106, 108) is exactly 10 away and does not
      // count; (109, 112) is 15 away and does.
      if (down_ && Vector2::Distance(position_, pressPosition_) > moveThreshold_) moved_ = true;
      ui.PointerMove(e.position);
      break;
    }
    case Event::Up: {
      if (!down_) break;
      // A release elsewhere is first handled as a move, while down_ is still true, so that the
      // last stretch counts for frameDelta_ and moved_.
      if (!(e.position == position_)) Handle({Event::Move, e.position, {}, {}, touch_});
      down_ = false;
      upThisFrame_ = true;
      ui.PointerUp(e.position);
      // The object that took the press gets the release, wherever the pointer now is, unless it
      // has been destroyed since.
      if (GameObject* o = pressed_.get())
        ToComponents(engine_, *o, "OnMouseUp", [](Component& c) { c.OnMouseUp(); });
      pressed_.reset();
      break;
    }
    case Event::Wheel:
      ui.Scroll(e.position, e.delta);
      break;
    case Event::Text:
      ui.TypeText(e.text);
      break;
    case Event::Erase:
      ui.Backspace();
      break;
    case Event::Enter:
      ui.Submit();
      break;
  }
}

void InputModule::SendOverlaps() {
  // Only pairs with a trigger count: without one there is nothing to work out.
  bool anyTrigger = false;
  for (Collider2D* c : colliders_.items())
    if (c && c->isTrigger_ && c->alive() && c->isActiveAndEnabled()) {
      anyTrigger = true;
      break;
    }
  if (!anyTrigger) {
    // With no trigger the known pairs are forgotten, so an overlap still there when a trigger is
    // enabled again begins anew.
    overlapping_.clear();
    return;
  }
  std::vector<Collider2D*> live;
  for (Collider2D* c : colliders_.items())
    if (c && c->alive() && c->isActiveAndEnabled()) live.push_back(c);
  std::set<std::pair<Collider2D*, Collider2D*>> now;
  std::vector<Shape2D> shapes;
  shapes.reserve(live.size());
  for (Collider2D* c : live) shapes.push_back(c->WorldShape());
  for (size_t i = 0; i < live.size(); ++i) {
    if (!live[i]->isTrigger_) continue;
    for (size_t j = 0; j < live.size(); ++j) {
      // Two triggers would be found from both sides, so the pair is taken from the lower index:
      // with triggers 0 and 1 and a plain collider 2, the pairs tested are (0,1), (0,2) and (1,2).
      if (i == j || (live[j]->isTrigger_ && j < i)) continue;
      if (&live[i]->gameObject() == &live[j]->gameObject()) continue;
      if (!shapes[i].Overlaps(shapes[j])) continue;
      Collider2D *a = live[i], *b = live[j];
      // Ordered by address, so a pair has one key in the set whatever order the list has.
      if (b < a) std::swap(a, b);
      now.insert({a, b});
    }
  }
  std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> begun;
  for (const auto& p : now)
    if (!overlapping_.count(p)) begun.push_back({Ref<GameObject>(&p.first->gameObject()), Ref<GameObject>(&p.second->gameObject())});
  // Stored before the handlers run: they may disable or destroy colliders, which edits
  // overlapping_, while begun holds its own references.
  overlapping_ = std::move(now);
  for (auto& pair : begun) {
    Ref<GameObject> a = pair.first, b = pair.second;
    if (a && b) ToComponents(engine_, *a, "OnTriggerEnter2D", [&](Component& c) { if (b) c.OnTriggerEnter2D(*b); });
    // Both are tested again, since the handlers of the first object may have destroyed either one.
    if (a && b) ToComponents(engine_, *b, "OnTriggerEnter2D", [&](Component& c) { if (a) c.OnTriggerEnter2D(*a); });
  }
}

void InputModule::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  downThisFrame_ = upThisFrame_ = movedThisFrame_ = false;
  frameDelta_ = {0, 0};
  // Presses are hit-tested on the layout as it is now; the interface lays
  // itself out in this phase anyway, so a frame without events needs no pass here.
  if (!queue_.empty()) engine_.Module<UiModule>().UpdateLayout();
  while (!queue_.empty()) {
    // Moved out and popped before handling, so Handle does not depend on queue_; an event that a
    // handler queues is appended and still handled in this loop.
    Event e = std::move(queue_.front());
    queue_.pop_front();
    Handle(e);
  }
  SendOverlaps();
}

bool Input::GetMouseButtonDown(int b) { return Engine::Current().Module<InputModule>().GetMouseButtonDown(b); }
bool Input::GetMouseButton(int b) { return Engine::Current().Module<InputModule>().GetMouseButton(b); }
bool Input::GetMouseButtonUp(int b) { return Engine::Current().Module<InputModule>().GetMouseButtonUp(b); }
Vector3 Input::mousePosition() {
  Vector2 p = Engine::Current().Module<InputModule>().mousePosition();
  return {p.x, p.y, 0};
}
int Input::touchCount() { return Engine::Current().Module<InputModule>().touchCount(); }
Touch Input::GetTouch(int i) { return Engine::Current().Module<InputModule>().GetTouch(i); }
bool Input::touchSupported() { return Engine::Current().Module<InputModule>().touchSupported(); }
bool Input::GetKeyDown(KeyCode key) { return Engine::Current().GetKeyDown(key); }

}  // namespace dw
