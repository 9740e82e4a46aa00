// The hit test keeps the interface's trees between presses: whatever changes
// between two presses (elements made, destroyed, switched, reordered, moved
// to another canvas, canvases made, switched or nested) still answers as a
// fresh walk would.
#include <functional>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

// Holds the two-canvas scene and the helpers for pressing it. An x offset of 400 from the middle
// of the 1280 by 720 screen lands on pixel 1040, the side point used throughout.
class HitKeepTest : public RenderTest {
 protected:
  // Lower (order 0): Under at the middle, Side to the right. Upper (order 5): Over at the middle.
  void LoadScene() {
    // Upper's higher order makes Over win at the middle although Under lies there too. The frame
    // run afterwards puts the scene in place before the first press.
    Load(R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]},)" +
         NamedCanvasJson("Lower", 0, ImageElementJson("Under", 0) + "," + ImageElementJson("Side", 400)) + "," +
         NamedCanvasJson("Upper", 5, ImageElementJson("Over", 0, 100)) + "]}");
    Step();
  }
  // Gives the path of the topmost element that takes presses at the point, or "-" when there is
  // none.
  std::string Top(Vector2 at) { return PathOf(ui().RaycastTop(at)); }
  // Builds a square picture centred at the given offset in its parent. It runs no frame, so a
  // press straight after it shows whether the new element is seen at once. As the last child it
  // lies above its siblings.
  GameObject* Made(const std::string& name, Transform* parent, Vector2 place, float size) {
    GameObject* o = engine().CreateGameObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta({size, size});
    rt->anchoredPosition(place);
    o->AddComponent<Image>();
    return o;
  }
};

TEST_F(HitKeepTest, EveryChangeBetweenTwoPressesIsSeenByTheNext) {
  const Vector2 middle{640, 360}, side{1040, 360};
  // One change made between two presses, with the paths then expected at both points.
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* atMiddle;
    const char* atSide;
  };
  // World/Sprite made, the lists kept with it, then the sprite switched off.
  auto worldSpriteSwitched = [&] {
    // The frame and the press have to come before the switch: they put the World objects into what
    // the hit test keeps, so that the switch is a change to kept state and not part of the first
    // walk. World is returned so that a case can add more under it.
    GameObject* w = engine().CreateGameObject("World");
    engine().CreateGameObject("Sprite", &w->transform());
    Step();
    ui().RaycastTop(middle);
    Find("World/Sprite")->SetActive(false);
    return w;
  };
  // The changes run later, in the loop, against the scene loaded for their own case. That is why
  // they look objects up by path when they run and don't hold pointers from an earlier scene.
  const Case cases[] = {
      {"nothing changed", [] {}, "Upper/Over", "Lower/Side"},
      {"an element made on top",
       [&] { Made("New", &Find("Lower")->transform(), {400, 0}, 50); }, "Upper/Over", "Lower/New"},
      {"an element destroyed", [&] { engine().DestroyImmediate(Find("Upper/Over")); }, "Lower/Under", "Lower/Side"},
      {"an element switched off", [&] { Find("Upper/Over")->SetActive(false); }, "Lower/Under", "Lower/Side"},
      {"an element switched off and on again",
       [&] {
         // The press while Over is off renews the kept state without it, so switching it on has to
         // bring it back.
         Find("Upper/Over")->SetActive(false);
         Step();
         ui().RaycastTop(middle);
         Find("Upper/Over")->SetActive(true);
       },
       "Upper/Over", "Lower/Side"},
      {"a picture disabled", [&] { C<Image>("Upper/Over").enabled(false); }, "Lower/Under", "Lower/Side"},
      {"a picture no longer taking presses", [&] { C<Image>("Upper/Over").raycastTarget(false); }, "Lower/Under",
       "Lower/Side"},
      {"a picture added to an empty object",
       [&] {
         // The press in between sees the object without a picture. Adding the picture must turn an
         // element already passed over into one that takes presses, and as the last child of Lower
         // it lies above Side.
         GameObject* o = engine().CreateGameObject("Empty", &Find("Lower")->transform());
         o->AddComponent<RectTransform>()->anchoredPosition({400, 0});
         Step();
         ui().RaycastTop(side);
         o->AddComponent<Image>();
       },
       "Upper/Over", "Lower/Empty"},
      {"siblings reordered",
       [&] {
         // Cover first hides Side as the later sibling. Index 0 then puts it behind Side, so only
         // the order changes and no element comes or goes.
         Made("Cover", &Find("Lower")->transform(), {400, 0}, 50);
         Step();
         ui().RaycastTop(side);
         Find("Lower/Cover")->transform().SetSiblingIndex(0);
       },
       "Upper/Over", "Lower/Side"},
      {"an element moved to the upper canvas",
       [&] { Find("Lower/Side")->transform().SetParent(&Find("Upper")->transform(), false); }, "Upper/Over",
       "Upper/Side"},
      {"an element moved by its transform",
       [&] { Find("Upper/Over")->transform().localPosition({400, 0, 0}); }, "Lower/Under", "Upper/Over"},
      {"the upper canvas switched off", [&] { Find("Upper")->SetActive(false); }, "Lower/Under", "Lower/Side"},
      {"the upper canvas's component disabled", [&] { C<Canvas>("Upper").enabled(false); }, "Lower/Under",
       "Lower/Side"},
      {"the canvases' order swapped", [&] { C<Canvas>("Lower").sortingOrder(9); }, "Lower/Under", "Lower/Side"},
      {"a canvas made above both",
       [&] {
         // Order 7 is above Upper's 5, and a picture 2000 wide covers both points, so it must win
         // at both.
         GameObject* c = engine().CreateGameObject("Third");
         c->AddComponent<Canvas>()->sortingOrder(7);
         Made("Big", &c->transform(), {0, 0}, 2000);
       },
       "Third/Big", "Third/Big"},
      {"the upper canvas nested in the lower one",
       [&] { Find("Upper")->transform().SetParent(&Find("Lower")->transform(), true); }, "Lower/Upper/Over",
       "Lower/Side"},
      {"the upper canvas destroyed", [&] { engine().DestroyImmediate(Find("Upper")); }, "Lower/Under", "Lower/Side"},
      // Objects in the world, outside every canvas.
      {"a sprite in the world switched", [&] { worldSpriteSwitched(); }, "Upper/Over", "Lower/Side"},
      {"a sprite in the world switched, then an element switched off",
       [&] {
         // World holds nothing of the interface, so switching it may leave the answers alone, but
         // it must not hide the switch of Over that follows.
         engine().CreateGameObject("World");
         Step();
         ui().RaycastTop(middle);
         Find("World")->SetActive(false);
         Find("Upper/Over")->SetActive(false);
       },
       "Lower/Under", "Lower/Side"},
      {"an element switched off, then a sprite in the world switched",
       [&] {
         // The same two switches in the opposite order: the one in the world must not undo what
         // the first has marked.
         engine().CreateGameObject("World");
         Step();
         ui().RaycastTop(middle);
         Find("Upper/Over")->SetActive(false);
         Find("World")->SetActive(false);
       },
       "Lower/Under", "Lower/Side"},
      {"the upper canvas moved into an object in the world, which is then switched off",
       [&] {
         // The press comes while Upper is still a root. The canvas is then moved and hidden
         // through its new parent, without its own switch being touched.
         GameObject* w = engine().CreateGameObject("World");
         Step();
         ui().RaycastTop(middle);
         Find("Upper")->transform().SetParent(&w->transform(), true);
         w->SetActive(false);
       },
       "Lower/Under", "Lower/Side"},
      {"an object in the world holding the upper canvas switched off",
       [&] {
         // Here Upper is already inside World when the press is made, so only the holder's switch
         // happens between the presses.
         GameObject* w = engine().CreateGameObject("World");
         Find("Upper")->transform().SetParent(&w->transform(), true);
         Step();
         ui().RaycastTop(middle);
         w->SetActive(false);
       },
       "Lower/Under", "Lower/Side"},
      {"a sprite beside the upper canvas in the world switched, then the canvas's holder",
       [&] {
         // Two switches under one root, with a press after each. The sprite's must change nothing,
         // and the holder's, deeper in the same tree, must still take the canvas away.
         GameObject* w = engine().CreateGameObject("World");
         engine().CreateGameObject("Sprite", &w->transform());
         GameObject* holder = engine().CreateGameObject("Holder", &w->transform());
         Find("Upper")->transform().SetParent(&holder->transform(), true);
         Step();
         ui().RaycastTop(middle);
         Find("World/Sprite")->SetActive(false);
         Step();
         ui().RaycastTop(middle);
         holder->SetActive(false);
       },
       "Lower/Under", "Lower/Side"},
      // Sizes and switches marked together, and canvases switched beside sprites in the world.
      {"an element resized over the point", [&] { C<RectTransform>("Upper/Over").sizeDelta({1000, 100}); },
       "Upper/Over", "Upper/Over"},
      {"an element resized, then switched off",
       [&] {
         // At 1000 wide, Over would reach from 140 to 1140 and cover the side point too. Being
         // switched off must outweigh the new size.
         C<RectTransform>("Upper/Over").sizeDelta({1000, 100});
         Find("Upper/Over")->SetActive(false);
       },
       "Lower/Under", "Lower/Side"},
      {"a picture disabled, then its element resized",
       [&] {
         // Here the picture's own switch comes first and the resize second, so the later mark must
         // not bring the picture back.
         C<Image>("Upper/Over").enabled(false);
         C<RectTransform>("Upper/Over").sizeDelta({1000, 100});
       },
       "Lower/Under", "Lower/Side"},
      {"a canvas made while a sprite in the world is switched",
       [&] {
         // World already has a switched sprite when the canvas is made under it, so the new canvas
         // must be found although its root was kept without one.
         GameObject* w = worldSpriteSwitched();
         GameObject* c = engine().CreateGameObject("Third", &w->transform());
         c->AddComponent<Canvas>()->sortingOrder(7);
         Made("Big", &c->transform(), {0, 0}, 2000);
       },
       "World/Third/Big", "World/Third/Big"},
      {"a canvas switched off beside a sprite in the world, and an element of the other switched off",
       [&] {
         // Three switches with no frame or press between them. Each must count: with Upper gone
         // the middle falls to Under, and with Side gone nothing is left at the side point.
         GameObject* w = engine().CreateGameObject("World");
         engine().CreateGameObject("Sprite", &w->transform());
         Find("Upper")->transform().SetParent(&w->transform(), true);
         Step();
         ui().RaycastTop(middle);
         Find("World/Sprite")->SetActive(false);
         Find("World/Upper")->SetActive(false);
         Find("Lower/Side")->SetActive(false);
       },
       "Lower/Under", "-"},
      {"the upper canvas's holder switched off and on with an element hidden",
       [&] {
         GameObject* w = engine().CreateGameObject("World");
         Find("Upper")->transform().SetParent(&w->transform(), true);
         Step();
         ui().RaycastTop(middle);
         // Over is hidden by its own switch, so showing the holder again must bring back the
         // canvas but not Over.
         Find("World/Upper/Over")->SetActive(false);
         w->SetActive(false);
         w->SetActive(true);
       },
       "Lower/Under", "Lower/Side"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same engine serves the whole table, so the scene is loaded here for each case and taken
    // down at the end of the loop.
    LoadScene();
    // Presses first, so that what the hit test keeps is in place.
    ASSERT_EQ(Top(middle), "Upper/Over");
    ASSERT_EQ(Top(side), "Lower/Side");
    c.change();
    // Asked before any frame has run: the answer has to be right at once, and the frame that
    // follows must not alter it.
    EXPECT_EQ(Top(middle), c.atMiddle);
    EXPECT_EQ(Top(side), c.atSide);
    Step();
    EXPECT_EQ(Top(middle), c.atMiddle);
    EXPECT_EQ(Top(side), c.atSide);
    // Names the roots that the scene and the cases make. A case that makes a root of another name
    // has to add it here, or the object stays for the cases after it. Roots that a case destroyed
    // or nested elsewhere are simply not found.
    for (const char* root : {"Camera", "Lower", "Upper", "Third", "World"})
      if (GameObject* o = Find(root)) engine().DestroyImmediate(o);
  }
}

TEST_F(HitKeepTest, APressReachesAnElementMadeByTheLastOne) {
  // A tap that makes a button over itself: the next tap at the same point takes the new one.
  LoadScene();
  EXPECT_EQ(TapAt({1040, 360}), Find("Lower/Side"));
  // At 300 wide around the same point and on the upper canvas, Popup covers Side completely.
  Made("Popup", &Find("Upper")->transform(), {400, 0}, 300);
  EXPECT_EQ(TapAt({1040, 360}), Find("Upper/Popup"));
  // The kept state must let go of the destroyed element, so that the next tap falls through to
  // Side.
  engine().DestroyImmediate(Find("Upper/Popup"));
  EXPECT_EQ(TapAt({1040, 360}), Find("Lower/Side"));
}

// A rectangle given the size it has marks nothing: a layout group does not
// arrange its children again (a child moved by hand stays where it was put).
// A size that changes is laid out in the next frame, also one set while
// hidden, once it is shown.
TEST_F(HitKeepTest, OnlyASizeThatChangesIsLaidOut) {
  Load(R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]},)" + CanvasJson(R"(
    {"name": "Column", "components": [
        {"type": "RectTransform", "fields": {"pivot": [0.5, 1], "sizeDelta": [100, 0]}},
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 10}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
     "children": [
      {"name": "A", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}}]},
      {"name": "B", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}}]},
      {"name": "Hidden", "active": false, "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}}]}]})") + "]}");
  // Two frames let the column and its fitter settle before B's place is taken as the reference.
  Step();
  Step();
  auto& a = C<RectTransform>("Canvas/Column/A");
  Transform& b = Find("Canvas/Column/B")->transform();
  const Vector3 placed = b.localPosition();
  // The 7 units are a probe. The column puts B back whenever it arranges its children, so the
  // offset lasts only as long as no layout runs.
  b.localPosition(placed + Vector3{7, 0, 0});
  for (int i = 0; i < 2; ++i) {
    // Both ways of setting a size are given the values A already has, and neither may mark the
    // column.
    a.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    a.sizeDelta({100, 50});
    Step();
  }
  EXPECT_FLOAT_EQ(b.localPosition().x, placed.x + 7);
  // Hidden sizes count for nothing until shown.
  auto& hidden = C<RectTransform>("Canvas/Column/Hidden");
  // These sizes are new, but the element is hidden, so B must keep its offset. The column stays at
  // 50 + 10 + 50 = 110.
  hidden.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 80);
  hidden.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 90);
  Step();
  EXPECT_FLOAT_EQ(b.localPosition().x, placed.x + 7);
  EXPECT_NEAR(C<RectTransform>("Canvas/Column").rect().height, 110, 1e-3f);
  Find("Canvas/Column/Hidden")->SetActive(true);
  Step();
  // Showing the element brings in the last size set, 90, and a second gap: 50 + 10 + 50 + 10 + 90
  // = 210.
  EXPECT_NEAR(C<RectTransform>("Canvas/Column").rect().height, 210, 1e-3f);
  EXPECT_NEAR(hidden.rect().height, 90, 1e-3f);
  // B is back at its own place, which shows that the column arranged its children again.
  EXPECT_FLOAT_EQ(b.localPosition().x, placed.x);
  // A real change is laid out in the next frame, and the column places B again.
  b.localPosition(placed + Vector3{7, 0, 0});
  // The second call repeats the size just set. It must not wipe out the mark left by the first.
  a.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 60);
  a.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 60);
  Step();
  // A grew from 50 to 60, so the column goes from 210 to 220.
  EXPECT_NEAR(C<RectTransform>("Canvas/Column").rect().height, 220, 1e-3f);
  EXPECT_NEAR(a.rect().height, 60, 1e-3f);
  EXPECT_FLOAT_EQ(b.localPosition().x, placed.x);
}

// A canvas none of whose own elements lies under the point is passed over
// without its walk; where an element stands (its transforms, its parents',
// a new parent) and whether it takes presses are read at each press, so a
// press finds whatever has come under it since the last one.
TEST_F(HitKeepTest, APressFindsWhateverCameUnderItSinceTheLast) {
  const Vector2 side{1040, 360};
  // Builds the JSON of one element. The extra components follow the RectTransform in the same
  // array, so that text must be empty or begin with a comma, while the children are a plain list
  // that may be empty.
  auto rect = [](const std::string& name, float x, float size, const std::string& extra,
                 const std::string& children) {
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [)" + std::to_string(x) + R"(, 0], "sizeDelta": [)" +
           std::to_string(size) + ", " + std::to_string(size) + R"(]}})" + extra + R"(], "children": [)" + children +
           "]}";
  };
  auto load = [&] {
    // Upper (order 5): Holder at the middle with Item to its left; Far (empty)
    // to the right of the screen; Spot over the side point with pictures that
    // take no presses yet. Lower (order 0) holds Side under the point and an
    // inner canvas (order 9) off to the left.
    const std::string upper =
        ImageElementJson("Over", 0, 100) + "," + rect("Holder", 0, 10, "", ImageElementJson("Item", -400, 100)) + "," +
        rect("Far", 800, 10, "", "") + "," +
        rect("Spot", 400, 10, "",
             rect("Ghost", 0, 100, R"(, {"type": "Image", "fields": {"raycastTarget": false}})", "") + "," +
                 rect("Off", 0, 100, R"(, {"type": "Image", "enabled": false})", "") + "," +
                 R"({"name": "Shy", "active": false, "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}}, {"type": "Image"}]})");
    // Order 9 with overrideSorting puts Inner above Upper's 5 although it sits inside Lower. At
    // -800 its Dot lies off the screen, so it matters only once it is moved.
    const std::string inner = R"({"name": "Inner", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [-800, 0]}},
        {"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 9}}], "children": [)" +
                              ImageElementJson("Dot", 0, 100) + "]}";
    // (Lower stands under a plain object, Stage; Veil over Side is switched off.)
    const std::string veil = rect("Veil", 400, 100, R"(, {"type": "Image", "enabled": false})", "");
    // Stage has no canvas of its own. It gives the cases a way to hide Lower from above.
    Load(R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]}, {"name": "Stage", "children": [)" +
         NamedCanvasJson("Lower", 0, ImageElementJson("Under", 0) + "," + ImageElementJson("Side", 400) + "," + veil + "," + inner) +
         "]}," + NamedCanvasJson("Upper", 5, upper) + "]}");
    Step();
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* atSide;
  };
  // The parent cases bring Item from -400 to +400, over the side point: moved, 800 - 400 = 400;
  // turned by 180 degrees or mirrored, -400 becomes 400; under Far, 800 - 400 again. Grown 20
  // times, Item is 2000 wide and reaches from -1400 to 600 around the middle, which takes in 400
  // without its centre moving.
  const Case cases[] = {
      {"nothing changed", [] {}, "Stage/Lower/Side"},
      {"its parent moved", [&] { Find("Upper/Holder")->transform().localPosition({800, 0, 0}); },
       "Upper/Holder/Item"},
      {"its parent turned", [&] { Find("Upper/Holder")->transform().localEulerAngles({0, 0, 180}); },
       "Upper/Holder/Item"},
      {"it grew", [&] { Find("Upper/Holder/Item")->transform().localScale({20, 20, 1}); }, "Upper/Holder/Item"},
      {"its parent mirrored", [&] { Find("Upper/Holder")->transform().localScale({-1, 1, 1}); }, "Upper/Holder/Item"},
      {"it moved to another parent",
       [&] { Find("Upper/Holder/Item")->transform().SetParent(&Find("Upper/Far")->transform(), false); },
       "Upper/Far/Item"},
      {"a picture taking presses again", [&] { C<Image>("Upper/Spot/Ghost").raycastTarget(true); },
       "Upper/Spot/Ghost"},
      {"a picture enabled", [&] { C<Image>("Upper/Spot/Off").enabled(true); }, "Upper/Spot/Off"},
      {"an element shown", [&] { Find("Upper/Spot/Shy")->SetActive(true); }, "Upper/Spot/Shy"},
      {"an inner canvas moved over the point", [&] { Find("Stage/Lower/Inner")->transform().localPosition({400, 0, 0}); },
       "Stage/Lower/Inner/Dot"},
      {"an element over the point in a group that lets presses through",
       [&] {
         // The move puts Item over the point as in the earlier case, but the group on its parent
         // lets presses through, so Side still answers.
         GameObject* holder = Find("Upper/Holder");
         holder->AddComponent<CanvasGroup>()->blocksRaycasts(false);
         holder->transform().localPosition({800, 0, 0});
       },
       "Stage/Lower/Side"},
      {"a picture enabled while its canvas was hidden",
       [&] {
         // The picture is enabled while Stage keeps the canvas hidden. That change must still be
         // known when Stage is shown again, and Veil then wins as a later sibling of Side.
         Find("Stage")->SetActive(false);
         C<Image>("Stage/Lower/Veil").enabled(true);
         Find("Stage")->SetActive(true);
       },
       "Stage/Lower/Veil"},
      {"the picture under the point disabled", [&] { C<Image>("Stage/Lower/Side").enabled(false); }, "-"},
      {"the element under the point moved away", [&] { Find("Stage/Lower/Side")->transform().localPosition({0, 300, 0}); },
       "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load();
    // This press settles what the hit test keeps. If it already finds the wrong element, the
    // change would prove nothing, so the test stops here.
    ASSERT_EQ(Top(side), "Stage/Lower/Side");
    c.change();
    EXPECT_EQ(Top(side), c.atSide);
    Step();
    EXPECT_EQ(Top(side), c.atSide);
    // And a tap through the pointer reaches the same element.
    EXPECT_EQ(PathOf(TapAt(side)), c.atSide);
    // The cases make no roots of their own, so these three cover the whole scene.
    for (const char* root : {"Camera", "Stage", "Upper"})
      if (GameObject* o = Find(root)) engine().DestroyImmediate(o);
  }
}
