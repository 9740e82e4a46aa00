// The interface keeps its list of canvases between frames and patches it as
// a canvas is switched on or off, instead of making it anew; the objects of
// its kept trees are looked up through a table of counts, and a dropped
// tree's objects stay behind as stale. Whatever changes, the list drawn, the
// element a tap reaches and the layout answer as a list made from nothing
// would (any object destroyed makes the interface forget all it kept).
#include <functional>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

class CanvasListTest : public RenderTest {
 protected:
  // Lower (order 0): Under at the middle, Side to the right, and Inner, a
  // canvas of its own (order 9) with Dot to the left. Upper (order 5): Over
  // at the middle. Stage, a plain object, holds Popup (order 7, hidden) with
  // Big over the side point. Spare is a plain object to destroy.
  void LoadScene() {
    const std::string inner = R"({"name": "Inner", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [-400, 0]}},
        {"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 9}}], "children": [)" +
                              ImageElementJson("Dot", 0, 100) + "]}";
    Load(R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]},)" +
         NamedCanvasJson("Lower", 0, ImageElementJson("Under", 0) + "," + ImageElementJson("Side", 400) + "," + inner) + "," +
         NamedCanvasJson("Upper", 5, ImageElementJson("Over", 0, 100)) + R"(, {"name": "Stage", "children": [)" +
         NamedCanvasJson("Popup", 7, ImageElementJson("Big", 400, 100), false) + R"(]}, {"name": "Spare"}]})");
    Step();
  }
  // The canvases drawn on their own, in order (name, overlay, sorting order).
  std::string Drawn() {
    std::string out;
    for (const auto& d : ui().CanvasesToDraw())
      out += (out.empty() ? "" : " ") + d.canvas->gameObject().name() + (d.overlay ? "+" : "-") +
             std::to_string(d.order);
    return out;
  }
  // What the interface answers now: the list drawn and the element on top at the three points.
  std::string Seen() {
    std::string out = Drawn();
    for (Vector2 at : {kLeft, kMiddle, kSide}) out += " | " + PathOf(ui().RaycastTop(at));
    return out;
  }
  GameObject* MadeCanvas(const std::string& name, int order, float x, float size = 2000) {
    GameObject* c = engine().CreateGameObject(name);
    c->AddComponent<Canvas>()->sortingOrder(order);
    GameObject* o = engine().CreateGameObject("Big", &c->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta({size, size});
    rt->anchoredPosition({x, 0});
    o->AddComponent<Image>();
    return c;
  }
  static constexpr Vector2 kLeft{240, 360}, kMiddle{640, 360}, kSide{1040, 360};
};

TEST_F(CanvasListTest, APatchedListAnswersAsOneMadeAnew) {
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* drawn;
    const char* atSide;  // what a tap at the side point reaches
  };
  const Case cases[] = {
      {"nothing changed", [] {}, "Lower+0 Inner+9 Upper+5", "Lower/Side"},
      {"a canvas switched on", [&] { Find("Stage/Popup")->SetActive(true); }, "Lower+0 Inner+9 Upper+5 Popup+7", "Stage/Popup/Big"},
      {"a canvas switched off", [&] { Find("Upper")->SetActive(false); }, "Lower+0 Inner+9", "Lower/Side"},
      {"a canvas's component disabled", [&] { C<Canvas>("Upper").enabled(false); }, "Lower+0 Inner+9", "Lower/Side"},
      {"a canvas switched off and on in one frame",
       [&] {
         Find("Upper")->SetActive(false);
         Find("Upper")->SetActive(true);
       },
       "Lower+0 Inner+9 Upper+5", "Lower/Side"},
      {"an inner canvas switched off and on again",
       [&] {
         Find("Lower/Inner")->SetActive(false);
         Step();
         ui().RaycastTop(kLeft);
         Find("Lower/Inner")->SetActive(true);
       },
       "Lower+0 Upper+5 Inner+9", "Lower/Side"},
      {"the canvas around an inner one disabled", [&] { C<Canvas>("Lower").enabled(false); }, "Inner+9 Upper+5", "-"},
      {"a canvas added above a shown one",
       [&] {
         Find("Stage/Popup")->SetActive(true);
         Step();
         ui().RaycastTop(kSide);
         Find("Stage")->AddComponent<Canvas>()->sortingOrder(2);
       },
       "Lower+0 Inner+9 Upper+5 Stage+2", "Lower/Side"},
      {"a shown canvas moved into another",
       [&] { Find("Upper")->transform().SetParent(&Find("Lower")->transform(), true); }, "Lower+0 Inner+9", "Lower/Side"},
      {"the parent of a shown canvas moved into another",
       [&] {
         Find("Stage/Popup")->SetActive(true);
         Step();
         ui().RaycastTop(kSide);
         Find("Stage")->transform().SetParent(&Find("Lower")->transform(), true);
       },
       "Lower+0 Inner+9 Upper+5", "Lower/Stage/Popup/Big"},
      {"a canvas switched on and its parent moved in the same frame",
       [&] {
         Find("Stage/Popup")->SetActive(true);
         Find("Stage")->transform().SetParent(&Find("Upper")->transform(), true);
       },
       "Lower+0 Inner+9 Upper+5", "Upper/Stage/Popup/Big"},
      {"a canvas switched off and another made in its place",
       [&] {
         Find("Upper")->SetActive(false);
         Step();
         ui().RaycastTop(kMiddle);
         MadeCanvas("Third", 7, 0);
       },
       "Lower+0 Inner+9 Third+7", "Third/Big"},
      {"a canvas made, switched off and made again",
       [&] {
         MadeCanvas("Third", 7, 0);
         Step();
         ui().RaycastTop(kSide);
         Find("Third")->SetActive(false);
         Step();
         ui().RaycastTop(kSide);
         Find("Third")->SetActive(true);
       },
       "Lower+0 Inner+9 Upper+5 Third+7", "Third/Big"},
      {"an element shown in a canvas switched on",
       [&] {
         Find("Stage/Popup/Big")->SetActive(false);
         Find("Stage/Popup")->SetActive(true);
         Step();
         ui().RaycastTop(kSide);
         Find("Stage/Popup/Big")->SetActive(true);
       },
       "Lower+0 Inner+9 Upper+5 Popup+7", "Stage/Popup/Big"},
      {"a canvas switched on as a sprite beside it is switched",
       [&] {
         engine().CreateGameObject("Sprite", &Find("Stage")->transform());
         Step();
         ui().RaycastTop(kSide);
         Find("Stage/Sprite")->SetActive(false);
         Find("Stage/Popup")->SetActive(true);
       },
       "Lower+0 Inner+9 Upper+5 Popup+7", "Stage/Popup/Big"},
      {"a canvas switched on with its element shrunk to nothing",
       [&] {
         Find("Stage/Popup")->SetActive(true);
         C<RectTransform>("Stage/Popup/Big").sizeDelta({0, 0});
       },
       "Lower+0 Inner+9 Upper+5 Popup+7", "Lower/Side"},
      {"a canvas switched off as a sprite beside it is switched, then another canvas switched on",
       [&] {
         Find("Upper")->transform().SetParent(&Find("Stage")->transform(), true);
         engine().CreateGameObject("Sprite", &Find("Stage")->transform());
         Step();
         ui().RaycastTop(kSide);
         Find("Stage/Upper")->SetActive(false);
         Find("Stage/Sprite")->SetActive(false);
         Step();
         ui().RaycastTop(kSide);
         Find("Stage/Popup")->SetActive(true);
       },
       "Lower+0 Inner+9 Popup+7", "Stage/Popup/Big"},
      {"the holder of two canvases switched off and on, one of its elements hidden",
       [&] {
         Find("Upper")->transform().SetParent(&Find("Stage")->transform(), true);
         Find("Stage/Popup")->SetActive(true);
         Step();
         ui().RaycastTop(kSide);
         Find("Stage/Popup/Big")->SetActive(false);
         Find("Stage")->SetActive(false);
         Find("Stage")->SetActive(true);
       },
       "Lower+0 Inner+9 Popup+7 Upper+5", "Lower/Side"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadScene();
    // Presses first, so that what the interface keeps is in place.
    ASSERT_EQ(PathOf(ui().RaycastTop(kMiddle)), "Upper/Over");
    ASSERT_EQ(PathOf(ui().RaycastTop(kSide)), "Lower/Side");
    c.change();
    Step();
    EXPECT_EQ(Drawn(), c.drawn);
    const std::string kept = Seen();
    EXPECT_EQ(PathOf(TapAt(kSide)), c.atSide);
    // Any object destroyed: everything is listed anew.
    engine().DestroyImmediate(Find("Spare"));
    EXPECT_EQ(Seen(), kept);
    EXPECT_EQ(PathOf(TapAt(kSide)), c.atSide);
    for (const char* root : {"Camera", "Lower", "Upper", "Stage", "Third", "Spare"})
      while (GameObject* o = Find(root)) engine().DestroyImmediate(o);
  }
}

// A canvas switched on is laid out in its first frame; a layout mark on a
// plain object in the world passes over without reaching the interface's
// elements.
TEST_F(CanvasListTest, ACanvasSwitchedOnIsLaidOutInItsFirstFrame) {
  LoadScene();
  ASSERT_EQ(PathOf(ui().RaycastTop(kSide)), "Lower/Side");
  auto& big = C<RectTransform>("Stage/Popup/Big");
  big.anchoredPosition({0, 250});
  Find("Stage/Popup")->SetActive(true);
  Find("Spare")->SetActive(false);
  Step();
  EXPECT_NEAR(ui().ScreenPointOf(big).y, 610, 1e-3f);
  EXPECT_EQ(PathOf(TapAt({640, 610})), "Stage/Popup/Big");
  big.anchoredPosition({400, 0});
  Step();
  EXPECT_NEAR(ui().ScreenPointOf(big).x, 1040, 1e-3f);
  EXPECT_EQ(PathOf(TapAt({640, 610})), "-");
  EXPECT_EQ(PathOf(TapAt(kSide)), "Stage/Popup/Big");
  EXPECT_EQ(PathOf(TapAt(kLeft)), "Lower/Inner/Dot");
}

// A column in a canvas under a plain object: resized while the object was
// hidden, it is laid out in the frame the object is shown again.
TEST_F(CanvasListTest, ACanvasShownWithThePlainObjectAboveItIsLaidOut) {
  Load(R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]}, {"name": "Stage", "children": [)" +
       NamedCanvasJson("Popup", 7, R"({"name": "Column", "components": [
        {"type": "RectTransform", "fields": {"pivot": [0.5, 1], "sizeDelta": [100, 0]}},
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 10}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
     "children": [
      {"name": "A", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}}]},
      {"name": "B", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}}]}]},)" +
                                  ImageElementJson("Button", 400, 100)) +
       R"(]}, {"name": "World"}]})");
  Step();
  Step();
  ASSERT_NEAR(C<RectTransform>("Stage/Popup/Column").rect().height, 110, 1e-3f);
  ASSERT_EQ(PathOf(TapAt(kSide)), "Stage/Popup/Button");
  Find("Stage")->SetActive(false);
  Find("World")->SetActive(false);
  Step();
  C<RectTransform>("Stage/Popup/Column/A").sizeDelta({100, 80});
  Find("Stage")->SetActive(true);
  Step();
  EXPECT_NEAR(C<RectTransform>("Stage/Popup/Column").rect().height, 140, 1e-3f);
  EXPECT_EQ(PathOf(TapAt(kSide)), "Stage/Popup/Button");
}

// A tree dropped leaves its objects listed as stale: an element taken out
// of its canvas after that is no longer laid out with it, and its old
// canvas, listed again, takes no press for it.
TEST_F(CanvasListTest, AnElementTakenOutOfItsCanvasLeavesItsLayout) {
  LoadScene();
  GameObject* holder = engine().CreateGameObject("Holder", &Find("Lower")->transform());
  auto* outer = holder->AddComponent<RectTransform>();
  outer->sizeDelta({200, 200});
  outer->anchoredPosition({0, -250});
  holder->AddComponent<Image>();
  GameObject* corner = engine().CreateGameObject("Corner", &holder->transform());
  auto* inner = corner->AddComponent<RectTransform>();
  inner->anchorMin({1, 1});
  inner->anchorMax({1, 1});
  inner->sizeDelta({10, 10});
  Step();
  const Vector2 below = ui().ScreenPointOf(*outer);
  ASSERT_EQ(PathOf(TapAt(below)), "Lower/Holder");
  const float cornerX = corner->transform().localPosition().x;
  // Out of the canvas (nothing of Lower's lies there), a press lists Lower
  // again without it; then it grows.
  holder->transform().SetParent(&Find("Stage")->transform(), true);
  Step();
  EXPECT_EQ(PathOf(TapAt(below)), "-");
  outer->sizeDelta({400, 400});
  Step();
  EXPECT_FLOAT_EQ(corner->transform().localPosition().x, cornerX);
  EXPECT_EQ(PathOf(TapAt(below)), "-");
  // Back in its canvas, it is laid out with it again.
  holder->transform().SetParent(&Find("Lower")->transform(), true);
  Step();
  EXPECT_GT(corner->transform().localPosition().x, cornerX);
  EXPECT_EQ(PathOf(TapAt(below)), "Lower/Holder");
}
