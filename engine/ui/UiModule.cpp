#include "engine/ui/UiModule.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/render/SdlDrawer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dw {

namespace {
template <class H>
std::vector<H*> HandlersOn(GameObject& o) {
  std::vector<H*> out;
  for (auto& c : o.components())
    if (auto* h = ComponentAs<H>(c.get()); h && c->alive() && c->isActiveAndEnabled()) out.push_back(h);
  return out;
}

// The object from o upwards whose components handle H.
template <class H>
GameObject* FindHandler(GameObject* o) {
  for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (!HandlersOn<H>(*o).empty()) return o;
  return nullptr;
}

template <class H, class F>
bool Execute(Engine& engine, GameObject* o, F&& f) {
  if (!o || !o->alive()) return false;
  Ref<GameObject> keep(o);
  auto handlers = HandlersOn<H>(*o);
  for (H* h : handlers) {
    if (!keep) break;
    auto* c = dynamic_cast<Component*>(h);
    if (!c || !c->alive()) continue;
    engine.Guard(c, "a pointer event", [&] { f(*h); });
  }
  return !handlers.empty();
}

template <class H, class F>
GameObject* ExecuteHierarchy(Engine& engine, GameObject* o, F&& f) {
  GameObject* target = FindHandler<H>(o);
  if (target) Execute<H>(engine, target, f);
  return target;
}

Rect WindowAabb(const Affine2D& m, Rect r) {
  Vector2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x + r.width, r.y + r.height}),
                  m.Apply({r.x, r.y + r.height})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// The user-interface components of an object that the passes over the tree
// ask for, found in one look at its components (the first of each kind, as
// GetComponent would find it).
struct UiModule::Parts {
  Canvas* canvas = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
  RectMask2D* rectMask = nullptr;
  RectTransform* rect = nullptr;
  ContentSizeFitter* fitter = nullptr;
  LayoutGroup* layout = nullptr;
  bool graphics = false;

  explicit Parts(const GameObject& o) {
    for (const auto& p : o.components()) {
      Component* c = p.get();
      if (!c->alive()) continue;
      const uint32_t k = ComponentKinds<Canvas, GraphicRaycaster, CanvasGroup, Mask, RectMask2D, RectTransform,
                                        ContentSizeFitter, LayoutGroup, Graphic>(c);
      if (!k) continue;
      if ((k & 1) && !canvas) canvas = ComponentAs<Canvas>(c);
      if ((k & 2) && !raycaster) raycaster = ComponentAs<GraphicRaycaster>(c);
      if ((k & 4) && !group) group = ComponentAs<CanvasGroup>(c);
      if ((k & 8) && !mask) mask = ComponentAs<Mask>(c);
      if ((k & 16) && !rectMask) rectMask = ComponentAs<RectMask2D>(c);
      if ((k & 32) && !rect) rect = ComponentAs<RectTransform>(c);
      if ((k & 64) && !fitter) fitter = ComponentAs<ContentSizeFitter>(c);
      if ((k & 128) && !layout) layout = ComponentAs<LayoutGroup>(c);
      if (k & 256) graphics = true;
    }
  }
  // A canvas drawn as an item of its own (overriding the sorting of the one above).
  bool overrideCanvas() const {
    return canvas && canvas->isActiveAndEnabled() && canvas->overrideSorting_ && !canvas->isRootCanvas();
  }
  // A canvas whose raycaster is switched off lets presses through.
  bool raycasterOff() const {
    return canvas && canvas->isActiveAndEnabled() && raycaster && !raycaster->enabled();
  }
};

UiModule::UiModule(Engine& engine) : engine_(engine) {}

void UiModule::Register(Canvas* c) { canvases_.Add(c); }

void UiModule::Unregister(Canvas* c) { canvases_.Remove(c); }

void UiModule::OnObjectsDestroyed(const DestroyedSet& gone) {
  // Each usually left with its OnDisable; whatever is still listed goes now.
  auto drop = [this](Component* c) {
    if (auto* canvas = ComponentAs<Canvas>(c)) canvases_.Remove(canvas);
  };
  for (size_t i = 0; i < gone.objectCount; ++i)
    for (const auto& c : gone.objects[i]->components()) drop(c.get());
  for (size_t i = 0; i < gone.componentCount; ++i) drop(gone.components[i]);
}

// ---------------------------------------------------------------- coordinates

Vector2 UiModule::ScreenToWorld(Vector2 screen) const {
  auto& r = engine_.Module<RenderModule>();
  Vector2 w = r.ScreenToWindow(screen);
  return r.view().worldToWindow().Inverse().Apply(w);
}

Vector2 UiModule::WorldToScreen(Vector2 world) const {
  auto& r = engine_.Module<RenderModule>();
  return r.WindowToScreen(r.view().worldToWindow().Apply(world));
}

bool UiModule::ScreenToLocal(const RectTransform& rect, Vector2 screen, Vector2& local) const {
  Affine2D m = Affine2D::World(rect.transform());
  float det = m.a * m.d - m.b * m.c;
  if (std::fabs(det) < 1e-12f) return false;
  local = m.Inverse().Apply(ScreenToWorld(screen));
  return true;
}

Vector2 UiModule::ScreenPointOf(const RectTransform& rect) const {
  Vector3 c = rect.worldCenter();
  return WorldToScreen({c.x, c.y});
}

// ---------------------------------------------------------------- layout

void UiModule::OnPhase(FramePhase phase) {
  if (phase == FramePhase::Input) UpdateLayout();
}

void UiModule::PlaceCanvas(Canvas& c) {
  if (c.isRootCanvas()) PlaceCanvasIn(c, engine_.Module<RenderModule>().view());
}

void UiModule::PlaceCanvasIn(Canvas& c, const ViewInfo& v) {
  RectTransform& rt = EnsureRect(c.gameObject());
  rt.SetDriven(true);
  if (c.renderMode_ == Canvas::RenderMode::WorldSpace) return;
  auto& r = engine_.Module<RenderModule>();
  float sf = c.scaleFactor();
  if (sf <= 0) sf = 1;
  rt.sizeDelta_ = {static_cast<float>(r.screenWidth()) / sf, static_cast<float>(r.screenHeight()) / sf};
  rt.anchorMin_ = rt.anchorMax_ = rt.pivot_ = {0.5f, 0.5f};
  float s = v.pixelsPerUnit > 0 ? sf / v.pixelsPerUnit : 1;
  Transform& t = c.transform();
  float z = t.position().z;
  t.localEulerAngles({0, 0, 0});
  if (Transform* p = t.parent()) {
    Vector3 ps = p->lossyScale();
    t.localScale({ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, 1});
    t.position({v.center.x, v.center.y, z});
  } else {
    t.localScale({s, s, 1});
    t.localPosition({v.center.x, v.center.y, z});
  }
}

void UiModule::LayoutTree(GameObject& o, const Rect* parentRect) {
  if (!o.alive() || !o.activeInHierarchy()) return;
  // Each rectangle is worked out once on the way down and handed to the
  // children, instead of every child walking up to the root again.
  Rect own;
  const Rect* ownRect = nullptr;
  // A fitter and a group are looked for only beside a rectangle, and all in
  // one look at the components (the first of each, as GetComponent would).
  RectTransform* rt = nullptr;
  ContentSizeFitter* f = nullptr;
  LayoutGroup* g = nullptr;
  for (const auto& p : o.components()) {
    Component* c = p.get();
    if (!c->alive()) continue;
    const uint32_t k = ComponentKinds<RectTransform, ContentSizeFitter, LayoutGroup>(c);
    if ((k & 1) && !rt) rt = ComponentAs<RectTransform>(c);
    if ((k & 2) && !f) f = ComponentAs<ContentSizeFitter>(c);
    if ((k & 4) && !g) g = ComponentAs<LayoutGroup>(c);
  }
  if (rt) {
    rt->Sync(parentRect);
    if (f && f->enabled()) f->Fit();
    if (g && g->enabled()) {
      engine_.Guard(g, "layout", [g] { g->Arrange(); });
    }
    own = rt->rect(parentRect);
    ownRect = &own;
  }
  // The children as they were before this level's layout ran, in a buffer
  // kept per depth (no allocation per element and frame).
  // (Looked up by index each time: deeper levels may grow the list of buffers.)
  const size_t level = layoutDepth_;
  if (level >= layoutScratch_.size()) layoutScratch_.resize(level + 1);
  layoutScratch_[level].assign(o.transform().children().begin(), o.transform().children().end());
  struct Deeper {
    size_t& depth;
    explicit Deeper(size_t& d) : depth(++d) {}
    ~Deeper() { --depth; }
  } deeper(layoutDepth_);
  for (size_t i = 0; i < layoutScratch_[level].size(); ++i) LayoutTree(layoutScratch_[level][i]->gameObject(), ownRect);
}

void UiModule::LayoutCanvasesIn(GameObject& o) {
  if (!o.alive() || !o.activeInHierarchy()) return;
  if (Canvas* c = o.GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->isRootCanvas()) {
    Rect parent;
    const Rect* parentRect = nullptr;
    if (RectTransform* p = EnsureRect(o).parentRect()) {
      parent = p->rect();
      parentRect = &parent;
    }
    LayoutTree(o, parentRect);
    return;
  }
  // (A copy: laying out may switch objects.)
  const std::vector<Transform*> children = o.transform().children();
  for (Transform* child : children) LayoutCanvasesIn(child->gameObject());
}

void UiModule::UpdateLayout() {
  ViewInfo v = engine_.Module<RenderModule>().view();
  const bool all = engine_.TakeLayoutAll();
  engine_.TakeLayoutRoots(layoutRoots_);
  // A copy: layout groups may enable or disable canvases.
  auto list = canvases_.Compacted();
  for (Canvas* c : list) {
    // A canvas in the world keeps its place whatever the screen does.
    if (!c->alive() || (!all && c->renderMode_ == Canvas::RenderMode::WorldSpace)) continue;
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    // A canvas whose place or size on the screen changed (the window, the
    // camera, its scaler) is laid out whole.
    RectTransform& crt = EnsureRect(c->gameObject());
    const Transform& ct = c->transform();
    const Vector2 sizeBefore = crt.sizeDelta_;
    const Vector3 scaleBefore = ct.localScale(), placeBefore = ct.localPosition();
    PlaceCanvasIn(*c, v);
    const bool moved = !(sizeBefore == crt.sizeDelta_) || !(scaleBefore == ct.localScale()) ||
                       !(placeBefore == ct.localPosition());
    if (!all && !moved) continue;
    Rect parent;
    const Rect* parentRect = nullptr;
    if (RectTransform* p = crt.parentRect()) {
      parent = p->rect();
      parentRect = &parent;
    }
    LayoutTree(c->gameObject(), parentRect);
  }
  if (all) return;
  // Only what changed since the last layout, each from where it was marked.
  for (const Ref<GameObject>& ref : layoutRoots_) {
    if (!ref || !ref->activeInHierarchy()) continue;
    GameObject& root = *ref;
    // Laid out only inside a shown root canvas, as the whole pass would; an
    // object above the canvases (a panel switched on) lays out those in it.
    bool shown = false;
    for (const Transform* t = &root.transform(); t && !shown; t = t->parent())
      if (const Canvas* c = t->gameObject().GetComponent<Canvas>())
        shown = c->isActiveAndEnabled() && c->isRootCanvas();
    if (!shown) {
      LayoutCanvasesIn(root);
      continue;
    }
    Rect parent;
    const Rect* parentRect = nullptr;
    if (RectTransform* rt = root.GetComponent<RectTransform>())
      if (RectTransform* p = rt->parentRect()) {
        parent = p->rect();
        parentRect = &parent;
      }
    LayoutTree(root, parentRect);
  }
  layoutRoots_.clear();
}

// ---------------------------------------------------------------- drawing

std::vector<UiModule::CanvasDraw> UiModule::CanvasesToDraw() {
  std::vector<CanvasDraw> out;
  auto& layers = engine_.Module<RenderModule>().sortingLayers();
  for (Canvas* c : canvases_.Compacted()) {
    if (!c->alive() || !c->isActiveAndEnabled()) continue;
    if (!c->overrideSorting_ && !c->isRootCanvas()) continue;
    bool overlay = c->rootCanvas()->renderMode_ == Canvas::RenderMode::ScreenSpaceOverlay;
    out.push_back({c, overlay, overlay ? 0 : layers.IndexOf(c->sortingLayerName_), c->sortingOrder_});
  }
  return out;
}

bool UiModule::ClipOf(GameObject& o, const ViewInfo& v, Rect& out) const { return ClipOf(o, Parts(o), v, out); }

bool UiModule::ClipOf(GameObject& o, const Parts& parts, const ViewInfo& v, Rect& out) const {
  const bool mask = (parts.mask && parts.mask->enabled()) || (parts.rectMask && parts.rectMask->enabled());
  if (!mask || !parts.rect) return false;
  out = WindowAabb(v.worldToWindow() * Affine2D::World(o.transform()), parts.rect->rect());
  return true;
}

UiModule::Context UiModule::Inherited(GameObject& canvasObject, const ViewInfo& v) {
  Context ctx;
  std::vector<GameObject*> chain;
  for (Transform* p = canvasObject.transform().parent(); p; p = p->parent()) chain.push_back(&p->gameObject());
  std::reverse(chain.begin(), chain.end());
  for (GameObject* o : chain) {
    const Parts parts(*o);
    if (auto* g = parts.group; g && g->enabled()) {
      ctx.alpha = g->ignoreParentGroups_ ? g->alpha_ : ctx.alpha * g->alpha_;
      ctx.blocks = g->ignoreParentGroups_ ? g->blocksRaycasts_ : ctx.blocks && g->blocksRaycasts_;
    }
    Rect clip;
    if (ClipOf(*o, parts, v, clip)) {
      ctx.clip = ctx.hasClip ? Intersect(ctx.clip, clip) : clip;
      ctx.hasClip = true;
    }
  }
  return ctx;
}

void UiModule::DrawCanvas(Canvas& canvas, SdlDrawer& d, const ViewInfo& v) {
  Context ctx = Inherited(canvas.gameObject(), v);
  DrawTree(canvas.gameObject(), ctx, d, v, true);
  d.SetClip(nullptr);
}

void UiModule::DrawTree(GameObject& o, Context ctx, SdlDrawer& d, const ViewInfo& v, bool root) {
  if (!o.alive() || !o.activeInHierarchy()) return;
  const Parts parts(o);
  if (!root && parts.overrideCanvas()) return;  // drawn as its own item
  if (auto* g = parts.group; g && g->enabled()) {
    ctx.alpha = g->ignoreParentGroups_ ? g->alpha_ : ctx.alpha * g->alpha_;
  }
  if (ctx.alpha <= 0.001f) return;
  auto* mask = parts.mask;
  bool hideOwn = mask && mask->enabled() && !mask->showMaskGraphic_;
  if (!hideOwn && parts.graphics) {
    for (auto& c : o.components()) {
      auto* g = ComponentAs<Graphic>(c.get());
      if (g && g->alive() && g->enabled()) DrawGraphic(*g, ctx, d, v);
    }
  }
  Rect clip;
  if (ClipOf(o, parts, v, clip)) {
    ctx.clip = ctx.hasClip ? Intersect(ctx.clip, clip) : clip;
    ctx.hasClip = true;
    if (ctx.clip.width <= 0 || ctx.clip.height <= 0) return;
  }
  auto children = o.transform().children();
  for (Transform* c : children) DrawTree(c->gameObject(), ctx, d, v, false);
}

void UiModule::DrawGraphic(Graphic& g, const Context& ctx, SdlDrawer& d, const ViewInfo& v) {
  Affine2D m = v.worldToWindow() * Affine2D::World(g.transform());
  float ppu = std::hypot(m.a, m.b);
  if (ppu <= 0) return;
  // Writing reads the right way round whatever flips its object or a parent:
  // its rectangle stands where the flip puts it, the text in it is laid out
  // unmirrored. Placeholder pictures keep their labels readable the same way.
  const Vector3 scale = g.transform().lossyScale();
  const bool mirrorX = scale.x < 0, mirrorY = scale.y < 0;
  if ((mirrorX || mirrorY) && ComponentAs<Text>(&g)) {
    Rect r = g.rectTransform().rect();
    Affine2D back{mirrorX ? -1.0f : 1.0f, 0, 0, mirrorY ? -1.0f : 1.0f, mirrorX ? 2 * r.x + r.width : 0.0f,
                  mirrorY ? 2 * r.y + r.height : 0.0f};
    m = m * back;
  }
  auto& sprites = engine_.Module<RenderModule>().sprites();
  auto isPlaceholder = [&](const TexRef& tex) {
    return (mirrorX || mirrorY) && tex.kind == TexRef::SpriteImage && !sprites.Get(tex.key).found;
  };
  Mesh mesh;
  g.BuildMesh(mesh, ppu);
  if (mesh.vertices.empty()) return;
  d.SetClip(ctx.hasClip ? &ctx.clip : nullptr);
  std::vector<UIVertex> out;
  for (const Mesh::Range& r : mesh.ranges) {
    if (r.count < 3 || r.start + r.count > mesh.vertices.size()) continue;
    const UIVertex* src = &mesh.vertices[r.start];
    // A plain rectangle of one colour takes the quick path.
    if (r.count == 6 && m.axisAligned()) {
      const UIVertex* q = src;
      bool rect = q[0].position == q[3].position && q[2].position == q[4].position &&
                  q[1].position.y == q[0].position.y && q[1].position.x == q[2].position.x &&
                  q[5].position.x == q[0].position.x && q[5].position.y == q[2].position.y;
      bool oneColor = true;
      for (int i = 1; i < 6 && oneColor; ++i)
        oneColor = q[i].r == q[0].r && q[i].g == q[0].g && q[i].b == q[0].b && q[i].a == q[0].a;
      if (rect && oneColor && q[2].uv.x >= q[0].uv.x && q[2].uv.y >= q[0].uv.y) {
        Vector2 p0 = m.Apply(q[0].position), p2 = m.Apply(q[2].position);
        Color c = q[0].color();
        c.a *= ctx.alpha;
        Rect dst{std::min(p0.x, p2.x), std::min(p0.y, p2.y), std::fabs(p2.x - p0.x), std::fabs(p2.y - p0.y)};
        Rect uv{q[0].uv.x, q[0].uv.y, q[2].uv.x - q[0].uv.x, q[2].uv.y - q[0].uv.y};
        const bool keep = isPlaceholder(r.tex);
        d.Quad(r.tex, dst, uv, (p2.x < p0.x) != (keep && mirrorX), (p2.y > p0.y) != (keep && mirrorY), c);
        continue;
      }
    }
    out.assign(src, src + r.count);
    const bool keep = isPlaceholder(r.tex);
    for (UIVertex& vtx : out) {
      vtx.position = m.Apply(vtx.position);
      vtx.a = static_cast<uint8_t>(std::lround(vtx.a * std::clamp(ctx.alpha, 0.0f, 1.0f)));
      if (keep && mirrorX) vtx.uv.x = 1 - vtx.uv.x;
      if (keep && mirrorY) vtx.uv.y = 1 - vtx.uv.y;
    }
    Vector2 drawn{0, 0};
    if (r.tex.kind == TexRef::SpriteImage) {
      Rect rr = g.rectTransform().rect();
      drawn = {rr.width * std::hypot(m.a, m.b), rr.height * std::hypot(m.c, m.d)};
    }
    d.Triangles(r.tex, out.data(), out.size(), drawn);
  }
  // The caret of the text field being edited.
  if (auto* field = focusedField(); field && field->textComponent_.get() == &g) {
    double t = engine_.time().unscaledTime;
    if (std::fmod(t, 1.0) < 0.5) {
      auto& text = static_cast<Text&>(g);
      const TextLayoutResult& l = text.layout();
      Rect rr = text.rectTransform().rect();
      float h = static_cast<float>(text.fontSize_) * 1.1f;
      Rect caret{rr.x + l.end.x + 1, rr.y + rr.height - l.end.y - h, std::max(2.0f, text.fontSize_ * 0.08f), h};
      Mesh cm;
      cm.AddRect(caret, text.color_);
      out.assign(cm.vertices.begin(), cm.vertices.end());
      for (UIVertex& vtx : out) vtx.position = m.Apply(vtx.position);
      d.Triangles(TexRef{}, out.data(), out.size());
    }
  }
}

// ---------------------------------------------------------------- hit test

void UiModule::HitTree(GameObject& o, Context ctx, const ViewInfo& v, Vector2 window, Vector2 world,
                       std::vector<Graphic*>& hits, bool root) {
  if (!o.alive() || !o.activeInHierarchy()) return;
  const Parts parts(o);
  if (!root && parts.overrideCanvas()) return;
  if (parts.raycasterOff()) return;
  if (auto* g = parts.group; g && g->enabled())
    ctx.blocks = g->ignoreParentGroups_ ? g->blocksRaycasts_ : ctx.blocks && g->blocksRaycasts_;
  if (parts.graphics && ctx.blocks && (!ctx.hasClip || ctx.clip.Contains(window))) {
    for (auto& c : o.components()) {
      auto* g = ComponentAs<Graphic>(c.get());
      if (!g || !g->alive() || !g->enabled() || !g->raycastTarget_) continue;
      Affine2D m = Affine2D::World(g->transform());
      if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) continue;
      if (g->HitTest(m.Inverse().Apply(world))) hits.push_back(g);
    }
  }
  Rect clip;
  if (ClipOf(o, parts, v, clip)) {
    ctx.clip = ctx.hasClip ? Intersect(ctx.clip, clip) : clip;
    ctx.hasClip = true;
    if (!ctx.clip.Contains(window)) return;
  }
  // Nothing here calls out of the interface, so the children cannot change under the walk.
  for (Transform* child : o.transform().children()) HitTree(child->gameObject(), ctx, v, window, world, hits, false);
}

std::vector<Graphic*> UiModule::RaycastAll(Vector2 screen) {
  auto& r = engine_.Module<RenderModule>();
  ViewInfo v = r.view();
  Vector2 window = r.ScreenToWindow(screen);
  Vector2 world = v.worldToWindow().Inverse().Apply(window);
  // Only the canvases with something under the point go on to be ordered.
  // What lies above a canvas (groups that let presses through, masks) can
  // only take hits away, so a canvas that nothing of its own hits is passed
  // without working that out.
  struct Item {
    CanvasDraw draw;
    size_t index;
    std::vector<Graphic*> hits;
  };
  std::vector<Item> items;
  std::vector<Graphic*> probe;
  const std::vector<CanvasDraw> draws = CanvasesToDraw();
  for (size_t at = 0; at < draws.size(); ++at) {
    GameObject& o = draws[at].canvas->gameObject();
    if (Parts(o).raycasterOff()) continue;
    probe.clear();
    HitTree(o, Context{}, v, window, world, probe, true);
    if (probe.empty()) continue;
    Context ctx = Inherited(o, v);
    if (ctx.hasClip && !ctx.clip.Contains(window)) continue;
    std::vector<Graphic*> hits;
    if (ctx.blocks && !ctx.hasClip) {
      hits.swap(probe);
    } else {
      HitTree(o, ctx, v, window, world, hits, true);
      if (hits.empty()) continue;
    }
    items.push_back({draws[at], at, std::move(hits)});
  }
  // Topmost canvas first: overlays above the world, then by layer, order and registration.
  std::sort(items.begin(), items.end(), [](const Item& x, const Item& y) {
    if (x.draw.overlay != y.draw.overlay) return x.draw.overlay;
    if (x.draw.layer != y.draw.layer) return x.draw.layer > y.draw.layer;
    if (x.draw.order != y.draw.order) return x.draw.order > y.draw.order;
    return x.index > y.index;
  });
  std::vector<Graphic*> all;
  for (const Item& item : items) all.insert(all.end(), item.hits.rbegin(), item.hits.rend());
  return all;
}

GameObject* UiModule::RaycastTop(Vector2 screen) {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : &hits.front()->gameObject();
}

bool UiModule::IsPointerOverGameObject() { return RaycastTop(lastPosition_) != nullptr; }

bool UiModule::TakesPress(Vector2 screen) {
  auto hits = RaycastAll(screen);
  return !hits.empty() && hits.front()->blocksWorld();
}

// ---------------------------------------------------------------- pointer

bool UiModule::PointerDown(Vector2 screen) {
  lastPosition_ = screen;
  auto hits = RaycastAll(screen);
  // An element that hands presses on to the world shields what lies beneath it.
  GameObject* over = hits.empty() || !hits.front()->blocksWorld() ? nullptr : &hits.front()->gameObject();
  pointer_ = PointerEventData{};
  pointer_.position = pointer_.pressPosition = screen;
  pointer_.eligibleForClick = true;
  pointer_.rawPointerPress = Ref<GameObject>(over);
  // A press on anything but the selected control ends its selection.
  GameObject* selectable = over ? FindHandler<Selectable>(over) : nullptr;
  if (selected_.get() != selectable) SetSelectedGameObject(nullptr);
  if (!over) {
    pressedUi_ = false;
    return false;
  }
  pressedUi_ = true;
  Ref<GameObject> keep(over);
  GameObject* down = ExecuteHierarchy<IPointerDownHandler>(engine_, over, [&](IPointerDownHandler& h) {
    h.OnPointerDown(pointer_);
  });
  if (!down && keep) down = FindHandler<IPointerClickHandler>(over);
  pointer_.pointerPress = Ref<GameObject>(down);
  GameObject* drag = keep ? FindHandler<IDragHandler>(over) : nullptr;
  pointer_.pointerDrag = Ref<GameObject>(drag);
  if (drag)
    Execute<IInitializePotentialDragHandler>(engine_, drag, [&](IInitializePotentialDragHandler& h) {
      h.OnInitializePotentialDrag(pointer_);
    });
  return true;
}

void UiModule::PointerMove(Vector2 screen) {
  pointer_.delta = screen - lastPosition_;
  pointer_.position = screen;
  lastPosition_ = screen;
  if (!pressedUi_) return;
  GameObject* drag = pointer_.pointerDrag.get();
  if (drag && !pointer_.dragging && Vector2::Distance(screen, pointer_.pressPosition) >= dragThreshold_) {
    Execute<IBeginDragHandler>(engine_, drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
    pointer_.dragging = true;
    if (pointer_.pointerPress.get() != drag) {
      if (GameObject* press = pointer_.pointerPress.get())
        Execute<IPointerUpHandler>(engine_, press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
      pointer_.eligibleForClick = false;
      pointer_.pointerPress.reset();
    }
  }
  if (pointer_.dragging && (drag = pointer_.pointerDrag.get()))
    Execute<IDragHandler>(engine_, drag, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

bool UiModule::PointerUp(Vector2 screen) {
  if (!(screen == lastPosition_)) PointerMove(screen);
  pointer_.position = screen;
  lastPosition_ = screen;
  if (!pressedUi_) return false;
  pressedUi_ = false;
  if (GameObject* press = pointer_.pointerPress.get())
    Execute<IPointerUpHandler>(engine_, press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
  GameObject* over = RaycastTop(screen);
  GameObject* click = over ? FindHandler<IPointerClickHandler>(over) : nullptr;
  if (GameObject* press = pointer_.pointerPress.get(); press && press == click && pointer_.eligibleForClick)
    Execute<IPointerClickHandler>(engine_, press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
  if (GameObject* drag = pointer_.pointerDrag.get(); drag && pointer_.dragging)
    Execute<IEndDragHandler>(engine_, drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
  pointer_.dragging = false;
  pointer_.pointerPress.reset();
  pointer_.pointerDrag.reset();
  return true;
}

void UiModule::Scroll(Vector2 screen, Vector2 delta) {
  lastPosition_ = screen;
  GameObject* over = RaycastTop(screen);
  if (!over) return;
  PointerEventData e;
  e.position = screen;
  e.scrollDelta = delta;
  ExecuteHierarchy<IScrollHandler>(engine_, over, [&](IScrollHandler& h) { h.OnScroll(e); });
}

// ---------------------------------------------------------------- selection and text

void UiModule::SetSelectedGameObject(GameObject* object) {
  if (selected_.get() == object) return;
  GameObject* old = selected_.get();
  selected_ = Ref<GameObject>(object);
  if (old) Execute<IDeselectHandler>(engine_, old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (InputField* f = focusedField(); f && &f->gameObject() != object) f->DeactivateInputField();
  if (object) Execute<ISelectHandler>(engine_, object, [](ISelectHandler& h) { h.OnSelect(); });
}

InputField* UiModule::focusedField() const { return static_cast<InputField*>(focused_.get()); }

void UiModule::SetFocusedField(InputField* field) {
  bool had = focused_.get() != nullptr;
  if (InputField* old = focusedField(); old && old != field) old->DeactivateInputField();
  focused_ = Ref<Component>(field);
  bool has = field != nullptr;
  if (had != has && textInputHook) textInputHook(has);
}

void UiModule::TypeText(const std::string& utf8) {
  if (InputField* f = focusedField()) engine_.Guard(f, "typing", [&] { f->Type(utf8); });
}

void UiModule::Backspace() {
  if (InputField* f = focusedField()) engine_.Guard(f, "typing", [&] { f->Backspace(); });
}

void UiModule::Submit() {
  if (InputField* f = focusedField()) engine_.Guard(f, "typing", [&] { f->Submit(); });
}

// ---------------------------------------------------------------- EventSystem

GameObject* EventSystem::currentSelectedGameObject() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->Module<UiModule>().currentSelectedGameObject() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (Engine* e = Engine::CurrentOrNull()) e->Module<UiModule>().SetSelectedGameObject(object);
}

bool EventSystem::IsPointerOverGameObject() {
  Engine* e = Engine::CurrentOrNull();
  return e && e->Module<UiModule>().IsPointerOverGameObject();
}

}  // namespace dw
