/*
 * Works out an element's rectangle from its parent's and keeps the anchored position and the
 * Transform's local position in step, in both directions. Each write remembers the local position
 * it set in written_; a later difference means the Transform was moved from elsewhere, and that
 * move is added to the anchored position. So changes follow one order: adopt, change the field,
 * write. Writing first would wipe out the move. Without a parent rectangle, or when driven, the
 * Transform alone holds the position.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/Engine.hpp"

namespace dw {

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  if (!p) return nullptr;
  // Asked on every size and position change and at every level of a
  // rectangle's chain: the last answer holds while that rectangle lives on
  // the same parent.
  if (parentCache_ && parentCacheLife_ && parentCacheLife_->alive && &parentCache_->transform() == p)
    return parentCache_;
  // A null answer never passes the test above, so a parent that gains a rectangle later is found
  // on the next call.
  RectTransform* found = p->gameObject().GetComponent<RectTransform>();
  parentCache_ = found;
  parentCacheLife_ = found ? found->life() : nullptr;
  return found;
}

Rect RectTransform::ParentRectValue() const {
  RectTransform* p = parentRect();
  return p ? p->rect() : Rect{0, 0, 0, 0};
}

// Walks up the chain until a parent has no rectangle; there the size is sizeDelta_ alone. Anchors
// 0 to 1 in a parent 200 wide with sizeDelta_ -20 give width 180, and pivot 0.5 puts the left edge
// at -90.
Rect RectTransform::rect() const {
  Rect pr = ParentRectValue();
  float w = (anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x;
  float h = (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::size() const {
  Rect r = rect();
  return {r.width, r.height};
}

void RectTransform::AdoptMove() const {
  if (!parentRect() || driven_) return;
  AdoptMoveIn();
}

// Callers make sure that there is a parent rectangle and that this one is not driven. Before the
// first write there is nothing to compare with, so nothing is adopted.
void RectTransform::AdoptMoveIn() const {
  Vector3 lp = transform().localPosition();
  if (hasWritten_ && !(lp == written_)) {
    auto* self = const_cast<RectTransform*>(this);
    // Adding the difference needs neither anchors nor the parent's size: written x 50 and found 65
    // adds 15.
    self->anchoredPosition_ = self->anchoredPosition_ + Vector2{lp.x - written_.x, lp.y - written_.y};
    written_ = lp;
  }
}

void RectTransform::Write() const {
  if (!parentRect() || driven_) return;
  WriteIn(ParentRectValue());
}

// The reference point lies between the anchors at the pivot's share. In a parent from -100 to 100,
// anchors 0.25 and 0.75 with pivot 0 give -50.
void RectTransform::WriteIn(const Rect& pr) const {
  float ax = pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x);
  float ay = pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
  Vector3 lp = transform().localPosition();
  lp.x = ax + anchoredPosition_.x;
  lp.y = ay + anchoredPosition_.y;
  transform().localPosition(lp);
  // Must hold what was just set, or the next AdoptMoveIn would take this write for an outside
  // move.
  written_ = lp;
  hasWritten_ = true;
}

void RectTransform::Sync() const {
  AdoptMove();
  Write();
}

void RectTransform::Sync(const Rect* parent) const {
  if (!parent || driven_) return;
  AdoptMoveIn();
  WriteIn(*parent);
}

// Same formula as rect(), without the walk up the chain; the two must stay alike.
Rect RectTransform::rect(const Rect* parent) const {
  const Rect pr = parent ? *parent : Rect{0, 0, 0, 0};
  float w = (anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x;
  float h = (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// Gives the configured values their first effect. Under a parent rectangle they replace the
// Transform's x and y.
void RectTransform::Awake() { Write(); }

void RectTransform::MarkShown() const {
  // A hidden element counts for no layout (groups pass over what is switched
  // off), and switching it on marks it anyway.
  if (gameObject().activeInHierarchy()) MarkLayout();
}

Vector2 RectTransform::anchoredPosition() const {
  if (!parentRect() || driven_) {
    Vector3 lp = transform().localPosition();
    return {lp.x, lp.y};
  }
  AdoptMove();
  return anchoredPosition_;
}

// Does not call MarkShown, unlike the setters for anchors, pivot and size: a move alone changes no
// size.
void RectTransform::anchoredPosition(Vector2 v) {
  if (!parentRect() || driven_) {
    Vector3 lp = transform().localPosition();
    transform().localPosition({v.x, v.y, lp.z});
    anchoredPosition_ = v;
    return;
  }
  AdoptMove();
  anchoredPosition_ = v;
  Write();
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, transform().localPosition().z};
}

void RectTransform::anchoredPosition3D(Vector3 v) {
  Vector3 lp = transform().localPosition();
  lp.z = v.z;
  transform().localPosition(lp);
  // Keeps the new z from looking like an outside move.
  if (hasWritten_) written_.z = v.z;
  anchoredPosition({v.x, v.y});
}

// The anchored position and sizeDelta_ keep their values, so changing an anchor can move and
// resize the element on screen. The next three setters follow the same steps.
void RectTransform::anchorMin(Vector2 v) {
  AdoptMove();
  if (!(anchorMin_ == v)) MarkShown();
  anchorMin_ = v;
  Write();
}

void RectTransform::anchorMax(Vector2 v) {
  AdoptMove();
  if (!(anchorMax_ == v)) MarkShown();
  anchorMax_ = v;
  Write();
}

void RectTransform::pivot(Vector2 v) {
  AdoptMove();
  if (!(pivot_ == v)) MarkShown();
  pivot_ = v;
  Write();
}

void RectTransform::sizeDelta(Vector2 v) {
  AdoptMove();
  if (!(sizeDelta_ == v)) MarkShown();
  sizeDelta_ = v;
  Write();
}

// Distance of the lower left corner from the lower left anchor. With position 0, sizeDelta_ -20
// and pivot 0.5 it is 10, and offsetMax is -10.
Vector2 RectTransform::offsetMin() const {
  Vector2 a = anchoredPosition();
  return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  Vector2 a = anchoredPosition();
  return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves one corner and leaves the opposite one in place. From position 0, sizeDelta_ 100 and pivot
// 0.5, moving -50 to -30 gives sizeDelta_ 80 and position 10, so offsetMax stays 50.
void RectTransform::offsetMin(Vector2 v) {
  Vector2 off = v - offsetMin();
  if (off.x != 0 || off.y != 0) MarkShown();
  sizeDelta_ = sizeDelta_ - off;
  anchoredPosition(anchoredPosition() + Vector2{off.x * (1 - pivot_.x), off.y * (1 - pivot_.y)});
}

void RectTransform::offsetMax(Vector2 v) {
  Vector2 off = v - offsetMax();
  if (off.x != 0 || off.y != 0) MarkShown();
  sizeDelta_ = sizeDelta_ + off;
  anchoredPosition(anchoredPosition() + Vector2{off.x * pivot_.x, off.y * pivot_.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  // The parent's rectangle is worked out once (it is the same for the write below).
  RectTransform* parent = parentRect();
  Rect pr = parent ? parent->rect() : Rect{0, 0, 0, 0};
  if (parent && !driven_) AdoptMoveIn();
  const Vector2 before = sizeDelta_;
  // The inverse of rect(): size 180 with anchors spanning a parent of 200 gives -20.
  if (axis == Axis::Horizontal) sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  else sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  if (!(before == sizeDelta_)) MarkShown();
  if (parent && !driven_) WriteIn(pr);
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  // Brings only this element's own Transform up to date, not those of its ancestors.
  Sync();
  Rect r = rect();
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.x, r.y, 0});
  out[1] = t.TransformPoint({r.x, r.y + r.height, 0});
  out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

Vector3 RectTransform::worldCenter() const {
  Sync();
  Rect r = rect();
  return transform().TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
}

RectTransform& EnsureRect(GameObject& o) {
  if (auto* r = o.GetComponent<RectTransform>()) return *r;
  return *o.AddComponent<RectTransform>();
}

// The fields are registered by address and so bypass the setters, which is why Awake has to write.
DISHWOLD_COMPONENT(RectTransform)
    .field("anchorMin", &RectTransform::anchorMin_)
    .field("anchorMax", &RectTransform::anchorMax_)
    .field("pivot", &RectTransform::pivot_)
    .field("anchoredPosition", &RectTransform::anchoredPosition_)
    .field("sizeDelta", &RectTransform::sizeDelta_);

}  // namespace dw
