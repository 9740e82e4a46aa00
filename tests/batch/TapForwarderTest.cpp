/*
 * Checks how tap areas hand a tap on to the machine part they belong to. The pair table calls each
 * forwarder's static Serves function directly, while the other tests place real templates and tap
 * them through the input path, following the tap into the part's ticks, the chef's queue and the
 * sound log. The fixture unlocks every recipe first, so dish areas are there to be tapped. A
 * wrongly wired area is covered twice: set in code it must leave the queue empty and log a
 * message, and read from a scene file it must throw.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "BatchFixture.hpp"

namespace batchtest {
namespace {

class TapForwarderTest : public BatchFixture {
 protected:
  // Every tap-area part, placed side by side with all its dishes served.
  void SetUp() override {
    // The base set-up has to run first, because the loop dereferences the recipe designer's
    // instance straight away.
    BatchFixture::SetUp();
    for (const RECEIPE_DATA& row : ReceipeDeseigner::Instance()->receipedata) Unlock(row.receipeId, true);
  }
  // Parts share one default position, so a test that keeps two of them alive must pass another, as
  // the oven does at x -4 while the cup stands at x 5.
  Machine* PlaceNamed(const std::string& templ, K kind, U unit, dw::Vector3 at = {5, -1.6f, 0}) {
    return PlacePart<Machine>(templ, kind, unit, 2, at);
  }
};

TEST_F(TapForwarderTest, ServedPairsOfEveryForwarder) {
  struct Case {
    const char* forwarder;
    int clickId;
    int id;  // machineId or ingId
    // NONE marks a pair the forwarder must turn down.
    K served;
  };
  // Rejected rows sit right beside accepted ones to pin the limits. In area 5 the ingredients 54
  // and 61 fail just outside the accepted 55 and 60, in area 6 it is 60 and 65 around 61 and 64,
  // and in area 7 it is 80 and 87 around 81 and 86.
  const Case cases[] = {
      // The batch cookers: by the parent's kind, whatever the area.
      {"ClickDetector", 0, 57, K::C5_SUSHI_MACHINE},
      {"ClickDetector", 1, 62, K::C5_GRILE_MACHINE},
      {"ClickDetector", 1, 105, K::C8_Oven},
      {"ClickDetector", 0, 14, K::NONE},
      {"ClickDetector", 0, 63, K::NONE},
      // Area 5: the dish tap only with the first flavour of each.
      {"IngClickDetector", 1, 58, K::C6_ICECREAM_MACHINE},
      {"IngClickDetector", 1, 55, K::C6_PESTRY_MACHINE},
      {"IngClickDetector", 1, 59, K::NONE},
      {"IngClickDetector", 1, 57, K::NONE},
      {"IngClickDetector", 2, 55, K::C6_PESTRY_MACHINE},
      {"IngClickDetector", 4, 57, K::C6_PESTRY_MACHINE},
      {"IngClickDetector", 3, 59, K::C6_ICECREAM_MACHINE},
      {"IngClickDetector", 4, 60, K::C6_ICECREAM_MACHINE},
      {"IngClickDetector", 2, 54, K::NONE},
      {"IngClickDetector", 2, 61, K::NONE},
      // Area 6.
      {"C7_IngClickDetector", 9, 61, K::C7_TACO_CONTAINER_MACHINE},
      {"C7_IngClickDetector", 9, 62, K::NONE},
      {"C7_IngClickDetector", 5, 61, K::C7_TACO_CONTAINER_MACHINE},
      {"C7_IngClickDetector", 8, 64, K::C7_TACO_CONTAINER_MACHINE},
      {"C7_IngClickDetector", 6, 60, K::NONE},
      {"C7_IngClickDetector", 6, 65, K::NONE},
      // Area 7: each plate's dish tap only with its first flavour.
      {"C8_IngClickDetector", 13, 81, K::C8_MACROONS_MACHINE},
      {"C8_IngClickDetector", 13, 82, K::NONE},
      {"C8_IngClickDetector", 13, 84, K::NONE},
      {"C8_IngClickDetector", 17, 84, K::C8_SWEET_DISH_MACHINE},
      {"C8_IngClickDetector", 17, 81, K::NONE},
      {"C8_IngClickDetector", 17, 85, K::NONE},
      {"C8_IngClickDetector", 10, 81, K::C8_MACROONS_MACHINE},
      {"C8_IngClickDetector", 12, 83, K::C8_MACROONS_MACHINE},
      {"C8_IngClickDetector", 14, 84, K::C8_SWEET_DISH_MACHINE},
      {"C8_IngClickDetector", 16, 86, K::C8_SWEET_DISH_MACHINE},
      {"C8_IngClickDetector", 10, 80, K::NONE},
      {"C8_IngClickDetector", 10, 87, K::NONE},
  };
  for (const Case& c : cases) {
    // The trace names the row, since a single expectation checks the whole table.
    SCOPED_TRACE(std::string(c.forwarder) + " (" + std::to_string(c.clickId) + ", " + std::to_string(c.id) + ")");
    const std::string f = c.forwarder;
    const C click = static_cast<C>(c.clickId);
    // A new forwarder class needs a branch below as well as its rows, because a name that matches
    // no branch leaves this at NONE.
    K served = K::NONE;
    if (f == "ClickDetector") served = ClickDetector::Serves(click, static_cast<K>(c.id));
    if (f == "IngClickDetector") served = IngClickDetector::Serves(click, static_cast<I>(c.id));
    if (f == "C7_IngClickDetector") served = C7_IngClickDetector::Serves(click, static_cast<I>(c.id));
    if (f == "C8_IngClickDetector") served = C8_IngClickDetector::Serves(click, static_cast<I>(c.id));
    EXPECT_EQ(served, c.served);
  }
}

// Each tap area of each template, tapped through the input path, queues its
// part with its own click id.
TEST_F(TapForwarderTest, EveryTapAreaQueuesItsPartWithItsClickId) {
  struct Part {
    const char* templ;
    K kind;
    U unit;
  };
  // These are the same eight kinds that the pair table expects to be served, so a kind added there
  // belongs here too.
  const Part parts[] = {
      {"C5_GrileMakerScript", K::C5_GRILE_MACHINE, U::C5_GRILE_MACHINE},
      {"C5_SushiMaker", K::C5_SUSHI_MACHINE, U::C5_SUSHI_MACHINE},
      {"C8_OvenMachine", K::C8_Oven, U::C8_Oven},
      {"C6_IceCreamMakerScript", K::C6_ICECREAM_MACHINE, U::C6_ICECREAM_MACHINE},
      {"C6_PestryMakerScript", K::C6_PESTRY_MACHINE, U::C6_PESTRY_MACHINE},
      {"C7_TackoPackerScript", K::C7_TACO_CONTAINER_MACHINE, U::C7_TACO_CONTAINER_MACHINE},
      {"C8_MacroonMakerScript", K::C8_MACROONS_MACHINE, U::C8_MACROONS_MACHINE},
      {"C8_SweetMakerScript", K::C8_SWEET_DISH_MACHINE, U::C8_SWEET_DISH_MACHINE},
  };
  for (const Part& p : parts) {
    SCOPED_TRACE(p.templ);
    Machine* part = PlaceNamed(p.templ, p.kind, p.unit);
    // Passing true also collects inactive areas, so their wiring is checked even though they
    // cannot be tapped.
    std::vector<TapForwarder*> areas = part->gameObject().GetComponentsInChildren<TapForwarder>(true);
    // Without this an empty list would skip the inner loop and the template would pass untested.
    ASSERT_GE(areas.size(), 2u);
    for (TapForwarder* area : areas) {
      SCOPED_TRACE(area->gameObject().path());
      // These three checks stand before the activity test on purpose: an area that is hidden now
      // still needs its part, a served pair and a collider.
      EXPECT_EQ(area->machine.part.get(), part);
      EXPECT_NE(area->Target(), K::NONE);
      EXPECT_NE(area->gameObject().GetComponent<dw::Collider2D>(), nullptr);
      if (!area->gameObject().activeInHierarchy()) continue;
      // From afar, so the visit is still pending when the tap is over.
      chef->transform().position({-5, -0.4f, 0});
      // Cleared for each area, so the single press sound counted below belongs to this tap alone.
      sound->played.clear();
      // TapOn's result is compared with the area itself, so a tap that lands on some other object
      // stops the test here instead of showing up as a wrong click id.
      ASSERT_EQ(TapOn(&area->gameObject()), &area->gameObject());
      EXPECT_EQ(part->TickCount(), 1);
      // The part keeps the click id of the latest tap, which is how it can tell its areas apart
      // when the chef arrives.
      EXPECT_EQ(part->clickedId, area->clickedId);
      EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
      // The visit is worked off before the next area is tapped, otherwise its tick would be added
      // to this one and the count of 1 would not hold.
      ASSERT_TRUE(ServeQueue());
      EXPECT_EQ(part->TickCount(), 0);
    }
    // Serving may leave something in the chef's hands, so they are emptied before the next
    // template. The part is then destroyed at once, because its successor is placed on the same
    // spot.
    chef->ResetHandValues();
    engine().DestroyImmediate(&part->gameObject());
  }
}

TEST_F(TapForwarderTest, AnUnservedPairIgnoresTheTap) {
  Machine* cup = PlaceNamed("C6_IceCreamMakerScript", K::C6_ICECREAM_MACHINE, U::C6_ICECREAM_MACHINE);
  auto* dish = Child(*cup, "Dish")->GetComponent<IngClickDetector>();
  dish->ingId = I::C6_IceCream_C;  // a dish tap with a flavour other than the first
  sound->played.clear();
  // The tap still reaches the dish, which shows that the refusal comes from the forwarder and not
  // from a missed hit.
  EXPECT_EQ(TapOn(&dish->gameObject()), &dish->gameObject());
  EXPECT_EQ(cup->TickCount(), 0);
  EXPECT_TRUE(chef->chefQueueObjectsList.empty());
  // Not even the press sound is played, so the pair is turned down before the part reacts.
  EXPECT_TRUE(sound->played.empty());

  Machine* oven = PlaceNamed("C8_OvenMachine", K::C8_Oven, U::C8_Oven, {-4, -1.6f, 0});
  auto* machine = Child(*oven, "Machine")->GetComponent<ClickDetector>();
  machine->machineId = K::C5_OVEN_MACHINE;  // not a batch cooker's kind
  EXPECT_EQ(TapOn(&machine->gameObject()), &machine->gameObject());
  EXPECT_TRUE(chef->chefQueueObjectsList.empty());
  EXPECT_TRUE(sound->played.empty());
}

TEST_F(TapForwarderTest, APartOfTheWrongClassSetInCodeIsNotCalled) {
  Machine* grill = PlaceNamed("C5_GrileMakerScript", K::C5_GRILE_MACHINE, U::C5_GRILE_MACHINE);
  // Placed directly through PlacePart because its fourth argument differs from the one PlaceNamed
  // fixes.
  Machine* sushi = PlacePart<Machine>("C5_SushiMaker", K::C5_SUSHI_MACHINE, U::C5_SUSHI_MACHINE, 0, {-4, -1.6f, 0});
  auto* area = Child(*grill, "Machine")->GetComponent<ClickDetector>();
  // Assigned after the template was loaded, so the check made on loading cannot catch it and the
  // tap itself has to.
  area->machine.part = sushi;  // the sushi maker for a grill's area
  sound->played.clear();
  TapOn(&area->gameObject());
  EXPECT_TRUE(chef->chefQueueObjectsList.empty());
  EXPECT_TRUE(sound->played.empty());
  // 62 is the grill's kind in the pair table, so the message names the kind the area wants and not
  // the sushi maker it was given.
  EXPECT_TRUE(log().Contains("has no part of kind 62"));
}

// A tap area whose part is not of the class its ids select is refused when loaded.
TEST_F(TapForwarderTest, ContentWithAForwarderToTheWrongClassIsRefused) {
  // Writes a scene with a sushi maker named Part and one child area, and splices the forwarder's
  // JSON in behind the collider. Only that text differs between the three scenes.
  auto scene = [&](const std::string& name, const std::string& forwarder) {
    const std::filesystem::path file = dataDir() / (name + ".json");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is handed to the loader.
    std::ofstream(file) << R"({"objects": [{"name": "Part", "components": [{"type": "C5_SushiMaker"}],
      "children": [{"name": "Area", "components": [{"type": "BoxCollider2D"}, )"
                        << forwarder << "]}]}]}";
    return file;
  };
  // Kind 62 asks for a grill, but Part is a sushi maker.
  EXPECT_THROW(engine().LoadSceneFileNow(scene("grill", R"({"type": "ClickDetector", "fields":
      {"clickedId": 0, "machineId": 62, "machine": "Part"}})")),
               dw::ContentError);
  // The same refusal for an ingredient forwarder: 58 belongs to the ice cream maker in the pair
  // table.
  EXPECT_THROW(engine().LoadSceneFileNow(scene("cup", R"({"type": "IngClickDetector", "fields":
      {"clickedId": 2, "ingId": 58, "machine": "Part"}})")),
               dw::ContentError);
  // The counter-check: kind 57 matches the sushi maker, so the same layout loads, and the two
  // throws above come from the mismatch and not from the JSON around it.
  EXPECT_NO_THROW(engine().LoadSceneFileNow(scene("sushi", R"({"type": "ClickDetector", "fields":
      {"clickedId": 1, "machineId": 57, "machine": "Part"}})")));
}

TEST_F(TapForwarderTest, EveryTemplateOfTheseParts) {
  // The last name is not among the parts tapped above; here it only has to create a proper
  // Machine.
  const char* templates[] = {"C5_GrileMakerScript",   "C5_SushiMaker",         "C8_OvenMachine",
                             "C6_IceCreamMakerScript", "C6_PestryMakerScript", "C7_TackoPackerScript",
                             "C8_MacroonMakerScript", "C8_SweetMakerScript",  "IceCreamIngrdientScript"};
  for (const char* name : templates) {
    SCOPED_TRACE(name);
    dw::GameObject* o = engine().Instantiate(name);
    ASSERT_NE(o, nullptr);
    // Looked up by the base class, so the name check below is what proves that the template
    // carries its own class.
    Machine* part = o->GetComponent<Machine>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(std::string(part->componentClass()->name), name);
    EXPECT_TRUE(part->TickObject);
    engine().DestroyImmediate(o);
  }
}

}  // namespace
}  // namespace batchtest
