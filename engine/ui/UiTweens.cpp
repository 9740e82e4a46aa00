/*
 * Starts tweens on interface elements and sprites by giving the engine's Tweens module a target, a
 * getter, a setter and the end values. The target pairs the component with a channel, which tells
 * the properties of one component apart. Getters and setters hold a plain reference to the
 * component, so a tween must not outlive it. No state is kept here.
 */
#include "engine/ui/UiTweens.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace dw {

namespace {
Tweens& Of(Component& c) { return c.engine().Module<Tweens>(); }
// The scroll position takes the first free channel number. Another tween using FirstFree on the
// same ScrollRect would count as the same property.
constexpr int kScrollChannel = tween_channel::FirstFree;
}  // namespace

Tween UiTweens::AnchoredMove(RectTransform& rt, Vector2 to, float duration) {
  return Of(rt).To<Vector2>(
      TweenTarget(rt, tween_channel::AnchoredPosition), [&rt] { return rt.anchoredPosition(); },
      [&rt](Vector2 v) { rt.anchoredPosition(v); }, to, duration);
}

// Reads y afresh at each write, so a y set elsewhere meanwhile is kept: with y at 50, a step to x
// = 30 writes {30, 50}.
Tween UiTweens::AnchoredMoveX(RectTransform& rt, float x, float duration) {
  return Of(rt).To<float>(
      TweenTarget(rt, tween_channel::AnchoredPosition), [&rt] { return rt.anchoredPosition().x; },
      [&rt](float v) { rt.anchoredPosition({v, rt.anchoredPosition().y}); }, x, duration);
}

// Shares its channel with AnchoredMoveX, so on one rect the later of the two replaces the earlier.
// To move both axes together, use AnchoredMove.
Tween UiTweens::AnchoredMoveY(RectTransform& rt, float y, float duration) {
  return Of(rt).To<float>(
      TweenTarget(rt, tween_channel::AnchoredPosition), [&rt] { return rt.anchoredPosition().y; },
      [&rt](float v) { rt.anchoredPosition({rt.anchoredPosition().x, v}); }, y, duration);
}

Tween UiTweens::AnchoredJump(RectTransform& rt, Vector2 to, float jumpPower, int numJumps, float duration) {
  return Of(rt).Jump(
      TweenTarget(rt, tween_channel::AnchoredPosition), std::function<Vector2()>([&rt] { return rt.anchoredPosition(); }),
      std::function<void(Vector2)>([&rt](Vector2 v) { rt.anchoredPosition(v); }), to, jumpPower, numJumps, duration);
}

// Writes the whole position on the channel of the plain moves, so it takes the place of a move
// still running on the rect.
Tween UiTweens::PunchAnchored(RectTransform& rt, Vector2 punch, float duration, int vibrato, float elasticity) {
  return Of(rt).Punch(
      TweenTarget(rt, tween_channel::AnchoredPosition), std::function<Vector2()>([&rt] { return rt.anchoredPosition(); }),
      std::function<void(Vector2)>([&rt](Vector2 v) { rt.anchoredPosition(v); }), punch, duration, vibrato, elasticity);
}

Tween UiTweens::ShakeAnchored(RectTransform& rt, float duration, float strength, int vibrato, float randomness,
                              bool snapping, bool fadeOut) {
  // One strength serves both axes: 8 becomes {8, 8}.
  return Of(rt).Shake(
      TweenTarget(rt, tween_channel::AnchoredPosition), std::function<Vector2()>([&rt] { return rt.anchoredPosition(); }),
      std::function<void(Vector2)>([&rt](Vector2 v) { rt.anchoredPosition(v); }), duration, Vector2{strength, strength},
      vibrato, randomness, snapping, fadeOut);
}

// Has a channel apart from the position's, so a rect can be resized while it moves.
Tween UiTweens::SizeDelta(RectTransform& rt, Vector2 to, float duration) {
  return Of(rt).To<Vector2>(
      TweenTarget(rt, tween_channel::SizeDelta), [&rt] { return rt.sizeDelta(); },
      [&rt](Vector2 v) { rt.sizeDelta(v); }, to, duration);
}

// Changes the alpha in place and leaves red, green and blue as they are.
Tween UiTweens::Fade(Graphic& g, float alpha, float duration) {
  return Of(g).To<float>(
      TweenTarget(g, tween_channel::Alpha), [&g] { return g.color_.a; }, [&g](float a) { g.color_.a = a; }, alpha,
      duration);
}

Tween UiTweens::Fade(SpriteRenderer& r, float alpha, float duration) {
  return Of(r).To<float>(
      TweenTarget(r, tween_channel::Alpha), [&r] { return r.color_.a; }, [&r](float a) { r.color_.a = a; }, alpha,
      duration);
}

// Changes the group's own alpha; the colours of the graphics are not touched.
Tween UiTweens::Fade(CanvasGroup& g, float alpha, float duration) {
  return Of(g).To<float>(
      TweenTarget(g, tween_channel::Alpha), [&g] { return g.alpha_; }, [&g](float a) { g.alpha_ = a; }, alpha, duration);
}

// Writes the alpha too, though on another channel than Fade: while both run on one graphic, the
// later write of a frame stands.
Tween UiTweens::Color(Graphic& g, dw::Color to, float duration) {
  return Of(g).To<dw::Color>(
      TweenTarget(g, tween_channel::Color), [&g] { return g.color_; }, [&g](dw::Color c) { g.color_ = c; }, to,
      duration);
}

Tween UiTweens::Color(SpriteRenderer& r, dw::Color to, float duration) {
  return Of(r).To<dw::Color>(
      TweenTarget(r, tween_channel::Color), [&r] { return r.color_; }, [&r](dw::Color c) { r.color_ = c; }, to,
      duration);
}

Tween UiTweens::FillAmount(Image& img, float to, float duration) {
  return Of(img).To<float>(
      TweenTarget(img, tween_channel::Fill), [&img] { return img.fillAmount(); },
      [&img](float f) { img.fillAmount(f); }, to, duration);
}

// Both axes travel as one value; to scroll along one, pass the current value of the other in the
// target.
Tween UiTweens::NormalizedPosition(ScrollRect& s, Vector2 to, float duration) {
  return Of(s).To<Vector2>(
      TweenTarget(s, kScrollChannel), [&s] { return s.normalizedPosition(); },
      [&s](Vector2 p) { s.normalizedPosition(p); }, to, duration);
}

}  // namespace dw
