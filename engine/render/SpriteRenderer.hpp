#pragma once
#include <memory>
#include <string>

#include "engine/Object.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {

// A sorting layer named once for many renderers: renaming it moves every
// renderer that follows it, with no look at each of them. A renderer given a
// layer of its own stops following it, and is counted as having left.
class SharedSortingLayer {
 public:
  explicit SharedSortingLayer(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void name(std::string n) { name_ = std::move(n); }
  // How many times a renderer stopped following it.
  size_t left() const { return left_; }

 private:
  friend class SpriteRenderer;
  std::string name_;
  size_t left_ = 0;
};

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
  const std::string& sortingLayerName() const { return follows_ ? follows_->name_ : sortingLayerName_; }
  void sortingLayerName(std::string n) {
    Leave();
    sortingLayerName_ = std::move(n);
  }
  // In the shared layer from now on, until given a layer of its own.
  void FollowSortingLayer(std::shared_ptr<SharedSortingLayer> layer) {
    if (follows_ == layer) return;
    Leave();
    follows_ = std::move(layer);
  }
  const SharedSortingLayer* followedSortingLayer() const { return follows_.get(); }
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

 private:
  void Leave() {
    if (!follows_) return;
    sortingLayerName_ = follows_->name_;
    ++follows_->left_;
    follows_.reset();
  }
  std::shared_ptr<SharedSortingLayer> follows_;
};

}  // namespace dw
