/*
 * Checks that the engine's wake, enable and destroy passes hold up when a callback destroys,
 * detaches or looks up other objects while the pass is running. EdgeProbe writes its label and the
 * event into a journal shared by the whole process, which SetUp clears and the tests count after
 * stepping frames. The killer and detach components are given their target by the test and act on
 * it from inside a callback. Both fixtures write JSON into a temporary folder first and then start
 * the engine on it, since templates and scenes are read from there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "support/EngineFixture.hpp"

namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}
size_t Count(const std::string& s) { return static_cast<size_t>(std::count(Journal().begin(), Journal().end(), s)); }

class EdgeProbe : public dw::Component {
 public:
  // Read when a callback runs, so whatever is journaled before a test sets it goes under P.
  std::string label = "P";
  void Awake() override { Journal().push_back(label + ".Awake"); }
  void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
  void Start() override { Journal().push_back(label + ".Start"); }
  void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
  void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};

// Destroys a sibling component at once when enabled.
class EdgeKillOnEnable : public dw::Component {
 public:
  dw::Component* victim = nullptr;
  void OnEnable() override {
    if (victim) engine().DestroyImmediate(victim);
  }
};

// Destroys a sibling component at once in its own OnDestroy.
class EdgeKillOnDestroy : public dw::Component {
 public:
  dw::Component* victim = nullptr;
  void OnDestroy() override {
    if (victim) engine().DestroyImmediate(victim);
  }
};

// Detaches a child in OnDestroy so it survives its parent (a trail that finishes on its own).
class EdgeDetachOnDestroy : public dw::Component {
 public:
  dw::GameObject* child = nullptr;
  void OnDestroy() override {
    if (child) child->transform().SetParent(nullptr);
  }
};

}  // namespace

// Broken.json names this class as text, so it needs the registration; the components above that
// are attached through AddComponent<T> go without.
DISHWOLD_COMPONENT(EdgeProbe);

namespace {

class LifecycleEdge : public dwtest::EngineFixture {
 protected:
  void SetUp() override {
    Journal().clear();
    auto root = content_.path();
    std::filesystem::create_directories(root / "templates");
    // The first component is fine, the second cannot be made: the build fails.
    std::ofstream(root / "templates" / "Broken.json")
        << R"({"name": "Broken", "components": [{"type": "EdgeProbe"}, {"type": "NoSuchClass"}]})";
    StartEngine(root);
  }
  dwtest::TempDir content_;
};

TEST_F(LifecycleEdge, FailedInstantiateLeavesNoHalfBuiltChild) {
  dw::GameObject* parent = engine().CreateGameObject("Parent");
  EXPECT_EQ(engine().Instantiate(dw::Template{"Broken"}, &parent->transform()), nullptr);
  Step();
  EXPECT_EQ(parent->transform().childCount(), 0) << "the half-built object stays under the parent";
  EXPECT_TRUE(engine().FindObjectsOfType<EdgeProbe>(true).empty()) << "its never-woken component is still found";
}

TEST_F(LifecycleEdge, DestroyingAnEarlierSiblingInOnEnableDoesNotSkipALaterOne) {
  dw::GameObject* o = engine().CreateGameObject("O");
  // While O is inactive the components can be added and wired without OnEnable running.
  // SetActive(true) then enables them in one pass over A, killer, C; when A at index 0 is removed
  // in the middle, C slides from index 2 to 1, where a plain index loop moving on to 2 would miss
  // it.
  o->SetActive(false);
  auto* a = o->AddComponent<EdgeProbe>();
  a->label = "A";
  auto* killer = o->AddComponent<EdgeKillOnEnable>();
  killer->victim = a;
  auto* c = o->AddComponent<EdgeProbe>();
  c->label = "C";
  o->SetActive(true);
  Step();
  EXPECT_EQ(Count("C.OnEnable"), 1u);
  EXPECT_EQ(Count("C.Start"), 1u);
}

TEST_F(LifecycleEdge, DestroyImmediateOfASiblingDuringDestroyRunsEachOnDestroyOnce) {
  dw::GameObject* o = engine().CreateGameObject("O");
  auto* a = o->AddComponent<EdgeProbe>();
  a->label = "A";
  auto* killer = o->AddComponent<EdgeKillOnDestroy>();
  killer->victim = a;
  auto* c = o->AddComponent<EdgeProbe>();
  c->label = "C";
  Step();
  // At the frame's end A hears OnDestroy first, then the killer's own OnDestroy destroys A once
  // more. The second request must not repeat A's callback, nor may A's removal make the pass skip
  // C.
  engine().Destroy(o);
  Step();
  EXPECT_EQ(Count("A.OnDestroy"), 1u);
  EXPECT_EQ(Count("C.OnDestroy"), 1u);
}

TEST_F(LifecycleEdge, AChildMovedOutInItsParentsOnDestroyGoesWithIt) {
  // Everything in the tree when destruction began was told OnDestroy, so all of it goes.
  dw::GameObject* parent = engine().CreateGameObject("Parent");
  dw::GameObject* child = engine().CreateGameObject("Trail", &parent->transform());
  child->AddComponent<EdgeProbe>()->label = "Trail";
  parent->AddComponent<EdgeDetachOnDestroy>()->child = child;
  Step();
  dw::Ref<dw::GameObject> keep(child);
  engine().Destroy(parent);
  Step();
  EXPECT_FALSE(keep);
  EXPECT_EQ(Count("Trail.OnDestroy"), 1u);
  EXPECT_EQ(engine().ObjectCount(), 0u);
}

}  // namespace

namespace {
class EdgeMarker : public dw::Component {};
class EdgeLooksUp : public dw::Component {
 public:
  // Static, so the test can read the results without getting hold of the component.
  static inline bool foundSibling = false, foundChild = false, foundByPath = false;
  void Awake() override {
    foundSibling = engine().FindObjectOfType<EdgeMarker>() != nullptr;
    foundChild = gameObject().GetComponentInChildren<EdgeMarker>() != nullptr;
    foundByPath = engine().Find("B") != nullptr;
  }
};
}  // namespace
DISHWOLD_COMPONENT(EdgeMarker);
DISHWOLD_COMPONENT(EdgeLooksUp);

namespace {
class SceneAwakeEdge : public dwtest::EngineFixture {
 protected:
  void SetUp() override {
    auto root = content_.path();
    std::filesystem::create_directories(root / "scenes");
    // B is listed after A, so A's Awake can find it by name only if the later roots were made
    // first.
    std::ofstream(root / "scenes" / "00_Look.json") << R"({"objects": [
      {"name": "A", "components": [{"type": "EdgeLooksUp"}],
       "children": [{"name": "Kid", "components": [{"type": "EdgeMarker"}]}]},
      {"name": "B", "components": [{"type": "EdgeMarker"}]}]})";
    StartEngine(root);
  }
  dwtest::TempDir content_;
};

// Every object of a new scene is active before the first Awake looks around.
TEST_F(SceneAwakeEdge, AwakeSeesTheRestOfItsScene) {
  // No Step follows: the flags are read right after this call, so Awake has to run within it.
  engine().LoadSceneNow(0);
  EXPECT_TRUE(EdgeLooksUp::foundChild) << "GetComponentInChildren in Awake misses an active child";
  EXPECT_TRUE(EdgeLooksUp::foundSibling) << "FindObjectOfType in Awake misses a later root";
  EXPECT_TRUE(EdgeLooksUp::foundByPath) << "Find in Awake misses a later root";
}
}  // namespace
