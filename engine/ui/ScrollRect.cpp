/*
 * Drives scrollbars and a view that scrolls its content by drag, wheel, bar or code. Scrolling is
 * reckoned in the viewport's local units: ContentBounds and ViewBounds give the two boxes,
 * CalculateOffset tells how far the content must go back to cover the view, and MoveContent turns
 * a view movement into the content's own position. Drags move the content at once; LateUpdate adds
 * glide and spring-back, then compares with prevPosition_ to refresh the bars and notify. The bars
 * feed back through listeners held from OnEnable to OnDisable.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"

namespace dw {


namespace {
float Axis(Vector2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int a, float f) { (a == 0 ? v.x : v.y) = f; }

// The part of the map without its translation, inverted.
Vector2 LinearInverse(const Affine2D& m, Vector2 d) {
  Affine2D lin = m;
  lin.tx = lin.ty = 0;
  return lin.Inverse().Apply(d);
}
// Maps a movement rather than a point, so the translation is left out.
Vector2 Linear(const Affine2D& m, Vector2 d) { return {m.a * d.x + m.c * d.y, m.b * d.x + m.d * d.y}; }

// Turns a pull past the edge into a smaller visible one that approaches viewSize but does not
// reach it. A pull of 100 on a view of 100 gives (1 - 1 / 1.55) * 100, about 35. The sign follows
// the pull.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// One step of a damped spring towards target; velocity carries over between calls, so the caller
// must keep it. The polynomial stands in for e to the power x: at x = 1 it is 2.715.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // True when the step went past the target or landed on it; it then stops there with no velocity
  // instead of swinging back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}
}  // namespace

Rect RectInSpaceOf(const RectTransform& rect, const RectTransform& space) {
  // Both Transforms must match their anchors before the world maps are read.
  rect.Sync();
  space.Sync();
  Affine2D m = Affine2D::World(space.transform()).Inverse() * Affine2D::World(rect.transform());
  Rect r = rect.rect();
  Vector2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x + r.width, r.y + r.height}),
                  m.Apply({r.x, r.y + r.height})};
  // The result is the upright box around the four mapped corners, so a rotated rectangle yields a
  // larger box than its own.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// ---------------------------------------------------------------- Scrollbar

void Scrollbar::size(float s) {
  size_ = math::Clamp01(s);
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  v = math::Clamp01(v);
  // Snaps to evenly spaced stops: with 5 steps, 0.3 * 4 rounds to 1 and gives 0.25. At 0 or 1
  // steps the value runs freely, which also avoids dividing by zero.
  if (numberOfSteps_ > 1) v = std::round(v * (numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
  // The handle is still redrawn, because size_ can change while the value does not, as when
  // ScrollRect sets it directly.
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(*this, v);
}

void Scrollbar::UpdateVisuals() {
  if (!handleRect_) return;
  int axis = vertical() ? 1 : 0;
  float v = reversed() ? 1 - value_ : value_;
  Vector2 amin = handleRect_->anchorMin_, amax = handleRect_->anchorMax_;
  // The handle travels over what its own size leaves free. Value 0.5 and size 0.25 start it at
  // 0.375 and end it at 0.625, so it stays inside the bar from value 0 to 1.
  float start = v * (1 - size_);
  SetAxis(amin, axis, start);
  SetAxis(amax, axis, start + size_);
  SetAxis(amin, 1 - axis, 0);
  SetAxis(amax, 1 - axis, 1);
  handleRect_->anchorMin(amin);
  handleRect_->anchorMax(amax);
}

void Scrollbar::SetFromPointer(Vector2 screen) {
  auto& ui = engine().Module<UiModule>();
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  Vector2 local;
  if (!ui.ScreenToLocal(*rt, screen, local)) return;
  Rect r = rt->rect();
  int axis = vertical() ? 1 : 0;
  // Only the free travel counts, and the handle's middle goes to the pointer. On a bar of 200 with
  // size 0.25 the travel is 150, and a press 100 along gives (100 - 25) / 150 = 0.5. Positions
  // beyond the ends are clamped in Set.
  float length = Axis({r.width, r.height}, axis) * (1 - size_);
  // A handle that fills the bar has no travel to divide by, and the value stays as it is.
  if (length <= 0) return;
  float pos = (Axis(local, axis) - Axis({r.x, r.y}, axis) - Axis({r.width, r.height}, axis) * size_ * 0.5f) / length;
  Set(reversed() ? 1 - pos : pos, true);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData&) {}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

// ---------------------------------------------------------------- ScrollRect

RectTransform* ScrollRect::viewport() const {
  // Without a viewport set, the object's own rectangle is the view. That may be missing too, so
  // callers test for null.
  if (viewport_) return viewport_.get();
  return gameObject().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* v = viewport();
  Rect r = v ? v->rect() : Rect{};
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* v = viewport();
  if (!content_ || !v) return {};
  Rect r = RectInSpaceOf(*content_, *v);
  Bounds b{{r.x, r.y}, {r.x + r.width, r.y + r.height}};
  // A content smaller than the view counts as the view's size, placed by its pivot.
  Bounds view = ViewBounds();
  Vector2 pivot = content_->pivot_;
  for (int a = 0; a < 2; ++a) {
    float excess = Axis(view.size(), a) - Axis(b.size(), a);
    if (excess > 0) {
      // Content 100 high in a view of 300 has an excess of 200; with pivot y = 1 all of it is
      // added below, so the content rests at the top. After this the box is at least as large as
      // the view on both axes, which CalculateOffset relies on.
      float p = Axis(pivot, a);
      SetAxis(b.min, a, Axis(b.min, a) - excess * p);
      SetAxis(b.max, a, Axis(b.max, a) + excess * (1 - p));
    }
  }
  return b;
}

// delta is a movement not yet made; the result is what to add to it so that no gap shows. For a
// view from 0 to 100 and content moved to 10 to 210 it is -10. An axis that does not scroll gets
// no correction, and Unrestricted gets none at all.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{0, 0};
  if (movementType_ == MovementType::Unrestricted || !content_) return offset;
  Bounds c = ContentBounds(), v = ViewBounds();
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal_) || (a == 1 && !vertical_)) continue;
    float mn = Axis(c.min, a) + Axis(delta, a), mx = Axis(c.max, a) + Axis(delta, a);
    // The small tolerance keeps float error from counting as a gap. At most one end can be open,
    // since the content box is never smaller than the view.
    if (mn > Axis(v.min, a) + 1e-3f) SetAxis(offset, a, Axis(v.min, a) - mn);
    else if (mx < Axis(v.max, a) - 1e-3f) SetAxis(offset, a, Axis(v.max, a) - mx);
  }
  return offset;
}

Vector2 ScrollRect::ContentPositionInView() const {
  RectTransform* v = viewport();
  if (!content_ || !v) return {0, 0};
  Affine2D m = Affine2D::World(v->transform()).Inverse() * Affine2D::World(content_->transform());
  return {m.tx, m.ty};
}

// Applies the movement without limiting it or notifying anyone, which is left to the callers. Axes
// that are switched off are dropped here.
void ScrollRect::MoveContent(Vector2 viewDelta) {
  RectTransform* v = viewport();
  if (!content_ || !v) return;
  if (!horizontal_) viewDelta.x = 0;
  if (!vertical_) viewDelta.y = 0;
  if (viewDelta.x == 0 && viewDelta.y == 0) return;
  // Goes through world space because the view and the content's parent may be scaled or rotated
  // differently. With an unscaled view and a parent at scale 2, a movement of 10 becomes 5 in the
  // anchored position.
  Vector2 world = Linear(Affine2D::World(v->transform()), viewDelta);
  Transform* parent = content_->transform().parent();
  Vector2 local = parent ? LinearInverse(Affine2D::World(*parent), world) : world;
  content_->anchoredPosition(content_->anchoredPosition() + local);
}

bool ScrollRect::ScreenToView(Vector2 screen, Vector2& out) const {
  RectTransform* v = viewport();
  return v && engine().Module<UiModule>().ScreenToLocal(*v, screen, out);
}

// 0 shows the left end and 1 the right. Content 500 wide in a view of 200, shifted 150 to the
// left, gives 150 / 300 = 0.5.
float ScrollRect::horizontalNormalizedPosition() const {
  Bounds c = ContentBounds(), v = ViewBounds();
  float hidden = c.size().x - v.size().x;
  // With nothing hidden there is no range to divide by; the answer is one of the two ends.
  if (hidden <= 0.001f) return v.min.x > c.min.x ? 1.0f : 0.0f;
  return (v.min.x - c.min.x) / hidden;
}

// Measured from the bottom: 0 shows the lower end, 1 the top.
float ScrollRect::verticalNormalizedPosition() const {
  Bounds c = ContentBounds(), v = ViewBounds();
  float hidden = c.size().y - v.size().y;
  if (hidden <= 0.001f) return v.min.y > c.min.y ? 1.0f : 0.0f;
  return (v.min.y - c.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content_) return;
  Bounds c = ContentBounds(), v = ViewBounds();
  float hidden = Axis(c.size(), axis) - Axis(v.size(), axis);
  // The inverse of the two getters above: value 0.5 with 300 hidden puts the content's near edge
  // 150 before the view's.
  float targetMin = Axis(v.min, axis) - value * hidden;
  float d = targetMin - Axis(c.min, axis);
  if (std::fabs(d) < 0.001f) return;
  Vector2 delta{0, 0};
  SetAxis(delta, axis, d);
  bool h = horizontal_, ve = vertical_;
  horizontal_ = vertical_ = true;  // a set position applies on either axis
  MoveContent(delta);
  horizontal_ = h;
  vertical_ = ve;
  UpdateScrollbars();
  onValueChanged_.Invoke(*this);
}

Vector2 ScrollRect::BringIntoView(const RectTransform& child) {
  RectTransform* vp = viewport();
  if (!content_ || !vp) return {0, 0};
  Rect cr = RectInSpaceOf(child, *vp);
  Bounds v = ViewBounds();
  Vector2 delta{0, 0};
  if (horizontal_) {
    // Moves no further than needed. A child wider than the view is lined up at its left edge, and
    // below, one that is too tall at its top edge.
    if (cr.width > v.size().x || cr.x < v.min.x) delta.x = v.min.x - cr.x;
    else if (cr.x + cr.width > v.max.x) delta.x = v.max.x - (cr.x + cr.width);
  }
  if (vertical_) {
    if (cr.height > v.size().y || cr.y + cr.height > v.max.y) delta.y = v.max.y - (cr.y + cr.height);
    else if (cr.y < v.min.y) delta.y = v.min.y - cr.y;
  }
  // Cuts the movement where it would open a gap at the content's edge, so a child near the end may
  // not reach the wanted place.
  delta = delta + CalculateOffset(delta);
  StopMovement();
  MoveContent(delta);
  UpdateScrollbars();
  if (delta.x != 0 || delta.y != 0) onValueChanged_.Invoke(*this);
  return delta;
}

// A press stops a running glide even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_) return;
  // When the pointer cannot be mapped into the view, dragging_ stays false and OnDrag ignores the
  // events that follow.
  if (!ScreenToView(e.position, pointerStart_)) return;
  contentStart_ = ContentPositionInView();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content_) return;
  Vector2 local;
  if (!ScreenToView(e.position, local)) return;
  // Reckoned from the start of the drag rather than from the last event, so after a pull past the
  // edge the content meets the pointer again on the way back.
  Vector2 target = contentStart_ + (local - pointerStart_);
  Vector2 now = ContentPositionInView();
  Vector2 delta = target - now;
  Vector2 offset = CalculateOffset(delta);
  delta = delta + offset;
  // The correction has already put the content at the edge; this lets it out again by the softened
  // amount. An offset of -100 in a view of 100 ends about 35 past the edge.
  if (movementType_ == MovementType::Elastic) {
    Bounds v = ViewBounds();
    if (offset.x != 0) delta.x -= RubberDelta(offset.x, v.size().x);
    if (offset.y != 0) delta.y -= RubberDelta(offset.y, v.size().y);
  }
  MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_) return;
  Vector2 d = e.scrollDelta;
  d.y = -d.y;  // wheel up shows what is above
  if (vertical_ && !horizontal_) {
    // On a view with one axis the stronger wheel direction drives it, so an ordinary vertical
    // wheel also scrolls a horizontal list.
    if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
    d.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
    d.y = 0;
  }
  Vector2 delta{-d.x * scrollSensitivity_, -d.y * scrollSensitivity_};
  // The wheel stops at the edge even when the movement type is Elastic; only Unrestricted goes
  // past it.
  delta = delta + CalculateOffset(delta);
  MoveContent(delta);
  UpdateScrollbars();
}

void ScrollRect::OnEnable() {
  if (horizontalScrollbar_) {
    // Remembers which bar was given the listener, so that OnDisable removes it from that one even
    // if the field has changed since. The listener captures this and must not outlive the view.
    hListening_ = horizontalScrollbar_;
    hListener_ = horizontalScrollbar_->onValueChanged().AddListener([this](float v) { SetNormalizedPosition(v, 0); });
  }
  if (verticalScrollbar_) {
    vListening_ = verticalScrollbar_;
    vListener_ = verticalScrollbar_->onValueChanged().AddListener([this](float v) { SetNormalizedPosition(v, 1); });
  }
  // Keeps the first LateUpdate from taking the starting position for a movement.
  prevPosition_ = ContentPositionInView();
}

void ScrollRect::OnDisable() {
  if (hListening_) hListening_->onValueChanged().RemoveListener(hListener_);
  if (vListening_) vListening_->onValueChanged().RemoveListener(vListener_);
  hListening_.reset();
  vListening_.reset();
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::UpdateScrollbars() {
  Bounds c = ContentBounds(), v = ViewBounds();
  if (horizontalScrollbar_) {
    // The handle shows the visible share: a view of 200 over content of 500 gives 0.4. The size is
    // set before the value, and the value without a notification, which would otherwise come back
    // through the listener and move the content.
    horizontalScrollbar_->size_ = c.size().x > 0 ? math::Clamp01(v.size().x / c.size().x) : 1;
    horizontalScrollbar_->SetValueWithoutNotify(horizontalNormalizedPosition());
  }
  if (verticalScrollbar_) {
    verticalScrollbar_->size_ = c.size().y > 0 ? math::Clamp01(v.size().y / c.size().y) : 1;
    verticalScrollbar_->SetValueWithoutNotify(verticalNormalizedPosition());
  }
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  // Unscaled time lets a glide or spring-back finish while the game's time scale is zero.
  float dt = engine().time().unscaledDeltaTime;
  Vector2 before = ContentPositionInView();
  Vector2 offset = CalculateOffset({0, 0});
  if (!dragging_ && dt > 0 && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    Vector2 move{0, 0};
    for (int a = 0; a < 2; ++a) {
      float vel = Axis(velocity_, a);
      // Springing back needs no inertia_ and goes first while there is a gap on this axis.
      if (movementType_ == MovementType::Elastic && Axis(offset, a) != 0) {
        float pos = Axis(before, a);
        float next = SmoothDamp(pos, pos + Axis(offset, a), vel, elasticity_, dt);
        // Speeds under 1 unit a second become zero, so the movement comes to an end instead of
        // creeping on.
        if (std::fabs(vel) < 1) vel = 0;
        SetAxis(move, a, next - pos);
      } else if (inertia_) {
        // The power makes the slowdown independent of the frame rate: at rate 0.25, half a second
        // halves the speed, whether in one step or many.
        vel *= std::pow(decelerationRate_, dt);
        if (std::fabs(vel) < 1) vel = 0;
        SetAxis(move, a, vel * dt);
      } else {
        vel = 0;
      }
      SetAxis(velocity_, a, vel);
    }
    // Clamped content is stopped at the edge within the same step, so no gap is ever shown by a
    // glide.
    if (movementType_ == MovementType::Clamped) move = move + CalculateOffset(move);
    MoveContent(move);
  }
  Vector2 now = ContentPositionInView();
  // While dragging, the speed is taken from the distance really covered and blended in to even out
  // jerks. A frame of 0.02 s counts for a fifth; from 0.1 s on the new speed replaces the old. On
  // release the glide starts from this value.
  if (dragging_ && inertia_ && dt > 0) {
    Vector2 nv = (now - prevPosition_) / dt;
    velocity_ = {math::Lerp(velocity_.x, nv.x, std::min(1.0f, dt * 10)), math::Lerp(velocity_.y, nv.y, std::min(1.0f, dt * 10))};
  }
  // OnDrag itself neither notifies nor updates the bars; its movement is noticed here.
  // prevPosition_ may only be renewed after this test and the speed above have used it.
  if (!(now == prevPosition_)) {
    UpdateScrollbars();
    onValueChanged_.Invoke(*this);
  }
  prevPosition_ = now;
}

DISHWOLD_COMPONENT(Scrollbar)
    .base<Selectable>()
    .field("value", &Scrollbar::value_)
    .field("size", &Scrollbar::size_)
    .field("direction", &Scrollbar::direction_)
    .field("handleRect", &Scrollbar::handleRect_)
    .field("numberOfSteps", &Scrollbar::numberOfSteps_)
    .field("onValueChanged", &Scrollbar::onValueChanged_);
// Only settings and links are registered; velocity, drag state and the listeners belong to the
// running view.
DISHWOLD_COMPONENT(ScrollRect)
    .field("content", &ScrollRect::content_)
    .field("viewport", &ScrollRect::viewport_)
    .field("horizontal", &ScrollRect::horizontal_)
    .field("vertical", &ScrollRect::vertical_)
    .field("movementType", &ScrollRect::movementType_)
    .field("elasticity", &ScrollRect::elasticity_)
    .field("inertia", &ScrollRect::inertia_)
    .field("decelerationRate", &ScrollRect::decelerationRate_)
    .field("scrollSensitivity", &ScrollRect::scrollSensitivity_)
    .field("horizontalScrollbar", &ScrollRect::horizontalScrollbar_)
    .field("verticalScrollbar", &ScrollRect::verticalScrollbar_)
    .field("onValueChanged", &ScrollRect::onValueChanged_);

}  // namespace dw
