// The engine's shortcuts that keep a busy level's frame cheap: components
// without a per-frame step of their own are passed over, and the layout pass
// hands each rectangle down instead of every child looking up its parents.
#include <gtest/gtest.h>

#include "engine/Registry.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"
#include "support/EngineFixture.hpp"

namespace {

class Still : public dw::Component {};

class Stepping : public dw::Component {
 public:
  int updates = 0, lates = 0;
  void Update() override { ++updates; }
  void LateUpdate() override { ++lates; }
};

// Inherits its step.
class SteppingChild : public Stepping {};

// Overrides out of the engine's sight.
class Hidden : public dw::Component {
 public:
  int updates = 0;

 private:
  void Update() override { ++updates; }
};

// Made by name from content.
class NamedStepping : public dw::Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

}  // namespace

DISHWOLD_COMPONENT(NamedStepping);

namespace {

static_assert(dw::detail::FrameSteps<Still>() == 0);
static_assert(dw::detail::FrameSteps<Stepping>() == 3);
static_assert(dw::detail::FrameSteps<SteppingChild>() == 3);
static_assert((dw::detail::FrameSteps<Hidden>() & 1) == 1);

class FrameCost : public dwtest::EngineFixture {};

TEST_F(FrameCost, EveryComponentWithAStepOfItsOwnOrInheritedStillSteps) {
  dw::GameObject* o = engine().CreateGameObject("o");
  o->AddComponent<Still>();
  auto* stepping = o->AddComponent<Stepping>();
  auto* child = o->AddComponent<SteppingChild>();
  auto* hidden = o->AddComponent<Hidden>();
  auto* named = static_cast<NamedStepping*>(o->AddComponent("NamedStepping"));
  ASSERT_NE(named, nullptr);
  StepFrames(3);
  EXPECT_EQ(stepping->updates, 3);
  EXPECT_EQ(stepping->lates, 3);
  EXPECT_EQ(child->updates, 3);
  EXPECT_EQ(child->lates, 3);
  EXPECT_EQ(hidden->updates, 3);
  EXPECT_EQ(named->updates, 3);
  // Destroyed ones drop out of the frame and the rest keep theirs.
  engine().Destroy(static_cast<dw::Component*>(stepping));
  StepFrames(2);
  EXPECT_EQ(child->updates, 5);
  EXPECT_EQ(named->updates, 5);
}

// A canvas with two panels; a label moved from one to the other follows its
// new parent, and a panel's new size reaches its child in the next frame.
TEST_F(FrameCost, ChildRectanglesFollowTheirParentsThroughReparentingAndResizing) {
  engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
  dw::GameObject* canvas = engine().CreateGameObject("Canvas");
  canvas->AddComponent<dw::Canvas>();
  auto panel = [&](const std::string& name, dw::Vector2 size) {
    dw::GameObject* p = engine().CreateGameObject(name, &canvas->transform());
    auto* rt = p->AddComponent<dw::RectTransform>();
    rt->sizeDelta(size);
    return rt;
  };
  dw::RectTransform* left = panel("Left", {200, 100});
  dw::RectTransform* right = panel("Right", {400, 300});
  dw::GameObject* label = engine().CreateGameObject("Label", &left->transform());
  auto* rt = label->AddComponent<dw::RectTransform>();
  rt->anchorMin_ = rt->anchorMax_ = {1, 1};  // the parent's top right corner
  rt->sizeDelta({10, 10});
  Step();
  EXPECT_NEAR(label->transform().localPosition().x, 100, 1e-3);
  EXPECT_NEAR(label->transform().localPosition().y, 50, 1e-3);

  label->transform().SetParent(&right->transform(), false);
  Step();
  EXPECT_NEAR(label->transform().localPosition().x, 200, 1e-3);
  EXPECT_NEAR(label->transform().localPosition().y, 150, 1e-3);

  right->sizeDelta({600, 100});
  Step();
  EXPECT_NEAR(label->transform().localPosition().x, 300, 1e-3);
  EXPECT_NEAR(label->transform().localPosition().y, 50, 1e-3);
  EXPECT_EQ(rt->parentRect(), right);
}

}  // namespace
