/*
 * Finds which canvas governs another by walking up the parent transforms, and works out how many
 * screen pixels one canvas unit covers. Disabled or inactive canvases are passed over on the way
 * up, so switching one off can make a canvas below it a root. Render mode and scale come from the
 * root, while the search for the sorting canvas may stop sooner.
 */
#include "engine/ui/Canvas.hpp"

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"

namespace dw {


bool Canvas::isRootCanvas() const {
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (auto* c = p->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  // The walk goes on past the first hit, so the topmost active canvas wins; with none above, this
  // canvas is the answer, even when disabled itself.
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (auto* c = p->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
  return root;
}

const Canvas* Canvas::sortingCanvas() const {
  const Canvas* c = this;
  while (true) {
    // Each turn climbs to the nearest active canvas above: for A over B over C with only B
    // overriding, C yields B.
    if (c->overrideSorting_ || c->isRootCanvas()) return c;
    const Canvas* parent = nullptr;
    for (Transform* p = c->transform().parent(); p && !parent; p = p->parent())
      if (auto* pc = p->gameObject().GetComponent<Canvas>(); pc && pc->isActiveAndEnabled()) parent = pc;
    if (!parent) return c;
    c = parent;
  }
}

bool Canvas::screenSpace() const { return rootCanvas()->renderMode_ != RenderMode::WorldSpace; }

float Canvas::scaleFactor() const { return rootCanvas()->rootScaleFactor(); }

float Canvas::rootScaleFactor() const {
  if (renderMode_ == RenderMode::WorldSpace) return 1;
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_ > 0 ? scaleFactor_ : 1;
  auto& r = engine().Module<RenderModule>();
  float w = static_cast<float>(r.screenWidth()), h = static_cast<float>(r.screenHeight());
  Vector2 ref = referenceResolution_;
  if (ref.x <= 0 || ref.y <= 0 || w <= 0 || h <= 0) return 1;
  // Worked out again only when the screen or the scaler changed.
  if (w == scaledFor_.x && h == scaledFor_.y && ref == scaledRef_ && matchWidthOrHeight_ == scaledMatch_)
    return scaled_;
  float m = math::Clamp01(matchWidthOrHeight_);
  // Blending the logarithms lets opposite ratios cancel: twice the reference width and half its
  // height give 1 and -1, and a match of 0.5 yields 2^0 = 1, where a plain average would give
  // 1.25.
  float logW = std::log2(w / ref.x), logH = std::log2(h / ref.y);
  scaled_ = std::pow(2.0f, math::Lerp(logW, logH, m));
  // The stored size starts at -1, which no size past the check above equals, so the first call
  // here has to compute.
  scaledFor_ = {w, h};
  scaledRef_ = ref;
  scaledMatch_ = matchWidthOrHeight_;
  return scaled_;
}

void Canvas::ForceUpdateCanvases() {
  if (Engine* e = Engine::CurrentOrNull()) e->Module<UiModule>().UpdateLayout();
}

void Canvas::Awake() { EnsureRect(gameObject()); }
void Canvas::OnEnable() {
  auto& ui = engine().Module<UiModule>();
  ui.Register(this);
  ui.PlaceCanvas(*this);
}
void Canvas::OnDisable() { engine().Module<UiModule>().Unregister(this); }

DISHWOLD_COMPONENT(Canvas)
    .field("renderMode", &Canvas::renderMode_)
    .field("sortingLayerName", &Canvas::sortingLayerName_)
    .field("sortingOrder", &Canvas::sortingOrder_)
    .field("overrideSorting", &Canvas::overrideSorting_)
    .field("scaleMode", &Canvas::scaleMode_)
    .field("referenceResolution", &Canvas::referenceResolution_)
    .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_)
    .field("scaleFactor", &Canvas::scaleFactor_)
    .field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);

DISHWOLD_COMPONENT(CanvasGroup)
    .field("alpha", &CanvasGroup::alpha_)
    .field("interactable", &CanvasGroup::interactable_)
    .field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
    .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);

DISHWOLD_COMPONENT(GraphicRaycaster);

}  // namespace dw
