/*
 * Checks that preparing a template ahead of time changes neither what is later built from it nor
 * the errors it gives. Describe turns an object tree into text, since pointers from two engine
 * runs cannot be compared. The main test builds a template plain, restarts, prepares it and builds
 * it again, then compares text and journal. Failures are compared through the message of the
 * thrown ContentError and the log entry of Instantiate.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Probe.hpp"
#include "engine/SceneBuilder.hpp"
#include "support/EngineFixture.hpp"
#include "support/FixturesDir.hpp"

using dw::GameObject;

namespace {

class PrepareTemplateTest : public dwtest::EngineFixture {
 protected:
  void SetUp() override { Restart(); }
  // A new engine holds no objects and nothing prepared, so the plain and the prepared build start
  // from the same state.
  void Restart() {
    StopEngine();
    Probe::Journal().clear();
    StartEngine(dwtest::FixturesDir() / "engine");
  }
  void Prepare(const std::string& name) { dw::SceneBuilder(engine()).PrepareTemplate(name); }

  // The tree as text: names, states, transforms, components and Probe fields,
  // with references as paths from the root.
  static std::string Describe(GameObject& root) {
    std::ostringstream out;
    Describe(root, root, "", out);
    return out.str();
  }
  // Walks up from o and puts each name in front, so Part inside Inner gives ./Inner/Part and the
  // root itself gives a lone dot.
  static std::string PathFrom(GameObject& root, GameObject* o) {
    if (!o) return "(none)";
    std::string path;
    for (dw::Transform* t = &o->transform(); t && &t->gameObject() != &root; t = t->parent())
      path = "/" + t->gameObject().name() + path;
    return "." + path;
  }
  static void Describe(GameObject& root, GameObject& o, const std::string& indent, std::ostringstream& out) {
    const auto& t = o.transform();
    out << indent << o.name() << " active=" << o.activeSelf() << " pos=" << t.localPosition().x << ","
        << t.localPosition().y << " scale=" << t.localScale().x << "," << t.localScale().y << "," << t.localScale().z
        << "\n";
    for (const auto& c : o.components()) {
      out << indent << "  " << c->className();
      if (auto* p = dynamic_cast<Probe*>(c.get())) {
        out << " label=" << p->label << " speed=" << p->speed << " other=" << PathFrom(root, p->other.get())
            << " points=";
        for (const auto& v : p->points) out << "(" << v.x << "," << v.y << "," << v.z << ")";
      }
      out << "\n";
    }
    // root is handed down unchanged, so references found deep in the tree are still written from
    // the top.
    for (dw::Transform* child : t.children()) Describe(root, child->gameObject(), indent + "  ", out);
  }
};

TEST_F(PrepareTemplateTest, APreparedTemplateBuildsWhatAnUnpreparedOneBuilds) {
  for (const char* name : {"Thing", "Nested"}) {
    Restart();
    GameObject* plain = engine().Instantiate(name);
    ASSERT_NE(plain, nullptr) << name;
    const std::string expected = Describe(*plain);
    Step();
    // A copy, as Restart empties the journal behind the reference.
    const auto journal = Probe::Journal();

    Restart();
    Prepare(name);
    // Preparing leaves nothing behind and wakes nothing.
    Step();
    EXPECT_EQ(engine().ObjectCount(), 0u) << name;
    EXPECT_TRUE(Probe::Journal().empty()) << name;
    GameObject* prepared = engine().Instantiate(name);
    ASSERT_NE(prepared, nullptr) << name;
    EXPECT_EQ(Describe(*prepared), expected) << name;
    Step();
    EXPECT_EQ(Probe::Journal(), journal) << name;
  }
}

TEST_F(PrepareTemplateTest, ABrokenTemplateIsRefusedWithTheErrorOfInstantiatingIt) {
  for (const char* name : {"BadField", "BadClass", "BadRef", "BadType", "Loop", "Absent"}) {
    std::string message;
    try {
      Prepare(name);
      // Reached only when Prepare does not throw. This failure is not fatal, so it is the ASSERT
      // on the empty message that ends the test.
      ADD_FAILURE() << name << " was prepared";
    } catch (const dw::ContentError& e) {
      message = e.what();
    }
    ASSERT_FALSE(message.empty()) << name;
    log().Clear();
    EXPECT_EQ(engine().Instantiate(name), nullptr) << name;
    EXPECT_TRUE(log().Contains("Instantiate failed: " + message)) << name << "\n" << message << "\n" << log().Dump();
    // Refused again the same way: a fault leaves no plan behind.
    EXPECT_THROW(Prepare(name), dw::ContentError) << name;
  }
  Step();
  EXPECT_EQ(engine().ObjectCount(), 0u);
  EXPECT_TRUE(Probe::Journal().empty());
}

TEST_F(PrepareTemplateTest, PreparingTwiceOrAfterABuildIsHarmless) {
  Prepare("Nested");
  Prepare("Nested");
  Prepare("Thing");  // prepared already, as a part of Nested
  GameObject* a = engine().Instantiate("Nested");
  ASSERT_NE(a, nullptr);
  Prepare("Nested");
  GameObject* b = engine().Instantiate("Nested");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Describe(*a), Describe(*b));
  Step();
  // Two builds of three objects; the four Prepare calls add none.
  EXPECT_EQ(engine().ObjectCount(), 6u);  // two of Nested, Inner and Part
  EXPECT_EQ(Get<Probe>("Nested/Inner")->other.get(), Find("Nested/Inner/Part"));
}

}  // namespace
