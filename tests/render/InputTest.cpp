/*
 * Feeds pointer, touch and SDL events into the engine and checks which object answers them: an
 * interface element where one takes the press, otherwise a 2D collider. Scenes are JSON strings
 * put together by the helpers below, and Probe components record what reached their object, so a
 * test can also show that the objects underneath got nothing. Input given through input() or the
 * SDL pump is checked after the next Step, since that frame is where it takes effect. Window
 * focus, pause and quit events differ: their results are checked straight after the pump handles
 * them.
 */
#include <SDL2/SDL.h>

#include "engine/input/SdlEvents.hpp"
#include "engine/ui/InputField.hpp"
#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

namespace {
// Half the view height is 5 units, so 720 pixels show 10 units and one world unit is 72 pixels.
// World (0, 0) lands on screen (640, 360); the pixel numbers in the tests below rest on this.
const char* kCamera = R"({"name": "Camera", "position": [0, 0, -10],
  "components": [{"type": "Camera", "fields": {"orthographicSize": 5}}]})";

// The sprite and its collider share one size, so what is drawn is also what can be pressed, and
// the sprite's layer and order rank the collider. colliderExtra goes after the collider's "fields"
// object, not inside it, so it must start with a comma, as in , "enabled": false.
std::string Box(const std::string& name, float x, float y, const std::string& layer, int order, float size = 2,
                const std::string& colliderExtra = "") {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": ")" + name + R"(", "sortingLayerName": ")" + layer +
         R"(", "sortingOrder": )" + std::to_string(order) + R"(, "size": [)" + std::to_string(size) + ", " +
         std::to_string(size) + R"(]}},
      {"type": "BoxCollider2D", "fields": {"size": [)" + std::to_string(size) + ", " + std::to_string(size) + "]}" +
         colliderExtra + R"(},
      {"type": "Probe"}]})";
}

// A comma always follows the camera, so objects must hold at least one JSON object; several are
// joined by commas by the caller.
std::string Scene(const std::string& objects) { return R"({"objects": [)" + std::string(kCamera) + "," + objects + "]}"; }
}  // namespace

class InputTest : public RenderTest {};

TEST_F(InputTest, ButtonOverAColliderTakesThePressAndTheColliderDoesNot) {
  // The button sits at canvas (-400, 200): screen (240, 560), world (-5.56, 2.78).
  Load(Scene(Box("Behind", -5.5556f, 2.7778f, "Kitchen", 0, 3) + "," + CanvasJson(R"(
    {"name": "Button", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [-400, 200], "sizeDelta": [200, 100]}},
      {"type": "Image"}, {"type": "Probe"},
      {"type": "Button", "fields": {"onClick": [{"target": "Canvas/Button", "method": "Clicked"}]}}]})")));
  Step();
  EXPECT_EQ(Tap("Canvas/Button"), Find("Canvas/Button"));
  EXPECT_EQ(C<Probe>("Canvas/Button").clicks, 1);
  EXPECT_EQ(C<Probe>("Behind").downs, 0);
  // Below the button the same collider takes presses.
  auto below = ui().WorldToScreen({-5.5556f, 1.6f});
  // World y 1.6 is screen y 475: under the button, whose lower edge is at 560 - 50 = 510, yet
  // still on the 3-unit box, which reaches down to 452.
  EXPECT_EQ(TapAt(below), Find("Behind"));
  EXPECT_EQ(C<Probe>("Behind").downs, 1);
  EXPECT_EQ(C<Probe>("Behind").ups, 1);
  EXPECT_EQ(C<Probe>("Canvas/Button").clicks, 1);
}

TEST_F(InputTest, AnElementThatHandsPressesToTheWorldShieldsTheButtonsBelowIt) {
  // A full-screen layer over a button and a collider: the button is shielded,
  // the collider takes the press as if the layer were not there.
  Load(Scene(Box("Behind", -5.5556f, 2.7778f, "Kitchen", 0, 3) + "," + CanvasJson(R"(
    {"name": "Button", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [-400, 200], "sizeDelta": [200, 100]}},
      {"type": "Image"}, {"type": "Probe"},
      {"type": "Button", "fields": {"onClick": [{"target": "Canvas/Button", "method": "Clicked"}]}}]},
    {"name": "Layer", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "Image", "fields": {"color": "#00000080", "blocksWorld": false}}]})")));
  Step();
  const Vector2 at = ui().ScreenPointOf(*Find("Canvas/Button")->GetComponent<RectTransform>());
  // The layer is the later sibling, so it lies above the button and is what the ray cast names.
  // Being topmost and taking the press are separate answers: TakesPress is false at the very same
  // point.
  EXPECT_EQ(ui().RaycastTop(at), Find("Canvas/Layer"));
  EXPECT_FALSE(ui().TakesPress(at));
  EXPECT_EQ(TapAt(at), Find("Behind"));
  EXPECT_EQ(C<Probe>("Behind").downs, 1);
  EXPECT_EQ(C<Probe>("Canvas/Button").clicks, 0);
  // Where no collider stands the press goes nowhere.
  EXPECT_EQ(TapAt(ui().WorldToScreen({5, -3})), nullptr);
  EXPECT_EQ(C<Probe>("Canvas/Button").clicks, 0);
}

TEST_F(InputTest, OverlappingCollidersResolveToTheUpperSortingLayerThenOrder) {
  // With size 2 the boxes span x -1 to 1, -0.5 to 1.5 and -1.5 to 0.5, so all three cover x = 0.
  // Low has the highest order, 50, but in a lower layer, which shows that the layer is compared
  // before the order.
  Load(Scene(Box("Low", 0, 0, "Background", 50) + "," + Box("High", 0.5f, 0, "Kitchen", 0) + "," +
             Box("HighBelow", -0.5f, 0, "Kitchen", -1)));
  Step();
  EXPECT_EQ(TapAt(ui().WorldToScreen({0, 0})), Find("High"));
  EXPECT_EQ(C<Probe>("High").downs, 1);
  EXPECT_EQ(C<Probe>("Low").downs, 0);
  EXPECT_EQ(C<Probe>("HighBelow").downs, 0);
  // Ray-cast all gives every hit, topmost first.
  auto hits = Physics2D::RaycastAll({0, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0]->gameObject().name(), "High");
  EXPECT_EQ(hits[1]->gameObject().name(), "HighBelow");
  EXPECT_EQ(hits[2]->gameObject().name(), "Low");
  // Only the low one lies under this point.
  EXPECT_EQ(TapAt(ui().WorldToScreen({-1.2f, 0})), Find("HighBelow"));
  // Just inside the boxes' upper edge at y = 1, the same three overlap and the same one wins.
  EXPECT_EQ(TapAt(ui().WorldToScreen({0, 0.99f})), Find("High"));
}

TEST_F(InputTest, TiesGoToTheNearerThenTheLaterCollider) {
  Load(Scene(Box("First", 0, 0, "Kitchen", 0) + "," + Box("Second", 0, 0, "Kitchen", 0)));
  Step();
  // Layer, order and depth are all equal here, so the collider that comes later in the scene wins.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject().name(), "Second");
  // The camera looks from z = -10, so z = -1 is nearer to it than 0. Depth is compared before
  // scene order, and the query sees the move without a Step.
  Find("First")->transform().localPosition({0, 0, -1});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject().name(), "First");
}

TEST_F(InputTest, ADisabledColliderOrInactiveObjectIsSkipped) {
  // The two objects that must be skipped sit in higher layers than Bottom, so either would win the
  // press if its state were ignored.
  Load(Scene(Box("Bottom", 0, 0, "Background", 0) + "," +
             Box("Top", 0, 0, "Effects", 0, 2, R"(, "enabled": false)") + "," + Box("Hidden", 0, 0, "Overlay", 0)));
  Find("Hidden")->SetActive(false);
  Step();
  EXPECT_EQ(TapAt(ui().WorldToScreen({0, 0})), Find("Bottom"));
  EXPECT_EQ(C<Probe>("Top").downs, 0);
  EXPECT_EQ(C<Probe>("Hidden").downs, 0);
  // Switching the collider back on puts Top above Bottom again, which shows that its disabled
  // state alone had kept it out.
  Find("Top")->GetComponent<Collider2D>()->enabled(true);
  EXPECT_EQ(TapAt(ui().WorldToScreen({0, 0})), Find("Top"));
  EXPECT_EQ(C<Probe>("Top").downs, 1);
}

TEST_F(InputTest, ColliderSortsByTheSpritesBelowIt) {
  Load(Scene(Box("Counter", 0, 0, "Counter", 0) + R"(,
    {"name": "Customer", "components": [{"type": "CircleCollider2D", "fields": {"radius": 1}}, {"type": "Probe"}],
     "children": [{"name": "Body", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Body", "sortingLayerName": "CustomerIdol1"}}]},
       {"name": "Hat", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Hat", "sortingLayerName": "Chef"}}]}]})"));
  Step();
  // The hat's layer (above the counter) counts for the customer's collider.
  EXPECT_EQ(TapAt(ui().WorldToScreen({0, 0})), Find("Customer"));
  // With both sprites in CustomerIdol1 nothing of the customer is above the counter any more. The
  // collider's rank must follow the change rather than stay as it was at load.
  Get<SpriteRenderer>("Customer/Hat")->sortingLayerName("CustomerIdol1");
  EXPECT_EQ(TapAt(ui().WorldToScreen({0, 0})), Find("Counter"));
}

TEST_F(InputTest, PolygonColliderTakesPressesInsideItsOutline) {
  Load(Scene(R"({"name": "Tri", "components": [
      {"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [2, 0], [0, 2]]}}, {"type": "Probe"}]})"));
  Step();
  EXPECT_EQ(TapAt(ui().WorldToScreen({0.4f, 0.4f})), Find("Tri"));
  // This point is inside the triangle's bounding box but past its slanted side: 1.6 + 1.6 = 3.2 is
  // more than 2, while the point above gives 0.8.
  EXPECT_EQ(TapAt(ui().WorldToScreen({1.6f, 1.6f})), nullptr);
  EXPECT_EQ(C<Probe>("Tri").downs, 1);
}

TEST_F(InputTest, OverlapBeginNamesTheOtherObjectOncePerContact) {
  Load(Scene(R"({"name": "Wheel", "components": [
      {"type": "CircleCollider2D", "fields": {"radius": 1, "isTrigger": true}}, {"type": "Probe"}]},
    {"name": "Arrow", "position": [5, 0], "components": [
      {"type": "BoxCollider2D", "fields": {"size": [0.5, 0.5]}}, {"type": "Probe"}]})"));
  Step();
  EXPECT_TRUE(C<Probe>("Wheel").touched.empty());
  // The arrow's left edge is now at 0.9 - 0.25 = 0.65, inside the wheel's radius of 1.
  Find("Arrow")->transform().localPosition({0.9f, 0, 0});
  Step();
  // A second frame in the same contact must not report it again.
  Step();
  EXPECT_EQ(C<Probe>("Wheel").touched, std::vector<std::string>{"Arrow"});
  EXPECT_EQ(C<Probe>("Arrow").touched, std::vector<std::string>{"Wheel"});
  // The left edge at 2.75 is clear of the wheel. The Step after this move lets a frame see the two
  // apart; without it, coming back would look like one unbroken contact.
  Find("Arrow")->transform().localPosition({3, 0, 0});
  Step();
  Find("Arrow")->transform().localPosition({0, 0, 0});
  Step();
  EXPECT_EQ(C<Probe>("Wheel").touched.size(), 2u);
}

TEST_F(InputTest, PointerOverTheUserInterface) {
  Load(Scene(CanvasJson(R"(
    {"name": "Panel", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}}, {"type": "Image"}]},
    {"name": "Label", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [400, 0]}},
      {"type": "Text", "fields": {"text": "x", "raycastTarget": false}}]})")));
  Step();
  // The panel covers x 540 to 740 and y 260 to 460, so the middle of the screen is over it.
  input().PointerMove({640, 360});
  Step();
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  input().PointerMove({1040, 360});
  Step();
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());  // the label does not take presses
  input().PointerMove({100, 100});
  Step();
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(InputTest, AGroupAboveACanvasLetsItsPressesThroughUntilItBlocksAgain) {
  // The group stands above the canvas, not in it: the hit test must still ask it.
  Load(Scene(R"({"name": "Holder", "components": [{"type": "CanvasGroup", "fields": {"blocksRaycasts": false}}],
    "children": [)" + CanvasJson(R"(
      {"name": "Panel", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}}, {"type": "Image"}]})") + "]}"));
  Step();
  input().PointerMove({640, 360});
  Step();
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
  // The pointer stays where it was: one frame is enough for the changed group to alter the answer.
  C<CanvasGroup>("Holder").blocksRaycasts(true);
  Step();
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  input().PointerMove({1000, 360});  // beside the panel
  Step();
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(InputTest, PressMovedThresholdAndMouseState) {
  Load(Scene(Box("Thing", 0, 0, "Kitchen", 0)));
  Step();
  input().PointerDown({640, 360});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  // About 5.4 pixels from the press, sqrt(25 + 4), which still counts as holding still; the next
  // move, 60 pixels along x, does not.
  input().PointerMove({645, 362});
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(input().pressMoved());
  input().PointerMove({700, 362});
  Step();
  EXPECT_TRUE(input().pressMoved());
  // The box reaches 72 pixels from the middle, x 568 to 712, so the release at 700 is still over
  // it.
  input().PointerUp({700, 362});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition().x, 700);
  // The press belonged to the collider, so its release does too.
  EXPECT_EQ(C<Probe>("Thing").downs, 1);
  EXPECT_EQ(C<Probe>("Thing").ups, 1);
  // The press was made without the touch flag, so it drives the mouse state but adds no touch.
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchPhasesOfTheOnePointer) {
  Step();
  // The second argument makes this press a touch. No scene is loaded, as the phases need none.
  input().PointerDown({100, 100}, true);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // A frame without any event turns Began into Stationary.
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  input().PointerMove({120, 100});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 20);
  input().PointerUp({120, 100});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The ended touch stays readable for one frame, then it is gone.
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::touchSupported());
}

TEST_F(InputTest, DownAndUpInOneFrameStillClick) {
  Load(Scene(CanvasJson(R"(
    {"name": "Button", "components": [{"type": "Image"}, {"type": "Probe"},
      {"type": "Button", "fields": {"onClick": [{"method": "Clicked"}]}}]})")));
  Step();
  input().PointerDown({640, 360});
  // No Step between the two, so one frame gets both the press and the release and must not let one
  // cancel the other.
  input().PointerUp({640, 360});
  Step();
  EXPECT_EQ(C<Probe>("Canvas/Button").clicks, 1);
}

namespace {
// The event is zeroed first, so fields not set here hold 0. A which of SDL_TOUCH_MOUSEID marks a
// mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
// x and y are fractions of the window from 0 to 1, as SDL reports fingers, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
}  // namespace

TEST_F(InputTest, SdlTouchCountsOnceAndExtraFingersAreIgnored) {
  Load(Scene(Box("Thing", 0, 0, "Kitchen", 0)));
  Step();
  SdlEventPump pump(engine());
  // Finger fractions need a size to become pixels: 0.5 of 1280 is 640.
  pump.SetDrawableSize(1280, 720);
  pump.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  pump.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID));  // SDL's made-up mouse press
  pump.Handle(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));                          // a second finger
  SDL_Event fromMouse = Finger(SDL_FINGERDOWN, 9, 0.2f, 0.2f);
  fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;  // a touch SDL made up from the mouse
  pump.Handle(fromMouse);
  Step();
  EXPECT_EQ(C<Probe>("Thing").downs, 1);
  EXPECT_EQ(Input::touchCount(), 1);
  // The first finger keeps the pointer: the others would have put it at 128 or 256.
  EXPECT_EQ(Input::GetTouch(0).position.x, 640);
  pump.Handle(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0));  // the other finger's release does not end the press
  // Both releases arrive before the same Step, yet the collider must count one.
  pump.Handle(MouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID));
  pump.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  Step();
  EXPECT_EQ(C<Probe>("Thing").ups, 1);
  // A real mouse is the pointer too; window y runs downwards.
  pump.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 640, 300));
  Step();
  // 720 - 300 = 420, still on the box, which spans y 288 to 432, so the second press counts.
  EXPECT_EQ(Input::mousePosition().y, 420);
  EXPECT_EQ(C<Probe>("Thing").downs, 2);
}

TEST_F(InputTest, SdlKeysFocusPauseAndQuit) {
  Load(Scene(R"({"name": "Listener", "components": [{"type": "Probe"}]})"));
  Step();
  SdlEventPump pump(engine());
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_AC_BACK;
  pump.Handle(key);
  Step();
  EXPECT_EQ(C<Probe>("Listener").backs, 1);  // down during one frame
  // No key-up was sent, so this frame shows that a key press is not counted again while the key
  // stays down.
  Step();
  EXPECT_EQ(C<Probe>("Listener").backs, 1);
  // Escape counts as the back key too.
  key.key.keysym.sym = SDLK_ESCAPE;
  pump.Handle(key);
  Step();
  EXPECT_EQ(C<Probe>("Listener").backs, 2);
  key.key.repeat = 1;  // a held key does not repeat the back key
  pump.Handle(key);
  Step();
  EXPECT_EQ(C<Probe>("Listener").backs, 2);

  SDL_Event w{};
  w.type = SDL_WINDOWEVENT;
  w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  pump.Handle(w);
  w.window.event = SDL_WINDOWEVENT_MINIMIZED;
  pump.Handle(w);
  // A repeated minimize must not pause twice: pauses below holds a single true.
  pump.Handle(w);
  w.window.event = SDL_WINDOWEVENT_RESTORED;
  pump.Handle(w);
  w.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  pump.Handle(w);
  EXPECT_EQ(C<Probe>("Listener").focus, (std::vector<bool>{false, true}));
  EXPECT_EQ(C<Probe>("Listener").pauses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(pump.quitRequested());
  SDL_Event q{};
  q.type = SDL_QUIT;
  pump.Handle(q);
  EXPECT_TRUE(pump.quitRequested());
}
