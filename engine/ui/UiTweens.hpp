#pragma once
#include "engine/tween/Tweens.hpp"

namespace dw {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class SpriteRenderer;

// Tweens of user-interface elements and sprites, built on the generic tweens:
// each belongs to the component it animates (it ends with it, and a new tween
// of the same property replaces the running one).
//   UiTweens::AnchoredMove(panel, {0, 520}, 0.4f);
//   UiTweens::Fade(label, 0, 0.2f).OnComplete([&] { ... });
class UiTweens {
 public:
  static Tween AnchoredMove(RectTransform& rt, Vector2 to, float duration);
  static Tween AnchoredMoveX(RectTransform& rt, float x, float duration);
  static Tween AnchoredMoveY(RectTransform& rt, float y, float duration);
  // Hops to an anchored position (booster icons flying to their places).
  static Tween AnchoredJump(RectTransform& rt, Vector2 to, float jumpPower, int numJumps, float duration);
  static Tween PunchAnchored(RectTransform& rt, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween ShakeAnchored(RectTransform& rt, float duration, float strength, int vibrato = 10, float randomness = 90,
                             bool snapping = false, bool fadeOut = true);
  static Tween SizeDelta(RectTransform& rt, Vector2 to, float duration);

  // The alpha of a graphic's colour, a sprite's colour or a whole group.
  static Tween Fade(Graphic& g, float alpha, float duration);
  static Tween Fade(SpriteRenderer& r, float alpha, float duration);
  static Tween Fade(CanvasGroup& g, float alpha, float duration);
  static Tween Color(Graphic& g, dw::Color to, float duration);
  static Tween Color(SpriteRenderer& r, dw::Color to, float duration);
  static Tween FillAmount(Image& img, float to, float duration);
  static Tween NormalizedPosition(ScrollRect& s, Vector2 to, float duration);
};

}  // namespace dw
