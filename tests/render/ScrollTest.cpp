#include "engine/ui/ScrollRect.hpp"
#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

namespace {
// A 300 x 200 view over a column of ten 100-high rows (1000 high), top aligned.
std::string ScrollScene() {
  std::string rows;
  for (int i = 0; i < 10; ++i) {
    if (i) rows += ",";
    rows += R"({"name": "Row)" + std::to_string(i) + R"(", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
            "anchoredPosition": [0, )" + std::to_string(-100 * i) + R"(], "sizeDelta": [0, 100]}},
        {"type": "Image"},
        {"type": "Button", "fields": {"onClick": [{"target": "Canvas/View", "method": "Pick", "arg": )" +
            std::to_string(i) + R"(}]}}]})";
  }
  return R"({"objects": [)" + CanvasJson(R"(
    {"name": "View", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [300, 200]}}, {"type": "Image"}, {"type": "RectMask2D"},
      {"type": "Probe"},
      {"type": "ScrollRect", "fields": {"content": "Canvas/View/Content", "horizontal": false,
          "verticalScrollbar": "Canvas/Bar"}}],
     "children": [{"name": "Content", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
            "sizeDelta": [0, 1000]}}],
       "children": [)" + rows + R"(]}]},
    {"name": "Bar", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [200, 0], "sizeDelta": [20, 200]}},
      {"type": "Image"}, {"type": "Scrollbar", "fields": {"direction": "BottomToTop", "handleRect": "Canvas/Bar/Handle"}}],
     "children": [{"name": "Handle", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [0, 0]}}, {"type": "Image"}]}]})") +
         "]}";
}
}  // namespace

class ScrollTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Load(ScrollScene());
    Step();
  }
  ScrollRect& view() { return C<ScrollRect>("Canvas/View"); }
  float contentY() { return C<RectTransform>("Canvas/View/Content").anchoredPosition().y; }
  Rect RowInView(int i) {
    return RectInSpaceOf(C<RectTransform>("Canvas/View/Content/Row" + std::to_string(i)), C<RectTransform>("Canvas/View"));
  }
};

TEST_F(ScrollTest, BringsAChildIntoView) {
  EXPECT_FLOAT_EQ(view().verticalNormalizedPosition(), 1);  // at the top
  // Row 6 lies 600 to 700 below the top; the view shows 200.
  Vector2 moved = view().BringIntoView(C<RectTransform>("Canvas/View/Content/Row6"));
  EXPECT_FLOAT_EQ(moved.y, 500);
  Rect r = RowInView(6);
  EXPECT_NEAR(r.y, -100, 0.01f);  // its bottom edge on the view's bottom edge
  EXPECT_NEAR(r.y + r.height, 0, 0.01f);
  // Already visible: nothing moves.
  EXPECT_NEAR(view().BringIntoView(C<RectTransform>("Canvas/View/Content/Row5")).y, 0, 1e-3f);
  // Above the view: it moves back until its top edge shows.
  view().BringIntoView(C<RectTransform>("Canvas/View/Content/Row1"));
  r = RowInView(1);
  EXPECT_NEAR(r.y + r.height, 100, 0.01f);
  // Never past the content's end.
  view().BringIntoView(C<RectTransform>("Canvas/View/Content/Row9"));
  EXPECT_FLOAT_EQ(contentY(), 800);
  EXPECT_NEAR(view().verticalNormalizedPosition(), 0, 1e-5f);
}

TEST_F(ScrollTest, NormalisedPositionReadsAndSets) {
  view().verticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(contentY(), 400);
  EXPECT_NEAR(view().verticalNormalizedPosition(), 0.5f, 1e-5f);
  view().verticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(contentY(), 800);
  // The scroll bar follows, and setting it moves the content.
  Step();
  EXPECT_NEAR(C<Scrollbar>("Canvas/Bar").value(), 0, 1e-5f);
  EXPECT_NEAR(C<Scrollbar>("Canvas/Bar").size(), 0.2f, 1e-5f);
  C<Scrollbar>("Canvas/Bar").value(1);
  EXPECT_NEAR(contentY(), 0, 1e-3f);
  for (int i = 0; i < 5; ++i) C<Scrollbar>("Canvas/Bar").value(C<Scrollbar>("Canvas/Bar").value() - 0.1f);
  EXPECT_NEAR(view().verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollTest, DragMovesTheContentWithInertiaAndCancelsTheRowsClick) {
  Time::timeScale(0);  // scrolling runs on unscaled time
  dwtest::Drag(engine(), {640, 300}, {640, 400}, 4, stepper());
  float afterDrag = contentY();
  EXPECT_NEAR(afterDrag, 100, 30);
  EXPECT_TRUE(C<Probe>("Canvas/View").picks.empty());  // the drag started on a row but is no click
  StepFrames(30);
  EXPECT_GT(contentY(), afterDrag + 5);  // still gliding
  float glide = contentY();
  StepFrames(200);
  EXPECT_GE(contentY(), glide);
  EXPECT_LE(contentY(), 800.01f);
  EXPECT_EQ(view().velocity().y, 0);
  // A tap without a drag clicks the row under it.
  float y = contentY();
  int row = static_cast<int>((y + 50) / 100);  // the row at the view's middle
  TapAt({640, 360});
  ASSERT_EQ(C<Probe>("Canvas/View").picks.size(), 1u);
  EXPECT_EQ(C<Probe>("Canvas/View").picks[0], row);
}

TEST_F(ScrollTest, ElasticEdgeReturnsAndMaskedRowsTakeNoPresses) {
  dwtest::Drag(engine(), {640, 400}, {640, 200}, 4, stepper());  // pull down past the top
  EXPECT_LT(contentY(), 0);
  StepSeconds(1.5);
  EXPECT_NEAR(contentY(), 0, 0.5f);
  // Row 3 lies below the view: clipped, so a press there misses it.
  EXPECT_EQ(ui().RaycastTop({640, 360 - 150 - 100}), nullptr);
  EXPECT_EQ(ui().RaycastTop({640, 360 - 50}), Find("Canvas/View/Content/Row1"));
}

TEST_F(ScrollTest, StoppedAndDisabledViewsDoNotMove) {
  view().velocity({0, 500});
  view().StopMovement();
  Step();
  EXPECT_FLOAT_EQ(contentY(), 0);
  view().enabled(false);
  dwtest::Drag(engine(), {640, 300}, {640, 400}, 4, stepper());
  EXPECT_FLOAT_EQ(contentY(), 0);
}
