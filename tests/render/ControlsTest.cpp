/*
 * Presses, releases and types into small scenes at fixed screen points, then checks what the
 * controls called, how they look and which object took the press. Four tests share one scene of
 * buttons, toggles and a text field, whose named calls land on a single Probe that records them;
 * the last two load scenes of their own to see which of several overlapping objects a press
 * reaches. Each scene is stepped once before it is pressed. Counts on the Probe add up within a
 * test, so later checks build on earlier taps.
 */
#include "engine/ui/InputField.hpp"
#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

class ControlsTest : public RenderTest {
 protected:
  // The canvas centre is screen point (640, 360) and an element's anchoredPosition is added to it,
  // so Say at -300 lies at (340, 360), the point the raw presses below use. Moving Say means
  // changing those points too.
  void LoadControls() {
    Load(R"({"objects": [{"name": "Handler", "components": [{"type": "Probe"}]},)" + CanvasJson(R"(
      {"name": "Say", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [-300, 0]}}, {"type": "Image"},
        {"type": "Button", "fields": {"pressedColor": [0.5, 0.5, 0.5, 1], "onClick": [
          {"target": "Handler", "component": "Probe", "method": "Say", "arg": "hello"},
          {"target": "Handler", "method": "Pick", "arg": 3},
          {"target": "Handler", "method": "Boom"},
          {"target": "Handler", "method": "Clicked"}]}}]},
      {"name": "Off", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [-150, 0]}}, {"type": "Image"},
        {"type": "Button", "fields": {"interactable": false, "onClick": [{"target": "Handler", "method": "Clicked"}]}}]},
      {"name": "Group", "components": [{"type": "ToggleGroup"}, {"type": "CanvasGroup"}],
       "children": [
        {"name": "A", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 0]}}, {"type": "Image"},
          {"type": "Toggle", "fields": {"isOn": true, "group": "Canvas/Group", "graphic": "Canvas/Group/A/Mark",
              "onValueChanged": [{"target": "Handler", "method": "Switch"}]}}],
         "children": [{"name": "Mark", "components": [{"type": "Image"}]}]},
        {"name": "B", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [150, 0]}}, {"type": "Image"},
          {"type": "Toggle", "fields": {"group": "Canvas/Group", "graphic": "Canvas/Group/B/Mark"}}],
         "children": [{"name": "Mark", "components": [{"type": "Image"}]}]}]},
      {"name": "Code", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [0, 200], "sizeDelta": [300, 60]}}, {"type": "Image"},
        {"type": "InputField", "fields": {"textComponent": "Canvas/Code/Text", "placeholder": "Canvas/Code/Hint",
            "contentType": "IntegerNumber", "characterLimit": 6}}],
       "children": [
        {"name": "Text", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]},
        {"name": "Hint", "components": [{"type": "Text", "fields": {"text": "Please input the verification code.",
            "raycastTarget": false}}]}]})") + "]}");
    Step();
  }
  // Say, Off and toggle A all report to this one Probe, so a click count does not tell which
  // button raised it.
  Probe& handler() { return C<Probe>("Handler"); }
};

TEST_F(ControlsTest, ButtonCallsNamedMethodsWithPayloadsAndListeners) {
  LoadControls();
  int calls = 0;
  // A listener added in code runs beside the four calls listed in the scene, and the Boom call
  // does not stop it either.
  C<Button>("Canvas/Say").onClick().AddListener([&] { ++calls; });
  EXPECT_EQ(Tap("Canvas/Say"), Find("Canvas/Say"));
  EXPECT_EQ(handler().said, std::vector<std::string>{"hello"});
  EXPECT_EQ(handler().picks, std::vector<int>{3});
  EXPECT_EQ(handler().clicks, 1);  // a throwing call is logged; the rest still run
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log().Contains("boom"));
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), Find("Canvas/Say"));
  // A press that leaves the button before the release is no click.
  dwtest::PressAt(engine(), {340, 360}, stepper());
  // The release is 240 left of the button's centre and 260 above it, so clicks stays at 1, while
  // the selection stays on Say.
  dwtest::ReleaseAt(engine(), {100, 100}, stepper());
  EXPECT_EQ(handler().clicks, 1);
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), Find("Canvas/Say"));
}

TEST_F(ControlsTest, PressedAndDisabledLooks) {
  LoadControls();
  dwtest::PressAt(engine(), {340, 360}, stepper());
  // The tint must be read between press and release, as the release puts it back to white.
  EXPECT_EQ(C<Image>("Canvas/Say").transitionTint_, (Color{0.5f, 0.5f, 0.5f, 1}));
  dwtest::ReleaseAt(engine(), {340, 360}, stepper());
  EXPECT_EQ(C<Image>("Canvas/Say").transitionTint_, Color::white());
  EXPECT_EQ(handler().clicks, 1);
  // The scene gives Off no colour for its disabled state, so this half alpha is the button's
  // default.
  EXPECT_EQ(C<Image>("Canvas/Off").transitionTint_.a, 0.5f);
  Tap("Canvas/Off");
  // The 1 is Say's earlier click; Off calls the same method, so a click let through would make it
  // 2.
  EXPECT_EQ(handler().clicks, 1);
  C<Button>("Canvas/Off").interactable(true);
  Tap("Canvas/Off");
  EXPECT_EQ(handler().clicks, 2);
  EXPECT_EQ(C<Image>("Canvas/Off").transitionTint_, Color::white());
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
  LoadControls();
  EXPECT_TRUE(C<Toggle>("Canvas/Group/A").isOn());
  // The mark of a toggle that is off is hidden by a tint with alpha 0; its object is not switched
  // off.
  EXPECT_EQ(C<Image>("Canvas/Group/B/Mark").transitionTint_.a, 0);
  Tap("Canvas/Group/B");
  EXPECT_TRUE(C<Toggle>("Canvas/Group/B").isOn());
  EXPECT_FALSE(C<Toggle>("Canvas/Group/A").isOn());
  // Only A reports its changes. The single false comes from the group turning A off when B went
  // on, and loading A as on reported nothing.
  EXPECT_EQ(handler().switches, std::vector<bool>{false});
  EXPECT_EQ(C<Image>("Canvas/Group/B/Mark").transitionTint_.a, 1);
  Tap("Canvas/Group/B");  // the last one on stays on
  EXPECT_TRUE(C<Toggle>("Canvas/Group/B").isOn());
  C<ToggleGroup>("Canvas/Group").allowSwitchOff(true);
  Tap("Canvas/Group/B");
  EXPECT_FALSE(C<Toggle>("Canvas/Group/B").isOn());
  // A canvas group that is not interactable stops its toggles.
  C<CanvasGroup>("Canvas/Group").interactable(false);
  // Both toggles are off and the group's rule would let A go on, so only the canvas group can be
  // what stops this tap.
  Tap("Canvas/Group/A");
  EXPECT_FALSE(C<Toggle>("Canvas/Group/A").isOn());
}

TEST_F(ControlsTest, TextFieldTakesTypedTextWhenFocused) {
  LoadControls();
  std::vector<std::string> ended;
  C<InputField>("Canvas/Code").onEndEdit().AddListener([&](std::string s) { ended.push_back(s); });
  bool keyboard = false;
  ui().textInputHook = [&](bool on) { keyboard = on; };
  // Typed before any focus, these digits are dropped and not held back: the text below starts with
  // a single 12.
  input().TypeText("12");
  Step();
  EXPECT_EQ(C<InputField>("Canvas/Code").text(), "");  // not focused yet
  EXPECT_TRUE(Find("Canvas/Code/Hint")->activeSelf());
  Tap("Canvas/Code");
  EXPECT_TRUE(C<InputField>("Canvas/Code").isFocused());
  EXPECT_TRUE(keyboard);
  input().TypeText("12a-3");  // digits only: the letter and the inner minus are dropped
  input().TypeText("45678");  // six at most
  // Keys apply in order and the limit acts as each arrives: 123, then 123456 with 7 and 8 refused,
  // then 12345. Cutting to six only at the end would leave 123456.
  input().Backspace();
  Step();
  EXPECT_EQ(C<InputField>("Canvas/Code").text(), "12345");
  EXPECT_EQ(C<Text>("Canvas/Code/Text").text(), "12345");
  EXPECT_FALSE(Find("Canvas/Code/Hint")->activeSelf());
  // A press elsewhere ends the edit.
  TapAt({50, 50});
  EXPECT_FALSE(C<InputField>("Canvas/Code").isFocused());
  EXPECT_FALSE(keyboard);
  EXPECT_EQ(ended, std::vector<std::string>{"12345"});
  // Text set from code is held to the limit as well: nine digits become six.
  C<InputField>("Canvas/Code").text("999999999");
  EXPECT_EQ(C<InputField>("Canvas/Code").text(), "999999");
}

TEST_F(ControlsTest, ALayerThatStopsTakingPressesLetsThemThrough) {
  // Dark is stretched over the whole canvas and Part's box lies behind it at the middle of the
  // screen, so one point tests both.
  Load(R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "Part", "components": [{"type": "BoxCollider2D", "fields": {"size": [4, 4]}}, {"type": "Probe"}]},
    {"name": "Help", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720], "sortingOrder": 5}},
        {"type": "GraphicRaycaster"}],
     "children": [{"name": "Dark", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Image", "fields": {"color": [0, 0, 0, 0.5]}}]}]}]})");
  Step();
  EXPECT_EQ(TapAt({640, 360}), Find("Help/Dark"));
  EXPECT_EQ(C<Probe>("Part").downs, 0);
  C<GraphicRaycaster>("Help").enabled(false);
  EXPECT_EQ(TapAt({640, 360}), Find("Part"));
  EXPECT_EQ(C<Probe>("Part").downs, 1);
  // The raycaster goes back on first, so that the image's own raycastTarget is all that lets the
  // next press through.
  C<GraphicRaycaster>("Help").enabled(true);
  C<Image>("Help/Dark").raycastTarget(false);
  EXPECT_EQ(TapAt({640, 360}), Find("Part"));
}

TEST_F(ControlsTest, TopmostCanvasAndLaterSiblingTakeThePress) {
  Load(R"({"objects": [)" + CanvasJson(R"(
      {"name": "Back", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Front", "components": [{"type": "Image"}, {"type": "Button"}]})") + "," +
       R"({"name": "Popup", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720],
            "sortingOrder": 3}}],
          "children": [{"name": "Frame", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [80, 0]}},
            {"type": "Image"}, {"type": "Button"}]}]}]})");
  Step();
  // Back and Front share the same place at 640, so the later sibling wins; Frame, centred at 720,
  // does not reach 600.
  EXPECT_EQ(TapAt({600, 360}), Find("Canvas/Front"));
  EXPECT_EQ(TapAt({690, 360}), Find("Popup/Frame"));
  Find("Canvas/Front")->transform().SetAsFirstSibling();
  EXPECT_EQ(TapAt({600, 360}), Find("Canvas/Back"));
  C<Canvas>("Popup").sortingOrder(-1);
  // 680 is 40 from both centres, 640 and 720, so the order of the canvases alone decides, and -1
  // puts Popup beneath.
  EXPECT_EQ(TapAt({680, 360}), Find("Canvas/Back"));
}
