#include <gtest/gtest.h>

#include "HudFixture.hpp"

namespace hudtest {
namespace {

// The shipped display on the screens it is made for: camera size 5 (world y
// from -5 to 5), customers standing at y 2.4 with their faces up to about 3.4.
class HudLayout : public HudFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  struct Box {
    float left, bottom, right, top;
  };
  Box WorldBox(const std::string& path) {
    dw::GameObject* o = Find("GameplayHud/Hud/" + path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    dw::Vector3 c[4];
    o->GetComponent<dw::RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
  }
  float HalfWidth() { return 5.0f * GetParam().first / GetParam().second; }
};

TEST_P(HudLayout, TheTopStripFitsTheScreenAndLeavesTheCustomersFree) {
  engine().Module<dw::RenderModule>().SetWindowSize(GetParam().first, GetParam().second);
  MakeHud();
  SetLevel(1, 0);
  hud->ResetHud();
  hud->ShowButtons();
  hud->PausePanel->SetActive(true);
  Step();
  const char* strip[] = {"PausePanel",   "HudBar/TargetGroup", "HudBar/ComboGroup", "HudBar/LimitGroup",
                         "LolliPop",     "RecipeBook"};
  std::vector<Box> boxes;
  for (const char* path : strip) {
    Box b = WorldBox(path);
    EXPECT_GE(b.bottom, 3.9f) << path;  // about the top tenth of the screen, clear of the faces
    EXPECT_LE(b.top, 5.0f) << path;
    EXPECT_GE(b.left, -HalfWidth()) << path;
    EXPECT_LE(b.right, HalfWidth()) << path;
    EXPECT_GT(b.right - b.left, 0.5f) << path;  // big enough to read and to press
    boxes.push_back(b);
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const bool apart = boxes[i].right <= boxes[j].left || boxes[j].right <= boxes[i].left;
      EXPECT_TRUE(apart) << strip[i] << " overlaps " << strip[j];
    }
  // The end banner takes the place of the clock or the customers still to
  // come (0 by then) in the top strip: the kitchen and the customers still
  // being served stay in view, and it covers nothing else of the strip.
  const Box banner = WorldBox("ClosedBaner");
  EXPECT_GE(banner.left, -HalfWidth());
  EXPECT_LE(banner.right, HalfWidth());
  EXPECT_GE(banner.bottom, 3.9f);
  EXPECT_LE(banner.top, 5.0f);
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (std::string(strip[i]) == "HudBar/LimitGroup") {
      EXPECT_LE(banner.left, boxes[i].left);
      EXPECT_GE(banner.right, boxes[i].right);
      continue;
    }
    const bool apart = banner.right <= boxes[i].left || boxes[i].right <= banner.left;
    EXPECT_TRUE(apart) << "the banner overlaps " << strip[i];
  }
}

TEST_P(HudLayout, TheObjectivePanelSlidesInOnScreenAndOutOfSight) {
  engine().Module<dw::RenderModule>().SetWindowSize(GetParam().first, GetParam().second);
  MakeHud();
  hud->ResetHud();
  hud->ShowObjective();
  Step();
  Box panel = WorldBox("ObjectivePanel"), presenter = WorldBox("Presenter");
  EXPECT_GE(panel.bottom, 5.0f - 0.02f) << "waits above the screen";
  EXPECT_LE(presenter.right, -HalfWidth() + 0.02f) << "waits left of the screen";
  StepSeconds(0.7);
  panel = WorldBox("ObjectivePanel");
  presenter = WorldBox("Presenter");
  EXPECT_LE(panel.top, 5.0f);
  EXPECT_GE(panel.bottom, -5.0f);
  EXPECT_GE(panel.left, -HalfWidth());
  EXPECT_LE(panel.right, HalfWidth());
  EXPECT_GE(presenter.left, -HalfWidth());
  EXPECT_LE(presenter.right, panel.left + 0.05f);  // beside the panel
  const Box text = WorldBox("ObjectivePanel/TargetGoalText");
  EXPECT_GE(text.left, -HalfWidth());
  EXPECT_LE(text.right, HalfWidth());
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Values(std::pair{2340, 1080}, std::pair{2048, 1536}, std::pair{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace hudtest
