#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/render/DrawOrder.hpp"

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

 private:
  friend class InputModule;
  uint64_t sequence_ = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void size(Vector2 s) { size_ = s; }
  Shape2D WorldShape() const override;
  // The same test as its world shape's, without making the shape.
  bool OverlapPoint(Vector2 world) const override;
  Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void radius(float r) { radius_ = r; }
  Shape2D WorldShape() const override;
  float radius_ = 0.5f;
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
