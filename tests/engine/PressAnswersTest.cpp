// A press goes to every enabled component of the object it lands on, as the
// object stands when the press comes: the answers held for it stay right
// whatever the earlier answers do to the later ones or to the object.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Collider2D.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/ui/UiModule.hpp"
#include "support/EngineFixture.hpp"

namespace {

enum class Act { None, DisableNext, DestroyNextNow, DestroyNextLater, DestroyObjectNow, AddOne, AskAgain };

class Answer : public dw::Component {
 public:
  int id = 0;
  Act act = Act::None;
  Answer* next = nullptr;
  std::vector<int>* heard = nullptr;
  std::vector<size_t>* found = nullptr;
  void OnMouseDown() override {
    heard->push_back(id);
    // What changes the object is done once: a second press finds what the first left.
    const Act now = act;
    if (now != Act::AskAgain) act = Act::None;
    switch (now) {
      case Act::None: break;
      case Act::DisableNext: next->enabled(false); break;
      case Act::DestroyNextNow: engine().DestroyImmediate(next); break;
      case Act::DestroyNextLater: engine().Destroy(next); break;
      case Act::DestroyObjectNow: engine().DestroyImmediate(&gameObject()); break;
      case Act::AddOne: {
        Answer* added = gameObject().AddComponent<Answer>();
        added->id = 100 + id;
        added->heard = heard;
        added->found = found;
        break;
      }
      case Act::AskAgain: found->push_back(dw::Physics2D::RaycastAll({0, 0}).size()); break;
    }
  }
};

struct Case {
  const char* name;
  int answers;    // components that answer, after the collider
  int actor;      // which one acts (-1: none)
  Act act;
  std::vector<int> first;   // heard on the first press
  std::vector<int> second;  // heard on a second press
};

std::vector<int> Count(int n, std::vector<int> skip = {}) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i)
    if (std::find(skip.begin(), skip.end(), i) == skip.end()) out.push_back(i);
  return out;
}

}  // namespace

class PressAnswersTest : public dwtest::EngineFixture {};

TEST_F(PressAnswersTest, EveryAnswerAsTheObjectStoodWhenThePressCame) {
  std::vector<int> withAdded = Count(3);
  withAdded.push_back(101);
  const std::vector<Case> cases = {
      {"one answer", 1, -1, Act::None, {0}, {0}},
      {"a handful", 7, -1, Act::None, Count(7), Count(7)},
      {"more than are held in place", 20, -1, Act::None, Count(20), Count(20)},
      {"one switches the next off", 5, 2, Act::DisableNext, Count(5, {3}), Count(5, {3})},
      {"one switches the next off, past the held ones", 12, 9, Act::DisableNext, Count(12, {10}), Count(12, {10})},
      {"one destroys the next at once", 5, 1, Act::DestroyNextNow, Count(5, {2}), Count(5, {2})},
      {"one destroys the next at the frame's end", 5, 1, Act::DestroyNextLater, Count(5), Count(5, {2})},
      {"one destroys the object", 4, 1, Act::DestroyObjectNow, {0, 1}, {}},
      {"one destroys the object, past the held ones", 12, 10, Act::DestroyObjectNow, Count(11), {}},
      {"an added answer waits for the next press", 3, 1, Act::AddOne, Count(3), withAdded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dw::GameObject* o = engine().CreateGameObject(std::string("Pressed ") + c.name);
    o->AddComponent<dw::BoxCollider2D>()->size({10000, 10000});
    std::vector<int> heard;
    std::vector<size_t> found;
    std::vector<Answer*> answers;
    for (int i = 0; i < c.answers; ++i) {
      Answer* a = o->AddComponent<Answer>();
      a->id = i;
      a->heard = &heard;
      a->found = &found;
      answers.push_back(a);
    }
    for (int i = 0; i + 1 < c.answers; ++i) answers[static_cast<size_t>(i)]->next = answers[static_cast<size_t>(i) + 1];
    if (c.actor >= 0) answers[static_cast<size_t>(c.actor)]->act = c.act;
    answers.clear();  // raw pointers are not kept past the frame
    dw::Ref<dw::GameObject> keep(o);
    Step();
    auto& input = engine().Module<dw::InputModule>();
    const dw::Vector2 at = engine().Module<dw::UiModule>().WorldToScreen({0, 0});
    input.PointerDown(at);
    Step();
    EXPECT_EQ(heard, c.first);
    EXPECT_EQ(input.pressedObject() != nullptr, static_cast<bool>(keep));
    input.PointerUp(at);
    Step();
    heard.clear();
    input.PointerDown(at);
    Step();
    EXPECT_EQ(heard, c.second);
    input.PointerUp(at);
    Step();
    if (keep) engine().Destroy(keep.get());
    Step();
  }
}

TEST_F(PressAnswersTest, TheHitTestOfAPressStaysRightWhenAnAnswerHitTestsAgain) {
  // Two colliders under the point: the upper takes the press, and its answer
  // asking what is under the point finds both, on every press of a frame.
  dw::GameObject* low = engine().CreateGameObject("Low");
  low->AddComponent<dw::BoxCollider2D>()->size({10000, 10000});
  dw::GameObject* high = engine().CreateGameObject("High");
  auto* collider = high->AddComponent<dw::BoxCollider2D>();
  collider->size({10000, 10000});
  collider->sortingLayerName_ = "Default";
  collider->sortingOrder_ = 5;
  std::vector<int> heard;
  std::vector<size_t> found;
  Answer* a = high->AddComponent<Answer>();
  a->id = 7;
  a->act = Act::AskAgain;
  a->heard = &heard;
  a->found = &found;
  Answer* b = low->AddComponent<Answer>();
  b->id = 3;
  b->heard = &heard;
  b->found = &found;
  Step();
  auto& input = engine().Module<dw::InputModule>();
  const dw::Vector2 at = engine().Module<dw::UiModule>().WorldToScreen({0, 0});
  for (int i = 0; i < 3; ++i) {
    input.PointerDown(at);
    input.PointerUp(at);
  }
  Step();
  EXPECT_EQ(heard, (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(found, (std::vector<size_t>{2, 2, 2}));
  // With the upper one switched off the lower one answers.
  Find("High")->SetActive(false);
  input.PointerDown(at);
  Step();
  EXPECT_EQ(heard, (std::vector<int>{7, 7, 7, 3}));
}
