/*
 * Steps the engine frame by frame and checks when components, routines, delayed calls, module
 * phases and posted work get their turn, and what deactivating, destroying, throwing or stopping
 * time does to them. Stepper and PhaseModule write to one shared trace, which is emptied before
 * each test and often again midway, so that a later frame can be judged alone. The tests of random
 * ranges and calendar conversion at the end need no engine.
 */
#include <gtest/gtest.h>

#include "support/FixturesDir.hpp"
#include "engine/Log.hpp"
#include "support/EngineFixture.hpp"

using dw::Component;
using dw::GameObject;
using dw::Routine;

namespace {

// Lives for the whole run of the program, so entries would pass from one test to the next if SetUp
// didn't clear it.
std::vector<std::string>& Trace() {
  static std::vector<std::string> t;
  return t;
}

class PhaseModule : public dw::EngineModule {
 public:
  explicit PhaseModule(dw::Engine&) {}
  void OnPhase(dw::FramePhase p) override {
    // Indexed by the phase's numeric value, so the names must stay in the order of dw::FramePhase.
    static const char* names[] = {"input", "tweens", "animators", "render"};
    Trace().push_back(names[static_cast<int>(p)]);
  }
};

class Stepper : public Component {
 public:
  std::string name = "s";
  void Start() override { Trace().push_back(name + ".start"); }
  void Update() override { Trace().push_back(name + ".update"); }
  void LateUpdate() override { Trace().push_back(name + ".late"); }
  void OnDestroy() override { Trace().push_back(name + ".destroy"); }
  // Waits before it writes, so starting it leaves no entry, and it goes on until something stops
  // it.
  Routine Frames() {
    for (;;) {
      co_await dw::NextFrame();
      Trace().push_back(name + ".routine");
    }
  }
  Routine Ends() {
    for (;;) {
      co_await dw::EndOfFrame();
      Trace().push_back(name + ".eof");
    }
  }
  void Ping() { Trace().push_back(name + ".invoke"); }
};

// Counts before throwing, so a test can see that Update is still called after an earlier throw.
class Thrower : public Component {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    throw std::runtime_error("boom");
  }
};

}  // namespace

// Makes Ping callable by its name, which the string forms of Invoke and InvokeRepeating depend on.
DISHWOLD_COMPONENT(Stepper).method("Ping", &Stepper::Ping);
DISHWOLD_COMPONENT(Thrower);

namespace {

class FrameTest : public dwtest::EngineFixture {
 protected:
  void SetUp() override {
    Trace().clear();
    StartEngine(dwtest::FixturesDir() / "engine");
  }
  // The name is set after AddComponent, which is soon enough because Start runs only in the next
  // frame.
  Stepper* Make(const std::string& name) {
    auto* s = engine().CreateGameObject(name)->AddComponent<Stepper>();
    s->name = name;
    return s;
  }
};

TEST_F(FrameTest, StepsRunInTheDocumentedOrder) {
  // Asking for the module brings it into being; tests that don't ask see no phase names in their
  // trace.
  engine().Module<PhaseModule>();
  Stepper* a = Make("a");
  a->StartCoroutine(a->Frames());
  a->StartCoroutine(a->Ends());
  // A delay of zero still waits for the frame's step for delayed calls, after the routines and
  // before LateUpdate.
  a->Invoke("Ping", 0);
  Step();
  const std::vector<std::string> first = {"input",     "a.start",   "a.update", "a.routine", "a.invoke", "a.late",
                                          "tweens",    "animators", "render",   "a.eof"};
  EXPECT_EQ(Trace(), first);
  Trace().clear();
  // Destroy takes effect only at the end of the frame, so the object gets its full turn,
  // end-of-frame routine included, before OnDestroy.
  engine().Destroy(&a->gameObject());
  Step();
  const std::vector<std::string> second = {"input",  "a.update", "a.routine", "a.late", "tweens",
                                           "animators", "render", "a.eof",     "a.destroy"};
  EXPECT_EQ(Trace(), second);
}

TEST_F(FrameTest, RoutineRunsAtOnceUpToItsFirstWaitAndResumesLater) {
  Stepper* a = Make("a");
  int stage = 0;
  auto body = [&]() -> Routine {
    stage = 1;
    co_await dw::NextFrame();
    stage = 2;
    co_await dw::Seconds(1.0f);
    stage = 3;
  };
  a->StartCoroutine(body());
  EXPECT_EQ(stage, 1);
  Step();
  EXPECT_EQ(stage, 2);
  // The wait of one second begins when stage 2 is reached: 0.9 is too little, and 0.2 more makes
  // 1.1.
  StepSeconds(0.9);
  EXPECT_EQ(stage, 2);
  StepSeconds(0.2);
  EXPECT_EQ(stage, 3);
  EXPECT_EQ(engine().scheduler().RunningCount(), 0u);
}

TEST_F(FrameTest, AwaitingARoutineRunsItToItsEndFirst) {
  Stepper* a = Make("a");
  std::vector<int> seen;
  auto child = [&](int n) -> Routine {
    seen.push_back(n);
    co_await dw::NextFrame();
    seen.push_back(n + 1);
  };
  auto parent = [&]() -> Routine {
    co_await child(10);
    seen.push_back(99);
    co_await child(20);
    seen.push_back(100);
  };
  a->StartCoroutine(parent());
  EXPECT_EQ(seen, (std::vector<int>{10}));
  Step();
  // When the child ends, the parent goes on in the same frame and runs straight into the second
  // child, so 11, 99 and 20 arrive together.
  EXPECT_EQ(seen, (std::vector<int>{10, 11, 99, 20}));
  Step();
  EXPECT_EQ(seen, (std::vector<int>{10, 11, 99, 20, 21, 100}));
}

TEST_F(FrameTest, DeactivationStopsRoutinesButDelayedCallsStillFire) {
  Stepper* a = Make("a");
  a->StartCoroutine(a->Frames());
  a->Invoke("Ping", 0.5f);
  Step();
  a->gameObject().SetActive(false);
  Trace().clear();
  // The call was due after 0.5 seconds, which pass while the object is inactive.
  StepSeconds(0.6);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a.invoke"}));
  a->gameObject().SetActive(true);
  Trace().clear();
  Step();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a.update", "a.late"}));  // the routine stays stopped
}

TEST_F(FrameTest, DestroyEndsRoutinesAndDelayedCalls) {
  Stepper* a = Make("a");
  a->StartCoroutine(a->Frames());
  a->Invoke("Ping", 0.2f);
  Step();
  engine().DestroyImmediate(&a->gameObject());
  // Cleared after the destroy, so that the entry from OnDestroy doesn't count.
  Trace().clear();
  StepSeconds(0.5);
  EXPECT_TRUE(Trace().empty());
  EXPECT_EQ(engine().scheduler().RunningCount(), 0u);
}

TEST_F(FrameTest, EndOfFrameWaitersResumeInTheOrderTheyBeganWaiting) {
  Stepper* a = Make("a");
  Stepper* b = Make("b");
  std::vector<std::string> order;
  auto waiter = [&](std::string n, int frames) -> Routine {
    for (int i = 0; i < frames; ++i) co_await dw::NextFrame();
    co_await dw::EndOfFrame();
    order.push_back(n);
  };
  // Started first, but begins waiting for the end of the frame only in the routine step.
  a->StartCoroutine(waiter("late", 1));
  // These two reach their end-of-frame wait inside StartCoroutine, before the frame begins, and so
  // queue ahead of the one started earlier.
  b->StartCoroutine(waiter("first", 0));
  a->StartCoroutine(waiter("second", 0));
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(FrameTest, TimeScaleZeroFreezesScaledWaitsOnly) {
  Stepper* a = Make("a");
  bool scaled = false, real = false, delayed = false;
  // Coroutine lambdas keep their captures in the closure: it must outlive the routine.
  auto scaledWait = [&]() -> Routine {
    co_await dw::Seconds(0.5f);
    scaled = true;
  };
  auto realWait = [&]() -> Routine {
    co_await dw::RealSeconds(0.5f);
    real = true;
  };
  a->StartCoroutine(scaledWait());
  a->StartCoroutine(realWait());
  a->Invoke([&] { delayed = true; }, 0.5f);
  // Set after the waits have begun, so it is running waits that freeze. One real second passes,
  // enough for the real wait of 0.5.
  dw::Time::timeScale(0);
  StepSeconds(1.0);
  EXPECT_FALSE(scaled);
  EXPECT_FALSE(delayed);
  EXPECT_TRUE(real);
  EXPECT_FLOAT_EQ(dw::Time::deltaTime(), 0.0f);
  dw::Time::timeScale(1);
  StepSeconds(0.6);
  EXPECT_TRUE(scaled);
  EXPECT_TRUE(delayed);
}

TEST_F(FrameTest, StopCoroutineAndCancelInvoke) {
  Stepper* a = Make("a");
  auto h = a->StartCoroutine(a->Frames());
  a->InvokeRepeating("Ping", 0.1f, 0.1f);
  EXPECT_TRUE(a->IsInvoking("Ping"));
  // Calls fall due at 0.1, 0.2 and 0.3, which makes the three counted below.
  StepSeconds(0.35);
  a->StopCoroutine(h);
  a->CancelInvoke("Ping");
  EXPECT_FALSE(a->IsInvoking("Ping"));
  auto count = [](const std::string& s) { return std::count(Trace().begin(), Trace().end(), s); };
  EXPECT_EQ(count("a.invoke"), 3);
  // How often the routine ran depends on the frame length, so the number is taken here and only
  // compared later.
  long routines = count("a.routine");
  StepSeconds(0.5);
  EXPECT_EQ(count("a.invoke"), 3);
  EXPECT_EQ(count("a.routine"), routines);
  // A delayed call of an unknown method is refused with a message.
  a->Invoke("NoSuchMethod", 0);
  EXPECT_TRUE(log().Contains("NoSuchMethod couldn't be called"));
}

TEST_F(FrameTest, RoutinesAndDelayedCallsOfASetOfComponentsAtOnce) {
  Stepper* a = Make("a");
  Stepper* b = Make("b");
  Stepper* c = Make("c");
  for (Stepper* s : {a, b, c}) s->InvokeRepeating("Ping", 0.1f, 0.1f);
  a->StartCoroutine(a->Frames());
  a->StartCoroutine(a->Ends());
  c->StartCoroutine(c->Frames());
  b->StartCoroutine(b->Frames());
  b->StopAllCoroutines();
  Step();
  auto& scheduler = engine().scheduler();
  auto inSet = [&](const Component* x) { return x == a || x == b; };
  // Each owner once, those with a routine still going only.
  std::vector<const Component*> owners;
  scheduler.RoutineOwners(inSet, owners);
  // a has two routines but is listed once, b's was stopped, and c is outside the set.
  EXPECT_EQ(owners, std::vector<const Component*>{a});
  scheduler.RoutineOwners([](const Component*) { return true; }, owners);
  // The list isn't emptied first: a from the call before, then a and c, make three.
  EXPECT_EQ(owners.size(), 3u) << "added to what the list held";
  scheduler.CancelDelayedOf(inSet);
  EXPECT_FALSE(a->IsInvoking());
  EXPECT_FALSE(b->IsInvoking());
  EXPECT_TRUE(c->IsInvoking());
  auto count = [](const std::string& s) { return std::count(Trace().begin(), Trace().end(), s); };
  const long pings = count("a.invoke") + count("b.invoke"), others = count("c.invoke");
  StepSeconds(0.5);
  EXPECT_EQ(count("a.invoke") + count("b.invoke"), pings);
  EXPECT_GT(count("c.invoke"), others);
}

TEST_F(FrameTest, UntilWaitsForItsConditionOnLaterFrames) {
  Stepper* a = Make("a");
  bool flag = true, done = false;
  auto body = [&]() -> Routine {
    co_await dw::Until([&] { return flag; });
    done = true;
  };
  a->StartCoroutine(body());
  // The condition already holds here, yet it is first tested in a later frame.
  EXPECT_FALSE(done);  // not in the frame it began
  flag = false;
  Step();
  EXPECT_FALSE(done);
  flag = true;
  Step();
  EXPECT_TRUE(done);
}

TEST_F(FrameTest, AThrowIsLoggedAndTheFrameGoesOn) {
  auto* t = engine().CreateGameObject("T")->AddComponent<Thrower>();
  Stepper* a = Make("a");
  Stepper* b = Make("b");
  auto body = []() -> Routine {
    co_await dw::NextFrame();
    throw std::runtime_error("routine boom");
  };
  a->StartCoroutine(body());
  // Two frames, because one alone wouldn't show that a component that threw is called again.
  Step();
  Step();
  EXPECT_EQ(t->updates, 2);
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "b.update"), 2);
  EXPECT_TRUE(log().Contains("Exception in Update of Thrower on 'T': boom"));
  EXPECT_TRUE(log().Contains("routine boom"));
  (void)b;
}

TEST_F(FrameTest, FrameTimeIsCappedAndCounted) {
  // Five seconds are cut to a third of a second.
  Step(5.0);
  EXPECT_FLOAT_EQ(dw::Time::deltaTime(), 1.0f / 3.0f);
  EXPECT_EQ(dw::Time::frameCount(), 1);
  dw::Time::timeScale(2);
  // At scale 2, 0.1 real seconds count as 0.2, while the unscaled time stays 0.1. The total is the
  // capped first frame plus 0.2.
  Step(0.1);
  EXPECT_FLOAT_EQ(dw::Time::deltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(dw::Time::unscaledDeltaTime(), 0.1f);
  EXPECT_NEAR(dw::Time::time(), 1.0 / 3.0 + 0.2, 1e-6);
}

TEST_F(FrameTest, BackKeyIsDownForOneFrame) {
  engine().PressKey(dw::KeyCode::Escape);
  EXPECT_FALSE(engine().GetKeyDown(dw::KeyCode::Escape));
  bool seen = false;
  Stepper* a = Make("a");
  // The key is down only while the frame runs, so a routine has to look from inside it; after Step
  // it is already up again.
  auto body = [&]() -> Routine {
    co_await dw::NextFrame();
    seen = engine().GetKeyDown(dw::KeyCode::Escape);
  };
  a->StartCoroutine(body());
  Step();
  EXPECT_TRUE(seen);
  EXPECT_FALSE(engine().GetKeyDown(dw::KeyCode::Escape));
}

TEST_F(FrameTest, WorkPostedFromAnotherThreadRunsAtTheNextFrameStart) {
  engine().Module<PhaseModule>();
  std::thread worker([&] { engine().mainThread().Post([] { Trace().push_back("posted"); }); });
  // Joining first makes sure the work has been posted, so the empty trace below shows that posting
  // alone doesn't run it.
  worker.join();
  EXPECT_TRUE(Trace().empty());
  Step();
  ASSERT_GE(Trace().size(), 2u);
  EXPECT_EQ(Trace()[0], "posted");
  EXPECT_EQ(Trace()[1], "input");
}

TEST(RandomTest, RangesFollowTheirBounds) {
  dw::Mt19937Random r(7);
  EXPECT_EQ(r.Range(5, 5), 5);
  // With the upper bound below the lower, the lower one is returned.
  EXPECT_EQ(r.Range(5, 2), 5);
  EXPECT_FLOAT_EQ(r.Range(3.0f, 3.0f), 3.0f);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    // The upper bound is left out for whole numbers, so 0 to 3 gives 0, 1 or 2; for floats the
    // check allows the bound itself.
    int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawLow |= v == 0;
    sawHigh |= v == 2;
    float f = r.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // Two generators with the same seed must give the same sequence.
  dw::Mt19937Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(ClockTest, CivilConversionsRoundTrip) {
  struct Case {
    int y, mo, d, h, mi, s, dow;
  };
  // Days of the week count from Sunday as 0, so 1 January 1970, a Thursday, is 4. The last case
  // lies one second before 1970, at -1000 ms, where division that rounds towards zero would give
  // the wrong day.
  const Case cases[] = {{1970, 1, 1, 0, 0, 1, 4}, {2000, 2, 29, 12, 30, 0, 2}, {2026, 12, 27, 13, 25, 32, 0},
                        {1969, 12, 31, 23, 59, 59, 3}};
  for (const auto& c : cases) {
    int64_t ms = dw::Clock::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s);
    dw::CivilTime t = dw::Clock::ToCivil(ms);
    EXPECT_EQ(t.year, c.y);
    EXPECT_EQ(t.month, c.mo);
    EXPECT_EQ(t.day, c.d);
    EXPECT_EQ(t.hour, c.h);
    EXPECT_EQ(t.minute, c.mi);
    EXPECT_EQ(t.second, c.s);
    EXPECT_EQ(t.dayOfWeek, c.dow) << c.y << "-" << c.mo << "-" << c.d;
  }
  EXPECT_EQ(dw::Clock::FromCivil(1970, 1, 1, 0, 0, 1), 1000);
  dwtest::FakeClock fake(1000, 3600000);
  // Local time is the clock's 1000 ms plus the offset of 3600000 ms, one hour.
  EXPECT_EQ(fake.LocalNowMs(), 3601000);
}

}  // namespace

namespace {
TEST_F(FrameTest, AFailingHandOverDoesNotCostTheOthersTheirTurn) {
  int ran = 0;
  engine().mainThread().Post([&] { ++ran; });
  // Placed between the two counting calls, so that a throw which ended the queue would leave the
  // count at 1.
  engine().mainThread().Post([] { throw std::runtime_error("bad reply"); });
  engine().mainThread().Post([&] { ++ran; });
  Step();
  EXPECT_EQ(ran, 2);
  EXPECT_TRUE(log().Contains("bad reply"));
}
}  // namespace
