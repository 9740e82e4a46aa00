/*
 * Turns colliders into world shapes, answers point and overlap tests on them, and ranks them for
 * presses by the sprites they belong to. Boxes and circles keep their world shape and rebuild it
 * when the transform, size or offset changes; polygons are made anew on each call. A point test
 * first refreshes the kept shape, then tries a padded bounding box, and runs the exact test just
 * for points that box cannot rule out. Enabling and disabling a collider adds it to and removes it
 * from the input module, which also answers the static queries.
 */
#include "engine/input/Collider2D.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Engine.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace dw {

namespace {
// Counts the edges crossed by a ray going right from p; an odd count means inside, for either
// winding. The test on y treats a corner as belonging to one side, so a ray through it is not
// counted twice, and a level edge is skipped before the division by its height.
bool InPolygon(const Vector2* pts, size_t count, Vector2 p) {
  bool inside = false;
  for (size_t i = 0, j = count - 1; i < count; j = i++) {
    const Vector2 &a = pts[i], &b = pts[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}
bool InPolygon(const std::vector<Vector2>& pts, Vector2 p) { return InPolygon(pts.data(), pts.size(), p); }
// Twice the signed area of the triangle abc: its sign tells on which side of the line ab the point
// c lies.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
// The segments cross when the ends of each lie on opposite sides of the other.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}
// Projects p onto the line and clamps to the segment: for p (5, 4) and a segment from (0, 0) to
// (2, 0), t is 2.5, clamped to 1, and the distance is 5. An edge of no length is measured from a.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float len = ab.x * ab.x + ab.y * ab.y;
  float t = len > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len, 0.0f, 1.0f) : 0;
  return Vector2::Distance(p, a + ab * t);
}
// Testing the edges as well catches a circle whose centre is outside but which reaches in. Callers
// make sure there are at least 3 points.
bool PolygonCircle(const Shape2D& poly, const Shape2D& c) {
  if (InPolygon(poly.points, c.center)) return true;
  for (size_t i = 0, j = poly.points.size() - 1; i < poly.points.size(); j = i++)
    if (SegmentDistance(c.center, poly.points[j], poly.points[i]) <= c.radius) return true;
  return false;
}
}  // namespace

bool Shape2D::Contains(Vector2 p) const {
  if (circle) return Vector2::Distance(p, center) <= radius;
  return points.size() >= 3 && InPolygon(points, p);
}

bool Shape2D::Overlaps(const Shape2D& o) const {
  if (circle && o.circle) return Vector2::Distance(center, o.center) <= radius + o.radius;
  if (circle) return o.points.size() >= 3 && PolygonCircle(o, *this);
  if (o.circle) return points.size() >= 3 && PolygonCircle(*this, o);
  if (points.size() < 3 || o.points.size() < 3) return false;
  // When no edges cross, the shapes are either apart or one holds the other whole, so one corner
  // of each is enough to tell.
  if (InPolygon(o.points, points[0]) || InPolygon(points, o.points[0])) return true;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    for (size_t k = 0, l = o.points.size() - 1; k < o.points.size(); l = k++)
      if (SegmentsCross(points[j], points[i], o.points[l], o.points[k])) return true;
  return false;
}

Rect Shape2D::Bounds() const {
  if (circle) return {center.x - radius, center.y - radius, radius * 2, radius * 2};
  if (points.empty()) return {};
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (Vector2 p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Tries the mean of the corners first, which is inside any convex shape with area. In a U shape
// the mean can fall into the gap, hence the search below; a corner is the last resort.
Vector2 Collider2D::InsidePoint() const {
  Shape2D s = WorldShape();
  if (s.circle) return s.center;
  if (s.points.empty()) return {transform().position().x, transform().position().y};
  Vector2 c{0, 0};
  for (Vector2 p : s.points) c = c + p;
  c = c / static_cast<float>(s.points.size());
  if (s.Contains(c)) return c;
  // A concave shape: the middle of a triangle of its first corner that lies inside.
  for (size_t i = 1; i + 1 < s.points.size(); ++i) {
    Vector2 t = (s.points[0] + s.points[i] + s.points[i + 1]) / 3.0f;
    if (s.Contains(t)) return t;
  }
  return s.points[0];
}

namespace {
// The sprites of an object and its shown descendants, depth first, as
// GetComponentsInChildren lists them (without making the list on every press).
template <class F>
void EachSpriteIn(const GameObject& o, F& f) {
  // A hidden object ends the walk for its whole subtree.
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components())
    if (auto* r = ComponentAs<SpriteRenderer>(c.get()); r && c->alive()) f(r);
  for (const Transform* child : o.transform().children()) EachSpriteIn(child->gameObject(), f);
}
}  // namespace

// The first source that yields an enabled sprite decides: the object's own, then the topmost among
// its descendants, then the nearest ancestor's. An own sprite therefore wins even when a child is
// drawn above it.
DrawOrder Collider2D::PressOrder() const {
  auto& layers = engine().Module<RenderModule>().sortingLayers();
  // A named layer bypasses the sprites; the order then comes from the collider's own fields and
  // its z.
  if (!sortingLayerName_.empty())
    return {layers.IndexOf(sortingLayerName_), sortingOrder_, transform().position().z, sequence_};
  const SpriteRenderer* best = nullptr;
  DrawOrder bestAt;
  auto consider = [&](const SpriteRenderer* r) {
    DrawOrder at = r->drawOrder();
    if (!best || bestAt.Below(at)) {
      best = r;
      bestAt = at;
    }
  };
  if (auto* own = gameObject().GetComponent<SpriteRenderer>(); own && own->enabled()) consider(own);
  if (!best) {
    auto each = [&](const SpriteRenderer* r) {
      if (r->enabled()) consider(r);
    };
    EachSpriteIn(gameObject(), each);
  }
  if (!best)
    for (Transform* p = transform().parent(); p && !best; p = p->parent())
      if (auto* r = p->gameObject().GetComponent<SpriteRenderer>(); r && r->enabled()) consider(r);
  if (best) return bestAt;
  // Without any sprite the collider still needs a place in the stack, so it takes order 0 in the
  // default layer.
  return {layers.IndexOf("Default"), 0, transform().position().z, sequence_};
}

void Collider2D::OnEnable() { engine().Module<InputModule>().Register(this); }
void Collider2D::OnDisable() { engine().Module<InputModule>().Unregister(this); }

namespace {
// Compares bits rather than values so that a NaN matches itself and does not force a rebuild on
// every call. 0 and -0 differ, which costs one needless rebuild.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(Vector2 a, Vector2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
}  // namespace

// With no points, kept stays false and Outside rules nothing out.
void NearBounds::Around(const Vector2* points, size_t count) {
  kept = false;
  if (count == 0) return;
  x0 = x1 = points[0].x;
  y0 = y1 = points[0].y;
  for (size_t i = 1; i < count; ++i) {
    x0 = std::min(x0, points[i].x);
    x1 = std::max(x1, points[i].x);
    y0 = std::min(y0, points[i].y);
    y1 = std::max(y1, points[i].y);
  }
  // Far wider than the few steps of rounding the exact tests can be off by.
  const float pad = (std::fabs(x0) + std::fabs(x1) + std::fabs(y0) + std::fabs(y1)) * 1e-4f + 1e-6f;
  x0 -= pad;
  x1 += pad;
  y0 -= pad;
  y1 += pad;
  // (Not a number or infinite somewhere: left to the exact test.)
  kept = std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1);
}

void NearBounds::Around(Vector2 center, float radius) {
  const Vector2 box[2] = {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
  Around(box, 2);
}

// World() is called before ShapeHolds() so that the serial compared there belongs to the current
// transform. Corners are transformed one by one, so rotation and uneven scale carry through, and
// they stay in order around the box as InPolygon needs.
const Vector2* BoxCollider2D::Corners() const {
  const Affine2D& m = World();
  if (!ShapeHolds()) {
    const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
    corners_[0] = m.Apply({offset_.x - hx, offset_.y - hy});
    corners_[1] = m.Apply({offset_.x + hx, offset_.y - hy});
    corners_[2] = m.Apply({offset_.x + hx, offset_.y + hy});
    corners_[3] = m.Apply({offset_.x - hx, offset_.y + hy});
    cornersSize_ = size_;
    cornersOffset_ = offset_;
    cornersKept_ = true;
    cornersFrom_ = WorldSerial();
    near_.Around(corners_, 4);
  }
  return corners_;
}

// Size and offset are public and can be written without a setter, so the values themselves are
// compared instead of relying on a changed flag.
bool BoxCollider2D::ShapeHolds() const {
  return cornersKept_ && cornersFrom_ == WorldSerial() && SameBits(size_, cornersSize_) &&
         SameBits(offset_, cornersOffset_);
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
  // Must come before near_ is read, since a rebuild replaces near_ along with the corners.
  const Vector2* corners = Corners();
  if (near_.Outside(world)) return false;
  return InPolygon(corners, 4, world);
}

Shape2D BoxCollider2D::WorldShape() const {
  const Vector2* corners = Corners();
  Shape2D s;
  s.points.assign(corners, corners + 4);
  return s;
}

void CircleCollider2D::KeepCircle() const {
  const Affine2D& m = World();
  if (ShapeHolds()) return;
  center_ = m.Apply(offset_);
  Vector3 sc = transform().lossyScale();
  // The shape stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale (2,
  // -3) becomes 1.5. The absolute values keep mirrored objects from getting a negative radius.
  worldRadius_ = radius_ * std::max(std::fabs(sc.x), std::fabs(sc.y));
  circleRadius_ = radius_;
  circleOffset_ = offset_;
  circleKept_ = true;
  circleFrom_ = WorldSerial();
  near_.Around(center_, worldRadius_);
}

bool CircleCollider2D::ShapeHolds() const {
  return circleKept_ && circleFrom_ == WorldSerial() && SameBits(radius_, circleRadius_) &&
         SameBits(offset_, circleOffset_);
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
  // Refreshes near_, center_ and worldRadius_ together; the lines below read all three.
  KeepCircle();
  if (near_.Outside(world)) return false;
  return Vector2::Distance(world, center_) <= worldRadius_;
}

Shape2D CircleCollider2D::WorldShape() const {
  KeepCircle();
  Shape2D s;
  s.circle = true;
  s.center = center_;
  s.radius = worldRadius_;
  return s;
}

Shape2D PolygonCollider2D::WorldShape() const {
  const Affine2D& m = World();
  Shape2D s;
  // The offset is added in local space, so it turns and scales with the object. Nothing is kept
  // here, so edits to points_ show at once.
  for (Vector2 p : points_) s.points.push_back(m.Apply(p + offset_));
  return s;
}

std::vector<Collider2D*> Physics2D::RaycastAll(Vector2 worldPoint) {
  // Without a running engine a query finds nothing instead of failing.
  Engine* e = Engine::CurrentOrNull();
  return e ? e->Module<InputModule>().RaycastAll(worldPoint) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
  auto hits = RaycastAll(worldPoint);
  // Hits come topmost first, so the front one is what a press would reach.
  return hits.empty() ? nullptr : hits.front();
}

DISHWOLD_COMPONENT(Collider2D)
    .field("offset", &Collider2D::offset_)
    .field("isTrigger", &Collider2D::isTrigger_)
    .field("sortingLayerName", &Collider2D::sortingLayerName_)
    .field("sortingOrder", &Collider2D::sortingOrder_);
DISHWOLD_COMPONENT(BoxCollider2D).base<Collider2D>().field("size", &BoxCollider2D::size_);
DISHWOLD_COMPONENT(CircleCollider2D).base<Collider2D>().field("radius", &CircleCollider2D::radius_);
DISHWOLD_COMPONENT(PolygonCollider2D).base<Collider2D>().field("points", &PolygonCollider2D::points_);

}  // namespace dw
