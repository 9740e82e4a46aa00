/*
 * Exercises the object model from the outside: building scenes and templates, object lifetime,
 * transforms, activation, and the change marks used for child look-ups and layout. The tests drive
 * the engine and then compare the journal that Probe components fill, the handles, or the error
 * log. The engine starts on the fixtures folder, and one test adds a further content folder at run
 * time. LoadSceneNow and DestroyImmediate are checked before a Step, while LoadScene and Destroy
 * need one to take effect. Two parameterised suites run one body over a table of cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/FixturesDir.hpp"
#include "Probe.hpp"
#include "support/EngineFixture.hpp"
#include "engine/ui/Layout.hpp"

using dw::GameObject;
using dw::Ref;
using dw::Vector3;

namespace {

class ObjectsTest : public dwtest::EngineFixture {
 protected:
  void SetUp() override {
    Probe::Journal().clear();
    StartEngine(dwtest::FixturesDir() / "engine");
  }
  // A missing entry gives the journal's size. Hence a result equal to j.size() means the event did
  // not happen, and one below it means it did.
  static size_t IndexOf(const std::string& entry) {
    auto& j = Probe::Journal();
    return static_cast<size_t>(std::find(j.begin(), j.end(), entry) - j.begin());
  }
};

TEST_F(ObjectsTest, NewSceneWakesEveryObjectBeforeAnyStart) {
  engine().LoadSceneNow(0);
  auto& j = Probe::Journal();
  // Nothing starts while the scene is being made.
  EXPECT_EQ(std::count_if(j.begin(), j.end(), [](auto& s) { return s.ends_with(".Start"); }), 0);
  Step();
  // lastAwake ends as the highest index of an Awake or OnEnable and firstStart as the lowest of a
  // Start, so one comparison covers every pair. For A.Awake, A.OnEnable, B.Awake, B.OnEnable,
  // A.Start it is 3 < 4.
  size_t lastAwake = 0, firstStart = j.size();
  for (size_t i = 0; i < j.size(); ++i) {
    if (j[i].ends_with(".Awake") || j[i].ends_with(".OnEnable")) lastAwake = i;
    if (j[i].ends_with(".Start")) firstStart = std::min(firstStart, i);
  }
  EXPECT_LT(lastAwake, firstStart);
  // An inactive object wakes only when first activated.
  EXPECT_EQ(IndexOf("Hidden.Awake"), j.size());
  Find("Hidden")->SetActive(true);
  EXPECT_LT(IndexOf("Hidden.Awake"), IndexOf("Hidden.OnEnable"));
  Step();
  EXPECT_LT(IndexOf("Hidden.Start"), j.size());
}

TEST_F(ObjectsTest, SceneFieldsAndReferencesAreRead) {
  engine().LoadSceneNow(0);
  auto* b = Get<Probe>("B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->other.get(), Find("A/A1"));
  EXPECT_EQ(Find("B")->transform().position(), Vector3(1, 2, 0));
  // A template instance keeps the template's scale and takes its overrides.
  GameObject* spawned = Find("Spawned");
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->transform().localScale(), Vector3(2, 2, 1));
  auto* p = spawned->GetComponent<Probe>();
  EXPECT_EQ(p->label, "Spawned");
  EXPECT_FLOAT_EQ(p->speed, 1.5f);
  ASSERT_EQ(p->points.size(), 2u);
  EXPECT_EQ(p->points[1], Vector3(3, 4, 5));
  // References inside a template resolve within the template ("." is its root).
  EXPECT_EQ(p->other.get(), Find("Spawned/Part"));
  EXPECT_EQ(Get<Probe>("Spawned/Part")->other.get(), spawned);
  // Child world position goes through the parent's scale.
  EXPECT_EQ(Find("Spawned/Part")->transform().position(), Vector3(5, 2, 0));
}

TEST_F(ObjectsTest, InstantiateMakesIndependentDeepCopies) {
  GameObject* a = engine().Instantiate("Thing");
  GameObject* b = engine().Instantiate(dw::Template{"Thing"}, Vector3(3, 0, 0));
  ASSERT_TRUE(a && b);
  // Both copies hold a reference to a Part, and it has to be the one in their own tree. The
  // conditional in the next check keeps a missing Part from being dereferenced.
  EXPECT_NE(a->GetComponent<Probe>()->other.get(), b->GetComponent<Probe>()->other.get());
  EXPECT_EQ(b->GetComponent<Probe>()->other.get(), b->transform().Find("Part") ? &b->transform().Find("Part")->gameObject() : nullptr);
  EXPECT_EQ(b->transform().position(), Vector3(3, 0, 0));
  GameObject* nested = engine().Instantiate("Nested");
  ASSERT_NE(nested, nullptr);
  EXPECT_NE(nested->transform().Find("Inner/Part"), nullptr);
}

TEST_F(ObjectsTest, ContentFaultsNameTheFileAndObject) {
  struct Case {
    const char* templ;
    const char* fragment;
  };
  const Case cases[] = {
      {"BadField", "templates/BadField.json: Bad/Child: component 'Probe' has no field 'nosuch'"},
      {"BadClass", "templates/BadClass.json: Bad: unknown component class 'NoSuchClass'"},
      {"BadRef", "broken reference: no object at path 'Missing/Path'"},
      {"BadType", "expected a number, found \"fast\""},
      {"Loop", "nest too deeply"},
      {"Absent", "templates/Absent.json: file not found"},
  };
  size_t before = engine().ObjectCount();
  for (const auto& c : cases) {
    log().Clear();
    EXPECT_EQ(engine().Instantiate(c.templ), nullptr) << c.templ;
    EXPECT_TRUE(log().Contains(c.fragment)) << c.templ << "\n" << log().Dump();
  }
  // Nothing half-built is left behind, and nothing woke up.
  Step();
  EXPECT_EQ(engine().ObjectCount(), before);
  EXPECT_TRUE(Probe::Journal().empty());
}

TEST_F(ObjectsTest, DestroyImmediateClearsHandlesAtOnceDestroyAtFrameEnd) {
  GameObject* a = engine().Instantiate("Thing");
  GameObject* b = engine().Instantiate("Thing");
  Ref<GameObject> ra(a), rb(b);
  // Two roots are called Thing here. Whichever one Find picks, its Part is gone by the last check,
  // as both trees are destroyed by then.
  Ref<Probe> part(Find("Thing/Part")->GetComponent<Probe>());
  Step();
  engine().DestroyImmediate(a);
  EXPECT_FALSE(ra);
  engine().Destroy(b);
  EXPECT_TRUE(rb);  // still there for the rest of the frame
  Step();
  EXPECT_FALSE(rb);
  EXPECT_THROW(rb->name(), dw::DeadReferenceError);
  EXPECT_FALSE(part);  // children go with their parent
  EXPECT_EQ(engine().ObjectCount(), 0u);
}

TEST_F(ObjectsTest, DestroyRunsDisableThenDestroyOnTheWholeTree) {
  GameObject* a = engine().Instantiate("Thing");
  Step();
  // Drops the entries journaled while the object was set up, so the exact comparison sees
  // destruction alone.
  Probe::Journal().clear();
  engine().Destroy(a);
  Step();
  // Two passes, parent before child in both: the whole tree is disabled before the first
  // OnDestroy, so an OnDestroy can count on its relatives being disabled already.
  const std::vector<std::string> expected = {"Thing.OnDisable", "Part.OnDisable", "Thing.OnDestroy", "Part.OnDestroy"};
  EXPECT_EQ(Probe::Journal(), expected);
}

TEST_F(ObjectsTest, SceneSwitchKeepsSurvivorsAndDestroysTheRest) {
  engine().LoadSceneNow(0);
  GameObject* keeper = engine().CreateGameObject("Keeper");
  keeper->AddComponent<Probe>()->label = "Keeper";
  engine().DontDestroyOnLoad(keeper);
  Ref<GameObject> a(Find("A"));
  // The switch is carried out by the Step. Keeper was made while scene 0 was active;
  // DontDestroyOnLoad takes it out of what the switch destroys.
  engine().LoadScene(1);
  Step();
  EXPECT_FALSE(a);
  EXPECT_NE(Find("Keeper"), nullptr);
  EXPECT_NE(Find("C"), nullptr);
  EXPECT_EQ(engine().activeScene().buildIndex, 1);
  EXPECT_EQ(engine().activeScene().name, "Second");
  EXPECT_EQ(IndexOf("Keeper.OnDestroy"), Probe::Journal().size());
}

TEST_F(ObjectsTest, FindOfTypeUsesCreationOrderAndSkipsInactive) {
  engine().LoadSceneNow(0);
  auto all = engine().FindObjectsOfType<Probe>();
  std::vector<std::string> labels;
  for (auto* p : all) labels.push_back(p->label);
  // Creation order runs depth first: A, its child A1, then B, then Spawned with its Part. The
  // sixth Probe, found when true is passed, sits on the inactive Hidden.
  EXPECT_EQ(labels, (std::vector<std::string>{"A", "A1", "B", "Spawned", "Part"}));
  EXPECT_EQ(engine().FindObjectsOfType<Probe>(true).size(), 6u);
  EXPECT_EQ(engine().FindObjectOfType<Probe>()->label, "A");
  Find("A")->SetActive(false);
  EXPECT_EQ(engine().FindObjectOfType<Probe>()->label, "B");
  engine().Destroy(Find("B"));
  EXPECT_EQ(engine().FindObjectOfType<Probe>()->label, "Spawned");  // pending destroy counts as absent
}

TEST_F(ObjectsTest, TransformKeepsWorldPlacementWhenReparented) {
  GameObject* parent = engine().CreateGameObject("Parent");
  parent->transform().position({10, 0, 0});
  parent->transform().localScale({2, 2, 1});
  parent->transform().localEulerAngles({0, 0, 90});
  GameObject* child = engine().CreateGameObject("Child", &parent->transform());
  child->transform().localPosition({1, 0, 3});
  // The local point (1,0,3) is scaled by (2,2,1) to (2,0,3), turned 90 degrees about z to (0,2,3)
  // and moved by (10,0,0), which gives (10,2,3).
  Vector3 w = child->transform().position();
  EXPECT_NEAR(w.x, 10, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  EXPECT_NEAR(w.z, 3, 1e-5);
  // Without a parent, local and world values coincide: y becomes 2, and the scale takes over the
  // parent's factor, 1 * 2 = 2. Moving back under the parent has to undo this, so local x is 1
  // again.
  child->transform().SetParent(nullptr);
  EXPECT_NEAR(child->transform().localPosition().y, 2, 1e-5);
  EXPECT_NEAR(child->transform().localScale().x, 2, 1e-5);
  child->transform().SetParent(&parent->transform());
  EXPECT_NEAR(child->transform().localPosition().x, 1, 1e-5);
  EXPECT_EQ(parent->transform().childCount(), 1);
  EXPECT_EQ(child->path(), "Parent/Child");
  // A child of its own descendant is refused.
  parent->transform().SetParent(&child->transform());
  // The child is below Parent at this point, so the move would close a loop that a walk up the
  // parents could not leave.
  EXPECT_EQ(parent->transform().parent(), nullptr);
  EXPECT_TRUE(log().Contains("own descendant"));
}

TEST_F(ObjectsTest, DeactivatingAParentDisablesChildrenAndReactivationEnables) {
  engine().LoadSceneNow(0);
  Step();
  Probe::Journal().clear();
  Find("A")->SetActive(false);
  // activeSelf is the object's own switch and stays on; activeInHierarchy takes the parents'
  // switches into account as well. That is why turning A on again brings A1 back without touching
  // it.
  EXPECT_FALSE(Find("A/A1")->activeInHierarchy());
  EXPECT_TRUE(Find("A/A1")->activeSelf());
  Find("A")->SetActive(true);
  const std::vector<std::string> expected = {"A.OnDisable", "A1.OnDisable", "A.OnEnable", "A1.OnEnable"};
  EXPECT_EQ(Probe::Journal(), expected);
}

// What a look-up of a child by name could find changes exactly when the
// parent's childrenVersion() moves (the animators keep what they found by it).
struct ChildrenChange {
  const char* name;
  // True if the change touches the names, the order or the membership of P's direct children; a
  // child's active state and anything deeper do not count.
  bool moves;
  void (*change)(dw::Engine& e, GameObject& parent);
};

std::ostream& operator<<(std::ostream& os, const ChildrenChange& c) { return os << c.name; }

class ChildrenVersion : public ObjectsTest, public ::testing::WithParamInterface<ChildrenChange> {};

TEST_P(ChildrenVersion, MovesWithWhatAFindCouldFind) {
  GameObject* parent = engine().CreateGameObject("P");
  for (const char* n : {"A", "B"}) engine().CreateGameObject(n, &parent->transform());
  engine().CreateGameObject("A1", parent->transform().Find("A"));
  engine().CreateGameObject("Away");
  Ref<GameObject> ref(parent);
  const uint32_t before = parent->transform().childrenVersion();
  GetParam().change(engine(), *parent);
  Step();
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->transform().childrenVersion() != before, GetParam().moves);
}

// The name may be a path such as A/A1. It has to exist, since the result of Find is dereferenced
// unchecked.
GameObject& Child(GameObject& parent, const char* name) { return parent.transform().Find(name)->gameObject(); }

// The lambda at the end turns the case name into part of the test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChildrenVersion,
    ::testing::Values(
        ChildrenChange{"Added", true, [](dw::Engine& e, GameObject& p) { e.CreateGameObject("C", &p.transform()); }},
        ChildrenChange{"MovedIn", true,
                       [](dw::Engine& e, GameObject& p) { e.Find("Away")->transform().SetParent(&p.transform()); }},
        ChildrenChange{"MovedAway", true, [](dw::Engine&, GameObject& p) { Child(p, "A").transform().SetParent(nullptr); }},
        ChildrenChange{"Reordered", true, [](dw::Engine&, GameObject& p) { Child(p, "B").transform().SetAsFirstSibling(); }},
        ChildrenChange{"Renamed", true, [](dw::Engine&, GameObject& p) { Child(p, "B").name("A"); }},
        ChildrenChange{"DestroyedAtOnce", true, [](dw::Engine& e, GameObject& p) { e.DestroyImmediate(&Child(p, "A")); }},
        ChildrenChange{"DestroyedAtFrameEnd", true, [](dw::Engine& e, GameObject& p) { e.Destroy(&Child(p, "B")); }},
        ChildrenChange{"Switched", false, [](dw::Engine&, GameObject& p) { Child(p, "A").SetActive(false); }},
        ChildrenChange{"GrandchildRenamed", false, [](dw::Engine&, GameObject& p) { Child(p, "A/A1").name("X"); }},
        ChildrenChange{"GrandchildDestroyed", false,
                       [](dw::Engine& e, GameObject& p) { e.DestroyImmediate(&Child(p, "A/A1")); }},
        ChildrenChange{"ItselfSwitched", false, [](dw::Engine&, GameObject& p) { p.SetActive(false); }}),
    [](const ::testing::TestParamInfo<ChildrenChange>& info) { return std::string(info.param.name); });

// A layout mark goes to the topmost layout group or size fitter above the
// object that is alive at that moment, else to the object itself.
struct LayoutCase {
  const char* name;
  const char* expected;  // the object marked for a change of "A/B/C/D"
  // Gets the root A of the finished chain A/B/C/D and adds, destroys or moves groups before the
  // mark is made.
  void (*setUp)(dw::Engine& e, GameObject& a);
};

std::ostream& operator<<(std::ostream& os, const LayoutCase& c) { return os << c.name; }

class LayoutMarks : public ObjectsTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutMarks, GoToTheTopmostGroupOrFitterAliveNow) {
  GameObject* a = engine().CreateGameObject("A");
  GameObject* b = engine().CreateGameObject("B", &a->transform());
  GameObject* c = engine().CreateGameObject("C", &b->transform());
  engine().CreateGameObject("D", &c->transform());
  Ref<GameObject> root(a);
  GetParam().setUp(engine(), *a);
  Step();
  // Building the tree may leave marks of its own. They are drained here so that the one made on D
  // below stands alone.
  engine().TakeLayoutAll();
  std::vector<dw::Engine::LayoutMark> marks;
  engine().TakeLayoutRoots(marks);
  engine().MarkLayout(*engine().Find("A/B/C/D"));
  engine().TakeLayoutRoots(marks);
  ASSERT_EQ(marks.size(), 1u);
  ASSERT_TRUE(marks[0].root);
  EXPECT_EQ(marks[0].root->path(), GetParam().expected);
  EXPECT_TRUE(marks[0].shape);
}

// A size mark and a switch on the same root in a row are kept as one mark
// that still tells of the switch, whichever came first.
TEST_F(ObjectsTest, ASizeMarkBesideASwitchKeepsTheSwitch) {
  GameObject* a = engine().CreateGameObject("A");
  GameObject* b = engine().CreateGameObject("B", &a->transform());
  Step();
  engine().TakeLayoutAll();
  std::vector<dw::Engine::LayoutMark> marks;
  engine().TakeLayoutRoots(marks);
  struct Case {
    const char* what;
    std::vector<bool> shapes;  // the marks made on B, in order (true: a switch)
    bool shape;
  };
  const Case cases[] = {
      {"a size alone", {false}, false},
      {"two sizes", {false, false}, false},
      {"a switch alone", {true}, true},
      {"a size, then a switch", {false, true}, true},
      {"a switch, then a size", {true, false}, true},
  };
  // The flags combine as an or: {false, true} and {true, false} both come back as one mark with
  // shape true, while {false, false} stays false.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool shape : c.shapes) {
      if (shape) engine().MarkLayout(*b);
      else engine().MarkLayoutSize(*b);
    }
    // The vector is reused from case to case, so this call must replace its contents rather than
    // append; otherwise the second case would find two marks instead of one.
    engine().TakeLayoutRoots(marks);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].root.get(), b);
    EXPECT_EQ(marks[0].shape, c.shape);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutMarks,
    ::testing::Values(
        LayoutCase{"None", "A/B/C/D", [](dw::Engine&, GameObject&) {}},
        LayoutCase{"AGroup", "A/B",
                   [](dw::Engine&, GameObject& a) { Child(a, "B").AddComponent<dw::VerticalLayoutGroup>(); }},
        LayoutCase{"AFitterAboveAGroup", "A",
                   [](dw::Engine&, GameObject& a) {
                     // The group alone would give A/B/C; the fitter two levels higher takes the
                     // mark, since the topmost one wins whatever its type.
                     Child(a, "B/C").AddComponent<dw::HorizontalLayoutGroup>();
                     a.AddComponent<dw::ContentSizeFitter>();
                   }},
        LayoutCase{"GroupDestroyedAtOnce", "A/B/C/D",
                   [](dw::Engine& e, GameObject& a) {
                     e.DestroyImmediate(Child(a, "B").AddComponent<dw::VerticalLayoutGroup>());
                   }},
        LayoutCase{"GroupDestroyedAtFrameEnd", "A/B/C/D",
                   [](dw::Engine& e, GameObject& a) { e.Destroy(Child(a, "B").AddComponent<dw::VerticalLayoutGroup>()); }},
        LayoutCase{"OneOfTwoDestroyed", "A/B",
                   [](dw::Engine& e, GameObject& a) {
                     Child(a, "B").AddComponent<dw::ContentSizeFitter>();
                     // The fitter is still on B after this, so B keeps the mark. Bookkeeping by a
                     // single flag per object, cleared when one of the two goes, would fail here.
                     e.DestroyImmediate(Child(a, "B").AddComponent<dw::VerticalLayoutGroup>());
                   }},
        LayoutCase{"GroupOnTheObjectItself", "A/B/C/D",
                   [](dw::Engine&, GameObject& a) { Child(a, "B/C/D").AddComponent<dw::VerticalLayoutGroup>(); }},
        LayoutCase{"GroupMovedAway", "A/B/C/D",
                   [](dw::Engine& e, GameObject& a) {
                     GameObject* g = e.CreateGameObject("G", &a.transform());
                     g->AddComponent<dw::VerticalLayoutGroup>();
                     // While B hangs under G, that group is above D. Moving B back to A must end
                     // this, and the path for the second move is G/B because that is where B now
                     // is.
                     Child(a, "B").transform().SetParent(&g->transform());
                     Child(a, "G/B").transform().SetParent(&a.transform());
                   }}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(ObjectsTest, MethodsByNameAndMessages) {
  GameObject* o = engine().CreateGameObject("O");
  auto* p = o->AddComponent<Probe>();
  p->label = "P";
  EXPECT_TRUE(p->CallMethod("Ping"));
  EXPECT_TRUE(p->CallMethod("Count", 3));
  // The string "7" ends up in the journal just as the number 3 does, so an argument of either kind
  // reaches Count.
  EXPECT_TRUE(o->SendMessage("Count", std::string("7")));
  EXPECT_TRUE(p->CallMethod("Say", std::string("hello")));
  EXPECT_FALSE(p->CallMethod("Nope"));
  auto& j = Probe::Journal();
  // The last four entries are compared, since the component's own lifecycle events may stand
  // before them.
  EXPECT_EQ(std::vector<std::string>(j.end() - 4, j.end()),
            (std::vector<std::string>{"P.Ping", "P.Count3", "P.Count7", "P.Sayhello"}));
  auto* byName = o->AddComponent("Probe");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->className(), "Probe");
  EXPECT_EQ(o->AddComponent("Missing"), nullptr);
}

}  // namespace

namespace {

TEST_F(ObjectsTest, SceneFromAFolderGivenAtRunTime) {
  // Downloaded areas bring their scene and templates in a folder of their own.
  dwtest::TempDir archive;
  std::filesystem::create_directories(archive.path() / "templates");
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the engine reads it.
  std::ofstream(archive.path() / "templates" / "Extra.json")
      << R"({"name": "Extra", "tag": "InputControl", "components": [{"type": "Probe", "fields": {"label": "Extra"}}]})";
  std::ofstream(archive.path() / "area.json")
      << R"({"name": "Downloaded", "objects": [{"template": "Extra"}, {"template": "Thing", "name": "Local"}]})";
  // Has to come before the load: area.json names Extra, which lies in this folder, beside Thing
  // from the fixtures folder.
  engine().content().AddRoot(archive.path());
  engine().LoadSceneFile(archive.path() / "area.json", 7);
  Step();
  EXPECT_EQ(engine().activeScene().name, "Downloaded");
  EXPECT_EQ(engine().activeScene().buildIndex, 7);
  ASSERT_NE(Find("Extra"), nullptr);
  EXPECT_TRUE(Find("Extra")->CompareTag("InputControl"));
  EXPECT_NE(Find("Local/Part"), nullptr);
  // A scene that fails to build leaves an empty scene and a message, never a crash.
  std::ofstream(archive.path() / "broken.json") << R"({"name": "Broken", "objects": [{"template": "Nowhere"}]})";
  engine().LoadSceneFile(archive.path() / "broken.json");
  Step();
  // The previous scene is gone even though its replacement could not be built.
  EXPECT_EQ(Find("Extra"), nullptr);
  EXPECT_TRUE(log().Contains("Scene could not be loaded"));
  EXPECT_TRUE(log().Contains("no template named 'Nowhere'"));
}

}  // namespace
