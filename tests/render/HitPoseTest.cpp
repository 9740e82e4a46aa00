// A press keeps each shown element's world matrix between presses while
// nothing up its chain moves: whatever moves, turns, flattens or changes
// parent between two presses, the next press finds what a fresh look would.
#include <functional>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

class HitPoseTest : public RenderTest {
 protected:
  // Ui/Panel/Button (100 x 100) at the middle of the screen, Ui/Aside (no
  // picture) 400 to the right.
  void LoadScene() {
    Load(R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]},)" +
         NamedCanvasJson("Ui", 0,
                         R"({"name": "Panel", "components": [{"type": "RectTransform"}], "children": [)" +
                             ImageElementJson("Button", 0, 100) +
                             R"(]}, {"name": "Aside", "components": [{"type": "RectTransform", "fields": )"
                             R"({"anchoredPosition": [400, 0]}}]})") +
         "]}");
    Step();
  }
  // What a press at the point reaches, asked and then pressed through the pointer.
  std::string PressAt(Vector2 at) {
    const std::string top = PathOf(ui().RaycastTop(at));
    input().PointerDown(at);
    Step();
    const bool taken = ui().pressOnUi();
    input().PointerUp(at);
    Step();
    EXPECT_EQ(taken, top != "-");
    return top;
  }
};

TEST_F(HitPoseTest, EveryMoveUpTheChainIsSeenByTheNextPress) {
  const Vector2 middle{640, 360};
  struct Case {
    const char* what;
    std::function<void()> change;
    Vector2 at;
    const char* top;
  };
  auto t = [&](const std::string& path) -> Transform& { return Find(path)->transform(); };
  const Case cases[] = {
      {"nothing changed", [] {}, middle, "Ui/Panel/Button"},
      {"the panel moved away", [&] { t("Ui/Panel").localPosition({300, 0, 0}); }, middle, "-"},
      {"the panel moved, pressed where it went", [&] { t("Ui/Panel").localPosition({300, 0, 0}); }, {940, 360},
       "Ui/Panel/Button"},
      {"the panel grown", [&] { t("Ui/Panel").localScale({3, 3, 1}); }, {780, 360}, "Ui/Panel/Button"},
      {"the panel flattened", [&] { t("Ui/Panel").localScale({0, 1, 1}); }, middle, "-"},
      {"the panel flattened and grown again",
       [&] {
         t("Ui/Panel").localScale({0, 1, 1});
         Step();
         ui().RaycastTop(middle);
         t("Ui/Panel").localScale({2, 2, 1});
       },
       {730, 360}, "Ui/Panel/Button"},
      {"the panel turned, the button off its middle",
       [&] {
         C<RectTransform>("Ui/Panel/Button").anchoredPosition({200, 0});
         Step();
         ui().RaycastTop({840, 360});
         t("Ui/Panel").localEulerAngles({0, 0, 90});
       },
       {640, 560}, "Ui/Panel/Button"},
      {"the button moved to the other parent", [&] { t("Ui/Panel/Button").SetParent(&t("Ui/Aside"), false); },
       {1040, 360}, "Ui/Aside/Button"},
      {"the button moved to the other parent, keeping its place",
       [&] { t("Ui/Panel/Button").SetParent(&t("Ui/Aside"), true); }, middle, "Ui/Aside/Button"},
      {"the panel switched off, moved, switched on",
       [&] {
         Find("Ui/Panel")->SetActive(false);
         Step();
         ui().RaycastTop(middle);
         t("Ui/Panel").localPosition({0, -200, 0});
         Find("Ui/Panel")->SetActive(true);
       },
       {640, 160}, "Ui/Panel/Button"},
      {"the button destroyed, another made where it was",
       [&] {
         engine().DestroyImmediate(Find("Ui/Panel/Button"));
         GameObject* o = engine().CreateGameObject("Other", &t("Ui/Panel"));
         auto* rt = o->AddComponent<RectTransform>();
         rt->sizeDelta({100, 100});
         rt->anchoredPosition({0, 100});
         o->AddComponent<Image>();
       },
       {640, 460}, "Ui/Panel/Other"},
      // Made the same way twice, so the second likely lies where the first
      // did and has had as many moves: only its place differs.
      {"an element made, pressed, destroyed and made again elsewhere",
       [&] {
         auto make = [&](Vector2 at) {
           GameObject* o = engine().CreateGameObject("Other", &t("Ui/Panel"));
           auto* rt = o->AddComponent<RectTransform>();
           rt->sizeDelta({100, 100});
           rt->anchoredPosition(at);
           o->AddComponent<Image>();
         };
         engine().DestroyImmediate(Find("Ui/Panel/Button"));
         make({0, 100});
         Step();
         EXPECT_EQ(PressAt({640, 460}), "Ui/Panel/Other");
         engine().DestroyImmediate(Find("Ui/Panel/Other"));
         make({0, -100});
       },
       {640, 260}, "Ui/Panel/Other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadScene();
    // Pressed once first, so that the button's matrix is kept.
    ASSERT_EQ(PressAt(middle), "Ui/Panel/Button");
    c.change();
    Step();
    EXPECT_EQ(PressAt(c.at), c.top);
    // And asked twice more, once kept: the same answer.
    EXPECT_EQ(PathOf(ui().RaycastTop(c.at)), c.top);
    engine().DestroyImmediate(Find("Ui"));
    engine().DestroyImmediate(Find("Camera"));
    Step();
  }
}
