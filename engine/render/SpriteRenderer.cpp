/*
 * Gives the render module what it needs to place a sprite: a sort key, a world size, four world
 * corners and an enclosing box. Size and pivot come from the sprite library by name, and bounds
 * build on the corners, which build on the size. The component is registered with the module only
 * between OnEnable and OnDisable.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/render/RenderModule.hpp"

namespace dw {

int SpriteRenderer::sortingLayerIndex() const {
  return engine().Module<RenderModule>().sortingLayers().IndexOf(sortingLayerName());
}

DrawOrder SpriteRenderer::drawOrder() const {
  return {sortingLayerIndex(), sortingOrder_, transform().position().z, drawSequence_};
}

Vector2 SpriteRenderer::drawSize() const {
  // An explicit size counts only when both sides are positive; {2, 0} falls back to the sprite's
  // own size.
  if (size_.x > 0 && size_.y > 0) return size_;
  if (!sprite_) return {0, 0};
  return engine().Module<RenderModule>().sprites().Get(sprite_.name).worldSize();
}

void SpriteRenderer::WorldCorners(Vector2 out[4]) const {
  Vector2 size = drawSize();
  Vector2 pivot{0.5f, 0.5f};
  if (sprite_) pivot = engine().Module<RenderModule>().sprites().Get(sprite_.name).pivot;
  // Puts the pivot at the local origin, so the transform turns and scales about it: size 2 x 1
  // with pivot (0.5, 0) spans x -1..1, y 0..1.
  float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
  Affine2D m = Affine2D::World(transform());
  out[0] = m.Apply({x0, y0});
  out[1] = m.Apply({x0 + size.x, y0});
  out[2] = m.Apply({x0 + size.x, y0 + size.y});
  out[3] = m.Apply({x0, y0 + size.y});
}

// Axis-aligned, so a unit square turned 45 degrees gives a box about 1.41 wide.
Rect SpriteRenderer::bounds() const {
  Vector2 c[4];
  WorldCorners(c);
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].x);
    maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y);
    maxY = std::max(maxY, c[i].y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::OnEnable() { engine().Module<RenderModule>().Register(this); }
void SpriteRenderer::OnDisable() { engine().Module<RenderModule>().Unregister(this); }

DISHWOLD_COMPONENT(SpriteRenderer)
    .field("sprite", &SpriteRenderer::sprite_)
    .field("color", &SpriteRenderer::color_)
    .field("flipX", &SpriteRenderer::flipX_)
    .field("flipY", &SpriteRenderer::flipY_)
    .field("sortingLayerName", &SpriteRenderer::sortingLayerName_)
    .field("sortingOrder", &SpriteRenderer::sortingOrder_)
    .field("size", &SpriteRenderer::size_)
    .field("material", &SpriteRenderer::material_)
    .method("SetSprite", &SpriteRenderer::SetSprite);

}  // namespace dw
