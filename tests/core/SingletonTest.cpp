/*
 * Checks how a manager type finds, creates and keeps its one instance, and how two keep-alive
 * components remove later copies of themselves. Lookups go through Instance(), which returns a
 * live active object from the scene or else creates one that outlives scene loads. The tests place
 * managers, switch scenes or destroy objects, and then ask again. Destroys and scene loads need a
 * frame to take effect, so the order of Step() and the next lookup matters throughout.
 */
#include <gtest/gtest.h>

#include "core/CoreFixture.hpp"
#include "core/Singleton.hpp"
#include "core/SoundDontDestroy.hpp"
#include "support/PlatformDoubles.hpp"

// Test managers (global names: the singleton object is named after the type).
class ProbeManager : public Singleton<ProbeManager> {
 public:
  // Stays 0 on an instance that Instance() created, which tells it from one placed with a value.
  int configured = 0;
  int awakes = 0;
  void Awake() override { ++awakes; }
};

// Asks for its own instance from Awake, while the outer Instance() call is still creating it. The
// inner call has to return this same object; creating another there would recurse or leave two.
class SelfLookupManager : public Singleton<SelfLookupManager> {
 public:
  SelfLookupManager* seenInAwake = nullptr;
  void Awake() override { seenInAwake = Singleton<SelfLookupManager>::Instance(); }
};

namespace {

// Step is made public here because KeepOneCheck is a free function and runs frames through a
// reference to the fixture.
class SingletonTest : public CoreFixture {
 public:
  using CoreFixture::Step;

 protected:
  ProbeManager* PlaceProbe(const std::string& name, int configured) {
    auto* p = engine().CreateGameObject(name)->AddComponent<ProbeManager>();
    p->configured = configured;
    return p;
  }
  // Replaces the loaded scene by the (empty) splash scene.
  void SwitchScene() {
    // The frame after the load completes the switch: a manager placed in the old scene is gone
    // once Step() returns.
    engine().LoadScene(0);
    Step();
  }
};

TEST_F(SingletonTest, NoneInTheScenesCreatesExactlyOneThatSurvivesSceneLoads) {
  // Object counts are compared with this value, so one creation shows as before + 1 and a repeated
  // lookup must leave the count there.
  size_t before = engine().ObjectCount();
  ProbeManager* first = Singleton<ProbeManager>::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "(singleton) ProbeManager");
  EXPECT_EQ(first->awakes, 1);
  EXPECT_EQ(engine().ObjectCount(), before + 1);
  EXPECT_EQ(Singleton<ProbeManager>::Instance(), first);
  EXPECT_EQ(engine().ObjectCount(), before + 1);

  SwitchScene();
  EXPECT_TRUE(first->alive());
  EXPECT_EQ(Singleton<ProbeManager>::Instance(), first);
  EXPECT_EQ(engine().FindObjectsOfType<ProbeManager>().size(), 1u);
}

TEST_F(SingletonTest, OneInTheSceneIsReturnedWithItsValues) {
  ProbeManager* placed = PlaceProbe("Managers", 42);
  size_t before = engine().ObjectCount();
  EXPECT_EQ(Singleton<ProbeManager>::Instance(), placed);
  EXPECT_EQ(Singleton<ProbeManager>::Instance()->configured, 42);
  EXPECT_EQ(engine().ObjectCount(), before);
}

TEST_F(SingletonTest, TwoInTheSceneGiveTheFirstAndCreateNothing) {
  ProbeManager* a = PlaceProbe("A", 1);
  PlaceProbe("B", 2);
  size_t before = engine().ObjectCount();
  // Placing the two managers may log, so the log is emptied first and the check below covers the
  // lookup alone.
  log().Clear();
  EXPECT_EQ(Singleton<ProbeManager>::Instance(), a);
  EXPECT_EQ(engine().ObjectCount(), before);
  EXPECT_TRUE(log().lines().empty()) << log().Dump();
}

TEST_F(SingletonTest, AfterItsSceneUnloadsTheNextScenesOneIsFound) {
  // A handle, not a pointer: the old one is freed with its scene.
  dw::Ref<ProbeManager> old(PlaceProbe("Managers", 1));
  ASSERT_EQ(Singleton<ProbeManager>::Instance(), old.get());
  SwitchScene();
  EXPECT_FALSE(old);
  ProbeManager* next = PlaceProbe("Managers", 2);
  EXPECT_EQ(Singleton<ProbeManager>::Instance(), next);
  EXPECT_EQ(Singleton<ProbeManager>::Instance()->configured, 2);
}

TEST_F(SingletonTest, ADestroyedOneCountsAsAbsent) {
  ProbeManager* old = PlaceProbe("Managers", 1);
  ASSERT_EQ(Singleton<ProbeManager>::Instance(), old);
  engine().Destroy(&old->gameObject());
  EXPECT_EQ(Singleton<ProbeManager>::Instance(), old);  // destroys happen at the end of the frame
  // The end of this frame carries out the destroy. The next lookup then finds nothing alive and
  // creates a new object, recognised by its generated name.
  Step();
  ProbeManager* made = Singleton<ProbeManager>::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "(singleton) ProbeManager");
}

TEST_F(SingletonTest, AnInactiveOneIsNotFound) {
  ProbeManager* hidden = PlaceProbe("Hidden", 1);
  hidden->gameObject().SetActive(false);
  ProbeManager* got = Singleton<ProbeManager>::Instance();
  EXPECT_NE(got, hidden);
  // The placed manager had 1, so 0 shows that a new one was created.
  EXPECT_EQ(got->configured, 0);
}

TEST_F(SingletonTest, TheSetterReplacesTheInstance) {
  ProbeManager* a = PlaceProbe("A", 1);
  ProbeManager* b = PlaceProbe("B", 2);
  EXPECT_EQ(Singleton<ProbeManager>::Instance(), a);
  // With an argument, Instance stores that object, replacing the already cached a even though a is
  // still alive.
  Singleton<ProbeManager>::Instance(b);
  EXPECT_EQ(Singleton<ProbeManager>::Instance(), b);
}

TEST_F(SingletonTest, CreationMayLookTheSameTypeUp) {
  SelfLookupManager* m = Singleton<SelfLookupManager>::Instance();
  EXPECT_EQ(m->seenInAwake, m);
  EXPECT_EQ(engine().FindObjectsOfType<SelfLookupManager>().size(), 1u);
}

TEST_F(SingletonTest, StillAnswersAfterTheApplicationBeganQuitting) {
  engine().SendApplicationQuit();
  ProbeManager* got = Singleton<ProbeManager>::Instance();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(Singleton<ProbeManager>::Instance(), got);
}

TEST_F(SingletonTest, EveryTestStartsWithoutAnInstance) {
  // The engine of the previous test is gone and the registry was reset.
  ProbeManager* placed = PlaceProbe("Managers", 7);
  EXPECT_EQ(Singleton<ProbeManager>::Instance(), placed);
}

using DontDestroyTest = SingletonTest;

// Shared check for both keep-alive components; Keeper must have a static instance handle. The
// ASSERT here ends only this function, not the test that called it.
template <class Keeper>
void KeepOneCheck(SingletonTest& t, dw::Engine& engine) {
  dw::GameObject* keeper = engine.CreateGameObject("Keeper");
  keeper->AddComponent<Keeper>();
  engine.LoadScene(0);
  t.Step();
  ASSERT_TRUE(keeper->alive());

  // The reloaded scene brings its own copy; it goes before its first frame.
  dw::GameObject* again = engine.CreateGameObject("Keeper");
  // The handle is taken before AddComponent because the object is destroyed inside that call. From
  // then on the raw pointer again must not be used.
  dw::Ref<dw::GameObject> againRef(again);
  again->AddComponent<Keeper>();
  // No Step() comes before this check: the copy goes at once, not at the end of the frame as with
  // Destroy.
  EXPECT_FALSE(againRef);
  EXPECT_TRUE(keeper->alive());
  EXPECT_EQ(Keeper::instance.get(), keeper->GetComponent<Keeper>());
  t.Step();
  EXPECT_TRUE(keeper->alive());
}

TEST_F(DontDestroyTest, TheFirstCopyStaysAndALaterCopyRemovesItselfAtOnce) { KeepOneCheck<DontDestroy>(*this, engine()); }

TEST_F(DontDestroyTest, TheSoundKeeperDoesTheSame) { KeepOneCheck<SoundDontDestroy>(*this, engine()); }

TEST_F(DontDestroyTest, TheSoundKeeperKeepsTheScreenOnFromItsFirstFrame) {
  dwtest::PlatformDoubles doubles(engine());
  engine().CreateGameObject("Sound")->AddComponent<SoundDontDestroy>();
  EXPECT_FALSE(doubles.device->screenOn);
  Step();
  EXPECT_TRUE(doubles.device->screenOn);
  engine().CreateGameObject("Sound")->AddComponent<SoundDontDestroy>();  // a later copy: gone before its frame
  Step();
  // Two components were added and two frames ran, yet the call count is 1, so neither the later
  // copy nor the second frame repeats the request.
  EXPECT_EQ(doubles.calls.Count("Device.KeepScreenOn"), 1u);
}

TEST_F(DontDestroyTest, ACopyInAFreshProcessRegistersAgain) {
  dw::GameObject* keeper = engine().CreateGameObject("Keeper");
  keeper->AddComponent<DontDestroy>();
  EXPECT_EQ(DontDestroy::instance.get(), keeper->GetComponent<DontDestroy>());
  // The objects of the old engine end here, so keeper must not be used below. With the static
  // handle empty again, the next copy counts as the first and stays.
  StartEngine();  // the statics start over, as in a new process
  EXPECT_FALSE(DontDestroy::instance);
  dw::GameObject* next = engine().CreateGameObject("Keeper");
  next->AddComponent<DontDestroy>();
  EXPECT_TRUE(next->alive());
}

}  // namespace
