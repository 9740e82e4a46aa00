/*
 * Loads animator controllers by name and steps the registered animators in the Animators phase.
 * Each animator remembers its slot in one shared list, which gets gaps as animators go and is
 * closed up when the phase ends. AnimatorChildTable is a reusable hash table that finds a parent's
 * live child by name hash alone.
 */
#include <algorithm>

#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"

namespace dw {

std::shared_ptr<const AnimatorController> Animators::Load(std::string_view name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  // Names may come from downloaded content: they must stay inside anim/.
  if (!IsPlainContentName(name))
    throw ContentError("anim: '" + std::string(name) + "' is not a controller name (no folders or '..')");
  std::string file = "anim/" + std::string(name) + ".json";
  // A throw while reading or parsing leaves the cache as it was, so the next request tries again.
  auto doc = engine_.content().ReadJson(file);
  auto controller = AnimatorController::Parse(*doc, std::string(name), file);
  cache_.emplace(std::string(name), controller);
  return controller;
}

size_t Animators::animatorCount() const {
  size_t n = 0;
  for (const auto& e : entries_)
    if (e.animator && e.life->alive) ++n;
  return n;
}

void Animators::Add(Animator& a) {
  if (a.slot_ >= 0) return;
  a.slot_ = static_cast<int>(entries_.size());
  entries_.push_back({&a, a.life()});
}

// Only blanks the entry, so an animator can be removed while OnPhase walks the list without
// shifting any index.
void Animators::Remove(Animator& a) {
  if (a.slot_ < 0 || a.slot_ >= static_cast<int>(entries_.size())) return;
  entries_[static_cast<size_t>(a.slot_)].animator = nullptr;
  a.slot_ = -1;
  holes_ = true;
}

void AnimatorChildTable::Build(const Transform& parent) {
  const size_t n = parent.children().size();
  // A power of two at least twice the child count, so the mask works and a probe always meets a
  // free slot: 20 children give 64.
  size_t size = 16;
  while (size < 2 * n) size *= 2;
  // Raising the stamp empties the table without touching its slots. When it wraps to 0 they are
  // rewritten, as old stamps could match again.
  if (slots_.size() < size || ++stamp_ == 0) {
    slots_.assign(std::max(size, slots_.size()), Slot{0, nullptr, 0});
    stamp_ = 1;
  }
  const size_t mask = slots_.size() - 1;
  for (Transform* c : parent.children()) {
    const GameObject& g = c->gameObject();
    if (!g.alive()) continue;
    const uint64_t hash = g.nameHash();
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.stamp != stamp_) {
        slot = {hash, c, stamp_};
        break;
      }
      if (slot.hash == hash) break;  // an earlier child of this hash comes first
    }
  }
}

// Needs a Build first: an unsized table has no slot to probe.
Transform* AnimatorChildTable::First(uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.stamp != stamp_) return nullptr;
    if (slot.hash == hash) return slot.child;
  }
}

// Prepares only below an inactive root; the walk includes inactive children.
void Animators::OnInstantiated(GameObject& root) {
  if (root.activeInHierarchy()) return;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (const auto& c : o->components())
      if (Animator* a = ComponentAs<Animator>(c.get()); a && c->alive()) a->PrepareChildren();
    for (Transform* child : o->transform().children()) stack.push_back(&child->gameObject());
  }
}

void Animators::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Animators) return;
  const TimeState& t = engine_.time();
  // Animators made during the step start with the next frame.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (!e.animator || !e.life->alive) {
      holes_ = true;
      continue;
    }
    // Copied out because a step may add animators, which can move entries_ and leave e dangling.
    Animator* a = e.animator;
    if (!a->isActiveAndEnabled()) continue;
    float dt = a->UnscaledTime ? t.unscaledDeltaTime : t.deltaTime;
    engine_.Guard(a, "the animator step", [&] { a->Advance(dt); });
  }
  if (!holes_) return;
  holes_ = false;
  size_t out = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.animator || !e.life->alive) {
      if (e.animator && !e.life->alive) e.animator = nullptr;
      continue;
    }
    // Survivors keep their order and learn their new index: if slot 1 of 0, 1 and 2 is blank, the
    // animator at 2 moves to 1.
    e.animator->slot_ = static_cast<int>(out);
    entries_[out++] = std::move(e);
  }
  entries_.resize(out);
}

}  // namespace dw

DISHWOLD_COMPONENT_AS(dw::Animator, "Animator")
    .field("Controller", &dw::Animator::Controller)
    .field("UnscaledTime", &dw::Animator::UnscaledTime)
    .field("Speed", &dw::Animator::Speed)
    .method("SetTrigger", &dw::Animator::SetTriggerByName)
    .method("ResetTrigger", &dw::Animator::ResetTriggerByName)
    .method("Play", &dw::Animator::PlayByName);
