#include "engine/ui/UiModule.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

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

// The hit test walks the same trees on every press, so each shown root
// canvas keeps its tree flattened (objects in walking order with the parts
// the walk asks for). What can change without the tree changing shape
// (switches, fields, places) is still read at each press; a change of shape
// always leaves a layout mark (a component added, an object made, moved,
// reordered, switched or destroyed), and each mark is checked against the
// kept tree as it is taken, so a tree is built again only when its shape
// really changed, not for a bar resized every frame.
struct UiModule::HitNode {
  GameObject* object;
  Transform* parent;
  uint32_t end;  // past the last node of its subtree
  uint32_t compBegin, compCount;
  uint32_t graphicBegin, graphicEnd;
  uint32_t childCount;
  bool expanded;  // its children are listed (it was shown when listed)
  Parts parts;
};

// An element's world matrix as a press last found it, worked back for the
// press point.
struct UiModule::HitPose {
  KeptWorld<8> world;
  bool flat = false;
  Affine2D inverse;
};

struct UiModule::HitList {
  Canvas* canvas = nullptr;
  LifePtr life;
  bool built = false;
  // Counted up as the tree is dropped: the objects listed with an older
  // count no longer belong to it (they are not taken out one by one).
  uint32_t generation = 0;
  std::vector<HitNode> nodes;
  std::vector<const Component*> components;
  std::vector<Graphic*> graphics;
  // The graphics shown and enabled (by their place in `graphics`), as of the
  // last marks: switching an element or a component leaves a mark.
  bool shownValid = false;
  std::vector<uint32_t> shown;
  // The canvas's object and those above it, as the canvas list stands (a
  // parent changed among them lists the canvases anew); `chainLong`: more
  // than fit here.
  static constexpr int kChain = 8;
  const GameObject* chain[kChain] = {};
  uint8_t chainSize = 0;
  bool chainLong = false;
  // Beside `shown`: the world matrix each was last hit-tested with (see
  // HitPose). Each checks its own chain, so one left from an older `shown`
  // only costs a fresh look.
  std::vector<HitPose> shownPoses;
};

// What placing a root canvas on the screen read, as it stood after a
// placing that changed nothing: while it all stands the same, placing it
// again would change nothing either.
struct UiModule::Placed {
  static constexpr int kChain = 4;
  Canvas* canvas = nullptr;
  bool valid = false;
  int screenW = 0, screenH = 0;
  Vector2 center;
  float pixelsPerUnit = 0;
  Canvas::RenderMode mode{};
  Canvas::ScaleMode scaleMode{};
  Vector2 reference;
  float match = 0, factor = 0;
  Vector2 size, anchorMin, anchorMax, pivot;
  Vector3 position, euler, scale;
  int depth = 0;
  const Transform* chain[kChain] = {};
  Vector3 chainPosition[kChain], chainEuler[kChain], chainScale[kChain];
};

// The kept trees' objects, each with its tree and node. Most objects asked
// about (a sprite switched in the world, and every parent above it) are in
// no tree, so a table of counts by a hash of the object answers those
// without a look in the map. A tree dropped leaves its objects here, known
// as stale by the tree's generation, and the trees they name are never
// freed while they are listed here (see HitCache::retired).
class UiModule::Where {
 public:
  struct Spot {
    HitList* list;
    uint32_t at;
    uint32_t generation;
  };
  bool empty() const { return map_.empty(); }
  // The object's tree and node, if it is in a tree that still lists it.
  const Spot* Find(const GameObject* o) const {
    if (!counts_[Slot(o)]) return nullptr;
    auto it = map_.find(o);
    if (it == map_.end() || it->second.generation != it->second.list->generation) return nullptr;
    return &it->second;
  }
  void Set(const GameObject* o, HitList& list, uint32_t at) {
    if (map_.insert_or_assign(o, Spot{&list, at, list.generation}).second) ++counts_[Slot(o)];
  }
  void Clear() {
    map_.clear();
    counts_.fill(0);
  }

 private:
  static constexpr int kBits = 12;
  static size_t Slot(const GameObject* o) {
    uint64_t x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(o));
    x ^= x >> 29;
    x *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(x >> (64 - kBits));
  }
  std::unordered_map<const GameObject*, Spot> map_;
  std::array<uint32_t, size_t{1} << kBits> counts_{};
};

struct UiModule::HitCache {
  // What placing keeps is worked out again past 64 root canvases; the room
  // for them is taken (and written once) here, not grown in the frame a new
  // bubble or bar is first shown.
  static constexpr size_t kPlacedRoom = 128;
  HitCache() {
    placed.resize(kPlacedRoom);
    placed.clear();
    placedCanvases.reserve(kPlacedRoom);
  }
  // The registered canvases in registration order, with what depends on the
  // hierarchy above them worked out once.
  struct Entry {
    Canvas* canvas;
    Canvas* root;
    bool isRoot;
    int placed;  // its place in `placed` (root canvases), else -1
    HitList* list = nullptr;  // its root's kept tree, once asked for
  };
  std::vector<Placed> placed;
  std::vector<const Canvas*> placedCanvases;  // the canvas of each of `placed`
  std::vector<Entry> scratch;
  std::vector<const GameObject*> chainScratch;  // the canvases' chains, as the list is made
  bool drawsValid = false;
  std::vector<Entry> draws;
  // A canvas switched on or off mostly changes nothing but its own entry
  // (a name on a customer's bubble, the combo counter): the list is then
  // patched with those canvases instead of worked out again. While
  // `patchable`, `draws` is right but for the canvases in `pending` and,
  // with `checkChains`, for a parent changed above a canvas.
  bool patchable = false;
  bool checkChains = false;
  std::vector<std::pair<Canvas*, bool>> pending;  // canvas, added
  // The canvases' objects and everything above them, each with the number of
  // listed canvases at or below it and the parent it had when listed. Which
  // canvases are roots changes only with a canvas switched (listed in
  // `pending`) or a parent changed among these (each leaves a mark here).
  struct Above {
    const GameObject* object;
    uint32_t count;
    const Transform* parent;
  };
  std::vector<Above> above;  // sorted by object
  std::vector<Above>::iterator FindAbove(const GameObject* o) {
    return std::lower_bound(above.begin(), above.end(), o, [](const Above& a, const GameObject* b) { return a.object < b; });
  }
  uint32_t AboveCount(const GameObject* o) {
    auto it = FindAbove(o);
    return it != above.end() && it->object == o ? it->count : 0;
  }
  // Whether every object above the listed canvases has the parent it had.
  bool ChainsHold() const {
    for (const Above& a : above)
      if (a.object->transform().parent() != a.parent) return false;
    return true;
  }
  // What placing kept for a root canvas's entry (found by canvas, else made).
  void PlacedSlot(Entry& e) {
    // (Looked for in a list of their canvases alone: the entries are large.)
    auto it = std::find(placedCanvases.begin(), placedCanvases.end(), e.canvas);
    e.placed = static_cast<int>(it - placedCanvases.begin());
    if (it != placedCanvases.end()) return;
    placedCanvases.push_back(e.canvas);
    placed.emplace_back();
    placed.back().canvas = e.canvas;
  }
  void ClearPlaced() {
    placed.clear();
    placedCanvases.clear();
  }

  void DropDraws() {
    drawsValid = false;
    patchable = false;
    checkChains = false;
    pending.clear();
  }
  // A change that may leave the list right but for this canvas.
  void Pending(Canvas* c, bool added) {
    if (!drawsValid && !patchable) return;
    drawsValid = false;
    patchable = true;
    pending.emplace_back(c, added);
  }
  // A mark on an object above the canvases: its children may have changed.
  void ChainsMarked() {
    if (!drawsValid && !patchable) return;
    drawsValid = false;
    patchable = true;
    checkChains = true;
  }
  std::vector<std::unique_ptr<HitList>> lists;
  // Trees no longer kept, dropped, and made again for the next root canvas
  // asked for: `where` may still name them.
  std::vector<std::unique_ptr<HitList>> retired;
  void Retire(size_t i) {
    retired.push_back(std::move(lists[i]));
    lists.erase(lists.begin() + static_cast<std::ptrdiff_t>(i));
  }
  Where where;
  std::vector<std::pair<uint32_t, Context>> levels;  // the walk's contexts, by level
  std::vector<const GameObject*> aboveMarked;  // marked objects above canvases, as the marks are taken
};

UiModule::UiModule(Engine& engine) : engine_(engine), hits_(std::make_unique<HitCache>()) {}

UiModule::~UiModule() = default;

void UiModule::Register(Canvas* c) {
  if (canvases_.Add(c)) hits_->Pending(c, true);
}

void UiModule::Unregister(Canvas* c) {
  if (c->registrySlot_ >= 0) hits_->Pending(c, false);
  canvases_.Remove(c);
}

void UiModule::OnObjectsDestroyed(const DestroyedSet& gone) {
  // Each usually left with its OnDisable; whatever is still listed goes now.
  auto drop = [this](Component* c) {
    if (auto* canvas = ComponentAs<Canvas>(c)) canvases_.Remove(canvas);
  };
  for (size_t i = 0; i < gone.objectCount; ++i)
    for (const auto& c : gone.objects[i]->components()) drop(c.get());
  for (size_t i = 0; i < gone.componentCount; ++i) drop(gone.components[i]);
  // What the hit test kept may name them: it is listed again when next asked.
  if (gone.objectCount || gone.componentCount) {
    hits_->DropDraws();
    hits_->draws.clear();
    hits_->above.clear();
    hits_->lists.clear();
    hits_->retired.clear();
    hits_->where.Clear();
    hits_->ClearPlaced();
  }
}

// ---------------------------------------------------------------- kept trees

void UiModule::DropList(HitList& list) {
  ++list.generation;
  list.nodes.clear();
  list.components.clear();
  list.graphics.clear();
  list.built = false;
  list.shownValid = false;
  list.shown.clear();
}

void UiModule::BuildNode(HitList& list, GameObject& o) {
  const uint32_t at = static_cast<uint32_t>(list.nodes.size());
  HitNode n{&o, o.transform().parent(), 0, 0, 0, 0, 0, 0, false, Parts(o)};
  n.compBegin = static_cast<uint32_t>(list.components.size());
  n.graphicBegin = static_cast<uint32_t>(list.graphics.size());
  for (const auto& p : o.components()) {
    list.components.push_back(p.get());
    if (auto* g = ComponentAs<Graphic>(p.get()); g && g->alive()) list.graphics.push_back(g);
  }
  n.compCount = static_cast<uint32_t>(list.components.size()) - n.compBegin;
  n.graphicEnd = static_cast<uint32_t>(list.graphics.size());
  n.expanded = o.alive() && o.activeInHierarchy();
  n.childCount = n.expanded ? static_cast<uint32_t>(o.transform().children().size()) : 0;
  list.nodes.push_back(n);
  hits_->where.Set(&o, list, at);
  if (n.expanded)
    for (Transform* child : o.transform().children()) BuildNode(list, child->gameObject());
  list.nodes[at].end = static_cast<uint32_t>(list.nodes.size());
}

void UiModule::BuildList(HitList& list) {
  DropList(list);
  BuildNode(list, list.canvas->gameObject());
  list.built = true;
}

// Whether the kept subtree at a node still has the shape of the real one.
bool UiModule::SameShape(const HitList& list, uint32_t at) const {
  const HitNode& top = list.nodes[at];
  if (top.object->transform().parent() != top.parent) return false;
  // Marked for itself, its shape is its own; marked as a layout group or a
  // fitter, the change may lie anywhere below it.
  const bool below = top.parts.layout || top.parts.fitter;
  const uint32_t end = below ? top.end : at + 1;
  for (uint32_t i = at; i < end; ++i) {
    const HitNode& n = list.nodes[i];
    const GameObject& o = *n.object;
    const auto& comps = o.components();
    if (comps.size() != n.compCount) return false;
    for (uint32_t k = 0; k < n.compCount; ++k)
      if (comps[k].get() != list.components[n.compBegin + k]) return false;
    if (!n.expanded) {
      if (o.alive() && o.activeInHierarchy()) return false;
      continue;
    }
    const auto& children = o.transform().children();
    if (children.size() != n.childCount) return false;
    uint32_t j = i + 1;
    for (Transform* child : children) {
      if (j >= n.end || list.nodes[j].object != &child->gameObject()) return false;
      j = list.nodes[j].end;
    }
  }
  return true;
}

bool UiModule::NoteChange(GameObject& root) {
  HitCache& h = *hits_;
  if (h.where.empty()) return false;
  if (const Where::Spot* at = h.where.Find(&root)) {
    at->list->shownValid = false;
    if (!SameShape(*at->list, at->at)) DropList(*at->list);
    return false;
  }
  // Not listed: new here (its listed parent gained it) or outside every canvas.
  for (Transform* p = root.transform().parent(); p; p = p->parent())
    if (const Where::Spot* at = h.where.Find(&p->gameObject())) {
      DropList(*at->list);
      return false;
    }
  // Outside every canvas: a sprite in the world touches no kept tree; a
  // parent of canvases switched may change what shows in those below it.
  return h.AboveCount(&root) != 0;
}

void UiModule::TakeMarks() {
  if (engine_.TakeLayoutAll()) {
    layoutAll_ = true;
    layoutRoots_.clear();
    hits_->DropDraws();
    for (auto& l : hits_->lists) DropList(*l);
  }
  engine_.TakeLayoutRoots(taken_);
  HitCache& h = *hits_;
  // A mark on an object above the listed canvases: a parent among them may have changed.
  if (h.drawsValid || h.patchable)
    for (const Engine::LayoutMark& m : taken_)
      if (GameObject* o = m.root.get(); o && m.shape && h.AboveCount(o)) {
        h.ChainsMarked();
        break;
      }
  // Each mark is told to the kept trees against the canvas list as it is
  // now: in a frame a canvas was switched, a sprite beside it in the world
  // is still known to lie outside every canvas.
  RefreshDraws();
  h.aboveMarked.clear();
  // Kept as the engine keeps them (one of a run of the same root; all of
  // them once there are too many).
  for (Engine::LayoutMark& m : taken_) {
    GameObject* o = m.root.get();
    // (A size or a text changes nothing the kept trees hold.)
    if (o && m.shape && NoteChange(*o)) h.aboveMarked.push_back(o);
    if (layoutAll_) continue;
    if (!layoutRoots_.empty() && o && layoutRoots_.back().get() == o) continue;
    if (layoutRoots_.size() >= 256) {
      layoutAll_ = true;
      layoutRoots_.clear();
      continue;
    }
    layoutRoots_.push_back(std::move(m.root));
  }
  taken_.clear();
  if (!h.aboveMarked.empty()) ShownChangedBelow(h.aboveMarked);
}

void UiModule::ShownChangedBelow(const std::vector<const GameObject*>& marked) {
  // Only the trees of the canvases under a marked object can show otherwise:
  // a bubble's name switched on leaves the other canvases' picks standing.
  for (auto& l : hits_->lists) {
    bool below = l->chainLong;
    for (uint8_t i = 0; i < l->chainSize && !below; ++i)
      below = std::find(marked.begin(), marked.end(), l->chain[i]) != marked.end();
    if (below) l->shownValid = false;
  }
}

void UiModule::KeepChain(HitList& list) {
  list.chainSize = 0;
  list.chainLong = false;
  for (const Transform* t = &list.canvas->transform(); t; t = t->parent()) {
    if (list.chainSize == HitList::kChain) {
      list.chainLong = true;
      return;
    }
    list.chain[list.chainSize++] = &t->gameObject();
  }
}

bool UiModule::PatchDraws() {
  HitCache& h = *hits_;
  if (h.placed.size() > 64) return false;
  for (const auto& change : h.pending) {
    Canvas* c = change.first;
    // A canvas at or below another one's object may change that one's root:
    // then the list is worked out again.
    if (change.second) {
      if (!c->alive() || c->registrySlot_ < 0 || h.AboveCount(&c->gameObject())) return false;
      for (const auto& e : h.draws)
        if (e.canvas == c) return false;
      Canvas* root = c->rootCanvas();
      h.draws.push_back({c, root, root == c, -1});
      if (root == c) h.PlacedSlot(h.draws.back());
      for (const Transform* t = &c->transform(); t; t = t->parent()) {
        const GameObject* o = &t->gameObject();
        auto it = h.FindAbove(o);
        if (it == h.above.end() || it->object != o) h.above.insert(it, {o, 1, t->parent()});
        else if (it->parent != t->parent()) return false;
        else ++it->count;
      }
      continue;
    }
    auto at = std::find_if(h.draws.begin(), h.draws.end(), [c](const HitCache::Entry& e) { return e.canvas == c; });
    if (at == h.draws.end() || h.AboveCount(&c->gameObject()) != 1) return false;
    // (Counted off the way it was listed.)
    for (const Transform* t = &c->transform(); t; t = t->parent()) {
      auto it = h.FindAbove(&t->gameObject());
      if (it == h.above.end() || it->object != &t->gameObject() || it->parent != t->parent()) return false;
    }
    for (const Transform* t = &c->transform(); t; t = t->parent()) {
      auto it = h.FindAbove(&t->gameObject());
      if (--it->count == 0) h.above.erase(it);
    }
    if (at->isRoot)
      for (size_t i = 0; i < h.lists.size(); ++i)
        if (h.lists[i]->canvas == c) {
          DropList(*h.lists[i]);
          h.Retire(i);
          break;
        }
    h.draws.erase(at);
  }
  return h.draws.size() == canvases_.size();
}

void UiModule::RefreshDraws() {
  HitCache& h = *hits_;
  if (h.drawsValid) return;
  if (h.patchable) {
    const bool patched = (!h.checkChains || h.ChainsHold()) && PatchDraws();
    h.patchable = false;
    h.checkChains = false;
    h.pending.clear();
    if (patched) {
      h.drawsValid = true;
      return;
    }
  }
  h.draws.clear();
  h.above.clear();
  std::vector<const GameObject*>& chain = h.chainScratch;
  chain.clear();
  for (Canvas* c : canvases_.Compacted()) {
    // (A canvas is a root exactly when no canvas above it is shown.)
    Canvas* root = c->rootCanvas();
    h.draws.push_back({c, root, root == c, -1});
    for (const Transform* t = &c->transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
  }
  std::sort(chain.begin(), chain.end());
  for (const GameObject* o : chain) {
    if (!h.above.empty() && h.above.back().object == o) ++h.above.back().count;
    else h.above.push_back({o, 1, o->transform().parent()});
  }
  // What placing kept, for the root canvases (kept by canvas while listed;
  // what it holds is checked against the canvas itself before any use).
  if (h.placed.size() > 64) h.ClearPlaced();
  for (auto& e : h.draws)
    if (e.isRoot) h.PlacedSlot(e);
  // Trees are kept for the root canvases listed now only.
  auto& lists = h.lists;
  for (size_t i = 0; i < lists.size();) {
    HitList& l = *lists[i];
    bool keep = l.life && l.life->alive;
    if (keep) {
      keep = false;
      for (const auto& e : h.draws)
        if (e.canvas == l.canvas && e.isRoot) keep = true;
    }
    if (keep) {
      KeepChain(l);  // (a parent above it may have changed)
      ++i;
      continue;
    }
    DropList(l);
    h.Retire(i);
  }
  h.drawsValid = true;
}

UiModule::HitList* UiModule::ListOf(Canvas& root) {
  for (auto& l : hits_->lists)
    if (l->canvas == &root) {
      if (!l->built) BuildList(*l);
      return l.get();
    }
  std::unique_ptr<HitList> l;
  if (hits_->retired.empty()) {
    l = std::make_unique<HitList>();
  } else {
    l = std::move(hits_->retired.back());
    hits_->retired.pop_back();
  }
  l->canvas = &root;
  l->life = root.life();
  KeepChain(*l);
  hits_->lists.push_back(std::move(l));
  BuildList(*hits_->lists.back());
  return hits_->lists.back().get();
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
  if (c.isRootCanvas()) PlaceCanvasIn(c, EnsureRect(c.gameObject()), engine_.Module<RenderModule>().view());
}

void UiModule::PlaceCanvasIn(Canvas& c, RectTransform& rt, const ViewInfo& v) {
  rt.SetDriven(true);
  if (c.renderMode_ == Canvas::RenderMode::WorldSpace) return;
  auto& r = engine_.Module<RenderModule>();
  float sf = c.rootScaleFactor();
  if (sf <= 0) sf = 1;
  rt.sizeDelta_ = {static_cast<float>(r.screenWidth()) / sf, static_cast<float>(r.screenHeight()) / sf};
  rt.anchorMin_ = rt.anchorMax_ = rt.pivot_ = {0.5f, 0.5f};
  float s = v.pixelsPerUnit > 0 ? sf / v.pixelsPerUnit : 1;
  Transform& t = c.transform();
  t.localEulerAngles({0, 0, 0});
  if (Transform* p = t.parent()) {
    const float z = t.position().z;
    Vector3 ps = p->lossyScale();
    t.localScale({ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, 1});
    t.position({v.center.x, v.center.y, z});
  } else {
    t.localScale({s, s, 1});
    t.localPosition({v.center.x, v.center.y, t.localPosition().z});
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
  // With the list right, a tree with no listed canvas in it has nothing to lay out.
  if (hits_->drawsValid && !hits_->AboveCount(&o)) return;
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

namespace {
template <class P>
bool SameChain(const P& p, const Transform& t) {
  const Transform* at = t.parent();
  for (int i = 0; i < p.depth; ++i, at = at->parent())
    if (at != p.chain[i] || !(at->localPosition() == p.chainPosition[i]) ||
        !(at->localEulerAngles() == p.chainEuler[i]) || !(at->localScale() == p.chainScale[i]))
      return false;
  return at == nullptr;
}
}  // namespace

bool UiModule::StillPlaced(const Placed& p, const Canvas& c, const RectTransform& rt, const ViewInfo& v, int screenW,
                           int screenH) {
  const Transform& t = c.transform();
  return p.valid && p.screenW == screenW && p.screenH == screenH && p.center == v.center &&
         p.pixelsPerUnit == v.pixelsPerUnit && p.mode == c.renderMode_ && p.scaleMode == c.scaleMode_ &&
         p.reference == c.referenceResolution_ && p.match == c.matchWidthOrHeight_ && p.factor == c.scaleFactor_ &&
         rt.driven() && p.size == rt.sizeDelta_ && p.anchorMin == rt.anchorMin_ && p.anchorMax == rt.anchorMax_ &&
         p.pivot == rt.pivot_ && p.position == t.localPosition() && p.euler == t.localEulerAngles() &&
         p.scale == t.localScale() && SameChain(p, t);
}

void UiModule::KeepPlaced(Placed& p, const Canvas& c, const RectTransform& rt, const ViewInfo& v, int screenW,
                          int screenH) {
  const Transform& t = c.transform();
  p.valid = false;
  int depth = 0;
  for (const Transform* at = t.parent(); at; at = at->parent(), ++depth) {
    if (depth == Placed::kChain) return;  // too deep to be worth keeping
    p.chain[depth] = at;
    p.chainPosition[depth] = at->localPosition();
    p.chainEuler[depth] = at->localEulerAngles();
    p.chainScale[depth] = at->localScale();
  }
  p.depth = depth;
  p.screenW = screenW;
  p.screenH = screenH;
  p.center = v.center;
  p.pixelsPerUnit = v.pixelsPerUnit;
  p.mode = c.renderMode_;
  p.scaleMode = c.scaleMode_;
  p.reference = c.referenceResolution_;
  p.match = c.matchWidthOrHeight_;
  p.factor = c.scaleFactor_;
  p.size = rt.sizeDelta_;
  p.anchorMin = rt.anchorMin_;
  p.anchorMax = rt.anchorMax_;
  p.pivot = rt.pivot_;
  p.position = t.localPosition();
  p.euler = t.localEulerAngles();
  p.scale = t.localScale();
  p.valid = true;
}

bool UiModule::Shown(GameObject& root) {
  // A listed object lies in the shown root canvas whose tree lists it.
  if (hits_->drawsValid)
    if (const Where::Spot* at = hits_->where.Find(&root)) {
      const Canvas* c = at->list->canvas;
      return at->list->built && c->alive() && c->isActiveAndEnabled();
    }
  for (const Transform* t = &root.transform(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>())
      if (c->isActiveAndEnabled() && c->isRootCanvas()) return true;
  return false;
}

void UiModule::UpdateLayout() {
  ViewInfo v = engine_.Module<RenderModule>().view();
  TakeMarks();  // (the canvas list is up to date after it)
  const bool all = layoutAll_;
  layoutAll_ = false;
  // A copy: layout groups may enable or disable canvases.
  std::vector<HitCache::Entry>& list = hits_->scratch;
  list.assign(hits_->draws.begin(), hits_->draws.end());
  auto& r = engine_.Module<RenderModule>();
  const int screenW = r.screenWidth(), screenH = r.screenHeight();
  for (const HitCache::Entry& e : list) {
    Canvas* c = e.canvas;
    // A canvas in the world keeps its place whatever the screen does.
    if (!c->alive() || (!all && c->renderMode_ == Canvas::RenderMode::WorldSpace)) continue;
    // (Whether it is a root is known unless laying out switched canvases.)
    if (!c->isActiveAndEnabled() || !(hits_->drawsValid ? e.isRoot : c->isRootCanvas())) continue;
    // A canvas whose place or size on the screen changed (the window, the
    // camera, its scaler) is laid out whole.
    RectTransform& crt = EnsureRect(c->gameObject());
    const Transform& ct = c->transform();
    Placed* kept = nullptr;
    if (hits_->drawsValid && e.placed >= 0 && static_cast<size_t>(e.placed) < hits_->placed.size() &&
        hits_->placed[static_cast<size_t>(e.placed)].canvas == c)
      kept = &hits_->placed[static_cast<size_t>(e.placed)];
    bool moved = false;
    if (!kept || !StillPlaced(*kept, *c, crt, v, screenW, screenH)) {
      const Vector2 sizeBefore = crt.sizeDelta_;
      const Vector3 scaleBefore = ct.localScale(), placeBefore = ct.localPosition();
      PlaceCanvasIn(*c, crt, v);
      moved = !(sizeBefore == crt.sizeDelta_) || !(scaleBefore == ct.localScale()) ||
              !(placeBefore == ct.localPosition());
      if (kept) {
        if (moved) kept->valid = false;
        else KeepPlaced(*kept, *c, crt, v, screenW, screenH);
      }
    }
    if (!all && !moved) continue;
    Rect parent;
    const Rect* parentRect = nullptr;
    if (RectTransform* p = crt.parentRect()) {
      parent = p->rect();
      parentRect = &parent;
    }
    LayoutTree(c->gameObject(), parentRect);
  }
  if (all) {
    layoutRoots_.clear();
    return;
  }
  // Only what changed since the last layout, each from where it was marked.
  for (const Ref<GameObject>& ref : layoutRoots_) {
    if (!ref || !ref->activeInHierarchy()) continue;
    GameObject& root = *ref;
    // Laid out only inside a shown root canvas, as the whole pass would; an
    // object above the canvases (a panel switched on) lays out those in it.
    if (!Shown(root)) {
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
  TakeMarks();
  std::vector<CanvasDraw> out;
  auto& layers = engine_.Module<RenderModule>().sortingLayers();
  for (const HitCache::Entry& e : hits_->draws) {
    Canvas* c = e.canvas;
    if (!c->alive() || !c->isActiveAndEnabled()) continue;
    if (!c->overrideSorting_ && !e.isRoot) continue;
    bool overlay = e.root->renderMode_ == Canvas::RenderMode::ScreenSpaceOverlay;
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

namespace {
// Drawn flat: nothing to press.
bool Flat(const Affine2D& m) { return std::fabs(m.a * m.d - m.b * m.c) < 1e-12f; }
}  // namespace

bool UiModule::Hits(Graphic& g, Vector2 world) {
  if (!g.alive() || !g.enabled() || !g.raycastTarget_) return false;
  Affine2D m = Affine2D::World(g.transform());
  if (Flat(m)) return false;
  return g.HitTest(m.Inverse().Apply(world));
}

bool UiModule::Hits(Graphic& g, HitPose& pose, Vector2 world) {
  // The same test as above, with the matrix and its inverse kept while the
  // element's chain stands still (the buttons of a shown panel mostly do).
  if (!g.alive() || !g.enabled() || !g.raycastTarget_) return false;
  bool moved = false;
  const Affine2D& m = pose.world.Of(g.transform(), &moved);
  if (moved) {
    pose.flat = Flat(m);
    if (!pose.flat) pose.inverse = m.Inverse();
  }
  if (pose.flat) return false;
  return g.HitTest(pose.inverse.Apply(world));
}

void UiModule::HitGraphic(Graphic& g, Vector2 world, std::vector<Graphic*>& hits) {
  if (Hits(g, world)) hits.push_back(&g);
}

bool UiModule::MayHit(HitList& list, uint32_t at, Vector2 world) {
  // The walk only ever adds a shown press target under the point, and the
  // kept subtree lists its graphics in one run. Hidden panels hold most of
  // them, so the shown ones are picked out once until the next mark.
  if (!list.shownValid) {
    list.shown.clear();
    for (uint32_t k = 0; k < list.graphics.size(); ++k) {
      const Graphic& g = *list.graphics[k];
      if (g.alive() && g.enabled() && g.gameObject().activeInHierarchy()) list.shown.push_back(k);
    }
    list.shownValid = true;
    if (list.shownPoses.size() < list.shown.size()) list.shownPoses.resize(list.shown.size());
  }
  const uint32_t end = list.nodes[at].end;
  const uint32_t first = list.nodes[at].graphicBegin;
  const size_t last = end < list.nodes.size() ? list.nodes[end].graphicBegin : list.graphics.size();
  for (auto it = std::lower_bound(list.shown.begin(), list.shown.end(), first);
       it != list.shown.end() && *it < last; ++it) {
    Graphic& g = *list.graphics[*it];
    // (Whether it takes presses is no switch that leaves a mark: read here.)
    if (g.raycastTarget_ && g.enabled() && g.alive() && g.gameObject().activeInHierarchy() &&
        Hits(g, list.shownPoses[static_cast<size_t>(it - list.shown.begin())], world))
      return true;
  }
  return false;
}

void UiModule::HitTree(GameObject& o, Context ctx, const ViewInfo& v, Vector2 window, Vector2 world,
                       std::vector<Graphic*>& hits, bool root) {
  if (!o.alive() || !o.activeInHierarchy()) return;
  const Parts parts(o);
  if (!root && parts.overrideCanvas()) return;
  if (parts.raycasterOff()) return;
  if (auto* g = parts.group; g && g->enabled())
    ctx.blocks = g->ignoreParentGroups_ ? g->blocksRaycasts_ : ctx.blocks && g->blocksRaycasts_;
  if (parts.graphics && ctx.blocks && (!ctx.hasClip || ctx.clip.Contains(window))) {
    for (auto& c : o.components())
      if (auto* g = ComponentAs<Graphic>(c.get())) HitGraphic(*g, world, hits);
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

void UiModule::HitWalk(const HitList& list, uint32_t at, Context ctx, Vector2 window, Vector2 world,
                       std::vector<Graphic*>& hits, bool root, bool& stale, const ViewInfo& v) {
  // The same walk as HitTree's, over the kept tree in its order, each level's
  // context kept until the walk passes the end of that level's subtree.
  auto& levels = hits_->levels;
  levels.clear();
  const uint32_t last = list.nodes[at].end;
  for (uint32_t i = at; i < last;) {
    while (!levels.empty() && i >= levels.back().first) levels.pop_back();
    const HitNode& n = list.nodes[i];
    const GameObject& o = *n.object;
    if (!o.activeInHierarchy() || !o.alive()) {
      i = n.end;
      continue;
    }
    // (A shape that changed unmarked is caught here at least by its counts.)
    if (!n.expanded || o.components().size() != n.compCount || o.transform().children().size() != n.childCount) {
      stale = true;
      return;
    }
    Context c = levels.empty() ? ctx : levels.back().second;
    const Parts& parts = n.parts;
    if ((!(root && i == at) && parts.overrideCanvas()) || parts.raycasterOff()) {
      i = n.end;
      continue;
    }
    if (auto* g = parts.group; g && g->enabled())
      c.blocks = g->ignoreParentGroups_ ? g->blocksRaycasts_ : c.blocks && g->blocksRaycasts_;
    if (n.graphicBegin != n.graphicEnd && c.blocks && (!c.hasClip || c.clip.Contains(window))) {
      for (uint32_t k = n.graphicBegin; k < n.graphicEnd; ++k) HitGraphic(*list.graphics[k], world, hits);
    }
    Rect clip;
    if (ClipOf(*n.object, parts, v, clip)) {
      c.clip = c.hasClip ? Intersect(c.clip, clip) : clip;
      c.hasClip = true;
      if (!c.clip.Contains(window)) {
        i = n.end;
        continue;
      }
    }
    if (n.end > i + 1) levels.push_back({n.end, c});
    ++i;
  }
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
  // The canvases drawn on their own, as CanvasesToDraw lists them.
  TakeMarks();
  auto& layers = r.sortingLayers();
  // The kept tree and node of a canvas (nullptr: walked as it stands).
  auto keptOf = [this](HitCache::Entry& e, uint32_t& at) -> HitList* {
    if (!e.root || !e.root->alive()) return nullptr;
    // (The list is remembered by the entry: both go when the canvases change.)
    HitList* list = e.list;
    if (!list) list = e.list = ListOf(*e.root);
    else if (!list->built) BuildList(*list);
    if (e.isRoot) {
      at = 0;
      return list;
    }
    const Where::Spot* spot = hits_->where.Find(&e.canvas->gameObject());
    if (!spot || spot->list != list) return nullptr;
    at = spot->at;
    return list;
  };
  // Walks one canvas, over its kept tree (as found) while that holds.
  auto walk = [&](HitCache::Entry& e, HitList* list, uint32_t at, Context ctx, std::vector<Graphic*>& out) {
    if (list) {
      bool stale = false;
      const size_t from = out.size();
      HitWalk(*list, at, ctx, window, world, out, true, stale, v);
      if (!stale) return;
      out.resize(from);
      DropList(*list);
      if ((list = keptOf(e, at))) {
        stale = false;
        HitWalk(*list, at, ctx, window, world, out, true, stale, v);
        if (!stale) return;
        out.resize(from);
      }
    }
    HitTree(e.canvas->gameObject(), ctx, v, window, world, out, true);
  };
  size_t index = 0;  // its place in that list
  for (size_t i = 0; i < hits_->draws.size(); ++i) {
    HitCache::Entry& e = hits_->draws[i];
    Canvas* c = e.canvas;
    // (A canvas drawn as part of another is walked with it: passed before anything of it is read.)
    if (!e.isRoot && !c->overrideSorting_) continue;
    if (!c->alive() || !c->isActiveAndEnabled()) continue;
    const size_t at = index++;
    GameObject& o = c->gameObject();
    uint32_t node = 0;
    HitList* list = keptOf(e, node);
    // Most presses land on the world: a canvas none of whose own elements is
    // under the point is passed without walking its tree.
    if (list && !MayHit(*list, node, world)) continue;
    if (list ? list->nodes[node].parts.raycasterOff() : Parts(o).raycasterOff()) continue;
    probe.clear();
    walk(e, list, node, Context{}, probe);
    if (probe.empty()) continue;
    Context ctx = Inherited(o, v);
    if (ctx.hasClip && !ctx.clip.Contains(window)) continue;
    std::vector<Graphic*> hits;
    if (ctx.blocks && !ctx.hasClip) {
      hits.swap(probe);
    } else {
      uint32_t top = 0;
      HitList* kept = keptOf(e, top);
      walk(e, kept, top, ctx, hits);
      if (hits.empty()) continue;
    }
    const bool overlay = e.root->renderMode_ == Canvas::RenderMode::ScreenSpaceOverlay;
    const CanvasDraw draw{c, overlay, overlay ? 0 : layers.IndexOf(c->sortingLayerName_), c->sortingOrder_};
    items.push_back({draw, at, std::move(hits)});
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
