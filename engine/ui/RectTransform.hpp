#pragma once
#include "engine/Object.hpp"

namespace dw {

// The rectangle of a user-interface element inside its parent's rectangle.
// Its anchors are fractions of the parent's rectangle; the pivot is the
// point of its own rectangle that the anchored position places (relative to
// the anchors); its size is the anchors' span plus sizeDelta. The object's
// Transform follows: its local position is the pivot's place in the parent,
// so world positions, tweens and parenting work as for any object; moving the
// Transform moves the anchored position with it.
//
// A rectangle whose parent has none (a canvas, or an element under a plain
// object) is placed by its Transform alone.
class RectTransform : public Component {
 public:
  enum class Axis : int { Horizontal = 0, Vertical = 1 };

  Vector2 anchorMin() const { return anchorMin_; }
  void anchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void anchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void pivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void anchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void anchoredPosition3D(Vector3 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void sizeDelta(Vector2 v);
  Vector2 offsetMin() const;
  void offsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void offsetMax(Vector2 v);

  // The rectangle in its own local units, relative to the pivot.
  Rect rect() const;
  Vector2 size() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Bottom left, top left, top right, bottom right, in world space.
  void GetWorldCorners(Vector3 out[4]) const;
  Vector3 worldCenter() const;

  RectTransform* parentRect() const;
  // Brings the Transform in line (adopting any move made through it).
  void Sync() const;
  // The same two for a layout pass walking down the tree, which knows the
  // parent's rectangle already (nullptr: the parent has none).
  void Sync(const Rect* parent) const;
  Rect rect(const Rect* parent) const;
  // True for canvases, whose rectangle the canvas sets.
  bool driven() const { return driven_; }
  void SetDriven(bool d) { driven_ = d; }

  void Awake() override;

  // Configured fields.
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0};
  Vector2 sizeDelta_{100, 100};

 private:
  void MarkShown() const;
  Rect ParentRectValue() const;
  void AdoptMove() const;
  void Write() const;
  void AdoptMoveIn() const;
  void WriteIn(const Rect& parent) const;
  mutable RectTransform* parentCache_ = nullptr;
  mutable LifePtr parentCacheLife_;
  mutable Vector3 written_{0, 0, 0};
  mutable bool hasWritten_ = false;
  bool driven_ = false;
};

// The rectangle component of an object, added with defaults when missing.
RectTransform& EnsureRect(GameObject& o);

}  // namespace dw
