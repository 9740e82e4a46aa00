#include "core/FreshParts.hpp"

#include <algorithm>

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
                        t.localScale(), t.children()});
    for (const auto& part : o->components()) {
      dw::Component* c = part.get();
      if (!c->alive()) continue;
      components_.push_back({dw::Ref<dw::Component>(c), c->enabled()});
      if (auto* s = dw::ComponentAs<dw::SpriteRenderer>(c)) {
        sprites_.push_back({dw::Ref<dw::SpriteRenderer>(s), s->color(), s->sprite(), s->sortingLayerName(),
                            s->sortingOrder(), s->size_, s->flipX(), s->flipY()});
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
}

bool FreshParts::Restore(dw::Engine& engine, Root root) {
  if (objects_.empty()) return false;
  for (const Object& o : objects_)
    if (!o.object) return false;
  for (const Enabled& c : components_)
    if (!c.part) return false;

  // Tweens are looked up by their target: one look per part, not a pass over
  // every tween for each of the tree's objects.
  dw::Tweens* tweens = engine.FindModule<dw::Tweens>();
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

  // Children that came in play go (as they would have with the tree); a part
  // that went elsewhere leaves the tree unfit to hand out.
  for (const Object& o : objects_) {
    dw::Transform& t = o.object->transform();
    if (t.children() == o.children) continue;
    for (dw::Transform* child : o.children)
      if (child->parent() != &t) return false;
    std::vector<dw::Transform*> added;
    for (dw::Transform* child : t.children())
      if (std::find(o.children.begin(), o.children.end(), child) == o.children.end()) added.push_back(child);
    for (dw::Transform* child : added) {
      child->SetParent(nullptr, false);
      engine.Destroy(&child->gameObject());
    }
    for (size_t i = 0; i < o.children.size(); ++i)
      if (o.children[i]->GetSiblingIndex() != static_cast<int>(i)) o.children[i]->SetSiblingIndex(static_cast<int>(i));
  }

  for (const Object& o : objects_) {
    dw::GameObject& object = *o.object;
    dw::Transform& t = object.transform();
    // An element placed in its parent's rectangle gets its anchored place back below.
    const auto* rect = object.GetComponent<dw::RectTransform>();
    if (!rect || !rect->parentRect() || rect->driven()) t.localPosition(o.position);
    t.localEulerAngles(o.euler);
    t.localScale(o.scale);
    if (object.activeSelf() != o.active && (root == Root::AsTaken || &o != &objects_.front())) object.SetActive(o.active);
  }
  for (const Enabled& c : components_)
    if (c.part->enabled() != c.enabled) c.part->enabled(c.enabled);
  for (const Sprite& s : sprites_) {
    dw::SpriteRenderer& r = *s.part;
    r.color(s.color);
    if (r.sprite().name != s.sprite.name) r.sprite(s.sprite);
    if (r.sortingLayerName() != s.layer) r.sortingLayerName(s.layer);
    r.sortingOrder(s.order);
    r.size_ = s.size;
    r.flipX(s.flipX);
    r.flipY(s.flipY);
  }
  for (const Graphic& g : graphics_)
    if (g.part && g.part->color() != g.color) g.part->color(g.color);
  for (const Text& text : texts_) {
    if (!text.part) continue;
    text.part->text(text.text);
    if (text.part->font().name != text.font.name) text.part->font(text.font);
  }
  for (const Image& image : images_) {
    if (!image.part) continue;
    if (image.part->sprite().name != image.sprite.name) image.part->sprite(image.sprite);
    image.part->fillAmount(image.fill);
  }
  for (const Rect& r : rects_) {
    if (!r.part) continue;
    // Each of these lays the rectangle out again: only what changed is set.
    if (r.part->anchorMin() != r.anchorMin) r.part->anchorMin(r.anchorMin);
    if (r.part->anchorMax() != r.anchorMax) r.part->anchorMax(r.anchorMax);
    if (r.part->pivot() != r.pivot) r.part->pivot(r.pivot);
    if (r.part->parentRect() && !r.part->driven() && r.part->anchoredPosition() != r.anchored)
      r.part->anchoredPosition(r.anchored);
    if (r.part->sizeDelta() != r.size) r.part->sizeDelta(r.size);
  }
  for (const Canvas& c : canvases_) {
    if (!c.part) continue;
    if (c.part->sortingLayerName() != c.layer) c.part->sortingLayerName(c.layer);
    c.part->sortingOrder(c.order);
  }
  for (const auto& a : animators_)
    if (a) Rewind(*a);
  for (const auto& p : particles_)
    if (p) {
      p->Stop();
      p->Clear();
    }
  return true;
}
