#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {

// A world shape: a circle or a polygon (in order around it).
struct Shape2D {
  bool circle = false;
  Vector2 center;
  float radius = 0;
  std::vector<Vector2> points;
  bool Contains(Vector2 p) const;
  bool Overlaps(const Shape2D& other) const;
  Rect Bounds() const;
};

// Around a kept shape: a point outside it is outside the shape, whatever the
// rounding of the exact test. Points inside go on to the exact test.
struct NearBounds {
  bool kept = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  void Around(const Vector2* points, size_t count);
  void Around(Vector2 center, float radius);
  bool Outside(Vector2 p) const { return kept && (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1); }
};

// A 2D tap and overlap area. The press of the pointer goes to the topmost
// enabled collider under it, in the order things are drawn (DrawOrder), as
// its sprite stands: its object's sprite, or the topmost sprite below it, or
// the nearest above; or its own sorting layer and order when it names one.
// The press calls OnMouseDown on every enabled component of its object,
// OnMouseUp when the press ends.
// Colliders where either is a trigger tell both objects when they begin to
// overlap (OnTriggerEnter2D with the other object).
class Collider2D : public Component {
 public:
  virtual Shape2D WorldShape() const = 0;
  virtual bool OverlapPoint(Vector2 world) const { return WorldShape().Contains(world); }
  Rect bounds() const { return WorldShape().Bounds(); }
  // A world point inside the shape (for taps from tests).
  Vector2 InsidePoint() const;
  bool isTrigger() const { return isTrigger_; }
  void isTrigger(bool t) { isTrigger_ = t; }
  Vector2 offset() const { return offset_; }
  void offset(Vector2 o) { offset_ = o; }
  // Where a press sees it in the stack of what is drawn.
  DrawOrder PressOrder() const;
  uint64_t enableSequence() const { return sequence_; }

  void OnEnable() override;
  void OnDisable() override;

  Vector2 offset_{0, 0};
  bool isTrigger_ = false;
  std::string sortingLayerName_;  // empty: from the sprites, as above
  int sortingOrder_ = 0;

  int registrySlot_ = -1;  // the input module's bookkeeping

 protected:
  // Its transform's world matrix: every press asks every collider, and most
  // of them have not moved since the last.
  const Affine2D& World() const { return world_.Of(transform()); }
  uint32_t WorldSerial() const { return world_.serial(); }
  // Whether the kept shape is still made from the kept world matrix and the
  // collider's own size and offset.
  virtual bool ShapeHolds() const { return false; }
  // Around the kept shape (set by the shapes that keep one).
  mutable NearBounds near_;

 private:
  friend class InputModule;
  // Whether a press at the point misses, known from the kept shape alone
  // (false: not known; the whole test decides).
  bool SurelyMisses(Vector2 world) const { return near_.Outside(world) && world_.Holds(transform()) && ShapeHolds(); }
  uint64_t sequence_ = 0;
  mutable KeptWorld<4> world_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void size(Vector2 s) { size_ = s; }
  Shape2D WorldShape() const override;
  // The same test as its world shape's, without making the shape.
  bool OverlapPoint(Vector2 world) const override;
  Vector2 size_{1, 1};

 private:
  bool ShapeHolds() const override;
  // The world corners, kept with the size and offset they were made from.
  const Vector2* Corners() const;
  mutable Vector2 corners_[4];
  mutable Vector2 cornersSize_, cornersOffset_;
  mutable bool cornersKept_ = false;
  mutable uint32_t cornersFrom_ = 0;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void radius(float r) { radius_ = r; }
  Shape2D WorldShape() const override;
  bool OverlapPoint(Vector2 world) const override;
  float radius_ = 0.5f;

 private:
  bool ShapeHolds() const override;
  // The world circle, kept with the radius and offset it was made from.
  void KeepCircle() const;
  mutable Vector2 center_;
  mutable float worldRadius_ = 0;
  mutable float circleRadius_ = 0;
  mutable Vector2 circleOffset_;
  mutable bool circleKept_ = false;
  mutable uint32_t circleFrom_ = 0;
};

class PolygonCollider2D : public Collider2D {
 public:
  Shape2D WorldShape() const override;
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// Queries over the enabled colliders of the running engine.
class Physics2D {
 public:
  // Every collider containing the world point, topmost first.
  static std::vector<Collider2D*> RaycastAll(Vector2 worldPoint);
  static Collider2D* OverlapPoint(Vector2 worldPoint);
};

}  // namespace dw
