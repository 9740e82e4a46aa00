/*
 * Runs animators inside an engine, frame by frame, and checks their state changes, clip events,
 * parameters, controller swaps and the showing and hiding of children. Tests usually put an
 * EventProbe beside the Animator, step the time, and read back what the probe, the callbacks and
 * the log recorded. Two parameterised suites alter a named child between state changes or before
 * the animator wakes, and a third lets children switch each other during a state change. The last
 * part parses controller documents without an engine. Many expected numbers rest on the fixture
 * controllers, so changing those files changes what is true here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/BuildPaths.hpp"
#include "support/FixturesDir.hpp"
#include "engine/Log.hpp"
#include "engine/anim/Animator.hpp"
#include "support/EngineFixture.hpp"

using dw::Animator;
using dw::AnimatorController;
using dw::Component;
using dw::GameObject;

namespace {

// Receives animation events and sprites by name.
class EventProbe : public Component {
 public:
  int halves = 0;
  int begins = 0;
  int lastBeginArg = 0;
  int finales = 0;
  std::vector<std::string> sprites;
  // The frame number of each OnHalf call, from which a test measures how far apart two loops
  // called it.
  std::vector<int64_t> halfFrames;
  void OnHalf() {
    ++halves;
    halfFrames.push_back(dw::Time::frameCount());
  }
  void OnBegin(int arg) {
    ++begins;
    lastBeginArg = arg;
  }
  void OnFinale() { ++finales; }
  void SetSprite(std::string name) { sprites.push_back(std::move(name)); }
  // Destroys the object from inside its own animation event, so the probe and the animator are
  // already gone when this returns to the animator's step. Nothing here may touch a member after
  // the call.
  void DestroySelf() { engine().DestroyImmediate(&gameObject()); }
};

// Sets a bool parameter from its Update on a chosen frame, as game code does.
class Opener : public Component {
 public:
  // With -1 no frame matches, so an Opener does nothing until a test picks its frame.
  int64_t openOnFrame = -1;
  void Update() override {
    if (dw::Time::frameCount() == openOnFrame) gameObject().GetComponent<Animator>()->SetBool("IsOpen", true);
  }
};

// Attached by name in Machine.json to its "Ready" state.
class ResetOnExit : public dw::StateMachineBehaviour {
 public:
  // The counts are kept as parameters of the animator, since a test holds the animator but never
  // the behaviour object. An integer nobody has set reads as 0, so the first entry stores 1.
  void OnStateEnter(Animator& a, const dw::AnimatorStateInfo&) override { a.SetInteger("ReadyEnters", a.GetInteger("ReadyEnters") + 1); }
  void OnStateExit(Animator& a, const dw::AnimatorStateInfo& s) override {
    a.SetInteger("ReadyExits", a.GetInteger("ReadyExits") + 1);
    // Keeps the time reached in the state being left, so that a test can tell the exit callback
    // was given that state's progress and not a fresh zero.
    a.SetFloat("ExitNormalizedTime", s.normalizedTime);
  }
};

}  // namespace

// Animation events and sprites reach the probe by these texts, so a method missing from this list
// could not be called by a controller, although C++ code could still call it.
DISHWOLD_COMPONENT(EventProbe)
    .method("OnHalf", &EventProbe::OnHalf)
    .method("OnBegin", &EventProbe::OnBegin)
    .method("OnFinale", &EventProbe::OnFinale)
    .method("SetSprite", &EventProbe::SetSprite)
    .method("DestroySelf", &EventProbe::DestroySelf);
DISHWOLD_COMPONENT(Opener);
// Machine.json refers to the behaviour by name, so it has to be registered; a controller naming an
// unknown behaviour is refused, as one of the ControllerValidation cases shows.
DISHWOLD_STATE_BEHAVIOUR(ResetOnExit);

namespace {

class AnimatorTest : public dwtest::EngineFixture {
 protected:
  void SetUp() override { StartEngine(FixtureContent()); }

  // An object with an animator playing `controller` (and an event probe).
  Animator* Make(const std::string& controller, const std::string& name = "Thing") {
    GameObject* o = engine().CreateGameObject(name);
    // The member points at the probe of the latest Make, so a test with two animators has to save
    // the first probe before it calls Make again.
    probe = o->AddComponent<EventProbe>();
    auto* a = o->AddComponent<Animator>();
    // An empty name leaves the animator without a controller, which the test of undeclared
    // parameters uses.
    if (!controller.empty()) {
      EXPECT_TRUE(a->SetController(controller)) << log().Dump();
    }
    return a;
  }

  EventProbe* probe = nullptr;
};

TEST_F(AnimatorTest, ExitCallbackFiresOnTheFrameTheStateIsLeft) {
  Animator* a = Make("Door");
  a->gameObject().AddComponent<Opener>()->openOnFrame = 5;
  std::vector<std::string> order;
  int64_t exitFrame = -1, enterFrame = -1;
  a->OnStateExit("Closed", [&](Animator& self, const dw::AnimatorStateInfo& s) {
    exitFrame = dw::Time::frameCount();
    order.push_back("exit " + std::string(s.name));
    EXPECT_TRUE(self.IsInState("Closed"));  // still the state being left
  });
  a->OnStateEnter("Open", [&](Animator&, const dw::AnimatorStateInfo& s) {
    enterFrame = dw::Time::frameCount();
    order.push_back("enter " + std::string(s.name));
  });
  // Four steps end on frame 4, so the next one is frame 5, on which the Opener acts. Nothing may
  // have left Closed before that.
  StepFrames(4);
  EXPECT_TRUE(a->IsInState("Closed"));
  EXPECT_EQ(exitFrame, -1);
  Step();  // frame 5: Update sets the bool, the animators step takes the transition
  EXPECT_EQ(exitFrame, 5);
  EXPECT_EQ(enterFrame, 5);
  EXPECT_TRUE(a->IsInState("Open"));
  EXPECT_EQ(order, (std::vector<std::string>{"exit Closed", "enter Open"}));
  // Staying in Open for three more frames must add nothing to the list: the callbacks mark the
  // change of state, not the time spent in it.
  StepFrames(3);
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(AnimatorTest, EnterCallbackOfTheEntryStateRunsOnTheFirstStep) {
  Animator* a = Make("Door");
  int enters = 0;
  // The entry state can be read at once, but its enter callback waits for the first step. That gap
  // is what lets a callback registered after the controller was set still hear of the entry; the
  // second step must not repeat it.
  a->OnStateEnter("Closed", [&](Animator&, const dw::AnimatorStateInfo&) { ++enters; });
  EXPECT_TRUE(a->IsInState("Closed"));  // readable before any step
  Step();
  Step();
  EXPECT_EQ(enters, 1);
}

TEST_F(AnimatorTest, EventAtHalfOfAOneSecondLoopCallsItsMethodOncePerLoop) {
  Make("Blink");
  StepSeconds(0.45);
  EXPECT_EQ(probe->halves, 0);
  StepSeconds(0.1);
  EXPECT_EQ(probe->halves, 1);
  // The half events at 0.5, 1.5 and 2.5 s lie before 2.85 s and the next, at 3.5 s, after it,
  // hence three. The begin events at 0, 1 and 2 s also make three.
  StepSeconds(2.3);  // 2.85 s in all
  EXPECT_EQ(probe->halves, 3);
  // One call per loop, never two in a frame.
  for (size_t i = 1; i < probe->halfFrames.size(); ++i) EXPECT_NEAR(probe->halfFrames[i] - probe->halfFrames[i - 1], 60, 1);
  // The event at 0 s runs when the state is entered, with its argument, then once per later loop.
  EXPECT_EQ(probe->begins, 3);
  EXPECT_EQ(probe->lastBeginArg, 7);
}

TEST_F(AnimatorTest, EventsOfALoopAreNotLostInALongFrame) {
  Make("Blink");
  Step(1.0 / 60);
  // The cap on a frame's length is raised first, because a cap below 2.5 s would shorten the long
  // step and the expected events would never come due.
  engine().time().maximumDeltaTime = 10;
  Step(2.5);  // one long frame passes 0.5, 1.0 (begin), 1.5, 2.0 (begin), 2.5
  // The long frame holds three half events but only two begins; the third begin came from the
  // short step before it, which entered the state.
  EXPECT_EQ(probe->halves, 3);
  EXPECT_EQ(probe->begins, 3);
}

TEST_F(AnimatorTest, ATriggerFiresOneTransition) {
  Animator* a = Make("Steps");
  Step();
  ASSERT_TRUE(a->IsInState("A"));
  a->SetTrigger("Go");
  // A trigger that is still pending reads as true through GetBool, and the transition that uses it
  // turns it back to false. The test relies on this to see whether the trigger was consumed.
  EXPECT_TRUE(a->GetBool("Go"));
  StepFrames(5);
  EXPECT_TRUE(a->IsInState("B")) << a->currentStateName();  // B also leaves on "Go", but it was consumed
  EXPECT_FALSE(a->GetBool("Go"));
  a->SetTrigger("Go");
  Step();
  EXPECT_TRUE(a->IsInState("C"));
  // A reset trigger fires nothing.
  StepSeconds(0.6);
  // C has run out within those 0.6 s and has gone back to A. That is the state which leaves on Go,
  // so it is the place where a trigger set and then reset has to show no effect.
  EXPECT_TRUE(a->IsInState("A"));
  a->SetTrigger("Go");
  a->ResetTrigger("Go");
  StepFrames(3);
  EXPECT_TRUE(a->IsInState("A"));
}

TEST_F(AnimatorTest, UndeclaredParametersAreStoredAndReadable) {
  // The first round has a controller that does not declare these names, the second has no
  // controller at all. Both must store and return the values, without an error in the log.
  for (std::string controller : {"Steps", ""}) {
    SCOPED_TRACE("controller '" + controller + "'");
    Animator* a = Make(controller);
    a->SetInteger("RecId", 51);
    a->SetFloat("Charge", 0.25f);
    a->SetBool("IsNew", true);
    a->SetTrigger("OpenGame");
    EXPECT_EQ(a->GetInteger("RecId"), 51);
    EXPECT_FLOAT_EQ(a->GetFloat("Charge"), 0.25f);
    EXPECT_TRUE(a->GetBool("IsNew"));
    EXPECT_TRUE(a->GetBool("OpenGame"));
    EXPECT_TRUE(a->HasParameter("RecId"));
    EXPECT_FALSE(a->HasParameter("Never"));
    EXPECT_EQ(a->GetInteger("Never"), 0);
    a->SetInteger("RecId", -1);
    EXPECT_EQ(a->GetInteger("RecId"), -1);
    // Stepping must not clear or reset a value that no controller declares.
    StepFrames(2);
    EXPECT_EQ(a->GetInteger("RecId"), -1);
  }
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(AnimatorTest, DeclaredParametersStartAtTheirDefaults) {
  Animator* a = Make("Steps");
  EXPECT_EQ(a->GetInteger("Level"), 2);
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.5f);
  EXPECT_FALSE(a->GetBool("Go"));
  // Level is declared as an integer, so the float is cut to 3 when it is written, not rounded to
  // 4.
  a->SetFloat("Level", 3.9f);  // written through the declared type
  EXPECT_EQ(a->GetInteger("Level"), 3);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesScaledAnimatorsButNotUnscaledOnes) {
  Animator* scaled = Make("Blink", "Scaled");
  EventProbe* scaledProbe = probe;
  Animator* unscaled = Make("Blink", "Unscaled");
  unscaled->UnscaledTime = true;
  Step();
  dw::Time::timeScale(0);
  // One step has been taken before the freeze, so the state is already entered and both animators
  // stand a frame into the clip.
  float before = scaled->normalizedTime();
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(scaled->normalizedTime(), before);
  EXPECT_EQ(scaledProbe->halves, 0);
  // The unscaled animator has run that first frame plus a whole second, a little over one loop. It
  // has passed the event at 0.5 s but not the one at 1.5 s, so its probe counts one.
  EXPECT_GT(unscaled->normalizedTime(), 1.0f);
  EXPECT_EQ(probe->halves, 1);
  dw::Time::timeScale(1);
  // The frozen animator goes on from where it stood: the frame before the freeze plus 0.5 s carry
  // it just past the event at 0.5 s.
  StepSeconds(0.5);
  EXPECT_EQ(scaledProbe->halves, 1);
}

TEST_F(AnimatorTest, TheStateShowsAndHidesChildrenAndChoosesASprite) {
  GameObject* door = engine().CreateGameObject("Door");
  GameObject* leaf = engine().CreateGameObject("Leaf", &door->transform());
  GameObject* gap = engine().CreateGameObject("Gap", &door->transform());
  auto* p = door->AddComponent<EventProbe>();
  auto* a = door->AddComponent<Animator>();
  a->Controller = "Door";
  a->SetController("Door");
  Step();
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_FALSE(gap->activeSelf());
  // The list holds exactly one entry, so the sprite is sent when the state is entered and not
  // again on later frames. It arrives through the probe's SetSprite, which stands in for an image
  // component.
  EXPECT_EQ(p->sprites, (std::vector<std::string>{"door_closed"}));
  a->SetBool("IsOpen", true);
  Step();
  EXPECT_FALSE(leaf->activeSelf());
  EXPECT_TRUE(gap->activeSelf());
  EXPECT_EQ(p->sprites.back(), "door_open");
}

TEST_F(AnimatorTest, AMissingChildIsReportedOnceAndNothingBreaks) {
  Animator* a = Make("Machine");
  // The object has no children, so entering Cooking cannot find the Flame that this state names.
  a->SetInteger("MachineState", 1);
  StepFrames(3);
  // Leaving Cooking and entering it again gives a second occasion to report the missing child, yet
  // the log must still hold a single message.
  a->SetInteger("MachineState", 0);
  StepFrames(2);
  a->SetInteger("MachineState", 1);
  StepFrames(2);
  EXPECT_TRUE(a->IsInState("Cooking"));
  EXPECT_EQ(log().Count("names a child 'Flame' that does not exist"), 1u) << log().Dump();
}

TEST_F(AnimatorTest, ClipLengthsNormalisedTimeAndExitTime) {
  Animator* a = Make("Machine");
  EXPECT_FLOAT_EQ(a->GetClipLength("AngryReaction"), 1.25f);  // by clip name
  EXPECT_FLOAT_EQ(a->GetClipLength("Ready"), 0.3f);           // by state name
  EXPECT_FLOAT_EQ(a->GetClipLength("Nothing"), 0.0f);
  EXPECT_TRUE(log().Contains("no clip named 'Nothing'"));
  Step();
  a->SetTrigger("Clicked");
  // The step that takes the transition adds no time to Bump. Six more frames at 60 a second are
  // therefore 0.1 of its 0.2 s, half the clip, and twelve reach its end.
  Step();
  ASSERT_TRUE(a->IsInState("Bump"));
  EXPECT_FLOAT_EQ(a->currentClipLength(), 0.2f);
  StepFrames(6);  // 0.1 s
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4);
  StepFrames(6);  // clip end: the exit-time transition is taken that frame
  EXPECT_TRUE(a->IsInState("Idle")) << a->currentStateName() << " " << a->normalizedTime();
}

TEST_F(AnimatorTest, ConditionsOnIntsAndFloatsAndTheStateBehaviours) {
  Animator* a = Make("Machine");
  Step();
  a->SetInteger("MachineState", 1);
  Step();
  EXPECT_TRUE(a->IsInState("Cooking"));
  a->SetInteger("MachineState", 2);
  Step();
  EXPECT_TRUE(a->IsInState("Ready"));
  EXPECT_EQ(a->GetInteger("ReadyEnters"), 1);
  a->SetInteger("MachineState", 3);  // Quality is still 100: no burn
  StepFrames(3);
  EXPECT_TRUE(a->IsInState("Ready"));
  // MachineState still holds 3, so this write alone completes the conditions for Burned. It shows
  // that a transition waits until its integer and its float condition hold together.
  a->SetFloat("Quality", 0);
  Step();
  EXPECT_TRUE(a->IsInState("Burned"));
  EXPECT_EQ(a->GetInteger("ReadyExits"), 1);
  EXPECT_GT(a->GetFloat("ExitNormalizedTime"), 0.0f);
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndDoNotReenterThemselves) {
  Animator* a = Make("Machine");
  int bumps = 0;
  a->OnStateEnter("Bump", [&](Animator&, const dw::AnimatorStateInfo&) { ++bumps; });
  Step();
  a->SetInteger("MachineState", 1);
  // Both conditions are set before the same step, so Idle's transition to Cooking and the
  // any-state transition to Bump compete and their order decides.
  a->SetTrigger("Clicked");
  Step();
  EXPECT_TRUE(a->IsInState("Bump"));  // the any-state transition wins over Idle's own
  a->SetTrigger("Clicked");           // while in Bump: not taken again
  // Two frames are far shorter than the 0.2 s of Bump, so the state cannot end by itself and hide
  // a second entry. The trigger stays set because no transition consumed it.
  StepFrames(2);
  EXPECT_EQ(bumps, 1);
  EXPECT_TRUE(a->GetBool("Clicked"));
}

TEST_F(AnimatorTest, TheControllerIsSwappedByNameKeepingParameterValues) {
  Animator* a = Make("Steps");
  a->SetInteger("Level", 9);
  a->SetInteger("Other", 4);  // undeclared in Steps, declared in Plain
  Step();
  EXPECT_TRUE(a->SetController("Plain"));
  EXPECT_EQ(a->controller()->name(), "Plain");
  // The swap puts the animator into the new controller's entry state at once, before any step.
  EXPECT_TRUE(a->IsInState("Rest"));
  EXPECT_EQ(a->GetInteger("Other"), 4);
  // The number set as an integer is read here as a float and, after the swap back, as an integer
  // again, so a value has to survive both swaps and both ways of reading it.
  EXPECT_FLOAT_EQ(a->GetFloat("Level"), 9.0f);
  Step();
  EXPECT_TRUE(a->SetController("Steps"));
  EXPECT_EQ(a->GetInteger("Level"), 9);
  EXPECT_TRUE(a->IsInState("A"));
}

TEST_F(AnimatorTest, ABadControllerNameIsAClearErrorAndTheOldControllerStays) {
  Animator* a = Make("Steps");
  // The names stand for a file that does not exist, a path that climbs out of the folder, a path
  // into a subfolder, and no name. The second would lead back to an existing controller, so it has
  // to be refused for its form and not for a missing file.
  for (std::string bad : {"Missing", "../anim/Steps", "sub/Steps", ""}) {
    // Clearing the log for each name makes the count of one belong to that name alone.
    log().Clear();
    EXPECT_FALSE(a->SetController(bad)) << bad;
    EXPECT_EQ(log().Errors(), 1u) << log().Dump();
    EXPECT_EQ(a->controller()->name(), "Steps");
  }
  log().Clear();
  a->SetController("Missing");
  EXPECT_TRUE(log().Contains("anim/Missing.json")) << log().Dump();
}

TEST_F(AnimatorTest, PlayMovesToAStateAtTheNextStep) {
  Animator* a = Make("Steps");
  int exitsOfA = 0;
  a->OnStateExit("A", [&](Animator&, const dw::AnimatorStateInfo&) { ++exitsOfA; });
  Step();
  // Play only leaves a request: the animator is still in A right after it. The next step makes the
  // change and runs A's exit callback, just as a transition would.
  a->Play("C");
  EXPECT_TRUE(a->IsInState("A"));
  Step();
  EXPECT_TRUE(a->IsInState("C"));
  EXPECT_EQ(exitsOfA, 1);
}

TEST_F(AnimatorTest, ANonLoopingEventFiresOnceAtItsTime) {
  Animator* a = Make("Steps");
  Step();
  a->Play("C");
  StepSeconds(0.45);
  EXPECT_EQ(probe->finales, 0);
  // The event of C comes due between 0.45 and 0.55 s, and by the end of that stretch C has already
  // given way to A. An event close to the end of a clip must not be lost with the state, nor fire
  // twice.
  StepSeconds(0.1);
  EXPECT_EQ(probe->finales, 1);
  EXPECT_TRUE(a->IsInState("A"));
}

TEST_F(AnimatorTest, CallbacksEndWithTheirOwnerAndCanBeRemoved) {
  Animator* a = Make("Door");
  GameObject* owner = engine().CreateGameObject("Owner");
  auto* ownerProbe = owner->AddComponent<EventProbe>();
  int owned = 0, removed = 0;
  // The last argument ties this callback to a component, and destroying that component's object
  // ends it. The second callback has no owner and is taken off by the id that registering
  // returned, so neither counter may move when Closed is left.
  a->OnStateExit("Closed", [&](Animator&, const dw::AnimatorStateInfo&) { ++owned; }, ownerProbe);
  int id = a->OnStateExit("Closed", [&](Animator&, const dw::AnimatorStateInfo&) { ++removed; });
  a->RemoveStateCallback(id);
  engine().DestroyImmediate(owner);
  Step();
  a->SetBool("IsOpen", true);
  Step();
  EXPECT_TRUE(a->IsInState("Open"));
  EXPECT_EQ(owned, 0);
  EXPECT_EQ(removed, 0);
}

TEST_F(AnimatorTest, AnEventThatDestroysItsObjectEndsTheStepSafely) {
  // Both events lie at 0.1 s, so OnHalf is still due in the same step when DestroySelf has removed
  // the object. The animator has to stop there and not go on to the next event.
  dw::Json doc = dw::Json::parse(R"({"states": {"S": {"length": 1, "loop": true,
      "events": [{"time": 0.1, "method": "DestroySelf"}, {"time": 0.1, "method": "OnHalf"}]}}})");
  auto dir = dataDir() / "extra";
  std::filesystem::create_directories(dir / "anim");
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // animator loads it.
  std::ofstream(dir / "anim" / "Doom.json") << doc.dump();
  engine().content().AddRoot(dir);
  Animator* a = Make("Doom");
  // A Ref turns empty when its object is destroyed, which a plain pointer could not show; the
  // pointer to the animator must not be used after the step.
  dw::Ref<GameObject> ref(&a->gameObject());
  StepSeconds(0.2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsReportedOnce) {
  GameObject* o = engine().CreateGameObject("Lonely");
  auto* a = o->AddComponent<Animator>();
  a->SetController("Blink");
  // In 2.2 s the half event comes due at 0.5 and at 1.5 s with nobody to receive it. The second
  // time must stay silent in the log.
  StepSeconds(2.2);
  EXPECT_EQ(log().Count("animation event 'OnHalf'"), 1u) << log().Dump();
}

TEST_F(AnimatorTest, AnAnimatorFromContentReadsItsFields) {
  auto dir = dataDir() / "scene";
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "05_anim.json") << R"({"name": "Anim", "objects": [
      {"name": "Stove", "components": [
        {"type": "EventProbe"},
        {"type": "Animator", "fields": {"Controller": "Blink", "UnscaledTime": true, "Speed": 2}}]}]})";
  engine().LoadSceneFileNow(dir / "scenes" / "05_anim.json");
  auto* a = Get<Animator>("Stove");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->controller()->name(), "Blink");
  EXPECT_TRUE(a->UnscaledTime);
  dw::Time::timeScale(0);
  // At double speed 0.3 s cover 0.6 s of the clip, past the event at 0.5 s and short of the next
  // loop. With the time scale at 0 the clip moves only if UnscaledTime was read from the file.
  StepSeconds(0.3);  // unscaled, at double speed: past 0.5 of the clip
  EXPECT_EQ(Get<EventProbe>("Stove")->halves, 1);
}

TEST_F(AnimatorTest, AMissingControllerInContentIsReportedWithTheObjectAndTheFile) {
  auto dir = dataDir() / "scene";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "bad.json") << R"({"name": "Bad", "objects": [{"name": "Hud", "children": [
      {"name": "Stove", "components": [{"type": "Animator", "fields": {"Controller": "Nowhere"}}]}]}]})";
  engine().LoadSceneFileNow(dir / "bad.json");
  // The message has to give both the path of the object within the scene and the controller file,
  // so that the faulty entry can be found from the log alone.
  EXPECT_TRUE(log().Contains("Animator on 'Hud/Stove': anim/Nowhere.json")) << log().Dump();
  auto* a = Get<Animator>("Hud/Stove");
  ASSERT_NE(a, nullptr);
  a->SetInteger("MachineState", 2);  // still a parameter store
  StepFrames(2);
  EXPECT_EQ(a->GetInteger("MachineState"), 2);
  // Without a controller there is no current state, and its name reads as the empty text even
  // after steps.
  EXPECT_EQ(a->currentStateName(), "");
}

TEST_F(AnimatorTest, AnAnimatorOnAnInactiveObjectWaitsAndKeepsItsState) {
  Animator* a = Make("Steps");
  Step();
  // The trigger is set while the object is active and the object is switched off before a step can
  // use it. The three frames asleep may lose neither the state nor the trigger, so the first step
  // after waking goes to B.
  a->SetTrigger("Go");
  a->gameObject().SetActive(false);
  StepFrames(3);
  EXPECT_TRUE(a->IsInState("A"));
  a->gameObject().SetActive(true);
  Step();
  EXPECT_TRUE(a->IsInState("B"));
}

// ---------------------------------------------------------------- children a state names

// The children a state shows are looked up as Transform::Find does, whatever
// happened to them since the last state change. Door names two children, Shelf
// ten (among them a grandchild).
enum class ChildChange {
  Destroyed,
  // Uses the engine's delayed Destroy followed by a step, where the case above removes the child
  // on the spot.
  DestroyedAtFrameEnd,
  Replaced,
  MovedAway,
  Renamed,
  // A twin with the same name is placed before the child. A lookup by name then finds the twin,
  // and the old child, though still there, no longer counts.
  Shadowed,
  // A sibling already standing earlier in the order takes over the child's name. What the name
  // finds changes although the child itself is neither moved, renamed nor destroyed.
  EarlierSiblingRenamed,
  ParentReplaced,     // the child's parent (the animator's object for a leaf) made anew with a new child
  SwitchedByTheGame,  // the hidden child shown by game code, then the state entered again
};

struct ChildCase {
  const char* controller;
  const char* child;  // shown by "Open", hidden by "Closed"
  ChildChange change;
  // The same controller set again after the change (an animator put back as
  // new keeps what it found of its children only as long as it holds).
  bool reinstalled = false;
};

// Googletest prints a parameter through this operator when a case fails. The change appears as its
// number: Shadowed is 5, so a case can read "Door Gap 5 again".
std::ostream& operator<<(std::ostream& os, const ChildCase& c) {
  return os << c.controller << " " << c.child << " " << static_cast<int>(c.change) << (c.reinstalled ? " again" : "");
}

class AnimatorChildren : public AnimatorTest, public ::testing::WithParamInterface<ChildCase> {
 protected:
  // The animator's object with every child its controller names, under "Root".
  dw::Ref<GameObject> Build() {
    const std::string controller = GetParam().controller;
    std::vector<std::string> paths = {"Leaf", "Gap"};
    if (controller == "Shelf") {
      paths.clear();
      for (int i = 0; i < 9; ++i) paths.push_back("Jar" + std::to_string(i));
      paths.push_back("Box/Lid");
    }
    GameObject* root = engine().CreateGameObject("Root");
    for (const auto& path : paths) {
      dw::Transform* parent = &root->transform();
      size_t from = 0;
      // Follows the path part by part and makes the objects that are not there yet: Box/Lid gives
      // Box under Root and then Lid under Box. A name without a slash ends after one pass.
      while (from <= path.size()) {
        size_t slash = path.find('/', from);
        std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        dw::Transform* next = parent->Find(name);
        if (!next) next = &engine().CreateGameObject(name, parent)->transform();
        parent = next;
        if (slash == std::string::npos) break;
        from = slash + 1;
      }
    }
    root->AddComponent<EventProbe>();
    EXPECT_TRUE(root->AddComponent<Animator>()->SetController(controller)) << log().Dump();
    return dw::Ref<GameObject>(root);
  }
  // One step is enough for the transition, so the children can be checked as soon as this returns.
  void Open(const dw::Ref<GameObject>& root, bool open) {
    root->GetComponent<Animator>()->SetBool("IsOpen", open);
    Step();
  }
};

TEST_P(AnimatorChildren, AreFoundAfreshAtEveryStateChange) {
  const ChildCase c = GetParam();
  dw::Ref<GameObject> root = Build();
  Step();
  // A full round comes before the change, so the animator has already found and switched its
  // children once. It ends in Closed, where the child under test is hidden.
  Open(root, true);
  Open(root, false);
  const std::string path = c.child;
  dw::Ref<GameObject> old(&root->transform().Find(path)->gameObject());
  ASSERT_FALSE(old->activeSelf());
  const std::string name = old->name();
  dw::Transform* parent = old->transform().parent();
  switch (c.change) {
    case ChildChange::Destroyed: engine().DestroyImmediate(old.get()); break;
    case ChildChange::DestroyedAtFrameEnd:
      engine().Destroy(old.get());
      Step();
      break;
    case ChildChange::Replaced:
      engine().DestroyImmediate(old.get());
      // The new child is hidden as the old one was, so if it is active later in Open, the animator
      // must have found it and shown it.
      engine().CreateGameObject(name, parent)->SetActive(false);
      break;
    case ChildChange::MovedAway: old->transform().SetParent(nullptr); break;
    case ChildChange::Renamed: old->name(name + "_old"); break;
    case ChildChange::Shadowed: {
      GameObject* twin = engine().CreateGameObject(name, parent);
      twin->SetActive(false);
      twin->transform().SetAsFirstSibling();
      break;
    }
    case ChildChange::EarlierSiblingRenamed: {
      dw::Ref<GameObject> spare(engine().CreateGameObject("Spare", parent));
      spare->SetActive(false);
      spare->transform().SetAsFirstSibling();
      // Another round with the spare sibling in place lets the animator settle on the new child
      // order. The rename that follows is then the only thing that has changed since its last
      // state change.
      Open(root, true);
      Open(root, false);
      spare->name(name);
      break;
    }
    case ChildChange::ParentReplaced: {
      // The parent of a direct child is the animator's own object, which cannot be replaced
      // without losing the animator, so only the child is made anew. For Box/Lid the whole Box is
      // replaced.
      if (parent == &root->transform()) {
        engine().DestroyImmediate(old.get());
        engine().CreateGameObject(name, parent)->SetActive(false);
        break;
      }
      // The name is copied before the parent is destroyed, because it is needed afterwards for the
      // replacement.
      const std::string parentName = parent->gameObject().name();
      engine().DestroyImmediate(&parent->gameObject());
      GameObject* again = engine().CreateGameObject(parentName, &root->transform());
      engine().CreateGameObject(name, &again->transform())->SetActive(false);
      break;
    }
    case ChildChange::SwitchedByTheGame:
      old->SetActive(true);
      // Closed is entered again from Closed, while the child it had hidden is now active. The
      // animator must look at the child as it is and not assume that its last switch still holds.
      root->GetComponent<Animator>()->Play("Closed");
      Step();
      EXPECT_FALSE(old->activeSelf());
      break;
  }
  if (c.reinstalled) {
    EXPECT_TRUE(root->GetComponent<Animator>()->SetController(c.controller));
  }
  // The expected child is what Transform::Find returns after the change. It is the new object for
  // Replaced, the twin for Shadowed, and nothing for the destroyed, moved or renamed child.
  dw::Transform* found = root->transform().Find(path);
  dw::Ref<GameObject> expected(found ? &found->gameObject() : nullptr);
  const std::string warning = "names a child '" + path + "' that does not exist";
  // The second round checks that the result also holds after the animator has dealt with the
  // change once, and that a missing child is reported once over all of these state changes.
  for (int round = 0; round < 2; ++round) {
    Open(root, true);
    if (expected) {
      EXPECT_TRUE(expected->activeSelf()) << round;
    }
    // An old child that is alive but no longer found was hidden when it was changed, and entering
    // Open must leave it so.
    if (old && old != expected) {
      EXPECT_FALSE(old->activeSelf()) << round;
    }
    EXPECT_EQ(log().Count(warning), expected ? 0u : 1u) << round << log().Dump();
    Open(root, false);
    if (expected) {
      EXPECT_FALSE(expected->activeSelf()) << round;
    }
  }
  // The other children still follow the states, and the sprite goes on being set.
  auto* probe = root->GetComponent<EventProbe>();
  // The conversion to std::string makes this compare the characters; two plain character pointers
  // would be compared by address.
  EXPECT_EQ(probe->sprites.back(), c.controller == std::string("Shelf") ? "shelf_closed" : "door_closed");
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AnimatorChildren,
    ::testing::ValuesIn([] {
      std::vector<ChildCase> cases;
      // Nine changes on three children, each with and without setting the controller again, make
      // 54 cases. The children are one of a pair, one in a longer row and one below another child.
      for (auto change : {ChildChange::Destroyed, ChildChange::DestroyedAtFrameEnd, ChildChange::Replaced,
                          ChildChange::MovedAway, ChildChange::Renamed, ChildChange::Shadowed,
                          ChildChange::EarlierSiblingRenamed, ChildChange::ParentReplaced,
                          ChildChange::SwitchedByTheGame})
        for (auto [controller, child] : {std::pair{"Door", "Gap"}, {"Shelf", "Jar5"}, {"Shelf", "Box/Lid"}})
          for (bool reinstalled : {false, true}) cases.push_back({controller, child, change, reinstalled});
      return cases;
    }()));

// An animator made asleep looks its children up ahead (PrepareChildren); what
// happens to them before it wakes is seen at its first state change.
enum class AsleepChange { None, Destroyed, Replaced, MovedAway, Renamed, Shadowed, HiddenByTheGame, ShownByTheGame,
                          OtherController };

struct AsleepCase {
  const char* controller;
  const char* child;  // shown by "Open", hidden by "Closed" (the entry state)
  AsleepChange change;
};

std::ostream& operator<<(std::ostream& os, const AsleepCase& c) {
  return os << c.controller << " " << c.child << " " << static_cast<int>(c.change);
}

class AnimatorPreparedAsleep : public AnimatorTest, public ::testing::WithParamInterface<AsleepCase> {};

TEST_P(AnimatorPreparedAsleep, FollowsItsChildrenAsTheyAreWhenItWakes) {
  const AsleepCase c = GetParam();
  ASSERT_TRUE(dw::Animators::Get().Load("Door") && dw::Animators::Get().Load("Shelf"));
  GameObject* sleeping = engine().CreateGameObject("Sleeping");
  // The parent is switched off before Root exists, so the animator is added to an object that is
  // not active in the scene. Taking Root out from under this parent is what wakes it later.
  sleeping->SetActive(false);
  GameObject* root = engine().CreateGameObject("Root", &sleeping->transform());
  std::vector<std::string> paths = {"Leaf", "Gap"};
  if (c.controller == std::string("Shelf")) {
    paths.clear();
    for (int i = 0; i < 9; ++i) paths.push_back("Jar" + std::to_string(i));
    paths.push_back("Box/Lid");
  }
  for (const auto& path : paths) {
    // Handles at most one slash, which is enough for Box/Lid: Box is made first and becomes the
    // parent of Lid. Without a slash the whole path is the name.
    const size_t slash = path.find('/');
    dw::Transform* parent = &root->transform();
    if (slash != std::string::npos) parent = &engine().CreateGameObject(path.substr(0, slash), parent)->transform();
    engine().CreateGameObject(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
  }
  root->AddComponent<EventProbe>();
  auto* a = root->AddComponent<Animator>();
  // Only the field is filled in, as loading a scene from content does, and SetController is left
  // uncalled.
  a->Controller = c.controller;
  const std::string path = c.child;
  dw::Ref<GameObject> old(&root->transform().Find(path)->gameObject());
  // The child is hidden during the lookup and shown after it, so whatever the animator noted about
  // its visibility is out of date when it wakes.
  if (c.change == AsleepChange::ShownByTheGame) old->SetActive(false);
  a->PrepareChildren();

  const std::string name = old->name();
  dw::Transform* parent = old->transform().parent();
  switch (c.change) {
    case AsleepChange::None: break;
    case AsleepChange::Destroyed: engine().DestroyImmediate(old.get()); break;
    case AsleepChange::Replaced:
      engine().DestroyImmediate(old.get());
      // This replacement stays active, unlike the one in the suite above, so entering Closed has
      // to find it and hide it.
      engine().CreateGameObject(name, parent);
      break;
    case AsleepChange::MovedAway: old->transform().SetParent(nullptr); break;
    case AsleepChange::Renamed: old->name(name + "_old"); break;
    case AsleepChange::Shadowed:
      engine().CreateGameObject(name, parent)->transform().SetAsFirstSibling();
      break;
    case AsleepChange::HiddenByTheGame: old->SetActive(false); break;
    case AsleepChange::ShownByTheGame: old->SetActive(true); break;
    case AsleepChange::OtherController:
      // Set before it wakes: it plays the other one, whose children it looks up itself.
      EXPECT_TRUE(a->SetController(c.controller == std::string("Door") ? "Shelf" : "Door"));
      EXPECT_TRUE(a->SetController(c.controller));
      break;
  }
  dw::Transform* found = root->transform().Find(path);
  dw::Ref<GameObject> expected(found ? &found->gameObject() : nullptr);
  // Read before the animator wakes. A child that was moved, renamed or shadowed is no longer
  // found, and it must keep exactly this visibility through all the later changes.
  const bool oldWas = old && old->activeSelf();
  dw::Ref<GameObject> rootRef(root);
  // Without its inactive parent Root becomes active, and the following step enters Closed for the
  // first time.
  root->transform().SetParent(nullptr);
  Step();
  // The entry state hides it; then it follows the states.
  if (expected) {
    EXPECT_FALSE(expected->activeSelf());
  }
  for (int round = 0; round < 2; ++round) {
    rootRef->GetComponent<Animator>()->SetBool("IsOpen", true);
    Step();
    if (expected) {
      EXPECT_TRUE(expected->activeSelf()) << round;
    }
    if (old && old != expected) {
      EXPECT_EQ(old->activeSelf(), oldWas) << "a child no longer found is left alone";
    }
    rootRef->GetComponent<Animator>()->SetBool("IsOpen", false);
    Step();
    if (expected) {
      EXPECT_FALSE(expected->activeSelf()) << round;
    }
  }
  // Every other child follows the states too.
  for (const auto& other : paths) {
    if (other == path) continue;
    dw::Transform* t = rootRef->transform().Find(other);
    ASSERT_NE(t, nullptr) << other;
    // The last round ended in Closed, which shows Leaf in Door and Jar0 in Shelf and hides the
    // other children on the list. One changed child must not disturb how the rest are switched.
    const bool shownWhenClosed = other == "Leaf" || other == "Jar0";
    EXPECT_EQ(t->gameObject().activeSelf(), shownWhenClosed) << other;
  }
  const std::string warning = "names a child '" + path + "' that does not exist";
  EXPECT_EQ(log().Count(warning), expected ? 0u : 1u) << log().Dump();
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AnimatorPreparedAsleep, ::testing::ValuesIn([] {
      std::vector<AsleepCase> cases;
      // Nine changes on three children make 27 cases; None is the plain run against which the
      // others can be read.
      for (auto change : {AsleepChange::None, AsleepChange::Destroyed, AsleepChange::Replaced, AsleepChange::MovedAway,
                          AsleepChange::Renamed, AsleepChange::Shadowed, AsleepChange::HiddenByTheGame,
                          AsleepChange::ShownByTheGame, AsleepChange::OtherController})
        for (auto [controller, child] : {std::pair{"Door", "Gap"}, {"Shelf", "Jar5"}, {"Shelf", "Box/Lid"}})
          cases.push_back({controller, child, change});
      return cases;
    }()));

// A child that switches a sibling from its OnEnable or OnDisable, and writes
// down every OnEnable and OnDisable of the children.
class Meddler : public Component {
 public:
  // Points at a list that belongs to the test, which has to outlive the children. It is set after
  // the component has been added, so an OnEnable during the adding writes nothing.
  std::vector<std::string>* calls = nullptr;
  std::string onEnableShow, onDisableHide, onEnableRename;
  void OnEnable() override {
    // The own call is written down before a sibling is touched, so the list shows the cause ahead
    // of its effect, such as Gap+ followed by Leaf+.
    if (calls) calls->push_back(gameObject().name() + "+");
    if (!onEnableShow.empty()) Sibling(onEnableShow)->SetActive(true);
    if (!onEnableRename.empty()) Sibling(onEnableRename)->name(onEnableRename + "_gone");
  }
  void OnDisable() override {
    if (calls) calls->push_back(gameObject().name() + "-");
    if (!onDisableHide.empty()) Sibling(onDisableHide)->SetActive(false);
  }
  // The sibling has to exist under that name, as the result of Find is used unchecked. A rename
  // takes the name away, so a meddler with onEnableRename may be enabled only once after it is set
  // up.
  GameObject* Sibling(const std::string& name) { return &transform().parent()->Find(name)->gameObject(); }
};

struct MeddleCase {
  const char* name;
  const char* controller;
  void (*setUp)(dw::Transform& root);  // meddlers put on the children
  // The children's activeSelf ("1"/"0" in child order) and the calls after
  // entering Open, entering Open again, then Closed.
  std::vector<std::pair<std::string, std::vector<std::string>>> expected;
};

std::ostream& operator<<(std::ostream& os, const MeddleCase& c) { return os << c.name; }

Meddler* MeddlerOn(dw::Transform& root, const std::string& child) {
  return root.Find(child)->gameObject().GetComponent<Meddler>();
}

class AnimatorMeddling : public AnimatorTest, public ::testing::WithParamInterface<MeddleCase> {};

// Children switched by other children's callbacks in the middle of a state
// change: each step still looks at the child as it is at that moment.
TEST_P(AnimatorMeddling, EveryStepSeesTheChildAsItIsThen) {
  const MeddleCase& c = GetParam();
  std::vector<std::string> calls;
  GameObject* root = engine().CreateGameObject("Root");
  const bool shelf = c.controller == std::string("Shelf");
  std::vector<std::string> names = shelf ? std::vector<std::string>{"Jar0", "Jar1", "Jar2", "Jar3", "Jar4", "Jar5",
                                                                     "Jar6", "Jar7", "Jar8", "Box"}
                                         : std::vector<std::string>{"Leaf", "Gap"};
  for (const auto& n : names) engine().CreateGameObject(n, &root->transform())->AddComponent<Meddler>()->calls = &calls;
  if (shelf) engine().CreateGameObject("Lid", root->transform().Find("Box"))->AddComponent<Meddler>()->calls = &calls;
  c.setUp(root->transform());
  root->AddComponent<EventProbe>();
  auto* a = root->AddComponent<Animator>();
  ASSERT_TRUE(a->SetController(c.controller));
  dw::Ref<GameObject> ref(root);
  Step();  // Closed
  auto actives = [&] {
    std::string out;
    // Only the direct children are counted, in the order they were made. In 0111101111 the two
    // zeros are Jar0 and Jar5 and the last digit is Box; Lid shows up only in the calls.
    for (dw::Transform* t : ref->transform().children()) out += t->gameObject().activeSelf() ? '1' : '0';
    return out;
  };
  std::vector<std::pair<std::string, std::vector<std::string>>> seen;
  // The calls made while Closed was first entered are dropped, so each list starts with the step
  // it describes.
  calls.clear();
  ref->GetComponent<Animator>()->SetBool("IsOpen", true);
  Step();
  seen.emplace_back(actives(), calls);
  calls.clear();
  // Open is entered again while already current. Children that already fit cause no calls, so what
  // is left in the list comes from a child that was switched behind the animator's back.
  ref->GetComponent<Animator>()->Play("Open");
  Step();
  seen.emplace_back(actives(), calls);
  calls.clear();
  ref->GetComponent<Animator>()->SetBool("IsOpen", false);
  Step();
  seen.emplace_back(actives(), calls);
  EXPECT_EQ(seen, c.expected);
  engine().DestroyImmediate(ref.get());  // while `calls` is still there
}

using Calls = std::vector<std::string>;
// The case name becomes part of the test name, where googletest accepts only letters, digits and
// underscores, and two cases of one suite must not share a name.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorMeddling,
    ::testing::Values(
        // Open hides Leaf, then shows Gap: Gap shows Leaf again, which the next entry hides.
        MeddleCase{"ShownAgainBehindTheAnimatorsBack", "Door",
                   [](dw::Transform& r) { MeddlerOn(r, "Gap")->onEnableShow = "Leaf"; },
                   {{"11", Calls{"Leaf-", "Gap+", "Leaf+"}}, {"01", Calls{"Leaf-"}}, {"10", Calls{"Gap-", "Leaf+"}}}},
        // Closed hides Gap first: its OnDisable hides Leaf, which Closed then shows.
        MeddleCase{"HiddenBeforeItsOwnStep", "Door",
                   [](dw::Transform& r) { MeddlerOn(r, "Gap")->onDisableHide = "Leaf"; },
                   {{"01", Calls{"Leaf-", "Gap+"}}, {"01", Calls{}}, {"10", Calls{"Gap-", "Leaf+"}}}},
        // Jar1 shown by Open renames Jar5: Jar5 is no longer found and stays hidden.
        MeddleCase{"RenamedMidwayInATable", "Shelf",
                   [](dw::Transform& r) { MeddlerOn(r, "Jar1")->onEnableRename = "Jar5"; },
                   {{"0111101111", Calls{"Jar0-", "Jar1+", "Jar2+", "Jar3+", "Jar4+", "Jar6+", "Jar7+", "Jar8+", "Lid+"}},
                    {"0111101111", Calls{}},
                    {"1000000001", Calls{"Jar1-", "Jar2-", "Jar3-", "Jar4-", "Jar6-", "Jar7-", "Jar8-", "Lid-",
                                         "Jar0+"}}}},
        // Jar8 shown by Open shows Jar0 again, which Open hid first; entering Open again hides it.
        MeddleCase{"ShownAgainInATable", "Shelf",
                   [](dw::Transform& r) { MeddlerOn(r, "Jar8")->onEnableShow = "Jar0"; },
                   {{"1111111111", Calls{"Jar0-", "Jar1+", "Jar2+", "Jar3+", "Jar4+", "Jar5+", "Jar6+", "Jar7+",
                                         "Jar8+", "Jar0+", "Lid+"}},
                    {"0111111111", Calls{"Jar0-"}},
                    {"1000000001", Calls{"Jar1-", "Jar2-", "Jar3-", "Jar4-", "Jar5-", "Jar6-", "Jar7-", "Jar8-",
                                         "Lid-", "Jar0+"}}}},
        // Jar0 hidden by Open hides Box: Lid is switched on and off under it without being told.
        MeddleCase{"ParentHiddenMidway", "Shelf",
                   [](dw::Transform& r) { MeddlerOn(r, "Jar0")->onDisableHide = "Box"; },
                   {{"0111111110", Calls{"Jar0-", "Box-", "Jar1+", "Jar2+", "Jar3+", "Jar4+", "Jar5+", "Jar6+", "Jar7+",
                                         "Jar8+"}},
                    {"0111111110", Calls{}},
                    {"1000000000", Calls{"Jar1-", "Jar2-", "Jar3-", "Jar4-", "Jar5-", "Jar6-", "Jar7-", "Jar8-",
                                         "Jar0+"}}}}),
    [](const ::testing::TestParamInfo<MeddleCase>& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, TheSpriteGoesToEveryEnabledReceiverOfTheMoment) {
  GameObject* door = engine().CreateGameObject("Door");
  engine().CreateGameObject("Leaf", &door->transform());
  engine().CreateGameObject("Gap", &door->transform());
  dw::Ref<EventProbe> first(door->AddComponent<EventProbe>());
  door->AddComponent<Animator>()->SetController("Door");
  dw::Ref<GameObject> ref(door);
  Step();
  // A receiver added later gets the next sprite; a disabled one does not.
  dw::Ref<EventProbe> second(ref->AddComponent<EventProbe>());
  first->enabled(false);
  // The first receiver is disabled and the second was added after the last change, so only the
  // second gets door_open.
  ref->GetComponent<Animator>()->SetBool("IsOpen", true);
  Step();
  EXPECT_EQ(first->sprites, (std::vector<std::string>{"door_closed"}));
  EXPECT_EQ(second->sprites, (std::vector<std::string>{"door_open"}));
  // One destroyed between two changes is passed over.
  engine().DestroyImmediate(second.get());
  first->enabled(true);
  ref->GetComponent<Animator>()->SetBool("IsOpen", false);
  Step();
  // The first receiver holds door_closed twice and never door_open: a sprite sent while it was
  // disabled is not delivered later, when it is enabled again.
  EXPECT_EQ(first->sprites, (std::vector<std::string>{"door_closed", "door_closed"}));
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

// ---------------------------------------------------------------- validation

struct BadController {
  const char* json;
  // A piece of the message that names the faulty entry. Comparing only this part leaves the rest
  // of the wording free to change.
  const char* fragment;
};

class ControllerValidation : public ::testing::TestWithParam<BadController> {};

TEST_P(ControllerValidation, NamesTheFileAndTheEntry) {
  dw::Json doc = dw::Json::parse(GetParam().json);
  try {
    AnimatorController::Parse(doc, "Bad", "anim/Bad.json");
    // Reached only when the faulty document was accepted. An exception of a type other than
    // ContentError is not caught here, and googletest reports it as a failure too.
    FAIL() << "accepted: " << GetParam().json;
  } catch (const dw::ContentError& e) {
    std::string what = e.what();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the file name.
    EXPECT_EQ(what.rfind("anim/Bad.json: ", 0), 0u) << what;
    EXPECT_NE(what.find(GetParam().fragment), std::string::npos) << what;
  }
}

// The messages count transitions and events from 1. The transition to the unknown state B carries
// an exitTime, so the complaint about missing conditions cannot appear in place of the expected
// one.
INSTANTIATE_TEST_SUITE_P(
    Faults, ControllerValidation,
    ::testing::Values(
        BadController{R"({"states": {}})", "at least one state"},
        BadController{R"({"states": {"A": {}}, "extra": 1})", "unknown member 'extra'"},
        BadController{R"({"states": {"A": {"lenght": 1}}})", "state 'A': unknown member 'lenght'"},
        BadController{R"({"states": {"A": {"length": -1}}})", "state 'A': 'length'"},
        BadController{R"({"states": {"A": {}}, "entry": "B"})", "entry state 'B'"},
        BadController{R"({"states": {"A": {"transitions": [{"to": "B", "exitTime": 1}]}}})",
                      "state 'A': transition 1: unknown state 'B'"},
        BadController{R"({"states": {"A": {"transitions": [{"to": "A"}]}}})", "needs conditions"},
        BadController{R"({"states": {"A": {"transitions": [{"to": "A", "when": ["Missing"]}]}}})",
                      "parameter 'Missing' is not declared"},
        BadController{R"({"parameters": {"N": "int"}, "states": {"A": {"transitions": [{"to": "A", "when": ["N"]}]}}})",
                      "needs a comparison"},
        BadController{R"({"parameters": {"N": "int"}, "states": {"A": {"transitions": [{"to": "A", "when": ["N == 1.5"]}]}}})",
                      "whole number"},
        BadController{R"({"parameters": {"N": "int"}, "states": {"A": {"transitions": [{"to": "A", "when": ["N ~ 1"]}]}}})",
                      "expected one of"},
        BadController{R"({"parameters": {"T": "trigger"}, "states": {"A": {"transitions": [{"to": "A", "when": ["!T"]}]}}})",
                      "cannot be negated"},
        BadController{R"({"parameters": {"N": "number"}, "states": {"A": {}}})", "parameter 'N': unknown type 'number'"},
        BadController{R"({"parameters": {"B": {"type": "bool", "default": 1}}, "states": {"A": {}}})",
                      "parameter 'B': the default"},
        BadController{R"({"states": {"A": {"length": 1, "events": [{"time": 2, "method": "X"}]}}})",
                      "state 'A': event 1: time"},
        BadController{R"({"states": {"A": {"events": [{"time": 0.5}]}}})", "event 1: needs a \"method\""},
        BadController{R"({"states": {"A": {"behaviours": ["NoSuchBehaviour"]}}})",
                      "no state behaviour class named 'NoSuchBehaviour'"},
        BadController{R"({"states": {"A": {"show": [3]}}})", "'show' must be an array of names"},
        BadController{R"({"states": {"A": {}}, "anyState": [{"to": "A", "when": [], "toSelf": 1}]})",
                      "anyState: transition 1"}));

// Every controller of the game's content and of the test fixtures loads.
TEST(AnimatorContent, EveryControllerLoads) {
  namespace fs = std::filesystem;
  int loaded = 0;
  for (fs::path root : {dw::BuiltContentDir(), dwtest::FixturesDir() / "content"}) {
    fs::path dir = root / "anim";
    // A root without an anim folder is passed over, so the test does not fail merely because one
    // of the two is absent.
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() != ".json") continue;
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path());
      dw::Json doc = dw::Json::parse(in);
      EXPECT_NO_THROW(AnimatorController::Parse(doc, entry.path().stem().string(), "anim/" + entry.path().filename().string()));
      ++loaded;
    }
  }
  // Guards against an empty pass: if the folders were missing or held no JSON files, the loop
  // would check nothing and the test would otherwise succeed.
  EXPECT_GE(loaded, 5);
}

}  // namespace
