/*
 * Turns an object on screen into the rectangle of a ring around it and that of a hand beside it.
 * ShownTarget finds the object by path, WorldRect measures it in world space, and Resolve converts
 * the measure into the units of the lens's layer, with Anchored correcting for the anchors.
 * Resolve moves nothing itself: Apply and PlaceHand do that with its results. No state is kept
 * between calls, so a target that moves has to be resolved again.
 */
#include "help/HelpPlacement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"

namespace help_place {

// How far the hand stands from the lens's middle, by the way it points.
dw::Vector2 HandSide(HAND_ID hand) {
  // Half the square root of two, so the diagonal directions have length 1 like the straight ones
  // and the hand stands equally far out on every side.
  constexpr float d = 0.7071f;
  switch (hand) {
    // The hand stands opposite to where it points: pointing down, it sits above the lens.
    case HAND_ID::DOWN: return {0, 1};
    case HAND_ID::UP: return {0, -1};
    case HAND_ID::LEFT_TOP: return {d, -d};
    case HAND_ID::LEFT_BOTTOM: return {d, d};
    case HAND_ID::RIGHT_TOP: return {-d, -d};
    case HAND_ID::RIGHT_BOTOM: return {-d, d};
    default: return {0, 0};
  }
}

namespace {

// A world rectangle of an object as the player sees it: its screen
// rectangle, its tap area or its picture.
bool WorldRect(dw::GameObject& o, dw::Rect& out) {
  auto* r = o.GetComponent<dw::RectTransform>();
  if (!r) {
    // A disabled collider is passed over, and the sprite's bounds are tried instead.
    if (auto* c = o.GetComponent<dw::Collider2D>(); c && c->enabled()) {
      out = c->bounds();
      return true;
    }
    if (auto* s = o.GetComponent<dw::SpriteRenderer>()) {
      out = s->bounds();
      return true;
    }
    return false;
  }
  dw::Vector3 c[4];
  r->GetWorldCorners(c);
  // Rotation or a negative scale can make any corner the leftmost or lowest, so all four are
  // compared.
  const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  const float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  const float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

// The anchored position that puts the object's pivot at that local point of its parent.
dw::Vector2 Anchored(dw::RectTransform& rect, dw::Vector3 local) {
  dw::Vector2 reference{0, 0};
  if (dw::RectTransform* parent = rect.parentRect()) {
    const dw::Rect r = parent->rect();
    // With a parent rectangle 800 wide starting at x = -400 and anchorMin.x = 0, the reference is
    // -400, so local x 100 becomes anchored x 500.
    reference = {r.x + r.width * rect.anchorMin().x, r.y + r.height * rect.anchorMin().y};
  }
  return {local.x - reference.x, local.y - reference.y};
}

}  // namespace

void Show(const dw::Ref<dw::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool Shown(const dw::Ref<dw::GameObject>& object) { return object && object->activeSelf(); }

void Apply(dw::GameObject& object, const HELP_RECT& rect) {
  if (auto* r = object.GetComponent<dw::RectTransform>()) {
    r->anchoredPosition(rect.anchoredPosition);
    r->sizeDelta(rect.sizeDelta);
  }
  // Written after the anchored position, so it decides where the object ends up; all zeros counts
  // as no position given.
  if (rect.position.x != 0 || rect.position.y != 0 || rect.position.z != 0) object.transform().position(rect.position);
  object.transform().localScale(rect.localScale);
}

dw::GameObject* ShownTarget(dw::Engine& engine, const std::string& path) {
  // Alternatives separated by '|': the first one shown.
  size_t from = 0;
  // With `<=`, a path ending in '|' gets one more turn at from == size(), where substr gives an
  // empty piece that is skipped.
  while (from <= path.size()) {
    const size_t bar = path.find('|', from);
    const std::string one = path.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    if (!one.empty())
      if (dw::GameObject* o = engine.Find(one, true); o && o->activeInHierarchy()) return o;
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  return nullptr;
}

bool Resolve(dw::Engine& engine, const HELP_TARGET& target, dw::GameObject& lens, const dw::GameObject* hand,
             HAND_ID handId, HELP_RECT& lensRect, HELP_RECT& handRect) {
  dw::GameObject* object = ShownTarget(engine, target.path);
  auto* rect = lens.GetComponent<dw::RectTransform>();
  dw::Transform* layer = lens.transform().parent();
  dw::Rect world;
  // Each way to fail is tested before lensRect and handRect are written, so on false the caller's
  // rectangles are unchanged.
  if (!object || !rect || !layer || !WorldRect(*object, world)) return false;
  const dw::Vector3 layerAt = layer->position();
  const dw::Vector3 centre{world.x + world.width / 2 + target.offset.x, world.y + world.height / 2 + target.offset.y,
                           layerAt.z};
  dw::Vector3 local = layer->InverseTransformPoint(centre);
  local.z = 0;
  const dw::Vector3 scale = layer->lossyScale();
  // Turns world sizes into layer units. A scale near zero would make the division explode, so 1 is
  // used then.
  const float unit = std::fabs(scale.x) > 1e-6f ? std::fabs(scale.x) : 1.0f;
  dw::Vector2 size{world.width, world.height};
  if (target.size.x > 0 && target.size.y > 0) size = target.size;
  // A ring a little wider than the control, whichever side is longer.
  const float diameter = std::max(size.x, size.y) / unit * 1.1f + 24.0f;
  // A 200 by 100 target on a layer scaled 0.5 gives a diameter of 200 / 0.5 * 1.1 + 24 = 464.
  lensRect = HELP_RECT{};
  lensRect.anchoredPosition = Anchored(*rect, local);
  lensRect.sizeDelta = {diameter, diameter};
  lensRect.position = layer->TransformPoint(local);
  handRect = HELP_RECT{};
  if (hand && handId != HAND_ID::NONE) {
    auto* handTransform = hand->GetComponent<dw::RectTransform>();
    const float handSize = handTransform ? std::max(handTransform->sizeDelta().x, handTransform->sizeDelta().y) : 120;
    const dw::Vector2 side = HandSide(handId);
    // For that diameter of 464 and a hand of 120, the hand's middle stands 232 + 54 = 286 units
    // from the lens's middle.
    const float reach = diameter / 2 + handSize * 0.45f;
    const dw::Vector3 at{local.x + side.x * reach, local.y + side.y * reach, 0};
    handRect.anchoredPosition = handTransform ? Anchored(*handTransform, at) : dw::Vector2{at.x, at.y};
    handRect.sizeDelta = handTransform ? handTransform->sizeDelta() : dw::Vector2{120, 120};
    handRect.position = layer->TransformPoint(at);
  }
  return true;
}

void PlaceHand(const dw::Ref<dw::GameObject>& hand, const dw::Ref<dw::Animator>& animator, HAND_ID handId,
               const HELP_RECT* rect) {
  if (!hand) return;
  if (handId == HAND_ID::NONE) {
    hand->SetActive(false);
    return;
  }
  hand->SetActive(true);
  // Without a rectangle the hand stays where it is and just gets its direction.
  if (rect) Apply(*hand, *rect);
  if (animator) animator->SetInteger("HandDirection", static_cast<int>(handId));
}

void CoverTarget(dw::Engine& engine, const dw::Ref<dw::GameObject>& lens, const std::string& path) {
  if (!lens || path.empty()) return;
  HELP_TARGET target;
  target.path = path;
  HELP_RECT lensRect, handRect;
  // The hand's rectangle is thrown away; when the target is not shown the lens keeps its place.
  if (Resolve(engine, target, *lens, nullptr, HAND_ID::NONE, lensRect, handRect)) Apply(*lens, lensRect);
}

}  // namespace help_place
