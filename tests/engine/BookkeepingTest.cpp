// The engine's lists of objects and components stay in creation order and
// forget what is destroyed, however objects come and go, and the lookups by
// type answer as a walk over every object would.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/input/Collider2D.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiModule.hpp"
#include "support/EngineFixture.hpp"

namespace {

class Marker : public dw::Component {
 public:
  std::string label;
};
class Special : public Marker {};
class Other : public dw::Component {};

// Types no other test makes, so their first components come after the lookups below.
class Late : public dw::Component {};
class LateDerived : public Late {};
class LateOther : public dw::Component {};

// Writes its label into a shared list each Update.
class Stepper : public dw::Component {
 public:
  int id = 0;
  std::vector<int>* order = nullptr;
  void Update() override { order->push_back(id); }
};

std::vector<std::string> Labels(const std::vector<Marker*>& found) {
  std::vector<std::string> out;
  for (auto* m : found) out.push_back(m->label);
  return out;
}

}  // namespace

class BookkeepingTest : public dwtest::EngineFixture {
 protected:
  template <class T>
  T* Add(dw::GameObject* o, const std::string& label) {
    T* t = o->AddComponent<T>();
    t->label = label;
    return t;
  }
};

TEST_F(BookkeepingTest, LookupsByTypeFindTypesWhoseFirstComponentsComeAfterTheyWereAsked) {
  dw::GameObject* a = engine().CreateGameObject("A");
  EXPECT_EQ(engine().FindObjectOfType<Late>(), nullptr);  // no such type made yet
  // A type made and gone before the question: none of its kind is left to ask.
  engine().DestroyImmediate(a->AddComponent<LateDerived>());
  Step();  // its place in the lists is closed up with the frame
  EXPECT_EQ(engine().FindObjectOfType<Late>(), nullptr);
  auto* first = a->AddComponent<LateDerived>();
  EXPECT_EQ(engine().FindObjectOfType<Late>(), first);
  engine().DestroyImmediate(first);
  a->AddComponent<LateOther>();
  EXPECT_EQ(engine().FindObjectOfType<Late>(), nullptr);
  // A type first made after the question, derived from the one asked for.
  auto* derived = a->AddComponent<LateDerived>();
  EXPECT_EQ(engine().FindObjectOfType<Late>(), derived);
  // Its last component gone, then another made: the answer follows.
  engine().DestroyImmediate(derived);
  EXPECT_EQ(engine().FindObjectOfType<Late>(), nullptr);
  EXPECT_EQ(engine().FindObjectsOfType<LateDerived>().size(), 0u);
  dw::GameObject* b = engine().CreateGameObject("B");
  auto* again = b->AddComponent<LateDerived>();
  auto* plain = a->AddComponent<Late>();
  EXPECT_EQ(engine().FindObjectsOfType<Late>(), (std::vector<Late*>{plain, again}));
  EXPECT_EQ(engine().FindObjectsOfType<LateDerived>(), (std::vector<LateDerived*>{again}));
  EXPECT_EQ(engine().FindObjectsOfType<LateOther>().size(), 1u);
}

TEST_F(BookkeepingTest, LookupsByTypeFollowObjectOrderNotTheOrderComponentsWereAdded) {
  dw::GameObject* a = engine().CreateGameObject("A");
  dw::GameObject* b = engine().CreateGameObject("B");
  dw::GameObject* c = engine().CreateGameObject("C", &b->transform());
  Add<Special>(c, "c-special");
  Add<Marker>(b, "b-marker");
  b->AddComponent<Other>();
  Add<Special>(a, "a-special");  // added last, to the first object
  Add<Marker>(a, "a-marker");
  EXPECT_EQ(Labels(engine().FindObjectsOfType<Marker>()),
            (std::vector<std::string>{"a-special", "a-marker", "b-marker", "c-special"}));
  EXPECT_EQ(engine().FindObjectOfType<Marker>()->label, "a-special");
  EXPECT_EQ(engine().FindObjectsOfType<Special>().size(), 2u);
  EXPECT_EQ(engine().FindObjectsOfType<Other>().size(), 1u);

  // A destroyed component, an inactive object and one waiting for its destroy drop out.
  engine().DestroyImmediate(a->GetComponent<Special>());
  EXPECT_EQ(engine().FindObjectOfType<Marker>()->label, "a-marker");
  b->SetActive(false);
  EXPECT_EQ(Labels(engine().FindObjectsOfType<Marker>()), (std::vector<std::string>{"a-marker"}));
  EXPECT_EQ(Labels(engine().FindObjectsOfType<Marker>(true)),
            (std::vector<std::string>{"a-marker", "b-marker", "c-special"}));
  engine().Destroy(a);
  EXPECT_EQ(engine().FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(engine().FindObjectOfType<Marker>(true)->label, "b-marker");
  Step();
  // After the frame the lists are closed up and the answers stay the same.
  EXPECT_EQ(Labels(engine().FindObjectsOfType<Marker>(true)), (std::vector<std::string>{"b-marker", "c-special"}));

  // Types the lookups already know the answer for: every one of a type gone,
  // then a new one, and a type never asked about before.
  engine().DestroyImmediate(c->GetComponent<Special>());
  EXPECT_TRUE(engine().FindObjectsOfType<Special>(true).empty());
  Add<Special>(engine().CreateGameObject("D"), "d-special");
  EXPECT_EQ(Labels(engine().FindObjectsOfType<Marker>(true)), (std::vector<std::string>{"b-marker", "d-special"}));
  EXPECT_EQ(engine().FindObjectsOfType<Other>(true).size(), 1u);
  EXPECT_EQ(engine().FindObjectOfType<Stepper>(true), nullptr);
}

TEST_F(BookkeepingTest, UpdatesKeepCreationOrderWhileObjectsComeAndGo) {
  std::vector<int> order;
  std::vector<dw::Ref<dw::GameObject>> objects;
  int next = 0;
  auto make = [&] {
    dw::GameObject* o = engine().CreateGameObject("o" + std::to_string(next));
    auto* s = o->AddComponent<Stepper>();
    s->id = next++;
    s->order = &order;
    objects.emplace_back(o);
  };
  for (int i = 0; i < 300; ++i) make();
  Step();
  // Destroy two of every three, in several frames, making new ones between:
  // the lists close up their empty places on the way.
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < objects.size(); ++i)
      if (objects[i] && (i + static_cast<size_t>(round)) % 3 != 0) engine().Destroy(objects[i].get());
    for (int i = 0; i < 40; ++i) make();
    Step();
  }
  std::vector<int> expected;
  for (auto& o : objects)
    if (o) expected.push_back(o->GetComponent<Stepper>()->id);
  order.clear();
  Step();
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(engine().ObjectCount(), expected.size());
}

TEST_F(BookkeepingTest, DestroyedObjectsLeaveTheDrawingPressAndInterfaceLists) {
  auto& render = engine().Module<dw::RenderModule>();
  auto& input = engine().Module<dw::InputModule>();
  auto& ui = engine().Module<dw::UiModule>();
  std::vector<dw::Ref<dw::GameObject>> made;
  for (int i = 0; i < 50; ++i) {
    dw::GameObject* o = engine().CreateGameObject("part" + std::to_string(i));
    o->AddComponent<dw::SpriteRenderer>()->SetSprite("Part");
    o->AddComponent<dw::BoxCollider2D>();
    dw::GameObject* label = engine().CreateGameObject("label", &o->transform());
    label->AddComponent<dw::Canvas>();
    made.emplace_back(o);
  }
  Step();
  EXPECT_EQ(render.spriteRenderers().size(), 50u);
  EXPECT_EQ(input.RaycastAll({0, 0}).size(), 50u);
  EXPECT_EQ(ui.CanvasesToDraw().size(), 50u);
  // Some go at the end of a frame, some at once, and one's sprite alone.
  for (int i = 0; i < 20; ++i) engine().Destroy(made[static_cast<size_t>(i)].get());
  for (int i = 20; i < 30; ++i) engine().DestroyImmediate(made[static_cast<size_t>(i)].get());
  engine().DestroyImmediate(made[30]->GetComponent<dw::SpriteRenderer>());
  EXPECT_EQ(input.RaycastAll({0, 0}).size(), 40u);
  Step();
  EXPECT_EQ(render.spriteRenderers().size(), 19u);
  for (auto* r : render.spriteRenderers()) EXPECT_TRUE(r->alive());
  EXPECT_EQ(input.RaycastAll({0, 0}).size(), 20u);
  EXPECT_EQ(ui.CanvasesToDraw().size(), 20u);
  // A scene switch takes the rest.
  std::ofstream(dataDir() / "empty.json") << R"({"objects": []})";
  engine().LoadSceneFile(dataDir() / "empty.json");
  Step();
  EXPECT_TRUE(render.spriteRenderers().empty());
  EXPECT_TRUE(input.RaycastAll({0, 0}).empty());
  EXPECT_TRUE(ui.CanvasesToDraw().empty());
  EXPECT_EQ(Find("part40"), nullptr);
}
