/*
 * Checks what the kitchen parts have in common, with a VisitedMachine standing in for a real one.
 * MakeMachine places the part, Init gives it a lock and an upgrade level, and only then do recipe
 * data or taps act on it. Some tests write the fields directly and read the result at once. The
 * tap tests step the engine, because visits and the scale punch take frames to play out.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "LevelFixture.hpp"
#include "engine/tween/Tweens.hpp"

namespace leveltest {
namespace {

using K = MACHINE_IDS;
using R = RECEIPE_ID;

class MachineBase : public LevelFixture {
 protected:
  // The expected times below are worked out from the percentages in the test tables.
  bool UseTestTables() const override { return true; }

  // Gives a recipe its base times in the recipe table.
  void RecipeTimes(R id, float cooking, float burning) {
    // Changes the first row with this id in place, so a second call for the same recipe adds no
    // duplicate. Only an absent id gets a new row, whose other members keep their defaults.
    auto& rows = ReceipeDeseigner::Instance()->receipedata;
    for (auto& r : rows)
      if (r.receipeId == id) {
        r.receipeCookingTime = cooking;
        r.receipeBurningTime = burning;
        return;
      }
    RECEIPE_DATA row;
    row.receipeId = id;
    row.receipeCookingTime = cooking;
    row.receipeBurningTime = burning;
    rows.push_back(row);
  }
};

TEST_F(MachineBase, RecipeTimesScaleByThePartsUpgradeRow) {
  struct Case {
    const char* name;
    K kind;
    int level;
    float cooking, burning;
  };
  // The test table: chip fryer and oven rows 1 and 2 are 90 % / 110 % and 80 % / 120 %;
  // the coconut machine's plain rows cook at 90 % and 80 %.
  const Case cases[] = {
      {"stove at 80 % / 120 %", K::POTATO_CHIP_FRYER, 2, 8, 6},
      {"stove at 90 % / 110 %", K::Oven, 1, 9, 5.5f},
      {"plain kind scales only cooking", K::COCONUT_MACHINE, 2, 8, 5},
      {"kind without a list keeps the recipe's times", K::C6_PESTRY_MACHINE, 3, 10, 5},
      {"no kind", K::NONE, 0, 10, 5},
      {"stove level the table lacks", K::POTATO_CHIP_FRYER, 9, 10, 5},
      {"plain level the table lacks", K::COCONUT_MACHINE, 9, 10, 5},
  };
  // With base times 10 and 5, the stove at level 2 cooks 10 * 0.8 = 8 and burns 5 * 1.2 = 6. At
  // level 1 that is 9 and 5.5. A plain kind at level 2 also cooks 8 but keeps the full 5 for
  // burning.
  RecipeTimes(R::POTATO_CHIPS, 10, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisitedMachine* m = MakeMachine("Part", c.kind, {0, 0, 0});
    m->Init(false, c.level);
    m->InitReciepeData(R::POTATO_CHIPS);
    EXPECT_EQ(m->currentRecipeId, R::POTATO_CHIPS);
    EXPECT_FLOAT_EQ(m->currentMaxCookingTime, c.cooking);
    EXPECT_FLOAT_EQ(m->currentMaxBurningTime, c.burning);
    // Both running times start equal to their scaled maximum, not at zero.
    EXPECT_FLOAT_EQ(m->currentCookingTime, c.cooking);
    EXPECT_FLOAT_EQ(m->currentBurningTime, c.burning);
    // Each case leaves the scene before the next one places its own part.
    engine().DestroyImmediate(&m->gameObject());
  }
  // A missing row is reported by the table.
  EXPECT_TRUE(log().Contains("chipFryerData has no entry 9"));
  EXPECT_TRUE(log().Contains("coconutMachineData has no entry 9"));
}

TEST_F(MachineBase, TheThirteenStoveKinds) {
  const K stoves[] = {K::POTATO_CHIP_FRYER, K::Oven, K::Grill_Machine, K::R3_DEEP_FRYER, K::C5_FISH_FRYER,
                      K::C5_NOODLE_FRYER, K::C6_BURGER_MACHINE, K::C6_HOTDOG_MACHINE, K::C6_FRIEDCHICKEN_MACHINE,
                      K::C7_TACO_MACHINE, K::C7_CHUROS_MACHINE, K::C8_DUCK_FRYER, K::C8_Oven};
  int count = 0;
  // Each true adds one. The full count together with the listed kinds pins the exact set: a
  // further stove kind would make it 14, and a missing one fails in the loop below.
  for (int k = -1; k < design_ids::kMachineCount; ++k) count += Machine::IsStoveKind(static_cast<K>(k));
  EXPECT_EQ(count, 13);
  for (K k : stoves) EXPECT_TRUE(Machine::IsStoveKind(k)) << static_cast<int>(k);
}

TEST_F(MachineBase, ResetKeepsTheDishLockAndLevel) {
  VisitedMachine* m = MakeMachine("Part", K::Oven, {0, 0, 0});
  m->Init(true, 3);
  m->machineId = ALL_MACHINE_IDS::Oven_2;
  m->currentRecipeId = R::Veg_pizza;
  m->currentRecipeQuality = 40;
  // Nonzero values everywhere, so that a field the reset forgets shows up.
  m->currentCookingTime = m->currentBurningTime = m->currentMaxCookingTime = m->currentMaxBurningTime = 4;
  m->machineState = MACHINE_STATE::BURNED;
  m->recipeType = MACHINE_RECEIPE_TYPE::VEG_PIZZA;
  m->reset();
  EXPECT_EQ(m->MachineId(), ALL_MACHINE_IDS::NONE);
  EXPECT_EQ(m->MachineState(), MACHINE_STATE::IDLE);
  EXPECT_EQ(m->RecipeType(), MACHINE_RECEIPE_TYPE::NONE);
  EXPECT_EQ(m->CurrentCookingTime() + m->CurrentBurningTime() + m->CurrentMaxCookingTime() + m->CurrentMaxBurningTime(),
            0);
  EXPECT_EQ(m->CurrentRecipeId(), R::Veg_pizza);
  EXPECT_EQ(m->CurrentRecipeQuality(), 40);
  EXPECT_TRUE(m->IsLocked());
  EXPECT_EQ(m->UpgradeLevel(), 3);
  // The state has been IDLE since the reset, so IsBurned answers from the quality, where 0 means
  // burned, and not from machineState.
  m->currentRecipeQuality = 0;
  EXPECT_TRUE(m->IsBurned());
}

// A double fits if its truncated value fits: 2147483647.5 still gives INT_MAX. Anything beyond
// gives INT_MIN whatever its sign, so 3e9 does not become INT_MAX. A plain cast of such values, or
// of NaN, is undefined in C++.
TEST_F(MachineBase, FloatsBecomeIntegersByTruncationOrTheLowestInt) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int expected;
  } cases[] = {{55.9, 55},         {-0.5, 0},          {100, 100},     {-7.99, -7},
               {2147483647.5, INT_MAX}, {-2147483648.9, INT_MIN}, {inf, INT_MIN}, {-inf, INT_MIN},
               {std::nan(""), INT_MIN}, {3e9, INT_MIN},  {-3e9, INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(Machine::ToIntOrLowest(c.value), c.expected) << c.value;
}

TEST_F(MachineBase, APartWithoutAMarkerStillCountsTapsAndVisits) {
  Chef* chef = MakeChef();
  VisitedMachine* m = MakeMachine("Part", K::Oven, {1, 0, 0}, false);
  m->TapPart(CLICKED_IDS::NONE);
  m->TapPart(CLICKED_IDS::NONE);
  EXPECT_EQ(m->tickCount, 2);
  // Taps queue up: each of the two leads to a visit of its own, and the count is back at 0 once
  // both are done.
  ASSERT_TRUE(StepUntil([&] { return m->visits.size() == 2; }));
  Step();
  EXPECT_EQ(m->tickCount, 0);
  // Never below 0.
  m->DisableTick();
  Step();
  EXPECT_EQ(m->tickCount, 0);
  EXPECT_FALSE(chef->IsWalking());
}

TEST_F(MachineBase, TheTapRule) {
  MakeChef();
  HelpGate* help = Place<HelpGate>("Help");
  VisitedMachine* m = MakeMachine("Part", K::Oven, {6, 0, 0});  // far: no visit during the test
  m->machineId = ALL_MACHINE_IDS::Oven_3;

  // Locked, or refused by the help gate: nothing at all.
  m->Init(true, 0);
  m->TapPart(CLICKED_IDS::NONE);
  EXPECT_EQ(m->tickCount, 0);
  m->Init(false, 0);
  help->refuse = true;
  m->TapPart(CLICKED_IDS::NONE);
  m->TapPart(CLICKED_IDS::DISH_CLICKED);
  EXPECT_EQ(m->tickCount, 0);
  // Two questions for three taps: the tap on the locked part was dropped before the gate was
  // asked. The DISH_CLICKED tap asks with a third number.
  EXPECT_EQ(help->asked, (std::vector<std::string>{"14/16", "14/16/1"}));
  EXPECT_TRUE(sound->played.empty());

  // Accepted: a click sound, a punch at scale one, a visit.
  help->refuse = false;
  m->TapPart(CLICKED_IDS::NONE);
  EXPECT_EQ(m->tickCount, 1);
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_TRUE(dw::Tweens::Get().IsTweening(m->transform()));
  StepFrames(6);  // 0.1 s into the punch
  EXPECT_NE(m->transform().localScale(), dw::Vector3::one());
  // During the punch the tap counts but starts no second punch: it ends 0.3 s after the first.
  m->TapPart(CLICKED_IDS::NONE);
  EXPECT_EQ(m->tickCount, 2);
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 2u);
  // Now 0.1 + 0.22 = 0.32 s after the first tap. The first punch is over by then, while a second
  // one started at 0.1 s would still run until 0.4 s.
  StepSeconds(0.22);
  EXPECT_FALSE(dw::Tweens::Get().IsTweening(m->transform()));
  EXPECT_EQ(m->transform().localScale(), dw::Vector3::one());

  // A part placed at another scale never punches.
  VisitedMachine* tall = MakeMachine("Tall", K::Oven, {6, 0, 0});
  tall->transform().localScale({1, 0.85f, 1});
  tall->TapPart(CLICKED_IDS::NONE);
  EXPECT_EQ(tall->tickCount, 1);
  EXPECT_FALSE(dw::Tweens::Get().IsTweening(tall->transform()));
}

}  // namespace
}  // namespace leveltest
