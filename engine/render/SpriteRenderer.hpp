#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {

// Draws a sprite at its object, in a sorting layer (by name) and an order in
// that layer. A sprite without a picture draws as a labelled placeholder.
class SpriteRenderer : public Component {
 public:
  const Sprite& sprite() const { return sprite_; }
  void sprite(Sprite s) { sprite_ = std::move(s); }
  // Called by name (animator states, content): the sprite of that name.
  void SetSprite(std::string name) { sprite_ = Sprite(std::move(name)); }
  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void flipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void flipY(bool f) { flipY_ = f; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void sortingLayerName(std::string n) { sortingLayerName_ = std::move(n); }
  int sortingLayerIndex() const;
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int o) { sortingOrder_ = o; }
  const MaterialRef& material() const { return material_; }
  void material(MaterialRef m) { material_ = std::move(m); }
  // Drawn size in world units before the object's scale: the field "size", or
  // the sprite's own size.
  Vector2 drawSize() const;
  // The drawn corners in world space (bottom left, bottom right, top right, top left).
  void WorldCorners(Vector2 out[4]) const;
  // Axis-aligned world bounds.
  Rect bounds() const;
  bool isVisible() const { return isActiveAndEnabled() && color_.a > 0; }
  // Its place among what is drawn (presses on colliders follow the same).
  DrawOrder drawOrder() const;

  void OnEnable() override;
  void OnDisable() override;

  // Configured fields.
  Sprite sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  Vector2 size_{0, 0};
  MaterialRef material_;

  // The renderer's bookkeeping: the place in its list, the order in which it was shown.
  int registrySlot_ = -1;
  uint64_t drawSequence_ = 0;
};

}  // namespace dw
