/*
 * Starts tweens on the components of a small scene, steps the engine forward and reads the values
 * back. Each test gets a freshly loaded sprite and a canvas panel that starts 520 above its
 * anchor. The steps run past the tweens' durations wherever a final value is checked.
 */
#include "engine/ui/UiTweens.hpp"
#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

class UiTweensTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Load(R"({"objects": [{"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "S"}}]},)" +
         CanvasJson(R"({"name": "Panel", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 520]}},
             {"type": "Image", "fields": {"type": "Filled"}}, {"type": "CanvasGroup"}]})") + "]}");
    Step();
  }
};

TEST_F(UiTweensTest, AnchoredMoveSlidesAPanelAndANewOneReplacesIt) {
  auto& rt = C<RectTransform>("Canvas/Panel");
  bool done = false;
  UiTweens::AnchoredMove(rt, {0, 0}, 0.4f).OnComplete([&] { done = true; });
  // Half of the 0.4 seconds; only the bounds are checked, so the easing curve is left open.
  StepSeconds(0.2);
  EXPECT_GT(rt.anchoredPosition().y, 0);
  EXPECT_LT(rt.anchoredPosition().y, 520);
  StepSeconds(0.25);
  EXPECT_EQ(rt.anchoredPosition(), (Vector2{0, 0}));
  EXPECT_TRUE(done);
  UiTweens::AnchoredMoveY(rt, 100, 1);
  UiTweens::AnchoredMoveY(rt, -100, 0.1f);  // the later one wins
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(rt.anchoredPosition().y, -100);
  // 1.2 seconds have now passed since the first move began, more than its full second, so had it
  // survived it would have pulled the panel to 100.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(rt.anchoredPosition().y, -100);
}

TEST_F(UiTweensTest, FadesColoursAndFills) {
  auto& img = C<Image>("Canvas/Panel");
  auto& sprite = C<SpriteRenderer>("Sprite");
  UiTweens::Fade(img, 0, 0.2f);
  UiTweens::Fade(sprite, 0.5f, 0.2f);
  UiTweens::Fade(C<CanvasGroup>("Canvas/Panel"), 0.25f, 0.2f);
  UiTweens::FillAmount(img, 0.3f, 0.2f);
  // Overlaps the sprite's fade above, but both end at an alpha of 0.5, so the final colour does
  // not depend on which of them wins.
  UiTweens::Color(sprite, {1, 0, 0, 0.5f}, 0.3f);
  StepSeconds(0.35);
  EXPECT_FLOAT_EQ(img.color().a, 0);
  EXPECT_FLOAT_EQ(C<CanvasGroup>("Canvas/Panel").alpha(), 0.25f);
  EXPECT_FLOAT_EQ(img.fillAmount(), 0.3f);
  EXPECT_EQ(sprite.color(), (Color{1, 0, 0, 0.5f}));
}

TEST_F(UiTweensTest, TweensEndWithTheirElementAndHoldAtTimeScaleZeroUnlessUnscaled) {
  auto& rt = C<RectTransform>("Canvas/Panel");
  Time::timeScale(0);
  UiTweens::AnchoredMoveX(rt, 50, 0.1f);
  // Twice the tween's duration, yet x must stay at 0 because scaled time stands still.
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 0);
  UiTweens::AnchoredMoveX(rt, 50, 0.1f).SetUnscaled();
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 50);
  // The jump below runs on scaled time and would not advance at a scale of zero.
  Time::timeScale(1);
  UiTweens::AnchoredJump(rt, {200, 0}, 100, 1, 1);
  Step();
  // The jump is one step into its second when its target goes. Stepping 1.2 seconds covers the
  // rest, so a tween that outlived the panel would show up as an exception or in the active count.
  engine().DestroyImmediate(Find("Canvas/Panel"));
  EXPECT_NO_THROW(StepSeconds(1.2));
  EXPECT_EQ(engine().Module<Tweens>().activeCount(), 0u);
}
