// A collider keeps its world shape between presses while nothing up its chain
// moves: whatever moves, turns, grows, changes parent, switches or goes
// between two presses, the next press lands as a freshly made shape says.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Collider2D.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/UiModule.hpp"
#include "support/EngineFixture.hpp"

namespace {

// Records the name of the object a press lands on. The list pointer has to be set before the first
// press, because OnMouseDown writes through it.
class Heard : public dw::Component {
 public:
  std::vector<std::string>* heard = nullptr;
  void OnMouseDown() override { heard->push_back(gameObject().name()); }
};

// The shape worked out from scratch, as the collider stands now.
dw::Shape2D FreshShape(const dw::Collider2D& c) {
  // Built straight from the transforms as they stand, with nothing remembered from an earlier
  // call, so it can serve as the yardstick for the kept shape.
  const dw::Affine2D m = dw::Affine2D::World(c.transform());
  dw::Shape2D s;
  if (auto* box = dynamic_cast<const dw::BoxCollider2D*>(&c)) {
    // A box with offset 0, 0 and size 2 x 2 has h = 1, 1 and corners from -1, -1 to 1, 1. Each
    // corner goes through the matrix on its own, so a turned box stays a turned four-sided shape
    // and isn't widened to an upright rectangle.
    const dw::Vector2 o = box->offset_, h = box->size_ * 0.5f;
    s.points = {m.Apply({o.x - h.x, o.y - h.y}), m.Apply({o.x + h.x, o.y - h.y}), m.Apply({o.x + h.x, o.y + h.y}),
                m.Apply({o.x - h.x, o.y + h.y})};
  } else if (auto* circle = dynamic_cast<const dw::CircleCollider2D*>(&c)) {
    s.circle = true;
    s.center = m.Apply(circle->offset_);
    const dw::Vector3 sc = c.transform().lossyScale();
    // Takes the larger of the two scales, without sign: radius 1 under a scale of 3, 3 gives 3,
    // and a negative scale still gives a positive radius.
    s.radius = circle->radius_ * std::max(std::fabs(sc.x), std::fabs(sc.y));
  }
  // A collider that is neither box nor circle comes back as a default shape.
  return s;
}

}  // namespace

class ColliderKeepTest : public dwtest::EngineFixture {
 protected:
  // Far/Rig/Pad (a box, 2 x 2 at the rig's middle) and Far/Rig/Ball (a circle
  // of radius 1 at 10, 0), the rig at 0, 0; Other at 20, 0 is empty.
  void MakeScene() {
    // Rig stays at its parent's origin and Pad at the rig's, so until a case changes something,
    // local and world positions agree and the pad covers -1 to 1 on both axes.
    dw::GameObject* far = engine().CreateGameObject("Far");
    dw::GameObject* rig = engine().CreateGameObject("Rig", &far->transform());
    dw::GameObject* pad = engine().CreateGameObject("Pad", &rig->transform());
    pad->AddComponent<dw::BoxCollider2D>()->size({2, 2});
    pad->AddComponent<Heard>()->heard = &heard_;
    dw::GameObject* ball = engine().CreateGameObject("Ball", &rig->transform());
    ball->transform().localPosition({10, 0, 0});
    ball->AddComponent<dw::CircleCollider2D>()->radius(1);
    ball->AddComponent<Heard>()->heard = &heard_;
    engine().CreateGameObject("Other")->transform().localPosition({20, 0, 0});
    Step();
  }
  // The objects a press at a world point reaches, through the pointer.
  std::vector<std::string> Press(dw::Vector2 world) {
    // Names left from the previous press would otherwise count for this one.
    heard_.clear();
    auto& input = engine().Module<dw::InputModule>();
    // The pointer takes screen positions, so the world point is converted first. Down and up then
    // get a frame each, so that one press is over before the next begins.
    const dw::Vector2 at = engine().Module<dw::UiModule>().WorldToScreen(world);
    input.PointerDown(at);
    Step();
    input.PointerUp(at);
    Step();
    return heard_;
  }
  // Every answer of the kept shapes over a grid of points is the fresh shape's.
  void ExpectAsFresh(const std::string& path) {
    SCOPED_TRACE(path);
    dw::GameObject* o = Find(path);
    // Returning quietly is intended: the caller tries the same paths after every case, and many
    // don't exist after a given change.
    if (!o) return;
    auto* c = o->GetComponent<dw::Collider2D>();
    ASSERT_NE(c, nullptr);
    const dw::Shape2D fresh = FreshShape(*c);
    const dw::Rect b = c->bounds();
    const dw::Rect fb = fresh.Bounds();
    EXPECT_EQ(b, fb);
    // Steps of 0.5 are exact in a float, so both ends of the range are reached: 121 by 49 points.
    // The assertion stops at the first point that differs and leaves only this helper, not the
    // test.
    for (float x = -30; x <= 30; x += 0.5f)
      for (float y = -12; y <= 12; y += 0.5f)
        ASSERT_EQ(c->OverlapPoint({x, y}), fresh.Contains({x, y})) << x << ", " << y;
  }
  std::vector<std::string> heard_;
};

TEST_F(ColliderKeepTest, EveryChangeUpTheChainIsSeenByTheNextPress) {
  using Names = std::vector<std::string>;
  // The change runs between two presses, and the point is then pressed in world units. An empty
  // list of names means that the press must reach nothing.
  struct Case {
    const char* what;
    std::function<void()> change;
    dw::Vector2 at;
    Names heard;
  };
  // Looks the object up at each call, since every case has new objects. The path must name an
  // object where it is at that moment, because the result is dereferenced.
  auto t = [&](const std::string& path) -> dw::Transform& { return Find(path)->transform(); };
  // The points are picked so that a stale shape gives another answer. With the top scaled by 3 the
  // pad covers -3 to 3, so 2.5, 2.5 hits only the grown box; the ball's centre goes from 10 to 30
  // and its radius from 1 to 3, so 30, 2.5 is inside it. A quarter turn of the rig takes the ball
  // from 10, 0 to 0, 10.
  const Case cases[] = {
      {"nothing changed", [] {}, {0.5f, 0.5f}, {"Pad"}},
      {"the rig moved away", [&] { t("Far/Rig").localPosition({5, 5, 0}); }, {0.5f, 0.5f}, {}},
      {"the rig moved, pressed where it went", [&] { t("Far/Rig").localPosition({5, 5, 0}); }, {5.5f, 5.5f}, {"Pad"}},
      {"the top moved", [&] { t("Far").position({-3, 0, 0}); }, {-3.5f, 0}, {"Pad"}},
      {"the top grown", [&] { t("Far").localScale({3, 3, 1}); }, {2.5f, 2.5f}, {"Pad"}},
      {"the top grown, the ball with it", [&] { t("Far").localScale({3, 3, 1}); }, {30, 2.5f}, {"Ball"}},
      {"the rig turned", [&] { t("Far/Rig").localEulerAngles({0, 0, 90}); }, {0, 10}, {"Ball"}},
      {"the rig turned by its world angle", [&] { t("Far/Rig").eulerAngles({0, 0, 180}); }, {-10, 0}, {"Ball"}},
      {"the rig flipped about y", [&] { t("Far/Rig").localEulerAngles({0, 180, 0}); }, {-10, 0}, {"Ball"}},
      {"the pad moved to another parent",
       [&] { t("Far/Rig/Pad").SetParent(&t("Other"), false); }, {20.5f, 0.5f}, {"Pad"}},
      {"the pad moved to another parent, keeping its place",
       [&] { t("Far/Rig/Pad").SetParent(&t("Other"), true); }, {0.5f, 0.5f}, {"Pad"}},
      {"the rig taken out of the top, the top moved",
       [&] {
         // The rig has to leave first. Moving the top by 100 afterwards must not carry the pad
         // along, so it is still pressed at 0.5, 0.5.
         t("Far/Rig").SetParent(nullptr, false);
         t("Far").localPosition({100, 0, 0});
       },
       {0.5f, 0.5f}, {"Pad"}},
      {"the box grown", [&] { Find("Far/Rig/Pad")->GetComponent<dw::BoxCollider2D>()->size({8, 8}); }, {3.5f, 3.5f},
       {"Pad"}},
      {"the box moved off its object",
       [&] { Find("Far/Rig/Pad")->GetComponent<dw::BoxCollider2D>()->offset({-4, 0}); }, {-4, 0}, {"Pad"}},
      {"the circle grown", [&] { Find("Far/Rig/Ball")->GetComponent<dw::CircleCollider2D>()->radius(3); }, {12.5f, 0},
       {"Ball"}},
      {"the circle moved off its object",
       [&] { Find("Far/Rig/Ball")->GetComponent<dw::CircleCollider2D>()->offset({0, 5}); }, {10, 5}, {"Ball"}},
      {"the pad switched off", [&] { Find("Far/Rig/Pad")->SetActive(false); }, {0.5f, 0.5f}, {}},
      {"the rig switched off and on, moved meanwhile",
       [&] {
         // The move happens while the rig is inactive and after a whole frame in that state. The
         // pad then covers -6 to -4 in y, so -4.5 lands on it only if the move was noticed.
         Find("Far/Rig")->SetActive(false);
         Step();
         t("Far/Rig").localPosition({0, -5, 0});
         Find("Far/Rig")->SetActive(true);
       },
       {0.5f, -4.5f}, {"Pad"}},
      {"the box disabled", [&] { Find("Far/Rig/Pad")->GetComponent<dw::BoxCollider2D>()->enabled(false); },
       {0.5f, 0.5f}, {}},
      {"the pad destroyed, a new one made where it was",
       [&] {
         // The old pad goes at once, and the new one is centred at 0, 3, covering 2 to 4 in y. A
         // press at 3.5 would miss the old box.
         engine().DestroyImmediate(Find("Far/Rig/Pad"));
         dw::GameObject* pad = engine().CreateGameObject("NewPad", &t("Far/Rig"));
         pad->transform().localPosition({0, 3, 0});
         pad->AddComponent<dw::BoxCollider2D>()->size({2, 2});
         pad->AddComponent<Heard>()->heard = &heard_;
       },
       {0.5f, 3.5f}, {"NewPad"}},
      {"the rig destroyed", [&] { engine().DestroyImmediate(Find("Far/Rig")); }, {0.5f, 0.5f}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a scene of its own, so the changes don't add up and the order of the
    // table doesn't matter.
    MakeScene();
    // Pressed once first, so that both shapes are kept.
    ASSERT_EQ(Press({0.5f, 0.5f}), Names{"Pad"});
    ASSERT_EQ(Press({10.5f, 0}), Names{"Ball"});
    c.change();
    Step();
    EXPECT_EQ(Press(c.at), c.heard);
    // Together these are the places where a collider can end up: under the other parent, under a
    // rig that became a root, or newly made.
    for (const char* path : {"Far/Rig/Pad", "Other/Pad", "Rig/Pad", "Far/Rig/Ball", "Rig/Ball", "Far/Rig/NewPad"})
      ExpectAsFresh(path);
    // Clears the scene so that the next case's paths find its own objects. Rig is a root only in
    // the case that takes it out of the top.
    for (const char* root : {"Far", "Rig", "Other"})
      if (dw::GameObject* o = Find(root)) engine().DestroyImmediate(o);
    Step();
  }
}

TEST_F(ColliderKeepTest, AKeptWorldMatrixIsWorkedOutAgainOnlyWhenItsChainMoves) {
  dw::GameObject* top = engine().CreateGameObject("Top");
  dw::GameObject* mid = engine().CreateGameObject("Mid", &top->transform());
  dw::GameObject* leaf = engine().CreateGameObject("Leaf", &mid->transform());
  dw::GameObject* beside = engine().CreateGameObject("Beside", &top->transform());
  // The leaf's chain of three transforms fits within the four levels given here; the end of the
  // test makes it longer than that.
  dw::KeptWorld<4> kept;
  auto moved = [&] {
    // Of reports through the flag whether the matrix was worked out again. The matrix is compared
    // with a fresh one on each call, so an answer of "not moved" with a stale matrix fails as
    // well.
    bool m = false;
    const dw::Affine2D got = kept.Of(leaf->transform(), &m);
    const dw::Affine2D fresh = dw::Affine2D::World(leaf->transform());
    EXPECT_TRUE(got.a == fresh.a && got.b == fresh.b && got.c == fresh.c && got.d == fresh.d && got.tx == fresh.tx &&
                got.ty == fresh.ty);
    return m;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool moved;
  };
  // Unlike the table above, these build on one another, so their order matters. Moving the sibling
  // has no effect at first, but counts once the leaf hangs under it; moving the top no longer
  // counts once the leaf is a root.
  const Case cases[] = {
      {"first look", [] {}, true},
      {"nothing changed", [] {}, false},
      {"a sibling moved", [&] { beside->transform().localPosition({1, 2, 3}); }, false},
      {"the leaf moved", [&] { leaf->transform().localPosition({1, 0, 0}); }, true},
      {"the top scaled", [&] { top->transform().localScale({2, 2, 1}); }, true},
      {"the middle turned", [&] { mid->transform().localEulerAngles({0, 0, 30}); }, true},
      {"the middle placed by world point", [&] { mid->transform().position({4, 4, 0}); }, true},
      {"the leaf moved under the sibling", [&] { leaf->transform().SetParent(&beside->transform(), false); }, true},
      {"the sibling moved now", [&] { beside->transform().localPosition({0, 5, 0}); }, true},
      {"the leaf made a root", [&] { leaf->transform().SetParent(nullptr, true); }, true},
      {"the old chain moved", [&] { top->transform().localPosition({9, 9, 0}); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(moved(), c.moved);
  }
  // A chain deeper than it keeps is worked out every time, and still right.
  dw::Transform* p = &leaf->transform();
  // Each pass puts a new parent above the last one, so the leaf ends up with six ancestors, a
  // chain of seven. Passing false keeps the local positions, so each level shifts the leaf by one
  // more unit.
  for (int i = 0; i < 6; ++i) {
    dw::GameObject* up = engine().CreateGameObject("Up" + std::to_string(i));
    up->transform().localPosition({1, 0, 0});
    p->SetParent(&up->transform(), false);
    p = &up->transform();
  }
  // Nothing changes between these two calls, yet both report a new calculation.
  EXPECT_TRUE(moved());
  EXPECT_TRUE(moved());
}
