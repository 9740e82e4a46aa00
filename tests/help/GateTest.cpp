/*
 * Checks the gates that presses in a level's kitchen have to pass. A gate answers true to refuse a
 * press and false to let it through, and for machines, the recipe book and the lollipop an
 * accepted press also advances the help, so asking is not free of side effects. An open shop, the
 * step being shown and the locks of two levels can each refuse. The tests put one step on show
 * with ShowAt, ask a gate and then read StepCount to see whether the press was taken.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "help/HelpFixture.hpp"
#include "help/HelpGates.hpp"

namespace {

using helptest::HelpFixture;
using H = HELP_ID;
using P = HELP_POSTION_ID;
using K = MACHINE_IDS;
using Z = CLICKED_IDS;
using U = ALL_MACHINE_IDS;

class Gates : public HelpFixture {
 protected:
  // The heart and lollipop helps count as done, so that the locks they put on their levels stay
  // out of the tests that are not about them. The base SetUp has to run first, as it prepares the
  // game data written here.
  void SetUp() override {
    HelpFixture::SetUp();
    game->setHeartHelpCompleted(true);
    game->setLolliPopHelpCompleted(true);
  }
  // A help of two steps showing at `position`.
  void ShowAt(int helpId, P position) {
    // A running help would make CreateHelp do nothing, so it is skipped first. Clearing area 0
    // then leaves the new help as its sole entry, which also means the level has to be on area 0.
    // The second step keeps the help showing after one accepted press.
    help->SkipTutorial();
    table->AllHelpData[0].HelpData.clear();
    Table(0, static_cast<H>(helpId), {position, P::HELP_POS_NONE});
    help->CreateHelp(static_cast<H>(helpId));
    // A fatal assertion in a helper leaves just the helper, so the calling test goes on after a
    // failure here.
    ASSERT_TRUE(help->IsShowingHelp());
  }
};

TEST_F(Gates, WithoutAHelpEveryGateLetsThePressGoAhead) {
  for (int kind = -1; kind <= 112; ++kind) {
    EXPECT_FALSE(help->IsInValidMachinePress(static_cast<K>(kind), U::NONE)) << kind;
    EXPECT_FALSE(help->IsInValidMachinePress(static_cast<K>(kind), U::NONE, Z::DISH_CLICKED)) << kind;
  }
  EXPECT_FALSE(help->IsInValidCustomerPress());
  EXPECT_FALSE(help->IsInRecipeBookPress());
  EXPECT_FALSE(help->IsInValidLolliPopPress());
}

TEST_F(Gates, AnOpenShopRefusesEveryPressWithOrWithoutAHelp) {
  auto* panels = Place<UIManager>("UIManager");
  panels->ShopPopOpen = true;
  // The pass without a help comes first, where nothing but the shop can be the cause of a refusal.
  for (bool helping : {false, true}) {
    SCOPED_TRACE(helping);
    if (helping) ShowAt(1, P::HELP_POS_POTATO);
    EXPECT_TRUE(help->IsInValidMachinePress(K::COCONUT_MACHINE, U::NONE));
    EXPECT_TRUE(help->IsInValidMachinePress(K::C5_SUSHI_MACHINE, U::NONE, Z::MACHINE_CLICKED));
    EXPECT_TRUE(help->IsInValidCustomerPress());
    EXPECT_TRUE(help->IsInRecipeBookPress());
    EXPECT_TRUE(help->IsInValidLolliPopPress());
  }
}

// Each press reads the shop off the first panel manager of the scenes, shown
// or not, whatever became of the panel managers since the press before.
TEST_F(Gates, EachPressReadsTheShopOffTheFirstPanelManagerAsTheScenesHoldThem) {
  using Panels = std::vector<dw::Ref<UIManager>>;
  struct Case {
    const char* name;
    int before;  // panel managers, each on an object of its own, shops closed
    // Runs between two presses and may add, open, hide or destroy panel managers.
    std::function<void(Panels&)> change;
    bool refused;
  };
  auto make = [this](Panels& p, bool open) {
    auto* m = engine().CreateGameObject("Panels")->AddComponent<UIManager>();
    m->ShopPopOpen = open;
    p.emplace_back(m);
  };
  // First means first in the engine's search, not first made. A manager already marked for
  // destruction no longer counts, a hidden one still does, and one added to the help's older
  // object comes before one on a newer object.
  const std::vector<Case> cases = {
      {"none", 0, [](Panels&) {}, false},
      {"none, then one with its shop open", 0, [&](Panels& p) { make(p, true); }, true},
      {"its shop opened", 1, [](Panels& p) { p[0]->ShopPopOpen = true; }, true},
      {"a second one made after, its shop open", 1, [&](Panels& p) { make(p, true); }, false},
      {"the first to be destroyed at the end of the frame",
       2, [this](Panels& p) { p[1]->ShopPopOpen = true; engine().Destroy(&p[0]->gameObject()); }, true},
      {"the first destroyed and gone",
       2, [this](Panels& p) { p[1]->ShopPopOpen = true; engine().Destroy(&p[0]->gameObject()); Step(); }, true},
      {"the first's part destroyed at once",
       2, [this](Panels& p) { p[1]->ShopPopOpen = true; engine().DestroyImmediate(p[0].get()); }, true},
      {"the only one destroyed and gone",
       1, [this](Panels& p) { p[0]->ShopPopOpen = true; engine().Destroy(&p[0]->gameObject()); Step(); }, false},
      {"the first hidden, its shop open",
       2, [](Panels& p) { p[0]->ShopPopOpen = true; p[0]->gameObject().SetActive(false); }, true},
      {"one added to an older object, its shop open", 1,
       [this](Panels&) { help->gameObject().AddComponent<UIManager>()->ShopPopOpen = true; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds the fixture anew, so that no panel manager of the case before is found in this one.
    SetUp();
    Panels panels;
    for (int i = 0; i < c.before; ++i) make(panels, false);
    // Asking once before the change matters: a gate that held on to the manager it found here
    // would give a stale answer below.
    EXPECT_FALSE(help->IsInValidCustomerPress());  // a press before the change
    c.change(panels);
    EXPECT_EQ(help->IsInValidCustomerPress(), c.refused);
    EXPECT_EQ(help->IsInValidMachinePress(K::COCONUT_MACHINE, U::NONE), c.refused);
    // Compares the expected column with the engine's own search, where true includes hidden
    // objects. With no manager at all the pointer is null and the shop counts as closed.
    UIManager* first = engine().FindObjectOfType<UIManager>(true);
    EXPECT_EQ(first && first->ShopPopOpen, c.refused);
  }
}

TEST_F(Gates, EveryMachineRowTakesItsPressOnlyDuringItsHelpsAtItsPositionAndAdvances) {
  for (const help_gates::MachineRow& row : help_gates::MachineRows()) {
    SCOPED_TRACE(std::string(design_ids::Name(row.kind)));
    for (P position : row.positions) {
      ShowAt(row.helps.front(), position);
      // The accepted press takes the count from 0 to 1.
      EXPECT_FALSE(help->IsInValidMachinePress(row.kind, U::NONE));
      EXPECT_EQ(help->StepCount(), 1);
      // The next step points elsewhere: a second press is refused.
      EXPECT_TRUE(help->IsInValidMachinePress(row.kind, U::NONE));
      EXPECT_EQ(help->StepCount(), 1);
    }
    // Another help at the same position, and the row's help at another position, refuse.
    int other = 0;
    while (std::find(row.helps.begin(), row.helps.end(), other) != row.helps.end()) ++other;
    // The other help is the lowest number the row does not list: for helps 0, 1 and 3 it would be
    // 2.
    ShowAt(other, row.positions.front());
    EXPECT_TRUE(help->IsInValidMachinePress(row.kind, U::NONE));
    ShowAt(row.helps.back(), P::HELP_POS_CUSTOMER_CLICK);
    EXPECT_TRUE(help->IsInValidMachinePress(row.kind, U::NONE));
    EXPECT_EQ(help->StepCount(), 0);
  }
}

TEST_F(Gates, EveryZoneRowTakesItsZoneAtItsPositionAndRefusesTheOtherZones) {
  for (const help_gates::ZoneRow& row : help_gates::ZoneRows()) {
    SCOPED_TRACE(std::string(design_ids::Name(row.kind)));
    for (const auto& [zone, position] : row.zones) {
      ShowAt(row.helps.back(), position);
      // The wrong zones are tried first, while the step still points at this row. After the right
      // zone is accepted the step points elsewhere, and a refusal would say nothing about zones.
      for (int z = 0; z <= 17; ++z) {
        if (static_cast<Z>(z) == zone) continue;
        EXPECT_TRUE(help->IsInValidMachinePress(row.kind, U::NONE, static_cast<Z>(z))) << z;
      }
      EXPECT_EQ(help->StepCount(), 0);
      EXPECT_FALSE(help->IsInValidMachinePress(row.kind, U::NONE, zone));
      EXPECT_EQ(help->StepCount(), 1);
    }
  }
}

TEST_F(Gates, KindsWithoutARowAreRefusedDuringAnyHelp) {
  ShowAt(1, P::HELP_POS_POTATO);
  for (K kind : {K::WAFFLE_INGREDIENT_MACHINE, K::Doughnut_maker, K::Soda_Freezer, K::C5_MELON_SODA_MACHINE,
                 K::C1_EXTRA_STORAGE, K::C8_SUPER_DUCK_FRYER_FOR_DEVELOPER, static_cast<K>(108), static_cast<K>(200)}) {
    EXPECT_TRUE(help->IsInValidMachinePress(kind, U::NONE)) << static_cast<int>(kind);
    EXPECT_TRUE(help->IsInValidMachinePress(kind, U::NONE, Z::MACHINE_CLICKED)) << static_cast<int>(kind);
  }
  EXPECT_EQ(help->StepCount(), 0);
}

TEST_F(Gates, TheRedSauceSamosaHelpsTakeTheirAreasSauceTrayAtTheFirstAreasSaucePosition) {
  for (int id : {45, 46}) {
    ShowAt(id, P::HELP_POS_R3_RED_SAUCE);
    EXPECT_TRUE(help->IsInValidMachinePress(K::R3_RED_SAUCE_INGREDIENT_MACHINE, U::NONE));
    // For these two helps the third area's tray answers to the plain red sauce position and not to
    // the one that bears its own name.
    ShowAt(id, P::HELP_POS_RED_SAUCE);
    EXPECT_FALSE(help->IsInValidMachinePress(K::R3_RED_SAUCE_INGREDIENT_MACHINE, U::NONE));
    EXPECT_TRUE(help->IsInValidMachinePress(K::REDSAUCE_INGREDIENT_MACHINE, U::NONE));
  }
}

TEST_F(Gates, ACustomerIsLetThroughOnlyAtTheServingStepAndTheTapDoesNotAdvance) {
  ShowAt(1, P::HELP_POS_POTATO);
  EXPECT_TRUE(help->IsInValidCustomerPress());
  ShowAt(1, P::HELP_POS_CUSTOMER_CLICK);
  EXPECT_FALSE(help->IsInValidCustomerPress());
  // Asked twice on purpose: this gate reads the step without advancing it, so the answer stays the
  // same.
  EXPECT_FALSE(help->IsInValidCustomerPress());
  EXPECT_EQ(help->StepCount(), 0);
}

TEST_F(Gates, TheRecipeBookAndLollipopStepsTakeTheirPressAndAdvance) {
  ShowAt(12, P::HELP_POS_LOLIPOP);
  EXPECT_TRUE(help->IsInRecipeBookPress());
  // The gate that refuses is asked first, because the accepted press moves the help off this step.
  EXPECT_FALSE(help->IsInValidLolliPopPress());
  EXPECT_EQ(help->StepCount(), 1);
  ShowAt(12, P::HELP_POS_RECIPEBOOK);
  EXPECT_TRUE(help->IsInValidLolliPopPress());
  EXPECT_FALSE(help->IsInRecipeBookPress());
  EXPECT_EQ(help->StepCount(), 1);
}

TEST_F(Gates, TheHeartAndLollipopLevelsAreLockedUntilTheirHelpsHadTheirTurn) {
  struct Case {
    int level;
    bool heartDone, lollipopDone;
    int running;          // the help that runs, -1 none
    bool locksKitchen;    // kitchen, customer and recipe-book presses refused
    bool locksLollipop;
  };
  // Level 6 looks at the heart flag and level 7 at the lollipop flag; levels 5 and 8 look at
  // neither, so both can be unset there without a lock. In the rows with a running help both flags
  // are set, so the refusals come from the shown step. Help 11 at its lollipop step lets the
  // lollipop press through.
  const Case cases[] = {
      {6, false, true, -1, true, true},   {6, true, true, -1, false, false},  {6, true, true, 10, true, true},
      {7, true, false, -1, true, true},   {7, true, true, -1, false, false},  {7, true, true, 11, true, false},
      {5, false, false, -1, false, false}, {8, false, false, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " help " + std::to_string(c.running));
    help->SkipTutorial();
    At(0, c.level, 0);
    game->setHeartHelpCompleted(c.heartDone);
    game->setLolliPopHelpCompleted(c.lollipopDone);
    if (c.running >= 0) ShowAt(c.running, P::HELP_POS_LOLIPOP);
    EXPECT_EQ(help->IsInValidMachinePress(K::COCONUT_MACHINE, U::NONE), c.locksKitchen);
    EXPECT_EQ(help->IsInValidCustomerPress(), c.locksKitchen);
    EXPECT_EQ(help->IsInRecipeBookPress(), c.locksKitchen);
    // Asked last, since with help 11 this press is accepted and advances the help.
    EXPECT_EQ(help->IsInValidLolliPopPress(), c.locksLollipop);
    // Sub-level B is never locked.
    help->SkipTutorial();
    At(0, c.level, 1);
    EXPECT_FALSE(help->IsInValidMachinePress(K::COCONUT_MACHINE, U::NONE));
  }
}

TEST_F(Gates, APressTheStepExpectsAdvancesTheHelpAndIsStillRefusedByALock) {
  At(0, 6, 0);
  game->setHeartHelpCompleted(false);
  ShowAt(1, P::HELP_POS_POTATO);
  // The step is matched before the lock is looked at, so the count goes from 0 to 1 although the
  // answer is a refusal.
  EXPECT_TRUE(help->IsInValidMachinePress(K::POTATO_INGREDIENT_MACHINE, U::NONE));
  EXPECT_EQ(help->StepCount(), 1);
}

TEST_F(Gates, ThePressesOfTheLevelReachTheGatesWithTheirKindAndZone) {
  // A real kitchen part asks the gate; an accepted press goes to the chef.
  MakeChef();
  ShowAt(1, P::HELP_POS_POTATO);
  leveltest::VisitedMachine* tray = MakeMachine("Tray", K::POTATO_INGREDIENT_MACHINE, {2, 0, 0});
  leveltest::VisitedMachine* fryer = MakeMachine("Fryer", K::POTATO_CHIP_FRYER, {-2, 0, 0});
  // The fryer is not what the potato step points at, so its press is refused and must not leave a
  // visit queued for the chef.
  fryer->OnMouseDown();
  EXPECT_EQ(help->StepCount(), 0);
  tray->OnMouseDown();
  EXPECT_EQ(help->StepCount(), 1);
  // The chef needs some frames to walk to the tray, and the visit is recorded on arrival. Checking
  // the fryer after that gives a wrongly accepted press time to show.
  ASSERT_TRUE(StepUntil([&] { return !tray->visits.empty(); }));
  EXPECT_TRUE(fryer->visits.empty());
}

}  // namespace
