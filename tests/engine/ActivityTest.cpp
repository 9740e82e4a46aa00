#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.hpp"
#include "support/EngineFixture.hpp"

using dw::GameObject;
using dw::Ref;

namespace {

// Where a small tree is moved to, and what is under way meanwhile.
enum class Move {
  ActiveToActive,    // nothing changes below it
  ActiveToInactive,  // it all goes to sleep
  InactiveToActive,  // it all wakes (but the child switched off)
  ToTheRoot,         // out from under an active parent
  ToAnotherScene,    // from the persistent scene into the loaded one
  // The parent of a tree being destroyed is moved by the tree's first
  // OnDisable, while the rest of the tree is still to be switched off.
  HolderMovedByAnOnDisable,
};

struct MoveCase {
  Move move;
  bool alive;
  // Every object's activeInHierarchy after the move: Tree, Tree/On, Tree/On/Deep, Tree/Off.
  std::vector<bool> active;
  std::vector<std::string> calls;  // the lifecycle calls the move made, in order
};

std::ostream& operator<<(std::ostream& os, const MoveCase& c) { return os << static_cast<int>(c.move); }

// Moves an object under another from its OnDisable.
class Mover : public dw::Component {
 public:
  Ref<GameObject> what, to;
  void OnDisable() override {
    if (what) what->transform().SetParent(to ? &to->transform() : nullptr);
  }
};

}  // namespace

DISHWOLD_COMPONENT(Mover);

namespace {

class ActivityAfterAMove : public dwtest::EngineFixture, public ::testing::WithParamInterface<MoveCase> {
 protected:
  void SetUp() override {
    Probe::Journal().clear();
    StartEngine(dwtest::FixturesDir() / "engine");
  }
  GameObject* Make(const std::string& name, GameObject* parent) {
    GameObject* o = engine().CreateGameObject(name, parent ? &parent->transform() : nullptr);
    o->AddComponent<Probe>()->label = name;
    return o;
  }
};

TEST_P(ActivityAfterAMove, EveryFlagAndCallIsAsAWalkOfTheWholeTreeMakesThem) {
  const MoveCase c = GetParam();
  // Holder/From/Tree/{On/Deep, Off}; To and Sleeping beside them.
  GameObject* holder = Make("Holder", nullptr);
  GameObject* from = engine().CreateGameObject("From", &holder->transform());
  auto* mover = from->AddComponent<Mover>();  // before its probe: it moves things first
  from->AddComponent<Probe>()->label = "From";
  GameObject* to = Make("To", nullptr);
  GameObject* sleeping = Make("Sleeping", nullptr);
  sleeping->SetActive(false);
  GameObject* tree = Make("Tree", c.move == Move::InactiveToActive ? sleeping : from);
  GameObject* on = Make("On", tree);
  GameObject* deep = Make("Deep", on);
  GameObject* off = Make("Off", tree);
  off->SetActive(false);
  if (c.move == Move::ToAnotherScene) engine().DontDestroyOnLoad(holder);
  Step();
  Probe::Journal().clear();
  const std::vector<Ref<GameObject>> objects{Ref<GameObject>(tree), Ref<GameObject>(on), Ref<GameObject>(deep),
                                             Ref<GameObject>(off)};

  switch (c.move) {
    case Move::ActiveToActive:
    case Move::InactiveToActive: tree->transform().SetParent(&to->transform()); break;
    case Move::ActiveToInactive: tree->transform().SetParent(&sleeping->transform()); break;
    case Move::ToTheRoot: tree->transform().SetParent(nullptr); break;
    case Move::ToAnotherScene:
      EXPECT_NE(holder->scene(), to->scene());
      tree->transform().SetParent(&to->transform());
      for (const auto& o : objects) EXPECT_EQ(o->scene(), to->scene()) << o->name();
      EXPECT_NE(holder->scene(), to->scene());
      break;
    case Move::HolderMovedByAnOnDisable:
      mover->what = Ref<GameObject>(holder);
      mover->to = Ref<GameObject>(to);
      engine().DestroyImmediate(from);
      EXPECT_TRUE(holder->activeInHierarchy());
      EXPECT_EQ(holder->transform().parent(), &to->transform());
      break;
  }

  EXPECT_EQ(Probe::Journal(), c.calls);
  for (size_t i = 0; i < objects.size(); ++i) {
    ASSERT_EQ(static_cast<bool>(objects[i]), c.alive) << i;
    if (objects[i]) {
      EXPECT_EQ(objects[i]->activeInHierarchy(), c.active[i]) << objects[i]->name();
    }
  }
  if (!c.alive) return;
  // The next frames run with the tree as it is now, and switching it still
  // reaches every level.
  StepFrames(2);
  for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i]->activeInHierarchy(), c.active[i]);
  tree->SetActive(false);
  for (const auto& o : objects) EXPECT_FALSE(o->activeInHierarchy()) << o->name();
  tree->SetActive(true);
  EXPECT_EQ(on->activeInHierarchy(), tree->activeInHierarchy());
  EXPECT_EQ(deep->activeInHierarchy(), tree->activeInHierarchy());
  EXPECT_FALSE(off->activeInHierarchy());
}

const std::vector<std::string> kNone;
const std::vector<bool> kLive{true, true, true, false};
const std::vector<bool> kAsleep{false, false, false, false};

INSTANTIATE_TEST_SUITE_P(
    Moves, ActivityAfterAMove,
    ::testing::Values(
        MoveCase{Move::ActiveToActive, true, kLive, kNone},
        MoveCase{Move::ActiveToInactive, true, kAsleep, {"Tree.OnDisable", "On.OnDisable", "Deep.OnDisable"}},
        MoveCase{Move::InactiveToActive, true, kLive,
                 {"Tree.Awake", "Tree.OnEnable", "On.Awake", "On.OnEnable", "Deep.Awake", "Deep.OnEnable"}},
        MoveCase{Move::ToTheRoot, true, kLive, kNone}, MoveCase{Move::ToAnotherScene, true, kLive, kNone},
        // Moving the holder looks through the whole tree below it: the part
        // still switched on is switched off there and then, before the rest
        // of From's own OnDisable calls.
        MoveCase{Move::HolderMovedByAnOnDisable, false, kAsleep,
                 {"Tree.OnDisable", "On.OnDisable", "Deep.OnDisable", "From.OnDisable", "From.OnDestroy",
                  "Tree.OnDestroy", "On.OnDestroy", "Deep.OnDestroy", "Off.OnDestroy"}}));

}  // namespace
