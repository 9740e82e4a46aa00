/*
 * Covers the camera and what surrounds it: conversion between pixels and world units, letterboxing
 * of the window, and the sorting layers that order the drawing. Camera tests load a one-camera
 * scene from JSON and then change the window or the camera, expecting results to follow at once.
 * Layer tests use the names from content, then let renderers share a layer object whose renaming
 * moves all its followers. The closing tests feed broken layer files to the loader and then load
 * the game's real content.
 */
#include <fstream>

#include "engine/BuildPaths.hpp"
#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

class CameraTest : public RenderTest {
 protected:
  // The scene always holds one camera, so the main camera can be dereferenced right after loading.
  // Size is half the visible height in world units.
  Camera& LoadCamera(float size = 5, float x = 0, float y = 0) {
    Load(R"({"objects": [{"name": "Camera", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(, -10], "components": [{"type": "Camera", "fields": {"orthographicSize": )" + std::to_string(size) +
         "}}]}]}");
    return *Camera::main();
  }
};

TEST_F(CameraTest, ScreenAndWorldPointsMapBothWays) {
  Camera& cam = LoadCamera(4, 2, 1);
  EXPECT_FLOAT_EQ(cam.aspect(), 1280.0f / 720.0f);
  // The middle of the 1280 x 720 window maps to the camera's own position.
  Vector3 w = cam.ScreenToWorldPoint({640, 360, 10});
  EXPECT_FLOAT_EQ(w.x, 2);
  EXPECT_FLOAT_EQ(w.y, 1);
  w = cam.ScreenToWorldPoint({640, 720, 0});
  EXPECT_FLOAT_EQ(w.y, 5);  // the top edge is orthographicSize above the middle
  // The right edge lies half a width from the camera: 4 x 16/9, about 7.11 units, which maps to
  // pixel 1280.
  Vector3 s = cam.WorldToScreenPoint({2 + 4 * 1280.0f / 720.0f, 1, 0});
  EXPECT_NEAR(s.x, 1280, 1e-3f);
  EXPECT_NEAR(s.y, 360, 1e-3f);
  cam.orthographicSize(8);
  // The new size takes effect without a reload: the bottom edge is now 8 units below the camera,
  // at -7.
  EXPECT_NEAR(cam.ScreenToWorldPoint({640, 0, 0}).y, 1 - 8, 1e-4f);
}

TEST_F(CameraTest, LetterboxingKeepsTheAspectWithinBounds) {
  LoadCamera();
  struct Case {
    int w, h;
    Rect viewport;
  } cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     // 16:9 fills
      {2400, 1080, {0, 0, 2400, 1080}},   // 20:9 phone fills
      {1024, 768, {0, 0, 1024, 768}},     // 4:3 tablet fills
      {2732, 2048, {0, 0, 2732, 2048}},   // 4:3 tablet fills
      {1000, 1000, {0, 83, 1000, 833}},   // square: bars above and below (1.2)
      {3000, 1000, {300, 0, 2400, 1000}}  // very wide: bars at the sides (2.4)
  };
  for (const Case& c : cases) {
    // The aspect is held between 1.2 and 2.4. A 1000 x 1000 window gives a height of 1000 / 1.2 =
    // 833 with 83 left over below; 3000 x 1000 gives a width of 2400 with 300 on either side.
    render().SetWindowSize(c.w, c.h);
    EXPECT_EQ(render().viewport(), c.viewport) << c.w << "x" << c.h;
    // The game sees the width of the viewport, not that of the window.
    EXPECT_EQ(Screen::width(), static_cast<int>(c.viewport.width));
  }
  // Window pixels map into the game area.
  render().SetWindowSize(3000, 1000);
  // Window y runs down from the top and screen y up from the bottom, so the window's lower edge is
  // screen y 0. The left bar of 300 pixels is subtracted from x, and added again on the way back.
  EXPECT_EQ(render().WindowToScreen({300, 1000}), (Vector2{0, 0}));
  EXPECT_EQ(render().ScreenToWindow({2400, 1000}), (Vector2{2700, 0}));
}

TEST_F(CameraTest, AspectOfATabletScreenRoundsToFourThirds) {
  Camera& cam = LoadCamera();
  render().SetWindowSize(1024, 768);
  // 1024 / 768 is 1.3333; times 100 and rounded that is 133, which gives 1.33.
  EXPECT_FLOAT_EQ(std::round(cam.aspect() * 100) / 100, 1.33f);
  render().SetWindowSize(1280, 1024);  // 5:4 stays itself
  EXPECT_FLOAT_EQ(cam.aspect(), 1.25f);
}

TEST_F(CameraTest, NoCameraMeansADefaultView) {
  EXPECT_EQ(Camera::main(), nullptr);
  ViewInfo v = render().view();
  EXPECT_FLOAT_EQ(v.orthographicSize, 5);
  // Without a camera the default half height of 5 applies: 720 pixels over 10 units make 72 per
  // unit.
  EXPECT_FLOAT_EQ(v.pixelsPerUnit, 72);
}

TEST_F(CameraTest, SortingLayersComeFromContent) {
  auto& layers = render().sortingLayers();
  for (const char* name : {"CustomerEntry1", "CustomerEntry4", "CustomerIdol1", "CustomerIdol4", "CustomerExit1",
                           "CustomerExit4", "BlackLayer", "Default", "Background", "UI"})
    EXPECT_TRUE(layers.Has(name)) << name;
  EXPECT_LT(layers.IndexOf("Background"), layers.IndexOf("Default"));
  EXPECT_LT(layers.IndexOf("CustomerIdol4"), layers.IndexOf("BlackLayer"));
  // An unknown name falls back to the Default layer. The repeated lookup below must not log again,
  // since such a name may be asked for on every frame.
  EXPECT_EQ(layers.IndexOf("NoSuchLayer"), layers.IndexOf("Default"));
  layers.IndexOf("NoSuchLayer");
  EXPECT_EQ(log().Count("Unknown sorting layer 'NoSuchLayer'"), 1u);
}

TEST_F(CameraTest, RenderersFollowASharedSortingLayerUntilGivenOneOfTheirOwn) {
  auto& layers = render().sortingLayers();
  std::vector<SpriteRenderer*> r;
  for (int i = 0; i < 3; ++i) r.push_back(engine().CreateGameObject("S" + std::to_string(i))->AddComponent<SpriteRenderer>());
  auto shared = std::make_shared<SharedSortingLayer>("CustomerEntry1");
  r[0]->FollowSortingLayer(shared);
  r[1]->FollowSortingLayer(shared);
  r[2]->sortingLayerName("Background");
  // One rename moves both followers; the renderer with a layer of its own is untouched.
  shared->name("CustomerExit2");
  EXPECT_EQ(r[0]->sortingLayerName(), "CustomerExit2");
  EXPECT_EQ(r[1]->sortingLayerName(), "CustomerExit2");
  EXPECT_EQ(r[0]->sortingLayerIndex(), layers.IndexOf("CustomerExit2")) << "drawn in it too";
  EXPECT_EQ(r[2]->sortingLayerName(), "Background");
  EXPECT_EQ(shared->left(), 0u);
  // Given its own: it leaves (counted once), the other still follows.
  r[1]->sortingLayerName("BlackLayer");
  r[1]->sortingLayerName("Default");
  shared->name("CustomerIdol3");
  EXPECT_EQ(r[0]->sortingLayerName(), "CustomerIdol3");
  EXPECT_EQ(r[1]->sortingLayerName(), "Default");
  EXPECT_EQ(r[1]->followedSortingLayer(), nullptr);
  EXPECT_EQ(shared->left(), 1u);
  // Following again (the same one twice is no leaving), then another.
  r[1]->FollowSortingLayer(shared);
  r[1]->FollowSortingLayer(shared);
  EXPECT_EQ(r[1]->sortingLayerName(), "CustomerIdol3");
  auto other = std::make_shared<SharedSortingLayer>("UI");
  r[1]->FollowSortingLayer(other);
  // One departure was counted before; switching to the other layer makes it two.
  EXPECT_EQ(shared->left(), 2u);
  EXPECT_EQ(r[1]->sortingLayerName(), "UI");
  // A layer that goes first leaves its renderers where it stood.
  shared.reset();
  EXPECT_EQ(r[0]->sortingLayerName(), "CustomerIdol3");
}

TEST_F(CameraTest, BadSortingLayerFilesAreClearErrors) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {{R"({"layers": ["Default", "A", "A"]})", "listed twice"},
               {R"({"layers": ["A"]})", "\"Default\""},
               {R"({"layers": "Default"})", "expected"},
               {R"({"layers": ["Default"], "extra": 1})", "unknown member"}};
  for (const Case& c : cases) {
    // Subtracting the array's start from the element's address gives the case index, so every case
    // has its own folder.
    auto root = dataDir() / ("layers" + std::to_string(&c - cases));
    std::filesystem::create_directories(root);
    std::ofstream(root / "sorting_layers.json") << c.text;
    Content content(root);
    // A new object for every file keeps names from an earlier case from affecting the result.
    SortingLayers layers;
    try {
      layers.Load(content);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // The message must give both the reason and the file, so that a content author can find the
      // mistake.
      EXPECT_NE(std::string(e.what()).find("sorting_layers.json"), std::string::npos) << e.what();
    }
  }
}

// Every rendering content file of the game loads.
TEST_F(CameraTest, AllRenderingContentLoads) {
  // Uses the game's built content, so a mistake in a shipped file fails here and not at startup.
  Content content(dw::BuiltContentDir());
  SortingLayers layers;
  EXPECT_NO_THROW(layers.Load(content));
  EXPECT_GE(layers.names().size(), 14u);
  EXPECT_NO_THROW(render().sprites().Validate());
}
