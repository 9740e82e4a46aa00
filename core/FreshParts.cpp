#include "core/FreshParts.hpp"

#include <algorithm>
#include <limits>

#include "engine/Engine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

// Back at its entry state, not yet entered, with every declared value at its
// default: as an animator that has never run.
void Rewind(dw::Animator& a) {
  const dw::AnimatorController* c = a.controller();
  if (!c) return;
  const auto& states = c->states();
  const bool atEntry = c->entry() >= 0 && static_cast<size_t>(c->entry()) < states.size() &&
                       a.currentStateName() == states[static_cast<size_t>(c->entry())].name &&
                       a.normalizedTime() == 0;
  // Most of a customer's animators (the dish views of rows it never showed)
  // never ran: they need nothing.
  if (!atEntry) a.SetController(a.Controller);
  for (const dw::AnimatorParamDecl& p : c->parameters()) {
    switch (p.value.type) {
      case dw::AnimatorParamType::Int:
        if (a.GetInteger(p.name) != p.value.i) a.SetInteger(p.name, p.value.i);
        break;
      case dw::AnimatorParamType::Float:
        if (a.GetFloat(p.name) != p.value.f) a.SetFloat(p.name, p.value.f);
        break;
      case dw::AnimatorParamType::Bool:
        if (a.GetBool(p.name) != p.value.b) a.SetBool(p.name, p.value.b);
        break;
      case dw::AnimatorParamType::Trigger:
        if (a.GetBool(p.name) != p.value.b) {
          if (p.value.b)
            a.SetTrigger(p.name);
          else
            a.ResetTrigger(p.name);
        }
        break;
    }
  }
}

}  // namespace

void FreshParts::Take(dw::GameObject& root) {
  *this = FreshParts();
  std::vector<dw::GameObject*> stack{&root};
  while (!stack.empty()) {
    dw::GameObject* o = stack.back();
    stack.pop_back();
    dw::Transform& t = o->transform();
    objects_.push_back({dw::Ref<dw::GameObject>(o), o->activeSelf(), t.localPosition(), t.localEulerAngles(),
                        t.localScale(), t.children(), o->components().size()});
    ranks_.emplace_back(o, static_cast<int>(ranks_.size()));
    ranks_.emplace_back(&t, static_cast<int>(ranks_.size()));
    for (const auto& part : o->components()) {
      dw::Component* c = part.get();
      if (!c->alive()) continue;
      components_.push_back({dw::Ref<dw::Component>(c), c->enabled()});
      ranks_.emplace_back(c, static_cast<int>(ranks_.size()));
      if (auto* s = dw::ComponentAs<dw::SpriteRenderer>(c)) {
        size_t shared = 0;
        while (shared < layers_.size() && layers_[shared].name != s->sortingLayerName()) ++shared;
        if (shared == layers_.size())
          layers_.push_back({std::make_shared<dw::SharedSortingLayer>(s->sortingLayerName()), s->sortingLayerName()});
        s->FollowSortingLayer(layers_[shared].shared);
        sprites_.push_back({dw::Ref<dw::SpriteRenderer>(s), s->color(), s->sprite(), s->sortingLayerName(),
                            s->sortingOrder(), s->size_, s->flipX(), s->flipY(), shared});
      } else if (auto* g = dw::ComponentAs<dw::Graphic>(c)) {
        graphics_.push_back({dw::Ref<dw::Graphic>(g), g->color()});
        if (auto* text = dw::ComponentAs<dw::Text>(c))
          texts_.push_back({dw::Ref<dw::Text>(text), text->text(), text->font()});
        else if (auto* image = dw::ComponentAs<dw::Image>(c))
          images_.push_back({dw::Ref<dw::Image>(image), image->sprite(), image->fillAmount()});
      } else if (auto* r = dw::ComponentAs<dw::RectTransform>(c)) {
        // As configured: the layout has not placed it yet.
        rects_.push_back(
            {dw::Ref<dw::RectTransform>(r), r->anchorMin(), r->anchorMax(), r->pivot(), r->anchoredPosition_, r->sizeDelta()});
      } else if (auto* canvas = dw::ComponentAs<dw::Canvas>(c)) {
        canvases_.push_back({dw::Ref<dw::Canvas>(canvas), canvas->sortingLayerName(), canvas->sortingOrder()});
      } else if (auto* a = dw::ComponentAs<dw::Animator>(c)) {
        animators_.emplace_back(a);
      } else if (auto* p = dw::ComponentAs<dw::ParticleSystem>(c)) {
        particles_.emplace_back(p);
      }
    }
    const auto& children = t.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  std::sort(ranks_.begin(), ranks_.end());
}

int FreshParts::RankOf(const void* part) const {
  auto it = std::lower_bound(ranks_.begin(), ranks_.end(), std::pair<const void*, int>{part, -1});
  return it != ranks_.end() && it->first == part ? it->second : -1;
}

void FreshParts::SortingLayer(const std::string& layer, std::string_view keep) const {
  // The sprites still following their shared layer move with it (and a
  // sprite's setter only names the layer: the order does not matter).
  // (Half put back, some may not follow again yet.)
  bool allFollow = !pending_;
  for (const Layer& l : layers_) {
    if (l.shared->left() != l.leftSeen) allFollow = false;
    if (l.shared->name() != keep && l.shared->name() != layer) l.shared->name(layer);
  }
  // A customer has some two hundred sprites, each with its life token and
  // itself elsewhere in memory: both are asked for a few parts ahead, so the
  // waits overlap.
  constexpr size_t kLife = 16, kPart = 8;
  const size_t n = allFollow ? 0 : sprites_.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kLife < n) __builtin_prefetch(sprites_[i + kLife].part.lifeToken().get());
    if (i + kPart < n)
      if (const dw::SpriteRenderer* ahead = sprites_[i + kPart].part.get()) __builtin_prefetch(&ahead->sortingLayerName());
    dw::SpriteRenderer* r = sprites_[i].part.get();
    if (!r || r->followedSortingLayer() == layers_[sprites_[i].shared].shared.get()) continue;
    if (r->sortingLayerName() != keep && r->sortingLayerName() != layer) r->sortingLayerName(layer);
  }
  for (const Canvas& c : canvases_)
    if (dw::Canvas* canvas = c.part.get(); canvas && canvas->sortingLayerName() != keep && canvas->sortingLayerName() != layer)
      canvas->sortingLayerName(layer);
}

bool FreshParts::Restore(dw::Engine& engine, Root root) {
  return BeginRestore(engine, root) && FinishRestore(engine);
}

bool FreshParts::BeginRestore(dw::Engine& engine, Root root) {
  pending_ = false;
  if (objects_.empty()) return false;
  // Every life token is elsewhere in memory: each is asked for some ahead.
  constexpr size_t kAhead = 16;
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (i + kAhead < objects_.size()) __builtin_prefetch(objects_[i + kAhead].object.lifeToken().get());
    if (!objects_[i].object) return false;
  }
  for (size_t i = 0; i < components_.size(); ++i) {
    if (i + kAhead < components_.size()) __builtin_prefetch(components_[i + kAhead].part.lifeToken().get());
    if (!components_[i].part) return false;
  }

  StopRunning(engine);

  pending_ = true;
  root_ = root;
  phase_ = Phase::Children;
  index_ = 0;
  return true;
}

void FreshParts::StopRunning(dw::Engine& engine) {
  dw::Tweens* tweens = engine.FindModule<dw::Tweens>();
  // With none running anywhere, none runs on the tree: no look at all.
  if (tweens && tweens->activeCount() == 0) tweens = nullptr;
  // Every part as taken is there (just checked); unless one gained a
  // component, the parts are those as taken.
  bool asTaken = true;
  for (size_t i = 0; i < objects_.size() && asTaken; ++i) {
    if (i + 8 < objects_.size()) __builtin_prefetch(objects_[i + 8].object.get());
    asTaken = objects_[i].object->components().size() == objects_[i].componentCount;
  }
  if (!asTaken) {
    // Tweens are looked up by their target: one look per part, not a pass
    // over every tween for each of the tree's objects.
    auto stopTweens = [tweens](const void* key) {
      if (tweens && tweens->IsTweening(key)) tweens->Kill(key);
    };
    for (const Object& o : objects_) {
      dw::GameObject& object = *o.object;
      stopTweens(&object);
      stopTweens(&object.transform());
      for (const auto& part : object.components()) {
        if (!part->alive()) continue;
        stopTweens(part.get());
        part->StopAllCoroutines();
        part->CancelInvoke();
      }
    }
    return;
  }
  // What runs anywhere is little beside the tree's hundreds of parts: each
  // running thing is asked whether it is of the tree. Stopping a tween or
  // cancelling a call has no other effect, so their order is free; routines
  // are stopped part by part in the tree's order, as a walk of it would.
  if (tweens) tweens->KillKeys([this](const void* key) { return RankOf(key) >= 0; });
  dw::detail::Scheduler& scheduler = engine.scheduler();
  std::vector<const dw::Component*> owners;
  scheduler.RoutineOwners([this](const dw::Component* c) { return RankOf(c) >= 0; }, owners);
  std::sort(owners.begin(), owners.end(),
            [this](const dw::Component* a, const dw::Component* b) { return RankOf(a) < RankOf(b); });
  for (const dw::Component* c : owners) scheduler.StopAll(*c);
  scheduler.CancelDelayedOf([this](const dw::Component* c) { return RankOf(c) >= 0; });
}

FreshParts::Step FreshParts::ContinueRestore(dw::Engine& engine, size_t budget) {
  if (!pending_) return Step::Done;
  // In steps the tree waits hidden between calls; a part gone meanwhile
  // leaves it unfit, as a part gone before the start would have.
  auto fail = [this] {
    pending_ = false;
    return Step::Failed;
  };
  // Parts of one kind, from where the last call stopped; false: the budget is spent.
  auto run = [&](size_t count, size_t cost, auto&& one) {
    while (index_ < count) {
      if (budget < cost) return false;
      budget -= cost;
      if (!one(index_++)) return false;
    }
    index_ = 0;
    return true;
  };
  bool ok = true;
  auto step = [&](size_t count, size_t cost, auto&& one) {
    return run(count, cost, [&](size_t i) {
      if (!one(i)) ok = false;
      return ok;
    });
  };
  while (phase_ != Phase::Done) {
    bool finished = true;
    switch (phase_) {
      case Phase::Children:
        // Children that came in play go (as they would have with the tree); a
        // part that went elsewhere leaves the tree unfit to hand out.
        finished = step(objects_.size(), 1, [&](size_t i) {
          const Object& o = objects_[i];
          dw::GameObject* object = o.object.get();
          if (!object) return false;
          dw::Transform& t = object->transform();
          if (t.children() == o.children) return true;
          // The children as taken are parts of the tree: all there, before one is looked at.
          for (const Object& part : objects_)
            if (!part.object) return false;
          for (dw::Transform* child : o.children)
            if (child->parent() != &t) return false;
          std::vector<dw::Transform*> added;
          for (dw::Transform* child : t.children())
            if (std::find(o.children.begin(), o.children.end(), child) == o.children.end()) added.push_back(child);
          for (dw::Transform* child : added) {
            child->SetParent(nullptr, false);
            engine.Destroy(&child->gameObject());
          }
          for (size_t k = 0; k < o.children.size(); ++k)
            if (o.children[k]->GetSiblingIndex() != static_cast<int>(k)) o.children[k]->SetSiblingIndex(static_cast<int>(k));
          return true;
        });
        break;
      case Phase::Transforms:
        finished = step(objects_.size(), 1, [&](size_t i) {
          const Object& o = objects_[i];
          dw::GameObject* object = o.object.get();
          if (!object) return false;
          dw::Transform& t = object->transform();
          // An element placed in its parent's rectangle gets its anchored place back below.
          const auto* rect = object->GetComponent<dw::RectTransform>();
          if (!rect || !rect->parentRect() || rect->driven()) t.localPosition(o.position);
          t.localEulerAngles(o.euler);
          t.localScale(o.scale);
          if (object->activeSelf() != o.active && (root_ == Root::AsTaken || i != 0)) object->SetActive(o.active);
          return true;
        });
        break;
      case Phase::Enables:
        finished = step(components_.size(), 1, [&](size_t i) {
          dw::Component* c = components_[i].part.get();
          if (!c) return false;
          if (c->enabled() != components_[i].enabled) c->enabled(components_[i].enabled);
          return true;
        });
        break;
      case Phase::Layers:
        finished = step(layers_.size(), 1, [&](size_t i) {
          if (layers_[i].shared->name() != layers_[i].name) layers_[i].shared->name(layers_[i].name);
          return true;
        });
        break;
      case Phase::Sprites:
        finished = step(sprites_.size(), 1, [&](size_t i) {
          const Sprite& s = sprites_[i];
          dw::SpriteRenderer* r = s.part.get();
          if (!r) return false;
          r->color(s.color);
          if (r->sprite().name != s.sprite.name) r->sprite(s.sprite);
          // Back in its shared layer (named as taken above), as when taken.
          Layer& shared = layers_[s.shared];
          if (r->followedSortingLayer() != shared.shared.get()) {
            r->FollowSortingLayer(shared.shared);
            shared.leftSeen = shared.shared->left();
          }
          r->sortingOrder(s.order);
          r->size_ = s.size;
          r->flipX(s.flipX);
          r->flipY(s.flipY);
          return true;
        });
        break;
      case Phase::Graphics:
        finished = step(graphics_.size(), 1, [&](size_t i) {
          const Graphic& g = graphics_[i];
          if (g.part && g.part->color() != g.color) g.part->color(g.color);
          return true;
        });
        break;
      case Phase::Texts:
        finished = step(texts_.size(), 1, [&](size_t i) {
          const Text& text = texts_[i];
          if (!text.part) return true;
          text.part->text(text.text);
          if (text.part->font().name != text.font.name) text.part->font(text.font);
          return true;
        });
        break;
      case Phase::Images:
        finished = step(images_.size(), 1, [&](size_t i) {
          const Image& image = images_[i];
          if (!image.part) return true;
          if (image.part->sprite().name != image.sprite.name) image.part->sprite(image.sprite);
          image.part->fillAmount(image.fill);
          return true;
        });
        break;
      case Phase::Rects:
        finished = step(rects_.size(), 1, [&](size_t i) {
          const Rect& r = rects_[i];
          if (!r.part) return true;
          // Each of these lays the rectangle out again: only what changed is set.
          if (r.part->anchorMin() != r.anchorMin) r.part->anchorMin(r.anchorMin);
          if (r.part->anchorMax() != r.anchorMax) r.part->anchorMax(r.anchorMax);
          if (r.part->pivot() != r.pivot) r.part->pivot(r.pivot);
          if (r.part->parentRect() && !r.part->driven() && r.part->anchoredPosition() != r.anchored)
            r.part->anchoredPosition(r.anchored);
          if (r.part->sizeDelta() != r.size) r.part->sizeDelta(r.size);
          return true;
        });
        break;
      case Phase::Canvases:
        finished = step(canvases_.size(), 1, [&](size_t i) {
          const Canvas& c = canvases_[i];
          if (!c.part) return true;
          if (c.part->sortingLayerName() != c.layer) c.part->sortingLayerName(c.layer);
          c.part->sortingOrder(c.order);
          return true;
        });
        break;
      case Phase::Animators:
        // An animator that ran installs its controller again: it weighs more.
        finished = step(animators_.size(), 4, [&](size_t i) {
          if (animators_[i]) Rewind(*animators_[i]);
          return true;
        });
        break;
      case Phase::Particles:
        finished = step(particles_.size(), 1, [&](size_t i) {
          if (particles_[i]) {
            particles_[i]->Stop();
            particles_[i]->Clear();
          }
          return true;
        });
        break;
      case Phase::Done:
        break;
    }
    if (!ok) return fail();
    if (!finished) return Step::More;
    phase_ = static_cast<Phase>(static_cast<int>(phase_) + 1);
  }
  pending_ = false;
  return Step::Done;
}

bool FreshParts::FinishRestore(dw::Engine& engine) {
  return ContinueRestore(engine, std::numeric_limits<size_t>::max()) == Step::Done;
}
