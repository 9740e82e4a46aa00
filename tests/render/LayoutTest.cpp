/*
 * Loads canvases from JSON and checks where their elements end up, in screen pixels or in canvas
 * units, against numbers worked out by hand. Anchors, pivots and the canvas scale come first, then
 * conversion between a Transform's position and the anchored position, then layout groups and size
 * fitters. Reads made right after a setter or a load check values that must be correct at once,
 * while results of groups and fitters are read after a Step. The last test changes a settled scene
 * in several ways and expects the following frame to show each change.
 */
#include <cmath>
#include <functional>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

class LayoutTest : public RenderTest {
 protected:
  Vector2 ScreenOf(const std::string& path) { return ui().ScreenPointOf(C<RectTransform>(path)); }
  // Screen rectangle of an element (from the bottom left).
  Rect ScreenRect(const std::string& path) {
    // Corner 0 is the bottom left and corner 2 the top right, so two corners are enough as long as
    // the element is not turned.
    Vector3 c[4];
    C<RectTransform>(path).GetWorldCorners(c);
    Vector2 a = ui().WorldToScreen({c[0].x, c[0].y}), b = ui().WorldToScreen({c[2].x, c[2].y});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  // Rectangle of an element in the canvas's units.
  Rect RectInParent(const std::string& path) { return RectInSpaceOf(C<RectTransform>(path), C<RectTransform>("Canvas")); }
};

namespace {
// The default tolerance of 0.05 leaves room for float rounding through the scale and the camera.
void ExpectNear(Rect a, Rect b, float tol = 0.05f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.width, b.width, tol);
  EXPECT_NEAR(a.height, b.height, tol);
}
}  // namespace

// The same layout on a phone-shaped and a tablet-shaped screen.
TEST_F(LayoutTest, AnchorsAndPivotPlaceARectangleOnTwoScreenSizes) {
  // matchWidthOrHeight 1 scales by height alone, so a canvas is 720 units high on both screens and
  // its width varies: 1280 units on the first, 1024 / (768 / 720) = 960 on the second.
  Load(R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "Canvas", "components": [{"type": "Canvas", "fields": {
        "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}}],
     "children": [
      {"name": "TopRight", "components": [{"type": "RectTransform", "fields": {
          "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
          "anchoredPosition": [-20, -10], "sizeDelta": [200, 100]}}]},
      {"name": "Bar", "components": [{"type": "RectTransform", "fields": {
          "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
          "anchoredPosition": [0, 30], "sizeDelta": [-100, 60]}}]},
      {"name": "Centre", "components": [{"type": "RectTransform", "fields": {
          "pivot": [0, 0], "sizeDelta": [100, 50]}}],
       "children": [{"name": "Half", "components": [{"type": "RectTransform", "fields": {
          "anchorMin": [0.5, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0]}}]}]}]}]})");
  struct Case {
    int w, h;
    float scale;  // canvas units to pixels: screen height / 720
  };
  for (Case c : {Case{1280, 720, 1.0f}, Case{1024, 768, 768.0f / 720.0f}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    render().SetWindowSize(c.w, c.h);
    // The new window size reaches the elements in the next frame, so a Step comes before their
    // rectangles are read.
    Step();
    float s = c.scale;
    // Anchor and pivot are both the top right corner, so the offset runs inwards from there. At
    // 1024 x 768 the left edge is 1024 - 220 * 1.0667 = 789.3.
    ExpectNear(ScreenRect("Canvas/TopRight"), {c.w - 20 * s - 200 * s, c.h - 10 * s - 100 * s, 200 * s, 100 * s});
    float canvasW = c.w / s;
    // Anchored to both sides, the bar is as wide as the canvas plus its sizeDelta of -100, which
    // leaves 50 units at either end: 860 units wide on the second screen.
    ExpectNear(ScreenRect("Canvas/Bar"), {50 * s, 30 * s, (canvasW - 100) * s, 60 * s});
    // A pivot of (0, 0) puts the element's bottom left corner, not its middle, on the centre of
    // the screen.
    ExpectNear(ScreenRect("Canvas/Centre"), {c.w / 2.0f, c.h / 2.0f, 100 * s, 50 * s});
    // Its anchors span the right half of a parent 100 units wide, so it starts 50 units in and is
    // 50 wide.
    ExpectNear(ScreenRect("Canvas/Centre/Half"), {c.w / 2.0f + 50 * s, c.h / 2.0f, 50 * s, 50 * s});
    EXPECT_NEAR(C<RectTransform>("Canvas/Bar").rect().width, canvasW - 100, 0.01f);
  }
}

TEST_F(LayoutTest, ScaleFactorFollowsTheReferenceResolution) {
  Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "fields": {
      "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0}}]}]})");
  struct Case {
    int w, h;
    float match, expected;
  } cases[] = {{1920, 1080, 0, 1}, {1280, 720, 0, 2.0f / 3}, {1280, 960, 0, 2.0f / 3}, {1280, 960, 1, 960.0f / 1080},
               {2560, 1080, 0.5f, std::sqrt(2560.0f / 1920.0f)}};
  // Match 0 takes the width ratio and 1 the height ratio. At 0.5 the ratios are blended by their
  // logarithms: 2560 / 1920 = 1.333 and 1 give sqrt(1.333) = 1.1547, where a plain average would
  // give 1.1667.
  for (const Case& c : cases) {
    render().SetWindowSize(c.w, c.h);
    C<Canvas>("Canvas").matchWidthOrHeight_ = c.match;
    // No Step runs before this, so the factor must come from the current window size and match
    // value.
    EXPECT_NEAR(C<Canvas>("Canvas").scaleFactor(), c.expected, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
  }
  // In this mode the factor is the one set by hand, and the window, still 2560 x 1080, has no say.
  C<Canvas>("Canvas").scaleMode_ = Canvas::ScaleMode::ConstantPixelSize;
  C<Canvas>("Canvas").scaleFactor_ = 1.5f;
  EXPECT_FLOAT_EQ(C<Canvas>("Canvas").scaleFactor(), 1.5f);
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
  Load(R"({"objects": [)" + CanvasJson(R"({"name": "Box", "components": [{"type": "RectTransform", "fields": {
      "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 50]}}]})") + "]}");
  Step();
  auto& rt = C<RectTransform>("Canvas/Box");
  Vector3 lp = rt.transform().localPosition();
  // Local positions count from the canvas's middle, so its bottom left anchor is at (-640, -360).
  EXPECT_FLOAT_EQ(lp.x, -640 + 100);
  EXPECT_FLOAT_EQ(lp.y, -360 + 50);
  // The anchored position must follow a direct move of the Transform without waiting for a frame:
  // (100 + 10, 50 - 5) = (110, 45).
  rt.transform().localPosition({lp.x + 10, lp.y - 5, 0});  // as a tween of the Transform would
  EXPECT_EQ(rt.anchoredPosition(), (Vector2{110, 45}));
  Vector3 world = rt.transform().position();
  rt.transform().position({world.x + 1, world.y, 0});  // one world unit is 72 screen pixels
  Step();
  EXPECT_NEAR(rt.anchoredPosition().x, 110 + 72, 1e-3f);
  // The other direction works at once as well: a zero offset puts the Transform back on the
  // anchor.
  rt.anchoredPosition({0, 0});
  EXPECT_FLOAT_EQ(rt.transform().localPosition().x, -640);
}

TEST_F(LayoutTest, SizeAlongOneAxisKeepsTheAnchors) {
  Load(R"({"objects": [)" + CanvasJson(R"({"name": "Bar", "components": [{"type": "RectTransform", "fields": {
      "anchorMin": [0.25, 0.5], "anchorMax": [0.75, 0.5], "sizeDelta": [0, 40]}}]})") + "]}");
  Step();
  auto& rt = C<RectTransform>("Canvas/Bar");
  // The anchors span half of 1280 units and sizeDelta adds nothing to that.
  EXPECT_FLOAT_EQ(rt.rect().width, 640);
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_FLOAT_EQ(rt.rect().width, 300);
  // sizeDelta is what the size adds to the anchored span: 300 - 640 = -340. Setting it to 300
  // instead would give a width of 940.
  EXPECT_FLOAT_EQ(rt.sizeDelta().x, -340);
  EXPECT_EQ(rt.anchorMin(), (Vector2{0.25f, 0.5f}));
  // Both vertical anchors are at 0.5, so the span is 0 and sizeDelta alone is the height.
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 10);
  EXPECT_FLOAT_EQ(rt.rect().height, 10);
}

TEST_F(LayoutTest, LayoutGroupsPlaceTheirChildren) {
  Load(R"({"objects": [)" + CanvasJson(R"(
    {"name": "Row", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [400, 100]}},
      {"type": "HorizontalLayoutGroup", "fields": {"padding": [10, 10, 5, 5], "spacing": 20,
          "childAlignment": "MiddleLeft"}}],
     "children": [
       {"name": "A", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [50, 40]}}]},
       {"name": "B", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [60, 40]}}]},
       {"name": "Skip", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "fields": {"ignoreLayout": true}}]},
       {"name": "C", "active": false, "components": [{"type": "RectTransform"}]}]},
    {"name": "Column", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [200, 300]}},
      {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childControlWidth": true, "childForceExpandWidth": true,
          "childControlHeight": true}},
      {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
     "children": [
       {"name": "A", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "fields": {"preferredHeight": 30}}]},
       {"name": "B", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "fields": {"preferredHeight": 50}}]}]},
    {"name": "Grid", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [250, 300]}},
      {"type": "GridLayoutGroup", "fields": {"cellSize": [100, 50], "spacing": [10, 5]}}],
     "children": [
       {"name": "A", "components": [{"type": "RectTransform"}]},
       {"name": "B", "components": [{"type": "RectTransform"}]},
       {"name": "C", "components": [{"type": "RectTransform"}]}]})") + "]}");
  Step();
  // Positions relative to each group's top left corner: (x, y downwards).
  auto place = [&](const std::string& group, const std::string& child) {
    Rect g = RectInParent(group);
    Rect c = RectInParent(group + "/" + child);
    // Rectangles count y upwards from their lower edge. Taking the child's top from the group's
    // top turns that into a distance downwards.
    return Rect{c.x - g.x, (g.y + g.height) - (c.y + c.height), c.width, c.height};
  };
  // Centred in the height left by the padding: 5 + (90 - 40) / 2 = 30.
  ExpectNear(place("Canvas/Row", "A"), {10, 30, 50, 40});
  // 10 of padding, 50 for A and 20 of spacing make 80.
  ExpectNear(place("Canvas/Row", "B"), {80, 30, 60, 40});
  ExpectNear(place("Canvas/Column", "A"), {0, 0, 200, 30});
  ExpectNear(place("Canvas/Column", "B"), {0, 40, 200, 50});
  // 30 + 10 + 50 = 90 replaces the 300 given in the scene.
  EXPECT_FLOAT_EQ(C<RectTransform>("Canvas/Column").rect().height, 90);  // fitted to its rows
  ExpectNear(place("Canvas/Grid", "A"), {0, 0, 100, 50});
  ExpectNear(place("Canvas/Grid", "B"), {110, 0, 100, 50});
  // Two cells and a gap take 210 of the 250 units and a third would need 320, so C wraps to the
  // next row at 50 + 5 = 55.
  ExpectNear(place("Canvas/Grid", "C"), {0, 55, 100, 50});
}

// Elements have their real rectangles from the moment they wake, before any frame.
TEST_F(LayoutTest, RectanglesAreRightWhenTheSceneWakes) {
  Load(R"({"objects": [)" + CanvasJson(R"({"name": "Bar", "components": [{"type": "RectTransform", "fields": {
      "anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [-80, 20]}}]})") + "]}");
  // No Step has run. The width is 1280 - 80 = 1200.
  EXPECT_FLOAT_EQ(C<RectTransform>("Canvas/Bar").rect().width, 1200);
  Vector3 c = C<RectTransform>("Canvas/Bar").worldCenter();
  // The bar's middle is its pivot and lies on the canvas's bottom edge, so its screen y is 0.
  EXPECT_NEAR(ui().WorldToScreen({c.x, c.y}).y, 0, 1e-3f);
}

// Layout runs only where something changed since it last ran: each change
// below still reaches the elements that depend on it in the next frame.
TEST_F(LayoutTest, EveryChangeThatMattersIsLaidOutInTheNextFrame) {
  // The canvas hangs under a plain object, Panel, so that a case can switch the whole canvas off
  // from above.
  const char* scene = R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "Panel", "children": [
     {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}], "children": [
      {"name": "Box", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}}],
       "children": [{"name": "Corner", "components": [{"type": "RectTransform", "fields": {
          "anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [10, 10]}}]}]},
      {"name": "Column", "components": [
          {"type": "RectTransform", "fields": {"pivot": [0.5, 1], "sizeDelta": [100, 0]}},
          {"type": "VerticalLayoutGroup", "fields": {"spacing": 10}},
          {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
       "children": [
        {"name": "A", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}}]},
        {"name": "B", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}}]}]},
      {"name": "Label", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [0, 40]}},
          {"type": "Text", "fields": {"text": "ab", "fontSize": 20}},
          {"type": "ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize"}}]}]}]}]})";
  // These helpers look the path up at every call, because each case loads the scene anew and
  // destroys it at the end; a kept reference would dangle.
  auto height = [&](const std::string& path) { return C<RectTransform>("Panel/Canvas/" + path).rect().height; };
  auto cornerX = [&] { return Find("Panel/Canvas/Box/Corner")->transform().localPosition().x; };
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<bool()> followed;
  };
  // Written by the last case's change and read by its followed. It is declared out here so that
  // both lambdas refer to the same variable.
  float labelWidth = 0;
  // The corner child sits on the box's right edge, half the width from the middle: 100 before, 150
  // once the box is 300 wide. The column's height is the sum of its active children plus 10
  // between neighbours: 110 at first, 170 with a third child, 50 with one left and 140 when A
  // grows to 80.
  const Case cases[] = {
      {"a box resized moves the child at its corner",
       [&] { C<RectTransform>("Panel/Canvas/Box").sizeDelta({300, 100}); }, [&] { return std::fabs(cornerX() - 150) < 1e-3f; }},
      {"a box resized while its panel was off, then the panel on",
       [&] {
         Find("Panel")->SetActive(false);
         C<RectTransform>("Panel/Canvas/Box").sizeDelta({300, 100});
         // A frame passes while the panel is off, so the resize must still count when the panel
         // comes back.
         Step();
         Find("Panel")->SetActive(true);
       },
       [&] { return std::fabs(cornerX() - 150) < 1e-3f; }},
      {"a child added to the column",
       [&] {
         GameObject* c = engine().CreateGameObject("C", &Find("Panel/Canvas/Column")->transform());
         c->AddComponent<RectTransform>()->sizeDelta({100, 50});
       },
       [&] { return std::fabs(height("Column") - 170) < 1e-3f; }},
      {"a child of the column destroyed",
       [&] { engine().DestroyImmediate(Find("Panel/Canvas/Column/B")); },
       [&] { return std::fabs(height("Column") - 50) < 1e-3f; }},
      {"a child of the column switched off",
       [&] { Find("Panel/Canvas/Column/B")->SetActive(false); },
       [&] { return std::fabs(height("Column") - 50) < 1e-3f; }},
      {"a child of the column grown",
       [&] { C<RectTransform>("Panel/Canvas/Column/A").sizeDelta({100, 80}); },
       [&] { return std::fabs(height("Column") - 140) < 1e-3f; }},
      {"a fitted text made longer",
       [&] {
         // Measured just before the text grows, so the check does not depend on the font's exact
         // widths.
         labelWidth = C<RectTransform>("Panel/Canvas/Label").rect().width;
         C<Text>("Panel/Canvas/Label").text("abcdefghijkl");
       },
       [&] { return C<RectTransform>("Panel/Canvas/Label").rect().width > labelWidth + 20; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(scene);
    Step();
    // A further frame with nothing changed, so that the change below meets a layout that has
    // already settled.
    Step();
    // This starting height differs from the heights the column cases expect, so a change that is
    // not followed cannot pass by chance.
    ASSERT_NEAR(height("Column"), 110, 1e-3f);
    c.change();
    Step();
    EXPECT_TRUE(c.followed());
    // Both roots are looked up before either is destroyed. Removing them keeps the next case's
    // paths from meeting objects of this one.
    for (GameObject* root : {Find("Camera"), Find("Panel")})
      if (root) engine().DestroyImmediate(root);
  }
}
