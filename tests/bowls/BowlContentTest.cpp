/*
 * Creates the kitchen machines from their shipped templates and checks that references, animator
 * controllers and starting visibility are in place, so that a broken template fails here and not
 * in a test of behaviour. The first two tests inspect fresh instances without starting any
 * cooking, and read the log for errors at the end. The last one sets up several parts through the
 * fixture, lets them run for a moment and saves a rendered picture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "BowlFixture.hpp"
#include "engine/input/Collider2D.hpp"
#include "engine/render/RenderModule.hpp"

namespace bowltest {
namespace {

using K = MACHINE_IDS;
using U = ALL_MACHINE_IDS;
using R = RECEIPE_ID;
using S = MACHINE_STATE;

using BowlContent = BowlFixture;

// The size has to match exactly, so a list with one entry too many fails even when each entry is
// set.
template <class T>
bool AllSet(const std::vector<dw::Ref<T>>& list, size_t size) {
  if (list.size() != size) return false;
  for (const auto& r : list)
    if (!r) return false;
  return true;
}

bool HasController(const dw::Animator* a) { return a && a->controller(); }

// Whether a controller state carries a behaviour or an event.
bool StateHas(const dw::Animator* a, const std::string& state, const std::string& behaviour,
              const std::string& event) {
  // A missing animator, controller or state gives false instead of a crash, so the caller's EXPECT
  // reports it.
  if (!HasController(a)) return false;
  int s = a->controller()->FindState(state);
  if (s < 0) return false;
  const auto& def = a->controller()->states()[static_cast<size_t>(s)];
  // With both names empty the state's existence is enough. Otherwise one match of either kind is
  // enough, which is why callers pass one name and leave the other empty.
  bool found = behaviour.empty() && event.empty();
  for (const auto& b : def.behaviours) found = found || b == behaviour;
  for (const auto& e : def.events) found = found || e.method == event;
  return found;
}

TEST_F(BowlContent, EveryBowlMachineTemplateIsWired) {
  const struct {
    const char* name;
    size_t entries;
    bool bowlObjects;
  } cases[] = {{"DoughnutMakerMachine", 3, false}, {"CustardMakerMachine", 3, true},
               {"SodaFreezerMachine", 3, true},    {"R3_IdliMakerMachine", 3, true},
               {"C5_CakeOvenMachine", 2, false},   {"C5_MelonSodaMachine", 3, true},
               {"C5_Refrigerator", 2, false},      {"C6_BeerMachine", 3, true},
               {"C7_JuiceMaker", 3, true},         {"C8_WineMaker", 3, true}};
  // The entries column is the length of both bowl lists. The bowlObjects column says whether Bowl1
  // to Bowl3 are wired too; the cake oven, the refrigerator and the doughnut maker go without that
  // trio.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dw::GameObject* o = engine().Instantiate(c.name);
    ASSERT_NE(o, nullptr) << log().Dump();
    auto* m = o->GetComponent<BowlMachine>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->TickObject);
    EXPECT_TRUE(AllSet(m->bowlObjectList, c.entries));
    EXPECT_TRUE(AllSet(m->bowlAnimatorList, c.entries));
    for (const auto& a : m->bowlAnimatorList) EXPECT_TRUE(HasController(a.get()));
    EXPECT_TRUE(m->progressBarObject && m->progressBar);
    // The bar starts hidden because it is shown while a bowl cooks, and a new machine cooks
    // nothing yet.
    EXPECT_FALSE(m->progressBarObject->activeSelf());
    // The ready sound and the bowl's punch are set off by this event on the Done state. Without it
    // the machine would still cook, but silently.
    EXPECT_TRUE(StateHas(m->machineAnimator.get(), "Done", "", "PlayDishReadyAnimation"));
    EXPECT_EQ(static_cast<bool>(m->Bowl1) && m->Bowl2 && m->Bowl3, c.bowlObjects);
    if (c.bowlObjects) {
      EXPECT_EQ(m->Bowl1.get(), m->bowlObjectList[0].get());
    }
    // Taps reach the machine's one touch area.
    EXPECT_NE(o->GetComponent<dw::Collider2D>(), nullptr);
  }
  auto* idli = engine().Instantiate("R3_IdliMakerMachine")->GetComponent<R3_IdliMakerMachine>();
  EXPECT_TRUE(AllSet(idli->dishReadyAnimatorList1, 3));
  EXPECT_TRUE(AllSet(idli->dishReadyAnimatorList2, 3));
  auto* doughnut = engine().Instantiate("DoughnutMakerMachine")->GetComponent<DoughnutMakerMachine>();
  EXPECT_TRUE(doughnut->Bowl1a && doughnut->Bowl1b && doughnut->Bowl2);
  // Entry 0 is the bowl of the single layout; the two-bowl layout uses entries 1 and 2.
  EXPECT_EQ(doughnut->bowlObjectList[0].get(), doughnut->Bowl1a.get());
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(BowlContent, ThePotJuicerAndWaffleTemplatesAreWired) {
  auto* coconut = engine().Instantiate("CoconutMachine")->GetComponent<CoconutMachine>();
  EXPECT_TRUE(AllSet(coconut->progressBarObject, 2) && AllSet(coconut->progressBar, 2));
  EXPECT_TRUE(AllSet(coconut->MachineObjectList, 2) && AllSet(coconut->cupObjectList, 2));
  EXPECT_TRUE(AllSet(coconut->potAnimatorList, 2));
  EXPECT_TRUE(coconut->Ketali1 && coconut->Ketali2);

  auto* choco = engine().Instantiate("ChocoJuicerMachine")->GetComponent<ChocoJuicerMachine>();
  EXPECT_TRUE(AllSet(choco->MachineObjectList, 3) && AllSet(choco->cupObjectList, 3));
  EXPECT_TRUE(AllSet(choco->potAnimatorList, 3));
  // Each stored vector must equal the scale its own machine object has in the template, so a
  // rescaled object needs its vector changed along with it.
  EXPECT_EQ(choco->MachineObjectList[0]->transform().localScale(), choco->machine1Vector);
  EXPECT_EQ(choco->MachineObjectList[1]->transform().localScale(), choco->machine2Vector);
  EXPECT_EQ(choco->MachineObjectList[2]->transform().localScale(), choco->machine3Vector);

  auto* juicer = engine().Instantiate("R3_JuicerMachine")->GetComponent<R3_JuicerMachine>();
  EXPECT_TRUE(AllSet(juicer->cupObjectList, 3) && AllSet(juicer->fullCupList, 3) &&
              AllSet(juicer->TeaPot, 3));
  ASSERT_TRUE(AllSet(juicer->ketaliAnimator, 3));
  // The event name is left empty here, so the named behaviour alone can satisfy each check.
  for (const auto& a : juicer->ketaliAnimator) {
    EXPECT_TRUE(StateHas(a.get(), "StartPour", "R3_JuicerBehaviour", ""));
    EXPECT_TRUE(StateHas(a.get(), "StopPour", "R3_JuicerDownBehaviour", ""));
  }
  EXPECT_TRUE(juicer->TeaPot[0]->activeSelf());  // the jug at rest
  EXPECT_FALSE(juicer->fullCupList[0]->activeSelf());

  auto* waffle = engine().Instantiate("WaffleMachineScript")->GetComponent<WaffleMachineScript>();
  EXPECT_TRUE(waffle->Grile1 && waffle->Grile2);
  EXPECT_TRUE(AllSet(waffle->machineAnimator, 2) && AllSet(waffle->progressBarObject, 2) &&
              AllSet(waffle->progressBar, 2));
  EXPECT_EQ(waffle->transform().GetChild(0)->gameObject().name(), "Body");
  auto* batter = engine().Instantiate("WaffleIngrdientScript")->GetComponent<WaffleIngrdientScript>();
  EXPECT_TRUE(HasController(batter->ClickedAnimator.get()));
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

// Lays the parts out mid-service through the software renderer, into a
// picture kept beside the tests for people to look at.
TEST_F(BowlContent, ThePartsDrawReadably) {
  engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
  // The times are chosen for the moment of the picture. Custard at level 2 takes 0.82 x 0.5 = 0.41
  // s a bowl, so its three bowls are done after roughly 1.3 s of the 1.6 s stepped.
  CookingTime(R::Custard, 0.5f);
  CookingTime(R::C6_Beer, 3);
  CookingTime(R::COCONUT_WATER, 0.4f);
  CookingTime(R::R3_JUICE, 0.3f);
  CookingTime(R::WAFFLE, 4);
  // Each part reads its food's level in its own area.
  LevelDesigner& levels = *LevelDesigner::Instance();
  // MakePart runs Init, so the area has to be set before each call. The last three parts share
  // area 0.
  levels.AreaIndex(2);
  auto* custard = MakePart<CustardMakerMachine>("CustardMakerMachine", K::Custard_Bowl,
                                                U::Custard_Bowl_Machine, 2, -5.5f);
  levels.AreaIndex(5);
  MakePart<C6_BeerMachine>("C6_BeerMachine", K::C6_BEER_MACHINE, U::C6_BEER_MACHINE, 1, -2.5f);
  levels.AreaIndex(3);
  MakePart<R3_JuicerMachine>("R3_JuicerMachine", K::R3_JUICER, U::R3_JUICER, 2, 2.8f);
  levels.AreaIndex(0);
  MakePart<CoconutMachine>("CoconutMachine", K::COCONUT_MACHINE, U::COCONUT_MACHINE, 1, 0.2f);
  MakePart<WaffleMachineScript>("WaffleMachineScript", K::WAFFLE_FRYER, U::WAFFLE_FRYER, 1, 5.8f);
  auto* batter = MakePart<WaffleIngrdientScript>("WaffleIngrdientScript", K::WAFFLE_INGREDIENT_MACHINE,
                                                 U::WAFFLE_INGREDIENT_MACHINE, 0, 5.8f);
  // MakePart places parts at y -1.6, where the batter would lie on the waffle machine that has the
  // same x of 5.8, so it is moved below it.
  batter->transform().position({5.8f, -3.4f, 0});
  // The custard maker waits for a first visit before it cooks, while the beer machine starts by
  // itself.
  custard->StartWorking(*chef);
  StepSeconds(1.6);
  auto file = dataDir() / "bowl_parts.png";
  ASSERT_TRUE(engine().Module<dw::RenderModule>().SaveScreenshot(file)) << log().Dump();
  // The size check rules out an empty or truncated file; whether the picture looks right is left
  // to a person.
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
  // The error code overloads keep a failed copy from throwing, so a read-only working directory
  // does not fail the test. The file in the data directory is the one that counts.
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  std::filesystem::copy_file(file, "screenshots/bowl_parts.png",
                             std::filesystem::copy_options::overwrite_existing, ec);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

}  // namespace
}  // namespace bowltest
