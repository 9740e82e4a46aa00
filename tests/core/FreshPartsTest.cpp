/*
 * Checks that FreshParts can take a tree of objects, stop what runs on it, move its sprites
 * between sorting layers and bring it back as taken. The first test starts the same kind of run
 * inside and outside a tree and compares both after the restore has begun. The second predicts
 * each sprite's layer from its current name and checks that the bulk move agrees. Stopped routines
 * leave their names in a journal, which shows the stopping order.
 */
#include <gtest/gtest.h>

#include "core/CoreFixture.hpp"
#include "core/FreshParts.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"

// A tree put away is stopped at once: whatever ran on its parts, and only on them.
namespace {

// A function static outlives each test and each case, so both SetUp and the case loop clear it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Notes its name when a routine of it ends, so the order routines are stopped in shows.
struct Noted {
  std::string name;
  ~Noted() { Journal().push_back(name); }
};

// Each kind of run leaves its own trace: ticks for routines, calls for invokes, value for value
// tweens. Move tweens show in the transform.
class TreeRunner : public dw::Component {
 public:
  int ticks = 0, calls = 0;
  float value = 0;
  dw::Routine Ticking(std::string name) {
    // Lives in the routine's frame. The loop below never ends, so its destructor runs only when
    // the routine is stopped and the frame destroyed.
    Noted noted{name};
    for (;;) {
      co_await dw::NextFrame();
      ++ticks;
    }
  }
  void Call() { ++calls; }
};

}  // namespace

// Makes Call reachable by the name that Invoke and InvokeRepeating are given.
DISHWOLD_COMPONENT(TreeRunner).method("Call", &TreeRunner::Call);

namespace {

class FreshPartsTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    Journal().clear();
  }
};

// For each kind of run, an identical one outside the tree serves as the control: it must go on
// while those inside stand still. Some cases add a component after Take, which must be stopped as
// well.
TEST_F(FreshPartsTest, APutAwayTreeStopsWhatRunsOnItsPartsAndOnlyThere) {
  enum class Runs { Routine, Delayed, Repeating, TransformTween, ObjectTween, ComponentTween };
  struct Case {
    Runs runs;
    bool gainedPart;  // a part got a component after the tree was taken
  };
  const Case cases[] = {
      {Runs::Routine, false},        {Runs::Delayed, false},        {Runs::Repeating, false},
      {Runs::TransformTween, false}, {Runs::ObjectTween, false},    {Runs::ComponentTween, false},
      {Runs::Routine, true},         {Runs::Repeating, true},       {Runs::ComponentTween, true},
  };
  dw::Tweens& tweens = engine().Module<dw::Tweens>();
  for (const Case& k : cases) {
    // The tens digit is the kind of run and the last digit tells whether a part was gained: 21 is
    // Repeating with a gained part.
    SCOPED_TRACE(static_cast<int>(k.runs) * 10 + k.gainedPart);
    // Destroying the previous case's outside object can still add a name, so each case starts from
    // an empty journal.
    Journal().clear();
    dw::GameObject* root = engine().CreateGameObject("Tree");
    dw::GameObject* a = engine().CreateGameObject("A", &root->transform());
    dw::GameObject* b = engine().CreateGameObject("B", &a->transform());
    dw::GameObject* other = engine().CreateGameObject("Other");
    auto* first = a->AddComponent<TreeRunner>();
    auto* second = b->AddComponent<TreeRunner>();
    FreshParts parts;
    // Takes the tree with one runner on A and one on B; the component added next is not part of
    // what was taken.
    parts.Take(*root);
    TreeRunner* added = k.gainedPart ? b->AddComponent<TreeRunner>() : nullptr;
    auto* outside = other->AddComponent<TreeRunner>();
    // The same runs on the tree's parts (and on the one it gained) and outside it.
    std::vector<TreeRunner*> inside{second, first};
    if (added) inside.push_back(added);
    auto start = [&](TreeRunner& r, const std::string& name) {
      switch (k.runs) {
        case Runs::Routine:
          r.StartCoroutine(r.Ticking(name));
          break;
        case Runs::Delayed:
          r.Invoke("Call", 0.2f);
          break;
        case Runs::Repeating:
          r.InvokeRepeating("Call", 0.05f, 0.05f);
          break;
        case Runs::TransformTween:
          tweens.Move(r.transform(), {5, 0, 0}, 1);
          break;
        case Runs::ObjectTween:
          tweens.Value(dw::TweenTarget(r.gameObject()), 0, 1, 1, [&r](float v) { r.value = v; });
          break;
        case Runs::ComponentTween:
          tweens.Value(dw::TweenTarget(r), 0, 1, 1, [&r](float v) { r.value = v; });
          break;
      }
    };
    // Started in an order other than the tree's.
    for (size_t i = 0; i < inside.size(); ++i) start(*inside[i], "in" + std::to_string(i));
    start(*outside, "out");
    StepFrames(3);

    // The checks sit between BeginRestore and FinishRestore, so they see what the first half alone
    // has stopped.
    ASSERT_TRUE(parts.BeginRestore(engine()));
    // What it stood at when put away.
    std::vector<dw::Vector3> at;
    std::vector<float> values;
    std::vector<int> done;
    for (TreeRunner* r : inside) {
      at.push_back(r->transform().position());
      values.push_back(r->value);
      done.push_back(r->ticks + r->calls);
    }
    const int outsideDone = outside->ticks + outside->calls;
    const dw::Vector3 outsideAt = outside->transform().position();
    const float outsideValue = outside->value;
    if (k.runs == Runs::Routine) {
      // Stopped in the tree's order: A's before B's, then the one B gained.
      std::vector<std::string> expected{"in1", "in0"};
      if (added) expected.push_back("in2");
      EXPECT_EQ(Journal(), expected);
    }
    // Long enough for the 0.2 second delayed call and several repeats to fire if they had
    // survived.
    StepSeconds(0.5);
    for (size_t i = 0; i < inside.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(inside[i]->ticks + inside[i]->calls, done[i]);
      EXPECT_EQ(inside[i]->transform().position(), at[i]);
      EXPECT_EQ(inside[i]->value, values[i]);
      // Counts alone would miss a call that is still pending, so the schedule itself has to be
      // empty.
      EXPECT_FALSE(inside[i]->IsInvoking());
    }
    // The same outside goes on.
    const bool moves = k.runs == Runs::TransformTween;
    const bool changes = k.runs == Runs::ObjectTween || k.runs == Runs::ComponentTween;
    if (moves) {
      EXPECT_NE(outside->transform().position(), outsideAt);
    } else if (changes) {
      EXPECT_GT(outside->value, outsideValue);
    } else {
      EXPECT_GT(outside->ticks + outside->calls, outsideDone);
    }
    EXPECT_TRUE(parts.FinishRestore(engine()));
    engine().DestroyImmediate(root);
    engine().DestroyImmediate(other);
  }
}

// Runs five rounds of move, meddle, move and restore on one set of parts, so that leftovers from
// an earlier round would show in a later one.
TEST_F(FreshPartsTest, SortingLayersMoveAsAWalkOfEverySpriteWould) {
  dw::GameObject* root = engine().CreateGameObject("Tree");
  std::vector<dw::SpriteRenderer*> sprites;
  const char* taken[] = {"CustomerEntry1", "CustomerEntry1", "BlackLayer", "Default", "CustomerEntry1"};
  dw::GameObject* parent = root;
  for (size_t i = 0; i < std::size(taken); ++i) {
    dw::GameObject* o = engine().CreateGameObject("S" + std::to_string(i), &parent->transform());
    // S3 and S4 hang below S2, the sprite on the kept layer, so keeping a parent must not hold
    // back its children.
    if (i == 2) parent = o;
    o->SetActive(i % 2 == 0);  // shown or not, all move
    sprites.push_back(o->AddComponent<dw::SpriteRenderer>());
    sprites.back()->sortingLayerName(taken[i]);
  }
  FreshParts parts;
  parts.Take(*root);
  auto names = [&] {
    std::vector<std::string> out;
    for (auto* r : sprites) out.push_back(r->sortingLayerName());
    return out;
  };
  // Each sprite on its own: to the layer unless it is on the kept one (or there already).
  auto expect = [&](const std::string& layer) {
    // The expectation is built from the names before the move, so it includes whatever a test step
    // changed directly.
    std::vector<std::string> out = names();
    for (auto& n : out)
      if (n != "BlackLayer") n = layer;
    parts.SortingLayer(layer, "BlackLayer");
    EXPECT_EQ(names(), out) << layer;
  };
  // Ways one sprite's layer is set directly between two moves: to a layer of its own, onto the
  // kept one, off it, or to the layer it already has.
  enum class Meddle { None, OwnLayer, ToKept, FromKept, TheSameLayer };
  for (Meddle m : {Meddle::None, Meddle::OwnLayer, Meddle::ToKept, Meddle::FromKept, Meddle::TheSameLayer}) {
    SCOPED_TRACE(static_cast<int>(m));
    expect("CustomerIdol2");
    switch (m) {
      case Meddle::None:
        break;
      case Meddle::OwnLayer:
        sprites[1]->sortingLayerName("UI");
        break;
      case Meddle::ToKept:
        sprites[4]->sortingLayerName("BlackLayer");
        break;
      case Meddle::FromKept:
        sprites[2]->sortingLayerName("Background");
        break;
      case Meddle::TheSameLayer:
        // The name does not change here, yet the sprite must still move with the others next time.
        sprites[3]->sortingLayerName("CustomerIdol2");
        break;
    }
    expect("CustomerExit2");
    // Repeating the same move must change nothing.
    expect("CustomerExit2");
    ASSERT_TRUE(parts.Restore(engine()));
    EXPECT_EQ(names(), std::vector<std::string>(std::begin(taken), std::end(taken)));
    // A sprite whose layer was set directly has to be back on a followed layer, or the next round
    // would not start as the first did.
    for (auto* r : sprites) EXPECT_NE(r->followedSortingLayer(), nullptr) << "following again, as taken";
  }
  // The parts must still move after the last restore.
  expect("CustomerEntry3");
}

}  // namespace
