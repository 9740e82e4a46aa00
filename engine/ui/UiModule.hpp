#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/SlotList.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"

namespace dw {

class Graphic;
class InputField;
class RectTransform;
class SdlDrawer;

// The user interface of the running engine: canvases and their layout, the
// hit test of elements, pointer events to controls, the selected control
// and the focused text field. The same in headless mode and with a window.
class UiModule : public EngineModule {
 public:
  explicit UiModule(Engine& engine);
  ~UiModule() override;

  void OnObjectsDestroyed(const DestroyedSet& gone) override;
  // Layout is brought up to date at the start of every frame (and before drawing).
  void OnPhase(FramePhase phase) override;

  void Register(Canvas* c);
  void Unregister(Canvas* c);

  // Places the canvases and runs layout groups and size fitters.
  void UpdateLayout();
  // Sizes and places one root canvas on the screen (done as it is enabled, so
  // its elements wake with their real rectangles).
  void PlaceCanvas(Canvas& c);

  struct CanvasDraw {
    Canvas* canvas;
    bool overlay;
    int layer;
    int order;
  };
  // Canvases drawn on their own (roots and those overriding sorting), in registration order.
  std::vector<CanvasDraw> CanvasesToDraw();
  void DrawCanvas(Canvas& canvas, SdlDrawer& drawer, const ViewInfo& view);

  // Elements that take presses under a screen point, topmost first.
  std::vector<Graphic*> RaycastAll(Vector2 screen);
  GameObject* RaycastTop(Vector2 screen);
  // Whether a press at the point stays with the user interface: something
  // takes presses there and it does not hand them on to the world.
  bool TakesPress(Vector2 screen);

  Vector2 ScreenToWorld(Vector2 screen) const;
  Vector2 WorldToScreen(Vector2 world) const;
  bool ScreenToLocal(const RectTransform& rect, Vector2 screen, Vector2& local) const;
  // The screen point at the middle of an element's rectangle.
  Vector2 ScreenPointOf(const RectTransform& rect) const;

  // Pointer events (screen points). PointerDown answers whether the user
  // interface took the press; a press on an element that hands presses on to
  // the world reaches no element and is not taken.
  bool PointerDown(Vector2 screen);
  void PointerMove(Vector2 screen);
  bool PointerUp(Vector2 screen);
  void Scroll(Vector2 screen, Vector2 delta);
  bool IsPointerOverGameObject();
  bool pressOnUi() const { return pressedUi_; }
  // Pixels a press must move before it drags.
  float dragThreshold() const { return dragThreshold_; }
  void dragThreshold(float px) { dragThreshold_ = px; }
  const PointerEventData& pointer() const { return pointer_; }

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object);

  InputField* focusedField() const;
  void SetFocusedField(InputField* field);
  void TypeText(const std::string& utf8);
  void Backspace();
  void Submit();
  // Told when a text field wants the platform's keyboard (true) or lets it go.
  std::function<void(bool)> textInputHook;

 private:
  struct Context {
    float alpha = 1;
    bool blocks = true;
    bool hasClip = false;
    Rect clip;  // window pixels
  };
  Context Inherited(GameObject& canvasObject, const ViewInfo& view);
  void LayoutTree(GameObject& o, const Rect* parentRect);
  // Lays out the shown root canvases in an object's tree.
  void LayoutCanvasesIn(GameObject& o);
  void PlaceCanvasIn(Canvas& c, RectTransform& rt, const ViewInfo& view);
  void DrawTree(GameObject& o, Context ctx, SdlDrawer& d, const ViewInfo& view, bool root);
  void DrawGraphic(Graphic& g, const Context& ctx, SdlDrawer& d, const ViewInfo& view);
  // A shown, enabled press target under the point (world units) joins the hits.
  static void HitGraphic(Graphic& g, Vector2 world, std::vector<Graphic*>& hits);
  // Whether an enabled press target lies under the point (world units).
  static bool Hits(Graphic& g, Vector2 world);
  void HitTree(GameObject& o, Context ctx, const ViewInfo& view, Vector2 window, Vector2 world,
               std::vector<Graphic*>& hits, bool root);
  // The interface components of one object, found in one look.
  struct Parts;
  bool ClipOf(GameObject& o, const ViewInfo& view, Rect& out) const;
  bool ClipOf(GameObject& o, const Parts& parts, const ViewInfo& view, Rect& out) const;

  // The layout marks made so far, moved into layoutRoots_ (and layoutAll_),
  // each first checked against what the hit test keeps; brings the canvas
  // list up to date.
  void TakeMarks();
  // Whether a marked root lies inside a shown root canvas (from what the hit
  // test keeps, or by walking up when it knows nothing of it).
  bool Shown(GameObject& root);

  // What the hit test keeps between presses (see UiModule.cpp).
  struct HitNode;
  struct HitList;
  struct HitPose;
  // As Hits above, with the element's matrix kept between presses.
  static bool Hits(Graphic& g, HitPose& pose, Vector2 world);
  struct HitCache;
  class Where;
  struct Placed;
  // Tells the kept trees of a mark (with the canvas list up to date); true:
  // it lies above canvases, so what shows anywhere below may have changed.
  bool NoteChange(GameObject& root);
  // The kept trees of the canvases at or below objects marked above them
  // pick out their shown elements again.
  void ShownChangedBelow(const std::vector<const GameObject*>& marked);
  static void KeepChain(HitList& list);
  void DropList(HitList& list);
  void BuildList(HitList& list);
  void BuildNode(HitList& list, GameObject& o);
  bool SameShape(const HitList& list, uint32_t at) const;
  void RefreshDraws();
  // Brings the canvas list up to date with the canvases switched since it was
  // made, when none of them can change another's root; false: make it anew.
  bool PatchDraws();
  static bool StillPlaced(const Placed& p, const Canvas& c, const RectTransform& rt, const ViewInfo& view,
                          int screenW, int screenH);
  static void KeepPlaced(Placed& p, const Canvas& c, const RectTransform& rt, const ViewInfo& view, int screenW,
                         int screenH);
  HitList* ListOf(Canvas& root);
  // Whether anything of a kept subtree could take a press at the point.
  bool MayHit(HitList& list, uint32_t at, Vector2 world);
  void HitWalk(const HitList& list, uint32_t at, Context ctx, Vector2 window, Vector2 world,
               std::vector<Graphic*>& hits, bool root, bool& stale, const ViewInfo& view);

  Engine& engine_;
  SlotList<Canvas, &Canvas::registrySlot_> canvases_;
  std::vector<std::vector<Transform*>> layoutScratch_;  // children being laid out, per depth
  size_t layoutDepth_ = 0;
  std::vector<Ref<GameObject>> layoutRoots_;  // marked since the last layout (see Engine::MarkLayout)
  bool layoutAll_ = false;
  std::vector<Engine::LayoutMark> taken_;
  std::unique_ptr<HitCache> hits_;
  PointerEventData pointer_;
  bool pressedUi_ = false;
  Vector2 lastPosition_{-1e9f, -1e9f};
  float dragThreshold_ = 10;
  Ref<GameObject> selected_;
  Ref<Component> focused_;
};

}  // namespace dw
