/*
 * Runs the cooking stoves of all eight areas through their states, using shipped templates and
 * shipped tables. A test places a stove, starts a dish directly or through a chef visit, sets the
 * remaining times by hand and steps the engine, then checks the state, animator, help step, sounds
 * and the chef's hands. The table of stove cases drives the two tests that cover each stove class;
 * the others pin down what single classes do differently. Stoves share the level designer's
 * current area, the saved game, the help, the chef and the loader's lock marks, so loops reset
 * these and destroy each stove before placing the next. Whatever a stove depends on has to be set
 * before it is placed, because placing ends with Init.
 */
#include <gtest/gtest.h>

#include "StoveFixture.hpp"
#include "engine/render/RenderModule.hpp"
#include "kitchen/Stoves.hpp"

namespace stovetest {
namespace {

using K = MACHINE_IDS;
using U = ALL_MACHINE_IDS;
using T = MACHINE_RECEIPE_TYPE;
using R = RECEIPE_ID;
using S = MACHINE_STATE;
using H = HELP_ID;

// Stoves from their shipped templates on the shipped tables.
// The scene's loader as far as the stoves use it: its lock marks, no level start.
class LockMarksLoader : public GameLoader {
 public:
  void Start() override {}
};

class Stoves : public StoveFixture {
 protected:
  // The base fixture answers true. With the shipped tables the base times are not fixed here, so
  // tests check them only as positive or replace them through CookFor.
  bool UseTestTables() const override { return false; }

  void SetUp() override {
    StoveFixture::SetUp();
    // Stoves burn unless a test turns a sub-level's super-stove flag on.
    for (AREA_DATA& area : LevelDesigner::Instance()->areaData)
      for (LEVEL_DATA& level : area.levelData)
        for (SUB_LEVEL_DATA& row : level.subLevelData) row.SuperStoveOn = false;
  }

  // A stove of a class placed as the kitchen loader places it.
  Stove* Place(const std::string& cls, int area, K kind, U unit, bool locked = false, int level = 0,
               float x = 0) {
    // The area has to be current before Init: a locked chip fryer hides itself in area 0 but stays
    // shown in area 1. The index stays set after the call, and Row() then reads the row of that
    // area.
    LevelDesigner::Instance()->AreaIndex(area);
    dw::GameObject* o = engine().Instantiate(cls);
    // Googletest's ASSERT macros need a function returning void, so this helper uses EXPECT and
    // prints the class name.
    EXPECT_NE(o, nullptr) << cls;
    o->transform().position({x, -1.6f, 0});
    auto* stove = o->GetComponent<Stove>();
    EXPECT_NE(stove, nullptr) << cls;
    // Kind and unit go in before Init because together they choose the lock mark: fish fryer slot
    // 2 uses mark 1, while noodle fryer slot 1 uses mark 3.
    stove->MachineType(kind);
    stove->MachineId(unit);
    stove->ChefStandPosition({x, -0.4f, 0});
    stove->Init(locked, level);
    return stove;
  }

  // The scene's lock marks, all shown.
  std::vector<dw::GameObject*> LockMarks(int count) {
    // The explicit template argument selects the fixture's general Place, which the
    // using-declaration at the end of the class keeps visible beside the stove overload.
    auto* loader = Place<LockMarksLoader>("GameLoader");
    std::vector<dw::GameObject*> marks;
    for (int i = 0; i < count; ++i) {
      marks.push_back(engine().CreateGameObject("Lock" + std::to_string(i)));
      // The loader's list and the returned vector hold the same objects in the same order, so a
      // mark's number in a test is its index in OvenLocks.
      loader->OvenLocks.push_back(marks.back());
    }
    return marks;
  }

  // Sets the recipe's times and starts a dish of that type.
  void CookFor(Stove* stove, T type, float cooking, float burning) {
    // StartCooking comes first because it loads the times of the recipe table; set earlier, the
    // values below would be overwritten. Current and maximum are set alike, so the dish begins
    // with its full time and quality is measured against the new burning time.
    stove->StartCooking(S::START_COOKING, type);
    stove->currentCookingTime = stove->currentMaxCookingTime = cooking;
    stove->currentBurningTime = stove->currentMaxBurningTime = burning;
  }

  // Occupies both hands with good dishes, so a visit can hand nothing over until a test empties a
  // hand.
  void Fill(Chef* c) {
    c->SetLeftHandValues(R::Fish, 100);
    c->SetRightHandValues(R::Fish, 100);
  }
  using StoveFixture::Place;
};

struct StoveCase {
  const char* cls;
  int area;
  K kind;
  U unit;
  // The standard look of the dish. For stoves with a premium look, that type is the next enum
  // value.
  T standard;
  R recipe;
  // The purchase that turns this kind, and no other, into a super stove.
  K mega;
  // Whether the sub-level's super-stove flag counts for this class; it does not for the area 4 and
  // area 5 stoves.
  bool readsFlag;
  H ownHelp;      // one of its own helps
  float speedUp;  // cooking factor during it
  bool punches;   // tap and ready punch
};

// One row per stove kind, not per class: C5_FryerScript appears twice because its fish and noodle
// kinds differ in recipe, mega stove and help. The help factor is 3 except for the grill, whose
// help gives no speed-up (1), and the deep fryer (4).
const StoveCase kStoves[] = {
    {"ChipFryerScript", 0, K::POTATO_CHIP_FRYER, U::POTATO_CHIP_FRYER_1, T::POTATO_CHIPS, R::POTATO_CHIPS,
     K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER, true, H::HELP_POTATO_CHIPS_ID, 3, true},
    {"OvenScript", 1, K::Oven, U::Oven_1, T::NON_VEG_PIZZA, R::Chicken_pizza, K::C2_SUPER_OVEN_FOR_DEVELOPER, true,
     H::HELP_Veg_pizza_with_salad_ID, 3, true},
    {"GrillScript", 2, K::Grill_Machine, U::Grill_Machine1, T::PRONZE, R::Lobster, K::C3_SUPER_GRILL_FOR_DEVELOPER,
     true, H::HELP_Fish_ID, 1, true},
    {"R3_DeepFryerScript", 3, K::R3_DEEP_FRYER, U::R3_DEEP_FRYER_SLOT1, T::R3_DOUBLE_WADA, R::R3_DOUBLE_WADA,
     K::R3_SUPER_DEEP_FRYER_FOR_DEVELOPER, true, H::HELP_R3_DOUBLE_WADA_PAV, 4, true},
    {"C5_FryerScript", 4, K::C5_FISH_FRYER, U::C5_FISH_FRYER_SLOT1, T::C5_FISH, R::BuriTeriyaki,
     K::C5_SUPER_FISH_FRYER_FOR_DEVELOPER, false, H::HELP_C5_BuriTeriyaki, 3, true},
    {"C5_FryerScript", 4, K::C5_NOODLE_FRYER, U::C5_NOODLE_FRYER_SLOT2, T::C5_NOODLE, R::RamenNoodles,
     K::C5_SUPER_NOODLE_FRYER_FOR_DEVELOPER, false, H::HELP_C5_RamenNoodles, 3, true},
    {"C6_BurgerMachineScript", 5, K::C6_BURGER_MACHINE, U::C6_BURGER_MACHINE, T::C6_BURGER, R::C6_Burger,
     K::C6_SUPER_BURGER_MACHINE_FOR_DEVELOPER, false, H::HELP_C6_Burger_Coke, 3, true},
    {"C6_HotDogMachineScript", 5, K::C6_HOTDOG_MACHINE, U::C6_HOTDOG_MACHINE, T::C6_HOTDOG, R::C6_HotDog,
     K::C6_SUPER_HOTDOG_MACHINE_FOR_DEVELOPER, false, H::HELP_C6_HotDog, 3, true},
    {"C6_FriedChickenMachineScript", 5, K::C6_FRIEDCHICKEN_MACHINE, U::C6_FRIEDCHICKEN_MACHINE, T::C6_FRIEDCHICKEN,
     R::C6_FiedChicken, K::C6_SUPER_FRIEDCHICKEN_MACHINE_FOR_DEVELOPER, false, H::HELP_C6_FiedChicken_Fries_Coke, 3,
     true},
    {"C7_TackoMakerScript", 6, K::C7_TACO_MACHINE, U::C7_TACO_MACHINE1, T::C7_Taco, R::C7_Taco,
     K::C7_SUPER_TACO_MACHINE_FOR_DEVELOPER, true, H::HELP_C7_Taco_Veg, 3, true},
    {"C7_ChurosMakerScript", 6, K::C7_CHUROS_MACHINE, U::C7_CHUROS_MACHINE2, T::C7_CHUROS, R::C7_Churros,
     K::C7_SUPER_CHUROS_MACHINE_FOR_DEVELOPER, true, H::HELP_C7_Churros_with_caramel_and_chocolate, 3, false},
    {"C8_ChickenFryerScript", 7, K::C8_DUCK_FRYER, U::C8_DUCK_FRYER1, T::C8_DUCK_CANARD, R::C8_DuckCanard,
     K::C8_SUPER_DUCK_FRYER_FOR_DEVELOPER, true, H::C8_HELP_DuckCanard_With_Roasted_Potato, 3, false},
};

// Takes each row through a whole dish: start, faster cooking under its help, ready, burning held
// by the help, and burning again once the help ends.
TEST_F(Stoves, EveryStoveCooksItsRecipeWithItsHelps) {
  for (const StoveCase& c : kStoves) {
    SCOPED_TRACE(std::string(c.cls) + " kind " + std::to_string(static_cast<int>(c.kind)));
    Stove* stove = Place(c.cls, c.area, c.kind, c.unit);
    // Both looks cook the same recipe, with the scaled times of the table.
    for (T type : {c.standard, static_cast<T>(static_cast<int>(c.standard) + (c.kind == K::R3_DEEP_FRYER ? 0 : 1))}) {
      // The second pass uses the premium type, one above the standard. The deep fryer's types are
      // portions instead of looks, so its offset is 0 and the same type simply runs twice.
      stove->StartCooking(S::START_COOKING, type);
      EXPECT_EQ(stove->currentRecipeId, c.recipe);
      EXPECT_EQ(stove->recipeType, type);
      EXPECT_GT(stove->currentMaxCookingTime, 0);
      EXPECT_EQ(stove->machineAnimator->GetInteger("MachineState"), 1);
    }
    // Its own help speeds cooking up by its factor.
    CookFor(stove, c.standard, 10, 10);
    ShowHelp(c.ownHelp);
    Step(0.25);
    // One step of 0.25 s takes off 0.25 times the factor: 9.25 is left at factor 3, 9 for the deep
    // fryer at 4 and 9.75 for the grill at 1.
    EXPECT_FLOAT_EQ(stove->currentCookingTime, 10 - 0.25f * c.speedUp);
    // Ready during it: the cooking step is completed; a punch only on stoves with tap feedback.
    stove->currentCookingTime = 0;
    // With no time left, the next step makes the dish ready, whatever the factor is.
    Step(0.25);
    ASSERT_EQ(stove->machineState, S::READY);
    // ShowHelp made cooking the current step at count 0, so reaching READY must advance it exactly
    // once.
    EXPECT_EQ(help->stepCount, 1);
    EXPECT_EQ(Punching(stove), c.punches);
    EXPECT_TRUE(stove->progressBarObject->activeSelf());
    EXPECT_EQ(stove->progressBar->barType, KitchenPart::RED_BAR);
    // The burning stands still during it (a new help of the same id).
    ShowHelp(c.ownHelp);
    // A full second passes in four steps. Showing the help again put its cooking step back as the
    // current one, since getting ready had already moved it on.
    StepFrames(4, 0.25);
    EXPECT_FLOAT_EQ(stove->currentBurningTime, 10);
    EndHelp();
    Step(0.25);
    EXPECT_FLOAT_EQ(stove->currentBurningTime, 9.75f);
    // Quality follows the share of burning time left: 9.75 of 10 is 97.5 percent, stored as the
    // whole number 97.
    EXPECT_EQ(stove->currentRecipeQuality, 97);
    // Removed before the next row, so that this dish does not go on burning and reacting to the
    // shared help and sounds.
    engine().DestroyImmediate(&stove->gameObject());
  }
}

TEST_F(Stoves, AnUnlistedRecipeTypeLeavesTheTimes) {
  Stove* grill = Place("GrillScript", 2, K::Grill_Machine, U::Grill_Machine1);
  // 7 is only a marker. The grill has no recipe for potato chips, so the start must leave both
  // times alone and report NONE rather than keep an earlier recipe.
  grill->currentMaxCookingTime = grill->currentCookingTime = 7;
  grill->StartCooking(S::START_COOKING, T::POTATO_CHIPS);
  EXPECT_EQ(grill->currentMaxCookingTime, 7);
  EXPECT_EQ(grill->currentRecipeId, R::NONE);
}

// Checks each stove kind against four settings, each with at most one reason to be a super stove,
// so a wrong answer points to a single rule.
TEST_F(Stoves, SuperStoveDecisionOverClassesPurchaseFlagAndNoBurn) {
  struct Setting {
    const char* name;
    bool bought, flag, noBurn;
  };
  const Setting settings[] = {{"nothing", false, false, false},
                              {"own mega stove bought", true, false, false},
                              {"sub-level's super-stove flag", false, true, false},
                              {"no-burn booster", false, false, true}};
  for (const StoveCase& c : kStoves)
    for (const Setting& s : settings) {
      SCOPED_TRACE(std::string(c.cls) + " kind " + std::to_string(static_cast<int>(c.kind)) + ": " + s.name);
      // A fresh save drops the purchase and booster of the previous round. The sub-level flag
      // lives in the level tables instead, which is why it is written on every round, also when
      // false.
      game->gameData = GAME_DATA{};
      game->NewAreas();
      // Row() looks up the current area, so the index must be right before the flag is written;
      // Place sets it only later.
      LevelDesigner::Instance()->AreaIndex(c.area);
      if (s.bought) game->PurChaseMachine(c.mega);
      Row().SuperStoveOn = s.flag;
      Booster(POWERUP_ID::NO_BURN, s.noBurn);
      Stove* stove = Place(c.cls, c.area, c.kind, c.unit);
      // A purchase or the booster is enough for any kind, while the flag also needs a class that
      // reads it. With only the flag on, the chip fryer gives true and the fish fryer gives false.
      EXPECT_EQ(stove->IsSuperStove(), s.bought || (s.flag && c.readsFlag) || s.noBurn);
      engine().DestroyImmediate(&stove->gameObject());
    }
}

TEST_F(Stoves, AnotherStovesMegaStoveDoesNotCount) {
  LevelDesigner::Instance()->AreaIndex(5);
  game->PurChaseMachine(K::C6_SUPER_BURGER_MACHINE_FOR_DEVELOPER);
  EXPECT_FALSE(
      Place("C6_FriedChickenMachineScript", 5, K::C6_FRIEDCHICKEN_MACHINE, U::C6_FRIEDCHICKEN_MACHINE)->IsSuperStove());
  // The same check now passes with the stove's own mega stove, which shows that the refusal above
  // came from the kind bought and not from the purchase failing.
  game->PurChaseMachine(K::C6_SUPER_FRIEDCHICKEN_MACHINE_FOR_DEVELOPER);
  EXPECT_TRUE(
      Place("C6_FriedChickenMachineScript", 5, K::C6_FRIEDCHICKEN_MACHINE, U::C6_FRIEDCHICKEN_MACHINE)->IsSuperStove());
  // The fish fryer's mega stove leaves the noodle fryer burning.
  LevelDesigner::Instance()->AreaIndex(4);
  game->PurChaseMachine(K::C5_SUPER_FISH_FRYER_FOR_DEVELOPER);
  // Both fryers are the same class, so the answer has to come from the kind given by Place.
  EXPECT_TRUE(Place("C5_FryerScript", 4, K::C5_FISH_FRYER, U::C5_FISH_FRYER_SLOT1)->IsSuperStove());
  EXPECT_FALSE(Place("C5_FryerScript", 4, K::C5_NOODLE_FRYER, U::C5_NOODLE_FRYER_SLOT1)->IsSuperStove());
}

// The lock is shown in different ways: some stoves hide themselves, some switch a mark of the
// loader, and the taco stove does both.
TEST_F(Stoves, InitShowsTheLockAsEachClassDecides) {
  struct Case {
    const char* name;
    const char* cls;
    int area;
    K kind;
    U unit;
    bool locked;
    bool stoveShown;
    // An index into the loader's OvenLocks. Noodle slots come after the three fish slots, so
    // noodle slot 3 has mark 5.
    int mark;  // the lock mark that changes, -1: none
    bool markShown;
  };
  const Case cases[] = {
      {"chip fryer locked", "ChipFryerScript", 0, K::POTATO_CHIP_FRYER, U::POTATO_CHIP_FRYER_2, true, false, -1, true},
      {"chip fryer open", "ChipFryerScript", 0, K::POTATO_CHIP_FRYER, U::POTATO_CHIP_FRYER_2, false, true, -1, true},
      {"chip fryer outside area 0", "ChipFryerScript", 1, K::POTATO_CHIP_FRYER, U::POTATO_CHIP_FRYER_2, true, true, -1,
       true},
      {"oven locked", "OvenScript", 1, K::Oven, U::Oven_3, true, true, 2, true},
      {"oven open", "OvenScript", 1, K::Oven, U::Oven_3, false, true, 2, false},
      {"grill locked", "GrillScript", 2, K::Grill_Machine, U::Grill_Machine2, true, true, 1, true},
      {"grill open", "GrillScript", 2, K::Grill_Machine, U::Grill_Machine2, false, true, 1, false},
      {"deep fryer slot 4 locked", "R3_DeepFryerScript", 3, K::R3_DEEP_FRYER, U::R3_DEEP_FRYER_SLOT4, true, true, 3,
       true},
      {"fish fryer slot 2 open", "C5_FryerScript", 4, K::C5_FISH_FRYER, U::C5_FISH_FRYER_SLOT2, false, true, 1, false},
      {"noodle fryer slot 1 locked", "C5_FryerScript", 4, K::C5_NOODLE_FRYER, U::C5_NOODLE_FRYER_SLOT1, true, true, 3,
       true},
      {"noodle fryer slot 3 open", "C5_FryerScript", 4, K::C5_NOODLE_FRYER, U::C5_NOODLE_FRYER_SLOT3, false, true, 5,
       false},
      {"hot-dog stove hides mark 0", "C6_HotDogMachineScript", 5, K::C6_HOTDOG_MACHINE, U::C6_HOTDOG_MACHINE, true,
       true, 0, false},
      {"fried-chicken stove hides mark 1", "C6_FriedChickenMachineScript", 5, K::C6_FRIEDCHICKEN_MACHINE,
       U::C6_FRIEDCHICKEN_MACHINE, false, true, 1, false},
      {"taco stove 2 locked", "C7_TackoMakerScript", 6, K::C7_TACO_MACHINE, U::C7_TACO_MACHINE2, true, false, 1, true},
      {"taco stove 2 open", "C7_TackoMakerScript", 6, K::C7_TACO_MACHINE, U::C7_TACO_MACHINE2, false, true, 1, false},
      {"churros stove locked", "C7_ChurosMakerScript", 6, K::C7_CHUROS_MACHINE, U::C7_CHUROS_MACHINE1, true, false, -1,
       true},
      {"duck fryer locked", "C8_ChickenFryerScript", 7, K::C8_DUCK_FRYER, U::C8_DUCK_FRYER2, true, false, -1, true},
      {"duck fryer open", "C8_ChickenFryerScript", 7, K::C8_DUCK_FRYER, U::C8_DUCK_FRYER2, false, true, -1, true},
  };
  // Six marks cover the highest index used in the cases, 5.
  std::vector<dw::GameObject*> marks = LockMarks(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Marks hidden by an earlier case are shown again, so each case is judged alone.
    for (dw::GameObject* m : marks) m->SetActive(true);
    Stove* stove = Place(c.cls, c.area, c.kind, c.unit, c.locked);
    EXPECT_EQ(stove->gameObject().activeSelf(), c.stoveShown);
    // Checks the other marks as well, so a stove that switches a neighbour's mark fails. An index
    // of -1 matches none of them, which demands that all stay shown.
    for (int i = 0; i < static_cast<int>(marks.size()); ++i)
      EXPECT_EQ(marks[static_cast<size_t>(i)]->activeSelf(), i == c.mark ? c.markShown : true) << "mark " << i;
    engine().DestroyImmediate(&stove->gameObject());
  }
  // The burger stove touches no mark; the oven's fire follows the lock.
  Stove* oven = Place("OvenScript", 1, K::Oven, U::Oven_1, true);
  EXPECT_FALSE(static_cast<OvenScript*>(oven)->OvenFire->activeSelf());
  // Init runs again on the same oven, so it must switch the fire on as well as off.
  oven->Init(false, 0);
  EXPECT_TRUE(static_cast<OvenScript*>(oven)->OvenFire->activeSelf());
}

TEST_F(Stoves, AStoveWithoutItsLockMarkInTheSceneStillStarts) {
  // Only mark 0 exists, while the fourth grill's mark would be index 3. After that the loader
  // itself is removed; in both situations Init must still finish and keep the lock.
  LockMarks(1);
  Stove* grill = Place("GrillScript", 2, K::Grill_Machine, U::Grill_Machine4, true);
  EXPECT_TRUE(grill->IsLocked());
  engine().DestroyImmediate(Find("GameLoader"));
  Stove* oven = Place("OvenScript", 1, K::Oven, U::Oven_2, true);
  EXPECT_TRUE(oven->IsLocked());
}

TEST_F(Stoves, ChipFryerDuringTheDustbinHelpBurnsFastAndCompletesTheStepOnBurning) {
  auto* fryer = static_cast<ChipFryerScript*>(
      Place("ChipFryerScript", 0, K::POTATO_CHIP_FRYER, U::POTATO_CHIP_FRYER_2));
  EXPECT_EQ(fryer->FryerSprite->sortingOrder(), 0);
  // The dish gets ready in one step before the help is shown, so the help can affect only the
  // burning.
  CookFor(fryer, T::POTATO_CHIPS, 0.25f, 10);
  ASSERT_TRUE(StepUntilState(fryer, S::READY, 10, 0.25));
  EXPECT_TRUE(fryer->ReadyDishEffect->isPlaying());
  ShowHelp(H::HELP_DUSTBIN_ID);
  Step(0.25);
  // This help triples the burning: 10 - 0.25 * 3 = 9.25.
  EXPECT_FLOAT_EQ(fryer->currentBurningTime, 9.25f);
  EXPECT_EQ(help->stepCount, 0);
  // The remaining 9.25 s go at 0.75 per step, so 13 steps burn the dish; the limit of 100 only
  // stops a hang. The help step must complete here and not while the dish is merely ready.
  ASSERT_TRUE(StepUntilState(fryer, S::BURNED, 100, 0.25));
  EXPECT_EQ(help->stepCount, 1);
  // The hand-over stops the ready effect.
  fryer->StartWorking(*chef);
  EXPECT_FALSE(fryer->ReadyDishEffect->isPlaying());
  EXPECT_TRUE(chef->getLeftHandObject().IsBurned());
}

TEST_F(Stoves, TheFirstChipFryerIsDrawnAboveTheSecond) {
  auto* first = static_cast<ChipFryerScript*>(Place("ChipFryerScript", 0, K::POTATO_CHIP_FRYER, U::POTATO_CHIP_FRYER_1));
  EXPECT_EQ(first->FryerSprite->sortingOrder(), 1);
}

TEST_F(Stoves, DeepFryerPortionsAndReadyAnimators) {
  auto* fryer = static_cast<R3_DeepFryerScript*>(Place("R3_DeepFryerScript", 3, K::R3_DEEP_FRYER, U::R3_DEEP_FRYER_SLOT2));
  const std::pair<T, R> portions[] = {{T::R3_SINGLE_SAMOSA, R::R3_SINGLE_SAMOSA},
                                      {T::R3_DOUBLE_SAMOSA, R::R3_DOUBLE_SAMOSA},
                                      {T::R3_SINGLE_WADA, R::R3_SINGLE_WADA},
                                      {T::R3_DOUBLE_WADA, R::R3_DOUBLE_WADA}};
  for (const auto& [type, recipe] : portions) {
    // Each call replaces the dish of the previous one, so one fryer can go through all portions
    // without being emptied.
    fryer->StartCooking(S::START_COOKING, type);
    EXPECT_EQ(fryer->currentRecipeId, recipe);
  }
  CookFor(fryer, T::R3_SINGLE_SAMOSA, 0.25f, 10);
  ASSERT_TRUE(StepUntilState(fryer, S::READY, 10, 0.25));
  Step();  // the animators take the trigger
  // Both animators must reach the state even though a single portion was cooked.
  for (dw::Animator* a : {fryer->DishReadyAnimator1.get(), fryer->DishReadyAnimator2.get()})
    EXPECT_TRUE(a->IsInState("Done"));
}

TEST_F(Stoves, FishAndNoodleFryersWriteTheirUpgradeLevel) {
  Stove* fryer = Place("C5_FryerScript", 4, K::C5_NOODLE_FRYER, U::C5_NOODLE_FRYER_SLOT1, false, 2);
  // The level is the one passed to Init, while the recipe type still reads -1 because no dish has
  // been started.
  EXPECT_EQ(fryer->machineAnimator->GetInteger("MachineUpgradeLevel"), 2);
  EXPECT_EQ(fryer->machineAnimator->GetInteger("RecipeType"), -1);
}

TEST_F(Stoves, AreaFiveStoveVisitsStartTakeOffTheHeatAndHandOver) {
  // The food's upgrade level is saved before the stove is placed. It chooses the premium look
  // here; the machine level given to Init stays 0.
  ASSERT_TRUE(game->SetFoodLevel(INGREDIENTS_IDS::C6_Burger, 5, 2));
  auto* stove = static_cast<C6_BurgerMachineScript*>(
      Place("C6_BurgerMachineScript", 5, K::C6_BURGER_MACHINE, U::C6_BURGER_MACHINE));
  EXPECT_EQ(stove->BurgerUpgradeLevel(), 2);
  EXPECT_EQ(stove->machineAnimator->GetInteger("BurgerUpgradeLevel"), 2);
  // Visit 1, hands full: an idle stove starts anyway, with the premium look.
  Fill(chef);
  stove->StartWorking(*chef);
  EXPECT_EQ(stove->machineState, S::START_COOKING);
  EXPECT_EQ(stove->recipeType, T::C6_BURGER_PREMIUM);
  EXPECT_EQ(stove->currentRecipeId, R::C6_Burger);
  // A visit while cooking changes nothing.
  stove->StartWorking(*chef);
  EXPECT_EQ(stove->machineState, S::START_COOKING);
  stove->currentCookingTime = 0;
  Step(0.25);
  ASSERT_EQ(stove->machineState, S::READY);
  StepFrames(4, 0.25);
  // The shipped burning time decides the exact value, so it is only checked to be below 100 and
  // then kept to compare with the dish handed over at the end.
  const int quality = stove->currentRecipeQuality;
  EXPECT_LT(quality, 100);
  // Visit 2, hands still full: off the heat; nothing burns any more.
  stove->StartWorking(*chef);
  EXPECT_EQ(stove->machineState, S::READY_TO_PICK);
  EXPECT_EQ(stove->machineAnimator->GetInteger("MachineState"), 4);
  EXPECT_FALSE(stove->progressBarObject->activeSelf());
  EXPECT_FALSE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));
  const float left = stove->currentBurningTime;
  // 50 seconds pass. Off the heat nothing is subtracted, so the time left can be compared exactly.
  StepFrames(200, 0.25);
  EXPECT_EQ(stove->machineState, S::READY_TO_PICK);
  EXPECT_EQ(stove->currentBurningTime, left);
  // Visit 3 with full hands keeps it; visit 4 with a free hand takes it.
  stove->StartWorking(*chef);
  EXPECT_EQ(stove->machineState, S::READY_TO_PICK);
  // Only the right hand is freed, so the dish must land there, with the quality it had when it was
  // taken off the heat.
  chef->ResetRightHandValues();
  stove->StartWorking(*chef);
  EXPECT_EQ(stove->machineState, S::IDLE);
  EXPECT_EQ(chef->getRightHandObject(), HandObject(R::C6_Burger, quality));
}

TEST_F(Stoves, TappedAreaFiveStoveStartsWhenTheChefArrives) {
  Stove* stove = Place("C6_FriedChickenMachineScript", 5, K::C6_FRIEDCHICKEN_MACHINE, U::C6_FRIEDCHICKEN_MACHINE,
                       false, 0, 5);
  stove->OnMouseDown();
  // A tap only queues the visit; the stove stays idle until the chef has walked from x 0 to its
  // stand position at x 5.
  EXPECT_EQ(stove->machineState, S::IDLE);
  ASSERT_TRUE(StepUntil([&] { return stove->machineState == S::START_COOKING; }));
  EXPECT_NEAR(chef->transform().position().x, 5, 1e-4);
  EXPECT_FALSE(stove->TickObject->activeSelf());
  // A tap while it cooks walks the chef there and changes nothing.
  stove->OnMouseDown();
  // The chef already stands there, so a few frames are enough to use up the queued visit, as the
  // tick count of 0 confirms.
  StepFrames(3);
  EXPECT_EQ(stove->machineState, S::START_COOKING);
  EXPECT_EQ(stove->tickCount, 0);
}

TEST_F(Stoves, AreaFiveStoveUsesTheStandardLookUpToLevelOneAndHandsABurnedDish) {
  auto* stove = static_cast<C6_HotDogMachineScript*>(
      Place("C6_HotDogMachineScript", 5, K::C6_HOTDOG_MACHINE, U::C6_HOTDOG_MACHINE));
  EXPECT_LE(stove->HotdogUpgradeLevel(), 1);
  stove->StartWorking(*chef);
  EXPECT_EQ(stove->recipeType, T::C6_HOTDOG);
  Step();
  // The controller's default: these stoves never write the recipe type.
  EXPECT_EQ(stove->machineAnimator->GetInteger("RecipeType"), -1);
  // Both times are emptied, so the dish burns within a few steps instead of after the table's
  // times.
  stove->currentCookingTime = 0;
  stove->currentBurningTime = 0;
  ASSERT_TRUE(StepUntilState(stove, S::BURNED, 10, 0.25));
  // A burned dish needs no visit to take it off the heat: this single visit hands it over with
  // quality 0 and leaves the stove idle.
  stove->StartWorking(*chef);
  EXPECT_EQ(stove->machineState, S::IDLE);
  EXPECT_EQ(chef->getLeftHandObject(), HandObject(R::C6_HotDog, 0));
}

TEST_F(Stoves, TacoStoveFillsThePackersStorageAndKeepsARefusedTacoBurning) {
  auto* packer = Place<C7_TackoPackerScript>("TacoPacker");
  // Room for one taco, so the first stove fills the storage and the second is refused.
  packer->TackoStorageMaxCount = 1;
  Stove* a = Place("C7_TackoMakerScript", 6, K::C7_TACO_MACHINE, U::C7_TACO_MACHINE1);
  Stove* b = Place("C7_TackoMakerScript", 6, K::C7_TACO_MACHINE, U::C7_TACO_MACHINE2);
  for (Stove* s : {a, b}) CookFor(s, T::C7_Taco, 0.25f, 10);
  // Both stoves have equal times and step together, so waiting for the second also makes the first
  // ready.
  ASSERT_TRUE(StepUntilState(b, S::READY, 10, 0.25));
  // Both hands full: nothing.
  Fill(chef);
  a->StartWorking(*chef);
  EXPECT_EQ(a->machineState, S::READY);
  // The taco goes into the storage and not into a hand, yet the visit does nothing while both
  // hands are full, so they are emptied first.
  chef->ResetHandValues();
  a->StartWorking(*chef);
  EXPECT_EQ(a->machineState, S::IDLE);
  EXPECT_EQ(packer->TackoStorageCurrentCount, 1);
  EXPECT_TRUE(chef->getLeftHandObject().IsEmpty());
  // The storage is full: the second taco stays and burns.
  b->StartWorking(*chef);
  EXPECT_EQ(b->machineState, S::READY);
  const float left = b->currentBurningTime;
  Step(0.25);
  EXPECT_LT(b->currentBurningTime, left);
  ASSERT_TRUE(StepUntilState(b, S::BURNED, 100, 0.25));
  // A burned taco goes to the chef's hand instead of the storage, so the full storage no longer
  // blocks it and its count stays at 1.
  b->StartWorking(*chef);
  EXPECT_EQ(b->machineState, S::IDLE);
  EXPECT_EQ(chef->getLeftHandObject(), HandObject(R::C7_Taco, 0));
  EXPECT_EQ(packer->TackoStorageCurrentCount, 1);
}

TEST_F(Stoves, DuckFryerStartsOnlyWithAFreeHand) {
  Stove* fryer = Place("C8_ChickenFryerScript", 7, K::C8_DUCK_FRYER, U::C8_DUCK_FRYER3, false, 2);
  Fill(chef);
  // Unlike the burger stove, which starts with full hands, this one refuses to start without a
  // free hand.
  fryer->StartWorking(*chef);
  EXPECT_EQ(fryer->machineState, S::IDLE);
  chef->ResetLeftHandValues();
  fryer->StartWorking(*chef);
  EXPECT_EQ(fryer->machineState, S::START_COOKING);
  // The machine level passed to Init chooses the look here: 2 gives the premium type, while 1
  // below gives the standard one.
  EXPECT_EQ(fryer->recipeType, T::C8_DUCK_CANARD_PREMIUM);
  fryer->currentCookingTime = 0;
  ASSERT_TRUE(StepUntilState(fryer, S::READY, 10, 0.25));
  fryer->StartWorking(*chef);
  EXPECT_EQ(fryer->machineState, S::IDLE);
  EXPECT_EQ(chef->getLeftHandObject().getReceipeId(), R::C8_DuckCanard);
  // The duck took the only free hand, so without this the second fryer would not start either.
  chef->ResetHandValues();
  Stove* plain = Place("C8_ChickenFryerScript", 7, K::C8_DUCK_FRYER, U::C8_DUCK_FRYER1, false, 1);
  plain->StartWorking(*chef);
  EXPECT_EQ(plain->recipeType, T::C8_DUCK_CANARD);
}

TEST_F(Stoves, ChurrosAndDuckTapsSoundAndQueueWithoutPunch) {
  for (const char* cls : {"C7_ChurosMakerScript", "C8_ChickenFryerScript"}) {
    SCOPED_TRACE(cls);
    const bool churros = std::string(cls) == "C7_ChurosMakerScript";
    Stove* stove = Place(cls, churros ? 6 : 7, churros ? K::C7_CHUROS_MACHINE : K::C8_DUCK_FRYER,
                         churros ? U::C7_CHUROS_MACHINE1 : U::C8_DUCK_FRYER1, false, 0, 6);
    // The played list grows over both rounds of the loop, so the two taps are counted from this
    // base.
    const size_t sounds = shared->Plays(SoundId::BUTTON_PRESS_SOUND);
    EXPECT_TRUE(stove->TapPart());
    EXPECT_TRUE(stove->TapPart());
    EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), sounds + 2);
    // No frame has run between the taps, so the chef has served neither and both are still queued.
    EXPECT_EQ(stove->tickCount, 2);
    EXPECT_FALSE(Punching(stove));
    engine().DestroyImmediate(&stove->gameObject());
  }
}

TEST_F(Stoves, ATapOnTheCollider) {
  Stove* grill = Place("GrillScript", 2, K::Grill_Machine, U::Grill_Machine1, false, 0, 6);
  grill->OnMouseDown();
  EXPECT_EQ(grill->tickCount, 1);
  EXPECT_TRUE(Punching(grill));
  Stove* locked = Place("GrillScript", 2, K::Grill_Machine, U::Grill_Machine2, true, 0, 3);
  // A locked grill stays shown, so it can still be tapped; it must queue no visit.
  locked->OnMouseDown();
  EXPECT_EQ(locked->tickCount, 0);
}

}  // namespace
}  // namespace stovetest

namespace stovetest {
namespace {

// Idle, cooking, burning with the flame, burned, off the heat and a locked
// slot with its mark, through the software renderer, into a picture kept
// beside the tests for people to look at.
TEST_F(Stoves, TheStatesDrawReadably) {
  engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
  std::vector<dw::GameObject*> marks = LockMarks(4);
  // The plain object at index 3, the fourth grill's mark, gives way to the real lock template at
  // that grill's x of 6. The loader's entry is replaced before the locked grill is placed, because
  // Init uses it.
  engine().DestroyImmediate(marks[3]);
  dw::GameObject* lock = engine().Instantiate("StoveLock");
  lock->transform().position({6, -1.6f, 0});
  GameLoader::instance->OvenLocks[3] = lock;
  Stove* idle = Place("GrillScript", 2, K::Grill_Machine, U::Grill_Machine1, false, 0, -6);
  Stove* cooking = Place("GrillScript", 2, K::Grill_Machine, U::Grill_Machine2, false, 0, -3.6f);
  Stove* burning = Place("GrillScript", 2, K::Grill_Machine, U::Grill_Machine3, false, 0, -1.2f);
  Stove* burned = Place("OvenScript", 1, K::Oven, U::Oven_1, false, 0, 1.2f);
  Stove* off = Place("C6_BurgerMachineScript", 5, K::C6_BURGER_MACHINE, U::C6_BURGER_MACHINE, false, 0, 3.6f);
  Stove* locked = Place("GrillScript", 2, K::Grill_Machine, U::Grill_Machine4, true, 0, 6);
  // The times are chosen for the 2.5 s run below. The first grill still has 1.5 s to cook, the
  // second has been burning for about 2.25 of its 4 s and shows the flame, and the oven's dish is
  // burned after 0.75 s.
  CookFor(cooking, T::FISH, 4, 4);
  CookFor(burning, T::FISH, 0.25f, 4);
  CookFor(burned, T::VEG_PIZZA, 0.25f, 0.5f);
  // The first visit starts the burger and the one after the run takes it off the heat, which works
  // only while the dish is ready and not yet burned.
  off->StartWorking(*chef);
  off->currentCookingTime = 0;
  StepSeconds(2.5);
  off->StartWorking(*chef);
  Step();
  EXPECT_EQ(idle->machineState, S::IDLE);
  EXPECT_EQ(cooking->machineState, S::START_COOKING);
  EXPECT_EQ(burning->machineState, S::READY);
  EXPECT_TRUE(burning->BurnFlameObject->activeSelf());
  EXPECT_EQ(burned->machineState, S::BURNED);
  EXPECT_EQ(off->machineState, S::READY_TO_PICK);
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_TRUE(locked->IsLocked());
  auto file = dataDir() / "stoves.png";
  ASSERT_TRUE(engine().Module<dw::RenderModule>().SaveScreenshot(file)) << log().Dump();
  // A lower bound on the file size, so a nearly empty picture fails without comparing pixels.
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
  // With an error code these calls report failure instead of throwing, so a copy that cannot be
  // written does not fail the test.
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  std::filesystem::copy_file(file, "screenshots/stoves.png", std::filesystem::copy_options::overwrite_existing, ec);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

}  // namespace
}  // namespace stovetest
