#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {

class RectTransform;

// The root of a user-interface tree.
//
// Screen-space canvases (ScreenSpaceOverlay above all the world,
// ScreenSpaceCamera sorted with the world's sprites by sorting layer and
// order) cover the game area: the canvas stands at the main camera's view,
// so its elements have world positions like any object (a flight from a
// button to a sprite just moves between world points). Its size in canvas
// units is the screen size divided by the scale factor; with
// ScaleWithScreenSize the factor follows the reference resolution, matching
// width (0), height (1) or between.
//
// A WorldSpace canvas is placed by its own Transform and RectTransform and
// sorts with the sprites on its sorting layer.
//
// A canvas below another draws as part of it, unless overrideSorting gives
// it its own layer and order.
class Canvas : public Component {
 public:
  enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
  enum class ScaleMode : int { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  RenderMode renderMode() const { return renderMode_; }
  void renderMode(RenderMode m) { renderMode_ = m; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void sortingLayerName(std::string n) { sortingLayerName_ = std::move(n); }
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int o) { sortingOrder_ = o; }
  bool overrideSorting() const { return overrideSorting_; }
  void overrideSorting(bool o) { overrideSorting_ = o; }
  // The factor from canvas units to screen pixels (of the root canvas).
  float scaleFactor() const;
  // The same for this canvas as a root (whatever lies above it).
  float rootScaleFactor() const;
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The canvas that sorts this one: itself when root or overriding, else the parent's.
  const Canvas* sortingCanvas() const;
  bool screenSpace() const;

  // Brings every canvas's layout up to date now.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Configured fields.
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  std::string sortingLayerName_ = "UI";
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{1920, 1080};
  float matchWidthOrHeight_ = 0.5f;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;

  int registrySlot_ = -1;  // the user interface's bookkeeping

 private:
  // The last factor worked out and what it was worked out from.
  mutable float scaled_ = 1;
  mutable Vector2 scaledFor_{-1, -1};
  mutable Vector2 scaledRef_{-1, -1};
  mutable float scaledMatch_ = -1;
};

// Fades and switches off input for a whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void alpha(float a) { alpha_ = a; }
  bool interactable() const { return interactable_; }
  void interactable(bool i) { interactable_ = i; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void blocksRaycasts(bool b) { blocksRaycasts_ = b; }

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// Marks a canvas as taking presses. A canvas without one takes presses too;
// disabling this component makes its canvas let presses through.
class GraphicRaycaster : public Component {};

DW_NAMED_ENUM_FIELD(Canvas::RenderMode, {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}})
DW_NAMED_ENUM_FIELD(Canvas::ScaleMode, {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}})

}  // namespace dw
